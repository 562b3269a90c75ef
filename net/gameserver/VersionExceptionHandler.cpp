/*
 * Turns each kind of version failure into what the player sees. HandleException picks the branch
 * by the exception's runtime type: an update dialog that reopens itself, a dialog with no buttons,
 * or a return to the title. The dialogs come from NetServices, and without a dialogue service they
 * are skipped.
 */
#include "net/gameserver/VersionExceptionHandler.h"

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "net/gameserver/ApiErrorCode.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/AppVersionException.h"
#include "net/gameserver/AssetVersionException.h"
#include "net/gameserver/ProtocolVersionException.h"
#include "net/gameserver/UnknownVersionException.h"
#include "net/services/NetServices.h"

namespace Ostrel::Network::ExceptionHandlers {
namespace {

using Services::CommonDialogueSoundType;
using Services::CommonDialogueType;
using Services::NetServices;

// There is no button and no callback, so nothing here lets the player go on.
void ShowStuckDialog() {
  if (Services::ICommonDialogue* dialogue = NetServices::CommonDialogue())
    dialogue->Create(CommonDialogueType::ZeroButton, ApiUtility::Text("e_title_return_title"), "", nullptr,
                     CommonDialogueSoundType::NORMAL, {});
}

}  // namespace

void VersionExceptionHandler::ShowUpdateDialog(std::string url) {
  Services::ICommonDialogue* dialogue = NetServices::CommonDialogue();
  if (!dialogue) return;
  // The address is captured by copy because the press comes after this function has returned.
  dialogue->Create(
      CommonDialogueType::OK, ApiUtility::Text("e_exist_newappversion"), "",
      [url](int) {
        if (!url.empty()) {
          if (ApiUtility::IsOpenableUpdateUrl(url)) {
            engine::SystemInfo::OpenURL(url);
          } else {
            engine::Debug::LogWarning("update address refused: neither https nor the store's scheme");
          }
        }
        // Reached after every press, including when the address is empty or refused, so the player
        // cannot dismiss the dialog for good.
        ShowUpdateDialog(url);
      },
      CommonDialogueSoundType::NORMAL, {});
}

bool VersionExceptionHandler::HandleException(const Exceptions::VersionException& exception) {
  if (const auto* app = dynamic_cast<const Exceptions::AppVersionException*>(&exception)) {
    ShowUpdateDialog(app->url);
  } else if (dynamic_cast<const Exceptions::ProtocolVersionException*>(&exception)) {
    engine::Debug::LogError("未対応バージョンエラー");
    ShowStuckDialog();
  } else if (dynamic_cast<const Exceptions::UnknownVersionException*>(&exception)) {
    engine::Debug::LogError("不明なバージョンエラー");
    ShowStuckDialog();
  } else if (dynamic_cast<const Exceptions::AssetVersionException*>(&exception)) {
    // The error code's number becomes part of the text key: a code of 12 would look up
    // "e_title_12".
    ApiUtility::GotoTitleByError(
        ApiUtility::Text("e_title_" + std::to_string(static_cast<std::int32_t>(ApiErrorCode::OldAssetVersion))), "");
  }
  // Also returned for a version exception that matches no branch, which shows nothing.
  return true;
}

}  // namespace Ostrel::Network::ExceptionHandlers
