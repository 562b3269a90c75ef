/*
 * Lists closed orders as rows, opens a reward panel for the tapped one and drops that order once
 * its reward is received. Construct must come before opening, since it fills the dialog's list and
 * hooks up the callbacks, and OnOpen then has the rows built. The dialog's list is the source; the
 * row list works on its own copy, remade after each removal. Callbacks hold engine references and
 * test them, because a dialog, row or panel may be gone when they run.
 */
#include "outgame/mission/ClosedOwnerMissions.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/SelfOrderRewardPanel.h"

namespace OutGame::Mission {

void ClosedOwnerMissionList::MakeOrderList(const std::vector<OrderListLineup>& missions) {
  // Taps hand out pointers into this copy, so such a pointer is good only until the next
  // MakeOrderList.
  _entries = missions;
  for (auto& row : _rows)
    if (row) engine::Destroy(row->GetSceneObject());
  // Rows and entries share one index, so the old rows must go before new ones are added.
  _rows.clear();
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    OrderListContent* row = OrderListContent::Create("Closed" + std::to_string(i), GetTransform());
    row->SetParams(_entries[i]);
    _rows.emplace_back(row);
  }
}

bool ClosedOwnerMissionList::OnTapRow(std::size_t index) {
  if (index >= _rows.size()) return false;
  if (OnClickContent) OnClickContent(&_entries[index], _rows[index].Get());
  return true;
}

void ClosedOwnerMissionListDialog::Construct(
    const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityOwnerOrderMission>>& missions) {
  // Scrolling stays off until OnAnimationDone reports the end of the opening.
  if (scrollRect) scrollRect->SetEnabled(false);
  _closedOwnerMissionList.clear();
  for (const auto& mission : missions)
    if (mission) _closedOwnerMissionList.emplace_back(mission);
  engine::Ref<ClosedOwnerMissionListDialog> self(this);
  SetOnAnimationDone([self](bool isClose) {
    if (self) self->OnAnimationDone(isClose);
  });
  if (missionListPanel)
    missionListPanel->OnClickContent = [self](const OrderListLineup* mission, OrderListContent* content) {
      if (self) self->OnClickContent(mission, content);
    };
}

void ClosedOwnerMissionListDialog::OnOpen() {
  if (missionListPanel) missionListPanel->MakeOrderList(_closedOwnerMissionList);
  ZoomInPanel::OnOpen();
}

void ClosedOwnerMissionListDialog::OnAnimationDone(bool isClose) {
  if (!isClose && scrollRect) scrollRect->SetEnabled(true);
}

void ClosedOwnerMissionListDialog::OnClickContent(const OrderListLineup* mission, OrderListContent* content) {
  if (!mission || !mission->orderMission()) return;
  auto* panel = SelfOrderRewardPanel::Create(OutGameManager::overlayCanvas());
  if (!panel) return;
  // The id is copied because the entry belongs to the row list, which may be rebuilt before the
  // panel closes.
  const std::string id = mission->orderMission()->order_mission_id;
  panel->SetIsClosedMission(true);
  panel->missionID = id;
  engine::Ref<ClosedOwnerMissionListDialog> self(this);
  engine::Ref<OrderListContent> row(content);
  engine::Ref<SelfOrderRewardPanel> weakPanel(panel);
  panel->SetOnAnimationDone([self, row, id, weakPanel](bool closing) {
    // Comes before the early return, so the row can be tapped again even when no reward was
    // received. It must also precede the rebuild below, which destroys the row.
    if (row && row->_BUTTON && !row->_BUTTON->IsInteractable()) row->_BUTTON->SetInteractable(true);
    // The order leaves only once its reward was received: after a failed call it can be
    // tapped again.
    if (!self || !closing || !weakPanel || !weakPanel->isSuccess()) return;
    auto& list = self->_closedOwnerMissionList;
    // Searches by id, as positions shift when orders leave.
    auto found = std::find_if(list.begin(), list.end(), [&](const OrderListLineup& entry) {
      return entry.orderMission() && entry.orderMission()->order_mission_id == id;
    });
    if (found != list.end()) list.erase(found);
    if (self->missionListPanel) self->missionListPanel->MakeOrderList(list);
    // With two orders, the first reward leaves one row and the dialog stays open; the second
    // empties the list and closes it, unless it is closed already.
    if (list.empty() && !self->isClose()) self->Close();
  });
}

ENGINE_REGISTER_TYPE(ClosedOwnerMissionList);
ENGINE_REGISTER_TYPE(ClosedOwnerMissionListDialog);

}  // namespace OutGame::Mission
