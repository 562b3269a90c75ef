/*
 * Stages the opening of a round and then hands over to Main. An ordinary round plays a cut scene
 * while the party runs to its places, and Main follows after a delay based on the scene's length.
 * A boss round has no run and no timed switch: Main is requested when the boss's appear event
 * fires. Both paths end in the same fade-in and a delayed evaluation of forced activations.
 * Handlers registered on the presentation and on the boss outlive the entry call, so the
 * destructor removes them.
 */
#include "battle/flow/RoundStateStart.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "data/battle/ActorType.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/MotionState.h"
#include "battle/actors/PooledFunctor.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/WaitBattleTime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "ui/FadeManager.h"

namespace Battle {

namespace {

// One boss among the enemies is enough; a round with no enemies is not a boss round.
bool IsBossRound(const Battle::RoundInfo& round) {
  for (const ActorInfo& enemy : round.enemies)
    if (enemy.data.type == ActorType::Boss) return true;
  return false;
}

void PlayMotion(Actor* actor, MotionState state) {
  if (ActorAnimation* animation = actor->anime())
    animation->Play(state, false, false, BalancerMode::Normal, 0.0f, -1.0f);
}

}  // namespace

RoundStateStart::~RoundStateStart() {
  if (IRoundPresentation* presentation = IRoundPresentation::Get())
    presentation->onEndPlayTurnAnnounce().Remove(this, &RoundStateStart::DefaultSetBattleSpeed);
  if (boss_)
    if (ActorEvents* e = boss_->events()) e->onAppearFinish().Remove(this, &RoundStateStart::OnBossAppearFinish);
}

void RoundStateStart::OnStateEnter() {
  IBattleManager* manager = IBattleManager::Current();
  if (!manager) return;
  IRoundPresentation* presentation = IRoundPresentation::Get();
  ActorManager* actors = ActorManager::Instance();
  const bool firstRound = manager->CurrentRound() == 1;

  if (firstRound) {
    // Stays in force until the turn announcement ends, when DefaultSetBattleSpeed lifts it and
    // removes itself from the event.
    BattleTime::ForcedSetBattleSpeed(true);
    if (presentation) {
      presentation->onEndPlayTurnAnnounce().Remove(this, &RoundStateStart::DefaultSetBattleSpeed);
      presentation->onEndPlayTurnAnnounce().Add(this, &RoundStateStart::DefaultSetBattleSpeed);
    }
  }
  manager->SetSkillCTSEAlreadyDone(false);

  Battle::RoundInfo* round = manager->RoundInfo();
  const bool bossRound = round && IsBossRound(*round);

  std::vector<engine::Vector3> from, to;
  if (IBattlePositionFactory* factory = manager->battlePositionFactory()) {
    // By reference: a conditional with a temporary on one side would copy the round's enemies.
    static const std::vector<ActorInfo> kNoEnemies;
    const PositionInfo positions = factory->MakeCharacter(round ? round->enemies : kNoEnemies);
    const Battle::BattleInfo* info = manager->BattleInfo();
    const int32_t partyCount = info ? static_cast<int32_t>(info->characters.size()) : 0;
    // The two lists differ only in the second argument: the first holds where each run starts, the
    // second where it ends. Without a position factory both stay empty and the loops below fall
    // back to the character's own firstPosition.
    from = positions.GetPositionList(partyCount, false, false);
    to = positions.GetPositionList(partyCount, true, false);
  }

  if (actors) {
    // A thinned party keeps its places: each survivor runs back to where it stands. Only up to
    // two standing are ever used, so only they are kept.
    Actor* standing[2] = {};
    size_t standingCount = 0;
    for (Actor* character : actors->Characters())
      if (character->IsAlive() && !character->IsDeadWait()) {
        if (standingCount < 2) standing[standingCount] = character;
        // Counts past two although only two are stored, so that the test below can tell a party of
        // three or more and leave its places alone. With members 1 and 3 standing out of four,
        // to[1] and to[3] become their current firstPosition.
        ++standingCount;
      }
    if (standingCount <= 2)
      for (size_t i = 0; i < standingCount; ++i) {
        Actor* character = standing[i];
        const int32_t slot = character->MemberId();
        if (slot >= 0 && static_cast<size_t>(slot) < to.size()) to[static_cast<size_t>(slot)] = character->firstPosition;
      }
  }

  if (bossRound) {
    if (actors) {
      size_t i = 0;
      for (Actor* character : actors->Characters()) {
        // Only the place is recorded here; no move is started for the party in a boss round.
        if (i < to.size()) character->firstPosition = to[i];
        if (presentation) presentation->LookatImmediate(character, character->DefaultLookat());
        ++i;
      }
      for (Actor* enemy : actors->Enemies()) {
        if (enemy->Type() != ActorType::Boss) continue;
        if (ActorEvents* e = enemy->events()) {
          // An earlier boss is unsubscribed before boss_ is overwritten, because boss_ is the only
          // record the destructor has of where the handler sits.
          if (boss_)
            if (ActorEvents* old = boss_->events()) old->onAppearFinish().Remove(this, &RoundStateStart::OnBossAppearFinish);
          boss_ = enemy;
          e->onAppearFinish().Remove(this, &RoundStateStart::OnBossAppearFinish);
          e->onAppearFinish().Add(this, &RoundStateStart::OnBossAppearFinish);
        }
        break;
      }
    }
  } else {
    // Hides the fallen by scaling them to zero while the others run; OnRunEnd brings them back.
    ShowDeadCharacters(false);
    std::string cutScene;
    float length = 0.0f;
    if (presentation) {
      cutScene = firstRound ? presentation->battleStartCutScene() : presentation->waveStartCutScene();
      // Used twice, as the duration of every run and as the base of the delay before Main, so the
      // two stay in step. Without a presentation it remains 0 and only addDelayTime is waited.
      length = presentation->CutSceneLength(cutScene);
      presentation->PlayCutScene(cutScene);
      presentation->SetKeepCamera(true);
    }
    if (actors) {
      size_t i = 0;
      for (Actor* character : actors->Characters()) {
        const engine::Vector3 start = i < from.size() ? from[i] : character->firstPosition;
        const engine::Vector3 end = i < to.size() ? to[i] : character->firstPosition;
        // Updated as soon as the run is set up, so firstPosition already names the destination
        // while the character is still on the way.
        character->firstPosition = end;
        if (presentation) {
          // The run may finish after this state or the character is gone; the handler holds
          // references that can be tested and does nothing unless both still exist.
          engine::Ref<RoundStateStart> self(this);
          engine::Ref<Actor> runner(character);
          // Two references: the handler's copy comes from the pool.
          presentation->CommonMove(
              character, start, end, false,
              Pooled([self, runner] {
                if (self && runner) self->OnRunEnd(runner.Get());
              }),
              length);
        }
        PlayMotion(character, MotionState::Run);
        ++i;
      }
    }
    CallActionDelay(
        [] {
          if (IActorPresentation* announcer = IActorPresentation::Get()) announcer->PlayOpeningAnnouncer(nullptr);
        },
        delayAnnounce);
    SetStateDelay(RoundState::Main, length + addDelayTime);
  }

  // Tutorials and the actors' passive skills are triggered in round 1 alone, for boss and ordinary
  // rounds alike.
  if (firstRound) {
    if (presentation) presentation->StartLimitedTutorials();
    if (actors && presentation)
      for (Actor* actor : actors->Actors()) presentation->AllInvokePassiveSkill(actor);
  }
  // Both calls use fadeInTime, but the evaluation waits in battle time, through WaitBattleTime.
  StartRoutine(DelayEvalute(fadeInTime));
  BaseSystem::UI::FadeManager::instance()->FadeIn(fadeInTime, false);
}

engine::Routine RoundStateStart::DelayEvalute(float delayTime) {
  co_await WaitBattleTime(delayTime);
  if (IBattleManager* manager = IBattleManager::Current()) manager->EvaluateInvokedForceActivation();
}

// Makes two passes: the first finds the greatest height among enemies not dead, the second returns
// the first enemy in registration order with exactly that height. Living enemies of heights 2, 5
// and 5 give the second one. The result is null when no such enemy exists or a service is absent.
Actor* RoundStateStart::GetBiggestEnemy() {
  ActorManager* actors = ActorManager::Instance();
  IActorDeathPresentation* bodies = IActorDeathPresentation::Get();
  if (!actors || !bodies) return nullptr;
  // The registry is read with the enemies' filter, in their view's order, without stepping the view.
  const ActorFilter isEnemy{ActorFilter::Kind::Enemies, actors->PlayerType, nullptr};
  // Empty until the first candidate is measured, so even a height of 0 can win, and an empty value
  // afterwards means there was no candidate.
  std::optional<float> tallest;
  for (const engine::Ref<Actor>& ref : actors->registered()) {
    Actor* enemy = ref.Get();
    if (!isEnemy(enemy) || enemy->IsDead()) continue;
    const float height = bodies->BodyHeight(*enemy);
    if (!tallest || height > *tallest) tallest = height;
  }
  if (!tallest) return nullptr;
  for (const engine::Ref<Actor>& ref : actors->registered())
    if (Actor* enemy = ref.Get(); isEnemy(enemy) && bodies->BodyHeight(*enemy) == *tallest) return enemy;
  return nullptr;
}

void RoundStateStart::DefaultSetBattleSpeed() {
  BattleTime::ForcedSetBattleSpeed(false);
  if (IRoundPresentation* presentation = IRoundPresentation::Get())
    presentation->onEndPlayTurnAnnounce().Remove(this, &RoundStateStart::DefaultSetBattleSpeed);
}

// A missing actor manager counts as no living enemy, which makes the callers skip the action phase
// scene.
bool RoundStateStart::AnyEnemyAlive() {
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return false;
  const ActorFilter isEnemy{ActorFilter::Kind::Enemies, actors->PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors->registered())
    if (Actor* enemy = ref.Get(); isEnemy(enemy) && enemy->IsAlive()) return true;
  return false;
}

// Touches dead characters only; the living keep whatever scale they have.
void RoundStateStart::ShowDeadCharacters(bool shown) {
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  const float scale = shown ? 1.0f : 0.0f;
  const ActorFilter isCharacter{ActorFilter::Kind::Characters, actors->PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors->registered())
    if (Actor* character = ref.Get(); isCharacter(character) && character->IsDead())
      character->GetSceneObject()->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void RoundStateStart::PlayActionPhaseCutScene() {
  if (Actor* biggest = GetBiggestEnemy())
    if (IActorDeathPresentation* camera = IActorDeathPresentation::Get()) camera->PlayActionPhaseCutScene(*biggest);
}

// Runs for each character whose move ends, so its steps must bear being repeated within one round.
void RoundStateStart::OnRunEnd(Actor* character) {
  if (ActorAnimation* animation = character->anime()) PlayMotion(character, animation->GetIdleMotionState());
  ShowDeadCharacters(true);
  // With no living enemy the scene is skipped and the camera stays in the kept mode set on entry.
  if (!AnyEnemyAlive()) return;
  PlayActionPhaseCutScene();
  if (IRoundPresentation* presentation = IRoundPresentation::Get()) presentation->SetKeepCamera(false);
}

void RoundStateStart::OnBossAppearFinish() {
  if (IRoundPresentation* presentation = IRoundPresentation::Get()) presentation->RefleshActors();
  if (AnyEnemyAlive()) PlayActionPhaseCutScene();
  // The boss round's way into Main, asked for with a zero delay and not by a direct switch from
  // within the boss's event.
  SetStateDelay(RoundState::Main, 0.0f);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateStart> stateType;
}  // namespace
