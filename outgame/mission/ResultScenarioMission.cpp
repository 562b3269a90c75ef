#include "outgame/mission/ResultScenarioMission.h"

#include <algorithm>

#include "app/EscapeButtonObserver.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/text/ID2Text.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "foundation/transform/GUtility.h"
#include "outgame/lobby/CommonHeader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Selectable.h"
#include "app/GameDefine.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"
#include "outgame/mission/MissionEntryState.h"
#include "outgame/mission/MissionUtility.h"
#include "ui/CommonDialogue.h"
#include "ui/OutOfWindow.h"

namespace OutGame::Mission {

namespace {

using Ostrel::Network::User;

void ChangeToMissionScene(float time) {
  if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
    changer->ChangeScene(MissionEntryState::SCENE_NAME, time, false);
}

// The game manager's reward record of the last won battle.
std::shared_ptr<Battle::BattleRewardData> CurrentRewardData() {
  const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
  return game ? game->CurrentBattleRewardData() : nullptr;
}

}  // namespace

engine::SceneObject* ResultScenarioMission::Item(ResultButtons button) const {
  const auto index = static_cast<size_t>(button);
  return index < resultItems.size() ? resultItems[index].Get() : nullptr;
}

void ResultScenarioMission::Show(ResultButtons button, bool shown) const {
  if (engine::SceneObject* item = Item(button)) item->SetActive(shown);
}

std::shared_ptr<Master::mst_missions> ResultScenarioMission::MissionRow() const {
  return _rewardData ? MissionUtility::Mission(_rewardData->missionID) : nullptr;
}

void ResultScenarioMission::Start() { StartRoutine(SetUp(engine::Ref<ResultScenarioMission>(this))); }

void ResultScenarioMission::OnDestroy() {
  // The result voice is not loaded by this screen yet, so there is nothing to unload.
  app::EscapeButtonObserver::SetCallback(nullptr);
}

void ResultScenarioMission::FillCharacterPanels() {
  const auto& decks = User::decks();
  std::shared_ptr<Ostrel::Network::Models::EntityUserDeck> deck = decks ? decks->Get(_rewardData->deckNumber) : nullptr;
  for (size_t i = 0; i < characterEXPPanel.size(); ++i) {
    ResultEXPPanel* panel = characterEXPPanel[i].Get();
    if (!panel) continue;
    const auto& ids = deck ? deck->CharacterIds() : Ostrel::Network::Models::EntityUserDeck::CharacterIdArray{};
    const std::optional<int32_t> id = i < ids.size() ? ids[i] : std::nullopt;
    const Battle::BattleRewardData::ExpInfo* info = nullptr;
    if (id) {
      auto found = std::find_if(_rewardData->useCharacterList.begin(), _rewardData->useCharacterList.end(),
                                [&](const auto& entry) { return entry.mstId == *id; });
      if (found != _rewardData->useCharacterList.end()) info = &*found;
    }
    if (!info) {
      // An empty slot or a character without an entry shows no gauge and is not waited for.
      panel->GetSceneObject()->SetActive(false);
      continue;
    }
    panel->SetParames(info->level, info->levelLimit, info->exp, info->expLimit, info->nextLevel, info->nextExp,
                      info->nextExpLimit, _rewardData->GetAcquireCharacterExp(),
                      _rewardData->GetBoostValue(static_cast<int32_t>(GameDefine::EfficacyPeriodType::CharacterExpUP)));
  }
}

engine::Routine ResultScenarioMission::SetUp(engine::Ref<ResultScenarioMission> self) {
  app::EscapeButtonObserver::SetCallback(nullptr);
  self->_rewardData = CurrentRewardData();
  if (!self->_rewardData) co_return;
  const auto& reward = *self->_rewardData;
  if (!User::isTutorialDone()) {
    for (const char* name : {"ButtonEnd", "ButtonRetry"})
      if (engine::Transform* found = Utility::GUtility::SearchTransform(self->GetTransform(), name, true))
        found->GetSceneObject()->SetActive(false);
  }
  const std::shared_ptr<Master::mst_missions> mission = self->MissionRow();
  if (!MissionEntryState::Get().isOrder) {
    self->Show(ResultButtons::Next, true);
    self->Show(ResultButtons::_MissionText, false);
    self->Show(ResultButtons::RewardReceive, false);
    if (mission && !MissionUtility::Mission(mission->next_mission_id)) self->Show(ResultButtons::Next, false);
  } else {
    const auto type = mission ? static_cast<GameDefine::MissionType>(mission->mission_type) : GameDefine::MissionType::Unknown;
    self->Show(ResultButtons::Next, false);
    std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> order;
    if (mission) {
      std::shared_ptr<Master::mst_areas> area = MissionUtility::Area(mission->mst_area_id);
      if (area) order = MissionUtility::OrderArea(MissionUtility::TypeOf(area.get()), area->id);
    }
    const bool closed = type == GameDefine::MissionType::Mines && order && order->owner_mission &&
                        order->owner_mission->closed_at && *order->owner_mission->closed_at < app::TimeManager::Now();
    self->Show(ResultButtons::RewardReceive, closed);
    self->Show(ResultButtons::Retry, !closed);
    if (type == GameDefine::MissionType::Others)
      if (engine::SceneObject* retry = self->Item(ResultButtons::Retry))
        if (auto* button = retry->GetComponentInChildren<engine::Selectable>(true)) button->SetInteractable(false);
    // The order's remaining time is not counted down here yet; the line is shown as it stands.
    self->Show(ResultButtons::_MissionText, true);
  }
  if (self->playerExpPanel && reward.PlayerExpInfo) {
    const auto& p = *reward.PlayerExpInfo;
    self->playerExpPanel->SetParames(p.level, p.levelLimit, p.exp, p.expLimit, p.nextLevel, p.nextExp, p.nextExpLimit,
                                     reward.GetAcquirePlayerExp(),
                                     reward.GetBoostValue(static_cast<int32_t>(GameDefine::EfficacyPeriodType::UserExpUP)));
  }
  engine::Ref<ResultScenarioMission> weak = self;
  app::EscapeButtonObserver::SetCallback([weak] {
    if (weak) weak->OnEscape();
  });
  self->FillCharacterPanels();
  self->StartRoutine(ManageAnimationCR(self));
}

engine::Routine ResultScenarioMission::BGAnimation(engine::Ref<engine::CanvasGroup> canvasGroup, float max, float time) {
  float elapsed = 0;
  if (canvasGroup) canvasGroup->SetAlpha(0);
  while (canvasGroup && elapsed < time) {
    co_await engine::WaitForNextFrame{};
    if (!canvasGroup) co_return;
    elapsed += engine::Time::UnscaledDeltaTime();
    canvasGroup->SetAlpha(std::min(max, max * elapsed / time));
  }
}

namespace {

float PlayClip(engine::Animation* animation) {
  if (!animation) return 0;
  const std::vector<engine::AnimationState*> states = animation->States();
  if (states.empty()) return 0;
  animation->Play(states.front()->Name());
  return states.front()->Length();
}

}  // namespace

engine::Routine ResultScenarioMission::ManageAnimationCR(engine::Ref<ResultScenarioMission> self) {
  const float title = PlayClip(self->titleAnimation.Get());
  if (self->_rewardData->isScenario)
    self->StartRoutine(BGAnimation(self->BGInScenario, 1.0F, FADE_TIME));
  else
    self->StartRoutine(BGAnimation(self->BGInBattle, 0.5F, FADE_TIME));
  co_await engine::WaitForSeconds{title};
  if (!self) co_return;
  co_await engine::WaitForSeconds{PlayClip(self->slideInAnimation.Get())};
  if (!self) co_return;
  co_await engine::WaitForSeconds{FADE_TIME};
  if (!self) co_return;
  if (self->playerExpPanel) {
    self->playerExpPanel->SetIsAnimation(true);
    engine::Ref<ResultEXPPanel> panel = self->playerExpPanel;
    co_await engine::WaitUntil{[panel] { return !panel || panel->isEndAnimation(); }};
    if (!self) co_return;
  }
  for (auto& panel : self->characterEXPPanel)
    if (panel) panel->SetIsAnimation(true);
  co_await engine::WaitUntil{[self] { return !self || self->IsEndCharacterPanelAnimation(); }};
  if (!self) co_return;
  if (self->_BUTTONS) self->_BUTTONS->Open();
  self->_buttonsOpened = true;
}

bool ResultScenarioMission::IsEndCharacterPanelAnimation() const {
  return std::all_of(characterEXPPanel.begin(), characterEXPPanel.end(), [](const engine::Ref<ResultEXPPanel>& panel) {
    return !panel || !panel->GetSceneObject()->ActiveInHierarchy() || panel->isEndAnimation();
  });
}

void ResultScenarioMission::Leave() {
  engine::Destroy(GetSceneObject());
  ChangeToMissionScene(SCENE_CHANGE_TIME);
}

void ResultScenarioMission::OnClickNext() {
  const std::shared_ptr<Master::mst_missions> mission = MissionRow();
  if (!mission) return Leave();
  // Checked before the screen goes, so the player lands on the mission scene after the message.
  std::shared_ptr<Master::mst_areas> area = MissionUtility::Area(mission->mst_area_id);
  if (!area || app::TimeManager::TryParseOrDefault(area->end_at) < app::TimeManager::Now()) {
    Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK,
                                    QoTextExtentions::ID2Text::ToText("m_result_next_end_error"), nullptr);
    return Leave();
  }
  MissionEntryState::ReturnFromResult(mission->next_mission_id, mission->id, false);
  Leave();
}

void ResultScenarioMission::OnClickRetry() {
  const std::shared_ptr<Master::mst_missions> mission = MissionRow();
  if (!mission) return Leave();
  if (User::stamina() < mission->use_amount) {
    if (OutGame::CommonHeader::IsExist()) OutGame::CommonHeader::instance()->OpenSPRecoveryDialogue();
    return;
  }
  MissionEntryState::ReturnFromResult(mission->id, mission->id, true);
  Leave();
}

void ResultScenarioMission::OnClickQuit() { Leave(); }

void ResultScenarioMission::EndMissionTime() {
  Show(ResultButtons::RewardReceive, true);
  Show(ResultButtons::Retry, false);
}

void ResultScenarioMission::OnEscape() {
  using BaseSystem::UI::OutOfWindow;
  if (OutOfWindow::IsExist() && OutOfWindow::Instance()->IsWindowExist()) {
    OutOfWindow::Instance()->Close();
    return;
  }
  engine::SceneObject* end = Item(ResultButtons::BattleEnd);
  if (_buttonsOpened && end && end->ActiveInHierarchy()) OnClickQuit();
}

ENGINE_REGISTER_TYPE(ResultScenarioMission);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickNext);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickRetry);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickQuit);

}  // namespace OutGame::Mission
