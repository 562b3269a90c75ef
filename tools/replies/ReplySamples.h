#pragma once
// The committed sample replies of the tests: one JSON text per reply model and its MessagePack
// twin made from it, so both reply formats are read from the same values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class ReplySamples {
 public:
  static constexpr std::string_view JsonExtension = ".json";
  static constexpr std::string_view MsgPackExtension = ".mpac";

  // The MessagePack form of JSON text: the same values, object keys in the text's order.
  // Nothing (and the reason in `error`) when the text is no JSON.
  static std::optional<std::vector<std::uint8_t>> JsonToMsgPack(std::string_view json, std::string* error);

  // Writes the twin of one JSON file; false with the reason when it cannot.
  static bool ConvertFile(const std::string& jsonPath, const std::string& msgpackPath, std::string* error);

  // Writes the twin of every JSON file of a folder, beside it; the names of the files written.
  static std::optional<std::vector<std::string>> ConvertFolder(const std::string& folder, std::string* error);

  // The JSON files of a folder that have no twin or a twin that differs from their conversion.
  static std::optional<std::vector<std::string>> StaleTwins(const std::string& folder, std::string* error);
};

}  // namespace tools
