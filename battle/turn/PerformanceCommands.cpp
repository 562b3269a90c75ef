/*
 * Carries out the queued battle presentations. In most commands Start does the visible work
 * through IPerformancePresentation, and Update only holds the queue for a set time.
 * LoadWaitCommand and DeadCommand instead wait for a callback or an event, and the During commands
 * place their effect while being constructed. Actors are looked up again on each call because they
 * may be destroyed while a command waits, and a missing presentation drops the visuals without
 * stopping the queue.
 */
#include "battle/turn/PerformanceCommands.h"

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/PooledFunctor.h"
#include "battle/actors/SpareList.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/turn/AilmentEffectPlacement.h"
#include "battle/turn/IInvokeEnemyLoader.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/flow/BattleCounter.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "platform/PooledAllocator.h"

namespace Battle {
namespace {

using Side = AilmentEffectPlacement::Side;
using Entry = AilmentEffectPlacement::Entry;

// Room for a side's actors, or a whole registry's, in one allocation: a registry view's
// iterators do not tell its size, so a list filled from them would grow element by element, and
// counting first walks the registry twice. A party and its foes fit.
constexpr size_t kActorsRoom = 16;

IPerformancePresentation* Presentation() { return IPerformancePresentation::Get(); }

void ToIdle(Actor* actor) {
  if (ActorStateMachine* machine = actor ? actor->stateMachine() : nullptr) machine->SetState(ActorState::Idle);
}

void Motion(Actor* actor, MotionState motion) {
  if (IPerformancePresentation* p = Presentation()) p->PlayMotion(actor, motion);
}

// Sleep has no case here and yields null, so callers that show sleep pass their settings to Place
// themselves. The result points into the presentation's settings and isn't owned by the caller.
const AilmentEffectSettings* SetOf(StatusAilments ailment) {
  IPerformancePresentation* p = Presentation();
  if (!p) return nullptr;
  const PerformanceSettings& s = p->settings();
  switch (ailment) {
    case StatusAilments::Poison: return &s.poison;
    case StatusAilments::Stun: return &s.stun;
    case StatusAilments::Blindness: return &s.blindness;
    case StatusAilments::Seal: return &s.seal;
    case StatusAilments::Brake: return &s.brake;
    case StatusAilments::Interference: return &s.interference;
    case StatusAilments::BurstSeal: return &s.burstSeal;
    case StatusAilments::Shield: return &s.shield;
    case StatusAilments::DebuffDisable: return &s.debuffDisable;
    case StatusAilments::Confusion: return &s.confusion;
    default: return nullptr;
  }
}

// A set given by the caller wins over the one looked up by ailment. If neither exists, nothing is
// placed.
void Place(StatusAilments ailment, Side side, Actor* actor, Entry entry, bool isLoop, bool isHeadPos,
           const AilmentEffectSettings* set = nullptr) {
  if (!set) set = SetOf(ailment);
  if (set) AilmentEffectPlacement::Place(*set, side, actor, entry, isLoop, ailment, isHeadPos);
}

void PlaceScriptRelative(StatusAilments ailment, Side side, Actor* actor, Entry entry) {
  if (const AilmentEffectSettings* set = SetOf(ailment))
    AilmentEffectPlacement::PlaceScriptRelative(*set, side, actor, entry, ailment);
}

bool IsCharacter(Actor* actor) { return actor && actor->IsCharacter(); }

}  // namespace

ActionImpossivilityCommand::ActionImpossivilityCommand(Actor* actor, StatusAilments statusAilment)
    : TimedPerformanceCommand(PerformanceOrder::ActionImpossivility, actor, 2.0f), statusAilment_(statusAilment) {}

// If the actor or the presentation is missing, nothing is shown, but the two-second wait still
// runs.
void ActionImpossivilityCommand::Start() {
  Actor* a = actor();
  IPerformancePresentation* p = Presentation();
  if (!a || !p) return;
  ToIdle(a);
  if (a->IsCharacter())
    p->PlayCutScene(p->settings().statusAilmentCharacterCutScene, a);
  else
    p->PlayDowningCutScene(a);
  switch (statusAilment_) {
    case StatusAilments::Stun:
      // Characters have a stun motion of their own, while monsters use the down motion for it.
      Motion(a, a->IsCharacter() ? MotionState::Stun : MotionState::Down);
      Place(StatusAilments::Stun, Side::Auto, a, Entry::First, false, true);
      break;
    case StatusAilments::Sleep:
      Motion(a, MotionState::Sleep);
      // Sleep places two effects from the same settings, the first entry and then the last, and
      // only the last is placed at the head.
      Place(StatusAilments::Sleep, Side::Single, a, Entry::First, false, false, &p->settings().sleep);
      Place(StatusAilments::Sleep, Side::Single, a, Entry::Last, false, true, &p->settings().sleep);
      break;
    case StatusAilments::Brake:
      Place(StatusAilments::Brake, Side::Enemy, a, Entry::First, false, true);
      break;
    default:
      break;
  }
}

ActivationEndCommand::ActivationEndCommand(Actor* actor)
    : TimedPerformanceCommand(PerformanceOrder::ActivationEnd, actor, 1.0f) {}

void ActivationEndCommand::Start() {
  Actor* a = actor();
  if (!a) return;
  // Idling stays blocked from here until Update sees the wait run out, so the two methods must
  // stay paired.
  a->blockIddle = true;
  if (IPerformancePresentation* p = Presentation()) p->PlayDowningCutScene(a);
}

bool ActivationEndCommand::Update() {
  // The base call also advances the clock, so it must run exactly once per update.
  if (TimedPerformanceCommand::Update()) return true;
  if (Actor* a = actor()) a->blockIddle = false;
  return false;
}

WaitAndSeeCommand::WaitAndSeeCommand(Actor* actor) : TimedPerformanceCommand(PerformanceOrder::WaitAndSee, actor, 2.0f) {}

void WaitAndSeeCommand::Start() {
  Actor* a = actor();
  if (!a) return;
  ToIdle(a);
  if (IPerformancePresentation* p = Presentation()) p->PlayDowningCutScene(a);
}

PoisonDamageCommand::PoisonDamageCommand(Actor* actor) : TimedPerformanceCommand(PerformanceOrder::Poison, actor, 1.0f) {}

// All the poison is dealt here in one go, for the whole battle and not just for the command's
// actor; Update only waits out the second.
void PoisonDamageCommand::Start() {
  if (IPerformancePresentation* p = Presentation()) {
    const std::string& cut = p->settings().poisonDamageCutScene;
    // A poison cut scene that is already running is left to play on and isn't restarted.
    if (!p->IsPlayingCutScene(cut)) p->PlayCutScene(cut, nullptr);
  }
  if (IActorPresentation* sound = IActorPresentation::Get()) sound->PlaySE(static_cast<SEIndex>(28), true);
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  auto poison = [](Actor* a) {
    if (auto* reaction = a->GetSceneObject()->GetComponent<StatusAilmentAction>()) reaction->OnPlayPoison();
  };
  // Each side is listed before its poison plays, in one pooled list with room for a whole
  // registry, taken up from the registry with the side's filter, in the side's view's order.
  const ActorFilter isEnemy{ActorFilter::Kind::Enemies, manager->PlayerType, nullptr};
  const ActorFilter isCharacter{ActorFilter::Kind::Characters, manager->PlayerType, nullptr};
  std::vector<Actor*, platform::PooledAllocator<Actor*>> struck;
  struck.reserve(kActorsRoom);
  for (const engine::Ref<Actor>& ref : manager->registered())
    if (Actor* enemy = ref.Get(); isEnemy(enemy)) struck.push_back(enemy);
  for (Actor* enemy : struck) poison(enemy);
  // The registry is read again only after the enemies' reactions have been called, so health lost
  // to them counts here. An enemy without a status doesn't count as standing, and with no enemies
  // at all the party is spared too.
  bool enemyStanding = false;
  for (const engine::Ref<Actor>& ref : manager->registered())
    if (Actor* enemy = ref.Get(); isEnemy(enemy))
      if (ActorStatus* s = enemy->status(); s && s->hp() > 0) {
        enemyStanding = true;
        break;
      }
  // Poison that finished off the last enemy spares the party this turn.
  if (!enemyStanding) return;
  // Clearing keeps the reserved room, so the characters reuse the enemies' allocation.
  struck.clear();
  for (const engine::Ref<Actor>& ref : manager->registered())
    if (Actor* character = ref.Get(); isCharacter(character)) struck.push_back(character);
  for (Actor* character : struck) poison(character);
}

namespace {
constexpr int32_t kMyKilledEnemy = 28;
constexpr int32_t kPartyKilledEnemy = 29;
constexpr int32_t kMyDead = 30;
constexpr int32_t kPartyDead = 31;

// The living party but `except` cheers a death with `voice`, one of them drawn by the
// presentation. The list is kept between deaths, so a cheer takes no heap block.
struct Cheer;
// A null `except` leaves nobody out. When no one qualifies, no voice is requested.
void CheerByLivingCharacters(IPerformancePresentation& p, const Actor* except, int32_t voice) {
  SpareList<std::vector<Actor*>, Cheer> living;
  if (ActorManager* manager = ActorManager::Instance()) {
    living->reserve(kActorsRoom);
    const ActorFilter isCharacter{ActorFilter::Kind::Characters, manager->PlayerType, nullptr};
    for (const engine::Ref<Actor>& ref : manager->registered())
      if (Actor* c = ref.Get(); isCharacter(c) && c != except && c->IsAlive()) living->push_back(c);
  }
  if (!living->empty()) p.RandomSituationVoice(*living, voice);
}

// The actor must not be null. Without a manager the answer is false, as if no ally were left.
bool AnyAllyAlive(Actor* actor) {
  ActorManager* manager = ActorManager::Instance();
  return manager && manager->AnyAllyAlive(*actor);
}

// Hides a fallen character at the next cut scene, then leaves.
struct HideAtCutScene : PooledFunctor {
  // The functor may run long after the death, so it holds a Ref and checks it. If the actor is
  // gone by then, nothing is hidden, but the handler still removes itself.
  engine::Ref<Actor> dead;
  // The token exists only once Add has returned, after this functor has been built. Sharing a box
  // that is filled afterwards lets the handler find its own token.
  std::shared_ptr<engine::Event<>::Token> token;
  engine::Event<>* cut;
  void operator()() const {
    if (Actor* hidden = dead.Get())
      if (IActorPresentation* l = IActorPresentation::Get()) l->HideActors(std::span<Actor* const>(&hidden, 1));
    cut->Remove(*token);
  }
};
}  // namespace

// Update replaces the base timer, so the length of this command comes from the load and the
// entrance, not from the one second given here.
LoadWaitCommand::LoadWaitCommand(Actor* actor, int32_t num)
    : TimedPerformanceCommand(PerformanceOrder::ActivationEnd, actor, 1.0f), num_(num) {}

void LoadWaitCommand::Start() {
  // The loader is found by object name, so slot 1 looks for "InvokeEnemyLoader1".
  engine::SceneObject* object = engine::SceneObject::Find("InvokeEnemyLoader" + std::to_string(num_));
  loaderObject_ = object;
  loader_ = object ? object->GetComponent<IInvokeEnemyLoader>() : nullptr;
  if (!loader_) engine::Debug::LogWarning("LoadWaitCommand: no enemy loader for slot " + std::to_string(num_));
}

// Runs in phases, one step per call: wait for the load, start the entrance once, place and show
// the enemy while the entrance plays, then set it idle and destroy the loader object. The Ref is
// tested before loader_ because the raw pointer can't tell that its object has been destroyed.
bool LoadWaitCommand::Update() {
  // Without its loader the summon cannot be shown; the queue goes on.
  if (!loaderObject_ || !loader_) return false;
  if (!loader_->alreadyLoaded()) {
    // Unscaled time keeps a slowed or paused game clock from stretching the timeout.
    waitedTime_ += engine::Time::UnscaledDeltaTime();
    // A load that failed or never ends must not hold the turn.
    if (loader_->failed() || waitedTime_ >= kLoadTimeout) {
      engine::Debug::LogWarning("LoadWaitCommand: the enemy of slot " + std::to_string(num_) + " did not load");
      engine::Destroy(loaderObject_.Get());
      return false;
    }
    return true;
  }
  // The loader's new actor is preferred; the actor given to the command stands in when there is
  // none.
  Actor* enemy = loader_->newActor() ? loader_->newActor() : actor();
  IPerformancePresentation* p = Presentation();
  if (!positioned_) {
    positioned_ = true;
    // The place is read once and kept, because the following frames apply it again.
    if (engine::Transform* place = loader_->UpdateEnemyPositions()) {
      position_ = place->LocalPosition();
      rotation_ = place->LocalRotation();
    }
    if (enemy && p) {
      // The callback holds only a weak reference, so if it fires after the command is gone it does
      // nothing.
      std::weak_ptr<bool> ended = playingAppearsEnd_;
      p->AppearsFromInvoke(enemy, [ended] {
        if (auto flag = ended.lock()) *flag = true;
      });
    } else {
      *playingAppearsEnd_ = true;
    }
    playingAppears_ = true;
    return true;
  }
  if (!*playingAppearsEnd_) {
    if (enemy) {
      // While the entrance plays, counts 0, 1 and 2 place the enemy, count 3 shows it if it is
      // alive, count 4 places it once more, and later counts only wait. Showing it at 3 means it
      // has already been moved to its slot.
      if (framecount_ == 3) {
        if (enemy->IsAlive())
          if (IActorPresentation* look = IActorPresentation::Get()) look->ShowActor(enemy, true);
      } else if (framecount_ <= 4) {
        if (engine::Transform* t = enemy->GetSceneObject()->GetTransform()) {
          // Only x and z come from the slot; the enemy keeps its own height.
          const engine::Vector3 own = t->LocalPosition();
          t->SetLocalPosition({position_.x, own.y, position_.z});
          t->SetLocalRotation(rotation_);
        }
      }
    }
    ++framecount_;
    return true;
  }
  if (enemy && p) p->PlayMotion(enemy, MotionState::Idle);
  engine::Destroy(loaderObject_.Get());
  return false;
}

// The rank is fixed at construction from the actor's side, and a null actor gets the enemy rank.
DeadCommand::DeadCommand(Actor* actor)
    : PerformanceCommand(actor && actor->IsCharacter() ? PerformanceOrder::DeadCharacter : PerformanceOrder::DeadEnemy,
                         actor) {}

// The event holds a handler bound to this object, so it must be removed before the command goes
// away.
DeadCommand::~DeadCommand() { Leave(); }

// Can be called repeatedly, because the flag is cleared first and later calls return at once. If
// the actor has been destroyed, there is no event left to remove the handler from.
void DeadCommand::Leave() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Actor* a = actor())
    if (ActorEvents* e = a->events()) e->onDeadFinish().Remove(this, &DeadCommand::OnDeadFinish);
}

void DeadCommand::Start() {
  Actor* a = actor();
  if (!a) {
    // With no actor no death event can arrive, so the command is marked finished and the first
    // Update releases the queue.
    _deadFinish = true;
    return;
  }
  if (ActorAnimation* animation = a->anime()) animation->playLock = false;
  if (ActorEvents* e = a->events()) {
    // Only a second start finds the command listening already.
    if (subscribed_) e->onDeadFinish().Remove(this, &DeadCommand::OnDeadFinish);
    e->onDeadFinish().Add(this, &DeadCommand::OnDeadFinish);
    subscribed_ = true;
  }
  // The state changes only after the handler is attached, so a death sequence that ends
  // immediately still reaches OnDeadFinish.
  if (ActorStateMachine* machine = a->stateMachine()) machine->SetState(ActorState::Dead);
  if (IPerformancePresentation* p = Presentation()) {
    // A fallen character speaks its own line. For a fallen enemy the attacker of the last hit
    // speaks, and without a recorded hit or a living reference to that attacker nobody does.
    if (a->IsCharacter()) {
      p->PlayPersonVoice(a, kMyDead);
    } else if (a->LastHit()) {
      if (Actor* attacker = a->LastHit()->attackInfo.attacker.Get()) p->PlayPersonVoice(attacker, kMyKilledEnemy);
    }
  }
  // Puts the body back at its starting height, for an actor that dies while raised or lowered, and
  // leaves x and z where it fell.
  if (engine::Transform* t = a->GetSceneObject()->GetTransform()) {
    engine::Vector3 position = t->LocalPosition();
    position.y = a->firstPosition.y;
    t->SetLocalPosition(position);
  }
  BattleCounter::Dead(a->Id(), a->IsCharacter(), a->MemberId());
}

// Asks for the actor to be shown on every update until the death sequence ends. A destroyed actor
// can't finish its sequence, so it ends the wait as well.
bool DeadCommand::Update() {
  if (_deadFinish) return false;
  if (Actor* a = actor()) {
    if (IActorPresentation* look = IActorPresentation::Get()) look->ShowActor(a, true);
    return true;
  }
  return false;
}

void DeadCommand::OnDeadFinish() {
  // Set before anything that can return early, so the queue is released even if the actor is gone.
  _deadFinish = true;
  Leave();
  Actor* a = actor();
  IPerformancePresentation* p = Presentation();
  if (!a) return;
  if (a->IsCharacter()) {
    // The body is hidden only while an ally still lives; otherwise no handler is added and it
    // stays in view.
    if (AnyAllyAlive(a)) {
      if (IActorPresentation* look = IActorPresentation::Get()) {
        // Hidden at the next cut scene only, then the handler leaves.
        auto token = platform::MakePooled<engine::Event<>::Token>(0);
        engine::Event<>& cut = look->onPlayCutScene();
        *token = cut.Add(HideAtCutScene{{}, engine::Ref<Actor>(a), token, &cut});
      }
    }
    // Nobody needs leaving out, since the list takes only living characters.
    if (p) CheerByLivingCharacters(*p, nullptr, kPartyDead);
    return;
  }
  // The party cheers only when the last enemy falls to a recorded hit. The attacker is left out
  // because Start already gave it a line for the kill.
  if (!a->LastHit() || AnyAllyAlive(a)) return;
  if (p) CheerByLivingCharacters(*p, a->LastHit()->attackInfo.attacker.Get(), kPartyKilledEnemy);
}

AilmentShotCommand::AilmentShotCommand(PerformanceOrder order, Actor* actor, StatusAilments ailment, bool charactersOnly)
    : TimedPerformanceCommand(order, actor, 0.0f), ailment_(ailment), charactersOnly_(charactersOnly) {}

// `charactersOnly_` decides two things: monsters are skipped, and the effect uses the character
// side instead of choosing by actor.
void AilmentShotCommand::Start() {
  Actor* a = actor();
  if (!a || (charactersOnly_ && !a->IsCharacter())) return;
  Place(ailment_, charactersOnly_ ? Side::Character : Side::Auto, a, Entry::First, false, true);
}

BlindnessCommand::BlindnessCommand(Actor* actor)
    : AilmentShotCommand(PerformanceOrder::Blindness, actor, StatusAilments::Blindness, false) {}
SealCommand::SealCommand(Actor* actor) : AilmentShotCommand(PerformanceOrder::Seal, actor, StatusAilments::Seal, false) {}
InterferenceCommand::InterferenceCommand(Actor* actor)
    : AilmentShotCommand(PerformanceOrder::Interference, actor, StatusAilments::Interference, true) {}
BurstSealCommand::BurstSealCommand(Actor* actor)
    : AilmentShotCommand(PerformanceOrder::BurstSeal, actor, StatusAilments::BurstSeal, true) {}
DebuffDisableCommand::DebuffDisableCommand(Actor* actor)
    : AilmentShotCommand(PerformanceOrder::DebuffDisable, actor, StatusAilments::DebuffDisable, true) {}
ShieldCommand::ShieldCommand(Actor* actor)
    : AilmentShotCommand(PerformanceOrder::Shield, actor, StatusAilments::Shield, true) {}

// Creating the command is what starts the looping effect and the motion, as Start is empty in the
// base. Building one without queueing it would therefore still change the scene.
DuringStunCommand::DuringStunCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Stun, actor) {
  if (!actor) return;
  Place(StatusAilments::Stun, Side::Auto, actor, Entry::First, true, true);
  Motion(actor, actor->IsCharacter() ? MotionState::Stun : MotionState::Down);
}

// Monsters get neither effect nor motion here. The loop uses `sleepLoop`, a different set from the
// `sleep` one shown when a sleeper loses its action.
DuringSleepCommand::DuringSleepCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Sleep, actor) {
  IPerformancePresentation* p = Presentation();
  // The presentation must be checked here because its settings are read directly below, not
  // through SetOf.
  if (!IsCharacter(actor) || !p) return;
  Place(StatusAilments::Sleep, Side::Single, actor, Entry::First, true, true, &p->settings().sleepLoop);
  Motion(actor, MotionState::Sleep);
}

DuringConfusionCommand::DuringConfusionCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Confusion, actor) {
  IPerformancePresentation* p = Presentation();
  if (!IsCharacter(actor) || !p) return;
  Place(StatusAilments::Confusion, Side::Single, actor, Entry::First, true, true, &p->settings().confusion);
  // Confusion borrows the stun motion.
  Motion(actor, MotionState::Stun);
}

DuringBrakeCommand::DuringBrakeCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Brake, actor) {
  if (!actor) return;
  Place(StatusAilments::Brake, Side::Enemy, actor, Entry::First, true, true);
  Motion(actor, MotionState::Down);
}

// Blindness, like burst seal, seal, interference and poison below, places a script-relative effect
// and leaves the actor's motion alone.
DuringBlindnessCommand::DuringBlindnessCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Blindness, actor) {
  if (actor) PlaceScriptRelative(StatusAilments::Blindness, Side::Auto, actor, Entry::First);
}

DuringBurstSealCommand::DuringBurstSealCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::BurstSeal, actor) {
  // Burst seal and interference show on characters only, so for a monster the command is queued
  // with no effect.
  if (IsCharacter(actor)) PlaceScriptRelative(StatusAilments::BurstSeal, Side::Character, actor, Entry::First);
}

DuringSealCommand::DuringSealCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Seal, actor) {
  if (actor) PlaceScriptRelative(StatusAilments::Seal, Side::Auto, actor, Entry::First);
}

DuringInterferenceCommand::DuringInterferenceCommand(Actor* actor)
    : DuringAilmentCommand(PerformanceOrder::Interference, actor) {
  if (IsCharacter(actor)) PlaceScriptRelative(StatusAilments::Interference, Side::Character, actor, Entry::First);
}

// Poison takes the last entry of its settings, where the other script-relative effects take the
// first.
DuringPoisonCommand::DuringPoisonCommand(Actor* actor) : DuringAilmentCommand(PerformanceOrder::Poison, actor) {
  if (actor) PlaceScriptRelative(StatusAilments::Poison, Side::Auto, actor, Entry::Last);
}

}  // namespace Battle
