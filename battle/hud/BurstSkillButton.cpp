/*
 * Drives a toggle that reserves the skill in slot 0, and keeps its look in step with the gauge,
 * the reservation, forced activation and the skill's seal. Initialize binds to the target and
 * installs the toggle handler, which writes the reservation, rebuilds the turn sequence and
 * redraws. Update polls the burst flag and remaining turns, while death, rebirth, sealing and turn
 * end come in as events. UpdateBurstDisplay is the shared redraw and reads its inputs afresh.
 * Unbind releases the listeners and subscriptions, and runs before each new binding and on
 * destruction.
 */
#include "battle/hud/BurstSkillButton.h"

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/WindowManager.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/resources/ActorAssets.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/TurnManager.h"
#include "data/records/RecordBanker.h"
#include "engine/TypeRegistry.h"

namespace Battle::Hud {

namespace {

constexpr size_t kBurstSlot = 0;

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

Burst::BurstGauge* BurstSkillButton::gauge() const {
  Actor* actor = target();
  return actor ? dynamic_cast<Burst::BurstGauge*>(actor->BurstGauge()) : nullptr;
}

bool BurstSkillButton::forceActivation() const {
  Actor* actor = target();
  auto* force = actor ? actor->GetComponent<ForceActivation>() : nullptr;
  return force && force->Enabled();
}

SkillStatus* BurstSkillButton::burstSkill() const {
  Actor* actor = target();
  ActorStatus* status = actor ? actor->status() : nullptr;
  // An empty skill list gives null instead of an out-of-range lookup, so callers must test the
  // result.
  return status && !status->skills().empty() ? status->skill(static_cast<int32_t>(kBurstSlot)) : nullptr;
}

bool BurstSkillButton::targetAlive() const {
  Actor* actor = target();
  ActorStatus* status = actor ? actor->status() : nullptr;
  return status && status->hp() > 0;
}

// Stricter than burstSkillAvailable: it also asks for an enabled skill, and needs the burst flag
// even under forced activation. In ordinary burst with a sealed skill, the button still takes
// touches, but this returns false and the confirm window cannot switch the toggle on.
bool BurstSkillButton::available() const {
  Burst::BurstGauge* burst = gauge();
  SkillStatus* skill = burstSkill();
  return targetAlive() && burst && burst->IsBurst() && burstAbilityEnable_ && skill && skill->enabled();
}

bool BurstSkillButton::burstSkillAvailable() const {
  if (!targetAlive()) return false;
  const bool forced = forceActivation();
  Burst::BurstGauge* burst = gauge();
  // Without forcing, the burst flag decides alone. Under forcing the flag is ignored and
  // burstAbilityEnable_ decides, so forced with the ability off gives false even in burst.
  return (burst && burst->IsBurst() && !forced) || (forced && burstAbilityEnable_);
}

std::string BurstSkillButton::burstRemainText() const {
  if (forceActivation()) return HudLabel("b_rest_turn_infinity");
  Burst::BurstGauge* burst = gauge();
  return HudFormattedLabel("b_burst_mode_rest_turn", burst ? burst->RemainTurn() : 0);
}

bool BurstSkillButton::reserved() const {
  Actor* actor = target();
  auto* turn = actor ? actor->GetComponent<CharacterTurnAction>() : nullptr;
  return turn && turn->SkillReserved()[kBurstSlot];
}

void BurstSkillButton::Unbind() {
  burstAbilityAbleDisposable_.Dispose();
  enabledDisposable_.Dispose();
  if (Actor* previous = bound_.Get())
    if (ActorEvents* events = previous->events()) {
      events->onDeadFinish().Remove(this, &BurstSkillButton::OnDeadFinish);
      events->onReborn().Remove(this, &BurstSkillButton::OnReborn);
      // The forced-activation listener is a lambda under a key made from this, so there is no
      // member function to name and removal goes by owner.
      events->onChangedForceActivationState().RemoveAllOf(this);
    }
  BindEndTurn(false);
  bound_ = nullptr;
  // The next Update then treats its reading as the first, whatever the last actor left behind.
  watched_ = false;
}

void BurstSkillButton::BindEndTurn(bool bind) {
  TurnManager* turns = TurnManager::Instance();
  if (!turns) return;
  // Removing first makes a repeated bind harmless: the listener is held once at most.
  turns->onEndTurn().Remove(this, &BurstSkillButton::OnEndTurn);
  if (bind) turns->onEndTurn().Add(this, &BurstSkillButton::OnEndTurn);
}

void BurstSkillButton::ChangeTarget(Actor*) { Unbind(); }

void BurstSkillButton::OnDestroy() { Unbind(); }

void BurstSkillButton::Initialize() {
  SkillUI<Actor*>::Initialize();
  Unbind();
  Actor* actor = target();
  if (!actor) return;
  bound_ = actor;
  engine::Ref<BurstSkillButton> self(this);
  if (ActorEvents* events = actor->events()) {
    events->onDeadFinish().Add(this, &BurstSkillButton::OnDeadFinish);
    events->onReborn().Add(this, &BurstSkillButton::OnReborn);
  }
  onValueChanged = [self](bool on) {
    if (!self) return;
    Actor* character = self->target();
    // The reservation is written before the sequence is rebuilt, so the new sequence can take it
    // in, and before the redraw, which reads it back through reserved().
    if (auto* turn = character ? character->GetComponent<CharacterTurnAction>() : nullptr)
      turn->ReserveSkill(static_cast<int32_t>(kBurstSlot), on);
    if (TurnManager* turns = TurnManager::Instance()) turns->BuildSequence();
    // Turn end is watched only once the toggle goes on; OnEndTurn drops the listener again.
    if (on) self->BindEndTurn(true);
    self->UpdateBurstDisplay();
  };
  if (auto* force = actor->GetComponent<ForceActivation>()) {
    burstAbilityAbleDisposable_ = force->observableBurstAbilityEnable().Subscribe([self](bool enable) {
      if (!self) return;
      self->burstAbilityEnable_ = enable;
      self->UpdateBurstDisplay();
    });
    if (force->Enabled())
      if (ActorEvents* events = actor->events())
        events->onChangedForceActivationState().Add(ActorEvents::BoolEvent::KeyOf(this, uint64_t{1}), [self](bool) {
          if (self) self->UpdateBurstDisplay();
        });
  } else {
    // A previous target may have left this false, and without the component no subscription would
    // set it back.
    burstAbilityEnable_ = true;
  }
  if (SkillStatus* skill = burstSkill())
    enabledDisposable_ = skill->observableEnabled().Subscribe([self](bool enabled) {
      if (self) self->OnChangedSkillEnabled(enabled);
    });
  SetInteractable(burstSkillAvailable());
  SkillStatus* skill = burstSkill();
  Show(sealIcon, skill && !skill->enabled());
  UpdateBurstDisplay();
  Update();
}

void BurstSkillButton::Update() {
  Burst::BurstGauge* burst = bound_ ? gauge() : nullptr;
  if (!burst) return;
  const bool isBurst = burst->IsBurst();
  const int32_t remain = burst->RemainTurn();
  const bool first = !watched_;
  watched_ = true;
  // The text is written only in burst, but lastRemainTurn_ follows the count outside it too. If
  // the count goes from 0 to 3 one poll before the flag rises, the next poll sees no change in the
  // count, and OnBurstChange writes the text instead.
  if ((first || remain != lastRemainTurn_) && isBurst && burstRestTurn) burstRestTurn->SetText(burstRemainText());
  lastRemainTurn_ = remain;
  if (first || isBurst != lastBurst_) {
    lastBurst_ = isBurst;
    OnBurstChange(isBurst);
  }
}

void BurstSkillButton::UpdateBurstDisplay() {
  const bool isReserved = reserved();
  const bool usable = burstSkillAvailable();
  // A reservation hides the burst text and the turn count, while the frame, icon and touch state
  // follow usable alone.
  Show(burstText, !isReserved);
  if (burstRestTurn) burstRestTurn->GetSceneObject()->SetActive(!isReserved && usable);
  Show(burstFrame, usable);
  SetIconImage(usable ? abledSprite.Get() : disabledSprite.Get());
  SetInteractable(usable);
}

void BurstSkillButton::OnBurstChange(bool isBurst) {
  if (isBurst && burstRestTurn) burstRestTurn->SetText(burstRemainText());
  // Leaving burst switches the toggle off; entering it restores the toggle from the character's
  // reservation.
  SetIsOn(reserved() && isBurst);
  UpdateBurstDisplay();
  SetInteractable(burstSkillAvailable());
}

// Only the touch state changes here; the frame and icon stay as they are until the next redraw.
void BurstSkillButton::OnDeadFinish() { SetInteractable(false); }

void BurstSkillButton::OnReborn() {
  SetInteractable(burstSkillAvailable());
  UpdateBurstDisplay();
}

void BurstSkillButton::OnEndTurn(int32_t /*turn*/, bool instant) {
  // An instant turn end keeps both the toggle and the listener, so the button goes on waiting for
  // an ordinary one.
  if (instant) return;
  SetIsOn(false);
  BindEndTurn(false);
}

void BurstSkillButton::OnChangedSkillEnabled(bool enabled) { Show(sealIcon, !enabled); }

void BurstSkillButton::OpenConfirmWindow(bool buttonPressd) {
  if (buttonPressd) {
    const auto* options = data::record::RecordBanker::Instance()->battleOptionRecord();
    // With no option record, or with the option off, a press carries on and opens the window.
    if (options && options->isConfirmBurstSkill()) return;  // the tap already asks
  }
  Actor* actor = target();
  if (!actor || actor->Skills().size() <= kBurstSlot) return;
  auto* window = WindowManager::GetWindow<SkillConfirmWindow>();
  if (!window) return;
  // Stays null when the actor has no assets for the slot; the window opens all the same.
  std::shared_ptr<SkillAssets> assets;
  if (actor->Assets() && actor->Assets()->skills.size() > kBurstSlot) assets = actor->Assets()->skills[kBurstSlot];
  // Decided once, at opening: the callback and the last argument use this value even if the gauge
  // changes while the window is up.
  const bool usable = available();
  engine::Ref<BurstSkillButton> self(this);
  window->Open(
      SkillConfirmData{actor->Skills()[kBurstSlot], assets, buttonPressd},
      [self, usable] {
        if (!self) return;
        // The toggle is set first because the voice line is chosen from isOn().
        self->SetIsOn(usable);
        self->OnClickPlayPersonVoice();
      },
      nullptr,
      [self] {
        if (self) self->SetIsOn(false);
      },
      !usable);
}

void BurstSkillButton::OnClickPlayPersonVoice() {
  Actor* actor = target();
  TurnManager* turns = TurnManager::Instance();
  // Stays silent while a turn is being processed and for a dead character; the next check does the
  // same for an instant skill.
  if ((turns && turns->isProcessing()) || !actor || actor->IsDead()) return;
  if (actor->Skills().size() <= kBurstSlot || actor->Skills()[kBurstSlot].isInstantSkill()) return;
  if (IBattleSoundService* sound = IBattleSoundService::Get())
    sound->PlayPersonVoice(*actor, isOn() ? PersonVoiceSituation::BurstAbilityReserve : PersonVoiceSituation::BurstAbilityCancel);
}

ENGINE_REGISTER_TYPE(BurstSkillButton);

}  // namespace Battle::Hud
