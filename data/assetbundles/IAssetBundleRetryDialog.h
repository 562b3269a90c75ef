#pragma once
#include <functional>
#include <string>

namespace AssetBundles {

// The one-button message box the manager opens for failed downloads, until the common dialog
// exists. Installed through app::ServiceSlot; `closed` runs on the button and on the back key.
class IAssetBundleRetryDialog {
 public:
  virtual ~IAssetBundleRetryDialog() = default;
  virtual void OpenOk(const std::string& text, const std::string& seName, std::function<void()> closed) = 0;
};

}  // namespace AssetBundles
