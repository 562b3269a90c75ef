/*
 * Passes the dialog requests of the server client and the bundle manager on to
 * CommonDialogue::Create. Install has to run first so that both can reach the one shared object. A
 * dialog that could not be made comes back as false from the two Create methods and ends OpenOk
 * early.
 */
#include "ui/CommonDialogueService.h"

#include <memory>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "net/services/NetServices.h"
#include "ui/CommonDialogue.h"

namespace Utility {

using Ostrel::Network::Services::CommonDialogueSoundType;
using Ostrel::Network::Services::CommonDialogueType;

void CommonDialogueService::Install() {
  auto service = std::make_shared<CommonDialogueService>();
  Ostrel::Network::Services::NetServices::SetCommonDialogue(service);
  app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(service);
}

bool CommonDialogueService::Create(CommonDialogueType type, const std::string& title, const std::string& message,
                                   std::function<void(int)> callback, CommonDialogueSoundType soundType,
                                   const std::vector<std::string>& buttons) {
  // Size 0 leaves the dialog's message font as it is.
  return CreateWithFontSize(type, title, message, std::move(callback), soundType, buttons, 0);
}

bool CommonDialogueService::CreateWithFontSize(CommonDialogueType type, const std::string& title,
                                               const std::string& message, std::function<void(int)> callback,
                                               CommonDialogueSoundType soundType,
                                               const std::vector<std::string>& buttons, int messageFontSize) {
  std::any arg;
  // The labels must be stored as a vector of strings, the type Create expects for SomeButtons; the
  // other kinds get an empty arg even when buttons were passed.
  if (type == CommonDialogueType::SomeButtons) arg = buttons;
  // The casts carry the bare number across, so both pairs of enums must keep equal values:
  // SomeButtons has to be 2 on either side.
  CommonDialogue* dialog = CommonDialogue::Create(static_cast<CommonDialogue::Type>(type), title, message,
                                                  std::move(callback), static_cast<CommonDialogue::SE_TYPE>(soundType),
                                                  std::move(arg));
  if (!dialog) return false;
  if (messageFontSize > 0) dialog->SetMessegeFontSize(messageFontSize);
  return true;
}

void CommonDialogueService::OpenOk(const std::string& text, const std::string& seName, std::function<void()> closed) {
  // OK answers once whichever way it closes: the button, the back key or a tap outside.
  CommonDialogue* dialog = CommonDialogue::Create(CommonDialogue::Type::OK, text, [closed = std::move(closed)](int) {
    if (closed) closed();
  }, CommonDialogue::SE_TYPE::NONE);
  // Without a dialog no sound plays and the back key keeps its callback.
  if (!dialog) return;
  // The dialog was made with NONE, so this named sound does not overlap one of its own.
  if (!seName.empty())
    if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get()) sound->PlaySystemSE(seName);
  dialog->TakeOverEscapeButton();
}

}  // namespace Utility
