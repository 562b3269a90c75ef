/*
 * Shows one banner at a time and carries out its tap. SetParames stores the banner and starts
 * LoadImage, which polls the HTTP image cache frame by frame until the texture is there and then
 * fades it in. OnTabSelf reports the touch and opens the browser, a scene or the web view panel,
 * depending on the stored banner. The reports run on the lobby manager, while the loading routine
 * belongs to this object.
 */
#include "outgame/lobby/BannerContent.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/SceneObject.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "net/gameserver/api/Actions.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/MappedText.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/resources/HttpCacheResources.h"
#include "engine/SceneObject.h"

namespace OutGame {

namespace {

constexpr engine::Color kTransparent{1, 1, 1, 0};
constexpr engine::Color kOpaque{1, 1, 1, 1};

// Without a mapper, or when it lacks the key, the key itself becomes the title.
std::string DetailTitle() {
  BaseSystem::UI::ITextMapper* mapper = BaseSystem::UI::MappedText::engine();
  if (mapper && mapper->IsExist(BannerContent::DETAIL_TITLE_LABEL)) return mapper->GetStringByKey(BannerContent::DETAIL_TITLE_LABEL);
  return BannerContent::DETAIL_TITLE_LABEL;
}

}  // namespace

void BannerContent::Awake() {
  CarouselScrollItem::Awake();
  // Transparent from the start, so that no blank rectangle shows before the first picture, and so
  // that this picture passes through the fade in LoadImage.
  if (engine::RawImage* picture = _image.Get()) picture->SetColor(kTransparent);
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a reference that is checked on each click, not a bare `this`.
    engine::Ref<BannerContent> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnTabSelf();
    });
  }
}

// Uses the image cache's own test of an address, so a change to that test also changes which
// banners open in the browser.
bool BannerContent::IsBrowsable(const std::string& url) { return QoUI::HttpCacheResources::IsFetchable(url); }

void BannerContent::SetParames(const BannerContentData& data) {
  _contentData = data;
  // The previous page's routine may still wait for its download.
  StopRoutine(_loading);
  _loading = StartRoutine(LoadImage(engine::Ref<BannerContent>(this), data.bannerURL, data.type));
}

// Static, with the object passed as a reference: the object can be destroyed while the routine
// waits, so `self` is tested again after every wait. The address is taken by value and stays valid
// in the routine when the stored banner changes.
engine::Routine BannerContent::LoadImage(engine::Ref<BannerContent> self, std::string url, BannerContentData::DataType type) {
  QoUI::HttpCacheResources* cache = QoUI::HttpCacheResources::Find();
  if (!cache) co_return;
  // A copy: the map stays while this routine reads it, even when a refresh replaces it.
  std::shared_ptr<QoUI::HttpCacheResources::TextureMap> map =
      type == BannerContentData::DataType::Base ? cache->HomeBannerSprites() : cache->InfoBannerSprites();
  if (!map || !map->contains(url)) co_return;
  float waited = 0;
  // The entry exists but its download is not finished: the previous banner's picture is hidden so
  // it does not stand in for this one. A texture that is ready skips this, and the picture is
  // swapped without a gap.
  if (!map->Get(url) && self && self->_image) self->_image->SetColor(kTransparent);
  for (;;) {
    if (!self) co_return;
    if (std::shared_ptr<engine::Texture> texture = map->Get(url)) {
      engine::RawImage* picture = self->_image.Get();
      if (!picture) co_return;
      picture->SetTexture(texture.get());
      picture->SetNativeSize();
      break;
    }
    // Tested after the lookup, so a texture arriving in the last frame is still used. On giving up
    // the picture stays transparent.
    if (waited > TIME_OUT) co_return;
    waited += engine::Time::UnscaledDeltaTime();
    co_await engine::WaitForNextFrame{};
  }
  // A picture already shown turns to the new one at once; a fresh one fades in.
  float fade = 0;
  // Lasts about one second of unscaled time: with frames of 0.25 s the alpha goes 0.25, 0.5, 0.75,
  // 1. At alpha 1 already, the loop is not entered.
  while (self && self->_image && self->_image->GetColor().a < 1) {
    fade += engine::Time::UnscaledDeltaTime();
    self->_image->SetColor(engine::Color{1, 1, 1, std::min(fade, 1.0F)});
    co_await engine::WaitForNextFrame{};
  }
  if (self && self->_image) self->_image->SetColor(kOpaque);
}

// Taps are ignored while the carousel moves. The touch is reported before the target opens, and
// also when the target turns out not to open.
void BannerContent::OnTabSelf() {
  if (IsCarouselMoving()) return;
  if (auto* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(TAP_SE, static_cast<int>(Sound::PlayerID::SE2), true);
  const bool info = _contentData.type == BannerContentData::DataType::Info;
  RunInBackground(ReportTouch(_contentData.id, info ? WHERE_INFO : WHERE_BASE));
  // The type of a base banner is cast from a server number, so a value outside the three cases
  // opens nothing.
  switch (_contentData.transitionType) {
    case TransitionType::browser:
      // A banner names any address; only web pages go to the browser.
      if (IsBrowsable(_contentData.contentURL)) engine::SystemInfo::OpenURL(_contentData.contentURL);
      break;
    case TransitionType::Scene:
      if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
        changer->ChangeSceneByDisplayId(_contentData.sceneId.value_or(0), _contentData.sceneDetailId.value_or(0), 1.0F, false);
      break;
    case TransitionType::Info: OpenPage(); break;
  }
}

void BannerContent::OpenPage() {
  auto* panel = OutGameManager::InstantiateTemplate<CommonWebViewPanel>(TEMPLATE_TYPE::CommonWebView,
                                                                        OutGameManager::overlayCanvas());
  // Without a panel no page view is reported, as none took place.
  if (!panel) return;
  const bool info = _contentData.type == BannerContentData::DataType::Info;
  panel->Construct(DetailTitle(), _contentData.contentURL, true, false,
                   info ? CommonWebView::NewsPageCommands() : WebViewPageCommands{});
  panel->Open();
  if (info) RunInBackground(ReportShow(_contentData.id));
}

void BannerContent::RunInBackground(engine::Routine routine) {
  // On the lobby manager, so that the report outlives the scene.
  if (OutGameManager::IsExist()) OutGameManager::Instance()->StartRoutineBackGround(std::move(routine));
}

// Takes the id by value: the routine may run on after the carousel has put another banner into
// this object.
engine::Routine BannerContent::ReportTouch(std::string bannerId, int32_t where) {
  Ostrel::Network::Api::Actions::Requests::TouchBanner request;
  request.banner_id = std::move(bannerId);
  request.where = where;
  Ostrel::Network::Api::Actions::TouchBanner call(std::move(request));
  co_await call;
}

engine::Routine BannerContent::ReportShow(std::string announceId) {
  Ostrel::Network::Api::Actions::Requests::ShowAnnounce request;
  request.announce_id = std::move(announceId);
  request.from = FROM_BANNER;
  Ostrel::Network::Api::Actions::ShowAnnounce call(std::move(request));
  co_await call;
}

ENGINE_REGISTER_TYPE(BannerContent);

}  // namespace OutGame
