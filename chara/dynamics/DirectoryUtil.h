#pragma once
// Folder listings and creation that never fail loudly: any error gives an empty listing or
// false. Listings keep the file system's order.
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

class DirectoryUtil {
 public:
  // Direct subfolders (files) whose names match the pattern (`*` any run, `?` one character),
  // as the folder path joined with the name, backslashes turned into '/'.
  static std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern);
  static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern);
  // The folder's files, then each subfolder's, depth first.
  static std::vector<std::string> GetFilesRecursively(const std::string& path, std::string_view pattern);
  // Creates the folder and any missing parents; true when it exists afterwards.
  static bool TryToCreateDirectory(const std::string& path);

  // Whether a file name matches a folder-listing pattern (case-sensitive, as the device's file
  // system is).
  static bool NameMatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Corvel
