/*
 * Plays a monster's activation script, then marks the monster with an aura. Start launches the
 * script and shares a finished flag with its callback; Update waits for that flag, lets the actor
 * idle again, attaches the aura, has a living character speak and notifies the SpecialAction. The
 * aura's event handlers hold it by shared pointer, so it outlasts the action and removes itself at
 * the first check that finds the activation over.
 */
#include "battle/turn/ActivationAction.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/turn/CutSceneBystanders.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/ITurnManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle {
namespace {

constexpr int32_t kActivationVoice = 26;
constexpr float kIdleTransition = 0.5f;
// Multiplied by the body radius: a radius of 2 gives a scale of 0.375.
constexpr float kAuraScale = 1.5f * 0.125f;

}  // namespace

struct ActivationAction::Aura : std::enable_shared_from_this<ActivationAction::Aura> {
  engine::Ref<engine::SceneObject> effect;
  engine::Ref<Actor> actor;
  engine::Ref<ActorEvents> events;
  bool subscribed = false;

  // Each handler holds a shared pointer to this object, so it must already be owned by one. The
  // keys are built from `this` and 1, which lets Unsubscribe rebuild the same keys for removal.
  void Subscribe() {
    std::shared_ptr<Aura> self = shared_from_this();
    if (ITurnManager* turns = ITurnManager::Get())
      turns->onBeginEndTurnAction().Add(TurnEvent::KeyOf(this, 1), [self](int32_t, bool) { self->Check(); });
    if (ActorEvents* e = events.Get()) {
      e->onDamage().Add(ActorEvents::AttackEvent::KeyOf(this, 1), [self](const AttackInfo&) { self->Check(); });
      e->onLongDownEvent().Add(ActorEvents::Event::KeyOf(this, 1), [self]() { self->Check(); });
    }
    subscribed = true;
  }

  // The aura stays only while its effect exists and the actor has hp left and is still in the
  // Activation state. A vanished actor or status ends it too; if the effect is already gone, only
  // the unsubscribing remains.
  void Check() {
    Actor* a = actor.Get();
    ActorStatus* status = a ? a->status() : nullptr;
    if (effect && status && status->hp() > 0 && status->specialState() == SpecialState::Activation) return;
    if (effect) engine::Destroy(effect.Get());
    effect.Reset();
    Unsubscribe();
  }

  void Unsubscribe() {
    if (!subscribed) return;
    // Cleared before the removals, so that a second call returns at once.
    subscribed = false;
    // Removing may drop the last hold on this object: finish with it first.
    std::shared_ptr<Aura> keep = shared_from_this();
    if (ITurnManager* turns = ITurnManager::Get()) turns->onBeginEndTurnAction().Remove(TurnEvent::KeyOf(this, 1));
    if (ActorEvents* e = events.Get()) {
      e->onDamage().Remove(ActorEvents::AttackEvent::KeyOf(this, 1));
      e->onLongDownEvent().Remove(ActorEvents::Event::KeyOf(this, 1));
    }
  }
};

ActivationAction::ActivationAction(Actor* actor, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {}

engine::SceneObject* ActivationAction::activationEffect() const { return aura_ ? aura_->effect.Get() : nullptr; }

void ActivationAction::Start() {
  Actor* self = actor();
  if (!self) {
    *finished_ = true;
    // Update sees the flag set, finds no actor and ends the action.
    return;
  }
  if (IActorPresentation* look = IActorPresentation::Get()) look->PlaySE(SEIndex::SE_BTL_VORRAK_ACTIVATION, true);
  if (ActorAnimation* anime = self->anime()) anime->playLock = false;
  self->blockIddle = true;
  // The callback captures the flag and not the action, so it can still run after the action is
  // gone. With no presentation to call it, the flag is set directly, or Update would wait forever.
  std::shared_ptr<bool> finished = finished_;
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    presentation->Activation(*self, [finished]() { *finished = true; });
  else
    *finished = true;
  CutSceneBystanders::HideAtNextCutScene(self);
}

bool ActivationAction::Update() {
  if (!*finished_) return true;
  Actor* self = actor();
  if (!self) return false;
  self->blockIddle = false;
  if (ActorAnimation* anime = self->anime())
    anime->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f, kIdleTransition);
  // A live aura is kept, not doubled.
  if (!activationEffect()) {
    aura_ = std::make_shared<Aura>();
    aura_->actor = self;
    aura_->events = self->events();
    if (engine::SceneObject* effect = BattleLauncher::Template(BattleLauncher::TemplateType::ActivationEffect)) {
      ITurnActionPresentation* presentation = ITurnActionPresentation::Get();
      engine::Transform* parent = presentation ? presentation->CharaOffset(*self) : nullptr;
      // Without an offset node from the presentation, the effect hangs on the actor's own
      // transform.
      effect->GetTransform()->SetParent(parent ? parent : self->GetTransform(), false);
      effect->GetTransform()->SetLocalPosition(engine::Vector3::zero);
      const float r = presentation ? presentation->BodyRadius(*self) : 0.0f;
      const float scale = r * kAuraScale;
      effect->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
      aura_->effect = effect;
    }
    // Done even when no effect was found: the first check then sees none and unsubscribes.
    aura_->Subscribe();
  }
  // Characters that are dead or waiting to die are left out of the choice; when nobody remains, no
  // voice is asked for.
  if (IPerformancePresentation* voices = IPerformancePresentation::Get()) {
    std::vector<Actor*> living;
    if (ActorManager* manager = ActorManager::Instance())
      for (Actor* character : manager->Characters())
        if (character->IsAlive() && !character->IsDeadWait()) living.push_back(character);
    if (!living.empty()) voices->RandomSituationVoice(living, kActivationVoice);
  }
  if (SpecialAction* special = self->GetSceneObject()->GetComponent<SpecialAction>()) special->OnActivationMotionEnds();
  return false;
}

}  // namespace Battle
