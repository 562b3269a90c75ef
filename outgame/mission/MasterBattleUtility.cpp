/*
 * Builds a battle in two steps. Generate copies a mission's settings and replaces the party in the
 * copy with the player's deck and the chosen helper's buddy. CreateBattleInfo then turns settings
 * into the entity records a battle is made from, filling them from master data where a row exists.
 * The flags written in the first step, support for a buddy and player_equip for a weapon, decide
 * in the second where each record goes.
 */
#include "outgame/mission/MasterBattleUtility.h"

#include <algorithm>

#include "battle/flow/BattleInfoUtility.h"
#include "data/master/CharacterRows.h"
#include "data/master/MasterData.h"
// CloneAsset<T> describes T through TypeRegistry::Build, whose definition comes with the scene
// object's header: without it the call leans on another file's copy, which an optimiser may drop.
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "net/models/EntityMemberMonster.h"
#include "net/models/EntitySupportBuddy.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/EntityUserFactory.h"
#include "net/player/User.h"
#include "outgame/mission/BattleControllerBackend.h"

namespace OutGame::Mission {
using Outgame::BattleInfoUtility;

using namespace Ostrel::Network::Models;
using Ostrel::Network::User;
namespace MB = Battle::MasterBattle;

// Returns null without settings or when the copy fails. The mission's own settings are not
// touched, so they can serve again with another deck.
std::shared_ptr<Battle::MasterBattleSettings> MasterBattleSettingsGenerator::Generate(
    const Battle::MasterBattleSettings* missionSettings, int32_t deckNumber,
    const std::shared_ptr<EntityUserBuddy>& supportBuddy) {
  if (!missionSettings) return nullptr;
  std::shared_ptr<Battle::MasterBattleSettings> copy = engine::CloneAsset(*missionSettings);
  if (!copy) return nullptr;
  const auto& decks = User::decks();
  const std::shared_ptr<EntityUserDeck> deck = decks ? decks->Get(deckNumber) : nullptr;
  std::vector<MB::PlayerInfo> players;
  std::vector<MB::CharacterInfo> characters;
  std::vector<MB::WeaponInfo> weapons;
  std::vector<MB::BuddyInfo> buddies;
  if (deck) {
    const auto player = deck->GetPlayerCharacter();
    const auto mainWeapon = deck->GetSoulbrand();
    for (const auto& character : deck->GetCharacters()) {
      if (!character) continue;
      // Compares pointers, not ids: the player is recognised only if the deck returns the same
      // object from both calls. Otherwise the player would be listed as an ordinary character and
      // the main weapon left out.
      if (character == player) {
        players.push_back({static_cast<GameDefine::GenderType>(character->gender), character->level, character->grow_rank});
        // The main weapon is added along with the player, flagged true; the sub weapons below get
        // false. The values are positional, so their order must follow the fields of WeaponInfo.
        if (mainWeapon)
          weapons.push_back({true, mainWeapon->mst_weapon_id, mainWeapon->level, mainWeapon->passive_skill_level,
                             mainWeapon->grow_level});
      } else {
        characters.push_back({character->mst_character_id, character->level, character->grow_rank});
      }
    }
    for (const auto& buddy : deck->GetBuddies())
      if (buddy) buddies.push_back({false, buddy->mst_buddy_id, buddy->level, buddy->skill_level});
    for (const auto& sub : deck->GetSubSoulbrands())
      if (sub) weapons.push_back({false, sub->mst_weapon_id, sub->level, sub->passive_skill_level, sub->grow_level});
  }
  if (supportBuddy)
    buddies.push_back({true, supportBuddy->mst_buddy_id, supportBuddy->level, supportBuddy->skill_level});
  // All four lists are replaced even when the deck was not found. The copy then has no characters
  // or weapons and at most the helper's buddy, not the party from the mission's settings.
  copy->_PLAYER_INFO = std::move(players);
  copy->_CHARACTER_INFO = std::move(characters);
  copy->_WEAPON_INFO = std::move(weapons);
  copy->_BUDDY_INFO = std::move(buddies);
  return copy;
}

std::shared_ptr<EntityUserCharacter> MasterBattleUtility::MakeCharacter(int32_t mstCharactersId, int32_t level,
                                                                        int32_t growRank) {
  auto record = std::make_shared<EntityUserCharacter>();
  const auto characters = Master::MasterData::Characters();
  // Without a master row the record starts blank, and the lines below still give it id, level and
  // grow rank.
  if (const auto row = characters ? characters->Get(mstCharactersId) : nullptr)
    *record = CreateEntityUserCharacter(*row, level, 0);
  record->mst_character_id = mstCharactersId;
  // Fills the level only if it is still 0, so a level set by the factory is kept.
  if (record->level == 0) record->level = level;
  record->grow_rank = growRank;
  return record;
}

std::shared_ptr<Battle::BattleInfo> MasterBattleUtility::CreateBattleInfo(const Battle::MasterBattleSettings& settings) {
  int32_t waveCount = 0;
  // The wave count is the highest wave number, not the number of monsters: waves 1, 1 and 3 give
  // 3, and an empty list gives 0.
  for (const auto& v : settings._VORRAK_INFO) waveCount = std::max(waveCount, v.wave_no);
  // Settings that ask for more waves than a battle can have are refused, not cut.
  if (waveCount > BattleInfoUtility::kMaxWaves) return nullptr;

  const std::string playerId = User::id().value_or(std::string());
  const auto buddyRows = Master::MasterData::Buddies();
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies;
  std::shared_ptr<EntitySupportBuddy> support;
  for (const auto& b : settings._BUDDY_INFO) {
    // Only one helper buddy can join; if several are flagged, the last one wins. It is taken
    // straight from the settings, with no master row.
    if (b.support) {
      support = std::make_shared<EntitySupportBuddy>();
      support->mst_buddy_id = b.mst_buddies_id;
      support->level = b.level;
      support->skill_level = b.skillLevel;
      // Not the player's own: the buddy joins as the helper's.
      support->user_id = playerId + "1";
      continue;
    }
    auto record = std::make_shared<EntityUserBuddy>();
    // The factory result replaces the whole record, so the id and the owner must be written after
    // it.
    if (const auto row = buddyRows ? buddyRows->Get(b.mst_buddies_id) : nullptr)
      *record = CreateEntityUserBuddy(*row, b.level, b.skillLevel);
    record->mst_buddy_id = b.mst_buddies_id;
    record->user_id = playerId;
    buddies.push_back(std::move(record));
  }

  const auto weaponRows = Master::MasterData::Weapons();
  std::shared_ptr<EntityUserWeapon> playerWeapon;
  std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons;
  for (const auto& w : settings._WEAPON_INFO) {
    auto record = std::make_shared<EntityUserWeapon>();
    if (const auto row = weaponRows ? weaponRows->Get(w.mst_weapons_id) : nullptr)
      *record = CreateEntityUserWeapon(*row, w.level, 0, false);
    record->mst_weapon_id = w.mst_weapons_id;
    // The factory is not given these two levels, so they are set afterwards from the settings.
    record->passive_skill_level = w.passive_skill_level;
    record->grow_level = w.grow_level;
    // The flagged weapon becomes the player's, the last one if several are flagged, and the rest
    // are sub weapons. With none flagged the pointer stays null.
    if (w.player_equip) playerWeapon = std::move(record);
    else subWeapons.push_back(std::move(record));
  }

  std::vector<std::shared_ptr<EntityUserCharacter>> characters;
  for (const auto& c : settings._CHARACTER_INFO) characters.push_back(MakeCharacter(c.mst_characters_id, c.level, c.grow_rank));
  // Only the first player entry is used. The player comes after the other characters are in place,
  // because the position is an index into that finished list.
  if (!settings._PLAYER_INFO.empty()) {
    const MB::PlayerInfo& p = settings._PLAYER_INFO.front();
    // The player's character is made with the fixed master id 1; PlayerInfo supplies level, grow
    // rank and gender.
    auto player = MakeCharacter(1, p.level, p.grow_rank);
    player->gender = static_cast<int32_t>(p.gender);
    // A negative position counts as 0. With three characters, position 1 puts the player second
    // and moves two back, while position 3 or more puts the player last.
    const auto index = static_cast<size_t>(std::max(0, static_cast<int32_t>(settings._PLAYER_POS_TYPE)));
    if (index < characters.size()) characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(index), player);
    else characters.push_back(player);
  }

  BattleInfoUtility::Monsters monsters;
  for (size_t i = 0; i < settings._VORRAK_INFO.size(); ++i) {
    const auto& v = settings._VORRAK_INFO[i];
    auto member = std::make_shared<EntityMemberMonster>();
    // The member id is the index in the settings and runs on across waves, so it is unique within
    // the battle.
    member->member_id = static_cast<int32_t>(i);
    member->mst_monster_id = v.mst_monsters_id;
    member->level = v.level;
    member->wave_no = v.wave_no;
    member->ignore_flg = v.ignore_flg;
    monsters.push_back(std::move(member));
  }

  // Runs only during the tutorial and only if the host has supplied the function.
  if (!User::isTutorialDone())
    if (const auto& preload = BattleControllerBackend::host().preloadTutorialMarker) preload();

  return BattleInfoUtility::CreateBattleInfo(settings._FIELD_INFO.map_recipe_name, waveCount, settings._FIELD_INFO.bgm_name,
                                             settings._FIELD_INFO.boss_bgm_name, buddies, subWeapons, playerWeapon, support,
                                             characters, monsters, std::nullopt);
}

}  // namespace OutGame::Mission
