/*
 * Lists and creates folders through std::filesystem, turning error codes and exceptions into empty
 * or false results. Both flat listings go through List, and the recursive one calls them folder by
 * folder while a set of resolved paths stops repeats.
 */
#include "chara/dynamics/DirectoryUtil.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "chara/dynamics/PathUtil.h"

namespace Corvel {
namespace {

enum class Kind { Directories, Files };

// Deeper folder chains than this are not followed.
constexpr int kMaxDepth = 64;

std::vector<std::string> List(const std::string& path, std::string_view pattern, Kind kind) {
  std::vector<std::string> found;
  // An embedded NUL would cut the path short at the system call and list a different folder.
  if (path.empty() || path.find('\0') != std::string::npos) return found;
  try {
    std::error_code error;
    std::filesystem::directory_iterator it(std::filesystem::path(path), error);
    if (error) return {};
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
      if (error) return {};
      std::error_code typeError;
      const bool isDirectory = it->is_directory(typeError);
      // An entry whose type cannot be read is left out without giving up the rest of the listing.
      if (typeError) continue;
      if ((kind == Kind::Directories) != isDirectory) continue;
      // Leaves out things that are neither folder nor regular file, such as sockets and devices.
      if (kind == Kind::Files && !it->is_regular_file(typeError)) continue;
      const std::string name = it->path().filename().string();
      if (!DirectoryUtil::NameMatchesPattern(name, pattern)) continue;
      std::string entry = PathUtil::JoinPath(path, name);
      std::replace(entry.begin(), entry.end(), '\\', '/');
      found.push_back(std::move(entry));
    }
    // A failed increment turns the iterator into the end iterator, so the loop ends normally and
    // the error shows only here. The partial listing is dropped.
    if (error) return {};
  } catch (...) {
    return {};
  }
  return found;
}

// Each folder is walked once, by its resolved path: links that lead back up cannot make the
// walk endless.
void CollectFiles(const std::string& path, std::string_view pattern, int depth, std::set<std::string>& walked,
                  std::vector<std::string>& out) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(std::filesystem::path(path), error);
  // A folder that cannot be resolved is skipped, and the walk goes on with its siblings.
  if (error || !walked.insert(resolved.string()).second) return;
  for (std::string& file : DirectoryUtil::GetFiles(path, pattern)) out.push_back(std::move(file));
  // The starting folder has depth 0, so files at depth 64 are still collected but nothing below
  // them.
  if (depth >= kMaxDepth) return;
  // The pattern filters file names only; every subfolder is entered whatever its name.
  for (const std::string& folder : DirectoryUtil::GetDirectories(path, "*"))
    CollectFiles(folder, pattern, depth + 1, walked, out);
}

}  // namespace

std::vector<std::string> DirectoryUtil::GetDirectories(const std::string& path, std::string_view pattern) {
  return List(path, pattern, Kind::Directories);
}

std::vector<std::string> DirectoryUtil::GetFiles(const std::string& path, std::string_view pattern) {
  return List(path, pattern, Kind::Files);
}

std::vector<std::string> DirectoryUtil::GetFilesRecursively(const std::string& path, std::string_view pattern) {
  std::vector<std::string> found;
  if (path.empty() || path.find('\0') != std::string::npos) return found;
  std::set<std::string> walked;
  try {
    CollectFiles(path, pattern, 0, walked, found);
  } catch (...) {
    return {};
  }
  return found;
}

bool DirectoryUtil::TryToCreateDirectory(const std::string& path) {
  const std::string normalized = PathUtil::NormalizePath(path);
  if (normalized.empty() || normalized.find('\0') != std::string::npos) return false;
  try {
    std::error_code error;
    const std::filesystem::path folder(normalized);
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    // Asks the file system again instead of using create_directories' result, which is false when
    // the folder already exists, for example because another process made it in between.
    return std::filesystem::is_directory(folder, error);
  } catch (...) {
    return false;
  }
}

bool DirectoryUtil::NameMatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy match with one back-track point per star: linear in practice, never exponential.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      if (pattern[p] == '?') {
        // '?' takes a whole UTF-8 character.
        ++n;
        while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
      } else {
        ++n;
      }
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // After a mismatch the latest star takes one more byte and the pattern behind it is tried
      // again. For "*.txt" and "a.b.txt", the first dot matches but 't' fails on 'b', and the
      // retries go on until the star covers "a.b".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern left over after the name ends means no match: "a?" does not match "a".
  return p == pattern.size();
}

}  // namespace Corvel
