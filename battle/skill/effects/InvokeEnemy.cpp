/*
 * Summons up to invokeNum_ enemies onto the owner's side, giving every summon of one call a
 * different formation slot. Each pass picks a slot, clears the dead, draws a random entry, turns
 * it into a member record and asks the battle for the actor data. That data goes to an
 * InvokeEnemyLoader on a scene object named after the slot, and a LoadWaitAction for the same slot
 * joins the current turn sequence. The loading runs as a routine, so Apply itself does not wait
 * for the enemies to appear.
 */
#include "battle/skill/effects/InvokeEnemy.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "battle/actors/ParameterMath.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/IInvokeEnemyBattle.h"
#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "battle/turn/LoadWaitAction.h"
#include "battle/turn/TurnManager.h"
#include "data/master/LevelGrowth.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::InvokeEnemy, [](const SkillEffectArgs& a) {
    return std::make_shared<InvokeEnemy>(a.invokeData, a.invokeNum, a.useInvokerLevel);
  });
});

// The position, in member-index order (equal indices in registration order), of the first member
// down to less than 1 hp, else the number of members: counted over the registry in place rather
// than on a sorted copy of the side.
int32_t FirstFreeSlot(Actor& owner) {
  // With members registered as index 2, 0, 1 and the one at index 1 dead, the result is 1, since
  // just index 0 sorts before it. With nobody down, the result is the member count, the position
  // after the last one.
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return 0;
  const ActorFilter side = manager->GetAllies(owner, false).pred();
  const std::vector<engine::Ref<Actor>>& registered = manager->registered();
  int32_t members = 0;
  Actor* vacant = nullptr;  // the least member index, the first registered among equals
  size_t vacantAt = 0;
  for (size_t i = 0; i < registered.size(); ++i) {
    Actor* member = registered[i].Get();
    if (!side(member)) continue;
    ++members;
    ActorStatus* status = member->status();
    // The strict comparison keeps the first registered member among equal indices, and a member
    // without a status counts as down.
    if ((!status || status->hp() < 1) && (!vacant || member->MemberIndex < vacant->MemberIndex)) {
      vacant = member;
      vacantAt = i;
    }
  }
  if (!vacant) return members;
  int32_t before = 0;
  // Members registered before the vacant one precede it on an equal index, hence <= here; those
  // registered after it need a strictly smaller index.
  for (size_t i = 0; i < vacantAt; ++i)
    if (Actor* member = registered[i].Get(); side(member) && member->MemberIndex <= vacant->MemberIndex) ++before;
  for (size_t i = vacantAt + 1; i < registered.size(); ++i)
    if (Actor* member = registered[i].Get(); side(member) && member->MemberIndex < vacant->MemberIndex) ++before;
  return before;
}

}  // namespace

InvokeEnemy::InvokeEnemy(std::vector<EnemyInvokeData> enemyInvokeData, int32_t invokeNum, bool useInvokerLevel)
    : ActorSkillEffect(false),
      enemyInvokeData_(std::move(enemyInvokeData)),
      invokeNum_(invokeNum),
      useInvokerLevel_(useInvokerLevel) {}

// Level 33 with coefficient 50 gives 16.5, so the summon fights at level 16.
int32_t InvokeEnemy::SummonLevel(const EnemyInvokeData& data) {
  return ParameterMath::Trunc(static_cast<double>(data.level) * (static_cast<double>(data.coefficient) / 100.0));
}

Ostrel::Network::Models::EntityMemberMonster InvokeEnemy::SummonedMember(const EnemyInvokeData& data, int32_t slot) {
  Ostrel::Network::Models::EntityMemberMonster member;
  member.mst_monster_id = data.id;
  // The sum is formed in 64 bits so that a large entry id cannot overflow before the clamp; entry
  // 500 in slot 2 becomes member 10502.
  member.member_id = Master::ClampToInt32(int64_t{data.id} + slot + 10000);
  member.level = SummonLevel(data);
  return member;
}

void InvokeEnemy::Apply(Actor& owner, Actor& /*target*/, float /*weight*/) {
  // The slots taken by this call's summons: every one is at most kMaxEnemyIndex.
  std::array<bool, kMaxEnemyIndex + 1> used{};
  if (invokeNum_ < 1) return;
  // Nothing to draw from: no enemy comes and the turn waits for none.
  if (enemyInvokeData_.empty()) {
    engine::Debug::LogWarning("InvokeEnemy: no enemy to summon");
    return;
  }
  for (int32_t n = 0; n < invokeNum_; ++n) {
    // Enemies summoned earlier in this call may still be loading and so be missing from the
    // registry, which is why the slots already handed out are stepped over as well.
    int32_t slot = FirstFreeSlot(owner);
    while (slot <= kMaxEnemyIndex && used[static_cast<size_t>(slot)]) ++slot;
    if (slot > kMaxEnemyIndex) return;
    // The slot has to be picked before this call, because FirstFreeSlot looks for members that are
    // down.
    if (ActorManager* manager = ActorManager::Instance()) manager->ClearDeadEnemies();
    used[static_cast<size_t>(slot)] = true;

    // Entries are drawn with replacement, so one call can summon the same monster twice.
    const int32_t drawn = BattleRandom::Range(0, static_cast<int32_t>(enemyInvokeData_.size()));
    const EnemyInvokeData& entry = enemyInvokeData_[static_cast<size_t>(std::clamp<int32_t>(
        drawn, 0, static_cast<int32_t>(enemyInvokeData_.size()) - 1))];
    Ostrel::Network::Models::EntityMemberMonster member = SummonedMember(entry, slot);
    // The owner's level replaces the scaled one outright; the coefficient then plays no part.
    if (useInvokerLevel_) member.level = owner.Level();

    IInvokeEnemyBattle* battle = IInvokeEnemyBattle::Get();
    std::optional<ActorData> data = battle ? battle->CreateEnemyData(member) : std::nullopt;
    if (!data) {
      engine::Debug::LogWarning("InvokeEnemy: monster " + std::to_string(entry.id) + " cannot be summoned");
      // A failed entry uses up its pass and its slot: it is not drawn again, and the remaining
      // passes go on.
      continue;
    }
    ActorInfo info;
    info.data = std::move(*data);

    // The wait action is queued before loading starts, so the sequence already holds it when the
    // loader begins its work.
    auto* object = engine::SceneObject::Create(InvokeEnemyLoader::ObjectName(slot));
    auto* loader = object->AddComponent<InvokeEnemyLoader>();
    if (TurnManager* turns = TurnManager::Instance())
      if (const auto& sequence = turns->current())
        sequence->AddAction(std::make_shared<LoadWaitAction>(&owner, sequence->order(), slot), true, true);
    loader->LoadResources(std::move(info), slot, &owner);
  }
}

}  // namespace Battle::Skill::Effects
