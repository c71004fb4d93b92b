// The core's exports for the web page: a line as the page's input holds it
// (a whole equation or species between white space) in, the JSON object that
// molvane-balance --json writes, or the equations in a writer's form, out.
// The page holds no chemistry: it sends the line and draws what comes back.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/equation_terms.h"
#include "results/formats.h"
#include "species/typed_forms.h"

namespace molvane {
namespace {

// Far past any set the core accepts (ten species of 60 characters): a longer
// line is refused before it is read.
constexpr std::size_t kMaxLineBytes = 16384;

// What a page's caller keeps until its next call.
std::string& Answer() {
  static std::string answer;
  return answer;
}

TMedium MediumOf(int medium) {
  switch (medium) {
    case 1:
      return TMedium::Acidic;
    case 2:
      return TMedium::Basic;
    default:
      return TMedium::Neutral;
  }
}

// The line as a shell hands it to molvane-balance: a whole equation (it has
// an arrow) as one argument, or else its words as arguments, split where the
// shell splits them; so the result is the one the command line gives.
void TextsOfLine(std::string_view line, std::vector<std::string>& texts) {
  texts.clear();
  if (ReadEquation(line).Refusal != TEquationRefusal::NoArrow) {
    texts.emplace_back(line);
    return;
  }
  constexpr std::string_view kShellSpace = " \t\n\r\v\f";
  for (std::size_t at = 0;;) {
    const std::size_t start = line.find_first_not_of(kShellSpace, at);
    if (start == std::string_view::npos) return;
    at = std::min(line.find_first_of(kShellSpace, start), line.size());
    texts.emplace_back(line.substr(start, at - start));
  }
}

const char* Failure(std::string_view code) {
  Answer() = R"({"error":")" + std::string(code) + R"("})";
  return Answer().c_str();
}

}  // namespace
}  // namespace molvane

extern "C" {

// The line is size bytes of UTF-8 (a NUL in it is a character like any
// other). The JSON object for the line; {"error":"too-long"} for a line past the
// limit and {"error":"internal"} should the core fail.
EMSCRIPTEN_KEEPALIVE const char* molvane_balance(int medium, const char* line, std::size_t size,
                                                 int analysis, int steps) {
  using namespace molvane;
  const std::string_view text(line, size);
  if (text.size() > kMaxLineBytes) return Failure("too-long");
  try {
    // Kept from call to call, so its storage is reused.
    static TEntryRequest request;
    request.Medium = MediumOf(medium);
    TextsOfLine(text, request.Texts);
    request.Analysis = analysis != 0;
    request.Steps = steps != 0;
    Answer() = BalanceJson(request);
    return Answer().c_str();
  } catch (const std::exception&) {
    return Failure("internal");
  }
}

// The balanced equations of the line in the form named (text, unicode, html,
// latex, mathml), one a line; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* molvane_equations(int medium, const char* line, std::size_t size,
                                                   const char* format) {
  using namespace molvane;
  const std::string_view text(line, size);
  Answer().clear();
  const std::optional<TFormat> form = FormatNamed(format);
  if (!form || text.size() > kMaxLineBytes) return Answer().c_str();
  try {
    // Kept from call to call, as every front end keeps its result: its
    // storage is large, and building it anew costs more than a set's run.
    static std::vector<std::string> texts;
    static TBalanceResult result;
    TextsOfLine(text, texts);
    BalanceTexts({.Medium = MediumOf(medium), .Texts = texts, .GivenAs = TGivenAs::Arguments},
                 result);
    std::string lines;
    if (*form == TFormat::Text) {
      // The lines molvane-balance prints, written as it writes them.
      for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
        if (e > 1) lines += '\n';
        AppendEquationLine(lines, result, e);
      }
      Answer() = std::move(lines);
      return Answer().c_str();
    }
    for (int e = 1; e <= static_cast<int>(result.Equations().size()); ++e) {
      if (!lines.empty()) lines += '\n';
      lines += WriteEquationTerms(*form, EquationTerms(result, e));
    }
    Answer() = std::move(lines);
  } catch (const std::exception&) {
    Answer().clear();
  }
  return Answer().c_str();
}

}  // extern "C"
