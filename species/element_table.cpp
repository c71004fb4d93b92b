#include "species/element_table.h"

#include <cstdint>

#include "species/element_index.h"

namespace molvane {

namespace {

struct TElementEntry {
  std::string_view Symbol;
  std::string_view Name;
  std::string_view Weight;
};

// By atomic number, from 1; the names and weights are this program's own.
constexpr std::array<TElementEntry, kElementCount> kElements{{
    {"H", "Hydrogen", "1.0094"},      {"He", "Helium", "4.0026"},
    {"Li", "Lithium", "6.941"},       {"Be", "Beryllium", "9.0122"},
    {"B", "Boron", "10.81"},          {"C", "Carbon", "12.011"},
    {"N", "Nitrogen", "14.007"},      {"O", "Oxygen", "15.999"},
    {"F", "Fluorine", "18.998"},      {"Ne", "Neon", "20.179"},
    {"Na", "Sodium", "22.99"},        {"Mg", "Magnesium", "24.305"},
    {"Al", "Aluminum", "26.982"},     {"Si", "Silicon", "28.086"},
    {"P", "Phosphorous", "30.974"},   {"S", "Sulfur", "32.06"},
    {"Cl", "Chlorine", "35.453"},     {"Ar", "Argon", "39.948"},
    {"K", "Potassium", "39.098"},     {"Ca", "Calcium", "40.08"},
    {"Sc", "Scandium", "44.954"},     {"Ti", "Titanium", "47.88"},
    {"V", "Vandium", "50.942"},       {"Cr", "Chromium", "51.996"},
    {"Mn", "Manganese", "54.938"},    {"Fe", "Iron", "55.847"},
    {"Co", "Cobalt", "58.933"},       {"Ni", "Nickel", "58.69"},
    {"Cu", "Copper", "63.546"},       {"Zn", "Zinc", "65.39"},
    {"Ga", "Gallium", "69.72"},       {"Ge", "Germanium", "72.59"},
    {"As", "Arsenic", "74.922"},      {"Se", "Selenium", "78.96"},
    {"Br", "Bromine", "79.904"},      {"Kr", "Krypton", "83.8"},
    {"Rb", "Rubiduim", "85.468"},     {"Sr", "Strontium", "87.62"},
    {"Y", "Yttrium", "88.906"},       {"Zr", "Zirconium", "91.224"},
    {"Nb", "Niobium", "92.906"},      {"Mo", "Molybdenum", "95.94"},
    {"Tc", "Technetium", "98"},       {"Ru", "Ruthenium", "101.07"},
    {"Rh", "Rhodium", "102.09"},      {"Pd", "Palladium", "106.42"},
    {"Ag", "Silver", "107.87"},       {"Cd", "Cadmium", "112.41"},
    {"In", "Indium", "114.82"},       {"Sn", "Tin", "118.71"},
    {"Sb", "Antimony", "121.75"},     {"Te", "Tellurium", "127.6"},
    {"I", "Iodine", "126.91"},        {"Xe", "Xenon", "131.29"},
    {"Cs", "Cesium", "132.91"},       {"Ba", "Barium", "137.33"},
    {"La", "Lanthanum", "138.91"},    {"Ce", "Cerium", "140.12"},
    {"Pr", "Praseodymium", "140.91"}, {"Nd", "Neodymium", "144.24"},
    {"Pm", "Prumethium", "145"},      {"Sm", "Samarium", "150.36"},
    {"Eu", "Europium", "151.96"},     {"Gd", "Gadolinium", "157.25"},
    {"Tb", "Terbium", "158.93"},      {"Dy", "Dysprosium", "162.5"},
    {"Ho", "Holmium", "164.93"},      {"Er", "Erbium", "167.26"},
    {"Tm", "Thulium", "168.93"},      {"Yb", "Ytterbium", "173.04"},
    {"Lu", "Lutetium", "174.97"},     {"Hf", "Hafnium", "178.49"},
    {"Ta", "Tantalum", "180.95"},     {"W", "Tungsten", "183.85"},
    {"Re", "Rhenium", "186.21"},      {"Os", "Osmium", "190.2"},
    {"Ir", "Iridium", "192.22"},      {"Pt", "Platinum", "195.08"},
    {"Au", "Gold", "196.97"},         {"Hg", "Mercury", "200.59"},
    {"Tl", "Thallium", "204.38"},     {"Pb", "Lead", "207.2"},
    {"Bi", "Bismuth", "208.98"},      {"Po", "Polonium", "209"},
    {"At", "Astatine", "210"},        {"Rn", "Radon", "222"},
    {"Fr", "Francium", "223"},        {"Ra", "Radium", "226.03"},
    {"Ac", "Actinium", "227.03"},     {"Th", "Thorium", "232.04"},
    {"Pa", "Protactinium", "231.04"}, {"U", "Uranium", "238.03"},
    {"Np", "Neptunium", "237.05"},    {"Pu", "Plutonium", "244"},
    {"Am", "Americium", "243"},       {"Cm", "Curium", "247"},
    {"Bk", "Berkelium", "247"},       {"Cf", "Californium", "251"},
    {"Es", "Einsteinium", "252"},     {"Fm", "Fermium", "257"},
    {"Md", "Mendelevium", "258"},     {"No", "Nobelium", "259"},
    {"Lr", "Lawrencium", "260"},
}};

}  // namespace

namespace detail {

constexpr std::array<std::uint8_t, kSymbolIndexSize> kElementBySymbol = [] {
  std::array<std::uint8_t, kSymbolIndexSize> index{};
  for (int z = 1; z <= kElementCount; ++z) {
    index[static_cast<std::size_t>(SymbolIndexOf(kElements[z - 1].Symbol))] =
        static_cast<std::uint8_t>(z);
  }
  return index;
}();

}  // namespace detail

const ElementTable& BuildElementTable() {
  static const ElementTable table = [] {
    ElementTable filled;
    for (int z = 1; z <= kElementCount; ++z) {
      const TElementEntry& entry = kElements[z - 1];
      filled.Symbol[z] = entry.Symbol;
      filled.Name[z] = entry.Name;
      filled.AtomicWeight[z] = TWeight::FromDecimal(entry.Weight);
    }
    return filled;
  }();
  return table;
}

// The table is built once and shared by every lookup, so there is nothing to
// give back.
void ReleaseElementTable(const ElementTable&) {}

}  // namespace molvane
