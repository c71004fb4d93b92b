#pragma once

// Sums of products for fraction-free elimination, on each of the engine's
// widths: ProductSum<Int> forms p·x − l·y (or Σ a·b) at twice the width of
// the cells, so no product can overflow, and gives its exact quotient by a
// prepared divisor, a multiplication by the inverse of the divisor's odd part
// checked by multiplying back. Only a quotient that does not fit the cells
// throws (WidthOverflow); on Integers nothing can.

#include <cstdint>

#include "engine/double_word.h"
#include "engine/integer.h"
#include "engine/word.h"

namespace molvane::detail {

// Inverse of an odd value modulo 2^bits of its type, by Newton's iteration:
// each round doubles the correct low bits, starting from 5 ((3·x) xor 2 is
// the inverse modulo 32).
template <class Unsigned>
Unsigned OddInverse(Unsigned odd) {
  Unsigned inverse = (Unsigned{3} * odd) ^ Unsigned { 2 };
  for (int bits = 5; bits < static_cast<int>(sizeof(Unsigned) * 8); bits *= 2)
    inverse *= Unsigned{2} - odd * inverse;
  return inverse;
}

// A non-zero divisor ±2^Shift · odd, prepared once per pivot.
template <class Int, class Unsigned>
struct PreparedDivisor {
  Int Value;
  int Shift;
  Unsigned Inverse;  // of the odd part

  // Left undefined, so that a table of pivots costs nothing until each is set.
  PreparedDivisor() = default;
  explicit PreparedDivisor(Int value) : Value(value) {
    const Unsigned magnitude =
        value < 0 ? Unsigned{0} - static_cast<Unsigned>(value) : static_cast<Unsigned>(value);
    Shift = TrailingZeros(magnitude);
    Inverse = OddInverse(static_cast<Unsigned>(magnitude >> Shift));
  }
};

template <class Int>
class ProductSum;

template <>
class ProductSum<Word> {
 public:
  using Divisor = PreparedDivisor<std::int64_t, std::uint64_t>;
  static Divisor Prepare(Word d) { return Divisor(d.Value()); }

  void Clear() { sum_ = 0; }
  void Set(Word a, Word b) { sum_ = static_cast<Int128>(a.Value()) * b.Value(); }
  void Add(Word a, Word b) {
    if (__builtin_add_overflow(sum_, static_cast<Int128>(a.Value()) * b.Value(), &sum_))
      throw WidthOverflow{};
  }
  void Subtract(Word a, Word b) {
    if (__builtin_sub_overflow(sum_, static_cast<Int128>(a.Value()) * b.Value(), &sum_))
      throw WidthOverflow{};
  }
  // Plus a times an atom count, for sums of at most kMaxSpecies such terms:
  // each is below 2^94, so their sum fits without a check.
  void AddCount(Word a, std::int32_t count) { sum_ += static_cast<Int128>(a.Value()) * count; }
  bool IsZero() const { return sum_ == 0; }
  void Quotient(Word& out, const Divisor& d) const {
    if (d.Value == 1) {
      if (sum_ > INT64_MAX || sum_ < INT64_MIN) throw WidthOverflow{};
      out = static_cast<std::int64_t>(sum_);
      return;
    }
    Word q = static_cast<std::int64_t>(static_cast<std::uint64_t>(sum_ >> d.Shift) * d.Inverse);
    if (d.Value < 0) q = -q;
    if (static_cast<Int128>(q.Value()) * d.Value != sum_) throw WidthOverflow{};
    out = q;
  }

 private:
  Int128 sum_ = 0;
};

template <>
class ProductSum<DoubleWord> {
 public:
  using Divisor = PreparedDivisor<Int128, UInt128>;
  static Divisor Prepare(DoubleWord d) { return Divisor(d.Value()); }

  void Clear() { sum_ = {}; }
  void Set(DoubleWord a, DoubleWord b) { sum_ = FullProduct(a.Value(), b.Value()); }
  void Add(DoubleWord a, DoubleWord b) { sum_ = sum_ + FullProduct(a.Value(), b.Value()); }
  void Subtract(DoubleWord a, DoubleWord b) { sum_ = sum_ - FullProduct(a.Value(), b.Value()); }
  void AddCount(DoubleWord a, std::int32_t count) { Add(a, DoubleWord(count)); }
  bool IsZero() const { return sum_ == Int256{}; }
  void Quotient(DoubleWord& out, const Divisor& d) const {
    DoubleWord q = static_cast<Int128>(ShiftRight(sum_, d.Shift).Low * d.Inverse);
    if (d.Value < 0) q = -q;
    if (FullProduct(q.Value(), d.Value) != sum_) throw WidthOverflow{};
    out = q;
  }

 private:
  Int256 sum_;
};

// Keeps its scratch values between uses, so that their storage is reused
// instead of allocated for every product.
template <>
class ProductSum<Integer> {
 public:
  using Divisor = Integer;
  static const Integer& Prepare(const Integer& d) { return d; }

  void Clear() { sum_ = 0; }
  void Set(const Integer& a, const Integer& b) { multiply(sum_, a, b); }
  void Add(const Integer& a, const Integer& b) {
    multiply(product_, a, b);
    sum_ += product_;
  }
  void Subtract(const Integer& a, const Integer& b) {
    multiply(product_, a, b);
    sum_ -= product_;
  }
  void AddCount(const Integer& a, std::int32_t count) { Add(a, Integer(count)); }
  bool IsZero() const { return sum_.is_zero(); }
  void Quotient(Integer& out, const Integer& d) {
    if (d == 1) {
      out = sum_;
    } else {
      divide_qr(sum_, d, out, remainder_);
    }
  }

 private:
  Integer sum_, product_, remainder_;
};

}  // namespace molvane::detail
