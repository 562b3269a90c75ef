#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

// The list of every bundle the asset server offers: dependencies, variant and content hash.
// Stored as the manifest asset of the platform's manifest bundle (FORMAT.md).
class AssetBundleManifest : public Object {
 public:
  struct Entry {
    std::string name;
    std::string variant;
    std::string hash;  // SHA-256 of the bundle file, lower-case hex
    std::vector<std::string> dependencies;  // complete, in load order
  };
  static constexpr std::string_view kAssetName = "assetbundlemanifest";

  AssetBundleManifest() = default;
  explicit AssetBundleManifest(std::vector<Entry> entries);

  // None (with the reason) when the text is not a well-formed manifest: a missing or empty
  // name, a hash that is not 64 hex digits, a name given twice, a dependency not listed.
  static std::optional<std::vector<Entry>> Parse(std::string_view json, std::string* error = nullptr);
  static std::string ToJson(const std::vector<Entry>& entries);

  std::vector<std::string> GetAllAssetBundles() const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  std::vector<std::string> GetAllDependencies(std::string_view name) const;
  // Empty when the bundle is not listed.
  std::string GetAssetBundleHash(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  const Entry* Find(std::string_view name) const;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
