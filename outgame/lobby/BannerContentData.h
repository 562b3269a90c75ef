#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/models/EntityAnnounceBanner.h"
#include "net/models/EntityBanner.h"

namespace OutGame {

// What a banner's tap opens.
enum class BannerTransitionType : int32_t { Info = 1, Scene = 2, browser = 3 };

// One banner on a carousel: its picture, its target and where it came from.
struct BannerContentData {
  enum class DataType : int32_t { Info = 0, Base = 1 };

  std::string id;
  std::string bannerURL;
  std::string contentURL;
  std::optional<int32_t> sceneId;
  std::optional<int32_t> sceneDetailId;
  BannerTransitionType transitionType = BannerTransitionType::Info;
  DataType type = DataType::Info;

  // An information banner always opens its page.
  static BannerContentData From(const Ostrel::Network::Models::EntityAnnounceBanner& banner) {
    BannerContentData data;
    data.id = banner.id;
    data.bannerURL = banner.banner_url;
    data.contentURL = banner.content_url;
    data.transitionType = BannerTransitionType::Info;
    data.type = DataType::Info;
    return data;
  }
  // The entity's end time is not used.
  static BannerContentData From(const Ostrel::Network::Models::EntityBanner& banner) {
    BannerContentData data;
    data.id = banner.banner_id;
    data.bannerURL = banner.banner_url;
    data.transitionType = static_cast<BannerTransitionType>(banner.transition_type);
    data.contentURL = banner.content_url;
    data.sceneId = banner.scene_id;
    data.sceneDetailId = banner.scene_detail_id;
    data.type = DataType::Base;
    return data;
  }
};

}  // namespace OutGame
