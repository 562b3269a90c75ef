/*
 * Settles a finished battle. A win starts its animation and the result report together, and a
 * routine waits for both before it moves to Quit. A loss without retirement becomes a chain of
 * prompts (coin check, continue, retire), each step started from the callback of the one before;
 * it ends in a paid continue or in MissionFailed, which reports the result and waits in the same
 * way. The prompts may be answered much later, so their callbacks hold a Ref to the state and test
 * it before using the state. endFinishApi is the signal between the report and the waiting
 * routines.
 */
#include "battle/flow/BattleStateEnd.h"

#include <memory>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/PooledFunctor.h"
#include "battle/actors/SpareList.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleRewardData.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/SharedObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "net/models/BattleResultType.h"

namespace Battle {

// The handlers made here hold a reference to the state, too large for a handler's own storage:
// their copies come from the engine's pool, so a loss's prompts take no heap block.
namespace {

using Ostrel::Network::Models::BattleResultType;

// Both statics are made on the first call, so the reset hook is in place before a count can be
// stored; the hook puts the count back to zero.
int32_t& UserCoin() {
  static int32_t coins = 0;
  static engine::ResetHookRegistration reset([] { coins = 0; });
  return coins;
}

// Calls `each` with every character, from a list of the party taken first: what `each` sets off
// may change the registry. The list is kept between ends, so an end takes no heap block for it.
struct Party;
template <class Each>
void ForEachCharacter(Each&& each) {
  SpareList<std::vector<Actor*>, Party> party;
  if (ActorManager* m = ActorManager::Instance()) {
    party->reserve(8);  // a party: the list grows at most once
    for (Actor* a : m->Characters()) party->push_back(a);
  }
  for (Actor* a : *party) each(a);
}

// The characters that fell play their downing cut scene.
void PlayDownings(IBattleFlowServices& services) {
  ForEachCharacter([&](Actor* a) {
    // Either sign of a fall is enough: IsAlive() is false, or the hit points are below 1. An actor
    // without a status is judged by IsAlive() alone.
    ActorStatus* status = a->status();
    if (!a->IsAlive() || (status && status->hp() < 1)) services.PlayDowning(a);
  });
}

}  // namespace

int32_t BattleStateEnd::userCoin() { return UserCoin(); }
void BattleStateEnd::SetUserCoin(int32_t coins) { UserCoin() = coins; }

void BattleStateEnd::OnStateEnter() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  BattleManager* manager = BattleManager::Instance();
  if (!services || !manager) return;
  services->SetConfirmSkipAll(false);
  // Must be false before a report goes out: the waiting routines move to Quit as soon as they see
  // it true.
  endFinishApi = false;
  // Any result other than Win takes the loss path further down.
  if (BattleManager::Result()->result == BattleResultType::Win) {
    services->CloseBattleWindows(false);
    BattleTime::ForcedSetBattleSpeed(true);
    ForEachCharacter([](Actor* a) {
      ActorStatus* status = a->status();
      // Fallen characters, and those without a status, keep their gauge as it is.
      if (!status || status->hp() < 1) return;
      if (IBurstGauge* gauge = a->BurstGauge()) gauge->Reset(true);
    });
    if (IActorPresentation* look = IActorPresentation::Get()) {
      // The listener holds the token its Add returns, read beforehand, rather than a shared
      // block filled in after.
      engine::Event<>& cutScene = look->onPlayCutScene();
      // The enemies disappear at the first cut scene after this point, and the listener then
      // removes itself so that later cut scenes do not repeat the clearing. Nothing else may be
      // added to the event between NextToken and Add, or the token would belong to another
      // listener.
      cutScene.Add(Pooled([token = cutScene.NextToken()] {
        DestroyEnemyObjects();
        if (IActorPresentation* l = IActorPresentation::Get()) l->onPlayCutScene().Remove(token);
      }));
    }
    engine::Ref<BattleStateEnd> self(this);
    services->PlayWin(manager->winPerformance().actionActor.Get(), Pooled([self] {
      if (self) self->StartRoutine(WinAnimationWaiting(self));
    }));
    // Sent without waiting for the animation. Either may finish first, because WinAnimationWaiting
    // checks both.
    ExecuteBattleFinishAPI();
    manager->ReleaseDuringBattleBundles();
    return;
  }
  PlayDownings(*services);
  // A retired battle fails at once, with no offer to continue.
  if (manager->Retire()) {
    MissionFailed();
    return;
  }
  CheckContinue();
}

// Calls itself again from the retry dialog, so the question is repeated until the coins are read
// or the player gives up.
void BattleStateEnd::CheckContinue() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  engine::Ref<BattleStateEnd> self(this);
  // The decision rests on the server's count, read afresh at every loss; the local figure only
  // feeds the prompt.
  services->RefreshCoins(
      Pooled([self](int32_t coins) {
        if (!self) return;
        SetUserCoin(coins);
        // Having exactly the cost is enough: at a cost of 100, 99 coins fail the mission and 100
        // open the prompt.
        if (coins < self->continueCost)
          self->MissionFailed();
        else
          self->VerifyContinueDialog();
      }),
      Pooled([self](const std::string& error) {
        IBattleFlowServices* s = IBattleFlowServices::Get();
        if (!self || !s) return;
        // The first answer asks for the coins again, the second fails the mission.
        s->ShowRetryDialog(
            error,
            Pooled([self] {
              if (self) self->CheckContinue();
            }),
            Pooled([self] {
              if (self) self->MissionFailed();
            }));
      }));
}

// Repeats on the player's retry until the report succeeds or the player returns to the title.
// Meanwhile endFinishApi stays false, which holds the waiting routine and keeps the battle in this
// state.
void BattleStateEnd::ExecuteBattleFinishAPI() {
  engine::Ref<BattleStateEnd> self(this);
  BattleUtility::FinishBattle(
      Pooled([self](const BattleRewardData& reward) {
        // Stored before the flag is raised: the flag lets the battle move to Quit, which reads the
        // mission and first-reward data from this object.
        SharedObject::Set<BattleRewardData>(std::make_shared<BattleRewardData>(reward));
        if (self) self->endFinishApi = true;
      }),
      Pooled([self](const std::string& error) {
        IBattleFlowServices* s = IBattleFlowServices::Get();
        if (!s) return;
        s->ShowRetryDialog(
            error.empty() ? BattleUtility::kFinishFailed : error,
            Pooled([self] {
              if (self) self->ExecuteBattleFinishAPI();
            }),
            [] {
              if (IBattleFlowServices* t = IBattleFlowServices::Get()) t->ReturnToTitle();
            });
      }));
}

// Every failed mission in this state comes through here: retirement, too few coins, or coins that
// could not be read. The report runs alongside the failure animation, whose callback starts the
// final wait.
void BattleStateEnd::MissionFailed() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  BattleTime::ForcedSetBattleSpeed(true);
  engine::Ref<BattleStateEnd> self(this);
  services->PlayMissionFailed(Pooled([self] {
    if (self) self->StartRoutine(LoseAnimationWaiting(self));
  }));
  services->CloseBattleWindows(true);
  ExecuteBattleFinishAPI();
  if (BattleManager* manager = BattleManager::Instance()) manager->ReleaseDuringBattleBundles();
}

// Shows the coins held and what a continue would leave: 250 coins at a cost of 100 give 250 and
// 150. CheckContinue lets through only counts that cover the cost, so the remainder it leads to is
// never negative.
void BattleStateEnd::VerifyContinueDialog() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  engine::Ref<BattleStateEnd> self(this);
  services->OpenContinuePrompt(
      userCoin(), userCoin() - continueCost,
      Pooled([self] {
        if (self) self->Continue();
      }),
      Pooled([self] {
        if (self) self->ConfirmRetire();
      }));
}

void BattleStateEnd::Continue() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  engine::Ref<BattleStateEnd> self(this);
  services->RequestContinue(
      continueCost,
      Pooled([self] {
        if (!self) return;
        // The local count drops only after the request has succeeded, for example from 250 to 150.
        // The next loss overwrites it with a fresh reading. No state is set here; going on with
        // the battle is left to ContinueMission.
        SetUserCoin(userCoin() - self->continueCost);
        if (BattleManager* manager = BattleManager::Instance()) manager->ContinueMission();
      }),
      Pooled([self](const std::string& error) {
        IBattleFlowServices* s = IBattleFlowServices::Get();
        if (!self || !s) return;
        // Refused: nothing was paid and nothing continues; the coins are read again.
        s->ShowDialog(error.empty() ? BattleUtility::kFinishFailed : error, Pooled([self] {
          if (self) self->CheckContinue();
        }));
      }));
}

// Declining returns to the continue prompt with the same count, without another server request, so
// the player can move between the two prompts freely.
void BattleStateEnd::ConfirmRetire() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  engine::Ref<BattleStateEnd> self(this);
  services->OpenRetirePrompt(
      true,
      Pooled([self] {
        if (self) self->MissionFailed();
      }),
      Pooled([self] {
        if (self) self->VerifyContinueDialog();
      }));
}

void BattleStateEnd::DestroyEnemyObjects() {
  if (ActorManager* m = ActorManager::Instance()) m->ClearEnemies();
  if (IRoundPresentation* panels = IRoundPresentation::Get()) panels->ClearEnemyUI();
}

// Static, with the Ref passed by value: the coroutine frame owns its copy and can test after each
// wait whether the state still exists.
engine::Routine BattleStateEnd::WinAnimationWaiting(engine::Ref<BattleStateEnd> self) {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  while (services && services->IsWinAnimationPlaying()) co_await engine::WaitForNextFrame{};
  // The half second follows the animation even when the report is already in; a report that is
  // still open then extends the wait.
  co_await engine::WaitForSeconds{0.5f};
  while (self && !self->endFinishApi) co_await engine::WaitForNextFrame{};
  if (self) self->SetState(BattleState::Quit);
}

// Needs no animation check, as it is started from the callback of PlayMissionFailed.
engine::Routine BattleStateEnd::LoseAnimationWaiting(engine::Ref<BattleStateEnd> self) {
  while (self && !self->endFinishApi) co_await engine::WaitForNextFrame{};
  if (self) self->SetState(BattleState::Quit);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateEnd> endType;
}  // namespace
