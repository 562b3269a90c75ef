/*
 * Builds the result screen from the game manager's last reward record, plays its presentation and
 * turns the button presses into a return to the mission scene. Start launches SetUp, which stores
 * the record, chooses the visible buttons, fills the gauges and waits a bounded time for the
 * voice, then hands over to ManageAnimationCR. That routine runs the animations and dialogs
 * strictly in sequence and opens the button bar last. The stored record is shared by both routines
 * and the click handlers. The routines are static and hold a Ref to the screen, which can be
 * destroyed during a wait, so they test it after resuming.
 */
#include "outgame/mission/ResultScenarioMission.h"

#include <algorithm>

#include "app/EscapeButtonObserver.h"
#include "app/IHelpDialogManager.h"
#include "app/ITutorialResultNext.h"
#include "app/notifications/LocalNotification.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/text/ID2Text.h"
#include "battle/flow/IGameManager.h"
#include "battle/presentation/SoundService.h"
#include "data/master/MissionRows.h"
#include "foundation/transform/GUtility.h"
#include "outgame/lobby/CommonHeader.h"
#include "engine/SceneObject.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Selectable.h"
#include "app/GameDefine.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityGetBuddies.h"
#include "net/models/EntityGetCharacters.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDetail.h"
#include "net/lists/APIResponseCache.h"
#include "net/lists/GameData.h"
#include "net/player/User.h"
#include "outgame/lobby/AutoCompositionResultDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/BossPanelDialogs.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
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

// A negative enum value turns into a huge index in the cast, so the single bounds check covers
// both ends. Null means the slot is missing or unset; Show then does nothing, so a template may
// leave items out.
engine::SceneObject* ResultScenarioMission::Item(ResultButtons button) const {
  const auto index = static_cast<size_t>(button);
  return index < resultItems.size() ? resultItems[index].Get() : nullptr;
}

void ResultScenarioMission::Show(ResultButtons button, bool shown) const {
  if (engine::SceneObject* item = Item(button)) item->SetActive(shown);
}

// Null without a reward record or when the mission has no row, so callers test the result before
// reading it.
std::shared_ptr<Master::mst_missions> ResultScenarioMission::MissionRow() const {
  return _rewardData ? MissionUtility::Mission(_rewardData->missionID) : nullptr;
}

void ResultScenarioMission::Start() { StartRoutine(SetUp(engine::Ref<ResultScenarioMission>(this))); }

// Clears the global escape callback so that it does not outlast the screen, and releases the voice
// that SetUp asked for.
void ResultScenarioMission::OnDestroy() {
  Battle::Presentation::SoundService::UnloadResultVoice();
  app::EscapeButtonObserver::SetCallback(nullptr);
}

// Needs _rewardData to be set. Cards and gauges are separate lists that may differ in length, so
// the loop runs to the longer one and checks each index: with 4 cards and 5 gauges, the pass for i
// = 4 skips the card and still handles the gauge.
void ResultScenarioMission::FillCharacterPanels() {
  const auto& decks = User::decks();
  std::shared_ptr<Ostrel::Network::Models::EntityUserDeck> deck = decks ? decks->Get(_rewardData->deckNumber) : nullptr;
  const auto ids = deck ? deck->CharacterIds() : Ostrel::Network::Models::EntityUserDeck::CharacterIdArray{};
  for (size_t i = 0; i < std::max(characterEXPPanel.size(), characterPanel.size()); ++i) {
    // Slots beyond the deck's array count as empty, and so do all slots when the deck is not
    // found.
    const std::optional<int32_t> id = i < ids.size() ? ids[i] : std::nullopt;
    // The card's slot index counts from 0, as the deck page's cards do.
    if (OutGame::DeckCharacterPanel* card = i < characterPanel.size() ? characterPanel[i].Get() : nullptr)
      card->SetParamesForEntity(id, static_cast<int>(i), _rewardData->deckNumber, OutGame::DeckSelecter::Mode::Result,
                                id && deck ? deck->pc_user_weapon_id : std::string());
    ResultEXPPanel* panel = i < characterEXPPanel.size() ? characterEXPPanel[i].Get() : nullptr;
    if (!panel) continue;
    const Battle::BattleRewardData::ExpInfo* info = nullptr;
    if (id) {
      // Matched by character id, not by position, so the order of the experience list need not
      // follow the deck slots.
      auto found = std::find_if(_rewardData->useCharacterList.begin(), _rewardData->useCharacterList.end(),
                                [&](const auto& entry) { return entry.mstId == *id; });
      if (found != _rewardData->useCharacterList.end()) info = &*found;
    }
    if (!info) {
      // An empty slot or a character without an entry shows no gauge and is not waited for.
      panel->GetSceneObject()->SetActive(false);
      continue;
    }
    // Levels and experience are the character's own, while the acquired amount and the boost come
    // from the record and are the same for the whole deck.
    panel->SetParames(info->level, info->levelLimit, info->exp, info->expLimit, info->nextLevel, info->nextExp,
                      info->nextExpLimit, _rewardData->GetAcquireCharacterExp(),
                      _rewardData->GetBoostValue(static_cast<int32_t>(GameDefine::EfficacyPeriodType::CharacterExpUP)));
  }
}

// Runs once from Start. The button states and gauges must be in place before ManageAnimationCR
// starts, because that routine only animates what was filled here.
engine::Routine ResultScenarioMission::SetUp(engine::Ref<ResultScenarioMission> self) {
  // Escape stays without a handler while the order branch below may still be waiting; the handler
  // is installed after the buttons have been chosen.
  app::EscapeButtonObserver::SetCallback(nullptr);
  self->_rewardData = CurrentRewardData();
  // ManageAnimationCR and FillCharacterPanels dereference the record unchecked and rely on this
  // exit.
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
    // Next is shown only if the following mission's id resolves to a row; the last mission of a
    // chain has none to go to.
    if (mission && !MissionUtility::Mission(mission->next_mission_id)) self->Show(ResultButtons::Next, false);
  } else {
    const auto type = mission ? static_cast<GameDefine::MissionType>(mission->mission_type) : GameDefine::MissionType::Unknown;
    if (type == GameDefine::MissionType::Mines) {
      // The battle queued a refresh of the order lists with the result; the own order's close
      // time comes from it.
      using Ostrel::Network::Lists::APIResponseCache;
      auto queued = [] {
        return APIResponseCache::IsExist() &&
               APIResponseCache::Instance()->isRequestQueued({Ostrel::Network::Lists::ApiKind::OrderList});
      };
      // Polls once per frame until the refresh has left the queue. Reading the order earlier could
      // give a close time from before the battle.
      while (queued()) {
        co_await engine::WaitForNextFrame{};
        if (!self) co_return;
      }
    }
    std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> order;
    if (mission) {
      std::shared_ptr<Master::mst_areas> area = MissionUtility::Area(mission->mst_area_id);
      if (area) order = MissionUtility::OrderArea(MissionUtility::TypeOf(area.get()), area->id);
    }
    // Must come before FillMissionText, which passes a pointer to this stored lineup. Without an
    // order the optional stays empty and the text gets null.
    if (order) self->_missionData.emplace(order);
    self->Show(ResultButtons::Next, false);
    // Closed needs a Mines mission, an own order and a close time strictly in the past. With a
    // close time of 12:00:00, a check at 12:00:01 offers the reward and hides Retry, while a check
    // at exactly 12:00:00 still offers Retry and leaves the switch to EndMissionTime.
    const bool closed = type == GameDefine::MissionType::Mines && order && order->owner_mission &&
                        order->owner_mission->closed_at && *order->owner_mission->closed_at < app::TimeManager::Now();
    self->Show(ResultButtons::RewardReceive, closed);
    self->Show(ResultButtons::Retry, !closed);
    // For this type Retry stays visible but cannot be pressed.
    if (type == GameDefine::MissionType::Others)
      if (engine::SceneObject* retry = self->Item(ResultButtons::Retry))
        if (auto* button = retry->GetComponentInChildren<engine::Selectable>(true)) button->SetInteractable(false);
    if (mission) self->FillMissionText(*mission);
    self->Show(ResultButtons::_MissionText, true);
  }
  if (self->playerExpPanel && reward.PlayerExpInfo) {
    const auto& p = *reward.PlayerExpInfo;
    self->playerExpPanel->SetParames(p.level, p.levelLimit, p.exp, p.expLimit, p.nextLevel, p.nextExp, p.nextExpLimit,
                                     reward.GetAcquirePlayerExp(),
                                     reward.GetBoostValue(static_cast<int32_t>(GameDefine::EfficacyPeriodType::UserExpUP)));
  }
  if (OutGame::CommonHeader::IsExist()) OutGame::CommonHeader::instance()->SetIsDirty(true);
  engine::Ref<ResultScenarioMission> weak = self;
  // The observer is global and may call back late, so it holds a Ref and tests it instead of
  // capturing the raw pointer.
  app::EscapeButtonObserver::SetCallback([weak] {
    if (weak) weak->OnEscape();
  });
  self->FillCharacterPanels();

  // A voice that fails to load still counts as loaded; one that never answers is given up on.
  auto loaded = std::make_shared<bool>(false);
  // The flag is shared because the answer may arrive after the wait below has given up and the
  // routine has ended. A late clip is still stored, and it plays if it arrives before
  // ManageAnimationCR reaches the voice.
  Battle::Presentation::SoundService::LoadResultVoiceAsync([weak, loaded](engine::AudioClip* clip) {
    *loaded = true;
    if (weak) weak->_resultVoice = clip;
  });
  // Counts unscaled time, so a paused or slowed game clock cannot stretch the limit. Frames of 0.5
  // s would end the wait after 20 of them.
  float waited = 0;
  while (!*loaded && waited < VOICE_LOAD_TIMEOUT) {
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    waited += engine::Time::UnscaledDeltaTime();
  }
  if (!*loaded) engine::Debug::LogWarning("ResultScenarioMission: the result voice did not load in time");
  self->StartRoutine(ManageAnimationCR(self));
}

// Does nothing if the item or its text component is missing. The callback swaps Retry for the
// reward button when the count-down ends with the screen still open.
void ResultScenarioMission::FillMissionText(const Master::mst_missions& mission) {
  engine::SceneObject* item = Item(ResultButtons::_MissionText);
  auto* text = item ? item->GetComponent<ResultMissionTimeText>() : nullptr;
  if (!text) return;
  engine::Ref<ResultScenarioMission> self(this);
  text->SetParams(mission.mission_type, _missionData ? &*_missionData : nullptr, [self] {
    if (self) self->EndMissionTime();
  });
}

// The group is tested again after each frame since it may go away during the fade. The alpha is
// clamped because the last frame usually overshoots: with max 0.5 and time 0.3, 0.15 s gives 0.25,
// and 0.36 s would give 0.6 but is held at 0.5. A time of 0 skips the loop and leaves the alpha at
// 0.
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

// Plays the first state and returns its length in seconds for the caller to wait on. A missing
// animation or one without states gives 0, so the presentation moves on instead of stalling.
float PlayClip(engine::Animation* animation) {
  if (!animation) return 0;
  const std::vector<engine::AnimationState*> states = animation->States();
  if (states.empty()) return 0;
  animation->Play(states.front()->Name());
  return states.front()->Length();
}

}  // namespace

// Steps that the player must finish are awaited one by one, so two dialogs of this sequence are
// not open together. A step without data or without its dialog is skipped.
engine::Routine ResultScenarioMission::ManageAnimationCR(engine::Ref<ResultScenarioMission> self) {
  const float title = PlayClip(self->titleAnimation.Get());
  // The fade is started, not awaited, so it runs alongside the title. A scenario mission gets a
  // fully opaque background, a battle a half transparent one.
  if (self->_rewardData->isScenario)
    self->StartRoutine(BGAnimation(self->BGInScenario, 1.0F, FADE_TIME));
  else
    self->StartRoutine(BGAnimation(self->BGInBattle, 0.5F, FADE_TIME));
  co_await engine::WaitForSeconds{title};
  if (!self) co_return;
  // Null if the load failed or has not answered by now; the sequence then goes on silently.
  if (self->_resultVoice) Battle::Presentation::SoundService::PlayVoice(self->_resultVoice.Get());
  co_await engine::WaitForSeconds{PlayClip(self->slideInAnimation.Get())};
  if (!self) co_return;
  co_await engine::WaitForSeconds{FADE_TIME};
  if (!self) co_return;
  if (self->playerExpPanel) {
    self->playerExpPanel->SetIsAnimation(true);
    engine::Ref<ResultEXPPanel> panel = self->playerExpPanel;
    // The predicate also ends when the panel is gone, since a destroyed gauge would never report
    // its end.
    co_await engine::WaitUntil{[panel] { return !panel || panel->isEndAnimation(); }};
    if (!self) co_return;
  }
  for (auto& panel : self->characterEXPPanel)
    if (panel) panel->SetIsAnimation(true);
  // A destroyed screen must end the wait as well; the check after it then leaves the routine.
  co_await engine::WaitUntil{[self] { return !self || self->IsEndCharacterPanelAnimation(); }};
  if (!self) co_return;

  const Battle::BattleRewardData& reward = *self->_rewardData;
  if (reward.rankUpInfo && reward.rankUpInfo->isRankup && self->rankUpResultDialog) {
    if (Utility::LocalNotification::IsExist())
      Utility::LocalNotification::Instance()->ClearNotification(Utility::LocalNotification::NotificationType::RECOVERY);
    auto info = reward.rankUpInfo;
    co_await WaitClosed(self, [self, info](std::function<void()> closed) {
      RankUpResultDialog* dialog = self->rankUpResultDialog.Get();
      dialog->Construct(*info);
      // The handler is called for opening and closing alike. Only the closing call may release the
      // wait, or the next dialog would appear on top of this one.
      dialog->SetOnAnimationDone([closed](bool closing) {
        if (closing) closed();
      });
      dialog->GetSceneObject()->SetActive(true);
      dialog->Open();
      return true;
    });
    if (!self) co_return;
  }

  if (std::vector<Outgame::ItemContentData> firstClear = reward.GetfirstCrearItem();
      !firstClear.empty() && self->firstCompleteRewardDialog) {
    co_await WaitClosed(self, [self, firstClear](std::function<void()> closed) mutable {
      self->firstCompleteRewardDialog->Open(std::move(firstClear), std::move(closed));
      return true;
    });
    if (!self) co_return;
  }

  // Picks out the medals that acquired characters and buddies were converted into; converted items
  // of other types are left out of the dialog.
  if (reward.acquireResult) {
    std::vector<Outgame::ItemContentData> medals;
    auto collect = [&medals](const auto& result) {
      if (!result || !result->converted_items) return;
      for (const auto& unit : *result->converted_items)
        if (unit && unit->item_type == static_cast<int32_t>(GameDefine::MasterItemType::Medals)) medals.emplace_back(*unit);
    };
    collect(reward.acquireResult->character);
    collect(reward.acquireResult->buddy);
    // Either list alone is enough to show the dialog.
    if (!reward.AutoCompositionBuddies.empty() || !medals.empty()) {
      auto buddies = reward.AutoCompositionBuddies;
      co_await WaitClosed(self, [self, buddies, medals](std::function<void()> closed) mutable {
        return OutGame::AutoCompositionResultDialog::Create(self->GetTransform()->Parent(), {}, buddies, medals,
                                                            std::move(closed)) != nullptr;
      });
      if (!self) co_return;
    }
  }

  if (const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get()) {
    const auto helper = game->Helper();
    const auto relationship = helper ? static_cast<GameDefine::Relationship>(helper->relationship) : GameDefine::Relationship::None;
    // The offer needs a helper whose relationship is None or Follower and a free place in the
    // followed list. The comparison is strict: with a limit of 50, 49 entries still allow the
    // offer and 50 do not.
    const bool offer = helper &&
                       (relationship == GameDefine::Relationship::None || relationship == GameDefine::Relationship::Follower) &&
                       static_cast<int64_t>(Ostrel::Network::Lists::GameData::followedList.size()) < User::followedLimit();
    if (offer) {
      co_await WaitClosed(self, [self](std::function<void()> closed) {
        self->_followPanel = OutGameManager::InstantiateTemplate<PartnerFollowPanel>(FOLLOW_PANEL_TEMPLATE, self->GetTransform());
        if (!self->_followPanel) return false;
        engine::Ref<ResultScenarioMission> weak = self;
        self->_followPanel->onZoomInDone([weak](bool isOut) {
          if (weak) weak->OnFollowPanelDone(isOut);
        });
        self->_followPanel->Open();
        // The routine's own handler replaces the one above: the bar opens in the last step.
        self->_followPanel->onZoomInDone([closed](bool isOut) {
          if (isOut) closed();
        });
        return true;
      });
      if (!self) co_return;
    }
  }

  const std::shared_ptr<Master::mst_missions> mission = self->MissionRow();
  // The announcement and the help dialog are not waited for, so the button bar opens without
  // regard to them.
  if (MissionEntryState::Get().isOrder && mission &&
      static_cast<GameDefine::MissionType>(mission->mission_type) == GameDefine::MissionType::Mines && reward.isFirstOrder)
    OutGameManager::InstantiateTemplateObject(MissionAnnouncement::TEMPLATE_NAME, OutGameManager::overlayCanvas());
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    self->StartRoutine(help->Show(DISPLAY_ID, reward.missionID));
  if (self->_BUTTONS) self->_BUTTONS->Open();
  // From here on OnEscape may leave the screen; before this it cannot cut the presentation short.
  self->_buttonsOpened = true;
}

// The flag is shared since the dialog may keep the callback longer than this routine lives. If
// `open` returns false no dialog came up and there is nothing to wait for. The wait also ends when
// the screen is destroyed, so callers must test `self` afterwards.
engine::Routine ResultScenarioMission::WaitClosed(engine::Ref<ResultScenarioMission> self,
                                                  std::function<bool(std::function<void()>)> open) {
  auto closed = std::make_shared<bool>(false);
  if (!open([closed] { *closed = true; })) co_return;
  co_await engine::WaitUntil{[self, closed] { return !self || *closed; }};
}

void ResultScenarioMission::OnFollowPanelDone(bool isOut) {
  if (!isOut) return;
  if (_BUTTONS) _BUTTONS->Open();
  _buttonsOpened = true;
}

// Missing and inactive gauges count as finished. FillCharacterPanels deactivates the ones without
// data, and those would otherwise block the sequence. An empty list is finished at once.
bool ResultScenarioMission::IsEndCharacterPanelAnimation() const {
  return std::all_of(characterEXPPanel.begin(), characterEXPPanel.end(), [](const engine::Ref<ResultEXPPanel>& panel) {
    return !panel || !panel->GetSceneObject()->ActiveInHierarchy() || panel->isEndAnimation();
  });
}

// The scene change uses a free function and no member, so nothing of the screen is touched after
// Destroy. Callers that want a certain mission selected record it before calling this.
void ResultScenarioMission::Leave() {
  engine::Destroy(GetSceneObject());
  ChangeToMissionScene(SCENE_CHANGE_TIME);
}

void ResultScenarioMission::OnClickNext() {
  // The tutorial's two battles lead on to its next story, not to the mission scene.
  if (!User::isTutorialDone() && _rewardData && (_rewardData->missionID == 0 || _rewardData->missionID == 1)) {
    // Copied first, because the record belongs to the screen that is destroyed on the next line.
    const int32_t finished = _rewardData->missionID;
    engine::Destroy(GetSceneObject());
    if (app::ITutorialResultNext* tutorial = app::ServiceSlot<app::ITutorialResultNext>::Get()) tutorial->OnResultNext(finished);
    return;
  }
  const std::shared_ptr<Master::mst_missions> mission = MissionRow();
  if (!mission) return Leave();
  // Checked before the screen goes, so the player lands on the mission scene after the message.
  std::shared_ptr<Master::mst_areas> area = MissionUtility::Area(mission->mst_area_id);
  // The area may have ended while the battle was running. In that case no next mission is recorded
  // and the player returns without a selection from here.
  if (!area || app::TimeManager::TryParseOrDefault(area->end_at) < app::TimeManager::Now()) {
    Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK,
                                    QoTextExtentions::ID2Text::ToText("m_result_next_end_error"), nullptr);
    return Leave();
  }
  MissionEntryState::ReturnFromResult(mission->next_mission_id, mission->id, false);
  Leave();
}

// Stamina equal to the cost is enough: with a cost of 10, 10 goes on and 9 opens the recovery
// dialog and keeps this screen. Nothing is deducted here. The mission's own id is passed as both
// target and origin, with true where OnClickNext passes false.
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

// The panel is created beside this screen under the same parent, so its close handler tests
// whether the screen still exists before swapping the buttons back.
void ResultScenarioMission::OnClickRewardReceive() {
  auto* panel = SelfOrderRewardPanel::Create(GetTransform()->Parent());
  if (!panel) return;
  panel->orderArea = _missionData ? _missionData->orderArea : nullptr;
  engine::Ref<ResultScenarioMission> self(this);
  panel->SetOnAnimationDone([self](bool closing) {
    if (!self || !closing) return;
    self->Show(ResultButtons::RewardReceive, false);
    self->Show(ResultButtons::Retry, true);
  });
}

// Brings the buttons to the same state SetUp chooses for an order that was already closed on
// entry.
void ResultScenarioMission::EndMissionTime() {
  Show(ResultButtons::RewardReceive, true);
  Show(ResultButtons::Retry, false);
}

// One press does one thing, in order: close the top window, else close the rank-up dialog, else
// leave. While the rank-up dialog is still zooming in, the press reaches the last check, which
// fails because the bar is not open yet.
void ResultScenarioMission::OnEscape() {
  using BaseSystem::UI::OutOfWindow;
  if (OutOfWindow::IsExist() && OutOfWindow::Instance()->IsWindowExist()) {
    OutOfWindow::Instance()->Close();
    return;
  }
  if (rankUpResultDialog && rankUpResultDialog->GetSceneObject()->ActiveInHierarchy() && rankUpResultDialog->isOpened()) {
    rankUpResultDialog->Close();
    return;
  }
  engine::SceneObject* end = Item(ResultButtons::BattleEnd);
  // Quits only where the end button itself could be used, so hiding that button also disables
  // leaving by escape.
  if (_buttonsOpened && end && end->ActiveInHierarchy()) OnClickQuit();
}

ENGINE_REGISTER_TYPE(ResultScenarioMission);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickNext);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickRetry);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickQuit);
ENGINE_REGISTER_EVENT_METHOD(ResultScenarioMission, OnClickRewardReceive);

}  // namespace OutGame::Mission
