/*
 * Shows the announcements dialog: Create makes it from a lobby template, Construct stores the
 * close callback and starts Load, and Load requests the list and hands the reply to SetAnnounces.
 * The request and the opening animation run side by side, so either may finish first. A failed
 * request closes the dialog, and the end of the closing animation destroys it.
 */
#include "outgame/lobby/MainInfoDialog.h"

#include <utility>

#include "engine/SceneObject.h"
#include "net/gameserver/api/Announces.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/resources/HttpCacheResources.h"
#include "engine/SceneObject.h"

namespace OutGame {

MainInfoDialog* MainInfoDialog::Create(engine::Transform* /*parent*/, std::function<void()> onClose) {
  auto* dialog = OutGameManager::InstantiateTemplate<MainInfoDialog>(TEMPLATE_TYPE::MainInfoDialog,
                                                                     OutGameManager::overlayCanvas());
  if (dialog) dialog->Construct(std::move(onClose));
  return dialog;
}

void MainInfoDialog::Awake() {
  ZoomInPanel::Awake();
  engine::Ref<MainInfoDialog> self(this);
  SetOnAnimationDone([self](bool isClose) {
    if (self) self->OnAnimationDone(isClose);
  });
  // Scrolling stays off until OnAnimationDone reports that the opening has finished.
  if (_infoScroll) _infoScroll->SetEnabled(false);
  if (_closeButton)
    _closeButton->onClick().AddListener([self] {
      if (self) self->Close();
    });
}

void MainInfoDialog::Construct(std::function<void()> onClose) {
  _onCloseAction = std::move(onClose);
  // Hidden until Load has its answer; Load shows it again on success and on failure alike.
  if (_mappedText) _mappedText->GetSceneObject()->SetActive(false);
  StartRoutine(Load(engine::Ref<MainInfoDialog>(this)));
}

// Static, with the dialog passed as a Ref, since the dialog can be destroyed while the call is
// pending; nothing touches it before the check after the block.
engine::Routine MainInfoDialog::Load(engine::Ref<MainInfoDialog> self) {
  bool ok = false;
  std::shared_ptr<Ostrel::Network::Models::ResponseAnnounceList> reply;
  {
    // Released at the end of this block, however the call ended.
    Ostrel::Network::Api::Announces::List call;
    co_await call;
    const auto& envelope = call.GetResponseData();
    ok = call.IsSuccess() && envelope && envelope->IsSuccess();
    if (ok) reply = envelope->message;
  }
  if (!self) co_return;
  if (self->_mappedText) self->_mappedText->GetSceneObject()->SetActive(true);
  if (!ok) {
    self->Close();
    co_return;
  }
  // A success without a message becomes an empty list, so reply() is non-null from here on.
  self->_reply = reply ? reply : std::make_shared<Ostrel::Network::Models::ResponseAnnounceList>();
  if (QoUI::HttpCacheResources* cache = QoUI::HttpCacheResources::Find())
    cache->UpdateAnnounceBanner(self->_reply->announce_banners ? &*self->_reply->announce_banners : nullptr);
  self->SetAnnounces();
}

void MainInfoDialog::SetAnnounces() {
  if (!_reply) return;
  // A missing banner list and an empty one lay out alike: the news area moves up from y -200 to y
  // -65.
  const bool banners = _reply->announce_banners && !_reply->announce_banners->empty();
  if (_bannerManager) _bannerManager->GetSceneObject()->SetActive(banners);
  if (_dlSCroll) {
    _dlSCroll->SetAnchoredPosition(banners ? kListPositionWithBanners : kListPositionWithoutBanners);
    _dlSCroll->SetSizeDelta(banners ? kListSizeWithBanners : kListSizeWithoutBanners);
  }
  if (_webView) _webView->Construct(_reply->announces);
  if (_bannerManager) _bannerManager->Construct(_reply->announce_banners);
}

void MainInfoDialog::OnOpen() { ZoomInPanel::OnOpen(); }

void MainInfoDialog::OnClose() {
  ZoomInPanel::OnClose();
  if (_onCloseAction) {
    // Called through a copy, so the running function survives if the callback leads to this
    // dialog's destruction.
    auto action = _onCloseAction;
    action();
  }
}

void MainInfoDialog::OnAnimationDone(bool isClose) {
  if (!isClose) {
    if (_infoScroll) _infoScroll->SetEnabled(true);
    return;
  }
  engine::Destroy(GetSceneObject());
}

ENGINE_REGISTER_TYPE(MainInfoDialog);

}  // namespace OutGame
