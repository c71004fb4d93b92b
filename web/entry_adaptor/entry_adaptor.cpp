// Stand-in for the core's entry (see entry.h beside it): the JSON object
// molvane-balance writes, through the tool's own writer into a memory stream.

#include <cstdio>
#include <cstdlib>

#include "results/balance_texts.h"
#include "results/entry.h"
#include "results/words.h"
#include "tools/batch.h"

namespace molvane {

std::string BalanceJson(const TEntryRequest& request) {
  // Kept from call to call (the page's core runs on one thread): its
  // storage is large, and building it anew costs more than a set's run.
  static TBalanceResult result;
  BalanceTexts({.Medium = request.Medium,
                .Texts = request.Texts,
                .Analysis = request.Analysis,
                .GivenAs = TGivenAs::Arguments},
               result);
  // The messages the tool writes on stderr are in the object too: dropped.
  char* buffer = nullptr;
  char* messages = nullptr;
  std::size_t size = 0;
  std::size_t messagesSize = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  std::FILE* err = open_memstream(&messages, &messagesSize);
  const TOutputOptions options{.Analysis = request.Analysis, .Json = true, .Steps = request.Steps};
  if (out != nullptr && err != nullptr) {
    WriteResult(result, request.Medium, options, kNoLine, out, err);
  }
  if (err != nullptr) std::fclose(err);
  if (out != nullptr) std::fclose(out);
  std::string json(buffer != nullptr ? buffer : "", size);
  std::free(buffer);    // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
  std::free(messages);  // NOLINT(cppcoreguidelines-no-malloc)
  while (!json.empty() && json.back() == '\n') json.pop_back();
  return json;
}

}  // namespace molvane
