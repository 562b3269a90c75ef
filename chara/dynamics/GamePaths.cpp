/*
 * Finds a model's source motions by the name of the folder holding the model, then lists the
 * matching files below the motion folder of that name.
 */
#include "chara/dynamics/GamePaths.h"

#include <filesystem>

#include "chara/dynamics/DirectoryUtil.h"
#include "chara/dynamics/PathUtil.h"

namespace Corvel {

std::string GamePaths::GetMotionDirectoryFromModelPath(std::string_view modelPath) {
  // For example, "Chara/hero01/body.fbx" yields "hero01"; the file's own name is not used.
  const std::filesystem::path model(PathUtil::NormalizePath(modelPath));
  return PathUtil::CombinePath(SourceAnimationDirectory, model.parent_path().filename().string());
}

std::vector<std::string> GamePaths::GetMotionPathsFromModelPath(std::string_view modelPath) {
  const std::string folder = PathUtil::AssetPathToSystemPath(GetMotionDirectoryFromModelPath(modelPath));
  std::vector<std::string> paths = DirectoryUtil::GetFilesRecursively(folder, "*@*.fbx");
  for (std::string& path : paths) path = PathUtil::SystemPathToAssetPath(path);
  return paths;
}

}  // namespace Corvel
