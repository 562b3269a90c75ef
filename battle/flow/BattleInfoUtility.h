#pragma once
// Turns the members of a battle (the player's deck, the characters and enemies of the creation
// reply, the helper's buddy) into the battle description. Stateless.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BuddyData.h"
#include "data/battle/ActorData.h"

namespace Ostrel::Network::Models {
class EntityMemberMonster;
class EntityMemberCharacter;
class EntitySupportBuddy;
class EntityUserBuddy;
class EntityUserCharacter;
class EntityUserWeapon;
}  // namespace Ostrel::Network::Models

namespace Outgame {

class BattleInfoUtility {
 public:
  using EntityMemberMonster = Ostrel::Network::Models::EntityMemberMonster;
  using EntityMemberCharacter = Ostrel::Network::Models::EntityMemberCharacter;
  using EntitySupportBuddy = Ostrel::Network::Models::EntitySupportBuddy;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;
  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  using Monsters = std::vector<std::shared_ptr<EntityMemberMonster>>;
  // More waves than this come from broken data; the description keeps this many.
  static constexpr int32_t kMaxWaves = 100;

  // From ids resolved against the signed-in player's state: buddy slots (empty for none),
  // sub-weapon slots, the player's weapon and the reply's members. Null when a member
  // character is not among the player's characters: the battle could not be set up.
  static std::shared_ptr<Battle::BattleInfo> CreateBattleInfo(
      const std::string& mapName, int32_t waveCount, const std::string& bgm, const std::string& bossBgm,
      const std::vector<std::string>& buddyIDs, const std::vector<std::string>& subSoulbrandIds,
      const std::string& playerSoulbrandId, const std::shared_ptr<EntitySupportBuddy>& supportBuddy,
      const std::vector<std::shared_ptr<EntityMemberCharacter>>& characters, const Monsters& monsters,
      const std::optional<std::vector<int32_t>>& deckPositions);

  // From records (null buddy entries are empty slots). Without deck positions the characters
  // stand at 0, 1, 2 in list order. Null for a missing character record.
  static std::shared_ptr<Battle::BattleInfo> CreateBattleInfo(
      const std::string& mapName, int32_t waveCount, const std::string& bgm, const std::string& bossBgm,
      const std::vector<std::shared_ptr<EntityUserBuddy>>& userBuddies,
      const std::vector<std::shared_ptr<EntityUserWeapon>>& subWeapons,
      const std::shared_ptr<EntityUserWeapon>& playerWeapon, const std::shared_ptr<EntitySupportBuddy>& supportBuddy,
      const std::vector<std::shared_ptr<EntityUserCharacter>>& characters, const Monsters& monsters,
      const std::optional<std::vector<int32_t>>& deckPositions);

  // One character; none without a character record.
  static std::optional<Battle::ActorData> CreateCharacterData(
      const std::shared_ptr<EntityUserCharacter>& userCharacter, const std::vector<std::shared_ptr<EntityUserBuddy>>& buddies,
      const std::vector<std::shared_ptr<EntityUserWeapon>>& subWeapons, int32_t index,
      const std::shared_ptr<EntityUserWeapon>& playerWeapon, int32_t deckPosition);

  // One enemy of a battle from its member record. An unknown monster or category falls back to
  // the first row of its table; without monster rows the data keeps its defaults.
  static Battle::ActorData CreateEnemyData(const EntityMemberMonster& member, bool boss);

  static Battle::BuddyData CreateBuddyData(const EntityUserBuddy& buddy);

  // Stored status values are hundredths.
  static float ToGameValuef(int32_t value) { return static_cast<float>(value / 100.0); }
  static int32_t ToGameValue(int32_t value) { return value / 100 - ((value % 100 != 0 && value < 0) ? 1 : 0); }
};

}  // namespace Outgame
