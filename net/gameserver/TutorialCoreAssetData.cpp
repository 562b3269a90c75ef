/*
 * Reads the tutorial's seed entries from JSON and turns them into the player models. The from_json
 * functions first reset the entry and then fill in the keys that are present; the GetEntity
 * methods later build a new model from the entry on each call. Player details take another path,
 * through the platform's wire reader.
 */
#include "net/gameserver/TutorialCoreAssetData.h"

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"
#include "platform/WireReader.h"

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDetail.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network {
namespace {

// contains() is simply false on a non-object, so without this check an entry of the wrong shape
// would pass as one with all defaults.
const nlohmann::json& Entry(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "entry is not an object", &j);
  return j;
}

// An absent key leaves out untouched. Callers reset their entry first, so the field then holds its
// default.
void Int(const nlohmann::json& j, const char* key, std::int32_t& out) {
  if (j.contains(key)) out = engine::JsonInteger<std::int32_t>(j.at(key));
}

}  // namespace

void from_json(const nlohmann::json& j, TutorialCoreAssetData::Character& v) {
  v = {};
  Int(Entry(j), "masterId", v.masterId);
  Int(j, "level", v.level);
}

void from_json(const nlohmann::json& j, TutorialCoreAssetData::Buddy& v) {
  v = {};
  Int(Entry(j), "masterId", v.masterId);
  Int(j, "level", v.level);
  Int(j, "skillLevel", v.skillLevel);
}

void from_json(const nlohmann::json& j, TutorialCoreAssetData::Weapon& v) {
  v = {};
  if (Entry(j).contains("userWeaponId")) v.userWeaponId = j.at("userWeaponId").get<std::string>();
  Int(j, "masterId", v.masterId);
  Int(j, "level", v.level);
}

void from_json(const nlohmann::json& j, TutorialCoreAssetData::Deck& v) {
  v = {};
  Int(Entry(j), "mst_character1", v.characterIds[0]);
  Int(j, "mst_character2", v.characterIds[1]);
  Int(j, "mst_character3", v.characterIds[2]);
  // The character ids sit beside the deck object, not in it. An entry with only mst_character1 = 5
  // keeps that id and leaves number, name and weapon at their defaults.
  if (!j.contains("deck")) return;
  const nlohmann::json& deck = Entry(j.at("deck"));
  Int(deck, "number", v.number);
  if (deck.contains("pc_user_weapon_id")) v.pcUserWeaponId = deck.at("pc_user_weapon_id").get<std::string>();
  if (deck.contains("name")) v.name = deck.at("name").get<std::string>();
}


std::shared_ptr<Models::EntityUserCharacter> TutorialCoreAssetData::Character::GetEntityUserCharacter() const {
  auto character = std::make_shared<Models::EntityUserCharacter>();
  // Read at the time of the call; with no player id yet, user_id becomes empty.
  character->user_id = User::id().value_or("");
  character->mst_character_id = masterId;
  character->level = level;
  return character;
}

std::shared_ptr<Models::EntityUserBuddy> TutorialCoreAssetData::Buddy::GetEntityUserBuddy() const {
  auto buddy = std::make_shared<Models::EntityUserBuddy>();
  // With masterId 12 both id and user_id are "12", so two seed buddies with the same master id
  // would share an id.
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
  // The id comes from the seed entry itself, unlike a buddy's, which is derived from the master
  // id.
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
  // Zero means no character: ids 5, 0, 7 set mst_character_id1 and mst_character_id3 and leave
  // mst_character_id2 as the model made it.
  if (characterIds[0]) deck->mst_character_id1 = characterIds[0];
  if (characterIds[1]) deck->mst_character_id2 = characterIds[1];
  if (characterIds[2]) deck->mst_character_id3 = characterIds[2];
  deck->pc_user_weapon_id = pcUserWeaponId;
  deck->name = name;
  return deck;
}

ENGINE_REGISTER_TYPE(TutorialCoreAssetData);

}  // namespace Ostrel::Network

namespace Ostrel::Network::Models {

// Stands in the model's namespace because argument-dependent lookup for a shared_ptr to
// EntityUserDetail searches there.
void from_json(const nlohmann::json& j, std::shared_ptr<EntityUserDetail>& v) {
  std::shared_ptr<EntityUserDetail> detail;
  platform::WireReader reader = platform::WireReader::Into(detail);
  // The JSON is written back to text because the wire reader parses text; Entry rejects a
  // non-object before that.
  const platform::WireReadResult read = platform::ReadJsonInto(Entry(j).dump(), reader);
  // Both a failed read and one that produced no object end here, and v is assigned only
  // afterwards, so a failure leaves it unchanged.
  if (!read || !detail) throw nlohmann::json::type_error::create(302, "helper is not a player detail", &j);
  v = std::move(detail);
}

}  // namespace Ostrel::Network::Models
