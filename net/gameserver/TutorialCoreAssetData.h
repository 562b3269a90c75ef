#pragma once
// The tutorial's stand-in assets, loaded from the "Tutorial" bundle: the characters, buddies,
// weapons and two decks the player holds until the tutorial is over.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace Ostrel::Network
