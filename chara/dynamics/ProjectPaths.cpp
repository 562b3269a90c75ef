/*
 * Builds the kit's paths from two roots: the application data folder for game files and models,
 * and the persistent data folder for what the user produces. The methods taking a childPath go
 * through PathUtil::CombinePath, so a rooted child replaces the directory instead of landing under
 * it. Nothing here creates a folder.
 */
#include "chara/dynamics/ProjectPaths.h"

#include "chara/dynamics/GamePaths.h"
#include "chara/dynamics/PathUtil.h"
#include "engine/Application.h"

namespace Corvel {
namespace {
// Relative, with a closing slash, so GetCharaModelSystemDirectory can append it straight to the
// data path.
constexpr std::string_view kCharaModelDirectory = "AssetBundles/Character/Model/";
}

std::vector<std::string> ProjectPaths::GetTextureFilePatterns() {
  return {"*.tga", "*.psd", "*.png", "*.bmp", "*.dxt", "*.jpg", "*.gif"};
}

std::string ProjectPaths::GetGameSystemDirectory() {
  return engine::Application::DataPath() + "/" + std::string(GamePaths::GameDirectoryName);
}

std::string ProjectPaths::GetGameSystemPath(std::string_view childPath) {
  return PathUtil::CombinePath(GetGameSystemDirectory(), childPath);
}

std::string ProjectPaths::GetCharaModelDirectory() { return std::string(kCharaModelDirectory); }

std::string ProjectPaths::GetCharaModelSystemDirectory() {
  return engine::Application::DataPath() + "/" + std::string(kCharaModelDirectory);
}

// The result stays relative for a relative child: "a" gives "AssetBundles/Character/Model/a".
std::string ProjectPaths::GetCharaModelPath(std::string_view childPath) {
  return PathUtil::CombinePath(kCharaModelDirectory, childPath);
}

std::string ProjectPaths::GetUserDataDirectory() { return engine::Application::PersistentDataPath(); }

std::string ProjectPaths::GetUserDataPath(std::string_view childPath) {
  return PathUtil::CombinePath(engine::Application::PersistentDataPath(), childPath);
}

// Preferences share their folder with the other user data, so file names in the two must not
// clash.
std::string ProjectPaths::GetUserPreferencesDirectory() { return engine::Application::PersistentDataPath(); }

std::string ProjectPaths::GetUserPreferencesPath(std::string_view childPath) {
  return PathUtil::CombinePath(engine::Application::PersistentDataPath(), childPath);
}

std::string ProjectPaths::GetUserScreenshotDirectory() {
  return PathUtil::CombinePath(engine::Application::PersistentDataPath(), "Capture");
}

std::string ProjectPaths::GetUserScreenshotPath(std::string_view childPath) {
  return PathUtil::CombinePath(GetUserScreenshotDirectory(), childPath);
}

}  // namespace Corvel
