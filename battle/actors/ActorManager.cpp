#include "battle/actors/ActorManager.h"

#include <algorithm>
#include <cstddef>

#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "foundation/utility/ServiceSlot.h"

namespace Battle {

namespace {
// A party, its support and a wave of enemies.
constexpr std::size_t kUsualActors = 16;
}  // namespace

void ActorManager::Awake() {
  PlayerType = ActorType::Player;
  Create(false, GetSceneObject());
  app::ServiceSlot<sequencer::IPartyCharacters>::Set(this, this);
}

std::vector<engine::SceneObject*> ActorManager::LivingCharacterObjects() const {
  std::vector<engine::SceneObject*> living;
  for (Actor* actor : Characters())
    if (ActorStatus* status = actor->status(); status && status->hp() > 0) living.push_back(actor->GetSceneObject());
  return living;
}

void ActorManager::AddActor(Actor* actor) {
  if (!actor) return;
  // Room for a battle's usual line-up at the first, rather than a new block at each doubling.
  if (actors_.capacity() == 0) actors_.reserve(kUsualActors);
  actors_.emplace_back(actor);
  registryStamp_ = NewRegistryStamp();
  if (!avator_ && actor->IsPlayer()) avator_ = actor;
}

void ActorManager::AddActors(const std::vector<Actor*>& actors) {
  registryStamp_ = NewRegistryStamp();
  for (Actor* actor : actors)
    if (actor) actors_.emplace_back(actor);
  if (avator_) return;
  for (Actor* actor : Actors())
    if (actor->IsPlayer()) {
      avator_ = actor;
      break;
    }
}

void ActorManager::Clear() {
  const std::vector<engine::Ref<Actor>> registered = std::move(actors_);
  registryStamp_ = NewRegistryStamp();
  actors_.clear();
  for (const auto& ref : registered)
    if (ref) engine::DestroyImmediate(ref->GetSceneObject());
  avator_.Reset();
}

void ActorManager::ClearEnemies() {
  std::vector<Actor*> enemies;
  enemies.reserve(actors_.size());  // one block, not one per doubling
  for (Actor* enemy : Enemies()) enemies.push_back(enemy);
  for (Actor* enemy : enemies) engine::DestroyImmediate(enemy->GetSceneObject());
  // Destroyed enemies count as none, so dropping the dead references unregisters them all.
  std::erase_if(actors_, [](const engine::Ref<Actor>& ref) { return !ref || ref->IsEnemy(); });
  registryStamp_ = NewRegistryStamp();
  for (Actor* actor : Actors()) actor->ClearTarget();
}

void ActorManager::ClearDeadEnemies() {
  std::vector<Actor*> doomed;
  doomed.reserve(actors_.size());
  for (Actor* enemy : Enemies()) {
    ActorStatus* status = enemy->status();
    if (status && status->hp() < 1) doomed.push_back(enemy);
  }
  for (Actor* enemy : doomed) engine::DestroyImmediate(enemy->GetSceneObject());
  // A destroyed actor is nobody's target: its reference already counts as none.
  std::erase_if(actors_, [](const engine::Ref<Actor>& ref) { return !ref || (ref->IsEnemy() && ref->IsDead()); });
  registryStamp_ = NewRegistryStamp();
}

ActorView ActorManager::GetAllies(const Actor& actor, bool excludeSelf) const {
  const auto kind = actor.IsCharacter() ? ActorFilter::Kind::Characters : ActorFilter::Kind::Enemies;
  return View({kind, PlayerType, excludeSelf ? &actor : nullptr});
}

// The registry read with the side's filter, in the order the side's view would step, without
// stepping the view: every death asks this.
bool ActorManager::AnyAllyAlive(const Actor& actor) const {
  const auto kind = actor.IsCharacter() ? ActorFilter::Kind::Characters : ActorFilter::Kind::Enemies;
  const ActorFilter isAlly{kind, PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors_)
    if (Actor* ally = ref.Get(); isAlly(ally) && ally->IsAlive()) return true;
  return false;
}

const std::vector<Actor*>& ActorManager::UIOrderEnemies() {
  uiOrder_.clear();
  uiOrder_.reserve(actors_.size());  // one block for the registry, reused by later calls
  for (Actor* enemy : Enemies()) uiOrder_.push_back(enemy);
  // A handful of enemies: an insertion sort, stable as it moves an enemy only past greater x,
  // and without the merge buffer a stable sort allocates at each call.
  for (size_t i = 1; i < uiOrder_.size(); ++i) {
    Actor* const enemy = uiOrder_[i];
    const float x = enemy->localPosition().x;
    size_t j = i;
    for (; j > 0 && x < uiOrder_[j - 1]->localPosition().x; --j) uiOrder_[j] = uiOrder_[j - 1];
    uiOrder_[j] = enemy;
  }
  return uiOrder_;
}

Actor* ActorManager::DividerLeader() const {
  IActorBattleContext* battle = IActorBattleContext::Get();
  if (!battle) return nullptr;
  for (Actor* c : Characters())
    if (c->MemberId() == battle->dividerLeaderId()) return c;
  return nullptr;
}

// Asked at every turn's hand-out: the first character, read from the registry with the filter.
Actor* ActorManager::MainAttacker() const {
  const ActorFilter isCharacter{ActorFilter::Kind::Characters, PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors_)
    if (Actor* c = ref.Get(); isCharacter(c)) return c;
  return nullptr;
}

Actor* ActorManager::NoneActionImpossibilityPlayer() const {
  for (Actor* c : Characters()) {
    ActorStatus* status = c->status();
    if (status && status->GetActionImpossibilityStatus() == StatusAilments::None) return c;
  }
  return nullptr;
}

int ActorManager::TargetedCount(const Actor& target) const {
  int count = 0;
  for (Actor* actor : Actors())
    if (actor->IsAlive() && actor->Target() == &target) ++count;
  return count;
}

void ActorManager::SetSelectedCharacter(Actor* actor) {
  selected_ = actor;
  selectedValue_.SetValue(actor);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorManager> managerType;
}  // namespace
