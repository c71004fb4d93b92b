#pragma once

// The one operation of fraction-free elimination, for each of the engine's
// widths: x := (p·x − l·y) / d, where d (the previous pivot) is known to
// divide the difference exactly. The products are formed at twice the width,
// so only a quotient that does not fit throws; the division is a multiplication
// by the inverse of d's odd part, then checked by multiplying back.

#include <cstdint>

#include "engine/fraction_ops.h"
#include "engine/wide.h"
#include "engine/word.h"

namespace molvane::detail {

// Inverse of an odd value modulo 2^bits of its type, by Newton's iteration:
// each round doubles the correct low bits, starting from 3 (x·x ≡ 1 mod 8).
template <class Unsigned>
Unsigned OddInverse(Unsigned odd) {
  Unsigned inverse = odd;
  for (int bits = 3; bits < static_cast<int>(sizeof(Unsigned) * 8); bits *= 2)
    inverse *= Unsigned{2} - odd * inverse;
  return inverse;
}

// A divisor ±2^Shift · odd, prepared once per pivot.
template <class Int, class Unsigned>
struct PreparedDivisor {
  Int Value = 1;
  int Shift = 0;
  Unsigned Inverse = 1;  // of the odd part

  explicit PreparedDivisor(Int value) : Value(value) {
    const Unsigned magnitude =
        value < 0 ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
    Shift = TrailingZeros(magnitude);
    Inverse = OddInverse(static_cast<Unsigned>(magnitude >> Shift));
  }
};

using WordDivisor = PreparedDivisor<std::int64_t, std::uint64_t>;
using WideDivisor = PreparedDivisor<Int128, UInt128>;

inline WordDivisor Prepare(Word d) {
  return WordDivisor(d.Value());
}
inline WideDivisor Prepare(Wide d) {
  return WideDivisor(d.Value());
}
inline const Integer& Prepare(const Integer& d) {
  return d;
}

// Scratch values reused by every step of one run, so that the Integer steps
// keep their storage instead of allocating temporaries. Words need none.
struct NoScratch {};
struct IntegerScratch {
  Integer Product, Other, Remainder;
};
inline NoScratch ScratchFor(Word) {
  return {};
}
inline NoScratch ScratchFor(Wide) {
  return {};
}
inline IntegerScratch ScratchFor(const Integer&) {
  return {};
}

inline void EliminateStep(Word& x, Word p, Word l, Word y, const WordDivisor& d, NoScratch) {
  Int128 difference = static_cast<Int128>(p.Value()) * x.Value();
  if (l.Value() != 0 &&
      __builtin_sub_overflow(difference, static_cast<Int128>(l.Value()) * y.Value(), &difference))
    throw WordOverflow{};
  if (d.Value == 1) {
    if (difference > INT64_MAX || difference < INT64_MIN) throw WordOverflow{};
    x = static_cast<std::int64_t>(difference);
    return;
  }
  auto quotient =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(difference >> d.Shift) * d.Inverse);
  if (d.Value < 0) quotient = (-Word(quotient)).Value();
  if (static_cast<Int128>(quotient) * d.Value != difference) throw WordOverflow{};
  x = quotient;
}

inline void EliminateStep(Wide& x, Wide p, Wide l, Wide y, const WideDivisor& d, NoScratch) {
  Int256 difference = MultiplyWide(p.Value(), x.Value());
  if (l.Value() != 0) difference = difference - MultiplyWide(l.Value(), y.Value());
  const UInt128 low = ShiftRight(difference, d.Shift).Low * d.Inverse;
  Wide quotient = static_cast<Int128>(low);
  if (d.Value < 0) Negate(quotient);
  if (MultiplyWide(quotient.Value(), d.Value) != difference) throw WordOverflow{};
  x = quotient;
}

inline void EliminateStep(Integer& x, const Integer& p, const Integer& l, const Integer& y,
                          const Integer& d, IntegerScratch& scratch) {
  multiply(scratch.Product, p, x);
  if (!l.is_zero()) {
    multiply(scratch.Other, l, y);
    scratch.Product -= scratch.Other;
  }
  if (d == 1) {
    x.swap(scratch.Product);
  } else {
    divide_qr(scratch.Product, d, x, scratch.Remainder);
  }
}

}  // namespace molvane::detail
