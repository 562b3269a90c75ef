#pragma once
// The labels of names and descriptions: every master id maps to a text label by a fixed
// pattern, and the text comes from the text tables, so a label missing there shows as itself.
#include <cstdint>
#include <string>

#include "app/GameDefine.h"

namespace Utility {

class NameUtility {
 public:
  // --- names of owned things and items ------------------------------------------------------
  static std::string GetCharacterName(int32_t id);
  static std::string GetBuddyName(int32_t id);
  static std::string GetSoulbrandName(int32_t weaponGroupId);
  static std::string GetLocalItemName(int32_t id);
  static std::string GetGrowItemName(int32_t id);
  static std::string GetMedalItemName(int32_t id);
  static std::string GetTicketItemName(int32_t id);
  static std::string GetMaterialItemName(int32_t id);
  static std::string GetBoostItemName(int32_t id);
  static std::string GetItemTypeName(int32_t itemType);
  static std::string GetDivisionName(int32_t id);
  static std::string GetElementName(int32_t element);
  static std::string GetPhysicsElementName(int32_t element);
  // Person 1 is the player: the signed-in player's name (empty before login).
  static std::string GetPersonName(int32_t id);
  static std::string GetLongPersonName(int32_t id);
  static std::string GetMonsterName(int32_t id);
  // Any reward or cost by its master item kind (GameDefine::MasterItemType).
  static std::string GetItemName(int32_t typeId, int32_t itemId);

  // --- descriptions and flavour texts -------------------------------------------------------
  static std::string GetCharacterProfile(int32_t id);
  static std::string GetCharacterSerif(int32_t id);
  static std::string GetBuddySerif(int32_t id);
  static std::string GetWeaponSerif(int32_t id);
  static std::string GetSoulbrandGashaText(int32_t id);
  static std::string GetDividerGashaText(int32_t id);
  static std::string GetCharacterGashaText(int32_t id);
  static std::string GetMonsterProfile(int32_t id);
  static std::string GetMonsterCategory(int32_t id);
  static std::string GetMonsterType(int32_t id);
  static std::string GetBoostEffectName(int32_t effectType);
  static std::string GetErrorCodeTitle(int32_t errorCode);
  static std::string GetErrorCodeContent(int32_t errorCode);

  // --- item texts ---------------------------------------------------------------------------
  static std::string GetBoostItemText(int32_t id);
  static std::string GetBoostItemShopText(int32_t id);
  static std::string GetGrowItemText(int32_t id);
  static std::string GetGrowItemShopText(int32_t id);
  static std::string GetMaterialItemText(int32_t id);
  static std::string GetMaterialItemShopText(int32_t id);
  static std::string GetMedalItemText(int32_t id);
  static std::string GetMedalItemShopText(int32_t id);
  static std::string GetTicketItemText(int32_t id);
  static std::string GetTicketItemShopText(int32_t id);
  static std::string GetLocalItemText(int32_t id);
  static std::string GetLocalItemShopText(int32_t id);
  static std::string GetSoulbrankItemShopText(int32_t id);
  static std::string GetItemListTabName(int32_t tabID);
  static std::string GetItemListCategoryName(int32_t categoryId);

  // --- skills -------------------------------------------------------------------------------
  static std::string GetAbilityName(int32_t skillId);
  static std::string GetAbilityDescription(int32_t skillId);
  static std::string GetLinkSupportName(int32_t linkSupportId);
  static std::string GetLinkSupportDescription(int32_t linkSupportId, int32_t level);
  static std::string GetBurstSkillName(int32_t burstSkillId);
  static std::string GetBurstSkillDescription(int32_t burstSkillId);
  static std::string GetWeaponPassiveAbilityName(int32_t passiveId);
  static std::string GetWeaponPassiveAbilityDescription(int32_t passiveId);
  static std::string GetWeaponPassiveCategory(int32_t categoryId);
  static std::string GetCharacterPassiveAbilityName(int32_t passiveId);
  static std::string GetCharacterPassiveAbilityDescription(int32_t passiveId);
  static std::string GetMonsterSkillName(int32_t monsterCategoryId, int32_t skillNumber);
  static std::string GetMonsterSkillDescription(int32_t monsterCategoryId, int32_t skillNumber);

  // --- areas, missions and story ------------------------------------------------------------
  static std::string GetAreaNeme(int32_t areaId);
  // "nm_" once the player's tutorial is done, "ntm_" before.
  static std::string GetMissionName(int32_t missionId);
  static std::string GetMissionInfomation(int32_t missionId);
  static std::string GetStory(int32_t id);
  // Empty when the label is not in the tables.
  static std::string GetAreaLockText(int32_t index, int32_t areaId);
  static std::string GetMissionLockText(int32_t index, int32_t missionId);
  // "n_map_" and the map number, the second "_" piece of the mission's map name; empty when
  // there is no such mission or that piece is missing or not a decimal number.
  static std::string GetMapName(int32_t missionId);
  static std::string GetMissionDifficulty(GameDefine::MissionDifficulty difficulty);
};

}  // namespace Utility
