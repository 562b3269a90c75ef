/*
 * Keeps the application and screen settings in one process-wide state, which the static accessors
 * reach through S(). The first call to S() looks up the default folders and registers a reset hook
 * that puts the other settings back to their defaults. Pause and Quit pass their events on to the
 * life cycle, and of the two only Quit leaves a mark in the state.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/World.h"
#include "engine/detail/Lifecycle.h"

namespace engine {
namespace {

std::string DefaultDataPath() {
  // An unset variable and an empty one both fall through to the next choice. With HOME=/home/a and
  // no XDG_DATA_HOME the result is /home/a/.local/share/rooknine.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rooknine";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rooknine";
  return "./rooknine-data";
}

std::string DefaultAssetsPath() {
  // With an error_code, current_path reports a failure, such as a deleted working folder, instead
  // of throwing; the result is then ./Assets.
  std::error_code error;
  const std::filesystem::path cwd = std::filesystem::current_path(error);
  return ((error ? std::filesystem::path(".") : cwd) / "Assets").string();
}

struct AppState {
  int targetFrameRate = -1;
  bool playing = true;
  bool quitting = false;
  RuntimePlatform platform = RuntimePlatform::Android;
  // Process settings, found once: a reset keeps them (see S()).
  std::string dataPath;
  std::string assetsPath;
  std::string version = "0.0.0";
  int nativeWidth = 1920, nativeHeight = 1080;
  int width = 1920, height = 1080;
  bool fullScreen = true;
  float dpi = 0;
  int sleepTimeout = Screen::kSystemSetting;
};

AppState& S() {
  static AppState state = [] {
    AppState initial;
    initial.dataPath = DefaultDataPath();
    initial.assetsPath = DefaultAssetsPath();
    return initial;
  }();
  // The data folders are process settings chosen by the launcher or a test; they survive resets,
  // and are not looked up again for every fresh world.
  static ResetHookRegistration reset([] {
    // The paths are moved out of the old state before the assignment overwrites it. A setting not
    // carried over here, such as the version or the screen size, is lost on reset.
    AppState fresh;
    fresh.dataPath = std::move(state.dataPath);
    fresh.assetsPath = std::move(state.assetsPath);
    state = std::move(fresh);
  });
  return state;
}

}  // namespace

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::IsPlaying() { return S().playing; }
void Application::SetIsPlaying(bool playing) { S().playing = playing; }
RuntimePlatform Application::Platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
const std::string& Application::PersistentDataPath() { return S().dataPath; }
void Application::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }
const std::string& Application::DataPath() { return S().assetsPath; }
void Application::SetDataPath(std::string path) { S().assetsPath = std::move(path); }
const std::string& Application::Version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }
bool Application::IsQuitting() { return S().quitting; }

void Application::Pause(bool paused) { detail::Lifecycle::Get().SendApplicationPause(paused); }

void Application::Quit() {
  if (S().quitting) return;
  // Set before the event goes out, so a handler that calls Quit again returns at once and one that
  // asks IsQuitting gets true.
  S().quitting = true;
  detail::Lifecycle::Get().SendApplicationQuit();
}

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetNativeSize(int width, int height) {
  // The current size follows the native one, so this undoes the size from an earlier
  // SetResolution.
  S().nativeWidth = S().width = width;
  S().nativeHeight = S().height = height;
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
  S().width = width;
  S().height = height;
  S().fullScreen = fullScreen;
}
bool Screen::FullScreen() { return S().fullScreen; }
float Screen::Dpi() { return S().dpi; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
int Screen::SleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }

}  // namespace engine
