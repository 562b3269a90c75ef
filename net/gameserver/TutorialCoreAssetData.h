#pragma once
// The tutorial's stand-in assets, loaded from the "Tutorial" bundle: the characters, buddies,
// weapons and two decks the player holds until the tutorial is over.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace Ostrel::Network::Models {
class EntityUserCharacter;
class EntityUserBuddy;
class EntityUserWeapon;
class EntityUserDeck;
class EntityUserDetail;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network {

class TutorialCoreAssetData : public engine::Object {
 public:
  struct Character {
    std::int32_t masterId = 0;
    std::int32_t level = 1;
    std::shared_ptr<Models::EntityUserCharacter> GetEntityUserCharacter() const;
  };
  struct Buddy {
    std::int32_t masterId = 0;
    std::int32_t level = 1;
    std::int32_t skillLevel = 1;
    std::shared_ptr<Models::EntityUserBuddy> GetEntityUserBuddy() const;
  };
  struct Weapon {
    std::string userWeaponId;
    std::int32_t masterId = 0;
    std::int32_t level = 1;
    std::shared_ptr<Models::EntityUserWeapon> GetEntityUserWeapon() const;
  };
  struct Deck {
    std::int32_t number = 1;
    std::array<std::int32_t, 3> characterIds{};
    // The deck's main weapon, by the seed weapon's key.
    std::string pcUserWeaponId;
    // The lobby's deck step lists only named decks.
    std::string name;
    std::shared_ptr<Models::EntityUserDeck> GetEntityUserDeck() const;
  };

  std::vector<Character> tutorialCharacters;
  std::vector<Buddy> tutorialBuddies;
  std::vector<Weapon> tutorialWeapons;
  Deck tutorialDeck1;
  Deck tutorialDeck2;
  // The helpers offered and the boss shown on the deck step of the tutorial's mission.
  std::vector<std::shared_ptr<Models::EntityUserDetail>> supportBuddies;
  std::int32_t MissionMonsterCategoryID = 0;
  std::int32_t MissionDangerously = 0;

  static void DescribeFields(auto& f) {
    f.Field("tutorialCharacters", &TutorialCoreAssetData::tutorialCharacters);
    f.Field("tutorialBuddies", &TutorialCoreAssetData::tutorialBuddies);
    f.Field("tutorialWeapons", &TutorialCoreAssetData::tutorialWeapons);
    f.Field("tutorialDeck1", &TutorialCoreAssetData::tutorialDeck1);
    f.Field("tutorialDeck2", &TutorialCoreAssetData::tutorialDeck2);
    f.Field("supportBuddies", &TutorialCoreAssetData::supportBuddies);
    f.Field("MissionMonsterCategoryID", &TutorialCoreAssetData::MissionMonsterCategoryID);
    f.Field("MissionDangerously", &TutorialCoreAssetData::MissionDangerously);
  }
};

// Entries of the data asset; a missing key keeps its default, a value of the wrong kind fails the field.
void from_json(const nlohmann::json& j, TutorialCoreAssetData::Character& v);
void from_json(const nlohmann::json& j, TutorialCoreAssetData::Buddy& v);
void from_json(const nlohmann::json& j, TutorialCoreAssetData::Weapon& v);
// A deck: "mst_character1" to "mst_character3" and the "deck" it fills ("number", "pc_user_weapon_id", "name").
void from_json(const nlohmann::json& j, TutorialCoreAssetData::Deck& v);

}  // namespace Ostrel::Network

namespace Ostrel::Network::Models {
// A helper of the seed, read as the server's player detail is.
void from_json(const nlohmann::json& j, std::shared_ptr<EntityUserDetail>& v);
}  // namespace Ostrel::Network::Models
