#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Api::Decks::Requests {
struct Register;
}  // namespace Ostrel::Network::Api::Decks::Requests

namespace Ostrel::Network::Models {

class EntityUserCharacter;
class EntityUserBuddy;
class EntityUserWeapon;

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

  // --- the deck editor's working object (net/player) -------------------------------------------
  // An empty text is an empty slot (the wire's null reads as empty).
  enum class DeckEditError : std::int32_t { None = 0, NotCharacter = 1, NotSoulbrand = 2, EmptyName = 3, AllBlank = 4 };
  static constexpr std::int32_t kCharacterSlots = 3;
  static constexpr std::int32_t kBuddySlots = 4;
  static constexpr std::int32_t kSubSoulbrandSlots = 12;
  using CharacterIdArray = std::array<std::optional<std::int32_t>, kCharacterSlots>;
  using BuddyIdArray = std::array<std::string, kBuddySlots>;
  using SubSoulbrandIdArray = std::array<std::string, kSubSoulbrandSlots>;

  // The untouched copy that edits are compared against and restored from.
  std::shared_ptr<EntityUserDeck> original;

  // A new deck with the same number, name, main weapon and slots.
  std::shared_ptr<EntityUserDeck> Clone() const;
  static std::string StringCopy(const std::string& text) { return text; }
  void CreateOriginal();
  // False without an original.
  bool IsEdit() const;
  // Nothing without an original.
  void ReturnOriginalDeck(bool isNameKeep);

  // The slot arrays (index i is field i + 1), made from the fields on first read and kept.
  CharacterIdArray& CharacterIds() const;
  BuddyIdArray& BuddyIds() const;
  SubSoulbrandIdArray& SubSoulbrandIds() const;
  void RefreshCharacterIds() const;
  void RefreshBuddyIds() const;
  void RefreshSubSoulbrandIds() const;

  bool IsAllBlank() const;
  DeckEditError IsSave() const;
  // Master character id 1, the player character itself, is in a slot.
  bool IsPCInDeck() const;
  // The master row counts as a player character (category 1); false without the row.
  bool CheckPlayerCharacter(std::int32_t mstId) const;
  Api::Decks::Requests::Register CreateRegisterRequestData() const;
  // The first other slot holding the same; -1 for none or for an absent (empty) value.
  std::int32_t CheckInDeckCharacter(std::int32_t index, std::optional<std::int32_t> mstCharacterId) const;
  std::int32_t CheckInDeckBuddy(std::int32_t index, const std::string& userBuddyId) const;
  // Another character of the same person fills a slot; false without the master rows.
  bool CheckSamePersonIDInDeck(std::int32_t mstCharacterId) const;

  // Edits keep the fields and the slot arrays in step; an index outside its slots changes none.
  void EditCharacter(std::int32_t index, std::optional<std::int32_t> mstCharacterId, bool inDeck = false);
  void EditCharacterInDeck(std::int32_t index1, std::int32_t index2);
  void EditSoulbrand(const std::string& userWeaponId);
  void EditSubSoulbrand(const SubSoulbrandIdArray& userWeaponIds);
  void EditSubSoulbrand(std::int32_t index, const std::string& userWeaponId);
  void EditBuddy(std::int32_t index, const std::string& userBuddyId);
  void EditBuddyInDeck(std::int32_t index1, std::int32_t index2);

  // The player's own records in the slots; null for an empty slot, an index outside the slots
  // or a record the player state does not hold (left out of the sequences).
  std::shared_ptr<EntityUserCharacter> GetCharacter(std::int32_t index) const;
  std::vector<std::shared_ptr<EntityUserCharacter>> GetCharacters() const;
  std::shared_ptr<EntityUserCharacter> GetPlayerCharacter() const;
  std::shared_ptr<EntityUserWeapon> GetSoulbrand() const;
  std::shared_ptr<EntityUserBuddy> GetBuddy(std::int32_t index) const;
  std::vector<std::shared_ptr<EntityUserBuddy>> GetBuddies() const;
  std::shared_ptr<EntityUserWeapon> GetSubSoulbrand(std::int32_t index) const;
  std::vector<std::shared_ptr<EntityUserWeapon>> GetSubSoulbrands() const;

  // The slot fields in slot order.
  std::array<std::optional<std::int32_t>*, kCharacterSlots> CharacterFields();
  std::array<const std::optional<std::int32_t>*, kCharacterSlots> CharacterFields() const;
  std::array<std::string*, kBuddySlots> BuddyFields();
  std::array<const std::string*, kBuddySlots> BuddyFields() const;
  std::array<std::string*, kSubSoulbrandSlots> SubWeaponFields();
  std::array<const std::string*, kSubSoulbrandSlots> SubWeaponFields() const;

 private:
  mutable std::optional<CharacterIdArray> characterIds_;
  mutable std::optional<BuddyIdArray> buddyIds_;
  mutable std::optional<SubSoulbrandIdArray> subSoulbrandIds_;
};

}  // namespace Ostrel::Network::Models
