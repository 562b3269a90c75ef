/*
 * Brings one summoned enemy into the battle through a routine that loads assets, adds the enemy to
 * the round, creates its actor, hides it and lays out the formation. Success ends in
 * alreadyLoaded_ and a failure in failed_, the two results a waiting caller can poll. The static
 * busy_ flag is shared by all loaders, and loading_ records whether this one has claimed it, so
 * every exit after the claim, destruction included, has to release it. UpdateEnemyPositions can be
 * called again later without creating a second status panel.
 */
#include "battle/skill/effects/InvokeEnemyLoader.h"

#include <array>
#include <ranges>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/skill/effects/IInvokeEnemyBattle.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Battle::Skill::Effects {

bool InvokeEnemyLoader::busy_ = false;
int32_t InvokeEnemyLoader::addToTheRightCounter_ = 0;

namespace {

// The shared statics outlive any single battle, so the engine's reset hook puts them back to their
// starting values.
const engine::ResetHookRegistration resetShared([] { InvokeEnemyLoader::ResetShared(); });

// Turns the enemy at once towards a point on its own height.
void LookatImmediate(engine::Transform& transform, const engine::Vector3& point) {
  engine::Vector3 direction = point - transform.Position();
  direction.y = 0.0f;
  // A point straight above, below or at the enemy leaves no horizontal direction to build a
  // rotation from, so the current rotation stays.
  if (direction.Magnitude() <= 0.00001f) return;
  transform.SetRotation(engine::Quaternion::LookRotation(direction));
}

}  // namespace

void InvokeEnemyLoader::ResetShared() {
  busy_ = false;
  addToTheRightCounter_ = 0;
}

void InvokeEnemyLoader::LoadResources(ActorInfo actorInfo, int32_t enemyIndex, Actor* parent) {
  enemyIndex_ = enemyIndex;
  parent_ = parent;
  StartRoutine(LoadResourcesAsync(std::move(actorInfo), enemyIndex));
}

void InvokeEnemyLoader::Fail(const std::string& why) {
  engine::Debug::LogWarning("InvokeEnemyLoader " + std::to_string(enemyIndex_) + ": " + why);
  failed_ = true;
  // busy_ is released just when this loader claimed it; otherwise a failure here would clear
  // another loader's claim.
  if (loading_) busy_ = false;
  loading_ = false;
}

void InvokeEnemyLoader::OnDestroy() {
  // A loader destroyed mid-load must not hold the next summon back.
  if (loading_) busy_ = false;
  loading_ = false;
}

engine::Routine InvokeEnemyLoader::LoadResourcesAsync(ActorInfo actorInfo, int32_t enemyIndex) {
  enemyIndex_ = enemyIndex;
  if (busy_) co_await engine::WaitForNextFrame{};
  busy_ = true;
  loading_ = true;
  IInvokeEnemyBattle* battle = IInvokeEnemyBattle::Get();
  if (!battle) {
    Fail("no battle to summon into");
    co_return;
  }
  // Assets supplied by the caller skip this first load, but the performance assets below are
  // loaded either way.
  if (!actorInfo.assets) {
    co_await battle->LoadActorAssetsAsync(actorInfo.data);
    // The battle can end while the routine is suspended, so the pointer is fetched again after
    // each load rather than reused.
    battle = IInvokeEnemyBattle::Get();
    if (!battle) {
      Fail("the battle ended while loading");
      co_return;
    }
    actorInfo.assets = battle->GetActorAssets(actorInfo.data);
  }
  if (!actorInfo.assets) {
    Fail("no assets for monster " + std::to_string(actorInfo.data.mst_id));
    co_return;
  }
  co_await battle->LoadActorPerformanceAssetsAsync(actorInfo.assets, actorInfo.data);
  battle = IInvokeEnemyBattle::Get();
  if (!battle) {
    Fail("the battle ended while loading");
    co_return;
  }
  // Taken before AddEnemy, so the count leaves the newcomer out.
  oldEnemyCount_ = static_cast<int32_t>(battle->roundEnemies().size());
  battle->AddEnemy(actorInfo, enemyIndex);
  Actor* actor = battle->CreateActor(actorInfo, battle->actorParent());
  if (!actor) {
    Fail("the enemy could not be built");
    co_return;
  }
  newActor_ = actor;
  actor->isDrunk = true;
  // UpdateEnemyPositions finds enemies by MemberIndex, so the index must be set before the layout
  // below.
  actor->MemberIndex = enemyIndex;
  if (IActorPresentation* look = IActorPresentation::Get()) {
    std::array<Actor*, 1> hidden{actor};
    look->HideActors(hidden);
  }
  UpdateEnemyPositions();
  // Set last, once the actor exists and has been placed, so that a caller seeing it true can rely
  // on newActor().
  alreadyLoaded_ = true;
  busy_ = false;
  loading_ = false;
}

engine::Transform* InvokeEnemyLoader::UpdateEnemyPositions() {
  IInvokeEnemyBattle* battle = IInvokeEnemyBattle::Get();
  ActorManager* manager = ActorManager::Instance();
  if (!battle || !manager) return nullptr;
  // Inversion is dropped only when at least three enemies stood before and the new slot is 3 or
  // higher.
  const bool invert = oldEnemyCount_ < 3 || enemyIndex_ < 3;
  const std::vector<engine::Vector3> positions = battle->MakeEnemyPositions(battle->roundEnemies(), invert);
  engine::Transform* result = nullptr;
  Actor* placed = nullptr;
  // Position i belongs to the enemy whose MemberIndex is i, not to the i-th enemy in the list;
  // dead or missing ones leave their place empty.
  for (size_t i = 0; i < positions.size(); ++i) {
    Actor* enemy = nullptr;
    for (Actor* e : manager->Enemies())
      if (e->MemberIndex == static_cast<int32_t>(i)) {
        enemy = e;
        break;
      }
    if (!enemy || !enemy->status() || enemy->status()->hp() <= 0) continue;
    engine::Transform* transform = enemy->GetSceneObject()->GetTransform();
    transform->SetLocalPosition(positions[i]);
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    enemy->firstPosition = positions[i];
    if (static_cast<int32_t>(i) == enemyIndex_) {
      LookatImmediate(*transform, enemy->EnemysLookat());
      result = transform;
      placed = enemy;
    }
  }
  // The panel is made on the first layout that places this loader's enemy; a layout that does not
  // place it leaves the chance open for a later call.
  if (!updatedUI_ && placed) {
    updatedUI_ = true;
    // Slots 0 and 1 swap to panels 1 and 0. Higher slots take 2 plus the shared counter, so two
    // successive summons into slot 2 get panels 2 and 3.
    int32_t panel = 0;
    if (enemyIndex_ == 0) {
      panel = 1;
    } else if (enemyIndex_ == 1) {
      panel = 0;
    } else {
      panel = 2 + addToTheRightCounter_;
      ++addToTheRightCounter_;
    }
    battle->CreateEnemyUI(*placed, panel);
  }
  if (Actor* summoner = parent_.Get()) {
    // Sized for every registered actor at once: the filtered view would grow it one push at a time.
    ActorView view = manager->Characters();
    // The targets are set from a copy, so the filtered view is not being walked while SetTarget
    // runs.
    std::vector<Actor*> characters;
    characters.reserve(std::ranges::size(view.base()));
    for (Actor* character : view) characters.push_back(character);
    for (Actor* character : characters) character->SetTarget(summoner, true);
  }
  return result;
}

}  // namespace Battle::Skill::Effects
