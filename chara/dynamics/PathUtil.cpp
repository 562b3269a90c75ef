/*
 * Joins, cleans and converts path strings. Most conversions pass through JoinPath and then
 * NormalizePath, while the project folder from ProjectFolder anchors the change between system and
 * asset paths. The work is done on the text alone, so the paths need not exist.
 */
#include "chara/dynamics/PathUtil.h"

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "platform/text/TextOps.h"

namespace Corvel {
namespace {

bool IsRooted(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string Slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Lower case of ASCII letters only: enough to find the fixed folder names.
std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string PathUtil::NormalizePath(std::string_view path) {
  std::string result(platform::text::Trim(path));
  // Only rooted paths have their dots resolved; a relative one is just trimmed and given forward
  // slashes. "/a/b/.." becomes "/a/" in the library's normal form and "/a" here, while a slash the
  // caller wrote at the end is kept.
  if (IsRooted(result)) {
    const bool closedBySlash = result.back() == '/';
    result = std::filesystem::path(result).lexically_normal().string();
    // A trailing "." or ".." leaves a slash the full path does not have.
    if (!closedBySlash && result.size() > 1 && result.back() == '/') result.pop_back();
  }
  return Slashes(std::move(result));
}

std::string PathUtil::JoinPath(std::string_view parent, std::string_view child) {
  if (child.empty()) return std::string(parent);
  if (parent.empty() || IsRooted(child)) return std::string(child);
  std::string joined(parent);
  if (joined.back() != '/') joined.push_back('/');
  joined += child;
  return joined;
}

std::string PathUtil::CombinePath(std::string_view parent, std::string_view child) {
  return NormalizePath(JoinPath(parent, child));
}

// A rooted part discards what came before it: "a", "/b", "c" gives "/b/c". Empty parts change
// nothing.
std::string PathUtil::CombinePaths(const std::vector<std::string>& parts) {
  std::string result;
  for (const std::string& part : parts) result = JoinPath(result, part);
  return NormalizePath(result);
}

std::string PathUtil::ProjectFolder() {
  // Trailing slashes must go first, because the parent of "/p/Data/" would be "/p/Data" rather
  // than "/p".
  std::string data = Slashes(engine::Application::DataPath());
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return std::filesystem::path(data).parent_path().string();
}

std::string PathUtil::SystemPathToAssetPath(std::string_view systemPath) {
  const std::filesystem::path base = std::filesystem::path(NormalizePath(ProjectFolder()));
  const std::filesystem::path target = std::filesystem::path(NormalizePath(systemPath));
  // A path that is already relative has no place under the project folder to work out, so it comes
  // back with only its slashes changed.
  if (!target.is_absolute()) return Slashes(std::string(systemPath));
  return Slashes(target.lexically_relative(base).string());
}

std::string PathUtil::AssetPathToSystemPath(std::string_view assetPath) {
  std::string path(assetPath);
  // "Textures/a.png" becomes "Assets/Textures/a.png" before the project folder is put in front.
  if (!AsciiLower(path).starts_with("assets")) path = CombinePath("Assets", path);
  return CombinePath(ProjectFolder(), path);
}

std::string PathUtil::PathToResourcePath(std::string_view path) {
  const std::string cleaned(platform::text::Trim(Slashes(std::string(path))));
  // The lower-case copy has the same length, so positions found in it also fit the original, whose
  // case is kept. In "Assets/Resources/ui/a" the match is at 6, and the result from 17 on is
  // "ui/a".
  const std::string lower = AsciiLower(cleaned);
  if (lower.starts_with("resources/")) return cleaned.substr(10);
  const std::size_t at = lower.find("/resources/");
  if (at != std::string::npos) return cleaned.substr(at + 11);
  return {};
}

// Each replaced character gives one '_', so the length stays the same: "../a" becomes "___a".
std::string PathUtil::ToFileNameComponent(std::string_view name) {
  std::string component;
  component.reserve(name.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    const bool last = i == name.size();
    // The pass at i == size closes the last segment, which has no separator after it.
    if (!last && name[i] != '/' && name[i] != '\\') continue;
    const std::string_view segment = name.substr(start, i - start);
    if (segment == "." || segment == "..")
      component.append(segment.size(), '_');
    else
      component += segment;
    if (!last) component += '_';
    start = i + 1;
  }
  // The file system would end the name at a NUL and drop what follows.
  std::replace(component.begin(), component.end(), '\0', '_');
  return component;
}

bool PathUtil::IsInsideFolder(std::string_view folder, std::string_view path) {
  std::string base = Slashes(std::string(folder));
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::filesystem::path normalBase = std::filesystem::path(base).lexically_normal();
  const std::filesystem::path normalPath = std::filesystem::path(Slashes(std::string(path))).lexically_normal();
  if (normalBase.empty() || normalBase.is_absolute() != normalPath.is_absolute()) return false;
  const std::filesystem::path relative = normalPath.lexically_relative(normalBase);
  if (relative.empty() || relative == ".") return false;
  // Comparing whole path elements keeps "ab" from counting as inside "a", since its relative path
  // is "../ab". A name such as "..x" is not taken for a step up.
  return *relative.begin() != "..";
}

}  // namespace Corvel
