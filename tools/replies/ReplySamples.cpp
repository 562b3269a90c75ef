/*
 * Converts JSON replies to MessagePack files beside them and finds pairs that no longer agree.
 * ConvertFolder and StaleTwins share the same file listing, twin naming and JsonToMsgPack, so the
 * check compares against exactly the bytes a conversion would write. StaleTwins itself writes
 * nothing.
 */
#include "tools/replies/ReplySamples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace tools {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  auto text = ReadText(path);
  if (!text) return std::nullopt;
  // Converting each char to an unsigned byte keeps its bits even where char is signed: -61 becomes
  // 195.
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Looks only at the folder itself, not below it, and matches the extension with its case, so
// "A.JSON" is passed over. Sorting keeps the results in the same order from run to run.
std::optional<std::vector<std::string>> JsonFiles(const std::string& folder, std::string* error) {
  std::error_code code;
  if (!fs::is_directory(folder, code)) {
    if (error) *error = "no folder " + folder;
    return std::nullopt;
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    if (entry.is_regular_file() && entry.path().extension() == ReplySamples::JsonExtension) {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Swaps only the last extension: "login.json" becomes "login.mpac".
std::string TwinOf(const std::string& jsonPath) {
  return fs::path(jsonPath).replace_extension(ReplySamples::MsgPackExtension).string();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReplySamples::JsonToMsgPack(std::string_view json, std::string* error) {
  // The ordered type keeps object keys as they come in the text; a sorting one would change the
  // bytes and make existing twins differ.
  auto parsed = nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
  if (parsed.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  return nlohmann::ordered_json::to_msgpack(parsed);
}

bool ReplySamples::ConvertFile(const std::string& jsonPath, const std::string& msgpackPath, std::string* error) {
  auto text = ReadText(jsonPath);
  if (!text) {
    if (error) *error = "cannot read " + jsonPath;
    return false;
  }
  // JsonToMsgPack knows no file name, so its reason is caught here and prefixed with the path.
  std::string reason;
  auto bytes = JsonToMsgPack(*text, &reason);
  if (!bytes) {
    if (error) *error = jsonPath + ": " + reason;
    return false;
  }
  if (!WriteBytes(msgpackPath, *bytes)) {
    if (error) *error = "cannot write " + msgpackPath;
    return false;
  }
  return true;
}

std::optional<std::vector<std::string>> ReplySamples::ConvertFolder(const std::string& folder, std::string* error) {
  auto files = JsonFiles(folder, error);
  if (!files) return std::nullopt;
  std::vector<std::string> written;
  for (const auto& file : *files) {
    const auto twin = TwinOf(file);
    // Stops at the first failure; twins written before it stay on disk although no list is
    // returned.
    if (!ConvertFile(file, twin, error)) return std::nullopt;
    written.push_back(twin);
  }
  return written;
}

std::optional<std::vector<std::string>> ReplySamples::StaleTwins(const std::string& folder, std::string* error) {
  auto files = JsonFiles(folder, error);
  if (!files) return std::nullopt;
  std::vector<std::string> stale;
  for (const auto& file : *files) {
    auto text = ReadText(file);
    auto expected = text ? JsonToMsgPack(*text, nullptr) : std::nullopt;
    auto twin = ReadBytes(TwinOf(file));
    // A JSON file that cannot be read or parsed is listed too, not reported through `error`; that
    // is set only when the folder is missing.
    if (!expected || !twin || *expected != *twin) stale.push_back(file);
  }
  return stale;
}

}  // namespace tools
