#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "flow/CountingBundleDownloader.h"
#include "flow/IStartupSteps.h"

namespace app {

// The start-up routine's steps over the real subsystems: the managers on the start-up object,
// the reset step, the loading overlay, the system sound effects, the advertising identifier,
// the version check, the bundle manager with the shader warm-up and the master data, the login,
// the bundle-held resources and the status bar. Each completed step is told to the listener.
class StartupSteps : public IStartupSteps, public std::enable_shared_from_this<StartupSteps> {
 public:
  struct Progress {
    std::string step;
    // Network downloads of bundles so far in this process.
    CountingBundleDownloader::Counts downloads;
  };
  using Listener = std::function<void(const Progress&)>;

  // Installs a new instance as the start-up routine's steps and returns it. Downloads go
  // through `downloader` (none: the bundle cache under the persistent data path); with
  // `assetUrl` bundles come from there (the platform folder is appended) rather than from the
  // address the version check names.
  static std::shared_ptr<StartupSteps> Install(std::shared_ptr<platform::IBundleDownloader> downloader = nullptr,
                                               std::optional<std::string> assetUrl = std::nullopt);

  void SetListener(Listener listener) { listener_ = std::move(listener); }
  CountingBundleDownloader::Counts Downloads() const { return downloader_ ? downloader_->counts() : CountingBundleDownloader::Counts{}; }

  void InitializeGameComponent(engine::SceneObject* startupObject) override;
  void ResetForRestart() override;
  void OpenLoading() override;
  void CloseLoading() override;
  void LoadSystemSE() override;
  void RequestAdvertisingID(std::function<void(std::string id, bool trackingEnabled)> done) override;
  engine::Routine InitializeApiCore(std::shared_ptr<bool> ok) override;
  engine::Routine InitializeAssetBundle(std::shared_ptr<bool> ok) override;
  engine::Routine Login() override;
  bool ResourcesLoaded() override;
  void CreateStatusBar() override;
  void ShowConnectionError(std::function<void()> onOk) override;

 private:
  void Report(const std::string& step) const;
  static engine::Routine ShaderWarmUp();

  std::shared_ptr<CountingBundleDownloader> downloader_;
  std::optional<std::string> assetUrl_;
  Listener listener_;
};

}  // namespace app
