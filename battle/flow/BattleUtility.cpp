/*
 * Each Create call sets the battle mode, obtains the one controller of the matching kind, fills in
 * its fields and asks it to create the battle. StartBattle, FinishBattle and RetryBattle then go
 * to whichever controller is registered, and report an error when there is none. Answers come back
 * through callbacks; on the way the battle's description and result record are put into
 * SharedObject, before the caller's own callback runs.
 */
#include "battle/flow/BattleUtility.h"

#include <utility>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/LocalBattleController.h"
#include "battle/flow/MasterBattleController.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SingleBattleController.h"
#include "battle/flow/TutorialBattleController.h"
#include "engine/World.h"

namespace Battle {
namespace {

struct State {
  engine::Ref<engine::Behaviour> controller;
  // Written by the single and local entry points only; 0 counts as no mission and makes
  // RetryBattle refuse.
  int32_t missionId = 0;
  TutorialMissionID tutorialMissionId = TutorialMissionID::First;
};

State& S() {
  static State state;
  // Registered on first use, together with the state it restores, so a reset also drops the
  // controller reference and both ids.
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

// Casting null gives null, so an empty reference and a behaviour without the controller interface
// both read as no controller.
INetworkBattleController* Registered() { return dynamic_cast<INetworkBattleController*>(S().controller.Get()); }

// The controller of kind K: a registered one of another kind is destroyed first.
template <class K>
K* Obtain() {
  State& s = S();
  // After a single battle, a tutorial finds a SingleBattleController here, the cast to its own
  // kind fails and the old one is destroyed; a second single battle passes the cast and keeps it.
  if (INetworkBattleController* current = Registered(); current && !dynamic_cast<K*>(current)) {
    current->Destroy();
    s.controller.Reset();
  }
  // An instance that already exists is reused with the field values it has, so callers must set
  // theirs before CreateBattle.
  if (!K::InstanceExist()) K::Create(true);
  K* instance = K::Instance();
  s.controller = instance;
  return instance;
}

void Report(const BattleUtility::OnError& onError, const char* text) {
  // Callers may pass no handler; calling an empty std::function would throw.
  if (onError) onError(text);
}

// Stores the description, and a fresh result record when asked, before the caller hears of it.
INetworkBattleController::OnCreated StoreOnCreated(BattleUtility::OnCreated onSuccess, bool withResult) {
  // The callback is moved into the closure, which may outlive the call that made it.
  return [onSuccess = std::move(onSuccess), withResult](const BattleInfo& info) {
    SharedObject::Set<BattleInfo>(std::make_shared<BattleInfo>(info));
    // Single battles and retries pass false: their fresh record is made once StartBattle succeeds.
    if (withResult) SharedObject::Set<BattleResultData>(std::make_shared<BattleResultData>());
    if (onSuccess) onSuccess(info);
  };
}

}  // namespace

void BattleUtility::CreateSingleBattle(const IGameManager::SingleBattleParams& params, OnCreated onSuccess,
                                       OnError onError) {
  IBattleManager::SetBattleMode(BattleMode::Basic);
  SingleBattleController* single = Obtain<SingleBattleController>();
  if (!single) return;
  // RetryBattle sends this id again but sets none of the fields below, so it relies on what the
  // controller still holds.
  S().missionId = params.missionID;
  single->missionID = params.missionID;
  single->deckNumber = params.deckNumber;
  single->helperUserId = params.helperID;
  single->orderMissionId = params.orderMissionID;
  single->CreateBattle(S().missionId, StoreOnCreated(std::move(onSuccess), false), std::move(onError));
}

void BattleUtility::CreateTutorialBattle(TutorialMissionID tutorialMissionId, OnCreated onSuccess, OnError onError,
                                         MasterBattleSettings* /*initilizedSettings*/,
                                         std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy> supportBuddy) {
  IBattleManager::SetBattleMode(BattleMode::Tutorial);
  TutorialBattleController* tutorial = Obtain<TutorialBattleController>();
  if (!tutorial) return Report(onError, kLoadFailed);
  const IGameManager* game = app::ServiceSlot<IGameManager>::Get();
  // Without a game manager the deck number falls back to 0.
  tutorial->deckNumber = game ? game->LastFocusDeckNumber() : 0;
  tutorial->supportBuddy = std::move(supportBuddy);
  S().tutorialMissionId = tutorialMissionId;
  // The enum's value is the id sent, First as 0 and Second as 1; the stored missionId stays
  // untouched.
  tutorial->CreateBattle(static_cast<int64_t>(tutorialMissionId), StoreOnCreated(std::move(onSuccess), true),
                         std::move(onError));
}

void BattleUtility::CreateMasterBattle(MasterBattleSettings* settings, OnCreated onSuccess, OnError onError) {
  // Tested before anything changes, so a refused call leaves the mode and the registered
  // controller as they were.
  if (!IBattleManager::DeveloperBattlesAllowed()) return Report(onError, kLoadFailed);
  IBattleManager::SetBattleMode(BattleMode::DebugMaster);
  MasterBattleController* master = Obtain<MasterBattleController>();
  if (!master) return Report(onError, kLoadFailed);
  master->masterBattleSettings = settings;
  master->CreateBattle(S().missionId, StoreOnCreated(std::move(onSuccess), true), std::move(onError));
}

void BattleUtility::CreateLocalBattle(int32_t missionId, OnCreated onSuccess, OnError onError) {
  if (!IBattleManager::DeveloperBattlesAllowed()) return Report(onError, kLoadFailed);
  IBattleManager::SetBattleMode(BattleMode::DebugLocal);
  LocalBattleController* local = Obtain<LocalBattleController>();
  if (!local) return Report(onError, kLoadFailed);
  S().missionId = missionId;
  local->CreateBattle(missionId, StoreOnCreated(std::move(onSuccess), true), std::move(onError));
}

void BattleUtility::StartBattle(OnStarted onSuccess, OnError onError) {
  INetworkBattleController* current = Registered();
  if (!current) return Report(onError, kStartFailed);
  current->StartBattle(
      [onSuccess = std::move(onSuccess)] {
        // Replaces any record made at creation, so each successful start begins with an empty
        // result.
        SharedObject::Set<BattleResultData>(std::make_shared<BattleResultData>());
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

void BattleUtility::FinishBattle(OnFinished onSuccess, OnError onError) {
  INetworkBattleController* current = Registered();
  if (!current) return Report(onError, kFinishFailed);
  current->FinishBattle(
      [onSuccess = std::move(onSuccess)](const BattleRewardData& reward) {
        if (onSuccess) onSuccess(reward);
      },
      std::move(onError));
}

void BattleUtility::RetryBattle(OnCreated onSuccess, OnError onError) {
  INetworkBattleController* current = Registered();
  if (!current || S().missionId == 0) return Report(onError, kRetryFailed);
  // Neither the mode nor the controller is chosen anew: a retry runs with those of the battle
  // before it.
  current->CreateBattle(S().missionId, StoreOnCreated(std::move(onSuccess), false), std::move(onError));
}

INetworkBattleController* BattleUtility::controller() { return Registered(); }
int32_t BattleUtility::missionId() { return S().missionId; }
TutorialMissionID BattleUtility::tutorialMissionId() { return S().tutorialMissionId; }

std::optional<std::string> BattleUtility::CheckBattleEntry() {
  // Development builds pass before the mode is looked at, so there the battle may run even when no
  // entry point chose one.
  if (IBattleManager::DeveloperBattlesAllowed()) return std::nullopt;
  if (!IBattleManager::isBattleModeConfigured() || IBattleManager::isDebugBattle()) return std::string(kLoadFailed);
  return std::nullopt;
}

}  // namespace Battle
