/*
 * Fills one list entry from a player record and its master row, works out why it may not be
 * picked, and answers growth questions from the copied numbers. The Create methods go through the
 * Fill methods, which end in Check; Check reads level, limit, rarity and ids, so it has to come
 * last. Medals take a shorter path and are told apart by itemType_, since CreateMedal leaves type_
 * alone and its default is Character; hence the isMedal tests beside type_. Equipped state comes
 * from the decks named by the current selections, gathered in EquippedIds. The growth methods
 * leave the entry unchanged.
 */
#include "outgame/coreassets/CoreAssetContent.h"

#include <algorithm>
#include <limits>

#include "app/ICurrentSelections.h"
#include "app/ServiceSlot.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MistressParameterUtility.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/User.h"
#include "outgame/coreassets/CommonDetailDialog.h"
#include "ui/CommonDetailContentData.h"
#include "ui/QoIcon.h"

namespace OutGame::CoreAssets {
namespace {

using Ostrel::Network::User;
using Ostrel::Param::MistressParameterUtility;
using C = CoreAssetContent::Conditions;

constexpr int32_t PLAYER_CHARACTER_ID = 1;

// Saturates instead of wrapping: 2147483650 becomes 2147483647. Callers must do their sums in 64
// bits first, or the overflow happens before the clamp sees it.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A null table gives an empty mapped_type, which is a null pointer for the row tables used here,
// so callers test only the result.
template <class Map, class Key>
typename Map::mapped_type Find(const std::shared_ptr<const Map>& map, const Key& key) {
  return map ? map->Get(key) : typename Map::mapped_type{};
}

// Adds the blocking bit to a reason only when the screen asked for it. Without that bit the reason
// is still recorded, but SetIconParams leaves the icon tappable.
C Unselectable(bool asked) { return asked ? C::Unselectable : C::None; }

}  // namespace

// --- construction ---------------------------------------------------------------------------

CoreAssetContent::CoreAssetContent(std::shared_ptr<EntityUserCharacter> record, Conditions conditions) {
  CreateCharacter(std::move(record), conditions);
}
CoreAssetContent::CoreAssetContent(std::shared_ptr<EntityUserBuddy> record, Conditions conditions) {
  CreateBuddy(std::move(record), conditions);
}
CoreAssetContent::CoreAssetContent(std::shared_ptr<EntityUserWeapon> record, Conditions conditions) {
  CreateSoulbrand(std::move(record), conditions);
}
CoreAssetContent::CoreAssetContent(std::shared_ptr<EntityUserItemMedal> record, Conditions) {
  CreateMedal(std::move(record));
}

void CoreAssetContent::CreateCharacter(std::shared_ptr<EntityUserCharacter> record, Conditions conditions) {
  // With a null equipped set, Check gathers the deck ids itself, and only if the conditions
  // include Equipped.
  FillCharacter(std::move(record), conditions, nullptr);
}
void CoreAssetContent::CreateBuddy(std::shared_ptr<EntityUserBuddy> record, Conditions conditions) {
  FillBuddy(std::move(record), conditions, nullptr);
}
void CoreAssetContent::CreateSoulbrand(std::shared_ptr<EntityUserWeapon> record, Conditions conditions) {
  FillSoulbrand(std::move(record), conditions, nullptr);
}

// Writes no id_, unlike the buddy and weapon fills: Equals, GetHashCode and EquippedIds::Holds
// identify a character by masterID_.
void CoreAssetContent::FillCharacter(std::shared_ptr<EntityUserCharacter> record, Conditions conditions,
                                     const EquippedIds* equipped) {
  character_ = std::move(record);
  type_ = CoreAssetType::Character;
  itemType_ = MasterItemType::Characters;
  if (!character_) return;
  masterID_ = character_->mst_character_id;
  masterCharacter_ = Find(Master::MasterData::Characters(), masterID_);
  if (!masterCharacter_) return;
  hp_ = character_->vitality;
  ap_ = character_->attack;
  dp_ = character_->defense;
  exp_ = character_->exp;
  level_ = character_->level;
  levelLimit_ = character_->level_limit;
  rarity_ = static_cast<Rarity>(masterCharacter_->rarity);
  Check(conditions, equipped);
}

void CoreAssetContent::FillBuddy(std::shared_ptr<EntityUserBuddy> record, Conditions conditions,
                                 const EquippedIds* equipped) {
  buddy_ = std::move(record);
  type_ = CoreAssetType::Buddy;
  itemType_ = MasterItemType::Buddies;
  if (!buddy_) return;
  // Both ids are set before the master row is looked up, so the entry names the new record even
  // when that row is missing.
  id_ = buddy_->id;
  masterID_ = buddy_->mst_buddy_id;
  masterBuddy_ = Find(Master::MasterData::Buddies(), masterID_);
  if (!masterBuddy_) return;
  hp_ = buddy_->vitality;
  ap_ = buddy_->attack;
  dp_ = buddy_->defense;
  exp_ = buddy_->exp;
  level_ = buddy_->level;
  levelLimit_ = buddy_->level_limit;
  rarity_ = static_cast<Rarity>(masterBuddy_->rarity);
  Check(conditions, equipped);
}

void CoreAssetContent::FillSoulbrand(std::shared_ptr<EntityUserWeapon> record, Conditions conditions,
                                     const EquippedIds* equipped) {
  soulbrand_ = std::move(record);
  type_ = CoreAssetType::Soulbrand;
  itemType_ = MasterItemType::Weapons;
  if (!soulbrand_) return;
  id_ = soulbrand_->id;
  masterID_ = soulbrand_->mst_weapon_id;
  masterSoulbrand_ = Find(Master::MasterData::Weapons(), masterID_);
  if (!masterSoulbrand_) return;
  hp_ = soulbrand_->vitality;
  ap_ = soulbrand_->attack;
  dp_ = soulbrand_->defense;
  exp_ = soulbrand_->exp;
  level_ = soulbrand_->level;
  levelLimit_ = soulbrand_->level_limit;
  // Rarity is the one shown value taken from the master row; the stats, level and limit above are
  // the player's own.
  rarity_ = static_cast<Rarity>(masterSoulbrand_->rarity());
  Check(conditions, equipped);
}

// Runs no Check, so conditions and reason keep their former values, None on a fresh entry.
void CoreAssetContent::CreateMedal(std::shared_ptr<EntityUserItemMedal> record) {
  medal_ = std::move(record);
  itemType_ = MasterItemType::Medals;
  if (!medal_) return;
  masterID_ = medal_->mst_item_medal_id;
  amount_ = medal_->amount;
}

// With None no test runs, so the entry stays selectable even if the weapon is locked or in a deck.
CoreAssetContent::Ptr CoreAssetContent::CreateSoulbrandForItem(std::shared_ptr<EntityUserWeapon> record) {
  return std::make_shared<CoreAssetContent>(std::move(record), Conditions::None);
}

// Characters are looked up by master id, buddies and weapons by record id. Refilling with None
// also clears the earlier reason, so a screen that needs its conditions has to call
// CheckUnselectable afterwards.
void CoreAssetContent::Recreate() {
  switch (type_) {
    case CoreAssetType::Character:
      // A medal entry normally still has type_ Character; without this test its medal id would be
      // looked up as a character id.
      if (isMedal()) return;
      if (auto record = User::FindCharacter(masterID_)) CreateCharacter(std::move(record), Conditions::None);
      return;
    case CoreAssetType::Buddy:
      if (auto record = User::FindBuddy(id_)) CreateBuddy(std::move(record), Conditions::None);
      return;
    case CoreAssetType::Soulbrand:
      if (auto record = User::FindWeapon(id_)) CreateSoulbrand(std::move(record), Conditions::None);
      return;
    default: return;
  }
}

// --- conditions -----------------------------------------------------------------------------

void CoreAssetContent::CheckUnselectable(Conditions conditions) { Check(conditions, nullptr); }

// Each reason is recorded only if its condition was asked for and holds. For an asset in a deck,
// Equipped | Unselectable (3) gives reason 3 and a blocked icon, while Equipped alone (2) gives
// reason 2 and a tappable one.
void CoreAssetContent::Check(Conditions conditions, const EquippedIds* equipped) {
  unselectableConditions_ = conditions;
  Conditions reason = C::None;
  const bool u = HasCondition(conditions, C::Unselectable);
  // Plain assignment works because reason is still None here; the result of a test moved above
  // this one would be lost.
  if (HasCondition(conditions, C::Unenhancable))
    reason = level_ == levelLimit_ ? (C::Unenhancable | Unselectable(u)) : C::None;
  if (HasCondition(conditions, C::Unevolvable)) {
    // Nearly the reverse of the test above: below the top rarity, level 40 of 40 is unenhancable
    // but can evolve, and level 39 of 40 is enhancable but cannot. The comparison relies on Rarity
    // values rising up to MAX.
    const bool canEvolve = level_ == levelLimit_ && static_cast<int32_t>(rarity_) < static_cast<int32_t>(Rarity::MAX);
    if (!canEvolve) reason |= C::Unevolvable | Unselectable(u);
  }
  if (HasCondition(conditions, C::Locked) && locked()) reason |= C::Locked | Unselectable(u);
  if (HasCondition(conditions, C::Equipped)) {
    const bool inDeck = equipped ? equipped->Holds(*this) : IsEquipped();
    if (inDeck) reason |= C::Equipped | Unselectable(u);
  }
  // Replaces everything gathered so far, Unselectable included, so an entry checked with DataBase
  // stays tappable whatever else was asked.
  if (HasCondition(conditions, C::DataBase)) reason = C::DataBase;
  unselectableReason_ = reason;
}

CoreAssetContent::EquippedIds CoreAssetContent::EquippedIds::Take() {
  EquippedIds ids;
  const app::ICurrentSelections* selections = app::ServiceSlot<app::ICurrentSelections>::Get();
  if (!selections || !selections->DeckNumbersForCAList()) return ids;
  const auto& decks = User::decks();
  if (!decks) return ids;
  for (const int number : *selections->DeckNumbersForCAList()) {
    const auto deck = decks->Get(number);
    if (!deck) continue;
    for (const auto& buddy : deck->BuddyIds()) ids.buddies.insert(buddy);
    for (const auto& weapon : deck->SubSoulbrandIds()) ids.weapons.insert(weapon);
    // This weapon has its own field in the deck, so it is added beside the sub list; the set
    // absorbs a repeat.
    ids.weapons.insert(deck->pc_user_weapon_id);
    // Character slots may be unset and are dereferenced only when filled. The values are compared
    // with masterID in Holds.
    for (const auto& character : deck->CharacterIds())
      if (character) ids.characters.insert(*character);
  }
  return ids;
}

bool CoreAssetContent::EquippedIds::Holds(const CoreAssetContent& content) const {
  // Has to precede the switch: a medal with the default type_ would be tested as a character, and
  // its medal id could match a character's master id.
  if (content.isMedal()) return false;
  switch (content.type()) {
    // An empty slot reads as an empty id, which names no asset.
    case CoreAssetType::Buddy: return !content.id().empty() && buddies.contains(content.id());
    case CoreAssetType::Soulbrand: return !content.id().empty() && weapons.contains(content.id());
    case CoreAssetType::Character: return characters.contains(content.masterID());
    default: return false;
  }
}

// Gathers the ids of all the selected decks for one answer; for many entries, call Take once and
// use Holds.
bool CoreAssetContent::IsEquipped() const { return EquippedIds::Take().Holds(*this); }

bool CoreAssetContent::locked() const { return type_ == CoreAssetType::Soulbrand && soulbrand_ && soulbrand_->locked_flg; }

std::string CoreAssetContent::name() const {
  if (isMedal()) return {};
  switch (type_) {
    case CoreAssetType::Character: return Utility::NameUtility::GetCharacterName(masterID_);
    case CoreAssetType::Buddy: return Utility::NameUtility::GetBuddyName(masterID_);
    case CoreAssetType::Soulbrand:
      // The group id is found only on the master row, so this name needs that row, while the other
      // two need just masterID_.
      return masterSoulbrand_ ? Utility::NameUtility::GetSoulbrandName(masterSoulbrand_->mst_weapon_group_id)
                              : std::string();
    default: return {};
  }
}

// --- the icon -------------------------------------------------------------------------------

void CoreAssetContent::SetIconParams(QoUI::QoIcon& icon) const {
  icon.SetParams(this);
  icon.SetInteractable(!HasCondition(unselectableReason_, C::Unselectable));
}

void CoreAssetContent::OnLongTapQoIcon(const EntityUserCharacter* record) {
  if (record) OutGame::CommonDetailDialog::Create(ui::CommonDetailContentData(record));
}
void CoreAssetContent::OnLongTapQoIcon(const EntityUserWeapon* record) {
  if (record) OutGame::CommonDetailDialog::Create(ui::CommonDetailContentData(record, false));
}
void CoreAssetContent::OnLongTapQoIcon(const EntityUserBuddy* record) {
  if (record) OutGame::CommonDetailDialog::Create(ui::CommonDetailContentData(record));
}

// --- equality -------------------------------------------------------------------------------

bool CoreAssetContent::Equals(const CoreAssetContent* other) const {
  if (!other) return false;
  if (isCharacter()) return masterID_ == other->masterID_;
  // If just one side has an id, the comparison falls through to the ids and fails, so an
  // encyclopedia entry never equals an owned weapon of the same master id.
  if (id_.empty() && other->id_.empty()) return masterID_ == other->masterID_;
  return id_ == other->id_;
}

bool CoreAssetContent::Equals(const CoreAssetContent* left, const CoreAssetContent* right) {
  if (!left) return !right;
  return left->Equals(right);
}

// Hashes the same field that Equals compares, so equal entries of one type hash alike. Change the
// two together.
std::size_t CoreAssetContent::GetHashCode() const {
  if (isCharacter() || id_.empty()) return std::hash<int32_t>()(masterID_);
  return std::hash<std::string>()(id_);
}

// --- growth arithmetic ----------------------------------------------------------------------

int32_t CoreAssetContent::CalcExpForLevelUp() const {
  if (level_ >= levelLimit_) return 0;
  int32_t next = 0;
  switch (type_) {
    case CoreAssetType::Character:
      if (isMedal()) return 0;
      next = MistressParameterUtility::GetCharacterExpRequiredForLevel(level_);
      break;
    case CoreAssetType::Buddy: next = MistressParameterUtility::GetBuddyExpRequiredForLevel(level_); break;
    case CoreAssetType::Soulbrand: next = MistressParameterUtility::GetSoulbrandExpRequiredForLevel(level_); break;
    default: return 0;
  }
  // The experience still missing: a requirement of 200 with exp_ at 120 gives 80. The result is
  // negative if exp_ is already past the requirement.
  return Clamp32(int64_t{next} - exp_);
}

void CoreAssetContent::SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const {
  // Zeroed before the type tests, so the caller's variables are written even when the entry has no
  // record.
  newLevel = 0;
  newExp = 0;
  if (type_ == CoreAssetType::Buddy && buddy_) buddy_->SimulateAddExp(addExp, newLevel, newExp);
  if (type_ == CoreAssetType::Soulbrand && soulbrand_) soulbrand_->SimulateAddExp(addExp, newLevel, newExp);
}

int32_t CoreAssetContent::SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const {
  consumedFc = 0;
  producedExp = 0;
  if (type_ == CoreAssetType::Buddy && buddy_) return buddy_->SimulateLevelToConsumeAllFc(fc, consumedFc, producedExp);
  if (type_ == CoreAssetType::Soulbrand && soulbrand_)
    return soulbrand_->SimulateLevelToConsumeAllFc(fc, consumedFc, producedExp);
  return 0;
}

// Asks about the next level only, not about reaching the limit.
bool CoreAssetContent::CanEnhanceByFc() const {
  if (type_ != CoreAssetType::Buddy && type_ != CoreAssetType::Soulbrand) return false;
  if (level_ >= levelLimit_) return false;
  const int64_t need = CalcExpForLevelUp();
  const int64_t perFc = MistressParameterUtility::GetExpPerFc(type_);
  // Points worth no experience buy nothing; never divided by.
  if (perFc <= 0) return need <= 0;
  // With need 250 and 100 experience per point, 2 points give 200 and fail, 3 give 300 and pass.
  // The product is 64-bit because perFc is, so a large balance does not overflow.
  return perFc * User::fc() >= need;
}

bool CoreAssetContent::CanEnhanceByItem() const { return type_ == CoreAssetType::Buddy && User::buddyEnhancers() >= 1; }

// Bases lie three apart because each element uses three consecutive ids: Fire 1 to 3, Ice 4 to 6,
// Thunder 7 to 9, God 10 to 12, None 13 to 15.
std::optional<int32_t> CoreAssetContent::ElementMaterialBase(int32_t elementType) {
  switch (static_cast<GameDefine::ElementType>(elementType)) {
    case GameDefine::ElementType::None: return 13;
    case GameDefine::ElementType::Fire: return 1;
    case GameDefine::ElementType::Ice: return 4;
    case GameDefine::ElementType::Thunder: return 7;
    case GameDefine::ElementType::God: return 10;
    default: return std::nullopt;
  }
}

// False has two meanings: with materials empty, no rows could be worked out; with materials
// filled, at least one row is short. A caller that shows the rows has to look at materials, not
// just at the result.
bool CoreAssetContent::GetEvolutionMaterialsInfo(
    std::optional<std::array<GrowthConsumptionMaterial::Data, 4>>& materials) const {
  materials.reset();
  std::optional<Ostrel::Param::GrowthMaterials> table;
  int32_t own = 0;
  int32_t element = 0;
  if (type_ == CoreAssetType::Character && !isMedal()) {
    if (!character_) return false;
    table = MistressParameterUtility::GetMaterialsRequiredForAwakening(static_cast<int32_t>(rarity_), character_->grow_rank);
    if (!table) return false;
    const auto row = Find(Master::MasterData::Characters(), masterID_);
    if (!row) return false;
    own = row->mst_item_material_id;
    // None stays in force for the player character and for a character whose fixed weapon has no
    // master row.
    element = static_cast<int32_t>(GameDefine::ElementType::None);
    if (masterID_ != PLAYER_CHARACTER_ID) {
      const auto weapon = Find(Master::MasterData::Weapons(), row->fixed_equip_weapon_id);
      if (weapon) element = weapon->element_type();
    }
  } else if (type_ == CoreAssetType::Soulbrand) {
    if (!soulbrand_) return false;
    table = MistressParameterUtility::GetMaterialsRequiredForModification(static_cast<int32_t>(rarity_), soulbrand_->grow_level);
    if (!table) return false;
    const auto row = Find(Master::MasterData::Weapons(), masterID_);
    if (!row) return false;
    own = row->base_mst_item_material_id();
    element = row->element_type();
  } else {
    return false;
  }
  // An element outside the table names no graded materials.
  const auto base = ElementMaterialBase(element);
  if (!base) return false;
  // The order has to match the table's, since row i pairs ids[i] with (*table)[i]. A Fire asset
  // whose own material is 120 gets 120, 1, 2, 3.
  const std::array<int32_t, 4> ids{own, *base, *base + 1, *base + 2};
  std::array<GrowthConsumptionMaterial::Data, 4> rows;
  bool held = true;
  for (int32_t i = 0; i < 4; ++i) {
    auto& r = rows[static_cast<std::size_t>(i)];
    r.itemType = GameDefine::ItemType::Materials;
    r.itemID = ids[static_cast<std::size_t>(i)];
    r.consumption = (*table)[i];
    r.posessions = User::ItemAmount(User::materialItems(), r.itemID);
    // No early exit: the remaining rows are still filled, because the caller receives all four
    // even when one is short.
    if (r.posessions < r.consumption) held = false;
  }
  materials = rows;
  return held;
}

// The rows are discarded. Which table is consulted depends on type_, not on which of these two
// methods is called.
bool CoreAssetContent::CanAwakenByMaterials() const {
  std::optional<std::array<GrowthConsumptionMaterial::Data, 4>> materials;
  return GetEvolutionMaterialsInfo(materials);
}

bool CoreAssetContent::CanModifyByMaterials() const {
  std::optional<std::array<GrowthConsumptionMaterial::Data, 4>> materials;
  return GetEvolutionMaterialsInfo(materials);
}

bool CoreAssetContent::GetNewLevelHpApDp(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const {
  // The current stats go out first, so each false return below leaves usable values in the
  // outputs.
  hp = hp_;
  ap = ap_;
  dp = dp_;
  if (newLevel < 1 || newLevel > levelLimit_) return false;
  int64_t incHp = 0, incAp = 0, incDp = 0;
  if (type_ == CoreAssetType::Character && !isMedal() && masterCharacter_) {
    incHp = masterCharacter_->increment_vitality;
    incAp = masterCharacter_->increment_attack;
    incDp = masterCharacter_->increment_defense;
  } else if (type_ == CoreAssetType::Buddy && masterBuddy_) {
    incHp = masterBuddy_->increment_vitality;
    incAp = masterBuddy_->increment_attack;
    incDp = masterBuddy_->increment_defense;
  } else if (type_ == CoreAssetType::Soulbrand && masterSoulbrand_) {
    incHp = masterSoulbrand_->increment_vitality();
    incAp = masterSoulbrand_->increment_attack();
    incDp = masterSoulbrand_->increment_defense();
  } else {
    return false;
  }
  // Growth is linear from the present stats, not rebuilt from level 1. At level 10 with 500 hp and
  // an increment of 20, level 13 gives 560; steps may be negative, so level 8 gives 460.
  const int64_t steps = int64_t{newLevel} - level_;
  hp = Clamp32(hp_ + steps * incHp);
  ap = Clamp32(ap_ + steps * incAp);
  dp = Clamp32(dp_ + steps * incDp);
  return true;
}

}  // namespace OutGame::CoreAssets
