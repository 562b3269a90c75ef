#pragma once
// One path form for the kit: forward slashes, trimmed, absolute paths resolved; and the
// conversions between file-system, project-asset and built-in resource paths.
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

class PathUtil {
 public:
  // Trimmed; a rooted path made full ("." and ".." resolved); backslashes turned into '/'.
  static std::string NormalizePath(std::string_view path);
  // The platform join (a rooted child replaces the parent), normalised.
  static std::string CombinePath(std::string_view parent, std::string_view child);
  // Each part joined on in order, normalised once at the end.
  static std::string CombinePaths(const std::vector<std::string>& parts);
  // Relative to the parent of the application data folder ("Assets/...").
  static std::string SystemPathToAssetPath(std::string_view systemPath);
  // "Assets" put in front when missing (any case), then under the data folder's parent.
  static std::string AssetPathToSystemPath(std::string_view assetPath);
  // The part after "resources/" at the start or the first "/resources/" (any case); else "".
  static std::string PathToResourcePath(std::string_view path);

  // A name made one file-name component: '/', '\\' and NUL become '_', and so does each dot of
  // a "." or ".." segment between them. Any other name comes back as it is.
  static std::string ToFileNameComponent(std::string_view name);
  // Whether the path lies below the folder (not the folder itself), both taken with "." and
  // ".." resolved; a relative path is never below a rooted folder, nor the other way round.
  static bool IsInsideFolder(std::string_view folder, std::string_view path);

  // The platform's path join without normalising.
  static std::string JoinPath(std::string_view parent, std::string_view child);
  // The parent of the application data folder (the project folder in authoring builds).
  static std::string ProjectFolder();
};

}  // namespace Corvel
