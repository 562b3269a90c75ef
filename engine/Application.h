#pragma once
#include <string>

#include "engine/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8 };

class Application {
 public:
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool IsPlaying();
  static void SetIsPlaying(bool playing);
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  // Folder for files kept between runs. Defaults to $XDG_DATA_HOME (or ~/.local/share)/rooknine.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The application's data folder (in authoring builds the project's asset folder, whose
  // parent is the project folder). Defaults to ./Assets under the working folder.
  static const std::string& DataPath();
  static void SetDataPath(std::string path);
  static const std::string& Version();
  static void SetVersion(std::string version);

  // Sends OnApplicationPause(paused) to every live behaviour.
  static void Pause(bool paused);
  // Sends OnApplicationQuit to every live behaviour and marks the application as quitting.
  static void Quit();
  static bool IsQuitting();
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static int Width();
  static int Height();
  // The device's own size; the launcher sets it, and it is also the starting resolution.
  static void SetNativeSize(int width, int height);
  static void SetResolution(int width, int height, bool fullScreen);
  static bool FullScreen();
  // Dots per inch; 0 means unknown.
  static float Dpi();
  static void SetDpi(float dpi);
  static int SleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace engine
