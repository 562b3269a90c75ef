#pragma once
// Packs content folders into bundle archives and a set of bundles into the platform's manifest
// bundle (engine/bundles/FORMAT.md).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"

namespace tools {

class BundlePacker {
 public:
  // Every file below `folder` becomes one asset, typed by its ending; `mainAsset` (a file name
  // without ending, any case) marks the main asset. None (with the reason) when the folder is
  // missing or two files give one name and type.
  static std::optional<std::vector<uint8_t>> PackFolder(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& dependencies,
                                                        const std::string& mainAsset = {},
                                                        std::string* error = nullptr);

  // The asset name and type a content file is packed under.
  static std::pair<std::string, engine::BundleAssetType> Classify(const std::filesystem::path& file);

  struct BundleFile {
    std::string name;                        // normalised bundle name ("chara/face01.bundle")
    std::filesystem::path file;              // the packed bundle
    std::vector<std::string> dependencies;   // direct ones; the manifest lists them all
  };
  // The manifest bundle over the given bundle files: each with its complete dependency list
  // (depth first, a dependency before what needs it), its variant and the SHA-256 of its file.
  // None (with the reason) when a file is unreadable, a dependency unknown or a cycle found.
  static std::optional<std::vector<uint8_t>> PackManifest(const std::vector<BundleFile>& bundles,
                                                          std::string* error = nullptr);

  static bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
  // SHA-256 of a file in lower-case hex; empty when it cannot be read.
  static std::string HashFile(const std::filesystem::path& file);
};

}  // namespace tools
