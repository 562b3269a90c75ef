#pragma once
// The committed sample replies of the reply models: tests/net/replies/<Model>.json and the same
// reply as MessagePack in <Model>.mpac.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nettest {

inline std::string SampleReplyPath(const std::string& model, const std::string& extension) {
  return std::string(GAME_SOURCE_DIR) + "/tests/net/replies/" + model + extension;
}

inline std::vector<std::uint8_t> ReadSampleBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Null when the file is missing or not JSON.
inline nlohmann::ordered_json SampleReplyJson(const std::string& model) {
  const auto bytes = ReadSampleBytes(SampleReplyPath(model, ".json"));
  auto parsed = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
  return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
}

inline std::vector<std::uint8_t> SampleReplyMsgPack(const std::string& model) {
  return ReadSampleBytes(SampleReplyPath(model, ".mpac"));
}

}  // namespace nettest
