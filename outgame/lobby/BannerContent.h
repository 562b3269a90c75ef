#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/RawImage.h"
#include "outgame/lobby/BannerContentData.h"
#include "outgame/lobby/Carousel.h"
#include "outgame/lobby/CarouselScrollItem.h"

namespace OutGame {

// The one banner picture on a carousel's moving content: every page change loads the page's
// banner into it from the HTTP image cache, and a tap opens the banner's target.
class BannerContent : public CarouselScrollItem {
 public:
  using TransitionType = BannerTransitionType;

  // Seconds of waiting for a download before the picture gives up.
  static constexpr float TIME_OUT = 15;
  static constexpr const char* TAP_SE = "SE_SYS_RUNE_SELECT";
  static constexpr const char* DETAIL_TITLE_LABEL = "m_common_webview_detail_title";
  // Where a touch was reported from: an information or a base-camp banner.
  static constexpr int32_t WHERE_INFO = 1;
  static constexpr int32_t WHERE_BASE = 2;
  // Where a page view was reported from: an information banner.
  static constexpr int32_t FROM_BANNER = 2;

  // Stores the banner and starts loading its picture; a routine still waiting for the previous
  // banner's picture stops, so that a late download never paints over this one.
  void SetParames(const BannerContentData& data);
  // Bound to the picture's button.
  void OnTabSelf();

  engine::RawImage* image() const { return _image.Get(); }
  void SetImage(engine::RawImage* image) { _image = image; }
  const BannerContentData& contentData() const { return _contentData; }

  // Only http(s) addresses go to the device's browser.
  static bool IsBrowsable(const std::string& url);

  static void DescribeFields(auto& f) { f.Field("image", &BannerContent::_image); }

 protected:
  void Awake() override;

 private:
  static engine::Routine LoadImage(engine::Ref<BannerContent> self, std::string url, BannerContentData::DataType type);
  static engine::Routine ReportTouch(std::string bannerId, int32_t where);
  static engine::Routine ReportShow(std::string announceId);
  static void RunInBackground(engine::Routine routine);
  void OpenPage();

  engine::Ref<engine::RawImage> _image;
  BannerContentData _contentData;
  engine::RoutineHandle _loading;
};

}  // namespace OutGame
