/*
 * Runs the deck calculator, the automatic picker, the list builder and the filter queries over
 * small inventories with known stats. Most tests own a few assets through the fixture, overwrite
 * their stats and compare the result with numbers worked out by hand. The calculator is given ids
 * and the picker works from whatever is owned, so an extra asset changes the picker's answers.
 * List building also depends on the sort setting last stored for its list kind, which has to be
 * updated before the build. The panel and dialog checks put components on bare scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/deck/AssetListBuilder.h"
#include "outgame/deck/AutoSelector.h"
#include "outgame/deck/AutoSelectorDialog.h"
#include "outgame/deck/BuddyComparers.h"
#include "outgame/deck/DeckParameterPanel.h"
#include "outgame/deck/SortCacheData.h"
#include "outgame/deck/SortSettingDialog.h"
#include "outgame/deck/SoulbrandComparers.h"
#include "tests/outgame/deck/DeckFixture.h"
#include "ui/DeckParameterCalculator.h"

namespace deck_test {
namespace {

using namespace OutGame;
using Calc = ui::DeckParameterCalculator;
using Kind = AutoSelector::SelectType;
using Cache = SortDefine::SortCasheType;
using Key = SortDefine::SortCategory;
using F = FilterDefine::FilterCategory;

// An empty player state, to own exactly what a test gives.
class DeckLogicTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    // Set after the base set-up, so this new instance is the one in the slot when the test body
    // runs.
    app::ServiceSlot<QoUI::IPlayerAssets>::Set(std::make_shared<Ostrel::Network::UserPlayerAssets>());
  }
  // The order is vitality, attack, defense, the same as in Expect and in the stat tables below.
  // All three are plain ints, so a swapped pair still compiles.
  template <class Record>
  static void Give(Record& r, int32_t vitality, int32_t attack, int32_t defense) {
    r.vitality = vitality;
    r.attack = attack;
    r.defense = defense;
  }
  // A failure is reported at a line in this helper, so the text in what is the way to tell which
  // call it came from. The checks are not fatal, so one wrong total shows all its wrong stats at
  // once.
  static void Expect(const Calc::MainParameter& p, int32_t v, int32_t a, int32_t d, const char* what) {
    EXPECT_EQ(p.vitalty, v) << what;
    EXPECT_EQ(p.attack, a) << what;
    EXPECT_EQ(p.defence, d) << what;
  }
};

// A buddy, a character or a main weapon adds a hundredth of each stat and a sub weapon a
// thousandth. Rounding down happens per asset and per stat, so the leftovers of two assets never
// combine.
TEST_F(DeckLogicTest, TotalsFloorEachAssetAndStatBeforeSumming) {
  Give(*OwnBuddy("b1", 40, 1, 1), 199, 250, 99);
  Give(*OwnWeapon("s1", 500, 1, 1), 0, 1999, 999);
  Give(*OwnWeapon("s2", 500, 1, 1), 10000, 999, -1);
  Give(*OwnCharacter(10, 1, 1), 0, 150, 0);
  Give(*OwnCharacter(11, 1, 1), 0, 150, 0);
  // With their fixed weapons gone, the two characters bring just their own 150 attack, which
  // isolates the rounding.
  User::characters()->Get(10)->fixed_equip_weapon.reset();
  User::characters()->Get(11)->fixed_equip_weapon.reset();
  const Calc calc;
  Expect(calc.TotalBuddyParameter({"b1", "", "gone"}), 1, 2, 0, "buddy 199/250/99, an empty and a lost id");
  Expect(calc.TotalSubSoulbrandParameter({"s1"}), 0, 1, 0, "a sub weapon counts a tenth: 1999 adds 1, 999 none");
  // 10000 gives 10 and 999 gives 0, while -1 gives -1. Plain integer division would cut -1/1000 to
  // 0, so the divisor has to round towards minus infinity.
  Expect(calc.TotalSubSoulbrandParameter({"s2", "lost"}), 10, 0, -1, "the floor of a negative stat");

  auto deck = Deck(1);
  deck->EditCharacter(0, 10);
  deck->EditCharacter(1, 11);
  Expect(calc.TotalDeckParameter(*deck), 0, 2, 0, "150 + 150 adds 1 + 1, not 3");
  // The single figure is the sum of the three floored stats, here 0 + 2 + 0.
  EXPECT_EQ(calc.TotalDeckParameter(*deck).TotalParameter(), 2);
}

TEST_F(DeckLogicTest, DeckTotalsAddFixedAndMainWeaponsAndSkipWhatIsNoLongerOwned) {
  auto pc = OwnCharacter(1, 1, 1);
  Give(*pc, 1000, 2000, 300);
  auto npc = OwnCharacter(10, 1, 1);
  Give(*npc, 500, 500, 500);
  Give(*npc->fixed_equip_weapon, 100, 200, 300);
  Give(*OwnWeapon("main", 500, 1, 1), 900, 900, 900);
  Give(*OwnWeapon("sub", 510, 1, 1), 5000, 5000, 5000);
  Give(*OwnBuddy("bud", 40, 1, 1), 100, 100, 100);
  const Calc calc;

  // No character is needed for the main weapon to count: 900 gives 9 in each stat.
  auto onlyWeapon = Deck(2);
  onlyWeapon->EditSoulbrand("main");
  Expect(calc.TotalDeckParameter(*onlyWeapon), 9, 9, 9, "an all-blank deck with only its main weapon");

  auto deck = Deck(1);
  deck->EditCharacter(0, 1);
  deck->EditCharacter(1, 10);
  // An id can be placed in a slot without being owned; the totals have to skip it when they look
  // it up.
  deck->EditCharacter(2, 12);  // not owned
  deck->EditSoulbrand("main");
  deck->EditBuddy(0, "bud");
  deck->EditBuddy(1, "gone");
  deck->EditSubSoulbrand(0, "sub");
  deck->EditSubSoulbrand(1, "gone");
  // 10+20+3, 5+5+5 with 1+2+3, buddy 1+1+1, main 9+9+9, sub 5+5+5.
  Expect(calc.TotalDeckParameter(*deck), 10 + 5 + 1 + 1 + 9 + 5, 20 + 5 + 2 + 1 + 9 + 5, 3 + 5 + 3 + 1 + 9 + 5,
         "the whole deck");
  // Vitality is 10 + 1 + 9 + 5 = 25. Buddies and sub weapons count for each filled slot, whereas
  // the main weapon counts for the player's character and not for slot 1.
  Expect(calc.TotalDeckParameterToCharacter(*deck, 0), 10 + 1 + 9 + 5, 20 + 1 + 9 + 5, 3 + 1 + 9 + 5,
         "the player character sees the main weapon");
  Expect(calc.TotalDeckParameterToCharacter(*deck, 1), 5 + 1 + 1 + 5, 5 + 2 + 1 + 5, 5 + 3 + 1 + 5,
         "another character sees its fixed weapon only");
  // The slot still holds an id, so the buddy's 1 and the sub weapon's 5 remain. Once the slot is
  // emptied below, even those shares drop out and the answer is zero.
  Expect(calc.TotalDeckParameterToCharacter(*deck, 2), 1 + 5, 1 + 5, 1 + 5, "a character no longer owned");
  deck->EditCharacter(2, std::nullopt);
  Expect(calc.TotalDeckParameterToCharacter(*deck, 2), 0, 0, 0, "an empty slot");
  Expect(calc.TotalDeckParameterToCharacter(*deck, 7), 0, 0, 0, "a slot outside the deck");

  // The panel shows the total and the two shares.
  auto* panel = engine::RectTransform::Create("Panel", nullptr)->GetSceneObject()->AddComponent<DeckParameterPanel>();
  const auto text = [](const char* name) {
    return engine::RectTransform::Create(name, nullptr)->GetSceneObject()->AddComponent<engine::Text>();
  };
  panel->totalParameter = text("Total");
  panel->buddyAttack = text("BuddyAttack");
  panel->subSoulbrandDefence = text("SubDefence");
  panel->SetParame(*deck);
  // Vitality 31, attack 42 and defence 26 make 99. Emptying slot 2 did not change this, because
  // its character was not owned and added nothing. The shares carry a plus sign and the total does
  // not.
  EXPECT_EQ(panel->totalParameter->GetText(), std::to_string(31 + 42 + 26));
  EXPECT_EQ(panel->buddyAttack->GetText(), "+1");
  EXPECT_EQ(panel->subSoulbrandDefence->GetText(), "+5");
}

// The sign of Compare says which asset ranks higher: positive means the first one. Buddies are
// compared on raw values and weapons on bands of 1000.
TEST_F(DeckLogicTest, AutoComparersRankStatsThenMasterId) {
  Master::mst_buddies row;
  EntityUserBuddy strong, linked;
  Give(strong, 10, 900, 10);
  Give(linked, 10, 100, 10);
  strong.skill_level = 1;
  linked.skill_level = 5;
  EXPECT_GT(BuddyComparers::AutoLinkSupportComparer().Compare(linked, strong), 0) << "skill level before attack";
  EXPECT_GT(BuddyComparers::AutoAttackComparer().Compare(strong, linked), 0);

  EntityUserWeapon a, b, c;
  a.attack = 1999;
  a.mst_weapon_id = 1;
  b.attack = 1000;
  b.mst_weapon_id = 2;
  c.attack = 2000;
  c.mst_weapon_id = 0;
  const SoulbrandComparers::AutoAttackComparer attack;
  EXPECT_LT(attack.Compare(a, b), 0) << "1999 and 1000 are both band 1: the master id decides";
  // The master id of c is the lowest, 0, so its win shows that the band is looked at before the
  // id.
  EXPECT_GT(attack.Compare(c, a), 0) << "2000 is band 2";
  b.vitality = 1000;
  EXPECT_LT(attack.Compare(a, b), 0) << "the next band decides";
  EXPECT_EQ(SoulbrandComparers::Band(std::numeric_limits<int32_t>::min()) < 0, true);

  // Comparing by subtraction would overflow here: the smallest int minus the largest wraps to 1,
  // which would put low above high.
  EntityUserBuddy low, high;
  low.attack = std::numeric_limits<int32_t>::min();
  high.attack = std::numeric_limits<int32_t>::max();
  EXPECT_LT(BuddyComparers::AutoAttackComparer().Compare(low, high), 0) << "extremes order by sign";
  EXPECT_LT(BuddyComparers::SelectBuddyComparer(Key::Attack)->Compare(low, high), 0);
}

TEST_F(DeckLogicTest, AutoSelectionPicksPerKind) {
  // Buddy 0 leads in every stat.
  const int32_t stats[][3] = {{900, 900, 900}, {100, 800, 100}, {100, 100, 800},
                              {700, 100, 100}, {600, 100, 100}, {100, 700, 700}};
  // The columns are vitality, attack, defense. For attack, b3, b4 and b2 tie on 100 and follow by
  // vitality 700, 600, 100.
  for (int i = 0; i < 6; ++i) Give(*OwnBuddy("b" + std::to_string(i), 40 + i % 2, 1, 1), stats[i][0], stats[i][1], stats[i][2]);
  const auto ids = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->id);
    return out;
  };
  EXPECT_EQ(ids(AutoSelector::GetBuddy(Kind::Attack)), (std::vector<std::string>{"b0", "b1", "b5", "b3", "b4", "b2"}))
      << "equal attack: vitality decides";
  // Attack takes b0 (900), defence then takes b2 (800, ahead of b5's 700), and vitality takes b3
  // (700) and b4 (600). Since b0 is already used, it cannot fill the later places that it would
  // also win.
  EXPECT_EQ(ids(AutoSelector::GetBuddy(Kind::Balance)), (std::vector<std::string>{"b0", "b2", "b3", "b4"}))
      << "one by attack, one by defence, two by vitality, each picked once";

  // Nine weapons besides the main one, ranked on bands.
  for (int i = 0; i < 10; ++i) Give(*OwnWeapon("w" + std::to_string(i), 500 + i, 1, 1), 1000 * i, 1000 * (9 - i), 500);
  Give(*User::weapons()->Get("w9"), 99999, 99999, 99999);
  auto deck = Deck(1);
  const auto balance = AutoSelector::GetSubSoulbrond(Kind::Balance, "w9");
  // Nine weapons remain without w9, so after two groups of four the last group finds one.
  EXPECT_EQ(balance.size(), 9u) << "4 + 4 + 1";
  EXPECT_TRUE(std::none_of(balance.begin(), balance.end(), [](const auto& w) { return w->id == "w9"; }))
      << "the main weapon is never a sub pick";
  EXPECT_EQ(ids(AutoSelector::GetSubSoulbrond(Kind::Attack, "w9")).front(), "w0");
  EXPECT_EQ(AutoSelector::GetSubSoulbrond(Kind::Vitality, "").front()->id, "w9");
  // A kind outside the known ones still gives a list; the highest master id, 509, comes first.
  EXPECT_EQ(AutoSelector::GetSubSoulbrond(static_cast<Kind>(9), "").front()->id, "w9") << "by master id alone";

  for (int i = 0; i < 20; ++i) OwnBuddy("x" + std::to_string(i), 40, 1, 1);
  // 26 buddies are owned by now, and the pick stops at 12.
  EXPECT_EQ(AutoSelector::GetBuddy(Kind::Defence).size(), 12u);

  auto* dialog = engine::RectTransform::Create("Auto", nullptr)->GetSceneObject()->AddComponent<AutoSelectorDialog>();
  std::vector<Kind> chosen;
  // The callback keeps a reference to chosen, a local, so the dialog must not be tapped after this
  // test ends.
  dialog->Construct([&chosen](Kind kind) { chosen.push_back(kind); });
  dialog->Open();
  Step(120);
  ASSERT_TRUE(dialog->isOpened());
  dialog->OnTapSelectType(Kind::Balance);
  EXPECT_EQ(chosen, std::vector<Kind>{Kind::Balance});
  // No step runs between the tap and this check, so the dialog has to count as closing at once.
  EXPECT_TRUE(dialog->isClose());
}

TEST_F(DeckLogicTest, BuildingKeepsTheListWithNothingOffAndOrdersMissingTimesFirst) {
  std::vector<std::shared_ptr<EntityUserWeapon>> list{OwnWeapon("a", 510, 3, 5), OwnWeapon("b", 500, 3, 5),
                                                       OwnWeapon("c", 520, 3, 5)};
  // Entry b is left without a time on purpose.
  list[0]->created_at = app::TimeManager::TryParseOrDefault("2030-01-02T00:00:00");
  list[2]->created_at = app::TimeManager::TryParseOrDefault("2030-01-01T00:00:00");
  SortCacheDataManager::UpdateCasheData(std::make_shared<SortCacheData>(Cache::SoulbrandCoreAsset, Key::Obtained, true));
  // Moving a vector hands over its buffer, so the address survives as long as the builder sorts
  // that buffer and does not fill a new list.
  const auto* storage = list.data();
  auto built = AssetListBuilder::Build(Cache::SoulbrandCoreAsset, std::move(list));
  EXPECT_EQ(built.data(), storage) << "nothing off: the same list, sorted in place";
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[0]->id, "b") << "without a time, before every dated entry";
  EXPECT_EQ(built[1]->id, "c");
  EXPECT_EQ(built[2]->id, "a");

  // Equal attack ties on the master id, the larger first when descending; the same input
  // always gives the same order.
  for (auto& w : built) w->attack = 7;
  // False means descending. With every attack at 7, the ids alone decide and give 520, 510, 500.
  SortCacheDataManager::UpdateCasheData(std::make_shared<SortCacheData>(Cache::SoulbrandCoreAsset, Key::Attack, false));
  built = AssetListBuilder::Build(Cache::SoulbrandCoreAsset, built);
  EXPECT_EQ(built[0]->mst_weapon_id, 520);
  EXPECT_EQ(built[2]->mst_weapon_id, 500);
  const auto twice = AssetListBuilder::Build(Cache::SoulbrandCoreAsset, built);
  // This compares pointers, so the same objects must stand in the same places.
  EXPECT_EQ(twice, built);
}

// This fixture sets up no lobby. Create then has to return null without running the callback, and
// callers have to check for null.
TEST_F(DeckLogicTest, NoSortDialogWithoutTheLobbysTemplates) {
  bool called = false;
  EXPECT_EQ(SortSettingDialog::Create(Cache::BuddyCoreAsset, [&called] { called = true; }), nullptr);
  EXPECT_FALSE(called);
}

TEST_F(DeckLogicTest, FilterGroupQueries) {
  FilterCacheData weapons(Cache::SoulbrandCoreAsset);
  EXPECT_TRUE(weapons.IsSoulbrandAllOn());
  EXPECT_FALSE(weapons.IsAllOffForFilterGroup(FilterDefine::FilterGroup::AttackElement));
  // The group None with true switches off the whole list, here the rarities and the elements.
  weapons.UpdateDisableFilterList(FilterDefine::FilterGroup::None, true);
  EXPECT_TRUE(weapons.IsAllOffForFilterGroup(FilterDefine::FilterGroup::None));
  EXPECT_TRUE(weapons.IsAllOffForFilterGroup(FilterDefine::FilterGroup::Element));
  EXPECT_FALSE(weapons.IsAllOffForFilterGroup(FilterDefine::FilterGroup::AttackElement)) << "whatever is off";
  // The overload for a single category toggles it. Fire comes back on while the other elements
  // stay off, so the group is neither all on nor all off.
  weapons.UpdateDisableFilterList(F::Fire);
  EXPECT_FALSE(weapons.IsElementAllOff());
  EXPECT_FALSE(weapons.IsElementAllOn());
  FilterCacheData characters(Cache::CharacterCoreAsset);
  characters.UpdateDisableFilterList(FilterDefine::FilterGroup::None, true);
  EXPECT_FALSE(characters.IsAllOffForFilterGroup(FilterDefine::FilterGroup::None)) << "no whole-list answer for characters";
  FilterCacheData buddies(Cache::BuddyCoreAsset);
  // Rarity is the one group a buddy list has, so switching it off also makes the whole list count
  // as off.
  buddies.UpdateDisableFilterList(FilterDefine::FilterGroup::Rarity, true);
  EXPECT_TRUE(buddies.IsAllOffForFilterGroup(FilterDefine::FilterGroup::None));
  // An empty list passes both queries, even with all five rarities off.
  EXPECT_TRUE(buddies.AllIncludesConfirmDisableFilterList({}));
  EXPECT_TRUE(buddies.ContainsConfirmDisableFilterList({}));
}

}  // namespace
}  // namespace deck_test
