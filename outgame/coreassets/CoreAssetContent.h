#pragma once
// The view model of one core asset in every list, icon grid, detail view and growth screen: one
// of the player's characters, buddies or weapons (or a medal), or an encyclopedia entry made
// from a master row. It joins the record and its master row, copies what lists sort, show and
// compare, and carries the selection conditions the calling screen asked for and those that
// hold. A snapshot: later changes of the player state reach it through Recreate only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/GameDefine.h"
#include "data/master/CharacterRows.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/LazySequence.h"
#include "outgame/coreassets/GrowthConsumptionMaterial.h"
#include "outgame/deck/SortDefine.h"
#include "ui/IExpBarContent.h"

namespace QoUI {
class QoIcon;
}

namespace OutGame::CoreAssets {

class CoreAssetContent : public QoUI::IExpBarContent {
 public:
  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  using EntityUserItemMedal = Ostrel::Network::Models::EntityUserItemMedal;
  using CoreAssetType = GameDefine::CoreAssetType;
  using MasterItemType = GameDefine::MasterItemType;
  using Rarity = GameDefine::Rarity;
  using SortCasheType = SortDefine::SortCasheType;
  using Ptr = std::shared_ptr<CoreAssetContent>;
  using Sequence = Ostrel::Network::LazySequence<Ptr>;

  enum class ForUse : int32_t { Ordinary = 0, Deck = 1 };
  // A bit set: the conditions a screen asks to test, and those that hold.
  enum class Conditions : int32_t {
    None = 0,
    Unselectable = 1,
    Equipped = 2,
    Included = 4,
    Locked = 8,
    Unenhancable = 16,
    Unevolvable = 32,
    DataBase = 64,
  };

  // Which assets the decks in force hold; taken once for a whole list.
  struct EquippedIds {
    std::unordered_set<std::string> buddies;
    std::unordered_set<std::string> weapons;
    std::unordered_set<int32_t> characters;
    // From the deck numbers the current selections hold (none: nothing is equipped).
    static EquippedIds Take();
    bool Holds(const CoreAssetContent& content) const;
  };

  // --- construction -------------------------------------------------------------------------
  CoreAssetContent() = default;
  CoreAssetContent(std::shared_ptr<EntityUserCharacter> record, Conditions conditions);
  CoreAssetContent(std::shared_ptr<EntityUserBuddy> record, Conditions conditions);
  CoreAssetContent(std::shared_ptr<EntityUserWeapon> record, Conditions conditions);
  // Medals are never tested: the conditions are ignored.
  CoreAssetContent(std::shared_ptr<EntityUserItemMedal> record, Conditions conditions);

  // Fill (or refill) this entry. A null record sets only the type and the record; a record
  // without its master row leaves stats, level, rarity and conditions as they were.
  void CreateCharacter(std::shared_ptr<EntityUserCharacter> record, Conditions conditions);
  void CreateBuddy(std::shared_ptr<EntityUserBuddy> record, Conditions conditions);
  void CreateSoulbrand(std::shared_ptr<EntityUserWeapon> record, Conditions conditions);
  void CreateMedal(std::shared_ptr<EntityUserItemMedal> record);
  static Ptr CreateSoulbrandForItem(std::shared_ptr<EntityUserWeapon> record);

  // Refills from the player's current record with the conditions None; an asset the player no
  // longer holds leaves the entry as it is.
  void Recreate();
  void CheckUnselectable(Conditions conditions);
  // Whether a deck in force holds the asset; an asset without an id (an encyclopedia entry)
  // is in none, though empty slots read as empty ids.
  bool IsEquipped() const;

  // --- the icon -----------------------------------------------------------------------------
  // Fills the icon and lets it take taps exactly when the entry may be picked.
  void SetIconParams(QoUI::QoIcon& icon) const;
  // The common detail dialog of the record; nothing for a null record.
  static void OnLongTapQoIcon(const EntityUserCharacter* record);
  static void OnLongTapQoIcon(const EntityUserWeapon* record);
  static void OnLongTapQoIcon(const EntityUserBuddy* record);

  // --- fields -------------------------------------------------------------------------------
  CoreAssetType type() const { return type_; }
  void SetType(CoreAssetType value) { type_ = value; }
  MasterItemType itemType() const { return itemType_; }
  void SetItemType(MasterItemType value) { itemType_ = value; }
  // The record id of a buddy or weapon; empty for characters, medals and encyclopedia entries.
  const std::string& id() const { return id_; }
  void SetId(std::string value) { id_ = std::move(value); }
  int32_t masterID() const { return masterID_; }
  void SetMasterID(int32_t value) { masterID_ = value; }
  int32_t hp() const { return hp_; }
  void SetHp(int32_t value) { hp_ = value; }
  int32_t ap() const { return ap_; }
  void SetAp(int32_t value) { ap_ = value; }
  int32_t dp() const { return dp_; }
  void SetDp(int32_t value) { dp_ = value; }
  int32_t exp() const override { return exp_; }
  void SetExp(int32_t value) { exp_ = value; }
  int32_t level() const override { return level_; }
  void SetLevel(int32_t value) { level_ = value; }
  int32_t levelLimit() const override { return levelLimit_; }
  void SetLevelLimit(int32_t value) { levelLimit_ = value; }
  Rarity rarity() const { return rarity_; }
  void SetRarity(Rarity value) { rarity_ = value; }
  int32_t amount() const { return amount_; }
  void SetAmount(int32_t value) { amount_ = value; }
  const std::shared_ptr<EntityUserCharacter>& character() const { return character_; }
  void SetCharacter(std::shared_ptr<EntityUserCharacter> value) { character_ = std::move(value); }
  const std::shared_ptr<EntityUserBuddy>& buddy() const { return buddy_; }
  void SetBuddy(std::shared_ptr<EntityUserBuddy> value) { buddy_ = std::move(value); }
  const std::shared_ptr<EntityUserWeapon>& soulbrand() const { return soulbrand_; }
  void SetSoulbrand(std::shared_ptr<EntityUserWeapon> value) { soulbrand_ = std::move(value); }
  const std::shared_ptr<Master::mst_characters>& masterCharacter() const { return masterCharacter_; }
  void SetMasterCharacter(std::shared_ptr<Master::mst_characters> value) { masterCharacter_ = std::move(value); }
  const std::shared_ptr<Master::mst_buddies>& masterBuddy() const { return masterBuddy_; }
  void SetMasterBuddy(std::shared_ptr<Master::mst_buddies> value) { masterBuddy_ = std::move(value); }
  const std::shared_ptr<Master::mst_weapons>& masterSoulbrand() const { return masterSoulbrand_; }
  void SetMasterSoulbrand(std::shared_ptr<Master::mst_weapons> value) { masterSoulbrand_ = std::move(value); }
  const std::shared_ptr<EntityUserItemMedal>& medal() const { return medal_; }
  void SetMedal(std::shared_ptr<EntityUserItemMedal> value) { medal_ = std::move(value); }
  Conditions unselectableConditions() const { return unselectableConditions_; }
  void SetUnselectableConditions(Conditions value) { unselectableConditions_ = value; }
  Conditions unselectableReason() const { return unselectableReason_; }
  void SetUnselectableReason(Conditions value) { unselectableReason_ = value; }
  // Plain data: nothing sets or reads it.
  Conditions anotationConditions() const { return anotationConditions_; }
  void SetAnotationConditions(Conditions value) { anotationConditions_ = value; }

  bool isCharacter() const { return type_ == CoreAssetType::Character; }
  bool isBuddy() const { return type_ == CoreAssetType::Buddy; }
  bool isSoulbrand() const { return type_ == CoreAssetType::Soulbrand; }
  bool isMedal() const { return itemType_ == MasterItemType::Medals; }
  bool isLevelLimited() const { return level_ == levelLimit_; }
  // Only weapons are ever locked.
  bool locked() const;
  // A weapon's name is its group's; empty for medals and unknown types.
  std::string name() const;

  // --- equality and enumeration -------------------------------------------------------------
  // Asymmetric: a character entry equals any entry of its master id; entries without ids
  // compare by master id; others by id.
  bool Equals(const CoreAssetContent* other) const;
  bool operator==(const CoreAssetContent& other) const { return Equals(&other); }
  // Null equals only null.
  static bool Equals(const CoreAssetContent* left, const CoreAssetContent* right);
  std::size_t GetHashCode() const;
  // A single entry stands where a sequence of entries is expected.
  const CoreAssetContent* begin() const { return this; }
  const CoreAssetContent* end() const { return this + 1; }

  // --- lists --------------------------------------------------------------------------------
  // The player's assets of the type, filtered and sorted by the cache type's settings (the
  // empty slot first for deck use); none for another type. Each walk makes fresh entries.
  static std::optional<Sequence> MakeContentsList(CoreAssetType type, ForUse use, SortCasheType sortCasheType,
                                                  Conditions conditions,
                                                  std::optional<std::vector<std::string>> exemptIds = std::nullopt);
  // Characters (without the player character unless for deck use), buddies, weapons, or the
  // player's medals unsorted; none for another item type.
  static std::optional<Sequence> MakeContentsList(MasterItemType itemType, ForUse use, SortCasheType sortCasheType,
                                                  Conditions conditions);
  static std::vector<Ptr> MakeContentsList(const std::vector<std::shared_ptr<EntityUserCharacter>>& records,
                                           Conditions conditions);
  static std::vector<Ptr> MakeContentsList(const std::vector<std::shared_ptr<EntityUserBuddy>>& records,
                                           Conditions conditions);
  static std::vector<Ptr> MakeContentsList(const std::vector<std::shared_ptr<EntityUserWeapon>>& records,
                                           Conditions conditions);
  static std::vector<Ptr> MakeContentsList(const std::vector<std::shared_ptr<EntityUserItemMedal>>& records,
                                           Conditions conditions);
  static std::vector<Ptr> MakeStoredContentsList(const std::vector<std::shared_ptr<EntityUserWeapon>>& records);
  // Every released master row of the type at its full growth, rarity descending (the player
  // character first); none for another type.
  static std::optional<Sequence> MakeContentsDataList(CoreAssetType type, Conditions conditions);

  static std::vector<std::shared_ptr<EntityUserCharacter>> SortAndFiliter(
      ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserCharacter>> records);
  static std::vector<std::shared_ptr<EntityUserBuddy>> SortAndFiliter(
      ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserBuddy>> records);
  static std::vector<std::shared_ptr<EntityUserWeapon>> SortAndFiliter(
      ForUse use, SortCasheType sortCasheType, std::vector<std::shared_ptr<EntityUserWeapon>> records,
      const std::vector<std::string>* exemptIds);

  // --- growth arithmetic --------------------------------------------------------------------
  // 0 at the limit or for an unknown type.
  int32_t CalcExpForLevelUp() const override;
  // Buddies and weapons; both 0 for others.
  void SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const;
  // Buddies and weapons; 0 and nothing spent for others.
  int32_t SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const;
  bool CanEnhanceByFc() const;
  bool CanEnhanceByItem() const;
  // The four material rows of the next awakening (characters) or modification (weapons);
  // true when every one is held in the needed count.
  bool GetEvolutionMaterialsInfo(std::optional<std::array<GrowthConsumptionMaterial::Data, 4>>& materials) const;
  bool CanAwakenByMaterials() const;
  bool CanModifyByMaterials() const;
  // The stats at newLevel (the current ones and false outside 1 to the level limit).
  bool GetNewLevelHpApDp(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const;

  // One entry of a list walk; equipped holds the decks taken once for the walk (null: look).
  template <class Record>
  static Ptr MakeEntry(std::shared_ptr<Record> record, Conditions conditions, const EquippedIds* equipped);

  // The first of the three graded evolution materials of an element; none for an unknown one.
  static std::optional<int32_t> ElementMaterialBase(int32_t elementType);

 private:
  void FillCharacter(std::shared_ptr<EntityUserCharacter> record, Conditions conditions, const EquippedIds* equipped);
  void FillBuddy(std::shared_ptr<EntityUserBuddy> record, Conditions conditions, const EquippedIds* equipped);
  void FillSoulbrand(std::shared_ptr<EntityUserWeapon> record, Conditions conditions, const EquippedIds* equipped);
  void Check(Conditions conditions, const EquippedIds* equipped);

  CoreAssetType type_ = CoreAssetType::Character;
  MasterItemType itemType_ = MasterItemType::Unknown;
  std::string id_;
  int32_t masterID_ = 0;
  int32_t hp_ = 0;
  int32_t ap_ = 0;
  int32_t dp_ = 0;
  int32_t exp_ = 0;
  int32_t level_ = 0;
  int32_t levelLimit_ = 0;
  Rarity rarity_ = Rarity::Unknown;
  int32_t amount_ = 0;
  std::shared_ptr<EntityUserCharacter> character_;
  std::shared_ptr<EntityUserBuddy> buddy_;
  std::shared_ptr<EntityUserWeapon> soulbrand_;
  std::shared_ptr<Master::mst_characters> masterCharacter_;
  std::shared_ptr<Master::mst_buddies> masterBuddy_;
  std::shared_ptr<Master::mst_weapons> masterSoulbrand_;
  std::shared_ptr<EntityUserItemMedal> medal_;
  Conditions unselectableConditions_ = Conditions::None;
  Conditions unselectableReason_ = Conditions::None;
  Conditions anotationConditions_ = Conditions::None;
};

constexpr CoreAssetContent::Conditions operator|(CoreAssetContent::Conditions a, CoreAssetContent::Conditions b) {
  return static_cast<CoreAssetContent::Conditions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CoreAssetContent::Conditions operator&(CoreAssetContent::Conditions a, CoreAssetContent::Conditions b) {
  return static_cast<CoreAssetContent::Conditions>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr CoreAssetContent::Conditions& operator|=(CoreAssetContent::Conditions& a, CoreAssetContent::Conditions b) {
  return a = a | b;
}
constexpr bool HasCondition(CoreAssetContent::Conditions set, CoreAssetContent::Conditions bit) {
  return (set & bit) != CoreAssetContent::Conditions::None;
}

}  // namespace OutGame::CoreAssets

template <>
struct std::hash<OutGame::CoreAssets::CoreAssetContent> {
  std::size_t operator()(const OutGame::CoreAssets::CoreAssetContent& content) const { return content.GetHashCode(); }
};
