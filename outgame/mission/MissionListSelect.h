#pragma once
// The mission step: the missions of the chosen area by difficulty, with the stamina check.
#include <optional>
#include <vector>

#include "outgame/mission/AreaList.h"
#include "outgame/mission/MissionCanvas.h"
#include "outgame/mission/MissionList.h"

namespace OutGame::Mission {

class MissionSelect : public MissionCanvas {
 public:
  void Begin(bool isBack, const std::optional<AreaLineup>& lineup);
  void SetParams(const std::optional<AreaLineup>& lineup);
  void RemakeMissionList();
  // Forward to the deck step, or back to the area step.
  void Exit(bool isBack);
  // The difficulty tab of an index (difficulty index + 1).
  void SelectDifficulty(int32_t index);
  // A tap on a row: the stamina check; true when the tap was taken.
  bool OnTapRow(std::size_t index);
  // The re-read button of a row: the stories before and after the mission, on top of the
  // scene, with the scene's full-screen fade held between them.
  void OnClickReread(std::size_t index);
  // The prize button of a row: the mission's prizes on the overlay canvas.
  void OnClickPrize(std::size_t index);

  const std::vector<MissionLineup>& entries() const { return _entries; }
  const std::vector<MissionRowView>& rows() const { return _rows; }
  const std::optional<AreaLineup>& lineup() const { return _lineup; }
  int32_t scrolledIndex() const { return _scrolledIndex; }
  int32_t areaID() const { return _areaID; }

  static void DescribeFields(auto& f) { MissionCanvas::DescribeFields(f); }

 private:
  static engine::Routine FadeOutRoutine(bool thenFadeIn);
  static engine::Routine FadeInRoutine();
  static void RereadAfter(int32_t missionID, bool played);
  static void RereadEnd();

  std::vector<MissionLineup> _entries;
  std::vector<MissionRowView> _rows;
  std::optional<AreaLineup> _lineup;
  bool _isScenario = false;
  AreaType _areaType = AreaType::Unknown;
  int32_t _areaID = 0;
  int32_t _scrolledIndex = 0;
};

}  // namespace OutGame::Mission
