#include "data/master/MasterData.h"

#include <algorithm>

#include "engine/World.h"

namespace Master {

MasterData::State& MasterData::s() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

void MasterData::Reset() {
  ResetPerson();
  ResetWeapon();
  ResetMission();
  ResetSkill();
  ResetLoginBonus();
  ResetAchievement();
  ResetItem();
  ResetScenario();
  ResetTalkEvent();
  ResetInterruptDescription();
  ResetGashaHotItems();
  ResetUnicodeList();
  ResetBaseBackground();
  ResetDataBaseVoices();
}

void MasterData::ResetPerson() {
  {
    auto map = std::make_shared<PersonsMap>();
    if (const auto& group = s().Person) {
      map->reserve(group->mst_persons.size());
      for (const auto& row : group->mst_persons)
        if (row) map->TryAdd(row->id, row);
    }
    s().Persons = std::move(map);
  }
  {
    auto map = std::make_shared<CharactersMap>();
    if (const auto& group = s().Person) {
      map->reserve(group->mst_characters.size());
      for (const auto& row : group->mst_characters)
        if (row) map->TryAdd(row->id, row);
    }
    s().Characters = std::move(map);
  }
  {
    auto map = std::make_shared<BuddiesMap>();
    if (const auto& group = s().Person) {
      map->reserve(group->mst_buddies.size());
      for (const auto& row : group->mst_buddies)
        if (row) map->TryAdd(row->id, row);
    }
    s().Buddies = std::move(map);
  }
}

void MasterData::ResetWeapon() {
  {
    auto map = std::make_shared<WeaponsMap>();
    if (const auto& group = s().Weapon) {
      map->reserve(group->mst_weapons.size());
      for (const auto& row : group->mst_weapons)
        if (row) map->TryAdd(row->id, row);
    }
    s().Weapons = std::move(map);
  }
  if (const auto& group = s().Weapon)
    for (const auto& row : group->mst_weapons)
      if (row) row->ResetGroup();
  {
    auto map = std::make_shared<WeaponGroupsMap>();
    if (const auto& group = s().Weapon) {
      map->reserve(group->mst_weapon_groups.size());
      for (const auto& row : group->mst_weapon_groups)
        if (row) map->TryAdd(row->id, row);
    }
    s().WeaponGroups = std::move(map);
  }
  {
    auto map = std::make_shared<ModifiersMap>();
    if (const auto& group = s().Weapon) {
      for (const auto& row : group->mst_weapons) {
        if (!row || !row->groups() || row->use_type() != static_cast<int32_t>(SoulbrandRole::Modifier)) continue;
        map->TryAdd(static_cast<Rarity>(row->rarity()), row->id);
      }
    }
    s().Modifiers = std::move(map);
  }
}

void MasterData::ResetMission() {
  {
    auto map = std::make_shared<MissionMonstersMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_monsters.size());
      for (const auto& row : group->mst_monsters)
        if (row) map->TryAdd(row->id, row);
    }
    s().MissionMonsters = std::move(map);
  }
  {
    auto map = std::make_shared<MissionWavesMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_waves.size());
      for (const auto& row : group->mst_waves)
        if (row) map->TryAdd(row->id, row);
    }
    s().MissionWaves = std::move(map);
  }
  {
    auto map = std::make_shared<MissionAreasMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_areas.size());
      for (const auto& row : group->mst_areas)
        if (row) map->TryAdd(row->id, row);
    }
    s().MissionAreas = std::move(map);
  }
  {
    auto map = std::make_shared<MissionsMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_missions.size());
      for (const auto& row : group->mst_missions)
        if (row) map->TryAdd(row->id, row);
    }
    s().Missions = std::move(map);
  }
  {
    auto map = std::make_shared<MissionMonsterSkillsMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_monster_skills.size());
      for (const auto& row : group->mst_monster_skills)
        if (row) map->TryAdd(std::pair{row->mst_monster_category_id, row->number}, row);
    }
    s().MissionMonsterSkills = std::move(map);
  }
  {
    auto map = std::make_shared<MissionMonsterSkillGroupsMap>();
    if (const auto& group = s().Mission) {
      for (const auto& row : group->mst_monster_skill_groups)
        if (row) map->GetOrAdd(row->mst_monster_id).push_back(row);
    }
    s().MissionMonsterSkillGroups = std::move(map);
  }
  {
    auto map = std::make_shared<MissionMonsterCategoriesMap>();
    if (const auto& group = s().Mission) {
      map->reserve(group->mst_monster_categories.size());
      for (const auto& row : group->mst_monster_categories)
        if (row) map->TryAdd(row->id, row);
    }
    s().MissionMonsterCategories = std::move(map);
  }
}

void MasterData::ResetSkill() {
  {
    auto map = std::make_shared<CharacterSkillsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_character_skills.size());
      for (const auto& row : group->mst_character_skills)
        if (row) map->TryAdd(row->id, row);
    }
    s().CharacterSkills = std::move(map);
  }
  {
    auto map = std::make_shared<CharacterSkillSetsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_character_skill_sets.size());
      for (const auto& row : group->mst_character_skill_sets)
        if (row) map->TryAdd(std::pair{row->mst_character_id, row->grow_rank}, row);
    }
    s().CharacterSkillSets = std::move(map);
  }
  {
    auto map = std::make_shared<CharacterPassiveSkillsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_character_passive_skills.size());
      for (const auto& row : group->mst_character_passive_skills)
        if (row) map->TryAdd(row->id, row);
    }
    s().CharacterPassiveSkills = std::move(map);
  }
  {
    auto map = std::make_shared<CharacterPassiveSkillSetsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_character_passive_skill_sets.size());
      for (const auto& row : group->mst_character_passive_skill_sets)
        if (row) map->TryAdd(row->mst_character_id, row);
    }
    s().CharacterPassiveSkillSets = std::move(map);
  }
  {
    auto map = std::make_shared<BuddySkillsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_buddy_skills.size());
      for (const auto& row : group->mst_buddy_skills)
        if (row) map->TryAdd(row->id, row);
    }
    s().BuddySkills = std::move(map);
  }
  {
    auto map = std::make_shared<BuddySkillLevelsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_buddy_skill_levels.size());
      for (const auto& row : group->mst_buddy_skill_levels)
        if (row) map->TryAdd(std::pair{row->mst_buddy_skill_id, row->level}, row);
    }
    s().BuddySkillLevels = std::move(map);
  }
  {
    auto map = std::make_shared<WeaponSkillsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_weapon_skills.size());
      for (const auto& row : group->mst_weapon_skills)
        if (row) map->TryAdd(row->id, row);
    }
    s().WeaponSkills = std::move(map);
  }
  {
    auto map = std::make_shared<WeaponPassiveSkillsMap>();
    if (const auto& group = s().Skill) {
      map->reserve(group->mst_weapon_passive_skills.size());
      for (const auto& row : group->mst_weapon_passive_skills)
        if (row) map->TryAdd(row->id, row);
    }
    s().WeaponPassiveSkills = std::move(map);
  }
}

void MasterData::ResetLoginBonus() {
  {
    auto map = std::make_shared<LoginBonusesMap>();
    if (const auto& group = s().LoginBonus) {
      map->reserve(group->mst_login_bonuses.size());
      for (const auto& row : group->mst_login_bonuses)
        if (row) map->TryAdd(row->id, row);
    }
    s().LoginBonuses = std::move(map);
  }
  {
    auto map = std::make_shared<LoginBonusImagesMap>();
    if (const auto& group = s().LoginBonus) {
      for (const auto& row : group->mst_login_bonus_images)
        if (row) map->GetOrAdd(row->id).push_back(row);
    }
    s().LoginBonusImages = std::move(map);
  }
  {
    auto map = std::make_shared<LoginBonusRewardsMap>();
    if (const auto& group = s().LoginBonus) {
      for (const auto& row : group->mst_login_bonus_rewards)
        if (row) map->GetOrAdd(row->mst_login_bonus_id).push_back(row);
    }
    s().LoginBonusRewards = std::move(map);
  }
}

void MasterData::ResetAchievement() {
  {
    auto map = std::make_shared<AchievementsMap>();
    if (const auto& group = s().Achievement) {
      map->reserve(group->mst_achievements.size());
      for (const auto& row : group->mst_achievements)
        if (row) map->TryAdd(row->id, row);
    }
    s().Achievements = std::move(map);
  }
  {
    auto map = std::make_shared<AchievementGroupsMap>();
    if (const auto& group = s().Achievement) {
      map->reserve(group->mst_achievement_groups.size());
      for (const auto& row : group->mst_achievement_groups)
        if (row) map->TryAdd(row->id, row);
    }
    s().AchievementGroups = std::move(map);
  }
  {
    auto map = std::make_shared<AchievementConditionsMap>();
    if (const auto& group = s().Achievement) {
      map->reserve(group->mst_achievement_conditions.size());
      for (const auto& row : group->mst_achievement_conditions)
        if (row) map->TryAdd(row->id, row);
    }
    s().AchievementConditions = std::move(map);
  }
}

void MasterData::ResetItem() {
  {
    auto map = std::make_shared<BoostItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_boosts.size());
      for (const auto& row : group->mst_item_boosts)
        if (row) map->TryAdd(row->id, row);
    }
    s().BoostItems = std::move(map);
  }
  {
    auto map = std::make_shared<GrowItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_grows.size());
      for (const auto& row : group->mst_item_grows)
        if (row) map->TryAdd(row->id, row);
    }
    s().GrowItems = std::move(map);
  }
  {
    auto map = std::make_shared<MaterialItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_materials.size());
      for (const auto& row : group->mst_item_materials)
        if (row) map->TryAdd(row->id, row);
    }
    s().MaterialItems = std::move(map);
  }
  {
    auto map = std::make_shared<MedalItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_medals.size());
      for (const auto& row : group->mst_item_medals)
        if (row) map->TryAdd(row->id, row);
    }
    s().MedalItems = std::move(map);
  }
  {
    auto map = std::make_shared<TicketItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_tickets.size());
      for (const auto& row : group->mst_item_tickets)
        if (row) map->TryAdd(row->id, row);
    }
    s().TicketItems = std::move(map);
  }
  {
    auto map = std::make_shared<LocalItemsMap>();
    if (const auto& group = s().Item) {
      map->reserve(group->mst_item_locals.size());
      for (const auto& row : group->mst_item_locals)
        if (row) map->TryAdd(row->id, row);
    }
    s().LocalItems = std::move(map);
  }
}

void MasterData::ResetScenario() {
  {
    auto map = std::make_shared<ScenariosMap>();
    if (const auto& group = s().Scenario) {
      map->reserve(group->mst_scenario.size());
      for (const auto& row : group->mst_scenario)
        if (row) map->TryAdd(row->id, row);
    }
    s().Scenarios = std::move(map);
  }
  {
    auto map = std::make_shared<ScenarioCharactersMap>();
    if (const auto& group = s().Scenario) {
      for (const auto& row : group->mst_scenario_chara)
        if (row) map->GetOrAdd(row->chara_name).push_back(row);
    }
    s().ScenarioCharacters = std::move(map);
  }
  {
    auto map = std::make_shared<ScenarioReplaceWordsMap>();
    if (const auto& group = s().Scenario) {
      map->reserve(group->mst_scenario_replace.size());
      for (const auto& row : group->mst_scenario_replace)
        if (row) map->TryAdd(row->id, row);
    }
    s().ScenarioReplaceWords = std::move(map);
  }
  {
    auto map = std::make_shared<ScenarioEmoteIconsMap>();
    if (const auto& group = s().Scenario) {
      map->reserve(group->mst_scenario_emote.size());
      for (const auto& row : group->mst_scenario_emote)
        if (row) map->TryAdd(row->id, row);
    }
    s().ScenarioEmoteIcons = std::move(map);
  }
  {
    auto map = std::make_shared<ScenarioEmoteIconIdsMap>();
    if (const auto& group = s().Scenario) {
      for (const auto& row : group->mst_scenario_emote)
        if (row) map->TryAdd(row->emote_name, row->id);
    }
    s().ScenarioEmoteIconIds = std::move(map);
  }
  {
    auto map = std::make_shared<ScenarioUIGroupMap>();
    if (const auto& group = s().Scenario) {
      for (const auto& row : group->mst_scenario_ui_group)
        if (row) map->GetOrAdd(row->group_name).push_back(row);
    }
    s().ScenarioUIGroup = std::move(map);
  }
}

void MasterData::ResetTalkEvent() {
  {
    auto map = std::make_shared<BasecampTalkEventListMap>();
    if (const auto& group = s().BasecampEventList) {
      map->reserve(group->mst_talk_events.size());
      for (const auto& row : group->mst_talk_events)
        if (row) map->TryAdd(row->id, row);
    }
    s().BasecampTalkEventList = std::move(map);
  }
  {
    auto map = std::make_shared<BasecampTalkDataListMap>();
    if (const auto& group = s().BasecampTalkList) {
      map->reserve(group->mst_talk_event_characters.size());
      for (const auto& row : group->mst_talk_event_characters)
        if (row) map->TryAdd(row->id, row);
    }
    s().BasecampTalkDataList = std::move(map);
  }
}

void MasterData::ResetInterruptDescription() {
  {
    auto map = std::make_shared<InterruptDescriptionsMap>();
    if (const auto& group = s().InterruptDescription) {
      for (const auto& row : group->mst_interrupt_description)
        if (row) map->GetOrAdd(row->display_id).push_back(row);
      for (auto& [key, rows] : *map)
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
    s().InterruptDescriptions = std::move(map);
  }
}

void MasterData::ResetGashaHotItems() {
  {
    auto map = std::make_shared<GashaHotItemsMap>();
    if (const auto& group = s().Gasha) {
      map->reserve(group->mst_lottery_hotimage.size());
      for (const auto& row : group->mst_lottery_hotimage)
        if (row) map->TryAdd(row->id, row);
    }
    s().GashaHotItems = std::move(map);
  }
  {
    auto map = std::make_shared<GashaCharacterPositionMap>();
    if (const auto& group = s().Gasha) {
      map->reserve(group->mst_lottery_character_position.size());
      for (const auto& row : group->mst_lottery_character_position)
        if (row) map->TryAdd(row->id, row);
    }
    s().GashaCharacterPosition = std::move(map);
  }
  {
    auto map = std::make_shared<GashaDividerPositionMap>();
    if (const auto& group = s().Gasha) {
      map->reserve(group->mst_lottery_divider_position.size());
      for (const auto& row : group->mst_lottery_divider_position)
        if (row) map->TryAdd(row->id, row);
    }
    s().GashaDividerPosition = std::move(map);
  }
  {
    auto map = std::make_shared<GashaWeaponPositionMap>();
    if (const auto& group = s().Gasha) {
      map->reserve(group->mst_lottery_weapon_position.size());
      for (const auto& row : group->mst_lottery_weapon_position)
        if (row) map->TryAdd(row->form_type, row);
    }
    s().GashaWeaponPosition = std::move(map);
  }
}

void MasterData::ResetUnicodeList() {
  auto set = std::make_shared<UnicodeBlackListSetType>();
  if (const auto& group = s().UnicodeList)
    for (const auto& row : group->mst_unicode_blacklist)
      if (row) set->insert(row->code);
  s().UnicodeBlackListSet = std::move(set);
}

void MasterData::ResetBaseBackground() {
  {
    auto map = std::make_shared<BaseBackgroundsMap>();
    if (const auto& group = s().BaseBackground) {
      map->reserve(group->mst_base_background.size());
      for (const auto& row : group->mst_base_background)
        if (row) map->TryAdd(row->id, row);
    }
    s().BaseBackgrounds = std::move(map);
  }
}

void MasterData::ResetDataBaseVoices() {
  {
    auto map = std::make_shared<DataBaseCharacterVoicesMap>();
    if (const auto& group = s().DataBaseVoice) {
      map->reserve(group->mst_database_character_voice.size());
      for (const auto& row : group->mst_database_character_voice)
        if (row) map->TryAdd(row->id, row);
    }
    s().DataBaseCharacterVoices = std::move(map);
  }
  {
    auto map = std::make_shared<DataBaseDividerVoicesMap>();
    if (const auto& group = s().DataBaseVoice) {
      map->reserve(group->mst_database_divider_voice.size());
      for (const auto& row : group->mst_database_divider_voice)
        if (row) map->TryAdd(row->id, row);
    }
    s().DataBaseDividerVoices = std::move(map);
  }
}

}  // namespace Master
