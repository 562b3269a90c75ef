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
    if (!std::regex_search(assetPath, match, pattern)) return false;
  } catch (const std::regex_error&) {
    return false;
  }
  // One pass over the template, each placeholder taking its longest number: "$1" never eats
  // the start of "$10", and a group's text is never itself searched for placeholders.
  std::string out;
  const std::string& t = assetBundleName;
  for (size_t i = 0; i < t.size();) {
    if (t[i] == '$' && i + 1 < t.size() && std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
      size_t j = i + 1;
      while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
      std::string digits = t.substr(i + 1, j - i - 1);
      size_t group = digits.size() > 6 ? std::string::npos : std::stoul(digits);
      if (group < match.size()) out += match[group].str();
      i = j;
    } else {
      out += t[i++];
    }
  }
  result = std::move(out);
  return true;
}

std::optional<AssetBundleLabelConfig> AssetBundleLabelConfig::FromJson(std::string_view text) {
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
  if (!folderPath.empty())
    for (size_t at; (at = relative.find(folderPath)) != std::string::npos;) relative.erase(at, folderPath.size());
  auto finish = [&](std::string name) { return lowerCase ? engine::AsciiLower(name) : name; };
  for (const auto& pattern : packages) {
    std::optional<std::string> name;
    if (pattern.TryGetAssetBundleName(relative, name)) return finish(*name + extension);
  }
  std::error_code ec;
  if (std::filesystem::is_directory(assetPath, ec)) return std::nullopt;
  std::filesystem::path rel(relative);
  return finish(rel.parent_path().generic_string() + "/" + rel.stem().string() + extension);
}

}  // namespace AssetBundles
