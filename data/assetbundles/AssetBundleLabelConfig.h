#pragma once
// The naming rule of the content: which bundle a content path belongs to, by an ordered list of
// path patterns and a fall-back of folder and file name. Bundle tools follow it so that the
// client's plain names match the server's bundles.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBundles {

class AssetBundleLabelConfig {
 public:
  class AssetBundlePackagePattern {
   public:
    // A placeholder of the name template: a dollar sign and a group number.
    static constexpr const char* AssetBundleNamePattern = "\\$[0-9]+";
    std::string description;
    std::string assetPathPattern;
    std::string assetBundleName;

    // False (and none) when the pattern does not build or does not match.
    bool TryGetAssetBundleName(const std::string& assetPath, std::optional<std::string>& result) const;
  };

  static constexpr const char* AssetPath = "AssetBundleLabelConfig";

  std::string folderPath = "Assets/AssetBundles/";
  std::string extension = ".bundle";
  bool lowerCase = true;
  std::vector<AssetBundlePackagePattern> packages;

  const std::string& FolderPath() const { return folderPath; }

  // The config among the built-in resources (a JSON text of these fields); none when absent or
  // not readable.
  static std::optional<AssetBundleLabelConfig> Load();
  static std::optional<AssetBundleLabelConfig> FromJson(std::string_view text);

  std::optional<std::string> GetAssetBundleName(const std::string& assetPath) const;
};

}  // namespace AssetBundles
