#pragma once
// The area step: the story or event areas on two tabs, one row view per entry.
#include <vector>

#include "outgame/mission/AreaList.h"
#include "outgame/mission/MissionCanvas.h"
#include "outgame/mission/OrderLineup.h"

namespace OutGame::Mission {

class MissionAreaSelect : public MissionCanvas {
 public:
  void Begin(bool isBack);
  // Order mode: the supportable orders of one order area.
  void BeginOrder(const OrderListLineup& lineup);
  // Forward to the mission list of the lineup.
  void Exit(const AreaLineup& lineup);
  void ExitCore(const AreaLineup& lineup);
  void MakeAreaList();
  void RemakeMissionAreaList() { MakeAreaList(); }

  // The tab selector: a change rebuilds the list.
  void SelectTab(MissionTabKind tab);
  MissionTabKind tab() const { return _tab; }
  // The Event tab is hidden when no master area is an event area.
  static bool HasEventTab();

  // A tap on a row; false when the row does not react.
  bool OnTapRow(std::size_t index);

  const std::vector<AreaLineup>& entries() const { return _entries; }
  const std::vector<AreaRowView>& rows() const { return _rows; }
  const AreaLineup* GetLineup(int32_t areaID) const { return AreaList::GetLineup(_entries, areaID); }
  int32_t scrolledIndex() const { return _scrolledIndex; }

  static void DescribeFields(auto& f) { MissionCanvas::DescribeFields(f); }

 protected:
  engine::Routine OnStart() override;

 private:
  std::vector<AreaLineup> _entries;
  std::vector<AreaRowView> _rows;
  MissionTabKind _tab = MissionTabKind::Scenario;
  int32_t _scrolledIndex = 0;
};

}  // namespace OutGame::Mission
