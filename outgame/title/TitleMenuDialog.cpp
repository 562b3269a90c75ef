/*
 * Runs the title menu, its cache-clearing and support panels and the movie it can play. A menu tap
 * either opens a panel next to the menu or starts the PlayMovie routine, which fades to black,
 * waits while the movie plays and fades back. The routine and the input handlers talk through
 * flags: _preFadeingFlg covers the first fade, _isVideoPlaying the wait for the movie's end, and
 * _movieRunning the whole span. Work that can outlast a window holds it through engine::Ref and
 * tests that before touching it.
 */
#include "outgame/title/TitleMenuDialog.h"

#include <memory>

#include "app/ClipboardHelper.h"
#include "app/DeploymentSettings.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventMethods.h"
#include "net/gameserver/api/Users.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/title/SceneTitle.h"
#include "ui/CommonDialogue.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;

constexpr float kMusicFadeSeconds = 0.1f;

// Hands back null when the template gives no panel, so a caller that uses the result must test it.
// A panel without a text component is still returned, just without its body text.
template <class Panel>
Panel* MakePanel(const char* name, engine::Transform* parent, const char* bodyLabel) {
  auto* panel = OutGameManager::InstantiateTemplate<Panel>(name, parent);
  if (panel && panel->text()) panel->text()->SetText(ID2Text::ToText(bodyLabel));
  return panel;
}

}  // namespace

TitleMenuDialog* TitleMenuDialog::Create(engine::Transform* /*parent*/, TransitionMenu transitionMenuCallBack) {
  auto* menu = OutGameManager::InstantiateTemplate<TitleMenuDialog>(TEMPLATE_TYPE::TitleMenuDialog, OutGameManager::overlayCanvas());
  if (!menu) return nullptr;
  // Stored before Open, so the callback is in place by the time the window starts opening.
  menu->_transitionMenuCallBack = std::move(transitionMenuCallBack);
  menu->Open();
  return menu;
}

// Looked up afresh on each call and null when the object is unset or lacks the component, so
// callers test the result each time.
ITitleMoviePlayer* TitleMenuDialog::videoPlayer() const {
  return _VIDEO_PLAYER ? _VIDEO_PLAYER->GetComponent<ITitleMoviePlayer>() : nullptr;
}

void TitleMenuDialog::OnTapMenu(int buttonID) {
  // The button's number is cast unchecked. A value without a case below, such as Resolution (3),
  // is still recorded here but opens nothing.
  _clickedMenu = static_cast<TitleMenuCategry>(buttonID);
  // Panels become siblings of this menu, not children, so they do not depend on its object staying
  // alive.
  engine::Transform* parent = GetTransform()->Parent();
  switch (*_clickedMenu) {
    case TitleMenuCategry::ClearCache: {
      auto* panel = MakePanel<ClearCachePanel>(TEMPLATE_TYPE::ClearCachePanel, parent, "e_clear_cache_body");
      if (!panel) return;
      engine::Ref<TitleMenuDialog> self(this);
      // The menu stays up until the panel's opening animation is done (isClose is false), then
      // closes behind it. The Ref covers a menu destroyed before that moment.
      panel->SetOnAnimationDone([self](bool isClose) {
        if (!isClose && self) self->Close();
      });
      return;
    }
    case TitleMenuCategry::Support:
      MakePanel<SupportPanel>(TEMPLATE_TYPE::SupportPanel, parent, "e_support_body");
      return;
    case TitleMenuCategry::Movie:
      // One routine at a time: a second tap during the movie or either fade is dropped, as two
      // routines would drive the same flags and backdrop.
      if (!_movieRunning) StartRoutine(PlayMovie(engine::Ref<TitleMenuDialog>(this)));
      return;
    default:
      return;
  }
}

void TitleMenuDialog::OnClickMovieScreen() {
  if (ITitleMoviePlayer* player = videoPlayer()) player->Stop();
  // Clearing the flag is what ends the wait in PlayMovie, which notices it on a later frame and
  // begins the closing fade.
  _isVideoPlaying = false;
}

// The key acts by phase: ignored in the first fade, stops the movie while it plays, ignored again
// in the closing fade, and otherwise closes the menu.
void TitleMenuDialog::OnPressBackKey() {
  if (_preFadeingFlg) return;
  if (_isVideoPlaying) {
    OnClickMovieScreen();
    return;
  }
  if (_movieRunning) return;
  engine::Ref<TitleMenuDialog> self(this);
  // Set before Close so that the end of the closing animation finds it. The object is destroyed
  // only then, which lets the animation play out.
  SetOnAnimationDone([self](bool isClose) {
    if (isClose && self) engine::Destroy(self->GetSceneObject());
  });
  Close();
}

void TitleMenuDialog::SetBackAlpha(float alpha) {
  if (!_VIDEO_BACK) return;
  engine::Color color = engine::Color(0, 0, 0, alpha);
  _VIDEO_BACK->SetColor(color);
}

// Static, with the menu passed as a Ref, because the routine may resume after the menu is
// destroyed. Hence the test of self after every co_await.
engine::Routine TitleMenuDialog::PlayMovie(engine::Ref<TitleMenuDialog> self) {
  self->_movieRunning = true;
  self->_preFadeingFlg = true;
  if (self->_VIDEO_BACK) self->_VIDEO_BACK->GetSceneObject()->SetActive(true);
  float t = 0;
  while (t < self->_FADE_TIME) {
    t += engine::Time::DeltaTime();
    // The curve is read in seconds, not as a 0 to 1 share, and the last step may overshoot. With
    // _FADE_TIME 0.5 and frames of 0.2 s it is read at 0.2, 0.4 and 0.6.
    self->SetBackAlpha(self->_ALPHA_CURVE.Evaluate(t));
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
  }
  if (ITitleMoviePlayer* player = self->videoPlayer()) {
    player->DirectAtMainCamera();
    player->ReleaseTargetTexture();
  }
  self->_preFadeingFlg = false;
  self->_isVideoPlaying = true;
  // A one-shot request: the loop below passes it to StartMovie, which clears it, so the movie is
  // started once per run.
  self->_videoStartFlag = true;
  while (self->_isVideoPlaying) {
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    // The window stops its own frame hook once open, so the start is driven from here.
    if (self->_videoStartFlag) self->StartMovie();
  }
  if (ITitleMoviePlayer* player = self->videoPlayer()) player->ReleaseTargetTexture();
  if (self->_VIDEO_RENDERER_TEXTURE) self->_VIDEO_RENDERER_TEXTURE->GetSceneObject()->SetActive(false);
  // The same curve is walked backwards for the closing fade.
  t = self->_FADE_TIME;
  while (t > 0) {
    t -= engine::Time::DeltaTime();
    self->SetBackAlpha(self->_ALPHA_CURVE.Evaluate(t));
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
  }
  // The last step may have read the curve at zero or below, so full transparency is set outright.
  self->SetBackAlpha(0);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(TITLE_BGM);
  if (self->_VIDEO_BACK) self->_VIDEO_BACK->GetSceneObject()->SetActive(false);
  // Cleared last: until here taps on the movie entry and the back key stay blocked.
  self->_movieRunning = false;
}

void TitleMenuDialog::StartMovie() {
  _videoStartFlag = false;
  Sound::SoundUtility::StopBgm(kMusicFadeSeconds);
  ITitleMoviePlayer* player = videoPlayer();
  if (!_VIDEO_PLAYER || !player || !player->HasClip()) {
    // A movie without a player or a clip ends at once.
    _isVideoPlaying = false;
    // PlayMovie then leaves its loop, fades back and starts the title music again, so this path
    // needs no cleanup of its own.
    return;
  }
  _VIDEO_PLAYER->SetActive(true);
  engine::Ref<TitleMenuDialog> self(this);
  // Both callbacks may come later, so they hold a Ref, and the player is looked up again before
  // Play. The end callback only clears the flag; PlayMovie does the rest.
  player->Prepare(
      [self] {
        if (!self) return;
        if (ITitleMoviePlayer* live = self->videoPlayer()) live->Play();
      },
      [self] {
        if (self) self->_isVideoPlaying = false;
      });
  if (_VIDEO_RENDERER_TEXTURE) _VIDEO_RENDERER_TEXTURE->GetSceneObject()->SetActive(true);
}

void ClearCachePanel::OnClickDecide() {
  Close();
  // Bundles are unloaded first, then their cached files are removed.
  AssetBundles::AssetBundleManager::AllUnload();
  AssetBundles::AssetBundleManager::CleanCache();
  // After this the only way on is the restart.
  CommonDialogue::Create(CommonDialogue::Type::OK, ID2Text::ToText("e_clear_cache_result"),
                         [](int) { SceneTitle::ReturnToTitle(); }, CommonDialogue::SE_TYPE::NORMAL);
}

void ClearCachePanel::OnClickCancel() { Close(); }

engine::Routine SupportPanel::OnStart() {
  // The base panel's start has to finish before the id is requested.
  co_await ScrollTextPanel::OnStart();
  // Apart from the window's own start, so the panel opens while the call runs.
  StartRoutine(LoadUserId(engine::Ref<SupportPanel>(this)));
}

engine::Routine SupportPanel::LoadUserId(engine::Ref<SupportPanel> self) {
  Ostrel::Network::Api::Users::Detail call(
      Ostrel::Network::Api::Users::Detail::Request{Ostrel::Network::User::id()});
  co_await call;
  // The panel may have been closed during the call. On this or any failure below, the stored id
  // and the label stay as they were.
  if (!self || !call.IsSuccess()) co_return;
  const auto& reply = call.GetResponseData();
  // A call that went through can still carry a refusal or lack parts of its body, so each level is
  // tested before the next is read.
  if (!reply || !reply->IsSuccess() || !reply->message || !reply->message->detail) co_return;
  self->_USER_ID = reply->message->detail->public_id;
  if (self->_idText) self->_idText->SetText(self->_USER_ID);
}

void SupportPanel::OnClickCopy() { app::ClipboardHelper::SetClipboard(_USER_ID); }

void SupportPanel::OnClickDecide() {
  const std::string url = app::DeploymentSettings::Text(SETTINGS_SECTION, SETTINGS_URL);
  // With an empty setting the button does nothing.
  if (!url.empty()) engine::SystemInfo::OpenURL(url);
}

ENGINE_REGISTER_TYPE(TitleMenuDialog);
ENGINE_REGISTER_EVENT_METHOD(TitleMenuDialog, OnTapMenu);
ENGINE_REGISTER_EVENT_METHOD(TitleMenuDialog, OnClickMovieScreen);
ENGINE_REGISTER_TYPE(ClearCachePanel);
ENGINE_REGISTER_EVENT_METHOD(ClearCachePanel, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(ClearCachePanel, OnClickCancel);
ENGINE_REGISTER_TYPE(SupportPanel);
ENGINE_REGISTER_EVENT_METHOD(SupportPanel, OnClickCopy);
ENGINE_REGISTER_EVENT_METHOD(SupportPanel, OnClickDecide);

}  // namespace OutGame
