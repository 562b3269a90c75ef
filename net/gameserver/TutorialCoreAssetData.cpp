#include "net/gameserver/TutorialCoreAssetData.h"

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network {

std::shared_ptr<Models::EntityUserCharacter> TutorialCoreAssetData::Character::GetEntityUserCharacter() const {
  auto character = std::make_shared<Models::EntityUserCharacter>();
  character->user_id = User::id().value_or("");
  character->mst_character_id = masterId;
  character->level = level;
  return character;
}

std::shared_ptr<Models::EntityUserBuddy> TutorialCoreAssetData::Buddy::GetEntityUserBuddy() const {
  auto buddy = std::make_shared<Models::EntityUserBuddy>();
  buddy->id = std::to_string(masterId);
  // The seed's buddies have no server id: the master id stands for it.
  buddy->user_id = std::to_string(masterId);
  buddy->mst_buddy_id = masterId;
  buddy->level = level;
  buddy->skill_level = skillLevel;
  return buddy;
}

std::shared_ptr<Models::EntityUserWeapon> TutorialCoreAssetData::Weapon::GetEntityUserWeapon() const {
  auto weapon = std::make_shared<Models::EntityUserWeapon>();
  weapon->id = userWeaponId;
  weapon->user_id = User::id().value_or("");
  weapon->mst_weapon_id = masterId;
  weapon->level = level;
  return weapon;
}

std::shared_ptr<Models::EntityUserDeck> TutorialCoreAssetData::Deck::GetEntityUserDeck() const {
  auto deck = std::make_shared<Models::EntityUserDeck>();
  deck->user_id = User::id().value_or("");
  deck->number = number;
  if (characterIds[0]) deck->mst_character_id1 = characterIds[0];
  if (characterIds[1]) deck->mst_character_id2 = characterIds[1];
  if (characterIds[2]) deck->mst_character_id3 = characterIds[2];
  return deck;
}

}  // namespace Ostrel::Network
