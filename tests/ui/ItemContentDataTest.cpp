/*
 * Checks how reward and inventory entries get their kind, id, amount and display name from three
 * sources: bare ids, a server item unit and the user's owned records. The constructors fill in the
 * name themselves, while a default-made entry gets it through GetName. Names are label strings
 * here, so the expected values show which prefix and number each kind uses. Weapons also depend on
 * the master rows that SetUp provides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "data/master/MasterData.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserWeapon.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"
#include "ui/ItemContentData.h"

namespace {

using GameDefine::MasterItemType;
using GameDefine::MissionRewardType;
using Outgame::ItemContentData;
namespace Models = Ostrel::Network::Models;

// Without text tables every name is its label. Weapons 4 and 1234 have master rows, in groups
// 31 and 2002.
class ItemContentDataTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto weapon = std::make_shared<Master::Weapon>();
    // The ids differ from their groups on purpose: weapon 4 is named nsb0031, which shows that the
    // label is built from the group and not from the id.
    for (auto [id, group] : {std::pair{4, 31}, std::pair{1234, 2002}}) {
      auto row = std::make_shared<Master::mst_weapons>();
      row->id = id;
      row->mst_weapon_group_id = group;
      weapon->mst_weapons.push_back(row);
    }
    Master::MasterData::SetWeapon(weapon);
    Master::MasterData::Reset();
  }
};

TEST_F(ItemContentDataTest, NamesOfEveryKindAndSubIdMatchTheGoldenTable) {
  // A name set beforehand shows which kinds leave it as it is.
  std::ostringstream table;
  // 15 kinds, starting at the negative value -1, times 7 ids give 105 lines. The order of the
  // loops and the wording of each line are part of the golden file, so a change to either means a
  // new file.
  for (int kind = -1; kind <= 13; ++kind) {
    for (int id : {0, 1, 4, 5, 6, 7, 1234}) {
      // Made without arguments so that GetName can be called on a name the test has set.
      ItemContentData entry;
      entry.masterItemType = static_cast<MasterItemType>(kind);
      entry.itemId = id;
      entry.itemName = "<before>";
      entry.GetName();
      table << "kind " << kind << " id " << id << ": \"" << entry.itemName << "\"\n";
    }
  }
  engine::testing::ExpectGoldenFile(table.str(), std::string(GAME_SOURCE_DIR) + "/tests/ui/data/item_names.golden.txt");
}

TEST_F(ItemContentDataTest, AnEntryMadeFromIdsHasNoTextForKindsWithoutAName) {
  for (MasterItemType kind : {MasterItemType::Unknown, MasterItemType::Experiences, MasterItemType::Costs}) {
    // Here the constructor has no earlier name to keep, so a kind without one ends up with an
    // empty string.
    EXPECT_EQ(ItemContentData(3, kind, 9).itemName, "") << static_cast<int>(kind);
  }
  EXPECT_EQ(ItemContentData(99, MasterItemType::Weapons, 1).itemName, "") << "no master row";
  // The sub-id 5 is kept in itemId although it has no part in the name.
  const ItemContentData coins(5, MasterItemType::Coins, 300);
  EXPECT_EQ(coins.itemName, "il_name_004") << "coins are named as local item 4 whatever the sub-id";
  EXPECT_EQ(coins.itemId, 5);
  EXPECT_EQ(coins.amount, 300);
  EXPECT_EQ(coins.rewardType, MissionRewardType::Unknown);
  EXPECT_FALSE(coins.formerItemData);
}

TEST_F(ItemContentDataTest, AServerUnitRecordsAFormerItemOnlyWhenKindAndIdAreBothSet) {
  struct Case {
    const char* what;
    int formerType, formerId;
    bool recorded;
  };
  // A former item needs a kind and an id that are both nonzero; with either at 0 the optional
  // stays empty.
  for (const Case& c : {Case{"both set", 12, 40, true}, Case{"an id without a kind", 0, 40, false},
                        Case{"a kind without an id", 12, 0, false}, Case{"neither", 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    Models::EntityItemUnit unit;
    // The server sends plain integers, which the entry turns into enums: item type 6 becomes
    // Medals, reward type 3 becomes Drop and, in the first case, former type 12 becomes
    // Characters.
    unit.item_type = 6;
    unit.item_id = 17;
    unit.amount = 25;
    unit.reward_type = 3;
    unit.former_item_type = c.formerType;
    unit.former_item_id = c.formerId;
    const ItemContentData entry(unit);
    EXPECT_EQ(entry.masterItemType, MasterItemType::Medals);
    EXPECT_EQ(entry.itemId, 17);
    EXPECT_EQ(entry.amount, 25);
    EXPECT_EQ(entry.rewardType, MissionRewardType::Drop);
    EXPECT_EQ(entry.itemName, "imedal_name_017");
    // Must stop the test on a mismatch, since the check below dereferences the optional.
    ASSERT_EQ(entry.formerItemData.has_value(), c.recorded);
    if (c.recorded)
      EXPECT_EQ(*entry.formerItemData, (ItemContentData::FormerItemData{MasterItemType::Characters, 40}));
  }
}

TEST_F(ItemContentDataTest, OwnedRecordsGiveTheirKindAndAmount) {
  // Each record has its own id, and the stackable ones their own amount, so a value taken from the
  // wrong field would show.
  Models::EntityUserItemMedal medal;
  medal.mst_item_medal_id = 2;
  medal.amount = 11;
  Models::EntityUserItemMaterial material;
  material.mst_item_material_id = 3;
  material.amount = 12;
  Models::EntityUserItemBoost boost;
  boost.mst_item_boost_id = 4;
  boost.amount = 13;
  Models::EntityUserItemGrow grow;
  grow.mst_item_grow_id = 5;
  grow.amount = 14;
  Models::EntityUserItemTicket ticket;
  ticket.mst_item_ticket_id = 6;
  ticket.amount = 15;
  // Weapons, buddies and characters are given no amount here; the table below expects each to
  // count as 1.
  Models::EntityUserWeapon weapon;
  weapon.mst_weapon_id = 4;
  Models::EntityUserBuddy buddy;
  buddy.mst_buddy_id = 8;
  Models::EntityUserCharacter character;
  character.mst_character_id = 9;
  struct Case {
    ItemContentData entry;
    MasterItemType kind;
    int id, amount;
    const char* name;
  };
  // The number in a label is padded with zeros, to three digits for the item kinds and to four for
  // weapons, buddies and characters: medal 2 gives 002, buddy 8 gives 0008.
  for (const Case& c : {
           Case{ItemContentData(medal), MasterItemType::Medals, 2, 11, "imedal_name_002"},
           Case{ItemContentData(material), MasterItemType::Materials, 3, 12, "imate_name_003"},
           Case{ItemContentData(boost), MasterItemType::Boosters, 4, 13, "ib_name_004"},
           Case{ItemContentData(grow), MasterItemType::Growth, 5, 14, "ig_name_005"},
           Case{ItemContentData(ticket), MasterItemType::Tickets, 6, 15, "it_name_006"},
           Case{ItemContentData(weapon), MasterItemType::Weapons, 4, 1, "nsb0031"},
           Case{ItemContentData(buddy), MasterItemType::Buddies, 8, 1, "nb0008"},
           Case{ItemContentData(character), MasterItemType::Characters, 9, 1, "nc0009"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.entry.masterItemType, c.kind);
    EXPECT_EQ(c.entry.itemId, c.id);
    EXPECT_EQ(c.entry.amount, c.amount);
    EXPECT_EQ(c.entry.itemName, c.name);
  }
}

}  // namespace
