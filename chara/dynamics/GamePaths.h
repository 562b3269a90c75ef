#pragma once
// Folders and files of the kit's shared game content in the project, and the source motions
// of a model.
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

class GamePaths {
 public:
  static constexpr std::string_view GameDirectoryName = "AssetBundles/Character/Common/Corvel/Game";
  static constexpr std::string_view SharedCharaTextureDirectory =
      "Assets/AssetBundles/Character/Common/Corvel/Game/Textures";
  static constexpr std::string_view EditorIconTextures = "Assets/CorvelExtensions/CorvelOnly/Core/Textures/UI";
  static constexpr std::string_view SkeletonConfigurationDirectory = "CorvelExtensions/CorvelOnly/Game/Script";
  static constexpr std::string_view DataDirectory = "Assets/CorvelExtensions/CorvelOnly/Game/Data";
  static constexpr std::string_view CoreDirectory = "Assets/AssetBundles/Character/Common/Corvel/Core";
  static constexpr std::string_view CharaRootDirectory = "Assets/AssetBundles/Character";
  static constexpr std::string_view SourceAnimationDirectory = "CorvelExtensions/CorvelOnly/Game/Character/MotionUnique";
  static constexpr std::string_view AssetBundleAnimationDirectory = "AssetBundles/Character/MotionUnique";
  // An authoring tool outside the application; nothing here runs it.
  static constexpr std::string_view ExternalProgressBarPath =
      "Assets/CorvelExtensions/CorvelOnly/Core/Editor/Brasmere/ExternalProgressBar/ProgressBar.exe";

  // The source motion folder named after the folder that holds the model file.
  static std::string GetMotionDirectoryFromModelPath(std::string_view modelPath);
  // Every "*@*.fbx" under that folder, as project-relative paths, in listing order.
  static std::vector<std::string> GetMotionPathsFromModelPath(std::string_view modelPath);
};

}  // namespace Corvel
