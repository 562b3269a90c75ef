#include "battle/flow/BattleInfoUtility.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "net/models/EntityMemberMonster.h"

namespace Outgame {

namespace {

template <class Map, class K>
auto FirstOr(const std::shared_ptr<const Map>& map, const K& key) -> typename Map::mapped_type {
  if (!map || map->size() == 0) return {};
  auto it = map->find(key);
  return it != map->end() ? it->second : map->begin()->second;
}

void AddSkills(const Master::mst_monsters& monster, int32_t categoryId, Battle::ActorData& data) {
  const auto groupsMap = Master::MasterData::MissionMonsterSkillGroups();
  if (!groupsMap) return;
  auto found = groupsMap->find(monster.id);
  if (found == groupsMap->end()) return;
  std::vector<std::shared_ptr<Master::mst_monster_skill_groups>> groups(found->second.begin(), found->second.end());
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return a->mst_monster_skill_number < b->mst_monster_skill_number;
  });
  const auto skills = Master::MasterData::MissionMonsterSkills();
  for (const auto& group : groups) {
    if (!group || !skills) continue;
    auto row = skills->find(std::pair{categoryId, group->mst_monster_skill_number});
    if (row == skills->end() || !row->second) continue;
    Battle::SkillData skill;
    skill.id = row->second->number;
    skill.type = Battle::SkillType::Enemy;
    skill.name = Utility::NameUtility::GetMonsterSkillName(categoryId, skill.id);
    skill.description = Utility::NameUtility::GetMonsterSkillDescription(categoryId, skill.id);
    skill.division = group->charge ? Battle::SkillDivision::EnemySpecialAbility : Battle::SkillDivision::EnemyAbility;
    skill.burst = group->activation;
    skill.weight = group->weight;
    skill.executeAfterCooldown = group->execute_after_cooldown;
    skill.coolDownStartTurn = group->start_delay_for_execute_after_cooldown;
    auto action = std::make_shared<Battle::SkillActionData>();
    using A = Battle::SkillActionData;
    action->condition = static_cast<A::ConditionType>(group->condition_type);
    action->value = group->condition_value;
    action->action = static_cast<A::ActionType>(group->action_type);
    action->trigger = static_cast<A::TriggerType>(group->trigger_type);
    action->countType = static_cast<A::CountType>(group->count_type);
    action->count = group->count;
    action->resetChargeTurn = group->charge_reset;
    skill.action = std::move(action);
    (skill.id < 100 ? data.activeSkills : data.passiveSkills).push_back(std::move(skill));
  }
}

}  // namespace

Battle::ActorData BattleInfoUtility::CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member,
                                                     bool boss) {
  Battle::ActorData data;
  data.memberId = member.member_id;
  data.level = member.level;
  data.type = boss ? Battle::ActorType::Boss : Battle::ActorType::Zako;
  data.weaponLong = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  data.weaponShield = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  data.weaponShort = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  const std::shared_ptr<Master::mst_monsters> monster = FirstOr(Master::MasterData::MissionMonsters(), member.mst_monster_id);
  if (!monster) return data;
  const std::shared_ptr<Master::mst_monster_categories> category =
      FirstOr(Master::MasterData::MissionMonsterCategories(), monster->mst_monster_category_id);
  const int32_t categoryId = monster->mst_monster_category_id;
  data.id = monster->mst_monster_category_id;
  data.mst_id = monster->id;
  data.monsterMasterData = monster;
  data.name = Utility::NameUtility::GetMonsterName(monster->mst_monster_category_id);
  data.parameter = monster->CreateMonsterParameterData(member.level);
  data.burstChangeHpRate = static_cast<float>(monster->angly_damage_rate) / 100.0f;
  data.downChangeHpRate = static_cast<float>(monster->down_damage_rate) / 100.0f;
  data.activationTurn = monster->activation_turn;
  data.activationAttackRate = monster->activation_attack_rate;
  data.activationDefenceRate = monster->activation_defence_rate;
  data.downTurn = monster->down_turn;
  data.downRecoveryDamage = monster->down_damage;
  data.downDefenceRate = monster->down_defence_rate;
  data.chargeTurn = monster->charge_turn;
  if (category) {
    data.modelId = category->resource_id;
    data.weaponShort = Battle::WeaponData::EmptyWeapon(static_cast<GameDefine::ElementType>(category->element_type));
    data.physicsElementType = static_cast<GameDefine::PhysicsElementType>(category->physics_element_type);
    data.chestOffsetY = static_cast<float>(category->chest_offset_y) / 100.0f;
  }
  AddSkills(*monster, categoryId, data);
  return data;
}

}  // namespace Outgame
