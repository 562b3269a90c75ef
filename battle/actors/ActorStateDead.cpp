#include "battle/actors/ActorStateDead.h"

#include <memory>
#include <type_traits>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/IBattleInterfacePanels.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/turn/TurnManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {
namespace {

bool AnyAllyAlive(const Actor& actor) {
  ActorManager* manager = ActorManager::Instance();
  return manager && manager->AnyAllyAlive(actor);
}

}  // namespace

struct ActorStateDead::DeathPlayed : PooledFunctor {
  engine::Ref<ActorStateDead> self;
  // A character's death fits the camera to those left before it counts as played.
  bool fitCharacters = false;
  void operator()() const {
    if (fitCharacters)
      if (IActorDeathPresentation* d = IActorDeathPresentation::Get()) d->PrepareToFitCharacters();
    if (self) self->deadActionHeaderFinished_ = true;
  }
};

struct ActorStateDead::VanishAtCutScene : PooledFunctor {
  engine::Ref<ActorStateDead> self;
  void operator()() const {
    if (!self) return;
    self->LeaveCutScene();
    if (Actor* vanishing = self->actor()) vanishing->GetSceneObject()->SetActive(false);
  }
};

ActorStateDead::~ActorStateDead() {
  LeaveCutScene();
  reviving.Dispose();
}

void ActorStateDead::OnStateEnter() {
  Actor* a = actor();
  if (!a) return;
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->StopAction(a);
  deadActionHeaderFinished_ = false;
  IActorDeathPresentation* death = IActorDeathPresentation::Get();
  engine::Ref<ActorStateDead> self(this);
  ActorAnimation* animation = a->anime();
  if (a->IsEnemy() && !AnyAllyAlive(*a)) {
    if (IBattleInterfacePanels* panels = IBattleInterfacePanels::Get()) panels->CloseTurnActionPanel();
    deadActionHeaderPlayed_ = true;
    if (animation) animation->playLock = false;
    if (death) death->EnemyDead(*a, DeathPlayed{{}, self, false}, false);
  } else {
    deadActionHeaderPlayed_ = true;
    if (animation) animation->playLock = false;
    if (a->IsCharacter()) {
      if (death) death->PlayerDead(*a, DeathPlayed{{}, self, true});
      if (!AnyAllyAlive(*a) && death) death->SetContinueAction(*a);
    } else if (death) {
      death->EnemyDead(*a, DeathPlayed{{}, self, false}, true);
    }
  }
  if (!a->IsEnemy() && animation) animation->SetBool(ActorAnimation::Flag::B_DeadLoop, true);
  if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead()) dead->Invoke(a);
  _sequence.First(Sequence::SetNone, Sequence::Charge, Sequence::SetNone);

  reviving.Dispose();
  ActorStatus* status = a->status();
  if (!status) return;
  // The current value comes first, inside Subscribe: an actor already above 0 revives at once,
  // before the handle is kept, so the handle is dropped here in that case. The watch filters
  // the values itself: a filter stage would add handlers of its own to each entry.
  // Only this watch's own first value can revive during Subscribe (any other watch is made from
  // inside that revive), so the count of revives tells whether it did. On the property itself:
  // an observable made only to subscribe through would be made and dropped at every death.
  const uint32_t revivesBefore = revives_;
  reviving = status->hpProperty().Subscribe(ReviveWatch{this});
  if (revives_ != revivesBefore) reviving.Dispose();
}

void ActorStateDead::ReviveWatch::operator()(int32_t hp) {
  static_assert(std::is_trivially_copyable_v<ReviveWatch> && sizeof(ReviveWatch) <= 16);
  if (hp <= 0 || revived || !self->IsAlive()) return;
  revived = true;  // the property calls the handler where it keeps it, never a copy
  ++self->revives_;
  self->OnRevive();
}

// The watch belongs to the state: an actor put back into another state some other way (a
// continue, a presentation command) must not be revived later by it.
void ActorStateDead::OnStateExit() { reviving.Dispose(); }

void ActorStateDead::OnStateUpdate() {
  _sequence.Update();
  if (_sequence.Now() == Sequence::Correct) DeadFinish();
  if (_sequence.Now() == Sequence::Charge && deadActionHeaderPlayed_ && deadActionHeaderFinished_)
    _sequence.SetNext(Sequence::Correct);
  // Finished: only a new entry (a revive, a continue) changes the sequence again, and entering
  // any state wakes the machine. The steps spent in Exit are no longer counted.
  if (_sequence.Now() == Sequence::Exit && _sequence.Next() == _sequence.None())
    if (StateMachine<ActorState>* m = stateMachine()) m->RestWhileServing(*this);
}

void ActorStateDead::DeadFinish() {
  Actor* a = actor();
  if (!a) return;
  if (TurnManager* turns = TurnManager::Instance())
    if (const std::shared_ptr<TurnSequence>& current = turns->current()) current->RemoveActorActions(a);
  if (a->IsEnemy()) {
    ActorManager* manager = ActorManager::Instance();
    bool targetable = false;
    if (manager) {
      const ActorFilter isEnemy{ActorFilter::Kind::Enemies, manager->PlayerType, nullptr};
      for (const engine::Ref<Actor>& ref : manager->registered())
        if (Actor* enemy = ref.Get(); isEnemy(enemy) && enemy->CanTargeted()) {
          targetable = true;
          break;
        }
    }
    IActorPresentation* presentation = IActorPresentation::Get();
    if (targetable && presentation) {
      LeaveCutScene();
      cutSceneToken_ = presentation->onPlayCutScene().Add(VanishAtCutScene{{}, engine::Ref<ActorStateDead>(this)});
    }
  }
  _sequence.SetNext(Sequence::Exit);
  if (ActorEvents* e = a->events()) e->onDeadFinish().Invoke();
}

void ActorStateDead::LeaveCutScene() {
  if (cutSceneToken_ == 0) return;
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->onPlayCutScene().Remove(cutSceneToken_);
  cutSceneToken_ = 0;
}

void ActorStateDead::OnRevive() {
  SetState(ActorState::Revive);
  if (Actor* a = actor())
    if (ActorEvents* e = a->events()) e->onRevive().Invoke();
  if (TurnManager* turns = TurnManager::Instance()) turns->BuildSequence();
  reviving.Dispose();
}

engine::Routine ActorStateDead::PlayDeadMotionDelay(float waitTime, std::function<void()> action) {
  co_await WaitBattleTime(waitTime);
  if (action) action();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateDead> stateType;
}  // namespace
