#include "species/element_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "species/parser.h"

namespace molvane {
namespace {

struct ElementCase {
  int z;
  const char* symbol;
  const char* name;
  const char* weight;
};

// The ends of the table, the whole-number weights, equal weights, and the
// names spelt as this program spells them.
const ElementCase kElementCases[] = {
    {1, "H", "Hydrogen", "1.0094"},     {13, "Al", "Aluminum", "26.982"},
    {15, "P", "Phosphorous", "30.974"}, {23, "V", "Vandium", "50.942"},
    {27, "Co", "Cobalt", "58.933"},     {37, "Rb", "Rubiduim", "85.468"},
    {43, "Tc", "Technetium", "98"},     {55, "Cs", "Cesium", "132.91"},
    {61, "Pm", "Prumethium", "145"},    {94, "Pu", "Plutonium", "244"},
    {95, "Am", "Americium", "243"},     {96, "Cm", "Curium", "247"},
    {97, "Bk", "Berkelium", "247"},     {100, "Fm", "Fermium", "257"},
    {101, "Md", "Mendelevium", "258"},  {102, "No", "Nobelium", "259"},
    {103, "Lr", "Lawrencium", "260"},
};

TEST(ElementTableTest, HoldsTheListedEntries) {
  const ElementTable& table = BuildElementTable();
  for (const ElementCase& c : kElementCases) {
    EXPECT_EQ(table.Symbol[c.z], c.symbol) << c.z;
    EXPECT_EQ(table.Name[c.z], c.name) << c.z;
    EXPECT_EQ(table.AtomicWeight[c.z], TWeight::FromDecimal(c.weight)) << c.z;
  }
}

TEST(ElementTableTest, EveryEntryIsAWellFormedDistinctElement) {
  const ElementTable& table = BuildElementTable();
  std::set<std::string_view> symbols;
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string_view symbol = table.Symbol[z];
    ASSERT_TRUE(symbol.size() == 1 || symbol.size() == 2) << z;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(symbol[0]))) << z;
    if (symbol.size() == 2) {
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(symbol[1]))) << z;
    }
    EXPECT_FALSE(table.Name[z].empty()) << z;
    EXPECT_GT(table.AtomicWeight[z].ToDouble(), 0.0) << z;
    symbols.insert(symbol);
  }
  EXPECT_EQ(symbols.size(), static_cast<std::size_t>(kElementCount));
}

TEST(ElementTableTest, IsBuiltOnceAndShared) {
  const ElementTable& first = BuildElementTable();
  const ElementTable& second = BuildElementTable();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.Name[8], "Oxygen");
}

// LookupElements on one hand-made slot: case matters, and symbols beyond
// lawrencium or made up match nothing.
TEST(ElementLookupTest, MatchesSymbolsExactly) {
  const struct {
    const char* symbol;
    const char* name;  // empty: no match, UnknownElement
    const char* weight;
  } cases[] = {
      {"H", "Hydrogen", "1.0094"}, {"Co", "Cobalt", "58.933"}, {"Lr", "Lawrencium", "260"},
      {"CO", "", nullptr},         {"co", "", nullptr},        {"Rf", "", nullptr},
      {"Xx", "", nullptr},         {"h", "", nullptr},         {"Hee", "", nullptr},
  };
  for (const auto& c : cases) {
    TSpeciesRecord record;
    record.ElementCount = 1;
    record.ElementSymbol[0] = c.symbol;
    LookupElements(record);
    EXPECT_EQ(record.ElementName[0], c.name) << c.symbol;
    if (c.weight != nullptr) {
      EXPECT_EQ(record.ErrorCode, TSpeciesCode::Accepted) << c.symbol;
      EXPECT_EQ(record.ElementWeight[0], TWeight::FromDecimal(c.weight)) << c.symbol;
    } else {
      EXPECT_EQ(record.ErrorCode, TSpeciesCode::UnknownElement) << c.symbol;
      EXPECT_TRUE(record.ElementWeight[0].IsZero()) << c.symbol;
    }
  }
}

TEST(ElementLookupTest, NoSymbolGivesCodeFour) {
  TSpeciesRecord record;
  LookupElements(record);
  EXPECT_EQ(record.ErrorCode, TSpeciesCode::NoElements);
}

}  // namespace
}  // namespace molvane
