#pragma once
// The order side of the mission scene: the order areas on two tabs with their remaining time,
// supporters, end date, lock and new mark; the status of the player's own order in an area.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/TimeRemains.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/ui/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "outgame/mission/MissionCanvas.h"
#include "outgame/mission/MissionUtility.h"
#include "outgame/mission/OrderLineup.h"

namespace data::record {
class MissionCheckRecord;
}

namespace OutGame::Mission {


class OrderList {
 public:
  using Lineup = OrderListLineup;
  // The entries of one tab by the areas' sort number; empty without order areas.
  static std::vector<Lineup> MakeOrderList(OrderTabKind orderType);
  static const Lineup* GetLineup(const std::vector<Lineup>& entries, int32_t areaID);
  // The index the list scrolls to for the remembered area; 0 when it is not listed.
  static int32_t LastSelectedIndex(const std::vector<Lineup>& entries, int32_t rememberedAreaID);
};

// One row of the order lists.
class OrderListContent : public engine::Behaviour {
 public:
  static constexpr engine::Color REMAINIG_TIME_COLOR_NOTHING{20.0F / 255, 20.0F / 255, 20.0F / 255, 200.0F / 255};
  static constexpr engine::Color REMAINIG_TIME_COLOR_NOW{122.0F / 255, 15.0F / 255, 15.0F / 255, 200.0F / 255};
  static constexpr engine::Color REMAINIG_TIME_COLOR_GET_REWARD{76.0F / 255, 122.0F / 255, 12.0F / 255, 200.0F / 255};

  engine::Ref<engine::SceneObject> _BODY_ROOT;
  engine::Ref<engine::SceneObject> _BODY_LOCKED;
  engine::Ref<engine::Selectable> _BUTTON;
  engine::Ref<engine::SceneObject> _GET_REWARD_TEXT;
  engine::RefList<engine::Text> _LOCK_TEXTS;
  engine::Ref<engine::Text> _TITLE;
  engine::Ref<engine::Text> _SUPPORTS;
  engine::Ref<engine::Text> _REMAINIG_TIME;
  engine::Ref<engine::Text> _END_AT;
  engine::Ref<engine::Image> _IMAGE;
  engine::Ref<engine::Image> _REMAINIG_TIME_BACK;
  engine::Ref<engine::SceneObject> _NEW_ICON;
  engine::Ref<app::TimeRemains> _TIME_REMAINS;

  // A row with every part, made under `parent`.
  static OrderListContent* Create(const std::string& name, engine::Transform* parent);
  void SetParams(const OrderListLineup& lineup);
  void SetLocked(bool isLocked, int32_t areaID);
  void AddMissionIDListToRecord();
  app::TimeRemains* TimeRemains() const { return _TIME_REMAINS.Get(); }
  const std::optional<OrderListLineup>& lineUp() const { return _lineUp; }
  const std::vector<int32_t>& missionIDList() const { return _missionIDList; }

  static void DescribeFields(auto& f) {
    f.Field("_BODY_ROOT", &OrderListContent::_BODY_ROOT);
    f.Field("_BODY_LOCKED", &OrderListContent::_BODY_LOCKED);
    f.Field("_BUTTON", &OrderListContent::_BUTTON);
    f.Field("_GET_REWARD_TEXT", &OrderListContent::_GET_REWARD_TEXT);
    f.Field("_LOCK_TEXTS", &OrderListContent::_LOCK_TEXTS);
    f.Field("_TITLE", &OrderListContent::_TITLE);
    f.Field("_SUPPORTS", &OrderListContent::_SUPPORTS);
    f.Field("_REMAINIG_TIME", &OrderListContent::_REMAINIG_TIME);
    f.Field("_END_AT", &OrderListContent::_END_AT);
    f.Field("_IMAGE", &OrderListContent::_IMAGE);
    f.Field("_REMAINIG_TIME_BACK", &OrderListContent::_REMAINIG_TIME_BACK);
    f.Field("_NEW_ICON", &OrderListContent::_NEW_ICON);
    f.Field("_TIME_REMAINS", &OrderListContent::_TIME_REMAINS);
  }

 private:
  void ShowEnded();
  std::optional<OrderListLineup> _lineUp;
  std::vector<int32_t> _missionIDList;
};

// The own order's state on the area screen: none, running with its count-down, or ended.
class OrderSelfStatus : public engine::Behaviour {
 public:
  enum class Plate : int32_t { None = 0, Running = 1, Ended = 2 };

  engine::Ref<engine::Image> _IMAGE_BASE;
  engine::Ref<engine::Text> _TEXT;
  engine::Ref<app::TimeRemains> _TIME_REMAINS;
  engine::Ref<engine::SceneObject> _TIME_REMAINS_ROOT;
  engine::Ref<engine::SceneObject> _TIME_TEXT;
  engine::Ref<engine::SceneObject> _GET_REWARD_TEXT;
  engine::RefList<engine::Sprite> _ORDER_STATE_BASES;
  engine::Ref<engine::Image> _MIRROR;

  void SetParams(std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> area);
  void OnOverTimeLimit();
  void OnClickSelfOrder();
  const std::shared_ptr<Ostrel::Network::Models::EntityOrderArea>& selectedOrderArea() const { return _selectedOrderArea; }
  Plate plate() const { return _plate; }

  static void DescribeFields(auto& f) {
    f.Field("_IMAGE_BASE", &OrderSelfStatus::_IMAGE_BASE);
    f.Field("_TEXT", &OrderSelfStatus::_TEXT);
    f.Field("_TIME_REMAINS", &OrderSelfStatus::_TIME_REMAINS);
    f.Field("_TIME_REMAINS_ROOT", &OrderSelfStatus::_TIME_REMAINS_ROOT);
    f.Field("_TIME_TEXT", &OrderSelfStatus::_TIME_TEXT);
    f.Field("_GET_REWARD_TEXT", &OrderSelfStatus::_GET_REWARD_TEXT);
    f.Field("_ORDER_STATE_BASES", &OrderSelfStatus::_ORDER_STATE_BASES);
    f.Field("_MIRROR", &OrderSelfStatus::_MIRROR);
  }

 private:
  void SetPlate(Plate plate);
  std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> _selectedOrderArea;
  Plate _plate = Plate::None;
};

// The order selection window: a tab per order kind and one row per order area.
class OrderSelect : public MissionCanvas {
 public:
  static constexpr int32_t DISPLAY_ORDINARY = 1301;
  static constexpr int32_t DISPLAY_LIMITED = 1302;
  static constexpr std::array<const char*, 2> headerTitles{"n_s_order_li", "n_s_order_or"};

  bool isActive() const { return IsActive(); }
  bool isLimitedOrder() const { return _orderType == OrderTabKind::Limited; }
  OrderTabKind orderType() const { return _orderType; }
  // The tab change: the header title and the list of the tab.
  void SelectTab(OrderTabKind tab);
  void MakeOrderList();
  void RemakeOrderList() { MakeOrderList(); }
  void Begin(bool isBack);
  void Exit(const OrderListLineup& lineup) { ExitCore(lineup); }
  void ExitCore(const OrderListLineup& lineup);
  // A tap on a row: the reward panel of an ended own order, else the area screen.
  bool OnTapRow(std::size_t index);

  const std::vector<OrderListLineup>& entries() const { return _entries; }
  // The rows as shown, one per entry (made under the window).
  const std::vector<engine::Ref<OrderListContent>>& rows() const { return _rows; }
  int32_t scrolledIndex() const { return _scrolledIndex; }

  static void DescribeFields(auto& f) { MissionCanvas::DescribeFields(f); }

 protected:
  engine::Routine OnStart() override;

 private:
  OrderListContent* MakeRow(std::size_t index);
  std::vector<OrderListLineup> _entries;
  std::vector<engine::Ref<OrderListContent>> _rows;
  OrderTabKind _orderType = OrderTabKind::Limited;
  int32_t _scrolledIndex = 0;
};

}  // namespace OutGame::Mission
