#include "tools/batch_check.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/batch.h"

namespace molvane {

namespace {

struct TCaptured {
  std::string Text;
  std::string Json;
  std::string Err;
  int Status = -1;
};

class TMemoryStream {
 public:
  TMemoryStream() : File(open_memstream(&Buffer, &Size)) {}
  ~TMemoryStream() {
    if (File) std::fclose(File);
    std::free(Buffer);
  }
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;
  std::FILE* Get() const { return File; }
  std::string Close() {
    std::fclose(File);
    File = nullptr;
    return std::string(Buffer, Size);
  }

 private:
  char* Buffer = nullptr;
  std::size_t Size = 0;
  std::FILE* File;
};

// One pass of the batch form writing both forms, each into its own stream.
TCaptured Run(std::string_view input) {
  // fmemopen needs at least one byte; an empty input is read from a file of
  // no lines just the same.
  static char empty = '\0';
  char* bytes = input.empty() ? &empty : const_cast<char*>(input.data());
  std::FILE* in = fmemopen(bytes, input.size(), "rb");
  TMemoryStream text, json, err;
  TCaptured captured;
  if (!in || !text.Get() || !json.Get() || !err.Get()) return captured;
  captured.Status =
      RunBatchBoth(in, "input", TMedium::Neutral, false, text.Get(), json.Get(), err.Get());
  std::fclose(in);
  captured.Text = text.Close();
  captured.Json = json.Close();
  captured.Err = err.Close();
  return captured;
}

int StatusOfName(const std::string& name) {
  if (name == "balanced") return kExitBalanced;
  if (name == "no-equation") return kExitNoEquation;
  if (name == "rejected") return kExitRejected;
  return -1;
}

}  // namespace

std::string CheckBatchRun(std::string_view input) {
  const TCaptured run = Run(input);
  if (run.Status < kExitBalanced || run.Status > kExitRejected) {
    return "status " + std::to_string(run.Status);
  }

  std::istringstream errors(run.Err);
  for (std::string line; std::getline(errors, line);) {
    if (!line.starts_with("line ")) return "a message without its line number: " + line;
  }

  // Without the analysis, a set's text block has no empty line but its last.
  int blocks = 0;
  std::istringstream textLines(run.Text);
  for (std::string line; std::getline(textLines, line);) blocks += line.empty() ? 1 : 0;

  int objects = 0, worst = kExitBalanced, lastLine = 0;
  std::istringstream jsonLines(run.Json);
  for (std::string line; std::getline(jsonLines, line);) {
    nlohmann::json set;
    try {
      set = nlohmann::json::parse(line);  // throws on invalid UTF-8 too
    } catch (const nlohmann::json::exception& e) {
      return std::string("a JSON line does not parse: ") + e.what();
    }
    if (!set.is_object() || !set["line"].is_number_integer() || !set["status"].is_string()) {
      return "a JSON line lacks its line or status: " + line;
    }
    const int number = set["line"].get<int>();
    if (number <= lastLine) return "JSON line numbers out of order: " + line;
    lastLine = number;
    const int status = StatusOfName(set["status"].get<std::string>());
    if (status < 0) return "unknown status: " + line;
    if ((status == kExitBalanced) == set["equations"].empty()) {
      return "equations do not follow the status: " + line;
    }
    worst = std::max(worst, status);
    ++objects;
  }
  if (objects != blocks) {
    return std::to_string(objects) + " JSON objects for " + std::to_string(blocks) + " text blocks";
  }
  if (worst != run.Status) return "the status is not the worst of the lines";
  return {};
}

}  // namespace molvane
