/*
 * Fills two mission texts when their objects come up: the dialog asks the mission scene for the
 * selected mission, the announcement asks the game manager for the reward mission. Either one uses
 * mission id 0 when its source is absent.
 */
#include "outgame/mission/BossPanelDialogs.h"

#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "battle/flow/IGameManager.h"
#include "outgame/mission/SceneMission.h"

namespace OutGame::Mission {

void MissionInformationDialog::OnOpen() {
  ZoomInPanel::OnOpen();
  if (selfScroll) selfScroll->SetEnabled(false);
  engine::Ref<MissionInformationDialog> self(this);
  // The callback also runs for closing, so scrolling returns only after the opening animation. The
  // Ref guards against the dialog being gone by then.
  SetOnAnimationDone([self](bool closing) {
    if (self && !closing && self->selfScroll) self->selfScroll->SetEnabled(true);
  });
  const SceneMission* scene = SceneMission::instance();
  if (text) text->SetText(Utility::NameUtility::GetMissionInfomation(scene ? scene->selectedMissionID() : 0));
}

void MissionAnnouncement::Awake() {
  const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
  const std::string name = Utility::NameUtility::GetMissionName(game ? game->RewardMissionID() : 0);
  if (_TEXT) _TEXT->SetText(QoTextExtentions::ID2Text::ToFormattedString("m_self_ordered", name));
}

ENGINE_REGISTER_TYPE(MissionInformationDialog);
ENGINE_REGISTER_TYPE(MissionAnnouncement);

}  // namespace OutGame::Mission
