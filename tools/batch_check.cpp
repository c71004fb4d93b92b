#include "tools/batch_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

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
  // Kept from run to run, as the batch form keeps its own from line to line.
  static TBalanceResult reused;
  captured.Status =
      RunBatchBoth(in, "input", TMedium::Neutral, false, text.Get(), json.Get(), err.Get(), reused);
  std::fclose(in);
  captured.Text = text.Close();
  captured.Json = json.Close();
  captured.Err = err.Close();
  return captured;
}

// What the checks read of one JSON line, taken while it is parsed (which
// fails on invalid UTF-8 too) without building it: the top level's line,
// status and whether its equations are empty.
class TSetFields : public nlohmann::json::json_sax_t {
 public:
  bool IsObject = false;
  std::optional<std::int64_t> Line;
  std::optional<std::string> Status;
  std::optional<bool> NoEquations;
  std::string Error;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t value) override {
    if (depth_ == 1 && key_ == "line") Line = value;
    return Value();
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (depth_ == 1 && key_ == "line" &&
        value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      Line = static_cast<std::int64_t>(value);
    }
    return Value();
  }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& value) override {
    if (depth_ == 1 && key_ == "status") Status = value;
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) IsObject = true;
    return Open();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool key(string_t& value) override {
    if (depth_ == 1) key_ = value;
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    Error = error.what();
    return false;
  }

 private:
  // A value inside the top level's equations makes them not empty.
  bool Value() {
    if (depth_ == 2 && key_ == "equations") NoEquations = false;
    return true;
  }
  bool Open() {
    Value();
    if (depth_ == 1 && key_ == "equations") NoEquations = true;
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  int depth_ = 0;
  std::string key_;
};

// Calls each with every line of text, without its newline.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    each(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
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

  std::string failure;
  ForEachLine(run.Err, [&](std::string_view line) {
    if (failure.empty() && !line.starts_with("line ")) {
      failure = "a message without its line number: " + std::string(line);
    }
  });
  if (!failure.empty()) return failure;

  // Without the analysis, a set's text block has no empty line but its last.
  int blocks = 0;
  ForEachLine(run.Text, [&](std::string_view line) { blocks += line.empty() ? 1 : 0; });

  int objects = 0, worst = kExitBalanced;
  std::int64_t lastLine = 0;
  ForEachLine(run.Json, [&](std::string_view line) {
    if (!failure.empty()) return;
    TSetFields set;
    if (!nlohmann::json::sax_parse(line, &set)) {
      failure = "a JSON line does not parse: " + set.Error;
      return;
    }
    const std::string shown(line);
    if (!set.IsObject || !set.Line || !set.Status || !set.NoEquations) {
      failure = "a JSON line lacks its line, status or equations: " + shown;
    } else if (*set.Line <= lastLine) {
      failure = "JSON line numbers out of order: " + shown;
    } else if (const int status = StatusOfName(*set.Status); status < 0) {
      failure = "unknown status: " + shown;
    } else if ((status == kExitBalanced) == *set.NoEquations) {
      failure = "equations do not follow the status: " + shown;
    } else {
      lastLine = *set.Line;
      worst = std::max(worst, status);
      ++objects;
    }
  });
  if (!failure.empty()) return failure;
  if (objects != blocks) {
    return std::to_string(objects) + " JSON objects for " + std::to_string(blocks) + " text blocks";
  }
  if (worst != run.Status) return "the status is not the worst of the lines";
  return {};
}

}  // namespace molvane
