/*
 * Packs content files into archives and describes finished archives in a manifest. PackFolder
 * collects files, lets Classify turn each path into a name and type, and hands the bytes to the
 * archive writer. PackManifest works on bundles already on disk: it hashes each one and walks its
 * direct dependencies to get the full list. Failures come back as an empty optional, with the
 * reason stored if the caller passed a string for it.
 */
#include "tools/bundles/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/crypto/Sha256.h"

namespace fs = std::filesystem;

namespace tools {
namespace {

// The size test comes first because the unsigned subtraction would wrap for a string shorter than
// the ending.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::optional<std::string> Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file inserts nothing and sets the fail bit of `out`, but str() still gives an empty
  // string, so the file counts as read.
  out << in.rdbuf();
  return out.str();
}

template <class T>
std::optional<T> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

// Matching ignores case and drops the whole ending: "Hit.WAV" gives "hit" as AudioClip and
// "face.texture.json" gives "face" as Texture. A file with no listed ending loses only its last
// extension and becomes Text, so "notes.json" gives "notes".
std::pair<std::string, engine::BundleAssetType> BundlePacker::Classify(const fs::path& file) {
  using engine::BundleAssetType;
  std::string name = engine::AsciiLower(file.filename().string());
  static const std::pair<const char*, BundleAssetType> kEndings[] = {
      {".texture.json", BundleAssetType::Texture}, {".sprite.json", BundleAssetType::Sprite},
      {".audio.json", BundleAssetType::AudioClip}, {".scene.json", BundleAssetType::Scene},
      {".prefab", BundleAssetType::Template},      {".asset", BundleAssetType::Data},
      {".wav", BundleAssetType::AudioClip},        {".ogg", BundleAssetType::AudioClip},
  };
  for (const auto& [ending, type] : kEndings)
    if (EndsWith(name, ending)) return {name.substr(0, name.size() - std::string(ending).size()), type};
  return {fs::path(name).stem().string(), BundleAssetType::Text};
}

std::optional<std::vector<uint8_t>> BundlePacker::PackFolder(const fs::path& folder,
                                                             const std::vector<std::string>& dependencies,
                                                             const std::string& mainAsset, std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail<std::vector<uint8_t>>(error, "no folder " + folder.string());
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) files.push_back(it->path());
  // Directory iteration has no fixed order; sorting makes the asset order, and with it the main
  // index, depend only on the paths.
  std::sort(files.begin(), files.end());
  std::vector<engine::BundleArchive::InputAsset> assets;
  // Subfolders are not part of an asset's name, so x/hit.wav and y/hit.ogg clash as ("hit",
  // AudioClip), while hit.wav and hit.prefab can stand together.
  std::set<std::pair<std::string, int>> seen;
  std::optional<uint32_t> main;
  const std::string wantedMain = engine::AsciiLower(mainAsset);
  for (const auto& file : files) {
    auto [name, type] = Classify(file);
    if (!seen.insert({name, static_cast<int>(type)}).second)
      return Fail<std::vector<uint8_t>>(error, "two files give the asset '" + name + "'");
    auto bytes = Slurp(file);
    if (!bytes) return Fail<std::vector<uint8_t>>(error, "cannot read " + file.string());
    // Taken before the push, so the size is the index this asset is about to get. If several types
    // share the name, the first in path order wins; if none has it, the archive is written without
    // a main asset.
    if (!wantedMain.empty() && name == wantedMain && !main) main = static_cast<uint32_t>(assets.size());
    assets.push_back({name, type, std::move(*bytes)});
  }
  return engine::BundleArchive::Write(dependencies, assets, main);
}

std::optional<std::vector<uint8_t>> BundlePacker::PackManifest(const std::vector<BundleFile>& bundles,
                                                               std::string* error) {
  // Points into `bundles`, which stays unchanged for the whole call.
  std::map<std::string, const BundleFile*> byName;
  for (const auto& b : bundles)
    if (!byName.emplace(b.name, &b).second) return Fail<std::vector<uint8_t>>(error, "bundle listed twice: " + b.name);
  std::vector<engine::AssetBundleManifest::Entry> entries;
  for (const auto& b : bundles) {
    engine::AssetBundleManifest::Entry e;
    e.name = b.name;
    // The variant is what follows the last dot after the ending-less base name ("a.hd").
    if (auto dot = b.name.rfind('.'); dot != std::string::npos && !EndsWith(b.name, ".bundle"))
      e.variant = b.name.substr(dot + 1);
    e.hash = HashFile(b.file);
    // Even an empty file has a 64-digit hash, so an empty string can only mean that the file did
    // not open.
    if (e.hash.empty()) return Fail<std::vector<uint8_t>>(error, "cannot read " + b.file.string());
    // `done` holds names whose dependencies are all listed, `path` those entered but not finished.
    // Meeting a name that is in `path` but not in `done` means a cycle.
    std::set<std::string> done, path;
    std::string failure;
    // Adds a name after its dependencies and leaves out the bundle itself. If a needs b and c, and
    // b needs c, the list for a becomes c, b; the second visit to c ends at the `done` test.
    std::function<bool(const std::string&)> visit = [&](const std::string& name) {
      if (done.contains(name)) return true;
      if (!path.insert(name).second) return failure = "dependency cycle through " + name, false;
      auto it = byName.find(name);
      if (it == byName.end()) return failure = "unknown dependency " + name, false;
      for (const auto& d : it->second->dependencies)
        if (!visit(d)) return false;
      path.erase(name);
      done.insert(name);
      if (name != b.name) e.dependencies.push_back(name);
      return true;
    };
    if (!visit(b.name)) return Fail<std::vector<uint8_t>>(error, failure);
    entries.push_back(std::move(e));
  }
  std::string json = engine::AssetBundleManifest::ToJson(entries);
  return engine::BundleArchive::Write(
      {}, {{std::string(engine::AssetBundleManifest::kAssetName), engine::BundleAssetType::Manifest, json}}, 0);
}

bool BundlePacker::WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // A bare file name has no parent to create. An error here is not reported by itself: without the
  // folder the open below fails.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string BundlePacker::HashFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  platform::crypto::Sha256Stream sha;
  std::vector<uint8_t> chunk(64 * 1024);
  while (in) {
    in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and ends the loop, so only gcount() bytes are hashed: a
    // 70000-byte file gives 65536, then 4464.
    sha.Update({chunk.data(), static_cast<size_t>(in.gcount())});
  }
  return sha.FinishHex();
}

}  // namespace tools
