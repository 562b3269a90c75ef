/*
 * Builds a text label from an id by a fixed pattern and looks it up in the GameTextManager tables.
 * Most functions go through TextOf, which hands back the label itself when the tables lack it; the
 * lock texts use TextOrEmpty and give an empty string instead. A few functions first ask
 * TextServices for the player's name or tutorial flag, a weapon's group or a mission's map name.
 * Nothing is cached here, so a result follows the tables and services as they are at the moment of
 * the call.
 */
#include "app/text/NameUtility.h"

#include <charconv>
#include <string_view>

#include "app/text/GameTextManager.h"
#include "app/text/ID2Text.h"
#include "app/text/TextServices.h"
#include "platform/text/CompositeFormat.h"

namespace Utility {
namespace {

using GameDefine::MasterItemType;

// Every pattern is ours and fits its values, so formatting cannot fail here.
std::string Label(std::string_view pattern, int32_t a) { return platform::text::FormatOrUnchanged(pattern, a); }
// Fills {0} with a and {1} with b, so argument order matters: "ls_text_{0:D5}_{1:D2}" with 12 and
// 3 becomes "ls_text_00012_03". D5 is a minimum width; a longer number is written in full.
std::string Label(std::string_view pattern, int32_t a, int32_t b) {
  return platform::text::FormatOrUnchanged(pattern, a, b);
}

std::string Text(const std::string& label) { return app::GameTextManager::Instance()->GetText(label); }
std::string TextOf(std::string_view pattern, int32_t a) { return Text(Label(pattern, a)); }
std::string TextOf(std::string_view pattern, int32_t a, int32_t b) { return Text(Label(pattern, a, b)); }

// FindText answers null for a missing label, which GetText would hide by returning the label. The
// text is copied out, so the caller's string does not depend on the tables staying loaded.
std::string TextOrEmpty(const std::string& label) {
  const std::string* text = app::GameTextManager::Instance()->FindText(label);
  return text ? *text : std::string();
}

// Empty both when no player source is installed and when the source has no name yet; callers
// cannot tell the two apart.
std::string PlayerName() {
  const app::IPlayerTextSource* player = app::TextServices::Player();
  if (!player) return {};
  return player->Name().value_or(std::string());
}

// A whole decimal integer (optional sign); nothing for anything else.
std::optional<int32_t> ParseDecimal(std::string_view text) {
  // std::from_chars accepts a leading minus but not a plus, so a plus is taken off first: "+7"
  // parses as 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error covers text that does not start with a number and values beyond int32_t, such as
  // 2147483648. The end check rejects trailing characters: for "12a" from_chars reads 12 and stops
  // at the a, so the result is nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The digit width in each pattern is part of the label and must match the tables: id 7 looks up
// "nc0007" here but "il_name_007" for a local item. With another width the look-up misses and the
// caller gets the raw label.
std::string NameUtility::GetCharacterName(int32_t id) { return TextOf("nc{0:D4}", id); }
std::string NameUtility::GetBuddyName(int32_t id) { return TextOf("nb{0:D4}", id); }
std::string NameUtility::GetSoulbrandName(int32_t weaponGroupId) { return TextOf("nsb{0:D4}", weaponGroupId); }
std::string NameUtility::GetLocalItemName(int32_t id) { return TextOf("il_name_{0:D3}", id); }
std::string NameUtility::GetGrowItemName(int32_t id) { return TextOf("ig_name_{0:D3}", id); }
std::string NameUtility::GetMedalItemName(int32_t id) { return TextOf("imedal_name_{0:D3}", id); }
std::string NameUtility::GetTicketItemName(int32_t id) { return TextOf("it_name_{0:D3}", id); }
std::string NameUtility::GetMaterialItemName(int32_t id) { return TextOf("imate_name_{0:D3}", id); }
std::string NameUtility::GetBoostItemName(int32_t id) { return TextOf("ib_name_{0:D3}", id); }
std::string NameUtility::GetItemTypeName(int32_t itemType) { return TextOf("n_it_{0}", itemType); }
std::string NameUtility::GetDivisionName(int32_t id) { return TextOf("n_div{0:D2}", id); }
std::string NameUtility::GetElementName(int32_t element) { return TextOf("n_element{0}", element); }
std::string NameUtility::GetPhysicsElementName(int32_t element) { return TextOf("n_sbc{0}", element); }
// Id 1 is answered before any label is built, here and in the long form, so both give the same
// player name. Id 2 reads "nps0002" here and "np0002" there.
std::string NameUtility::GetPersonName(int32_t id) { return id == 1 ? PlayerName() : TextOf("nps{0:D4}", id); }
std::string NameUtility::GetLongPersonName(int32_t id) { return id == 1 ? PlayerName() : TextOf("np{0:D4}", id); }
std::string NameUtility::GetMonsterName(int32_t id) { return TextOf("vorrak_{0:D3}", id); }

// typeId picks the kind of name and itemId the entry in it; experiences, coins and costs have a
// single name each and ignore itemId. The cast has no range check: a number with no case gets the
// fixed string of the default branch, not an empty one.
std::string NameUtility::GetItemName(int32_t typeId, int32_t itemId) {
  switch (static_cast<MasterItemType>(typeId)) {
    case MasterItemType::Experiences: return "EXP(要GameText更新)";
    case MasterItemType::Coins: return Text("n_i_gem");
    case MasterItemType::Currencies: return GetLocalItemName(itemId);
    case MasterItemType::Costs: return "SP(要GameText更新)";
    case MasterItemType::Growth: return GetGrowItemName(itemId);
    case MasterItemType::Medals: return GetMedalItemName(itemId);
    case MasterItemType::Tickets: return GetTicketItemName(itemId);
    case MasterItemType::Materials: return GetMaterialItemName(itemId);
    case MasterItemType::Boosters: return GetBoostItemName(itemId);
    // Weapons are named by group, so the id is first turned into its group through the master
    // rows: a weapon of group 12 shows the text of "nsb0012". Without a master source or a row the
    // name is empty.
    case MasterItemType::Weapons: {
      const app::IMasterTextSource* master = app::TextServices::Master();
      const std::optional<int32_t> group = master ? master->WeaponGroupId(itemId) : std::nullopt;
      return group ? GetSoulbrandName(*group) : std::string();
    }
    case MasterItemType::Buddies: return GetBuddyName(itemId);
    case MasterItemType::Characters: return GetCharacterName(itemId);
    default: return "アイテム名取得エラー";
  }
}

std::string NameUtility::GetCharacterProfile(int32_t id) { return TextOf("cp_{0:D4}", id); }
std::string NameUtility::GetCharacterSerif(int32_t id) { return TextOf("bd_qo_serif_{0:D4}", id); }
std::string NameUtility::GetBuddySerif(int32_t id) { return TextOf("bd_buddy_serif_{0:D4}", id); }
std::string NameUtility::GetWeaponSerif(int32_t id) { return TextOf("bd_weapon_serif_{0:D4}", id); }
std::string NameUtility::GetSoulbrandGashaText(int32_t id) { return TextOf("gasha_soulbrand_text_{0:D5}", id); }
std::string NameUtility::GetDividerGashaText(int32_t id) { return TextOf("gasha_divider_text_{0:D5}", id); }
std::string NameUtility::GetCharacterGashaText(int32_t id) { return TextOf("gasha_qo_text_{0:D5}", id); }
std::string NameUtility::GetMonsterProfile(int32_t id) { return TextOf("db_vorrak_profile_{0:D4}", id); }
std::string NameUtility::GetMonsterCategory(int32_t id) { return TextOf("n_enemy_category_{0:D2}", id); }
std::string NameUtility::GetMonsterType(int32_t id) { return TextOf("n_enemy_type_{0:D2}", id); }
std::string NameUtility::GetBoostEffectName(int32_t effectType) { return TextOf("boost_effect_type_{0}", effectType); }
std::string NameUtility::GetErrorCodeTitle(int32_t errorCode) { return TextOf("ec_t_{0}", errorCode); }
std::string NameUtility::GetErrorCodeContent(int32_t errorCode) { return TextOf("ec_c_{0}", errorCode); }

std::string NameUtility::GetBoostItemText(int32_t id) { return TextOf("ib_text_{0:D3}", id); }
std::string NameUtility::GetBoostItemShopText(int32_t id) { return TextOf("ib_exs_{0:D3}", id); }
std::string NameUtility::GetGrowItemText(int32_t id) { return TextOf("ig_text_{0:D3}", id); }
std::string NameUtility::GetGrowItemShopText(int32_t id) { return TextOf("ig_exs_{0:D3}", id); }
std::string NameUtility::GetMaterialItemText(int32_t id) { return TextOf("imate_text_{0:D3}", id); }
std::string NameUtility::GetMaterialItemShopText(int32_t id) { return TextOf("imate_exs_{0:D3}", id); }
std::string NameUtility::GetMedalItemText(int32_t id) { return TextOf("imedal_text_{0:D3}", id); }
std::string NameUtility::GetMedalItemShopText(int32_t id) { return TextOf("imedal_exs_{0:D3}", id); }
std::string NameUtility::GetTicketItemText(int32_t id) { return TextOf("it_text_{0:D3}", id); }
std::string NameUtility::GetTicketItemShopText(int32_t id) { return TextOf("it_exs_{0:D3}", id); }
std::string NameUtility::GetLocalItemText(int32_t id) { return TextOf("il_text_{0:D3}", id); }
std::string NameUtility::GetLocalItemShopText(int32_t id) { return TextOf("il_exs_{0:D3}", id); }
std::string NameUtility::GetSoulbrankItemShopText(int32_t id) { return TextOf("isb_exs_{0:D4}", id); }
std::string NameUtility::GetItemListTabName(int32_t tabID) { return TextOf("i_tab_name_{0:D2}", tabID); }
std::string NameUtility::GetItemListCategoryName(int32_t categoryId) {
  return TextOf("i_category_name_{0:D2}", categoryId);
}

std::string NameUtility::GetAbilityName(int32_t skillId) { return TextOf("ab_name_{0:D5}", skillId); }
std::string NameUtility::GetAbilityDescription(int32_t skillId) { return TextOf("ab_text_{0:D5}", skillId); }
std::string NameUtility::GetLinkSupportName(int32_t linkSupportId) { return TextOf("ls_name_{0:D5}", linkSupportId); }
std::string NameUtility::GetLinkSupportDescription(int32_t linkSupportId, int32_t level) {
  return TextOf("ls_text_{0:D5}_{1:D2}", linkSupportId, level);
}
std::string NameUtility::GetBurstSkillName(int32_t burstSkillId) { return TextOf("bs_name_{0:D5}", burstSkillId); }
std::string NameUtility::GetBurstSkillDescription(int32_t burstSkillId) {
  return TextOf("bs_text_{0:D5}", burstSkillId);
}
std::string NameUtility::GetWeaponPassiveAbilityName(int32_t passiveId) { return TextOf("re_name_{0:D6}", passiveId); }
std::string NameUtility::GetWeaponPassiveAbilityDescription(int32_t passiveId) {
  return TextOf("re_text_{0:D6}", passiveId);
}
std::string NameUtility::GetWeaponPassiveCategory(int32_t categoryId) {
  return TextOf("n_weapon_passive_skill_category_{0:D2}", categoryId);
}
// Character passives go into the label unpadded, unlike the weapon passives above: passive 42 is
// "cs_name_42" here and "re_name_000042" there.
std::string NameUtility::GetCharacterPassiveAbilityName(int32_t passiveId) { return TextOf("cs_name_{0}", passiveId); }
std::string NameUtility::GetCharacterPassiveAbilityDescription(int32_t passiveId) {
  return TextOf("cs_text_{0}", passiveId);
}
// Both numbers make up the label: category 12 with skill 3 looks up "es_name_00012_03".
std::string NameUtility::GetMonsterSkillName(int32_t monsterCategoryId, int32_t skillNumber) {
  return TextOf("es_name_{0:D5}_{1:D2}", monsterCategoryId, skillNumber);
}
std::string NameUtility::GetMonsterSkillDescription(int32_t monsterCategoryId, int32_t skillNumber) {
  return TextOf("es_text_{0:D5}_{1:D2}", monsterCategoryId, skillNumber);
}

std::string NameUtility::GetAreaNeme(int32_t areaId) { return TextOf("na_{0:D4}", areaId); }

std::string NameUtility::GetMissionName(int32_t missionId) {
  const app::IPlayerTextSource* player = app::TextServices::Player();
  // No player source counts as tutorial not done. The two label sets do not back each other up:
  // mission 101 reads either "nm_0101" or "ntm_0101", and if the chosen one is missing, that label
  // itself is returned.
  const bool tutorialDone = player && player->IsTutorialDone();
  return TextOf(tutorialDone ? "nm_{0:D4}" : "ntm_{0:D4}", missionId);
}

std::string NameUtility::GetMissionInfomation(int32_t missionId) { return TextOf("mission_info_{0:D4}", missionId); }
std::string NameUtility::GetStory(int32_t id) { return TextOf("st{0:D4}", id); }

// The index comes first and unpadded, the area id second in five digits: index 1 of area 12 is
// "area_lock_text_1_00012".
std::string NameUtility::GetAreaLockText(int32_t index, int32_t areaId) {
  return TextOrEmpty(Label("area_lock_text_{0}_{1:D5}", index, areaId));
}

std::string NameUtility::GetMissionLockText(int32_t index, int32_t missionId) {
  return TextOrEmpty(Label("mission_lock_text_{0}_{1:D5}", index, missionId));
}

std::string NameUtility::GetMapName(int32_t missionId) {
  const app::IMasterTextSource* master = app::TextServices::Master();
  const std::optional<std::string> map = master ? master->MissionBattleMap(missionId) : std::nullopt;
  if (!map) return {};
  // For "map_0012_a" the underscores are at 3 and 8, so the piece is the four characters from 4,
  // "0012". With no second underscore the piece runs to the end of the name. It is a view into the
  // local map string, which must stay alive until the number is parsed.
  const std::size_t first = map->find('_');
  if (first == std::string::npos) return {};
  const std::size_t second = map->find('_', first + 1);
  const std::string_view piece =
      std::string_view(*map).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const std::optional<int32_t> number = ParseDecimal(piece);
  if (!number) return {};
  // The parsed number is padded afresh, so zeros in the map name do not matter: "12" and "0012"
  // both lead to "n_map_0012".
  return TextOf("n_map_{0:D4}", *number);
}

// A difficulty without a case gives an empty string, while a listed one whose label is missing
// gives the label.
std::string NameUtility::GetMissionDifficulty(GameDefine::MissionDifficulty difficulty) {
  switch (difficulty) {
    case GameDefine::MissionDifficulty::Normal: return QoTextExtentions::ID2Text::ToText("m_m_normal");
    case GameDefine::MissionDifficulty::Hard: return QoTextExtentions::ID2Text::ToText("m_m_hard");
    case GameDefine::MissionDifficulty::Expert: return QoTextExtentions::ID2Text::ToText("m_m_expert");
    default: return {};
  }
}

}  // namespace Utility
