#pragma once
// The actors the battle resource tests load: a character with weapons of three kinds, two active
// and two passive skills, and an enemy of one model with one skill.
#include <cstdint>
#include <string>
#include <utility>

#include "data/battle/ActorData.h"

namespace battle_test {

// A skill as the battle's data carries it.
inline Battle::SkillData SkillRecord(int32_t id, Battle::SkillType type, std::string recipeId, int32_t level,
                                     std::string header) {
  Battle::SkillData s;
  s.id = id;
  s.type = type;
  s.recipeId = std::move(recipeId);
  s.level = level;
  s.actionHeaderId = std::move(header);
  return s;
}

inline Battle::ActorData FixtureCharacter(Battle::WeaponForm form = Battle::WeaponForm::Short) {
  using Battle::SkillType;
  using GameDefine::ElementType;
  using GameDefine::SoulbrandType;
  Battle::ActorData a;
  a.type = Battle::ActorType::Player;
  a.id = 7;
  a.memberId = 1;
  a.modelId = "pc_0007";
  a.resourceId = "npc07";
  a.weaponShort = {SoulbrandType::Buster, ElementType::Fire, "01232"};
  a.weaponLong = {SoulbrandType::Sniper, ElementType::Fire, "02040"};
  a.weaponShield = {SoulbrandType::Buckler, ElementType::None, "0305"};
  a.defaultForm = form;
  a.activeSkills = {SkillRecord(11, SkillType::Burst, "900", 0, "Skill_Blade_Elementals_01"),
                    SkillRecord(12, SkillType::Ability, "123", 3, "Ability_Weapon_02")};
  a.passiveSkills = {SkillRecord(21, SkillType::Character, "55", 0, "Passive_Aura"),
                     SkillRecord(22, SkillType::Character, "56", 0, "")};
  return a;
}

// The enemy of model em012 met in `round` (from 0); its ids follow the round.
inline Battle::ActorData FixtureEnemy(int32_t round = 0) {
  Battle::ActorData a;
  a.type = Battle::ActorType::Zako;
  a.id = 900 + round;
  a.memberId = 3 + round;
  a.modelId = "em012";
  a.activeSkills = {SkillRecord(42, Battle::SkillType::Enemy, "", 0, "")};
  return a;
}

}  // namespace battle_test
