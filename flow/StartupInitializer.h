#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AdvertisingID.h"
#include "app/GameApp.h"
#include "app/IStartupReadiness.h"
#include "app/ITitleStartup.h"
#include "engine/Routine.h"
#include "flow/IStartupSteps.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace app {

// The boot component on the persistent start-up object "GameApp": fixes screen and timing
// once, then runs the start-up sequence that makes the application ready.
class StartupInitializer : public foundation::ComponentSingleton<StartupInitializer>,
                           public IStartupReadiness,
                           public ITitleStartup {
 public:
  static constexpr const char* kObjectName = "GameApp";

  // Called once per process, before the first scene.
  static void Startup();

  // True once the start-up sequence has reached the end of its resource wait.
  bool isReady = false;
  bool IsStartupReady() const override { return isReady; }
  // The device advertising identifier (the app-level holder, which this start-up fills); empty
  // until it arrives or when tracking is off.
  static inline std::optional<std::string>& advertisingID = AdvertisingID::value;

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

  // The subsystems the start-up routine drives; with none installed the installed sequence
  // (if any) runs in its place.
  static void SetStartupSteps(std::shared_ptr<IStartupSteps> steps);
  static std::shared_ptr<IStartupSteps> StartupSteps();

  // The reset step, then a new run of the start-up routine without waiting for it; the
  // return to the title calls this once its teardown is done.
  static void Restartup();

  // One run of the start-up routine, from the overlay to ready.
  engine::Routine InitializeForRestart();
  // False while a run is under way; every run sets it when it ends, early or not.
  bool IsRunFinished() const { return _runFinished; }
  int RunCount() const { return _runCount; }

  // Loads what the lobby and battles need from the bundles (bundle texts, common interface
  // icons, battle sound effects, and the master data once an account exists); does nothing
  // once it has completed in this run.
  engine::Routine LoadAssetBundlesAssets() override;
  bool IsLoginFinished() const override { return _loginFinished || _runFinished; }
  // Loads the master data from the downloaded bundles and nothing else.
  engine::Routine LoadMasterDataOnly();
  // Whether LoadAssetBundlesAssets was started in this run.
  bool AssetBundleLoadStarted() const { return _assetBundleLoadStarted; }

  // Whether the manifest lists the bundle (a name given as screens give it).
  static bool IsBundleListed(const std::string& bundleName);
  // Whether the records hold an account (user id and password).
  static bool HasStoredAccount();

  // The drag threshold of the input module in pixels for a screen's dots per inch.
  static int DragThreshold(float dpi);

  bool AssetBundleLoaded() const { return _assetBundleLoaded; }
  void SetAssetBundleLoaded(bool loaded) { _assetBundleLoaded = loaded; }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  engine::Routine Initialize();
  void InitializeSystem();
  // Waits frame by frame for the common resources, then sets isReady.
  engine::Routine WaitResourcesLoaded(std::shared_ptr<IStartupSteps> steps);

  bool _assetBundleLoaded = false;
  bool _assetBundleLoadStarted = false;
  bool _runFinished = true;
  bool _loginFinished = false;
  int _runCount = 0;
};

}  // namespace app
