#pragma once
// Content folders and packed bundles in a temporary folder, for tests of bundles and their
// manager.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/bundles/BundlePacker.h"

namespace test_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bundles-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Packs `content` (a folder) into `out`; throws when packing fails (a broken fixture).
inline std::filesystem::path PackBundle(const std::filesystem::path& content, const std::filesystem::path& out,
                                        const std::vector<std::string>& deps = {}, const std::string& main = {}) {
  std::string error;
  auto bytes = tools::BundlePacker::PackFolder(content, deps, main, &error);
  if (!bytes || !tools::BundlePacker::WriteFile(out, *bytes)) throw std::runtime_error("pack: " + error);
  return out;
}

}  // namespace test_support
