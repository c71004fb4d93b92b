#include "tools/equation_forms.h"

namespace molvane {

std::string FormattedEquation(const TBalanceResult& result, int e, TFormat format) {
  if (format == TFormat::Text) {
    std::string line;
    AppendEquationLine(line, result, e);
    return line;
  }
  return WriteEquationTerms(format, EquationTerms(result, e));
}

}  // namespace molvane
