#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "foundation/ComponentSingleton.h"

namespace app {

// The boot component on the persistent start-up object "GameApp": fixes screen and timing
// once, then runs the start-up sequence that makes the application ready.
class StartupInitializer : public foundation::ComponentSingleton<StartupInitializer> {
 public:
  static constexpr const char* kObjectName = "GameApp";

  // Called once per process, before the first scene.
  static void Startup();

  // True once the start-up sequence has reached the end of its resource wait.
  bool isReady = false;
  // The device advertising identifier; empty until it arrives or when tracking is off.
  static std::optional<std::string> advertisingID;

  void OnAdvertisingIDFetched() {}

  // The resolution the boot settings choose for a native screen size.
  struct Resolution {
    int width;
    int height;
  };
  static Resolution ChooseResolution(int nativeWidth, int nativeHeight);

  // The sequence run after the system settings (managers, reset, the start-up routine); until
  // one is installed the application never becomes ready.
  using Sequence = std::function<engine::Routine(StartupInitializer&)>;
  static void SetStartupSequence(Sequence sequence);

  bool AssetBundleLoaded() const { return _assetBundleLoaded; }
  void SetAssetBundleLoaded(bool loaded) { _assetBundleLoaded = loaded; }

 private:
  engine::Routine Initialize();
  void InitializeSystem();

  bool _assetBundleLoaded = false;
};

// The readiness facade that screens poll.
class GameApp {
 public:
  static bool isReady();
  static bool isErrorOccured;
};

}  // namespace app
