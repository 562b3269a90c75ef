/*
 * Derives a bundle name from a content path, by rules read from a JSON text. GetAssetBundleName
 * strips the content folder, tries the patterns in their listed order and takes the first that
 * matches; otherwise it builds the name from the folder and file stem. Either way the extension
 * and the optional lower-casing come last.
 */
#include "data/assetbundles/AssetBundleLabelConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/Resources.h"
#include "engine/bundles/BundleArchive.h"

namespace AssetBundles {

bool AssetBundleLabelConfig::AssetBundlePackagePattern::TryGetAssetBundleName(const std::string& assetPath,
                                                                              std::optional<std::string>& result) const {
  result.reset();
  std::smatch match;
  try {
    std::regex pattern(assetPathPattern);
    // The search may match anywhere in the path, so a pattern needs its own ^ and $ to cover all
    // of it.
    if (!std::regex_search(assetPath, match, pattern)) return false;
  } catch (const std::regex_error&) {
    return false;
  }
  // Placeholders are found in the template, in its order, and each is replaced as a text in the
  // result built so far: "$1" also changes the start of a later "$10". The server's bundle names
  // were made by this rule, so a longest-number reading would name bundles it does not have.
  static const std::regex placeholder(AssetBundleNamePattern);
  // With "ab" as group 1, the template "$1_$10" becomes "ab_ab0" in the first pass, and the second
  // finds no "$10" left.
  std::string out = assetBundleName;
  for (auto it = std::sregex_iterator(assetBundleName.begin(), assetBundleName.end(), placeholder);
       it != std::sregex_iterator(); ++it) {
    const std::string text = it->str();
    // Leading zeros name the same group; numbers past the match's groups stand for none.
    size_t group = 0;
    // Stopping once the number is out of range also keeps a long run of digits from overflowing.
    for (size_t i = 1; i < text.size() && group < match.size(); ++i)
      group = group * 10 + static_cast<size_t>(text[i] - '0');
    const std::string value = group < match.size() ? match[group].str() : std::string();
    // Stepping past the inserted value keeps a value that contains the placeholder itself from
    // being replaced endlessly.
    for (size_t at = 0; (at = out.find(text, at)) != std::string::npos; at += value.size())
      out.replace(at, text.size(), value);
  }
  result = std::move(out);
  return true;
}

std::optional<AssetBundleLabelConfig> AssetBundleLabelConfig::FromJson(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object. Below, a
  // missing or wrongly typed field keeps its default.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  AssetBundleLabelConfig config;
  auto str = [](const nlohmann::json& o, const char* key, std::string& out) {
    if (auto it = o.find(key); it != o.end() && it->is_string()) out = it->get<std::string>();
  };
  str(doc, "folderPath", config.folderPath);
  str(doc, "extension", config.extension);
  if (auto it = doc.find("lowerCase"); it != doc.end() && it->is_boolean()) config.lowerCase = it->get<bool>();
  if (auto it = doc.find("packages"); it != doc.end() && it->is_array())
    for (const auto& p : *it) {
      if (!p.is_object()) continue;
      AssetBundlePackagePattern pattern;
      str(p, "description", pattern.description);
      str(p, "assetPathPattern", pattern.assetPathPattern);
      str(p, "assetBundleName", pattern.assetBundleName);
      config.packages.push_back(std::move(pattern));
    }
  return config;
}

std::optional<AssetBundleLabelConfig> AssetBundleLabelConfig::Load() {
  auto text = engine::Resources::Load<engine::TextAsset>(AssetPath);
  if (!text) return std::nullopt;
  return FromJson(text->Text());
}

std::optional<std::string> AssetBundleLabelConfig::GetAssetBundleName(const std::string& assetPath) const {
  if (assetPath.compare(0, folderPath.size(), folderPath) != 0) return std::nullopt;
  std::string relative = assetPath;
  // An empty folder would be found at 0 forever, hence the guard. Later repeats of the folder are
  // removed too, not only the leading one.
  if (!folderPath.empty())
    for (size_t at; (at = relative.find(folderPath)) != std::string::npos;) relative.erase(at, folderPath.size());
  auto finish = [&](std::string name) { return lowerCase ? engine::AsciiLower(name) : name; };
  for (const auto& pattern : packages) {
    std::optional<std::string> name;
    if (pattern.TryGetAssetBundleName(relative, name)) return finish(*name + extension);
  }
  std::error_code ec;
  // Asked only after the patterns, so a folder can still get its name from one of them.
  if (std::filesystem::is_directory(assetPath, ec)) return std::nullopt;
  std::filesystem::path rel(relative);
  // With the default fields and no matching pattern, "Assets/AssetBundles/Chara/Hero.prefab"
  // becomes "chara/hero.bundle".
  return finish(rel.parent_path().generic_string() + "/" + rel.stem().string() + extension);
}

}  // namespace AssetBundles
