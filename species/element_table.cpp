#include "species/element_table.h"

#include <cstdint>

#include "species/element_index.h"
#include "species/text_mark.h"

namespace molvane {

namespace {

struct TElementEntry {
  std::string_view Symbol;
  std::string_view Name;
  std::string_view Weight;
};

// By atomic number, from 1; the names and weights are this program's own.
constexpr std::array<TElementEntry, kElementCount> kElements{{
    {"H", MOLVANE_TEXT("Element", "Hydrogen"), "1.0094"},
    {"He", MOLVANE_TEXT("Element", "Helium"), "4.0026"},
    {"Li", MOLVANE_TEXT("Element", "Lithium"), "6.941"},
    {"Be", MOLVANE_TEXT("Element", "Beryllium"), "9.0122"},
    {"B", MOLVANE_TEXT("Element", "Boron"), "10.81"},
    {"C", MOLVANE_TEXT("Element", "Carbon"), "12.011"},
    {"N", MOLVANE_TEXT("Element", "Nitrogen"), "14.007"},
    {"O", MOLVANE_TEXT("Element", "Oxygen"), "15.999"},
    {"F", MOLVANE_TEXT("Element", "Fluorine"), "18.998"},
    {"Ne", MOLVANE_TEXT("Element", "Neon"), "20.179"},
    {"Na", MOLVANE_TEXT("Element", "Sodium"), "22.99"},
    {"Mg", MOLVANE_TEXT("Element", "Magnesium"), "24.305"},
    {"Al", MOLVANE_TEXT("Element", "Aluminum"), "26.982"},
    {"Si", MOLVANE_TEXT("Element", "Silicon"), "28.086"},
    {"P", MOLVANE_TEXT("Element", "Phosphorous"), "30.974"},
    {"S", MOLVANE_TEXT("Element", "Sulfur"), "32.06"},
    {"Cl", MOLVANE_TEXT("Element", "Chlorine"), "35.453"},
    {"Ar", MOLVANE_TEXT("Element", "Argon"), "39.948"},
    {"K", MOLVANE_TEXT("Element", "Potassium"), "39.098"},
    {"Ca", MOLVANE_TEXT("Element", "Calcium"), "40.08"},
    {"Sc", MOLVANE_TEXT("Element", "Scandium"), "44.954"},
    {"Ti", MOLVANE_TEXT("Element", "Titanium"), "47.88"},
    {"V", MOLVANE_TEXT("Element", "Vandium"), "50.942"},
    {"Cr", MOLVANE_TEXT("Element", "Chromium"), "51.996"},
    {"Mn", MOLVANE_TEXT("Element", "Manganese"), "54.938"},
    {"Fe", MOLVANE_TEXT("Element", "Iron"), "55.847"},
    {"Co", MOLVANE_TEXT("Element", "Cobalt"), "58.933"},
    {"Ni", MOLVANE_TEXT("Element", "Nickel"), "58.69"},
    {"Cu", MOLVANE_TEXT("Element", "Copper"), "63.546"},
    {"Zn", MOLVANE_TEXT("Element", "Zinc"), "65.39"},
    {"Ga", MOLVANE_TEXT("Element", "Gallium"), "69.72"},
    {"Ge", MOLVANE_TEXT("Element", "Germanium"), "72.59"},
    {"As", MOLVANE_TEXT("Element", "Arsenic"), "74.922"},
    {"Se", MOLVANE_TEXT("Element", "Selenium"), "78.96"},
    {"Br", MOLVANE_TEXT("Element", "Bromine"), "79.904"},
    {"Kr", MOLVANE_TEXT("Element", "Krypton"), "83.8"},
    {"Rb", MOLVANE_TEXT("Element", "Rubiduim"), "85.468"},
    {"Sr", MOLVANE_TEXT("Element", "Strontium"), "87.62"},
    {"Y", MOLVANE_TEXT("Element", "Yttrium"), "88.906"},
    {"Zr", MOLVANE_TEXT("Element", "Zirconium"), "91.224"},
    {"Nb", MOLVANE_TEXT("Element", "Niobium"), "92.906"},
    {"Mo", MOLVANE_TEXT("Element", "Molybdenum"), "95.94"},
    {"Tc", MOLVANE_TEXT("Element", "Technetium"), "98"},
    {"Ru", MOLVANE_TEXT("Element", "Ruthenium"), "101.07"},
    {"Rh", MOLVANE_TEXT("Element", "Rhodium"), "102.09"},
    {"Pd", MOLVANE_TEXT("Element", "Palladium"), "106.42"},
    {"Ag", MOLVANE_TEXT("Element", "Silver"), "107.87"},
    {"Cd", MOLVANE_TEXT("Element", "Cadmium"), "112.41"},
    {"In", MOLVANE_TEXT("Element", "Indium"), "114.82"},
    {"Sn", MOLVANE_TEXT("Element", "Tin"), "118.71"},
    {"Sb", MOLVANE_TEXT("Element", "Antimony"), "121.75"},
    {"Te", MOLVANE_TEXT("Element", "Tellurium"), "127.6"},
    {"I", MOLVANE_TEXT("Element", "Iodine"), "126.91"},
    {"Xe", MOLVANE_TEXT("Element", "Xenon"), "131.29"},
    {"Cs", MOLVANE_TEXT("Element", "Cesium"), "132.91"},
    {"Ba", MOLVANE_TEXT("Element", "Barium"), "137.33"},
    {"La", MOLVANE_TEXT("Element", "Lanthanum"), "138.91"},
    {"Ce", MOLVANE_TEXT("Element", "Cerium"), "140.12"},
    {"Pr", MOLVANE_TEXT("Element", "Praseodymium"), "140.91"},
    {"Nd", MOLVANE_TEXT("Element", "Neodymium"), "144.24"},
    {"Pm", MOLVANE_TEXT("Element", "Prumethium"), "145"},
    {"Sm", MOLVANE_TEXT("Element", "Samarium"), "150.36"},
    {"Eu", MOLVANE_TEXT("Element", "Europium"), "151.96"},
    {"Gd", MOLVANE_TEXT("Element", "Gadolinium"), "157.25"},
    {"Tb", MOLVANE_TEXT("Element", "Terbium"), "158.93"},
    {"Dy", MOLVANE_TEXT("Element", "Dysprosium"), "162.5"},
    {"Ho", MOLVANE_TEXT("Element", "Holmium"), "164.93"},
    {"Er", MOLVANE_TEXT("Element", "Erbium"), "167.26"},
    {"Tm", MOLVANE_TEXT("Element", "Thulium"), "168.93"},
    {"Yb", MOLVANE_TEXT("Element", "Ytterbium"), "173.04"},
    {"Lu", MOLVANE_TEXT("Element", "Lutetium"), "174.97"},
    {"Hf", MOLVANE_TEXT("Element", "Hafnium"), "178.49"},
    {"Ta", MOLVANE_TEXT("Element", "Tantalum"), "180.95"},
    {"W", MOLVANE_TEXT("Element", "Tungsten"), "183.85"},
    {"Re", MOLVANE_TEXT("Element", "Rhenium"), "186.21"},
    {"Os", MOLVANE_TEXT("Element", "Osmium"), "190.2"},
    {"Ir", MOLVANE_TEXT("Element", "Iridium"), "192.22"},
    {"Pt", MOLVANE_TEXT("Element", "Platinum"), "195.08"},
    {"Au", MOLVANE_TEXT("Element", "Gold"), "196.97"},
    {"Hg", MOLVANE_TEXT("Element", "Mercury"), "200.59"},
    {"Tl", MOLVANE_TEXT("Element", "Thallium"), "204.38"},
    {"Pb", MOLVANE_TEXT("Element", "Lead"), "207.2"},
    {"Bi", MOLVANE_TEXT("Element", "Bismuth"), "208.98"},
    {"Po", MOLVANE_TEXT("Element", "Polonium"), "209"},
    {"At", MOLVANE_TEXT("Element", "Astatine"), "210"},
    {"Rn", MOLVANE_TEXT("Element", "Radon"), "222"},
    {"Fr", MOLVANE_TEXT("Element", "Francium"), "223"},
    {"Ra", MOLVANE_TEXT("Element", "Radium"), "226.03"},
    {"Ac", MOLVANE_TEXT("Element", "Actinium"), "227.03"},
    {"Th", MOLVANE_TEXT("Element", "Thorium"), "232.04"},
    {"Pa", MOLVANE_TEXT("Element", "Protactinium"), "231.04"},
    {"U", MOLVANE_TEXT("Element", "Uranium"), "238.03"},
    {"Np", MOLVANE_TEXT("Element", "Neptunium"), "237.05"},
    {"Pu", MOLVANE_TEXT("Element", "Plutonium"), "244"},
    {"Am", MOLVANE_TEXT("Element", "Americium"), "243"},
    {"Cm", MOLVANE_TEXT("Element", "Curium"), "247"},
    {"Bk", MOLVANE_TEXT("Element", "Berkelium"), "247"},
    {"Cf", MOLVANE_TEXT("Element", "Californium"), "251"},
    {"Es", MOLVANE_TEXT("Element", "Einsteinium"), "252"},
    {"Fm", MOLVANE_TEXT("Element", "Fermium"), "257"},
    {"Md", MOLVANE_TEXT("Element", "Mendelevium"), "258"},
    {"No", MOLVANE_TEXT("Element", "Nobelium"), "259"},
    {"Lr", MOLVANE_TEXT("Element", "Lawrencium"), "260"},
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

}  // namespace molvane
