/*
 * Handles the header and footer as a pair and offers them to the rest of the program through
 * service slots. The slot objects hold no state and look the bars up on each call, so they can be
 * installed before the bars are made. Creation needs the lobby manager, whose overlay canvas
 * becomes the parent.
 */
#include "outgame/lobby/CommonStatusBar.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

void CommonStatusBar::Create() {
  if (!OutGameManager::IsExist()) return;
  engine::Transform* canvas = OutGameManager::overlayCanvas();
  // Later clones are later siblings: the dialog parent above the bars, the blocker above all.
  if (!CommonHeader::IsExist()) OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::CommonHeader, canvas);
  if (!CommonFooter::IsExist()) OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::CommonFooter, canvas);
  OutGameManager::OverlayCanvasDialogParentCreate();
  if (!app::TouchBlocker::IsExist()) OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::TouchBlocker, canvas);
}

void CommonStatusBar::FadeIn() {
  if (CommonHeader::IsExist()) CommonHeader::Instance()->FadeIn();
  if (CommonFooter::IsExist()) CommonFooter::Instance()->FadeIn();
}

void CommonStatusBar::FadeOut() {
  // A fade turns round from the alpha it has reached: a bar at 0.4 is gone after about 0.2
  // seconds, not half a second.
  if (CommonHeader::IsExist()) CommonHeader::Instance()->FadeOut();
  if (CommonFooter::IsExist()) CommonFooter::Instance()->FadeOut();
}

void CommonStatusBar::Install() {
  // The two slots are tested separately, so one already filled does not keep the other from being
  // set.
  if (!app::ServiceSlot<app::ICommonStatusBar>::Get())
    app::ServiceSlot<app::ICommonStatusBar>::Set(std::make_shared<CommonStatusBarService>());
  using Ostrel::Network::Services::NetServices;
  if (!NetServices::CommonHeader()) NetServices::SetCommonHeader(std::make_shared<CommonHeaderService>());
}

void CommonStatusBarService::SetPlayerFace() {
  if (CommonHeader::IsExist()) CommonHeader::Instance()->SetPlayerFace();
}

void CommonHeaderService::NotifyStaminaRecovery(const Ostrel::Network::Models::EntityUserCost& cost) {
  // A static call that needs no header, hence no test that one exists.
  CommonHeader::NotifyStaminaRecovery(cost);
}

}  // namespace OutGame
