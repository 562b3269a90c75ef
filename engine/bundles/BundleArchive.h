#pragma once
// The bundle archive: reading its table of contents and writing whole archives (FORMAT.md).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class BundleAssetType : uint8_t { Text = 0, Texture, Sprite, AudioClip, Template, Data, Scene, Manifest };
inline constexpr uint8_t kBundleAssetTypeCount = 8;

struct BundleEntry {
  std::string name;
  BundleAssetType type = BundleAssetType::Text;
  uint64_t offset = 0;  // from the start of the data section
  uint64_t size = 0;
};

struct BundleToc {
  std::vector<std::string> dependencies;
  std::vector<BundleEntry> entries;
  std::optional<uint32_t> mainIndex;
  uint64_t dataStart = 0;  // where the data section begins in the file
};

class BundleArchive {
 public:
  static constexpr uint32_t kNoMain = 0xFFFFFFFFu;
  static constexpr size_t kHeaderSize = 8;

  // Size of the table of contents from the first kHeaderSize bytes; none when they are no bundle.
  static std::optional<uint32_t> TocSize(std::span<const uint8_t> header);
  // Reads the table of contents; `fileSize` bounds the assets' bytes. None (with the reason in
  // `error`) when the bytes are not a well-formed archive.
  static std::optional<BundleToc> ReadToc(std::span<const uint8_t> headerAndToc, uint64_t fileSize,
                                          std::string* error = nullptr);

  struct InputAsset {
    std::string name;
    BundleAssetType type = BundleAssetType::Text;
    std::string bytes;
  };
  // A whole archive. Names are lower-cased here; `mainIndex` refers to `assets`.
  static std::vector<uint8_t> Write(const std::vector<std::string>& dependencies,
                                    const std::vector<InputAsset>& assets, std::optional<uint32_t> mainIndex);
};

// Culture-independent lower case of ASCII letters; other bytes stay.
std::string AsciiLower(std::string_view text);

}  // namespace engine
