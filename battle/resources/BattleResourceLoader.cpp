/*
 * Runs the loads of each battle stage and keeps count of the shared bundle references the battle
 * has taken. LoadBattle takes two stage references, fills the battle's assets and leaves both
 * held; ReleaseBattleStart and EndBattle give them back later. LoadRound takes and returns its own
 * reference around the enemies' loads. LeaveBattle returns whatever is still held and then empties
 * the cache.
 */
#include "battle/resources/BattleResourceLoader.h"

#include <utility>

#include "battle/flow/BattleInfo.h"
#include "battle/resources/BattleResources.h"
#include "engine/Debug.h"

namespace Battle {

namespace {

using Held = BattleResourceLoader::Held;

engine::Routine ReleaseBattleStartInside(std::shared_ptr<Held> held) {
  if (!held->battleStart) co_return;
  // Cleared before the wait: a second release that starts while this one is still waiting finds
  // false and ends, so the count goes down once.
  held->battleStart = false;
  co_await BattleResources::ReferenceCountDownCommonAssetBundles_BattleStateInit();
}

engine::Routine ReleaseDuringBattleInside(std::shared_ptr<Held> held) {
  if (!held->duringBattle) co_return;
  held->duringBattle = false;
  co_await BattleResources::ReferenceCountDownCommonAssetBundles_DuringBattle();
}

// The actor is written to after waits, so it must stay in place until the routine ends. A set
// already in the cache is taken without a load; if the load brought nothing, assets stays null and
// the performance step is skipped.
engine::Routine LoadActorInside(ActorInfo* enemy) {
  if (!enemy) co_return;
  if (!enemy->assets) {
    if (!BattleResources::GetActorAssets(enemy->data)) co_await BattleResources::LoadActorAssetsAsync(enemy->data);
    enemy->assets = BattleResources::GetSharedActorAssets(enemy->data);
  }
  // Loaded now or before: the performance headers are done once per set anyway.
  if (enemy->assets) co_await BattleResources::LoadActorPerformanceAssetsAsync(enemy->assets, enemy->data);
}

engine::Routine LoadBattleInside(std::shared_ptr<Held> held, BattleInfo* info, std::function<void()> onError) {
  if (!info) co_return;
  // The flag makes a repeated LoadBattle take the reference once, matching the single count-down
  // in the release.
  if (!held->duringBattle) {
    BattleResources::ReferenceCountUpCommonAssetBundles_DuringBattle();
    held->duringBattle = true;
  }
  if (!held->battleStart) {
    BattleResources::ReferenceCountUpCommonAssetBundles_BattleStateInit();
    held->battleStart = true;
  }

  if (info->assets) {
    BattleResources::SetBattleAssets(info->assets);
  } else {
    co_await BattleResources::LoadBattleAssetsAsync();
    info->assets = BattleResources::GetSharedBattleAssets();
  }
  co_await BattleResources::LoadBattleCommonAssetsAsync();
  // Asked after the common load, because that is the step that brings the settings in.
  if (BattleResources::BattleSettingsMissing()) {
    engine::Debug::LogError("battle set-up stopped: the battle bundle settings did not load");
    // Both references go back before the error is reported, so onError meets a loader that holds
    // neither.
    co_await ReleaseBattleStartInside(held);
    co_await ReleaseDuringBattleInside(held);
    if (onError) onError();
    co_return;
  }

  // Entries that already carry assets are passed over. The loops keep references to list elements
  // across waits, so the battle's lists must not grow or shrink until the routine ends.
  for (MapInfo& map : info->maps) {
    if (map.assets) continue;
    co_await BattleResources::LoadMapAssetsAsync(map.resourceID);
    map.assets = BattleResources::GetSharedMapAssets(map.resourceID);
  }
  for (BuddyInfo& buddy : info->buddies) {
    if (buddy.assets) continue;
    co_await BattleResources::LoadBuddyAssetsAsync(buddy.data);
    buddy.assets = BattleResources::GetSharedBuddyAssets(buddy.data);
  }
  for (ActorInfo& character : info->characters) co_await LoadActorInside(&character);
}

engine::Routine LoadRoundInside(std::shared_ptr<Held> held, RoundInfo* round) {
  if (!round) co_return;
  BattleResources::ReferenceCountUpCommonAssetBundles_RoundStateInit();
  ++held->roundStart;
  for (ActorInfo& enemy : round->enemies) co_await LoadActorInside(&enemy);
  // Lowered before the wait, so that a LeaveBattle during the count-down does not give the same
  // reference back again. It is a number and not a flag because rounds may overlap.
  --held->roundStart;
  co_await BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit();
}

// Count-downs nobody waits for run on the store.
void StartOnStore(engine::Routine routine, const char* what) {
  if (BattleResources* store = BattleResources::Instance()) {
    store->StartRoutine(std::move(routine));
  } else {
    engine::Debug::LogWarning(std::string("no battle resource store to give back the ") + what + " references");
  }
}

}  // namespace

BattleResourceLoader::BattleResourceLoader() : held_(std::make_shared<Held>()) {}

engine::Routine BattleResourceLoader::LoadBattle(BattleInfo* info, std::function<void()> onError) {
  return LoadBattleInside(held_, info, std::move(onError));
}

engine::Routine BattleResourceLoader::ReleaseBattleStart() { return ReleaseBattleStartInside(held_); }

engine::Routine BattleResourceLoader::LoadRound(RoundInfo* round) { return LoadRoundInside(held_, round); }

engine::Routine BattleResourceLoader::LoadEnemy(ActorInfo* enemy) { return LoadActorInside(enemy); }

void BattleResourceLoader::EndBattle() { StartOnStore(ReleaseDuringBattleInside(held_), "during-battle"); }

void BattleResourceLoader::LeaveBattle() {
  // A set-up or a round that stopped half-way still holds its references.
  if (held_->battleStart) StartOnStore(ReleaseBattleStartInside(held_), "battle-start");
  // With roundStart at 2 this starts two count-downs and leaves the counter at 0.
  for (; held_->roundStart > 0; --held_->roundStart)
    StartOnStore(BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit(), "round-start");
  if (held_->duringBattle) StartOnStore(ReleaseDuringBattleInside(held_), "during-battle");
  // Count-downs started above may still be waiting; they carry their own lists of bundle names, so
  // emptying the cache does not disturb them.
  BattleResources::UnloadAll();
}

}  // namespace Battle
