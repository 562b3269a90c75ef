#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/lobby/BannerManager.h"

namespace OutGame {

// The hub's home banners: fetched with banners/list, their pictures handed to the image
// cache, and the banner carousel built from them. Installs itself as the hub's banner step.
class BaseCampBanners : public engine::Behaviour, public IBaseCampBanners {
 public:
  engine::Routine CastInformationList(std::function<void(bool)> callback) override;

  BannerManager* bannerManager() const { return _bannerManager.Get(); }
  void SetBannerManager(BannerManager* manager) { _bannerManager = manager; }

  static void DescribeFields(auto& f) { f.Field("bannerManager", &BaseCampBanners::_bannerManager); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine Cast(engine::Ref<BaseCampBanners> self, std::function<void(bool)> callback);

  engine::Ref<BannerManager> _bannerManager;
};

}  // namespace OutGame
