/*
 * Arms a one-time explanation for each configured kind whose bit is not yet in the read record.
 * Each kind listens for its own mechanic and calls ReserveInvoke when it shows; the shared base
 * then waits for a turn that is not instant, then for the end of the turn announcement, and only
 * then invokes the event. The event's end callback saves the bit. Listener keys pair the trigger
 * with a number, 0 for the next turn, 1 for the announcement and 2 for a charge attack, and
 * removal must use the same pair as adding.
 */
#include "battle/tutorial/LimitedTutorials.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialState.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/turn/TurnManager.h"
#include "data/records/RecordBanker.h"
#include "engine/JsonNumbers.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "foundation/transform/ExTransform.h"

namespace Battle::Tutorial::Limited {

using BaseSystem::EngineExtensions::ExTransform;

void from_json(const nlohmann::json& j, EventData& data) {
  // The reset makes absent fields fall back to None and 0 instead of keeping what the caller's
  // object held.
  data = EventData{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "tutorial entry is not an object", &j);
  if (j.contains("tutorialType")) data.tutorialType = static_cast<TutorialType>(engine::JsonInteger<int32_t>(j.at("tutorialType")));
  if (j.contains("descriptionId")) data.descriptionId = engine::JsonInteger<int32_t>(j.at("descriptionId"));
}

namespace {

// Prefers the button the battle UI already holds and searches the scene only when that one is
// missing.
Hud::LinkAidButton* FindLinkAidButton() {
  if (Hud::BattleUIManager* ui = Hud::BattleUIManager::Instance())
    if (ui->turnUI && ui->turnUI->linkAid) return ui->turnUI->linkAid.Get();
  return engine::FindObjectOfType<Hud::LinkAidButton>();
}

}  // namespace

// ---- the arrangement --------------------------------------------------------------------------

LimitedEventTrigger::~LimitedEventTrigger() { StopWaiting(); }

// The flags tell which listeners are still out, so a second call, such as the destructor's after
// Invoke, removes nothing. reserved_ is left set on purpose of the once-only rule: a trigger that
// has stopped waiting can't be reserved again.
void LimitedEventTrigger::StopWaiting() {
  if (waitingNextTurn_)
    if (TurnManager* turns = turns_.Get()) turns->onNextTurn().Remove(ListenerEvent<int32_t, bool>::KeyOf(this, 0));
  // The announcement belongs to the round presentation: only touched while it is the current one.
  if (waitingAnnounce_)
    if (IRoundPresentation* p = IRoundPresentation::Get(); p && &p->onEndPlayTurnAnnounce() == announce_)
      announce_->Remove(ListenerEvent<>::KeyOf(this, 1));
  waitingNextTurn_ = waitingAnnounce_ = false;
  turns_.Reset();
  announce_ = nullptr;
}

void LimitedEventTrigger::ReserveInvoke() {
  if (reserved_) return;
  reserved_ = true;
  TurnManager* manager = TurnManager::Instance();
  const auto& current = manager ? manager->current() : nullptr;
  // A sequence's order starts as none, so one that has not entered a phase yet still has its
  // announcement ahead, and the wait for another turn is skipped.
  if (current && current->order() == kTurnActionOrderNone) {
    ShowDialogEvent();
    return;
  }
  if (!manager) return;
  turns_ = manager;
  waitingNextTurn_ = true;
  manager->onNextTurn().Add(ListenerEvent<int32_t, bool>::KeyOf(this, 0),
                          [this](int32_t turnCount, bool instant) { OnNextTurn(turnCount, instant); });
}

// An instant turn is let pass with the listener still in place, so the wait goes on to the next
// turn that is not instant.
void LimitedEventTrigger::OnNextTurn(int32_t, bool instant) {
  if (!instant) ShowDialogEvent();
}

// Moves the wait from the turn to its announcement. The turn listener goes first so that later
// turns don't come back here, and waitingAnnounce_ keeps a repeated call from adding the second
// listener twice.
void LimitedEventTrigger::ShowDialogEvent() {
  if (waitingNextTurn_) {
    if (TurnManager* turns = turns_.Get()) turns->onNextTurn().Remove(ListenerEvent<int32_t, bool>::KeyOf(this, 0));
    waitingNextTurn_ = false;
  }
  if (IRoundPresentation* p = IRoundPresentation::Get(); p && !waitingAnnounce_) {
    waitingAnnounce_ = true;
    announce_ = &p->onEndPlayTurnAnnounce();
    announce_->Add(ListenerEvent<>::KeyOf(this, 1), [this] { Invoke(); });
  }
  BattleManager* battle = BattleManager::Instance();
  // Auto play is switched off already at this point, ahead of the window, and the toggle is set to
  // match the mode.
  if (battle && battle->autoMode() != AutoMode::None) {
    battle->SetAutoMode(AutoMode::None);
    engine::SceneObject* hud = Hud::BattleUIManager::Instance() ? Hud::BattleUIManager::Instance()->GetSceneObject() : nullptr;
    if (engine::Transform* button = ExTransform::FindFirstRecursive(hud ? hud->GetTransform() : nullptr, kAutoPlayButtonName))
      if (auto* toggle = button->GetComponentInChildren<engine::Toggle>(true)) toggle->SetIsOn(false);
  }
}

// The listeners are removed before the event runs, so a further announcement can't invoke it
// again.
void LimitedEventTrigger::Invoke() {
  StopWaiting();
  OnInvoke();
}

// ---- the three kinds --------------------------------------------------------------------------

std::vector<Actor*> Activation::activatinableEnemis() {
  std::vector<Actor*> found;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies())
      if (auto* special = enemy ? enemy->GetComponent<SpecialAction>() : nullptr; special && special->Enabled())
        found.push_back(enemy);
  return found;
}

Activation::~Activation() { DisposeAll(); }

void Activation::DisposeAll() {
  for (auto& d : disposables) d.Dispose();
  disposables.clear();
}

// The callback goes to the base before any subscribing, because a subscription can fire inside the
// loop and call ReserveInvoke before this method returns.
void Activation::ReserveEvent(std::function<void()> onInvoke) {
  EventTrigger::ReserveEvent(std::move(onInvoke));
  DisposeAll();
  fired_ = false;
  // A state stream tells its current state at once, so an enemy already active fires here.
  for (Actor* enemy : activatinableEnemis()) {
    ActorStatus* status = enemy->status();
    if (!status) continue;
    disposables.push_back(status->observableSpecialState()
                              .Where([](const SpecialState& s) { return s == SpecialState::Activation; })
                              .Subscribe([this](const SpecialState&) {
                                // Several enemies may activate, or one more than once; only the
                                // first counts.
                                if (fired_) return;
                                fired_ = true;
                                DisposeAll();
                                ReserveInvoke();
                              }));
    if (fired_) break;
  }
  // A subscription that fires at once runs DisposeAll before it has been pushed itself. If the
  // second of three enemies is already active, the callback drops the first subscription, the
  // second is pushed afterwards, the loop breaks before the third, and this call drops the second.
  if (fired_) DisposeAll();
}

std::vector<Actor*> ChargeAttack::activeEnemis() {
  std::vector<Actor*> found;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies())
      if (enemy && enemy->IsAlive()) found.push_back(enemy);
  return found;
}

ChargeAttack::~ChargeAttack() { RemoveListeners(); }

// Enemies are held by Ref, so one that is gone by now is skipped.
void ChargeAttack::RemoveListeners() {
  for (auto& ref : listened_)
    if (Actor* enemy = ref.Get())
      if (ActorEvents* e = enemy->events()) e->onStartChargeAttackAction().Remove(ListenerEvent<>::KeyOf(this, 2));
  listened_.clear();
}

// Listens to the enemies alive at this call. The listeners stay until the event is invoked; charge
// attacks in between reach ReserveInvoke, which ignores them once reserved.
void ChargeAttack::ReserveEvent(std::function<void()> onInvoke) {
  EventTrigger::ReserveEvent([this, onInvoke = std::move(onInvoke)] {
    if (onInvoke) onInvoke();
    RemoveListeners();
  });
  RemoveListeners();
  for (Actor* enemy : activeEnemis())
    if (ActorEvents* e = enemy->events()) {
      e->onStartChargeAttackAction().Add(ListenerEvent<>::KeyOf(this, 2), [this] { ReserveInvoke(); });
      listened_.emplace_back(enemy);
    }
}

LinkAid::~LinkAid() { RemoveListener(); }

void LinkAid::RemoveListener() {
  if (token_)
    if (auto* button = dynamic_cast<Hud::LinkAidButton*>(button_.Get())) button->onEnableLinkAid.Remove(*token_);
  token_.reset();
  button_.Reset();
}

// Drops an earlier subscription first, so reserving again never leaves two. Without a button the
// callback is stored, but nothing is left to trigger it.
void LinkAid::ReserveEvent(std::function<void()> onInvoke) {
  RemoveListener();
  Hud::LinkAidButton* button = FindLinkAidButton();
  EventTrigger::ReserveEvent([this, onInvoke = std::move(onInvoke)] {
    if (onInvoke) onInvoke();
    RemoveListener();
  });
  if (!button) return;
  button_ = button;
  token_ = button->onEnableLinkAid.Add([this](bool enabled) { CheckReserveInvoke(enabled); });
}

// The button reports both directions; only link aid becoming enabled counts.
void LinkAid::CheckReserveInvoke(bool linkAidEnabled) {
  if (linkAidEnabled) ReserveInvoke();
}

// ---- the controller ---------------------------------------------------------------------------

void TutorialEventController::Initialize() {
  engine::Ref<EventSettings> settings = engine::Resources::Load<EventSettings>(EventSettings::kResourcePath);
  if (settings) Initialize(*settings);
}

void TutorialEventController::Initialize(const EventSettings& settings) {
  auto* banker = data::record::RecordBanker::Instance();
  data::record::BattleTutorialReadRecord* record = banker ? banker->battleTutorialReadRecord() : nullptr;
  // Without a read record nothing is armed, as there would be no way to tell what was shown or to
  // store it.
  if (!record) return;
  const int32_t read = record->tutorialReadRecord();
  for (const EventData& entry : settings.events) {
    const auto type = static_cast<int32_t>(entry.tutorialType);
    // With read = 5 (Activation and LinkAid), ChargeAttack gives 5 & 2 = 0 and is armed, while
    // LinkAid gives 5 & 4 = 4 and is skipped. An entry left at None always matches, since read & 0
    // is 0, so it never reaches the switch.
    if ((read & type) == type) continue;
    // When a type is listed twice, the first entry wins.
    if (events.contains(type)) continue;
    std::shared_ptr<EventTrigger> trigger;
    switch (entry.tutorialType) {
      case TutorialType::Activation: trigger = std::make_shared<Activation>(); break;
      case TutorialType::ChargeAttack: trigger = std::make_shared<ChargeAttack>(); break;
      case TutorialType::LinkAid: trigger = std::make_shared<LinkAid>(); break;
      default: break;
    }
    auto event = std::make_shared<DescriptionWindowOpenEvent>(0, trigger, entry.descriptionId);
    // The map takes shared ownership before the start, so the event outlives this loop and is
    // already listed while it starts.
    events.emplace(type, event);
    event->Start([type](int32_t) {
      auto* b = data::record::RecordBanker::Instance();
      data::record::BattleTutorialReadRecord* r = b ? b->battleTutorialReadRecord() : nullptr;
      if (!r) return;
      // The record is read again here, not taken from the value above, so bits saved by another
      // tutorial meanwhile are kept: 1 now stored and type 4 give 5.
      r->SetTutorialReadRecord(r->tutorialReadRecord() | type);
      b->Save(r);
    });
  }
}

ENGINE_REGISTER_TYPE(EventSettings);

}  // namespace Battle::Tutorial::Limited
