/*
 * Fetches the banner list in a routine, passes it to the image cache and then builds the carousel
 * from it. The component takes the service slot on Awake if it is free, and on destruction clears
 * it only while it is still the one installed.
 */
#include "outgame/basecamp/BaseCampBanners.h"

#include <utility>

#include "app/ServiceSlot.h"
#include "net/gameserver/api/Banners.h"
#include "ui/resources/HttpCacheResources.h"
#include "engine/SceneObject.h"

namespace OutGame {

// A step installed already (a live hub, a test) stays.
void BaseCampBanners::Awake() {
  if (!app::ServiceSlot<IBaseCampBanners>::Get()) app::ServiceSlot<IBaseCampBanners>::Set(this, this);
}

void BaseCampBanners::OnDestroy() {
  if (app::ServiceSlot<IBaseCampBanners>::Get() == this) app::ServiceSlot<IBaseCampBanners>::Clear();
}

engine::Routine BaseCampBanners::CastInformationList(std::function<void(bool)> callback) {
  return Cast(engine::Ref<BaseCampBanners>(this), std::move(callback));
}

// Static, with a Ref in place of this, because the component may be destroyed during the await;
// the carousel is then skipped, while the cache update and the callback need no component.
engine::Routine BaseCampBanners::Cast(engine::Ref<BaseCampBanners> self, std::function<void(bool)> callback) {
  bool ok = false;
  std::shared_ptr<Ostrel::Network::Models::ResponseBannerList> reply;
  {
    // Released at the end of this block, however the call ended.
    Ostrel::Network::Api::Banners::List call;
    co_await call;
    const auto& envelope = call.GetResponseData();
    ok = call.IsSuccess() && envelope && envelope->IsSuccess();
    if (ok) reply = envelope->message;
  }
  // A successful reply can lack a message; nothing is updated then, yet the callback still reports
  // true.
  if (ok && reply) {
    if (QoUI::HttpCacheResources* cache = QoUI::HttpCacheResources::Find())
      cache->UpdateHomeBanner(reply->banners ? &*reply->banners : nullptr);
    if (self && self->_bannerManager) self->_bannerManager->Construct(reply->banners);
  }
  if (callback) callback(ok);
}

ENGINE_REGISTER_TYPE(BaseCampBanners);

}  // namespace OutGame
