#pragma once

// Equations as students and textbooks write them, and the traps near them:
// what every front end reads from each, one table for the command line's
// argument, a batch line and the window's paste.
#include <string>
#include <utility>
#include <vector>

namespace molvane::testdata {

struct StudentEquation {
  std::string text;
  // The species as the boxes get them; empty when the equation is refused.
  std::vector<std::string> species;
  std::string out;               // molvane-balance's standard output
  std::vector<std::string> err;  // its lines on standard error on how it is read
  int status = 0;
  // Why the equation is refused (a usage error), or empty.
  std::string refusal;
  // The check of its typed coefficients, the lines after err.
  std::vector<std::string> check;
};

inline StudentEquation Reads(std::string text, std::vector<std::string> species, std::string out,
                             std::vector<std::string> err, int status = 0) {
  return {std::move(text), std::move(species), std::move(out), std::move(err), status, {}, {}};
}

// The equation's reading with the check of the coefficients typed in it.
inline StudentEquation Checked(StudentEquation reading, std::vector<std::string> check) {
  reading.check = std::move(check);
  return reading;
}

inline StudentEquation Refused(std::string text, std::string refusal) {
  return {std::move(text), {}, {}, {}, 64, std::move(refusal), {}};
}

inline std::vector<StudentEquation> StudentEquations() {
  const std::string kRejectedSpace = "Invalid space in species.";
  // The check of the coefficients typed, when they balance.
  const std::string kBalance = "note: your coefficients balance";
  const std::string kCountAsOne = "note: terms without a coefficient count as 1";
  return {
      // Net ionic equations: a state label after a charge opens no term.
      Reads("Na+(aq)+Cl-(aq)=NaCl(s)", {"Na+(aq)", "Cl-(aq)", "NaCl(s)"},
            "Na+(aq) + Cl-(aq) = NaCl(s)\n",
            {"note: Na+(aq)+Cl-(aq) is read as Na+(aq) + Cl-(aq)"}),
      Reads("H+(aq)+OH-(aq)=H2O(l)", {"H+(aq)", "OH-(aq)", "H2O(l)"}, "H+(aq) + OH-(aq) = H2O(l)\n",
            {"note: H+(aq)+OH-(aq) is read as H+(aq) + OH-(aq)"}),
      Reads("Cu+2(aq)+Zn(s)=Cu(s)+Zn+2(aq)", {"Cu+2(aq)", "Zn(s)", "Cu(s)", "Zn+2(aq)"},
            "Cu+2(aq) + Zn(s) = Cu(s) + Zn+2(aq)\n",
            {"note: Cu+2(aq)+Zn(s) is read as Cu+2(aq) + Zn(s)",
             "note: Cu(s)+Zn+2(aq) is read as Cu(s) + Zn+2(aq)"}),
      Reads("HCl(g)+H2O(l)\u2192H3O+(aq)+Cl-(aq)", {"HCl(g)", "H2O(l)", "H3O+(aq)", "Cl-(aq)"},
            "HCl(g) + H2O(l) = H3O+(aq) + Cl-(aq)\n",
            {"note: HCl(g)+H2O(l) is read as HCl(g) + H2O(l)",
             "note: H3O+(aq)+Cl-(aq) is read as H3O+(aq) + Cl-(aq)"}),
      Checked(Reads("Fe^3+(aq)+3OH^-(aq)=Fe(OH)3(s)", {"Fe^3+(aq)", "OH^-(aq)", "Fe(OH)3(s)"},
                    "Fe^3+(aq) + 3 OH^-(aq) = Fe(OH)3(s)\n",
                    {"note: Fe^3+(aq)+3OH^-(aq) is read as Fe^3+(aq) + 3OH^-(aq)"}),
              {kBalance, kCountAsOne}),
      Reads("NH3(aq)+H2O(l)\u21ccNH4+(aq)+OH-(aq)", {"NH3(aq)", "H2O(l)", "NH4+(aq)", "OH-(aq)"},
            "NH3(aq) + H2O(l) = NH4+(aq) + OH-(aq)\n",
            {"note: NH3(aq)+H2O(l) is read as NH3(aq) + H2O(l)",
             "note: NH4+(aq)+OH-(aq) is read as NH4+(aq) + OH-(aq)"}),
      Reads("Ba^{2+}+SO4^{2-}=BaSO4", {"Ba^{2+}", "SO4^{2-}", "BaSO4"},
            "Ba^{2+} + SO4^{2-} = BaSO4\n",
            {"note: Ba^{2+}+SO4^{2-} is read as Ba^{2+} + SO4^{2-}"}),
      Checked(
          Reads("2CO(g)+O2(g)=2CO2(g)", {"CO(g)", "O2(g)", "CO2(g)"},
                "2 CO(g) + O2(g) = 2 CO2(g)\n", {"note: 2CO(g)+O2(g) is read as 2CO(g) + O2(g)"}),
          {kBalance, kCountAsOne}),
      // A dash arrow touching a term.
      Checked(Reads("2H2+O2-->2H2O", {"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n",
                    {"note: 2H2+O2 is read as 2H2 + O2"}),
              {kBalance, kCountAsOne}),
      Checked(Reads("Zn+2HCl-->ZnCl2+H2", {"Zn", "HCl", "ZnCl2", "H2"}, "Zn + 2 HCl = ZnCl2 + H2\n",
                    {"note: Zn+2HCl is read as Zn + 2HCl", "note: ZnCl2+H2 is read as ZnCl2 + H2"}),
              {kBalance, kCountAsOne}),
      Reads("Fe+3+Cu-->Fe+2+Cu+2", {"Fe+3", "Cu", "Fe+2", "Cu+2"}, "2 Fe+3 + Cu = 2 Fe+2 + Cu+2\n",
            {"note: Fe+3+Cu is read as Fe+3 + Cu", "note: Fe+2+Cu+2 is read as Fe+2 + Cu+2"}),
      Reads("Ag++Cl--->AgCl", {"Ag+", "Cl-", "AgCl"}, "Ag+ + Cl- = AgCl\n",
            {"note: Ag++Cl- is read as Ag+ + Cl-",
             "note: the - before --> is read as the charge of Cl-; put a space before the arrow if "
             "it is not a charge"}),
      Reads("Fe+3 + e--->Fe+2", {"Fe+3", "e-", "Fe+2"}, "",
            {"note: the - before --> is read as the charge of e-; put a space before the arrow if "
             "it is not a charge",
             "note: e- is an electron: this is a half-reaction, which a set of species cannot "
             "hold; balance the whole redox equation instead",
             "species 2 (e-): No elements are detected in this species."},
            2),
      // Mixed spaced and unspaced "+".
      Reads("KMnO4 + HCl=KCl+MnCl2 + H2O+Cl2", {"KMnO4", "HCl", "KCl", "MnCl2", "H2O", "Cl2"},
            "2 KMnO4 + 16 HCl = 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2\n",
            {"note: KCl+MnCl2 + H2O+Cl2 is read as KCl + MnCl2 + H2O + Cl2"}),
      Checked(Reads("3Cu + 8HNO3 = 3Cu(NO3)2 + 2NO+4H2O", {"Cu", "HNO3", "Cu(NO3)2", "NO", "H2O"},
                    "3 Cu + 8 HNO3 = 3 Cu(NO3)2 + 2 NO + 4 H2O\n",
                    {"note: 3Cu(NO3)2 + 2NO+4H2O is read as 3Cu(NO3)2 + 2NO + 4H2O"}),
              {kBalance}),
      // Arrows from word processors.
      Reads("H2 + O2 \u2013> H2O", {"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n",
            {"note: \u2013> is read as an arrow"}),
      Reads("H2 + O2 \u21c6 H2O", {"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n", {}),
      Reads("H2 + O2 <==> H2O", {"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n", {}),
      Reads("H2 + O2 ---> H2O", {"H2", "O2", "H2O"}, "2 H2 + O2 = 2 H2O\n", {}),
      // Spacing slips: the term closed up as a hint.
      Reads("H2+ O2 = H2O", {"H2+ O2", "H2O"}, "",
            {"species 1 (H2+ O2): " + kRejectedSpace, "hint: did you mean H2 + O2?",
             "species 2 (H2O): At least 2 species must have a non-zero charge or all changes must "
             "be zero."},
            2),
      Reads("CH4 + 2O2 = CO2+ 2H2O", {"CH4", "O2", "CO2+ 2H2O"}, "",
            {"species 3 (CO2+ 2H2O): At least 2 species must have a non-zero charge or all changes "
             "must be zero.",
             "hint: did you mean CO2 + 2H2O?"},
            2),
      // The traps nearby keep their readings.
      Reads("Na+ + Cl- = NaCl", {"Na+", "Cl-", "NaCl"}, "Na+ + Cl- = NaCl\n", {}),
      Reads("Fe+++ + e = Fe+2", {"Fe+++", "e", "Fe+2"}, "",
            {"species 2 (e): No elements are detected in this species."}, 2),
      Reads("Cu+2+Zn=Cu+Zn+2", {"Cu+2", "Zn", "Cu", "Zn+2"}, "Cu+2 + Zn = Cu + Zn+2\n",
            {"note: Cu+2+Zn is read as Cu+2 + Zn", "note: Cu+Zn+2 is read as Cu + Zn+2"}),
      Reads("H+O2(+M)=HO2(+M)", {"H", "O2(+M)", "HO2(+M)"}, "",
            {"note: H+O2(+M) is read as H + O2(+M)",
             "species 2 (O2(+M)): A given element in this species does not exist.",
             "species 3 (HO2(+M)): A given element in this species does not exist."},
            2),
      // No arrow: the message says so.
      Refused("H2 + O2 H2O",
              "no arrow between the sides of the equation; write = or -> between them"),
      Refused("H2 + O2 > H2O",
              "> is not read as an arrow; write = or -> between the sides of the equation"),
      // A control character is refused, never read past.
      Reads("H2O = H2\x01O", {"H2O", "H2\x01O"}, "",
            {"species 2 (H2\x01O): Invalid character in species."}, 2),
  };
}

}  // namespace molvane::testdata
