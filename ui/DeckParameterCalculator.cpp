/*
 * Adds up the stats of the characters, buddies and weapons a deck names, using the records in the
 * current player's assets. Each stat is scaled and floored before it joins a saturating sum. The
 * two deck totals share the same helpers and differ in which characters they take in and when the
 * main weapon counts. Nothing is cached: each total looks the assets up afresh and is zero without
 * them.
 */
#include "ui/DeckParameterCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameDefine.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/IPlayerAssets.h"

namespace ui {
namespace {

using Ostrel::Network::Models::EntityUserDeck;
// TotalDeckParameterToCharacter compares the slot's master id with this to decide whether the main
// weapon counts.
constexpr int32_t PLAYER_CHARACTER_ID = 1;

int32_t SaturatingAdd(int32_t a, int32_t b) {
  // The sum is formed in 64 bits because signed overflow in int32_t is undefined; 2147483647 + 1
  // stays 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

template <class Record>
DeckParameterCalculator::MainParameter Main(const Record& r) {
  // Filled by position, so the order must match the fields vitalty, attack, defence.
  return {DeckParameterCalculator::MainValue(r.vitality), DeckParameterCalculator::MainValue(r.attack),
          DeckParameterCalculator::MainValue(r.defense)};
}

// The character of the slot and its fixed weapon; nothing when it is not owned.
DeckParameterCalculator::MainParameter CharacterAndFixedWeapon(const QoUI::IPlayerAssets& assets, int32_t masterId) {
  DeckParameterCalculator::MainParameter result;
  const auto character = assets.FindCharacter(masterId);
  if (!character) return result;
  result.add(Main(*character));
  // The fixed weapon comes with the character record, without a lookup by id, and counts at the
  // full rate, not the sub weapon's tenth.
  if (character->fixed_equip_weapon) result.add(Main(*character->fixed_equip_weapon));
  return result;
}

DeckParameterCalculator::MainParameter MainWeapon(const QoUI::IPlayerAssets& assets, const EntityUserDeck& deck) {
  if (deck.pc_user_weapon_id.empty()) return {};
  const auto weapon = assets.FindWeapon(deck.pc_user_weapon_id);
  return weapon ? Main(*weapon) : DeckParameterCalculator::MainParameter{};
}

template <size_t N>
std::vector<std::string> ToVector(const std::array<std::string, N>& ids) {
  // Empty ids are copied too; the totals skip them.
  return {ids.begin(), ids.end()};
}

}  // namespace

void DeckParameterCalculator::MainParameter::add(const MainParameter& other) {
  vitalty = SaturatingAdd(vitalty, other.vitalty);
  attack = SaturatingAdd(attack, other.attack);
  defence = SaturatingAdd(defence, other.defence);
}

int32_t DeckParameterCalculator::MainValue(int32_t stat) {
  // Flooring each asset drops its fraction: two buddies with a stored attack of 150 give 1 + 1 =
  // 2, not 3.
  return static_cast<int32_t>(std::floor(static_cast<float>(stat) / GameDefine::SYSTEM::ParameterCoefficient));
}

int32_t DeckParameterCalculator::SubValue(int32_t stat) {
  // A stored 1250 gives floor(1.25) = 1 here, while MainValue gives 12.
  return static_cast<int32_t>(
      std::floor(static_cast<float>(stat) / GameDefine::SYSTEM::ParameterCoefficient / 10.0f));
}

DeckParameterCalculator::MainParameter DeckParameterCalculator::TotalBuddyParameter(
    const std::vector<std::string>& buddyIds) const {
  MainParameter result;
  const auto* assets = QoUI::IPlayerAssets::Current();
  if (!assets) return result;
  // An id listed twice counts twice.
  for (const auto& id : buddyIds) {
    if (id.empty()) continue;
    if (const auto buddy = assets->FindBuddy(id)) result.add(Main(*buddy));
  }
  return result;
}

DeckParameterCalculator::MainParameter DeckParameterCalculator::TotalSubSoulbrandParameter(
    const std::vector<std::string>& weaponIds) const {
  MainParameter result;
  const auto* assets = QoUI::IPlayerAssets::Current();
  if (!assets) return result;
  for (const auto& id : weaponIds) {
    if (id.empty()) continue;
    if (const auto weapon = assets->FindWeapon(id))
      result.add({SubValue(weapon->vitality), SubValue(weapon->attack), SubValue(weapon->defense)});
  }
  return result;
}

DeckParameterCalculator::MainParameter DeckParameterCalculator::TotalDeckParameter(const EntityUserDeck& deck) const {
  MainParameter result;
  const auto* assets = QoUI::IPlayerAssets::Current();
  if (!assets) return result;
  for (const auto& masterId : deck.CharacterIds())
    if (masterId) result.add(CharacterAndFixedWeapon(*assets, *masterId));
  result.add(TotalBuddyParameter(ToVector(deck.BuddyIds())));
  // Added once for the whole deck, whichever characters fill the slots.
  result.add(MainWeapon(*assets, deck));
  result.add(TotalSubSoulbrandParameter(ToVector(deck.SubSoulbrandIds())));
  return result;
}

DeckParameterCalculator::MainParameter DeckParameterCalculator::TotalDeckParameterToCharacter(
    const EntityUserDeck& deck, int characterIndex) const {
  MainParameter result;
  const auto& ids = deck.CharacterIds();
  // The range is checked before the cast to size_t, which would turn -1 into a huge index.
  if (characterIndex < 0 || characterIndex >= static_cast<int>(ids.size())) return result;
  const auto& masterId = ids[static_cast<size_t>(characterIndex)];
  const auto* assets = QoUI::IPlayerAssets::Current();
  if (!masterId || !assets) return result;
  result.add(CharacterAndFixedWeapon(*assets, *masterId));
  // Buddies and sub weapons count in full for whichever slot is asked about, so adding up the
  // results of several filled slots counts them repeatedly and does not give TotalDeckParameter.
  result.add(TotalBuddyParameter(ToVector(deck.BuddyIds())));
  if (*masterId == PLAYER_CHARACTER_ID) result.add(MainWeapon(*assets, deck));
  result.add(TotalSubSoulbrandParameter(ToVector(deck.SubSoulbrandIds())));
  return result;
}

}  // namespace ui
