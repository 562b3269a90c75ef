#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One deck.
class EntityUserDeck : public WireModel<EntityUserDeck> {
 public:
  std::string user_id;
  std::int32_t number = 0;  // the key of decks
  std::string name;
  std::string pc_user_weapon_id;  // main weapon
  std::optional<std::int32_t> mst_character_id1;
  std::optional<std::int32_t> mst_character_id2;
  std::optional<std::int32_t> mst_character_id3;
  std::string user_buddy_id1;
  std::string user_buddy_id2;
  std::string user_buddy_id3;
  std::string user_buddy_id4;
  std::string sub_user_weapon_id1;
  std::string sub_user_weapon_id2;
  std::string sub_user_weapon_id3;
  std::string sub_user_weapon_id4;
  std::string sub_user_weapon_id5;
  std::string sub_user_weapon_id6;
  std::string sub_user_weapon_id7;
  std::string sub_user_weapon_id8;
  std::string sub_user_weapon_id9;
  std::string sub_user_weapon_id10;
  std::string sub_user_weapon_id11;
  std::string sub_user_weapon_id12;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityUserDeck::user_id),
        platform::Field("number", &EntityUserDeck::number),
        platform::Field("name", &EntityUserDeck::name),
        platform::Field("pc_user_weapon_id", &EntityUserDeck::pc_user_weapon_id),
        platform::Field("mst_character_id1", &EntityUserDeck::mst_character_id1),
        platform::Field("mst_character_id2", &EntityUserDeck::mst_character_id2),
        platform::Field("mst_character_id3", &EntityUserDeck::mst_character_id3),
        platform::Field("user_buddy_id1", &EntityUserDeck::user_buddy_id1),
        platform::Field("user_buddy_id2", &EntityUserDeck::user_buddy_id2),
        platform::Field("user_buddy_id3", &EntityUserDeck::user_buddy_id3),
        platform::Field("user_buddy_id4", &EntityUserDeck::user_buddy_id4),
        platform::Field("sub_user_weapon_id1", &EntityUserDeck::sub_user_weapon_id1),
        platform::Field("sub_user_weapon_id2", &EntityUserDeck::sub_user_weapon_id2),
        platform::Field("sub_user_weapon_id3", &EntityUserDeck::sub_user_weapon_id3),
        platform::Field("sub_user_weapon_id4", &EntityUserDeck::sub_user_weapon_id4),
        platform::Field("sub_user_weapon_id5", &EntityUserDeck::sub_user_weapon_id5),
        platform::Field("sub_user_weapon_id6", &EntityUserDeck::sub_user_weapon_id6),
        platform::Field("sub_user_weapon_id7", &EntityUserDeck::sub_user_weapon_id7),
        platform::Field("sub_user_weapon_id8", &EntityUserDeck::sub_user_weapon_id8),
        platform::Field("sub_user_weapon_id9", &EntityUserDeck::sub_user_weapon_id9),
        platform::Field("sub_user_weapon_id10", &EntityUserDeck::sub_user_weapon_id10),
        platform::Field("sub_user_weapon_id11", &EntityUserDeck::sub_user_weapon_id11),
        platform::Field("sub_user_weapon_id12", &EntityUserDeck::sub_user_weapon_id12),
        platform::Field("created_at", &EntityUserDeck::created_at),
        platform::Field("updated_at", &EntityUserDeck::updated_at));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
