/*
 * Ties a step panel to its own scene object and canvas group, and gives the back key back once an
 * opening animation has ended.
 */
#include "outgame/mission/MissionCanvas.h"

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/mission/SceneMission.h"

namespace OutGame::Mission {

bool MissionCanvas::IsActive() const { return GetSceneObject()->ActiveInHierarchy(); }

// Without a canvas group this does nothing, and blocksRaycasts() then reports false.
void MissionCanvas::SetBlocksRaycasts(bool blocks) {
  if (engine::CanvasGroup* group = GetSceneObject()->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(blocks);
}

bool MissionCanvas::blocksRaycasts() const {
  const engine::CanvasGroup* group = GetSceneObject()->GetComponent<engine::CanvasGroup>();
  return group && group->BlocksRaycasts();
}

SceneMission* MissionCanvas::Scene() { return SceneMission::instance(); }

engine::Routine MissionCanvas::OnStart() {
  SetOnAnimationDone([](bool closing) {
    // A finished closing leaves the key's state alone.
    if (!closing) SceneMission::SetBackKeyDisabled(false);
  });
  co_await FadeInPanel::OnStart();
}

}  // namespace OutGame::Mission
