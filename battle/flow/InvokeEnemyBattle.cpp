/*
 * Lets a summon add an enemy to the battle in progress by passing each step on to the battle
 * manager, the actor factory or the loader that is installed. AddEnemy comes before CreateActor,
 * because it leaves the slot index that the next built actor takes. Assets are loaded, then
 * fetched, then completed with their performance; with the battle loader these three steps share
 * the loaded_ map, and the last one removes the entry. Without a manager the lookups give null or
 * an empty list and AddEnemy does nothing.
 */
#include "battle/flow/InvokeEnemyBattle.h"

#include <utility>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorFactory.h"
#include "battle/actors/ActorManager.h"
#include "battle/flow/IBattlePositionFactory.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/IRoundResources.h"
#include "battle/flow/RoundInfo.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle {

namespace {
using Slot = app::ServiceSlot<Skill::Effects::IInvokeEnemyBattle>;

// A routine that ends without waiting, for a caller that expects something to await.
engine::Routine Nothing() { co_return; }
}  // namespace

InvokeEnemyBattle::InvokeEnemyBattle(BattleManager* manager)
    : manager_(manager), loaded_(std::make_shared<std::map<int32_t, std::shared_ptr<ActorAssets>>>()) {}

void InvokeEnemyBattle::Install(BattleManager* manager) { Slot::Set(std::make_shared<InvokeEnemyBattle>(manager)); }

void InvokeEnemyBattle::Clear(BattleManager* manager) {
  // Another battle's summons stay as they are.
  auto* installed = dynamic_cast<InvokeEnemyBattle*>(Slot::Get());
  // The cast gives null for an empty slot or another implementation, which is then left alone. An
  // object whose manager reads as null is removed too.
  if (installed && (installed->manager() == manager || !installed->manager())) Slot::Clear();
}

const std::vector<ActorInfo>& InvokeEnemyBattle::roundEnemies() const {
  // The method returns a reference, so the empty list has to outlive the call.
  static const std::vector<ActorInfo> none;
  BattleManager* manager = manager_.Get();
  const Battle::RoundInfo* info = manager ? manager->RoundInfo() : nullptr;
  return info ? info->enemies : none;
}

void InvokeEnemyBattle::AddEnemy(const ActorInfo& info, int32_t enemyIndex) {
  BattleManager* manager = manager_.Get();
  if (!manager) return;
  manager->AddEnemy(info, enemyIndex);
  pendingIndex_ = enemyIndex;
}

engine::Transform* InvokeEnemyBattle::actorParent() const {
  BattleManager* manager = manager_.Get();
  return manager ? manager->ActorParent() : nullptr;
}

Actor* InvokeEnemyBattle::CreateActor(const ActorInfo& info, engine::Transform* parent) {
  ActorFactory* factory = ActorFactory::Instance();
  if (!factory || !manager_) return nullptr;
  // The factory registers the actor with the actor manager and gives it its side's planner.
  Actor* enemy = factory->Create(info, parent);
  if (!enemy) return nullptr;
  // The index is used up here: an actor built without a new AddEnemy keeps its own MemberIndex and
  // the default position.
  const int32_t index = pendingIndex_;
  pendingIndex_ = -1;
  engine::Vector3 position;
  if (index >= 0) {
    enemy->MemberIndex = index;
    // The layout is computed over the round's whole enemy list and the actor takes its own entry:
    // with three positions, index 2 gets the last one, while index 3 keeps the default position.
    const std::vector<engine::Vector3> positions = MakeEnemyPositions(roundEnemies(), true);
    if (static_cast<size_t>(index) < positions.size()) position = positions[static_cast<size_t>(index)];
  }
  engine::Transform* transform = enemy->GetSceneObject()->GetTransform();
  transform->SetLocalPosition(position);
  transform->SetLocalEulerAngles(engine::Vector3());
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  enemy->firstPosition = position;
  ActorManager* actors = ActorManager::Instance();
  enemy->SetTarget(actors ? actors->MainAttacker() : nullptr, false);
  return enemy;
}

// Static and given its own share of the map, so the routine touches no member and the map lives as
// long as it runs. A load that yields no assets leaves the map as it was.
engine::Routine InvokeEnemyBattle::LoadThroughBattleLoader(
    std::shared_ptr<std::map<int32_t, std::shared_ptr<ActorAssets>>> loaded, ActorData data) {
  IBattleResourceLoader* loader = IBattleResourceLoader::Get();
  if (!loader) co_return;
  ActorInfo enemy;
  enemy.data = data;
  // The loader fills enemy.assets through the pointer; enemy lives in the routine's frame, so it
  // stays valid across the wait.
  co_await loader->LoadEnemy(&enemy);
  if (enemy.assets) (*loaded)[data.memberId] = std::move(enemy.assets);
}

engine::Routine InvokeEnemyBattle::LoadActorAssetsAsync(ActorData data) {
  // The battle's own loader first, then the round's loads, then the resource cache directly.
  if (IBattleResourceLoader::Get()) return LoadThroughBattleLoader(loaded_, std::move(data));
  if (IRoundResources* round = IRoundResources::Get()) return round->LoadActorAssetsAsync(data);
  return IInvokeEnemyBattle::LoadActorAssetsAsync(std::move(data));
}

std::shared_ptr<ActorAssets> InvokeEnemyBattle::GetActorAssets(const ActorData& data) {
  if (IBattleResourceLoader::Get()) {
    auto it = loaded_->find(data.memberId);
    return it == loaded_->end() ? nullptr : it->second;
  }
  if (IRoundResources* round = IRoundResources::Get()) return round->GetActorAssets(data);
  return IInvokeEnemyBattle::GetActorAssets(data);
}

engine::Routine InvokeEnemyBattle::LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData data) {
  if (IBattleResourceLoader::Get()) {
    // The loader loaded the performance together with the assets.
    auto it = loaded_->find(data.memberId);
    // Only the very object the loader produced counts as complete. Its entry is then dropped, so
    // GetActorAssets has to be called before this.
    if (it != loaded_->end() && it->second == assets) {
      loaded_->erase(it);
      return Nothing();
    }
    return IInvokeEnemyBattle::LoadActorPerformanceAssetsAsync(std::move(assets), std::move(data));
  }
  if (IRoundResources* round = IRoundResources::Get())
    return round->LoadActorPerformanceAssetsAsync(std::move(assets), data);
  return IInvokeEnemyBattle::LoadActorPerformanceAssetsAsync(std::move(assets), std::move(data));
}

std::vector<engine::Vector3> InvokeEnemyBattle::MakeEnemyPositions(const std::vector<ActorInfo>& enemies, bool invert) {
  BattleManager* manager = manager_.Get();
  IBattlePositionFactory* factory = manager ? manager->battlePositionFactory() : nullptr;
  return factory ? factory->MakeEnemy(enemies, invert) : std::vector<engine::Vector3>{};
}

void InvokeEnemyBattle::CreateEnemyUI(Actor& enemy, int32_t position) {
  if (IRoundPresentation* presentation = IRoundPresentation::Get()) presentation->CreateEnemyUI(&enemy, position);
}

}  // namespace Battle
