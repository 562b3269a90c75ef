/*
 * Reads committed sample replies from disk, lists where a written-back model departs from its
 * sample, and keeps the names that the test tables claim. A comparison walks both JSON trees
 * together and gathers every difference it meets with its path from "reply" down, instead of
 * stopping at the first. The claimed names are shared by the whole test program: tables add to
 * them as they are built, and ClaimedSamples hands out a copy.
 */
#include "tests/net/ReplySamples.h"

#include <fstream>
#include <iterator>

#include "tools/replies/ReplySamples.h"

namespace nettest {

namespace {

using Json = nlohmann::ordered_json;

// Decides whether the model may write a key the sample lacks: null, false, 0 and "" pass, while a
// list or record counts as set even when empty.
bool IsDefault(const Json& value) {
  if (value.is_null()) return true;
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return value.get<double>() == 0;
  if (value.is_string()) return value.get_ref<const std::string&>().empty();
  return false;
}

void Compare(const Json& sample, const Json& written, const std::string& path, std::vector<std::string>& out) {
  if (sample.is_object()) {
    if (!written.is_object()) {
      out.push_back(path + ": the sample has a record, the model " + written.dump());
      return;
    }
    for (const auto& [key, value] : sample.items()) {
      const auto found = written.find(key);
      if (found == written.end()) {
        out.push_back(path + "." + key + ": no field takes this key");
        continue;
      }
      Compare(value, *found, path + "." + key, out);
    }
    for (const auto& [key, value] : written.items()) {
      if (!sample.contains(key) && !IsDefault(value)) out.push_back(path + "." + key + ": set without a key in the sample");
    }
    return;
  }
  if (sample.is_array()) {
    // Lists of different length are reported whole, since the loop below pairs items by index and
    // needs a partner for each.
    if (!written.is_array() || written.size() != sample.size()) {
      out.push_back(path + ": the sample has " + sample.dump() + ", the model " + written.dump());
      return;
    }
    for (std::size_t i = 0; i < sample.size(); ++i) Compare(sample[i], written[i], path + "[" + std::to_string(i) + "]", out);
    return;
  }
  // Numbers are compared by value, so 1 written back as 1.0 is no difference.
  if (sample.is_number() && written.is_number()) {
    if (sample.get<double>() != written.get<double>()) out.push_back(path + ": " + sample.dump() + " read as " + written.dump());
    return;
  }
  if (sample != written) out.push_back(path + ": " + sample.dump() + " read as " + written.dump());
}

// A function-local static exists from its first use, so tables in several source files can
// register during start-up in whatever order those files are initialised.
std::vector<std::string>& Claimed() {
  static std::vector<std::string> claimed;
  return claimed;
}

}  // namespace

std::vector<ReplySample> RegisterSamples(std::vector<ReplySample> table) {
  for (const auto& row : table) Claimed().push_back(row.model);
  return table;
}

std::vector<std::string> ClaimedSamples() { return Claimed(); }

std::string ReplySampleFolder() { return std::string(GAME_SOURCE_DIR) + "/tests/net/replies"; }

ApiCore::Bytes ReplySampleBytes(std::string_view model, SampleFormat format) {
  const auto extension = format == SampleFormat::Json ? tools::ReplySamples::JsonExtension : tools::ReplySamples::MsgPackExtension;
  std::ifstream in(ReplySampleFolder() + "/" + std::string(model) + std::string(extension), std::ios::binary);
  if (!in) return {};
  return ApiCore::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> SampleDifferences(const nlohmann::ordered_json& sample, const nlohmann::ordered_json& written) {
  std::vector<std::string> out;
  Compare(sample, written, "reply", out);
  return out;
}

}  // namespace nettest
