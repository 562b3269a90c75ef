/*
 * Holds the editing side of a deck: numbered member fields for characters, buddies and sub weapons
 * are reached by slot index through arrays of pointers, and the edit methods write through those.
 * Each slot group also has a cached id array, built on first use and rebuilt after an edit; the
 * duplicate checks read the cache, while saving, comparing and the look-ups read the fields, so
 * the two must be kept in step. CreateOriginal takes the snapshot that IsEdit compares with and
 * ReturnOriginalDeck restores. The look-ups turn stored ids into the player's held records and
 * give null for empty slots.
 */
#include "net/models/EntityUserDeck.h"

#include "data/master/MasterData.h"
#include "net/gameserver/api/Decks.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network::Models {
namespace {

// IsPCInDeck and EditCharacter match this id directly, whereas IsSave and GetPlayerCharacter go by
// the category in the master row.
constexpr std::int32_t kPlayerCharacterId = 1;
constexpr std::int32_t kPlayerCategory = static_cast<std::int32_t>(GameDefine::CHARACTER::CharacterCategory::PC);

std::shared_ptr<Master::mst_characters> CharacterRow(std::int32_t mstId) {
  const auto& characters = Master::MasterData::Characters();
  return characters ? characters->Get(mstId) : nullptr;
}

// Looks a key up in a player table that may be missing; the map's values must be constructible
// from nullptr, as shared pointers are.
template <class Map, class Key>
auto Held(const std::shared_ptr<Map>& map, const Key& key) -> typename Map::mapped_type {
  return map ? map->Get(key) : nullptr;
}

// Turns a blank string into an absent request field, so an empty slot differs from one holding
// text.
std::optional<std::string> Sent(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// With 3 slots, indexes 0 to 2 pass; -1 and 3 do not.
template <class Array>
bool InSlots(std::int32_t index, const Array& slots) {
  return index >= 0 && static_cast<std::size_t>(index) < slots.size();
}

}  // namespace

// --- slot fields ------------------------------------------------------------------------------

std::array<std::optional<std::int32_t>*, EntityUserDeck::kCharacterSlots> EntityUserDeck::CharacterFields() {
  // The position in this list is the slot index: index 0 is mst_character_id1. Clone and IsEdit
  // pair lists by position, so the const version must keep the same order.
  return {&mst_character_id1, &mst_character_id2, &mst_character_id3};
}
std::array<const std::optional<std::int32_t>*, EntityUserDeck::kCharacterSlots> EntityUserDeck::CharacterFields() const {
  return {&mst_character_id1, &mst_character_id2, &mst_character_id3};
}
std::array<std::string*, EntityUserDeck::kBuddySlots> EntityUserDeck::BuddyFields() {
  // The pointers lead into this deck and are good only while it lives. Writing through them leaves
  // the cached array as it was until RefreshBuddyIds runs.
  return {&user_buddy_id1, &user_buddy_id2, &user_buddy_id3, &user_buddy_id4};
}
std::array<const std::string*, EntityUserDeck::kBuddySlots> EntityUserDeck::BuddyFields() const {
  return {&user_buddy_id1, &user_buddy_id2, &user_buddy_id3, &user_buddy_id4};
}
std::array<std::string*, EntityUserDeck::kSubSoulbrandSlots> EntityUserDeck::SubWeaponFields() {
  // CreateRegisterRequestData lists its request fields in this same order, so a change here has to
  // be made there too.
  return {&sub_user_weapon_id1, &sub_user_weapon_id2, &sub_user_weapon_id3,  &sub_user_weapon_id4,
          &sub_user_weapon_id5, &sub_user_weapon_id6, &sub_user_weapon_id7,  &sub_user_weapon_id8,
          &sub_user_weapon_id9, &sub_user_weapon_id10, &sub_user_weapon_id11, &sub_user_weapon_id12};
}
std::array<const std::string*, EntityUserDeck::kSubSoulbrandSlots> EntityUserDeck::SubWeaponFields() const {
  return {&sub_user_weapon_id1, &sub_user_weapon_id2, &sub_user_weapon_id3,  &sub_user_weapon_id4,
          &sub_user_weapon_id5, &sub_user_weapon_id6, &sub_user_weapon_id7,  &sub_user_weapon_id8,
          &sub_user_weapon_id9, &sub_user_weapon_id10, &sub_user_weapon_id11, &sub_user_weapon_id12};
}

// --- copies -----------------------------------------------------------------------------------

std::shared_ptr<EntityUserDeck> EntityUserDeck::Clone() const {
  // Only the number, name and slot contents are carried over; original and the cached arrays stay
  // as a new deck has them, so snapshots do not chain.
  auto copy = std::make_shared<EntityUserDeck>();
  copy->number = number;
  copy->name = StringCopy(name);
  copy->pc_user_weapon_id = StringCopy(pc_user_weapon_id);
  auto characters = copy->CharacterFields();
  auto ownCharacters = CharacterFields();
  for (std::size_t i = 0; i < characters.size(); ++i) *characters[i] = *ownCharacters[i];
  auto buddies = copy->BuddyFields();
  auto ownBuddies = BuddyFields();
  for (std::size_t i = 0; i < buddies.size(); ++i) *buddies[i] = StringCopy(*ownBuddies[i]);
  auto subs = copy->SubWeaponFields();
  auto ownSubs = SubWeaponFields();
  for (std::size_t i = 0; i < subs.size(); ++i) *subs[i] = StringCopy(*ownSubs[i]);
  return copy;
}

// Replaces any earlier snapshot. While original is null, IsEdit answers false and
// ReturnOriginalDeck does nothing.
void EntityUserDeck::CreateOriginal() { original = Clone(); }

// The deck number is not compared, so changing it alone does not count as an edit.
bool EntityUserDeck::IsEdit() const {
  if (!original) return false;
  if (name != original->name || pc_user_weapon_id != original->pc_user_weapon_id) return true;
  auto mine = CharacterFields();
  auto theirs = original->CharacterFields();
  for (std::size_t i = 0; i < mine.size(); ++i)
    if (*mine[i] != *theirs[i]) return true;  // value and presence
  auto myBuddies = BuddyFields();
  auto theirBuddies = original->BuddyFields();
  for (std::size_t i = 0; i < myBuddies.size(); ++i)
    if (*myBuddies[i] != *theirBuddies[i]) return true;
  auto mySubs = SubWeaponFields();
  auto theirSubs = original->SubWeaponFields();
  for (std::size_t i = 0; i < mySubs.size(); ++i)
    if (*mySubs[i] != *theirSubs[i]) return true;
  return false;
}

// The snapshot stays in place for later edits. Afterwards IsEdit is false, unless isNameKeep kept
// a name that differs from the snapshot's.
void EntityUserDeck::ReturnOriginalDeck(bool isNameKeep) {
  if (!original) return;
  const EntityUserDeck& from = *original;
  number = from.number;
  pc_user_weapon_id = from.pc_user_weapon_id;
  if (!isNameKeep) name = from.name;
  auto characters = CharacterFields();
  auto fromCharacters = from.CharacterFields();
  for (std::size_t i = 0; i < characters.size(); ++i) *characters[i] = *fromCharacters[i];
  auto buddies = BuddyFields();
  auto fromBuddies = from.BuddyFields();
  for (std::size_t i = 0; i < buddies.size(); ++i) *buddies[i] = *fromBuddies[i];
  auto subs = SubWeaponFields();
  auto fromSubs = from.SubWeaponFields();
  for (std::size_t i = 0; i < subs.size(); ++i) *subs[i] = *fromSubs[i];
  // The fields were written directly, so without these calls the cached arrays would still show
  // the discarded edit.
  RefreshCharacterIds();
  RefreshBuddyIds();
  RefreshSubSoulbrandIds();
}

// --- slot arrays ------------------------------------------------------------------------------

EntityUserDeck::CharacterIdArray& EntityUserDeck::CharacterIds() const {
  // Hands out the cache itself, even from a const deck. Writing to the result changes no field,
  // and the next refresh overwrites it.
  if (!characterIds_) RefreshCharacterIds();
  return *characterIds_;
}
EntityUserDeck::BuddyIdArray& EntityUserDeck::BuddyIds() const {
  if (!buddyIds_) RefreshBuddyIds();
  return *buddyIds_;
}
EntityUserDeck::SubSoulbrandIdArray& EntityUserDeck::SubSoulbrandIds() const {
  // EditSoulbrand and the indexed EditSubSoulbrand change this array first and then have it copied
  // back into the fields.
  if (!subSoulbrandIds_) RefreshSubSoulbrandIds();
  return *subSoulbrandIds_;
}

void EntityUserDeck::RefreshCharacterIds() const {
  CharacterIdArray ids;
  auto fields = CharacterFields();
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = *fields[i];
  characterIds_ = ids;
}
void EntityUserDeck::RefreshBuddyIds() const {
  BuddyIdArray ids;
  auto fields = BuddyFields();
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = *fields[i];
  buddyIds_ = std::move(ids);
}
void EntityUserDeck::RefreshSubSoulbrandIds() const {
  SubSoulbrandIdArray ids;
  auto fields = SubWeaponFields();
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = *fields[i];
  subSoulbrandIds_ = std::move(ids);
}

// --- checks -----------------------------------------------------------------------------------

bool EntityUserDeck::IsAllBlank() const {
  // The main weapon and the name are not looked at, so a deck holding only those still counts as
  // blank.
  for (const auto* slot : CharacterFields())
    if (slot->has_value()) return false;
  for (const auto* slot : BuddyFields())
    if (!slot->empty()) return false;
  for (const auto* slot : SubWeaponFields())
    if (!slot->empty()) return false;
  return true;
}

// Reports the first failing check only. A deck with one buddy and nothing else gives NotCharacter,
// although its main weapon and name are missing too.
EntityUserDeck::DeckEditError EntityUserDeck::IsSave() const {
  if (IsAllBlank()) return DeckEditError::AllBlank;
  bool hasPlayerCharacter = false;
  for (const auto* slot : CharacterFields())
    if (slot->has_value() && CheckPlayerCharacter(**slot)) hasPlayerCharacter = true;
  if (!hasPlayerCharacter) return DeckEditError::NotCharacter;
  if (pc_user_weapon_id.empty()) return DeckEditError::NotSoulbrand;
  if (name.empty()) return DeckEditError::EmptyName;
  return DeckEditError::None;
}

// Works without master data, and an empty slot never equals the id, so it needs no test of its
// own.
bool EntityUserDeck::IsPCInDeck() const {
  for (const auto* slot : CharacterFields())
    if (*slot == kPlayerCharacterId) return true;
  return false;
}

// False when the master row cannot be found; IsSave then reports NotCharacter even if the slot is
// filled.
bool EntityUserDeck::CheckPlayerCharacter(std::int32_t mstId) const {
  const auto row = CharacterRow(mstId);
  return row && row->category == kPlayerCategory;
}

Api::Decks::Requests::Register EntityUserDeck::CreateRegisterRequestData() const {
  Api::Decks::Requests::Register r;
  r.number = number;
  r.name = Sent(name);
  r.pc_user_weapon_id = Sent(pc_user_weapon_id);
  r.mst_character_id1 = mst_character_id1;
  r.mst_character_id2 = mst_character_id2;
  r.mst_character_id3 = mst_character_id3;
  // Listed in BuddyFields order because the loop pairs by position: own slot 2 fills
  // user_buddy_id3.
  std::optional<std::string>* buddies[] = {&r.user_buddy_id1, &r.user_buddy_id2, &r.user_buddy_id3, &r.user_buddy_id4};
  auto ownBuddies = BuddyFields();
  for (std::size_t i = 0; i < ownBuddies.size(); ++i) *buddies[i] = Sent(*ownBuddies[i]);
  std::optional<std::string>* subs[] = {&r.sub_user_weapon_id1, &r.sub_user_weapon_id2,  &r.sub_user_weapon_id3,
                                        &r.sub_user_weapon_id4, &r.sub_user_weapon_id5,  &r.sub_user_weapon_id6,
                                        &r.sub_user_weapon_id7, &r.sub_user_weapon_id8,  &r.sub_user_weapon_id9,
                                        &r.sub_user_weapon_id10, &r.sub_user_weapon_id11, &r.sub_user_weapon_id12};
  auto ownSubs = SubWeaponFields();
  for (std::size_t i = 0; i < ownSubs.size(); ++i) *subs[i] = Sent(*ownSubs[i]);
  return r;
}

// Gives the first slot other than index that holds the character, or -1. With slots {1, 7, empty},
// asking for 7 gives 1 from index 0 and -1 from index 1. A negative index leaves no slot out.
std::int32_t EntityUserDeck::CheckInDeckCharacter(std::int32_t index, std::optional<std::int32_t> mstCharacterId) const {
  // Without this test an absent id would match an empty slot.
  if (!mstCharacterId) return -1;
  const auto& ids = CharacterIds();
  for (std::int32_t i = 0; i < kCharacterSlots; ++i)
    if (i != index && ids[static_cast<std::size_t>(i)] == mstCharacterId) return i;
  return -1;
}

std::int32_t EntityUserDeck::CheckInDeckBuddy(std::int32_t index, const std::string& userBuddyId) const {
  if (userBuddyId.empty()) return -1;
  const auto& ids = BuddyIds();
  for (std::int32_t i = 0; i < kBuddySlots; ++i)
    if (i != index && ids[static_cast<std::size_t>(i)] == userBuddyId) return i;
  return -1;
}

// Looks for a different character that shares mst_person_id with the given one. The same character
// id is skipped, so finding that is left to CheckInDeckCharacter.
bool EntityUserDeck::CheckSamePersonIDInDeck(std::int32_t mstCharacterId) const {
  const auto row = CharacterRow(mstCharacterId);
  if (!row) return false;
  for (const auto& slot : CharacterIds()) {
    if (!slot || *slot == mstCharacterId) continue;
    const auto other = CharacterRow(*slot);
    if (other && other->mst_person_id == row->mst_person_id) return true;
  }
  return false;
}

// --- edits ------------------------------------------------------------------------------------

void EntityUserDeck::EditCharacter(std::int32_t index, std::optional<std::int32_t> mstCharacterId, bool) {
  // Must be read before the slot is written, since afterwards the new character itself would be
  // found.
  const bool playerCharacterWasIn = IsPCInDeck();
  auto fields = CharacterFields();
  if (InSlots(index, fields)) *fields[static_cast<std::size_t>(index)] = mstCharacterId;
  // The player character comes with the main weapon of the first deck when this one has none.
  if (!playerCharacterWasIn && mstCharacterId == kPlayerCharacterId && pc_user_weapon_id.empty()) {
    // If deck 1 is missing or has no main weapon, this deck's main weapon stays empty.
    if (const auto first = Held(User::decks(), std::int32_t{1}); first && !first->pc_user_weapon_id.empty())
      pc_user_weapon_id = first->pc_user_weapon_id;
  }
  // CheckInDeckCharacter and CheckSamePersonIDInDeck read the cache and would otherwise see the
  // former character.
  RefreshCharacterIds();
}

// Swaps two slots. An index outside the deck reads as empty and is not written, so pairing a slot
// with -1 clears that slot.
void EntityUserDeck::EditCharacterInDeck(std::int32_t index1, std::int32_t index2) {
  const auto& ids = CharacterIds();
  const auto at = [&ids](std::int32_t i) { return InSlots(i, ids) ? ids[static_cast<std::size_t>(i)] : std::nullopt; };
  // Held by value because the first EditCharacter call rebuilds the array that ids refers to.
  const std::optional<std::int32_t> first = at(index1);
  EditCharacter(index1, at(index2));
  EditCharacter(index2, first);
}

// Keeps a weapon from standing in both the main and a sub place: with main A and B in sub slot 3,
// choosing B puts A into slot 3 and B into the main place.
void EntityUserDeck::EditSoulbrand(const std::string& userWeaponId) {
  // An empty id just clears the main weapon. Without this test it would match the first empty sub
  // slot and move the old main weapon there.
  if (!userWeaponId.empty()) {
    SubSoulbrandIdArray& subs = SubSoulbrandIds();
    for (std::string& slot : subs) {
      if (slot != userWeaponId) continue;
      slot = pc_user_weapon_id;
      // The copy keeps the argument apart from the cached array, which the call rebuilds before it
      // returns.
      EditSubSoulbrand(SubSoulbrandIdArray(subs));
      break;
    }
  }
  pc_user_weapon_id = userWeaponId;
}

// Writes the whole set as given, with no search for duplicates; the other two weapon edits sort
// out swaps before calling it.
void EntityUserDeck::EditSubSoulbrand(const SubSoulbrandIdArray& userWeaponIds) {
  auto fields = SubWeaponFields();
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = userWeaponIds[i];
  RefreshSubSoulbrandIds();
}

// With main A and B in slot 0, putting A into slot 0 makes B the main weapon. With B in slot 0 and
// C in slot 5, putting C into slot 0 moves B to slot 5.
void EntityUserDeck::EditSubSoulbrand(std::int32_t index, const std::string& userWeaponId) {
  SubSoulbrandIdArray& subs = SubSoulbrandIds();
  if (!InSlots(index, subs)) return;
  const auto slot = static_cast<std::size_t>(index);
  // Clearing a slot must not swap: an empty id would equal an empty main weapon or another empty
  // slot, and the removed weapon would turn up there.
  if (!userWeaponId.empty()) {
    // Putting in a weapon that sits elsewhere in the deck swaps the two places.
    if (userWeaponId == pc_user_weapon_id) pc_user_weapon_id = subs[slot];
    for (std::size_t i = 0; i < subs.size(); ++i)
      if (i != slot && subs[i] == userWeaponId) {
        // Has to run before the target slot is overwritten below, while that slot still holds its
        // old weapon.
        subs[i] = subs[slot];
        break;
      }
  }
  subs[slot] = userWeaponId;
  // So far the sub slots have changed in the cache only; this brings the fields into line.
  EditSubSoulbrand(SubSoulbrandIdArray(subs));
}

void EntityUserDeck::EditBuddy(std::int32_t index, const std::string& userBuddyId) {
  auto fields = BuddyFields();
  if (InSlots(index, fields)) *fields[static_cast<std::size_t>(index)] = userBuddyId;
  RefreshBuddyIds();
}

void EntityUserDeck::EditBuddyInDeck(std::int32_t index1, std::int32_t index2) {
  const auto& ids = BuddyIds();
  const auto at = [&ids](std::int32_t i) { return InSlots(i, ids) ? ids[static_cast<std::size_t>(i)] : std::string(); };
  // A copy, because the first EditBuddy call rebuilds the cached array and index1 would then read
  // as the new buddy.
  const std::string first = at(index1);
  EditBuddy(index1, at(index2));
  EditBuddy(index2, first);
}

// --- look-ups ---------------------------------------------------------------------------------

std::shared_ptr<EntityUserCharacter> EntityUserDeck::GetCharacter(std::int32_t index) const {
  // Reads the fields, so the result does not depend on the state of the cached array.
  auto fields = CharacterFields();
  if (!InSlots(index, fields)) return nullptr;
  const auto& slot = *fields[static_cast<std::size_t>(index)];
  return slot ? Held(User::characters(), *slot) : nullptr;
}

// Slots that are empty or whose character is not held are left out, so positions in the result are
// not slot indexes: with slots {4, empty, 6}, both held, character 6 comes second.
std::vector<std::shared_ptr<EntityUserCharacter>> EntityUserDeck::GetCharacters() const {
  std::vector<std::shared_ptr<EntityUserCharacter>> found;
  for (std::int32_t i = 0; i < kCharacterSlots; ++i)
    if (auto character = GetCharacter(i)) found.push_back(std::move(character));
  return found;
}

// The first slot whose character has the player category decides; if that character is not held
// the result is null and later slots are not tried.
std::shared_ptr<EntityUserCharacter> EntityUserDeck::GetPlayerCharacter() const {
  for (const auto* slot : CharacterFields())
    if (slot->has_value() && CheckPlayerCharacter(**slot)) return Held(User::characters(), **slot);
  return nullptr;
}

std::shared_ptr<EntityUserWeapon> EntityUserDeck::GetSoulbrand() const {
  return pc_user_weapon_id.empty() ? nullptr : Held(User::weapons(), pc_user_weapon_id);
}

std::shared_ptr<EntityUserBuddy> EntityUserDeck::GetBuddy(std::int32_t index) const {
  auto fields = BuddyFields();
  if (!InSlots(index, fields)) return nullptr;
  const std::string& slot = *fields[static_cast<std::size_t>(index)];
  return slot.empty() ? nullptr : Held(User::buddies(), slot);
}

// Closes gaps as GetCharacters does; use GetBuddy where the slot index matters.
std::vector<std::shared_ptr<EntityUserBuddy>> EntityUserDeck::GetBuddies() const {
  std::vector<std::shared_ptr<EntityUserBuddy>> found;
  for (std::int32_t i = 0; i < kBuddySlots; ++i)
    if (auto buddy = GetBuddy(i)) found.push_back(std::move(buddy));
  return found;
}

std::shared_ptr<EntityUserWeapon> EntityUserDeck::GetSubSoulbrand(std::int32_t index) const {
  auto fields = SubWeaponFields();
  if (!InSlots(index, fields)) return nullptr;
  const std::string& slot = *fields[static_cast<std::size_t>(index)];
  // The ids share one table with the main weapon, so GetSoulbrand looks in the same place.
  return slot.empty() ? nullptr : Held(User::weapons(), slot);
}

std::vector<std::shared_ptr<EntityUserWeapon>> EntityUserDeck::GetSubSoulbrands() const {
  std::vector<std::shared_ptr<EntityUserWeapon>> found;
  for (std::int32_t i = 0; i < kSubSoulbrandSlots; ++i)
    if (auto weapon = GetSubSoulbrand(i)) found.push_back(std::move(weapon));
  return found;
}

}  // namespace Ostrel::Network::Models
