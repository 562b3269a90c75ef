#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "net/services/ICommonDialogue.h"

namespace Utility {

// The common dialog as the server client and the bundle manager reach it.
class CommonDialogueService : public Ostrel::Network::Services::ICommonDialogue,
                              public AssetBundles::IAssetBundleRetryDialog {
 public:
  // Fills the server client's dialog slot and the bundle manager's retry-dialog slot.
  static void Install();

  bool Create(Ostrel::Network::Services::CommonDialogueType type, const std::string& title, const std::string& message,
              std::function<void(int)> callback, Ostrel::Network::Services::CommonDialogueSoundType soundType,
              const std::vector<std::string>& buttons) override;
  bool CreateWithFontSize(Ostrel::Network::Services::CommonDialogueType type, const std::string& title,
                          const std::string& message, std::function<void(int)> callback,
                          Ostrel::Network::Services::CommonDialogueSoundType soundType,
                          const std::vector<std::string>& buttons, int messageFontSize) override;

  // A one-button box playing the named sound; `closed` runs once, on the button, a tap outside
  // or the back key.
  void OpenOk(const std::string& text, const std::string& seName, std::function<void()> closed) override;
};

}  // namespace Utility
