/*
 * Declares plain structs for master rows and the conversions that turn skill rows into battle
 * records. A row's Fields() pairs each stored column name with its member, so generic code can
 * walk a row without knowing its layout. Rows point at one another by integer id; mst_weapons also
 * looks up its group on demand and keeps it until ResetGroup(). A weapon's stats therefore come
 * from mst_weapon_groups, while its passive skill slots are its own. Skill rows convert through
 * ToSkillData, and weapon passive skills through ToResonanceEffectData.
 */
#pragma once
// Rows of characters, buddies, weapons and their skills.
// Fields stand in stored order (data/master/FORMAT.md) with the server's names and widths.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Fields.h"
#include "data/battle/ResonanceEffectData.h"
#include "data/battle/SkillData.h"

namespace Master {

// MIN and MAX share their numbers with RARITY_1 and RARITY_6, so a switch cannot have a case for
// both names. The rows keep rarity as a plain int32_t, so comparing the two needs a cast.
enum class Rarity : int32_t { Unknown = 0, RARITY_1 = 1, RARITY_2 = 2, RARITY_3 = 3, RARITY_4 = 4, RARITY_5 = 5, RARITY_6 = 6, MIN = 1, MAX = 6 };
// The numbers do not line up with ResonanceEffectCondition: Fire is 1 here and FireElement is 4
// there, None is 0 here and NoneElement is 8 there.
enum class ElementType : int32_t { Invalid = -1, None = 0, Fire = 1, Ice = 2, Thunder = 3, God = 4 };
enum class PhysicsElementType : int32_t { None = 0, Slash = 1, Penetration = 2, Crush = 3 };
enum class SoulbrandRole : int32_t { Unknown = 0, Ordinary = 1, Enhancer = 2, Resonancer = 3, Modifier = 4, Pricy = 5 };

// Declared ahead because mst_weapons names both types before they are defined. A pointer or
// shared_ptr to an incomplete type is enough here, but code that reads their members, such as the
// group getters, has to sit in the .cpp file.
struct mst_weapon_groups;
struct mst_weapon_passive_skills;

// Characters and buddies both refer to a person through mst_person_id, so one row can serve
// several of them.
struct mst_persons {
  int32_t id = 0;
  std::string database_open_at;
  std::string profile_open_at;
  std::string past_profile_open_at;
  int32_t image_type = 0;
  int32_t image_id = 0;
  float scale = 0.0f;
  int32_t offset_x = 0;
  int32_t offset_y = 0;
  int32_t division_id = 0;

  // The tuple follows the member order, as in every Fields() below. A new column needs both a
  // member and an entry at the matching place; with the entry left out, code that walks Fields()
  // never sees the member and it keeps its default.
  static constexpr auto Fields() {
    using R = mst_persons;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("database_open_at", &R::database_open_at),
        platform::Field("profile_open_at", &R::profile_open_at),
        platform::Field("past_profile_open_at", &R::past_profile_open_at),
        platform::Field("image_type", &R::image_type),
        platform::Field("image_id", &R::image_id),
        platform::Field("scale", &R::scale),
        platform::Field("offset_x", &R::offset_x),
        platform::Field("offset_y", &R::offset_y),
        platform::Field("division_id", &R::division_id));
  }
};

struct mst_characters {
  int32_t id = 0;
  int32_t mst_person_id = 0;
  int32_t category = 0;
  int32_t rarity = 0;
  int32_t grow_rank_limit = 0;
  int32_t mst_item_material_id = 0;
  int32_t gender = 0;
  // The two _flg columns are 32-bit integers, unlike the bool passive_skill in mst_buddy_skills;
  // changing the type would depart from the stored width.
  int32_t editable_gender_flg = 0;
  int32_t editable_costume_flg = 0;
  // Vitality, attack and defense each have a base and an increment column. The row only stores
  // them and does no growth arithmetic.
  int32_t base_vitality = 0;
  int32_t base_attack = 0;
  int32_t base_defense = 0;
  int32_t increment_vitality = 0;
  int32_t increment_attack = 0;
  int32_t increment_defense = 0;
  int32_t critical_pow = 0;
  int32_t critical_rate = 0;
  // The order is fire, ice, thunder, god, none, whereas ActorParameterType puts ResistNone (5)
  // before ResistFire (6). Copy these by name, not by counting up from the first.
  int32_t resist_fire = 0;
  int32_t resist_ice = 0;
  int32_t resist_thunder = 0;
  int32_t resist_god = 0;
  int32_t resist_none = 0;
  int32_t resist_poison = 0;
  int32_t resist_stun = 0;
  int32_t resist_confusion = 0;
  int32_t resist_blindness = 0;
  int32_t resist_seal = 0;
  int32_t resist_interference = 0;
  int32_t resist_sleep = 0;
  int32_t resist_brake = 0;
  int32_t resist_burst_seal = 0;
  int32_t resist_down_attack = 0;
  int32_t resist_down_defense = 0;
  int32_t resist_down_critical_pow = 0;
  int32_t resist_down_critical_rate = 0;
  int32_t resist_down_resist_fire = 0;
  int32_t resist_down_resist_ice = 0;
  int32_t resist_down_resist_thunder = 0;
  int32_t resist_down_resist_god = 0;
  int32_t resist_down_resist_none = 0;
  int32_t burst_attack_rate = 0;
  // Spelled with a c, unlike base_defense and resist_down_defense. The string in Fields() has the
  // same spelling and is the stored name, so the spellings must not be unified.
  int32_t burst_defence_rate = 0;
  int32_t division_id = 0;
  std::string resource_id;
  std::string actor_recipe;
  int32_t fixed_equip_weapon_id = 0;
  std::string opened_at;
  std::string voice_clip;

  static constexpr auto Fields() {
    using R = mst_characters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_person_id", &R::mst_person_id),
        platform::Field("category", &R::category),
        platform::Field("rarity", &R::rarity),
        platform::Field("grow_rank_limit", &R::grow_rank_limit),
        platform::Field("mst_item_material_id", &R::mst_item_material_id),
        platform::Field("gender", &R::gender),
        platform::Field("editable_gender_flg", &R::editable_gender_flg),
        platform::Field("editable_costume_flg", &R::editable_costume_flg),
        platform::Field("base_vitality", &R::base_vitality),
        platform::Field("base_attack", &R::base_attack),
        platform::Field("base_defense", &R::base_defense),
        platform::Field("increment_vitality", &R::increment_vitality),
        platform::Field("increment_attack", &R::increment_attack),
        platform::Field("increment_defense", &R::increment_defense),
        platform::Field("critical_pow", &R::critical_pow),
        platform::Field("critical_rate", &R::critical_rate),
        platform::Field("resist_fire", &R::resist_fire),
        platform::Field("resist_ice", &R::resist_ice),
        platform::Field("resist_thunder", &R::resist_thunder),
        platform::Field("resist_god", &R::resist_god),
        platform::Field("resist_none", &R::resist_none),
        platform::Field("resist_poison", &R::resist_poison),
        platform::Field("resist_stun", &R::resist_stun),
        platform::Field("resist_confusion", &R::resist_confusion),
        platform::Field("resist_blindness", &R::resist_blindness),
        platform::Field("resist_seal", &R::resist_seal),
        platform::Field("resist_interference", &R::resist_interference),
        platform::Field("resist_sleep", &R::resist_sleep),
        platform::Field("resist_brake", &R::resist_brake),
        platform::Field("resist_burst_seal", &R::resist_burst_seal),
        platform::Field("resist_down_attack", &R::resist_down_attack),
        platform::Field("resist_down_defense", &R::resist_down_defense),
        platform::Field("resist_down_critical_pow", &R::resist_down_critical_pow),
        platform::Field("resist_down_critical_rate", &R::resist_down_critical_rate),
        platform::Field("resist_down_resist_fire", &R::resist_down_resist_fire),
        platform::Field("resist_down_resist_ice", &R::resist_down_resist_ice),
        platform::Field("resist_down_resist_thunder", &R::resist_down_resist_thunder),
        platform::Field("resist_down_resist_god", &R::resist_down_resist_god),
        platform::Field("resist_down_resist_none", &R::resist_down_resist_none),
        platform::Field("burst_attack_rate", &R::burst_attack_rate),
        platform::Field("burst_defence_rate", &R::burst_defence_rate),
        platform::Field("division_id", &R::division_id),
        platform::Field("resource_id", &R::resource_id),
        platform::Field("actor_recipe", &R::actor_recipe),
        platform::Field("fixed_equip_weapon_id", &R::fixed_equip_weapon_id),
        platform::Field("opened_at", &R::opened_at),
        platform::Field("voice_clip", &R::voice_clip));
  }
};

// Shares the person link and the six stat columns with mst_characters but has no resistances or
// critical values. The level limit of its skill is stored here, not with the skill.
struct mst_buddies {
  int32_t id = 0;
  int32_t mst_person_id = 0;
  int32_t rarity = 0;
  int32_t mst_buddy_skill_id = 0;
  int32_t skill_level_limit = 0;
  int32_t base_vitality = 0;
  int32_t base_attack = 0;
  int32_t base_defense = 0;
  int32_t increment_vitality = 0;
  int32_t increment_attack = 0;
  int32_t increment_defense = 0;
  int32_t division_id = 0;
  float scale = 0.0f;
  int32_t offset_x = 0;
  int32_t offset_y = 0;
  std::string voice_clip;
  int32_t physics_element_type = 0;
  int32_t element_type = 0;

  static constexpr auto Fields() {
    using R = mst_buddies;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_person_id", &R::mst_person_id),
        platform::Field("rarity", &R::rarity),
        platform::Field("mst_buddy_skill_id", &R::mst_buddy_skill_id),
        platform::Field("skill_level_limit", &R::skill_level_limit),
        platform::Field("base_vitality", &R::base_vitality),
        platform::Field("base_attack", &R::base_attack),
        platform::Field("base_defense", &R::base_defense),
        platform::Field("increment_vitality", &R::increment_vitality),
        platform::Field("increment_attack", &R::increment_attack),
        platform::Field("increment_defense", &R::increment_defense),
        platform::Field("division_id", &R::division_id),
        platform::Field("scale", &R::scale),
        platform::Field("offset_x", &R::offset_x),
        platform::Field("offset_y", &R::offset_y),
        platform::Field("voice_clip", &R::voice_clip),
        platform::Field("physics_element_type", &R::physics_element_type),
        platform::Field("element_type", &R::element_type));
  }
};

// The columns cover the group link and two passive skill slots; everything else is asked of the
// group. Const methods fill the private caches, and a copied row takes the cached group along.
struct mst_weapons {
  int32_t id = 0;
  int32_t mst_weapon_group_id = 0;
  int32_t grow_level = 0;
  // Each slot is three neighbouring columns: skill id, category and highest effect level. The
  // category sits with the weapon and not with the skill, so the same passive skill can appear
  // under different categories on different weapons.
  int32_t mst_weapon_passive_skill_id1 = 0;
  int32_t category_type_id1 = 0;
  // Only stored: GetEffectValue does not look at it, so a caller that wants this limit has to
  // apply it to the level first.
  int32_t max_effect_level1 = 0;
  int32_t mst_weapon_passive_skill_id2 = 0;
  int32_t category_type_id2 = 0;
  int32_t max_effect_level2 = 0;
  
  // Counted from 0 while the columns are counted from 1: Slot_1 has the value 0 and reads the
  // columns ending in 1.
  enum class WeaponPassiveSkillSlot : int32_t { Slot_1 = 0, Slot_2 = 1 };
  
  // The weapon group, looked up on first use; forgotten at every store rebuild.
  const mst_weapon_groups* groups() const;
  // Both members are cleared together. With the flag left set, groups() would skip the lookup and
  // keep returning null; after this call the next group getter looks the row up again by
  // mst_weapon_group_id.
  void ResetGroup() { groups_.reset(); groupResolved_ = false; }
  
  // What the weapon group says; defaults when the group row is missing.
  int32_t equip_character_category() const;
  // Each getter has the exact name and type of a field in mst_weapon_groups, because the macro in
  // the .cpp file builds it from that pair. A new group column therefore needs the field, its
  // Fields() entry, a declaration here and a macro line.
  int32_t use_type() const;
  int32_t rarity() const;
  int32_t grow_level_limit() const;
  int32_t base_mst_item_material_id() const;
  int32_t default_part_type() const;
  int32_t form_type() const;
  int32_t physics_element_type() const;
  int32_t element_type() const;
  int32_t base_vitality() const;
  int32_t base_attack() const;
  int32_t base_defense() const;
  int32_t increment_vitality() const;
  int32_t increment_attack() const;
  int32_t increment_defense() const;
  int32_t mst_weapon_skill_id() const;
  int32_t short_form_type() const;
  // Returned by value, since without a group the result is a temporary empty string and a
  // reference to it would dangle.
  std::string resource_id1() const;
  int32_t long_form_type() const;
  std::string resource_id2() const;
  int32_t shield_form_type() const;
  std::string resource_id3() const;
  int32_t resource_id4() const;
  
  const std::vector<int32_t>& passiveSkillIDs() const;
  // Replaces the cached list alone. The two id columns stay, so GetWeaponPassiveSkill still
  // follows them, and an empty list makes the next passiveSkillIDs() rebuild from the columns.
  void SetpassiveSkillIDs(std::vector<int32_t> ids) { passiveSkillIDs_ = std::move(ids); }
  std::shared_ptr<mst_weapon_passive_skills> GetWeaponPassiveSkill(WeaponPassiveSkillSlot slot) const;
  std::vector<std::shared_ptr<mst_weapon_passive_skills>> GetWeaponPassiveSkills() const;
  int32_t GetWeaponPassiveSkillCategory(WeaponPassiveSkillSlot slot) const;
  std::string GetWeaponPassiveSkillName(WeaponPassiveSkillSlot slot) const;
  
  private:
  // Shared ownership keeps the group row alive even if its table is replaced, which is why it has
  // to be dropped explicitly before new data can show.
  mutable std::shared_ptr<mst_weapon_groups> groups_;
  // Tells a lookup that found nothing from one not yet made; groups_ is null in both cases.
  mutable bool groupResolved_ = false;
  mutable std::vector<int32_t> passiveSkillIDs_;
  
  public:

  static constexpr auto Fields() {
    using R = mst_weapons;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_weapon_group_id", &R::mst_weapon_group_id),
        platform::Field("grow_level", &R::grow_level),
        platform::Field("mst_weapon_passive_skill_id1", &R::mst_weapon_passive_skill_id1),
        platform::Field("category_type_id1", &R::category_type_id1),
        platform::Field("max_effect_level1", &R::max_effect_level1),
        platform::Field("mst_weapon_passive_skill_id2", &R::mst_weapon_passive_skill_id2),
        platform::Field("category_type_id2", &R::category_type_id2),
        platform::Field("max_effect_level2", &R::max_effect_level2));
  }
};

// Data shared by the mst_weapons rows with the same mst_weapon_group_id. Those rows expose it
// through getters of the same names.
struct mst_weapon_groups {
  int32_t id = 0;
  int32_t equip_character_category = 0;
  int32_t use_type = 0;
  int32_t rarity = 0;
  int32_t grow_level_limit = 0;
  int32_t base_mst_item_material_id = 0;
  int32_t default_part_type = 0;
  int32_t form_type = 0;
  int32_t physics_element_type = 0;
  int32_t element_type = 0;
  int32_t base_vitality = 0;
  int32_t base_attack = 0;
  int32_t base_defense = 0;
  int32_t increment_vitality = 0;
  int32_t increment_attack = 0;
  int32_t increment_defense = 0;
  int32_t mst_weapon_skill_id = 0;
  // WeaponData::FromMaster takes this together with resource_id1 as the melee form, so the pair
  // has to stay in step.
  int32_t short_form_type = 0;
  std::string resource_id1;
  int32_t long_form_type = 0;
  std::string resource_id2;
  int32_t shield_form_type = 0;
  std::string resource_id3;
  int32_t resource_id4 = 0;

  static constexpr auto Fields() {
    using R = mst_weapon_groups;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("equip_character_category", &R::equip_character_category),
        platform::Field("use_type", &R::use_type),
        platform::Field("rarity", &R::rarity),
        platform::Field("grow_level_limit", &R::grow_level_limit),
        platform::Field("base_mst_item_material_id", &R::base_mst_item_material_id),
        platform::Field("default_part_type", &R::default_part_type),
        platform::Field("form_type", &R::form_type),
        platform::Field("physics_element_type", &R::physics_element_type),
        platform::Field("element_type", &R::element_type),
        platform::Field("base_vitality", &R::base_vitality),
        platform::Field("base_attack", &R::base_attack),
        platform::Field("base_defense", &R::base_defense),
        platform::Field("increment_vitality", &R::increment_vitality),
        platform::Field("increment_attack", &R::increment_attack),
        platform::Field("increment_defense", &R::increment_defense),
        platform::Field("mst_weapon_skill_id", &R::mst_weapon_skill_id),
        platform::Field("short_form_type", &R::short_form_type),
        platform::Field("resource_id1", &R::resource_id1),
        platform::Field("long_form_type", &R::long_form_type),
        platform::Field("resource_id2", &R::resource_id2),
        platform::Field("shield_form_type", &R::shield_form_type),
        platform::Field("resource_id3", &R::resource_id3),
        platform::Field("resource_id4", &R::resource_id4));
  }
};

// Converts to a skill of type Ability. The display texts are not columns but are looked up by id.
struct mst_character_skills {
  int32_t id = 0;
  // Converted to Battle::SkillCategory and not to Battle::SkillType, in spite of the name: 2 means
  // Heal here, not Character.
  int32_t skill_type_id = 0;
  // The two cool times become cost and initialCost of the battle record, not its cooldown fields.
  int32_t cool_time = 0;
  int32_t cool_time_init = 0;
  std::string skill_recipe;
  std::string action_header;
  
  Battle::SkillData ToSkillData() const;
  // Static because the division depends on the category alone. Buddy skills have their own version
  // with different results: Attack gives AttackAbility here and AttackLinkSupport there.
  static Battle::SkillDivision GetSkillDivision(Battle::SkillCategory category);

  static constexpr auto Fields() {
    using R = mst_character_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("skill_type_id", &R::skill_type_id),
        platform::Field("cool_time", &R::cool_time),
        platform::Field("cool_time_init", &R::cool_time_init),
        platform::Field("skill_recipe", &R::skill_recipe),
        platform::Field("action_header", &R::action_header));
  }
};

// The skills of a character at one grow rank. There is no id column, so a row is told apart by
// mst_character_id together with grow_rank.
struct mst_character_skill_sets {
  int32_t mst_character_id = 0;
  int32_t grow_rank = 0;
  int32_t mst_character_skill_id_slot1 = 0;
  int32_t mst_character_skill_id_slot2 = 0;
  int32_t mst_character_skill_id_slot3 = 0;
  int32_t mst_character_skill_id_slot4 = 0;
  
  enum class Slot : int32_t { Slot_1 = 0, Slot_2 = 1, Slot_3 = 2, Slot_4 = 3 };
  int32_t GetCharacterSkillId(Slot slot) const;

  static constexpr auto Fields() {
    using R = mst_character_skill_sets;
    return std::make_tuple(
        platform::Field("mst_character_id", &R::mst_character_id),
        platform::Field("grow_rank", &R::grow_rank),
        platform::Field("mst_character_skill_id_slot1", &R::mst_character_skill_id_slot1),
        platform::Field("mst_character_skill_id_slot2", &R::mst_character_skill_id_slot2),
        platform::Field("mst_character_skill_id_slot3", &R::mst_character_skill_id_slot3),
        platform::Field("mst_character_skill_id_slot4", &R::mst_character_skill_id_slot4));
  }
};

// Has no category or cool time columns, so the conversion leaves those fields of the battle record
// at their defaults.
struct mst_character_passive_skills {
  int32_t id = 0;
  // Not used by ToSkillData, which builds a text label from the id instead.
  std::string name;
  std::string skill_recipe;
  std::string action_header;
  
  Battle::SkillData ToSkillData() const;

  static constexpr auto Fields() {
    using R = mst_character_passive_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name),
        platform::Field("skill_recipe", &R::skill_recipe),
        platform::Field("action_header", &R::action_header));
  }
};

// Two slots and no grow_rank, unlike mst_character_skill_sets, so this row does not tell ranks
// apart.
struct mst_character_passive_skill_sets {
  int32_t mst_character_id = 0;
  int32_t mst_character_skill_id_slot1 = 0;
  int32_t mst_character_skill_id_slot2 = 0;

  static constexpr auto Fields() {
    using R = mst_character_passive_skill_sets;
    return std::make_tuple(
        platform::Field("mst_character_id", &R::mst_character_id),
        platform::Field("mst_character_skill_id_slot1", &R::mst_character_skill_id_slot1),
        platform::Field("mst_character_skill_id_slot2", &R::mst_character_skill_id_slot2));
  }
};

// Holds what is common to the levels of a buddy skill. Level and cool times are columns of
// mst_buddy_skill_levels, so ToSkillData takes such values as arguments.
struct mst_buddy_skills {
  int32_t id = 0;
  int32_t skill_type_id = 0;
  // ToSkillData does not pass this on, so a caller that needs it has to read the row.
  bool passive_skill = false;
  std::string skill_recipe;
  std::string action_header;
  
  Battle::SkillData ToSkillData(int32_t level, int32_t cost, int32_t initialCost) const;
  static Battle::SkillDivision GetSkillDivision(Battle::SkillCategory category);

  static constexpr auto Fields() {
    using R = mst_buddy_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("skill_type_id", &R::skill_type_id),
        platform::Field("passive_skill", &R::passive_skill),
        platform::Field("skill_recipe", &R::skill_recipe),
        platform::Field("action_header", &R::action_header));
  }
};

// One level of one buddy skill, found by mst_buddy_skill_id and level together; id is only the
// row's own number.
struct mst_buddy_skill_levels {
  int32_t id = 0;
  int32_t mst_buddy_skill_id = 0;
  int32_t level = 0;
  int32_t cool_time = 0;
  int32_t cool_time_init = 0;

  static constexpr auto Fields() {
    using R = mst_buddy_skill_levels;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_buddy_skill_id", &R::mst_buddy_skill_id),
        platform::Field("level", &R::level),
        platform::Field("cool_time", &R::cool_time),
        platform::Field("cool_time_init", &R::cool_time_init));
  }
};

// Converts to a skill of type Burst. A weapon reaches it through mst_weapon_skill_id of its group.
struct mst_weapon_skills {
  int32_t id = 0;
  int32_t cost = 0;
  std::string skill_recipe;
  std::string action_header;
  
  Battle::SkillData ToSkillData(ElementType elementType) const;

  static constexpr auto Fields() {
    using R = mst_weapon_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("cost", &R::cost),
        platform::Field("skill_recipe", &R::skill_recipe),
        platform::Field("action_header", &R::action_header));
  }
};

// What a weapon passive skill affects and by how much at each level. The category belongs to the
// weapon's slot, so ToResonanceEffectData has to be given it.
struct mst_weapon_passive_skills {
  int32_t id = 0;
  // This id and the next are cast to ResonanceEffectCondition and ResonanceEffectTargetParameter,
  // so their numbers have to agree with those enums.
  int32_t effect_condition_id = 0;
  int32_t effect_target_parameter_id = 0;
  // The vector and amount type ids are not copied into ResonanceEffectData; code that needs them
  // has to read the row.
  int32_t effect_vector_type_id = 0;
  int32_t effect_amount_type_id = 0;
  // Separate columns give Fields() a member to point at for each level, since a member pointer
  // cannot name an array element. An eleventh level would also need the array and the bound in
  // GetEffectValue changed.
  float effect_level1 = 0.0f;
  float effect_level2 = 0.0f;
  float effect_level3 = 0.0f;
  float effect_level4 = 0.0f;
  float effect_level5 = 0.0f;
  float effect_level6 = 0.0f;
  float effect_level7 = 0.0f;
  float effect_level8 = 0.0f;
  float effect_level9 = 0.0f;
  float effect_level10 = 0.0f;
  
  // Levels outside 1 to 10 give 0.
  float GetEffectValue(int32_t level) const;
  Battle::ResonanceEffectData ToResonanceEffectData(int32_t categoryTypeId, int32_t level) const;

  static constexpr auto Fields() {
    using R = mst_weapon_passive_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("effect_condition_id", &R::effect_condition_id),
        platform::Field("effect_target_parameter_id", &R::effect_target_parameter_id),
        platform::Field("effect_vector_type_id", &R::effect_vector_type_id),
        platform::Field("effect_amount_type_id", &R::effect_amount_type_id),
        platform::Field("effect_level1", &R::effect_level1),
        platform::Field("effect_level2", &R::effect_level2),
        platform::Field("effect_level3", &R::effect_level3),
        platform::Field("effect_level4", &R::effect_level4),
        platform::Field("effect_level5", &R::effect_level5),
        platform::Field("effect_level6", &R::effect_level6),
        platform::Field("effect_level7", &R::effect_level7),
        platform::Field("effect_level8", &R::effect_level8),
        platform::Field("effect_level9", &R::effect_level9),
        platform::Field("effect_level10", &R::effect_level10));
  }
};

// Same two slots of three columns as in mst_weapons, but keyed by mst_weapon_id and grow_level,
// with no group and no cache.
struct mst_weapon_passive_skill_sets {
  int32_t mst_weapon_id = 0;
  int32_t grow_level = 0;
  int32_t mst_weapon_passive_skill_id1 = 0;
  int32_t category_type_id1 = 0;
  int32_t max_effect_level1 = 0;
  int32_t mst_weapon_passive_skill_id2 = 0;
  int32_t category_type_id2 = 0;
  int32_t max_effect_level2 = 0;
  
  int32_t GetCategoryTypeId(int32_t passiveSkillId) const;
  // Builds a new vector with two entries on each call, in slot order. Ids left at 0 are included.
  std::vector<int32_t> GetSkillIDs() const;

  static constexpr auto Fields() {
    using R = mst_weapon_passive_skill_sets;
    return std::make_tuple(
        platform::Field("mst_weapon_id", &R::mst_weapon_id),
        platform::Field("grow_level", &R::grow_level),
        platform::Field("mst_weapon_passive_skill_id1", &R::mst_weapon_passive_skill_id1),
        platform::Field("category_type_id1", &R::category_type_id1),
        platform::Field("max_effect_level1", &R::max_effect_level1),
        platform::Field("mst_weapon_passive_skill_id2", &R::mst_weapon_passive_skill_id2),
        platform::Field("category_type_id2", &R::category_type_id2),
        platform::Field("max_effect_level2", &R::max_effect_level2));
  }
};

// One level of a passive skill, found by mst_weapon_passive_skill_id and level. The numeric effect
// is not here but in the effect_level columns of mst_weapon_passive_skills.
struct mst_weapon_passive_skill_levels {
  int32_t id = 0;
  int32_t mst_weapon_passive_skill_id = 0;
  int32_t level = 0;
  std::string skill_data_id;

  static constexpr auto Fields() {
    using R = mst_weapon_passive_skill_levels;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_weapon_passive_skill_id", &R::mst_weapon_passive_skill_id),
        platform::Field("level", &R::level),
        platform::Field("skill_data_id", &R::skill_data_id));
  }
};

struct mst_weapon_abilities {
  int32_t id = 0;
  std::string name;
  std::string skill_data;

  static constexpr auto Fields() {
    using R = mst_weapon_abilities;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name),
        platform::Field("skill_data", &R::skill_data));
  }
};

// The element is a string in this table, not a number as in the weapon and buddy rows, so it
// cannot be cast to ElementType. Name and description are also stored directly instead of being
// looked up by label.
struct mst_active_skills {
  int32_t id = 0;
  int32_t rarity = 0;
  std::string name;
  std::string description;
  float value = 0.0f;
  float charge_time = 0.0f;
  std::string element;
  std::string type;
  std::string range;
  int32_t motion = 0;
  std::string effect;

  static constexpr auto Fields() {
    using R = mst_active_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("rarity", &R::rarity),
        platform::Field("name", &R::name),
        platform::Field("description", &R::description),
        platform::Field("value", &R::value),
        platform::Field("charge_time", &R::charge_time),
        platform::Field("element", &R::element),
        platform::Field("type", &R::type),
        platform::Field("range", &R::range),
        platform::Field("motion", &R::motion),
        platform::Field("effect", &R::effect));
  }
};

struct mst_active_skill_groups {
  int32_t id = 0;
  std::string name;

  static constexpr auto Fields() {
    using R = mst_active_skill_groups;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name));
  }
};

// Links one group to one active skill per row, so a group can hold several skills and a skill can
// be in several groups.
struct mst_active_skill_associations {
  int32_t id = 0;
  int32_t mst_active_skill_group_id = 0;
  int32_t mst_active_skill_id = 0;

  static constexpr auto Fields() {
    using R = mst_active_skill_associations;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_active_skill_group_id", &R::mst_active_skill_group_id),
        platform::Field("mst_active_skill_id", &R::mst_active_skill_id));
  }
};

struct mst_leader_skills {
  int32_t id = 0;
  int32_t rarity = 0;
  std::string name;
  std::string description;
  float value = 0.0f;

  static constexpr auto Fields() {
    using R = mst_leader_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("rarity", &R::rarity),
        platform::Field("name", &R::name),
        platform::Field("description", &R::description),
        platform::Field("value", &R::value));
  }
};

// Carries no number for its effect, unlike mst_leader_skills, only rarity and texts.
struct mst_passive_skills {
  int32_t id = 0;
  int32_t rarity = 0;
  std::string name;
  std::string description;

  static constexpr auto Fields() {
    using R = mst_passive_skills;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("rarity", &R::rarity),
        platform::Field("name", &R::name),
        platform::Field("description", &R::description));
  }
};

}  // namespace Master
