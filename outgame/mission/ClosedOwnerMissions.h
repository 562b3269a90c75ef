#pragma once
// The player's own orders that ended in areas no longer offered: their rewards are received
// from this dialog, one order after another, and it closes with the last.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "outgame/mission/OrderLineup.h"
#include "outgame/mission/OrderList.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::Mission {

// The rows of the closed orders, made under the list from the order list's row.
class ClosedOwnerMissionList : public engine::Behaviour {
 public:
  std::function<void(const OrderListLineup*, OrderListContent*)> OnClickContent;

  void MakeOrderList(const std::vector<OrderListLineup>& missions);
  // A tap on a row: its entry and the row to the callback.
  bool OnTapRow(std::size_t index);
  const std::vector<engine::Ref<OrderListContent>>& rows() const { return _rows; }

  static void DescribeFields(auto&) {}

 private:
  std::vector<OrderListLineup> _entries;
  std::vector<engine::Ref<OrderListContent>> _rows;
};

class ClosedOwnerMissionListDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "ClosedOwnerMissionListDialog";

  engine::Ref<ClosedOwnerMissionList> missionListPanel;
  engine::Ref<engine::ScrollRect> scrollRect;

  void Construct(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission>>& missions);
  void OnAnimationDone(bool isClose);
  void OnClickContent(const OrderListLineup* mission, OrderListContent* content);
  const std::vector<OrderListLineup>& closedOwnerMissionList() const { return _closedOwnerMissionList; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("missionListPanel", &ClosedOwnerMissionListDialog::missionListPanel);
    f.Field("scrollRect", &ClosedOwnerMissionListDialog::scrollRect);
  }

 protected:
  void OnOpen() override;

 private:
  std::vector<OrderListLineup> _closedOwnerMissionList;
};

}  // namespace OutGame::Mission
