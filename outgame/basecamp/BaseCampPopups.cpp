/*
 * Adds the hub's login-bonus, information and banner components to the root object, then builds a
 * looping banner carousel in code under the canvas. The carousel moves a single content rectangle,
 * and the banner manager is given that carousel. Handing the manager to the banner component comes
 * last and links the two halves.
 */
#include "outgame/basecamp/BaseCampPopups.h"

#include "engine/SceneObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "outgame/basecamp/BaseCampBanners.h"
#include "outgame/basecamp/InformationDisplayManager.h"
#include "outgame/basecamp/LoginBonusDisplayManager.h"
#include "outgame/lobby/BannerContent.h"
#include "outgame/lobby/BannerManager.h"
#include "outgame/lobby/Carousel.h"

namespace OutGame {

namespace {

// The banner view at the lower left of the hub, paging by itself every five seconds.
constexpr float kBannerWidth = 400;
constexpr float kBannerHeight = 160;
// End time of the move curve, which eases from 0 at time 0 to 1 at time 0.25.
constexpr float kHalfMove = 0.25F;
constexpr float kAutoInterval = 5;

}  // namespace

void AddBaseCampPopups(engine::SceneObject& root, engine::RectTransform* canvas) {
  root.AddComponent<LoginBonusDisplayManager>();
  root.AddComponent<InformationDisplayManager>();
  auto* banners = root.AddComponent<BaseCampBanners>();
  // Without a canvas the three components stay on the root, but no banner view is built and
  // SetBannerManager is not called.
  if (!canvas) return;

  engine::RectTransform* view = engine::RectTransform::Create("Banner", canvas);
  view->SetAnchorMin(engine::Vector2{0, 0});
  view->SetAnchorMax(engine::Vector2{0, 0});
  view->SetSizeDelta(engine::Vector2{kBannerWidth, kBannerHeight});
  // Measured from the canvas's lower left corner this is 400 / 2 + 20 = 220 across and 160 / 2 +
  // 120 = 200 up; with a centred pivot the half sizes leave margins of 20 and 120.
  view->SetAnchoredPosition(engine::Vector2{kBannerWidth / 2 + 20, kBannerHeight / 2 + 120});
  engine::RectTransform* content = engine::RectTransform::Create("Content", view);
  content->SetSizeDelta(engine::Vector2{kBannerWidth, kBannerHeight});
  auto* picture = content->GetSceneObject()->AddComponent<engine::RawImage>();
  content->GetSceneObject()->AddComponent<engine::Button>();
  auto* item = content->GetSceneObject()->AddComponent<BannerContent>();
  item->SetImage(picture);

  auto* carousel = view->GetSceneObject()->AddComponent<Carousel>();
  carousel->targetRectTransform = content;
  carousel->isAuto = true;
  carousel->autoIntervalTime = kAutoInterval;
  carousel->isLoop = true;
  carousel->IsFollowSwipe = true;
  carousel->moveAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, kHalfMove, 1);
  auto* manager = view->GetSceneObject()->AddComponent<BannerManager>();
  manager->SetCarousel(carousel);
  banners->SetBannerManager(manager);
}

}  // namespace OutGame
