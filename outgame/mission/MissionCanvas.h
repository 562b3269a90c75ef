#pragma once
// The base of the mission scene's step panels: a fade panel whose opening and closing the scene
// chains from one step to the next.
#include "ui/FadeInPanel.h"

namespace OutGame::Mission {

class SceneMission;

class MissionCanvas : public BaseSystem::UI::FadeInPanel {
 public:
  bool IsActive() const;
  // Active and not animating: the back key may act on it.
  bool IsIdle() const { return IsActive() && !isAnimating(); }
  // Whether the panel takes touches (its canvas group's raycast flag).
  void SetBlocksRaycasts(bool blocks);
  bool blocksRaycasts() const;

  static void DescribeFields(auto& f) { FadeInPanel::DescribeFields(f); }

 protected:
  static SceneMission* Scene();
  // Every panel re-enables the back key when its opening ends.
  engine::Routine OnStart() override;
};

}  // namespace OutGame::Mission
