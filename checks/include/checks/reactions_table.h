#pragma once

// Reads reactions.tsv: real reactions from public balancers' test suites,
// one row each (id, source, species separated by spaces, nullity, primitive
// coefficients separated by commas, whether this program accepts the set).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace molvane::testdata {

struct Reaction {
  std::string id;
  std::vector<std::string> species;
  int nullity = 0;
  std::vector<std::string> primitive;  // empty unless the nullity is 1
  bool accepted = false;               // program_rules is "ok"
};

inline std::vector<std::string> SplitField(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Every row of the file, or none when it cannot be read.
inline std::vector<Reaction> ReadReactions(const std::string& path) {
  std::ifstream file(path);
  std::vector<Reaction> reactions;
  std::string line;
  std::getline(file, line);  // header
  while (std::getline(file, line)) {
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
    if (fields.size() < 6) continue;
    reactions.push_back({fields[0], SplitField(fields[2], ' '), std::stoi(fields[3]),
                         SplitField(fields[4], ','), fields[5] == "ok"});
  }
  return reactions;
}

}  // namespace molvane::testdata
