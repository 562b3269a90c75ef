#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/LobbyRows.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "outgame/basecamp/LoginBonusDialog.h"
#include "outgame/basecamp/LoginBonusItem.h"
#include "outgame/basecamp/LoginBonusScrollMove.h"
#include "outgame/basecamp/LoginBonusTapWait.h"

namespace OutGame {

// The login-bonus dialog of every campaign: the campaign's rewards in two fixed rows (up to
// ten), one in the centre, or a scrolled grid of five a row; received days marked, today's
// reward played in, tomorrow's highlighted, and a tap prompt that closes it.
class NormalLoginBonusDialog : public LoginBonusDialog {
 public:
  static constexpr float _SCROLL_ITEM_Y = 190;
  static constexpr float _BG_WIDTH = 1416;
  static constexpr float _BG_HEIGHT = 960;
  static constexpr int32_t _MAX_ITEM_NUM = 10;
  static constexpr float _SCROLL_TIME = 1.5F;
  static constexpr float _NO_SCROLL_TIME = 0.5F;
  static constexpr int32_t kGridColumns = 5;
  static constexpr int32_t kImageSlots = 5;
  static constexpr const char* BACKGROUND_BUNDLE = "BaseCamp/LoginBonus";
  static constexpr const char* CAMPAIGN_LABEL = "c_campaign";
  static constexpr const char* FINISH_TIME_LABEL = "c_finish_time";

  // Where the rewards go and what plays, from the reward days in table order and the count the
  // server sent. A count outside 1 to the number of rewards keeps the layout in range and plays
  // no get animation (the tap prompt still comes).
  struct Layout {
    enum class Root { Center, Up, Down, Scroll };
    std::vector<Root> parents;
    std::vector<bool> got;
    bool scrollView = false;
    int32_t rootScrollPositionCol = -1;
    float tweenTime = _NO_SCROLL_TIME;
    engine::Vector3 tweenTo;
    // Today's and tomorrow's cells.
    std::optional<int32_t> today;
    std::optional<int32_t> tomorrow;
  };
  static Layout LayoutFor(const std::vector<int32_t>& days, int32_t count);
  // The campaign word and a line break, then the period when it has an end; the end reads one
  // minute earlier.
  static std::string PeriodText(const Ostrel::Network::Models::EntityGetLoginBonuses& data);

  using LoginBonusDialog::Construct;
  void Construct() override;
  void AnimationDone(bool isClose) override;

  const std::vector<engine::Ref<LoginBonusItem>>& items() const { return _items; }
  int32_t rootScrollPositionCol() const { return _layout.rootScrollPositionCol; }
  const Layout& layout() const { return _layout; }
  engine::RectTransform* rootUp() const { return _ROOT_UP.Get(); }
  engine::RectTransform* rootDown() const { return _ROOT_DOWN.Get(); }
  engine::RectTransform* rootCenter() const { return _ROOT_CENTER.Get(); }
  engine::RectTransform* rootScroll() const { return _ROOT_SCROLL.Get(); }
  engine::SceneObject* scrollView() const { return _SCROLL_VIEW.Get(); }
  engine::SceneObject* dayBack() const { return _DAY_BACK.Get(); }
  const engine::RefList<engine::Image>& imageList() const { return _IMAGE_LIST; }
  LoginBonusTapWait* tapWait() const { return _TAP_WAIT.Get(); }
  LoginBonusScrollMove* scrollMove() const { return _SCROLL_MOVE.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_ITEM_TEMPLATE", &NormalLoginBonusDialog::_ITEM_TEMPLATE);
    f.Field("_IMAGE_LIST", &NormalLoginBonusDialog::_IMAGE_LIST);
    f.Field("_DAY_BACK", &NormalLoginBonusDialog::_DAY_BACK);
    f.Field("_ROOT_UP", &NormalLoginBonusDialog::_ROOT_UP);
    f.Field("_ROOT_DOWN", &NormalLoginBonusDialog::_ROOT_DOWN);
    f.Field("_ROOT_CENTER", &NormalLoginBonusDialog::_ROOT_CENTER);
    f.Field("_SCROLL_VIEW", &NormalLoginBonusDialog::_SCROLL_VIEW);
    f.Field("_ROOT_SCROLL", &NormalLoginBonusDialog::_ROOT_SCROLL);
    f.Field("_TAP_WAIT", &NormalLoginBonusDialog::_TAP_WAIT);
    f.Field("_SCROLL_MOVE", &NormalLoginBonusDialog::_SCROLL_MOVE);
  }

 protected:
  void Awake() override;
  engine::Routine OnStart() override;

 private:
  using ImageRows = std::vector<std::shared_ptr<Master::mst_login_bonus_images>>;
  static engine::Routine LoadBackGround(engine::Ref<NormalLoginBonusDialog> self, ImageRows rows);
  engine::RectTransform* RootOf(Layout::Root root) const;
  void ShowPeriod(bool show, const std::string& text);
  void OnTweenDone();
  void OnGetDone();

  engine::Ref<engine::SceneObject> _ITEM_TEMPLATE;
  engine::RefList<engine::Image> _IMAGE_LIST;
  engine::Ref<engine::SceneObject> _DAY_BACK;
  engine::Ref<engine::RectTransform> _ROOT_UP;
  engine::Ref<engine::RectTransform> _ROOT_DOWN;
  engine::Ref<engine::RectTransform> _ROOT_CENTER;
  engine::Ref<engine::SceneObject> _SCROLL_VIEW;
  engine::Ref<engine::RectTransform> _ROOT_SCROLL;
  engine::Ref<LoginBonusTapWait> _TAP_WAIT;
  engine::Ref<LoginBonusScrollMove> _SCROLL_MOVE;
  std::vector<engine::Ref<LoginBonusItem>> _items;
  Layout _layout;
};

}  // namespace OutGame
