// The growth panels as the running client has them, from the built-in lobby templates: the
// approach rows, the change rows, the confirmation's forms, the material selector with its
// preview, and whole growths from the approach row to the result panel against the scripted
// game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/IHelpDialogManager.h"
#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/IStartupReadiness.h"
#include "app/text/GameTextManager.h"
#include "app/text/NameUtility.h"
#include "data/records/RecordBanker.h"
#include "engine/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/AbilityPanel.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/EnhancementConsole.h"
#include "outgame/coreassets/GrowingItemSelector.h"
#include "outgame/coreassets/GrowthApproachSelector.h"
#include "outgame/coreassets/GrowthChangesInfo.h"
#include "outgame/coreassets/GrowthConfirmationPanel.h"
#include "outgame/coreassets/GrowthResultPanel.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/app/TextTestSupport.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "ui/ExpBar.h"
#include "ui/GrowthParameterTables.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"

namespace coreassets_test {
namespace {

using namespace OutGame::CoreAssets;
using GameDefine::MotifIcon;
using test_support::ScriptedReply;
using Json = nlohmann::ordered_json;
using Ptr = std::shared_ptr<CoreAssetContent>;

// Expected colours for a predicted value: one that improves on the present value takes kRise, one
// that stays the same takes kUnchanged. The direction depends on the stat, as a cool time falling
// from 5 to 4 also counts as a rise.
const engine::Color kRise(GameDefine::SYSTEM::RiseParameterColor);
const engine::Color kUnchanged(GameDefine::SYSTEM::UnchangedParameterColor);

// Pairs of text label and format loaded by SetUp. A label missing from this list comes back as
// itself, which is why tests expect raw labels such as "c_yes". The word around each placeholder
// shows which format was used and in which order its arguments arrived: "{0} wakes {1}" puts the
// item before the character.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"m_caa_amplification_item", "amp {0}"},     {"m_caa_awakening_item", "awk {0}"},
    {"m_cad_awakening_item", "{0} wakes {1}"},   {"m_cad_awakening_material", "wake {0}"},
    {"m_cad_soulbrand_passive_skill_info", "to {0}"}, {"m_cad_modification_info", "at {0}"}};

struct Help : app::IHelpDialogManager {
  bool IsDialogOpened() const override { return false; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override {}
  engine::Routine Show(int, int) override { co_return; }
};

// Fixture with its own master rows, player holdings and services. A test first arranges what the
// player owns, then usually calls Open, and reaches the panels through the accessors below. Tests
// that need no scene, such as the change rows, skip Open.
class GrowthPanelsTest : public CoreAssetsTestOn<OutGame::testing::LobbyDialogTest> {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the growth, weapon and skill tables edited below have
    // to exist by then.
    CoreAssetsTestOn::SetUp();
    {
      // The temporary resources live just for this block, so the texts must be loaded before it
      // closes.
      texttest::TempResources resources;
      std::vector<std::string> labels, texts;
      for (const auto& [label, text] : kTexts) {
        labels.push_back(label);
        texts.push_back(text);
      }
      resources.WriteTables(labels, texts);
      app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
    }
    // Rarity 4 weapons reach 50 plus 10 a grow level; the base passive rate is 40 %.
    growth->soulbrandLevelLimitTable = {10, 20, 30, 50, 60, 70};
    // Added to the rarity's base limit and indexed by grow level: entry 3 gives 30, so a rarity 4
    // weapon reaches 50 + 30 = 80. With five entries, grow level 9 has no value here, which the
    // limit test uses.
    growth->soulbrandLevelLimitIncreasingTable = {0, 10, 20, 30, 40};
    // Chances in hundredths of a percent, so 4000 is 40 %. Three feeds at that rate add up to
    // 12000, over the full 10000.
    growth->soulbrandPassiveSkillLevelUpRate = {4000, 3000, 2000, 1000, 500};
    // Experience of one buddy item: three items give 75 and two give 50, the amounts behind the
    // predicted levels in the tests below.
    growth->buddyExpItemPoint = 25;
    ui::GrowthParameterTables::Install();
    weapon->mst_weapons.front()->mst_weapon_passive_skill_id1 = 900;
    // Buddy 42 is the rarity 4 one of the approach rows. Buddies 43 and 44 differ in their skill:
    // 700 is active and its cool time drops from 5 to 4 between levels 4 and 5, while 701 is
    // passive and stays at 3.
    Buddy(42, 4);
    Buddy(43, 3)->mst_buddy_skill_id = 700;
    Buddy(44, 3)->mst_buddy_skill_id = 701;
    // The rarity 2 character, which can use three tiers of awakening item; character 11 in the
    // same test has no item row.
    Character(14, 2, 2, 510, 914);
    BuddySkill(700, false, {{4, 5}, {5, 4}});
    BuddySkill(701, true, {{1, 3}, {2, 3}});
    Apply();
    // Hold writes straight into this map, so an empty one has to be in place before a test adds
    // its items.
    User::SetGrowthItems(std::make_shared<User::ItemMap>());
    SetCurrency(0, 0);

    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    app::ServiceSlot<app::IStartupReadiness>::Set(startup);
    app::ServiceSlot<app::ISignedInPlayer>::Set(player);
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);
    records = engine::SceneObject::Create("Records")->AddComponent<data::record::RecordBanker>();
    MakeLobby();
    OutGame::LobbyRouter::Install();
    SceneCoreAssets::RegisterScene();
    User::SetBadges(std::make_shared<User::BadgeMap>());
  }

  // Adds one skill and a level row for each pair of level and cool time. Only the levels a test
  // compares are needed: {4, 5} followed by {5, 4} describes the step from skill level 4 to 5.
  void BuddySkill(int32_t id, bool passive, std::vector<std::pair<int32_t, int32_t>> coolTimes) {
    auto s = std::make_shared<Master::mst_buddy_skills>();
    s->id = id;
    s->passive_skill = passive;
    skill->mst_buddy_skills.push_back(s);
    for (const auto& [level, ct] : coolTimes) {
      auto l = std::make_shared<Master::mst_buddy_skill_levels>();
      l->mst_buddy_skill_id = id;
      l->level = level;
      l->cool_time = ct;
      skill->mst_buddy_skill_levels.push_back(l);
    }
  }
  // As read from a reply: with the group of its master row.
  std::shared_ptr<EntityUserWeapon> Weapon(const std::string& id, int32_t master, int32_t level, int32_t limit) {
    auto w = OwnWeapon(id, master, level, limit);
    // Feeds for a modification are matched by group, so a weapon without one could not be sorted
    // into or out of the selector. The master row must exist, since it is read without a check.
    w->SetGroupId(Master::MasterData::Weapons()->Get(master)->mst_weapon_group_id);
    return w;
  }
  // Puts growth items such as awakeners and amplifiers in the player's holdings. Materials are
  // kept in a separate map, set through User::SetMaterialItems.
  static void Hold(int32_t growthItem, int32_t count) { User::growthItems()->TryAdd(growthItem, count); }

  // Must run before the panel accessors, which go through scene. It returns void because
  // ASSERT_TRUE leaves a function with a plain return.
  void Open() {
    engine::Instantiate(engine::Templates::Get(SceneCoreAssets::TEMPLATE_NAME));
    // Both conditions are needed: the instance can exist before its start has run, and the detail
    // view is used straight after this.
    ASSERT_TRUE(Until([] { return SceneCoreAssets::instance() && SceneCoreAssets::instance()->isStarted(); }));
    scene = SceneCoreAssets::instance();
    // Further frames let the opening finish, so that a test's first call meets a scene at rest.
    Settle(30);
  }
  DetailViewPanel* Detail() const { return scene->detailViewPanel(); }
  // This cast and those below give null while the detail view has no such panel, as well as for a
  // panel of another type. Tests rely on that: waiting for Result() to become non-null is how they
  // notice that a growth has finished.
  GrowthApproachSelector* Approach() const { return dynamic_cast<GrowthApproachSelector*>(Detail()->approachSelector()); }
  GrowthConfirmationPanel* Confirmation() const { return dynamic_cast<GrowthConfirmationPanel*>(Detail()->confirmation()); }
  GrowingItemSelector* Materials() const { return dynamic_cast<GrowingItemSelector*>(Detail()->itemSelector()); }
  EnhancementConsole* Console() const { return dynamic_cast<EnhancementConsole*>(Detail()->console()); }
  GrowthResultPanel* Result() const { return dynamic_cast<GrowthResultPanel*>(Detail()->resultPanel()); }

  // The approach rows of a growth for an asset, as the detail view opens them.
  std::vector<GrowthApproachContent*> RowsFor(const Ptr& content, GrowthType type) {
    // The asset has to be current before the selector opens, because the rows are built from it.
    Detail()->SetCurrentContent(content);
    Detail()->OpenGrowthApproachSelector(type);
    Settle(5);
    return Approach() ? Approach()->rows() : std::vector<GrowthApproachContent*>{};
  }

  // The grid rows of the material selector now shown, by the id of their weapon.
  engine::SceneObject* GridRow(const std::string& id) const {
    // An entry matches only if the item holds data, that data is an asset pointer, and the pointer
    // is not null; the chain of checks lets unfilled grid items pass by.
    for (auto* item : Materials()->GetSceneObject()->GetComponentsInChildren<BaseSystem::UI::ScrollViewItem>())
      if (const Ptr* entry = BaseSystem::UI::ScrollContentAs<Ptr>(item->data); entry && *entry && (*entry)->id() == id)
        return item->GetSceneObject();
    return nullptr;
  }
  // Sends the row through the scroll view's own click handler, so the pick takes the selector's
  // normal path without pointer input. The entry needs a grid row at that moment; one without a
  // row fails the assertion with its id.
  void Tap(const std::string& id) {
    engine::SceneObject* row = GridRow(id);
    ASSERT_NE(row, nullptr) << id;
    Materials()->scrollView()->OnContentClicked(row->GetComponent<BaseSystem::UI::ScrollViewItem>());
  }

  static std::string TextOf(const engine::Text* t) { return t ? t->GetText() : std::string("<none>"); }
  // Null counts as not shown, so EXPECT_FALSE(Shown(x)) holds for an absent object as well as for
  // a hidden one.
  static bool Shown(const engine::Component* c) { return c && c->GetSceneObject()->ActiveSelf(); }
  static bool Shown(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
  static Json Message(const test_support::RecordedRequest& r) { return r.JsonBody()["message"]; }
  // Collects the message part of each request to one path, in the order the server recorded them.
  // Checking that the size is 1 therefore also shows that one press sent one request.
  std::vector<Json> MessagesTo(const std::string& path) const {
    std::vector<Json> found;
    for (const auto& r : server.Requests())
      if (r.path == path) found.push_back(Message(r));
    return found;
  }

  // Null until Open has found the running scene; the scene is owned by the engine, not by the
  // fixture.
  SceneCoreAssets* scene = nullptr;
  data::record::RecordBanker* records = nullptr;
  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  std::shared_ptr<OutGame::testing::Startup> startup = std::make_shared<OutGame::testing::Startup>();
  std::shared_ptr<OutGame::testing::Player> player = std::make_shared<OutGame::testing::Player>();
  std::shared_ptr<Help> help = std::make_shared<Help>();
};

// --- approach rows ---------------------------------------------------------------------------------

struct RowWant {
  MotifIcon motif;
  // Item rows carry the growth item's id. Rows without a particular item carry 0 or -1: 0 for
  // materials, fc and weapon enhancement, -1 for buddy items and for feeding in a modification.
  int32_t itemID;
  // -1 marks the materials row, for which no single count exists. The fc row can hold a real
  // amount here and still hide its count box.
  int32_t posessions;
  bool enabled;
  bool countShown;
  // Lets a whole list of rows be compared at once, so a wrong order, an extra row and a missing
  // row fail in the same way as a wrong field.
  bool operator==(const RowWant&) const = default;
};
// Used by the test library to print a mismatch as named fields rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const RowWant& r) {
  return out << "{motif " << static_cast<int>(r.motif) << ", item " << r.itemID << ", held " << r.posessions
             << (r.enabled ? ", on" : ", off") << (r.countShown ? ", count" : "") << "}";
}

// The cases run in order on one scene and share the player's holdings and currency, so what one
// case sets stays in force for the next ones.
TEST_F(GrowthPanelsTest, ApproachRowsFollowTheGrowthTheAssetAndWhatIsHeld) {
  Open();
  // The target is already at grow level 1. Weapon c shares its master and can be fed to it, while
  // x belongs to another group; that leaves the single feed expected in the modification case.
  Weapon("a", 500, 1, 10)->grow_level = 1;
  Weapon("c", 500, 1, 10);
  Weapon("x", 510, 1, 10);
  struct Case {
    const char* name;
    // A function rather than a finished asset, so that each case changes the holdings when its
    // turn comes and not while the table is being built.
    std::function<Ptr()> asset;
    GrowthType type;
    std::vector<RowWant> rows;
  };
  const std::vector<Case> cases = {
      {"rarity-4 buddy amplification: items 5 and 6",
       [&] {
         // Item 6 is left out on purpose: its row must still appear, with count 0 and its button
         // off.
         Hold(5, 2);
         return std::make_shared<CoreAssetContent>(OwnBuddy("b4", 42, 1, 10), Cond::None);
       },
       GrowthType::Amplification,
       {{MotifIcon::Amplifier4, 5, 2, true, true}, {MotifIcon::Amplifier5, 6, 0, false, true}}},
      {"rarity-2 character awakening: materials, then items 1, 2, 3",
       [&] {
         // Holding items 1 and 3 but not 2 shows that each row is switched by its own count, with
         // 1, 0 and 4 in turn.
         Hold(1, 1);
         Hold(3, 4);
         return std::make_shared<CoreAssetContent>(OwnCharacter(14, 1, 10), Cond::None);
       },
       GrowthType::Awakening,
       {{MotifIcon::Awakening, 0, -1, true, false},
        {MotifIcon::Awakener3, 1, 1, true, true},
        {MotifIcon::Awakener4, 2, 0, false, true},
        {MotifIcon::Awakener5, 3, 4, true, true}}},
      {"rarity-6 character awakening: the materials row only",
       [&] { return std::make_shared<CoreAssetContent>(OwnCharacter(11, 1, 10), Cond::None); },
       GrowthType::Awakening,
       {{MotifIcon::Awakening, 0, -1, true, false}}},
      {"buddy enhancement with fc for a level: the fc held",
       [&] {
         // The first amount is fc and the second is buddy items: the rows show 250 and 7.
         SetCurrency(250, 7);
         return std::make_shared<CoreAssetContent>(OwnBuddy("bf", 40, 1, 10), Cond::None);
       },
       GrowthType::Enhancement,
       {{MotifIcon::EnhancementByFc, 0, 250, true, false}, {MotifIcon::EnhancementByItem, -1, 7, true, true}}},
      {"buddy enhancement with fc short of one level: fc row off",
       [&] {
         // With 2 fc, less than one level costs, the row reports 0 instead of 2 and switches off.
         // This currency also applies to the weapon enhancement case further down, whose fc row is
         // off too.
         SetCurrency(2, 0);
         return std::make_shared<CoreAssetContent>(OwnBuddy("bs", 40, 1, 10), Cond::None);
       },
       GrowthType::Enhancement,
       {{MotifIcon::EnhancementByFc, 0, 0, false, false}, {MotifIcon::EnhancementByItem, -1, 0, false, true}}},
      {"weapon modification: materials always on, one eligible feed",
       [&] { return std::make_shared<CoreAssetContent>(User::weapons()->Get("a"), Cond::None); },
       GrowthType::Modification,
       {{MotifIcon::Modifier, 0, -1, true, false}, {MotifIcon::ModificationBySB, -1, 1, true, true}}},
      {"weapon enhancement owning only the target: feeding row off",
       [&] {
         // Fetched before the list is replaced, because the new list starts empty. From here on c
         // and x are gone, so a case that needs feeds has to stand above this one.
         const auto only = User::weapons()->Get("a");
         User::SetWeapons(std::make_shared<User::WeaponMap>());
         User::weapons()->TryAdd("a", only);
         return std::make_shared<CoreAssetContent>(only, Cond::None);
       },
       GrowthType::Enhancement,
       {{MotifIcon::EnhancementByFc, 0, 0, false, false}, {MotifIcon::EnhancementByWeapon, 0, 0, false, false}}},
      {"modification of a buddy: nothing",
       [&] { return std::make_shared<CoreAssetContent>(OwnBuddy("bm", 40, 1, 10), Cond::None); },
       GrowthType::Modification,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RowWant> got;
    // Reads the data given to each row together with what the row shows, so a correct count with a
    // wrongly enabled button still fails.
    for (GrowthApproachContent* row : RowsFor(c.asset(), c.type))
      got.push_back({row->data().iconMotif, row->data().itemID, row->data().posessions, row->button()->Interactable(),
                     Shown(row->posessionsBox())});
    EXPECT_EQ(got, c.rows);
    // The old rows go, the header stays.
    EXPECT_NE(Approach()->GetTransform()->Find("Header"), nullptr);
  }
}

// Buddy 40 gets rows for items 4, 5 and 6, one more than the rarity 4 buddy. Item 4 is the one
// held, so the first row shows 1; the second is named after item 5.
TEST_F(GrowthPanelsTest, ItemRowsNameTheirItemAndRowsKnowTheirKind) {
  Open();
  Hold(4, 1);
  const auto rows = RowsFor(std::make_shared<CoreAssetContent>(OwnBuddy("b", 40, 1, 10), Cond::None), GrowthType::Amplification);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(TextOf(rows[1]->title()), "amp " + Utility::NameUtility::GetGrowItemName(5));
  EXPECT_EQ(TextOf(rows[0]->posessions()), "1");
  EXPECT_EQ(rows[2]->growthKind(), static_cast<GrowthKind>(2));
  EXPECT_EQ(TextOf(Approach()->title()), "m_caa_enhancement");
  // The argument true includes inactive children, so the label is found whether or not the button
  // is active.
  EXPECT_EQ(TextOf(rows[0]->button()->GetSceneObject()->GetComponentInChildren<engine::Text>(true)), "c__enhancement");
}

// --- change rows -------------------------------------------------------------------------------------

class ChangeRowsTest : public GrowthPanelsTest {
 protected:
  // Builds the change rows on a bare object under the overlay canvas, with no scene opened. The
  // target has to be set before any Update call, since the rows compare the new value with it. The
  // engine owns the object; the caller just borrows the pointer.
  GrowthChangesInfo* Holder(const Ptr& target) {
    engine::SceneObject* object = engine::SceneObject::Create("Holder");
    object->GetTransform()->SetParent(OutGame::OutGameManager::overlayCanvas());
    auto* holder = object->AddComponent<GrowthChangesInfo>();
    holder->SetTarget(target);
    return holder;
  }
};

// The same buddy, level 5 with 10 experience, is given two different gains in separate holders, so
// neither prediction is affected by the other.
TEST_F(ChangeRowsTest, LevelAndExperienceKeepOrRestartTheBar) {
  const auto buddy = OwnBuddy("b", 40, 5, 10);
  buddy->exp = 10;
  const auto entry = std::make_shared<CoreAssetContent>(buddy, Cond::None);
  GrowthChangesInfo* within = Holder(entry);
  // 10 held plus 10 gained stays within level 5, so the bar runs from 10 to 20. The flag false
  // selects the plain form with the bar, true the form that shows the gained amount.
  within->UpdateChangesLevelExp(10, false);
  const GrowthChangesLevelExp* row = within->changesLevelExp();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->isLevelUp());
  EXPECT_EQ(row->nowLevelText(), "5");
  EXPECT_EQ(row->newLevelText(), "5");
  EXPECT_EQ(row->newLevel()->GetColor(), kUnchanged);
  EXPECT_EQ(row->expBar()->nowExp(), 10) << "the bar keeps the experience held";
  EXPECT_EQ(row->expBar()->newExp(), 20);

  GrowthChangesInfo* across = Holder(entry);
  // 10 held plus 50 gained crosses two levels and ends at 7. The part of the bar filled in level 5
  // means nothing there, so it starts from 0.
  across->UpdateChangesLevelExp(50, false);
  row = across->changesLevelExp();
  EXPECT_TRUE(row->isLevelUp());
  EXPECT_EQ(row->newLevelText(), "7");
  EXPECT_EQ(row->newLevel()->GetColor(), kRise);
  EXPECT_EQ(row->expBar()->nowExp(), 0) << "a new level starts the bar empty";
  EXPECT_TRUE(Shown(row->expRoot()));
  EXPECT_FALSE(Shown(row->gettingExpRoot()));

  // The gained form, as the feeding preview shows it, refills the same row.
  across->UpdateChangesLevelExp(1234567, true);
  // The pointer comparison shows that the holder updates its row instead of adding a second one.
  // Both roots must switch together, or the two forms would overlap.
  EXPECT_EQ(across->changesLevelExp(), row);
  EXPECT_EQ(row->gettingExpText(), "1234567");
  EXPECT_FALSE(Shown(row->expRoot()));
  EXPECT_TRUE(Shown(row->gettingExpRoot()));
}

TEST_F(ChangeRowsTest, StatsShowAHundredthAndRise) {
  const auto weaponRecord = Weapon("a", 500, 1, 10);
  GrowthChangesInfo* holder = Holder(std::make_shared<CoreAssetContent>(weaponRecord, Cond::None));
  // Just the present hp is pinned to a number. The new hp is checked for its colour and for being
  // filled, so the test does not depend on the growth curve.
  holder->UpdateChangesHpApDp(100);
  const GrowthChangesHpApDp* row = holder->changesHpApDp();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nowHpText(), "123");
  EXPECT_EQ(row->newHp()->GetColor(), kRise);
  EXPECT_NE(row->newHpText(), "");
}

// The present limit is read from the weapon, 40 here, while the new one is worked out from the
// rarity and grow level tables, so the two need not follow from each other.
TEST_F(ChangeRowsTest, EvolutionLimitComesFromTheTablesWithinTheirBounds) {
  const auto weaponRecord = Weapon("a", 500, 1, 40);
  weaponRecord->grow_level = 2;
  const auto entry = std::make_shared<CoreAssetContent>(weaponRecord, Cond::None);
  GrowthChangesInfo* holder = Holder(entry);
  holder->UpdateChangesEvolutionLevel(3);
  const GrowthChangesEvolutionLevel* row = holder->changesEvolutionLevel();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nameText(), "s_modification_lv");
  EXPECT_EQ(row->nowLevelText(), "2");
  EXPECT_EQ(row->newLevelText(), "3");
  EXPECT_EQ(row->nowLimitText(), "40");
  EXPECT_EQ(row->newLimitText(), "80") << "rarity 4's 50 plus 30 at grow level 3";
  // Raising the evolution level fills a second row as well, the one naming the skill unlocked at
  // the new level.
  ASSERT_NE(holder->changesUnlockSkill(), nullptr);
  EXPECT_EQ(holder->changesUnlockSkill()->infoText(), "at 3");

  // Past the tables the limit stays the one the weapon has.
  holder->UpdateChangesEvolutionLevel(9);
  // row is still valid here because the holder refills the same object on each update.
  EXPECT_EQ(row->newLimitText(), "40");
  // Rarity 0 lies before the first entry of the base table, the other end of the bounds. The step
  // to grow level 3, which gave 80 above, now falls back to 40.
  entry->SetRarity(static_cast<GameDefine::Rarity>(0));
  holder->UpdateChangesEvolutionLevel(3);
  EXPECT_EQ(row->newLimitText(), "40");
}

// Levels 4 and 5 of skill 700 have cool times 5 and 4, so the texts for level and cool time run in
// opposite directions and a mix-up between them would show.
TEST_F(ChangeRowsTest, BuddySkillLevelShowsCoolTimeUnlessPassive) {
  const auto active = OwnBuddy("b", 43, 1, 10);
  active->skill_level = 4;
  GrowthChangesInfo* holder = Holder(std::make_shared<CoreAssetContent>(active, Cond::None));
  holder->UpdateChangesSkillLevel(5);
  const GrowthChangesSkillLevel* row = holder->changesSkillLevel();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nowLevelText(), "4");
  EXPECT_EQ(row->newLevelText(), "5");
  EXPECT_EQ(row->nowCtText(), "5");
  EXPECT_EQ(row->newCtText(), "4");
  EXPECT_EQ(row->newCt()->GetColor(), kRise) << "a shorter cool time is a rise";
  // The cool time is switched through the object that contains its text, so it is the parent's
  // flag that has to be checked, not the text's own.
  EXPECT_TRUE(row->newCt()->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(row->skillEffectText(), Utility::NameUtility::GetLinkSupportDescription(700, 5));

  // Skill 701 has cool time 3 at both levels. The passive flag hides the block, and the equal
  // values keep the unchanged colour even though it is hidden.
  const auto passive = OwnBuddy("p", 44, 1, 10);
  passive->skill_level = 1;
  GrowthChangesInfo* other = Holder(std::make_shared<CoreAssetContent>(passive, Cond::None));
  other->UpdateChangesSkillLevel(2);
  EXPECT_FALSE(other->changesSkillLevel()->newCt()->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(other->changesSkillLevel()->newCt()->GetColor(), kUnchanged) << "an unchanged cool time";
}

// The argument is a whole number of hundredths of a percent: 2500 becomes 25.00% and 0 still
// prints two decimals. The levels do not depend on it; the row goes from 3 to 4 whatever the
// chance.
TEST_F(ChangeRowsTest, PassiveRateInHundredthsOfAPercent) {
  const auto weaponRecord = Weapon("a", 500, 1, 10);
  weaponRecord->passive_skill_level = 3;
  GrowthChangesInfo* holder = Holder(std::make_shared<CoreAssetContent>(weaponRecord, Cond::None));
  for (const auto& [rate, shown] : std::vector<std::pair<int32_t, std::string>>{{2500, "25.00%"}, {10000, "100.00%"}, {0, "0.00%"}}) {
    holder->UpdateChangesPassiveSkillLevel(rate);
    EXPECT_EQ(holder->changesPassiveSkillLevel()->rateText(), shown) << rate;
  }
  EXPECT_EQ(holder->changesPassiveSkillLevel()->nowLevelText(), "3");
  EXPECT_EQ(holder->changesPassiveSkillLevel()->newLevelText(), "4");
  EXPECT_EQ(holder->changesPassiveSkillLevel()->informationText(), "to 4");
  // Rows of another asset kind stay unfilled.
  GrowthChangesInfo* buddyHolder = Holder(std::make_shared<CoreAssetContent>(OwnBuddy("b", 40, 1, 10), Cond::None));
  buddyHolder->UpdateChangesPassiveSkillLevel(2500);
  // The row object exists for a buddy, but nothing is written to it, because the passive level
  // belongs to weapons.
  EXPECT_EQ(buddyHolder->changesPassiveSkillLevel()->rateText(), "");
  holder->Clear();
  EXPECT_EQ(holder->changesPassiveSkillLevel(), nullptr);
}

// --- confirmation panel --------------------------------------------------------------------------------

TEST(GrowthConfirmationValue, FedWeaponsWorthAWarning) {
  struct Case {
    const char* name;
    int rarity;
    int exp, level, limit, growLevel, passive, master;
    bool modification;
    bool valuable;
  };
  // The first case is the plain weapon that gives no warning, and the others mostly change one
  // thing from it. Level limit, grow level and passive level are tried as modifications, where
  // rarity and master cannot be what causes the warning.
  const std::vector<Case> cases = {
      {"rarity 2, untouched", 2, 0, 1, 10, 0, 1, 510, false, false},
      {"rarity 2 with 1 exp", 2, 1, 1, 10, 0, 1, 510, false, true},
      {"rarity 3 in an enhancement", 3, 0, 1, 10, 0, 1, 510, false, true},
      {"rarity 3 in a modification", 3, 0, 1, 10, 0, 1, 510, true, false},
      {"at its level limit, modification", 2, 0, 10, 10, 0, 1, 510, true, true},
      {"grown once", 2, 0, 1, 10, 1, 1, 510, true, true},
      {"passive level 2", 2, 0, 1, 10, 0, 2, 510, true, true},
      {"same master, enhancement", 2, 0, 1, 10, 0, 1, 500, false, true},
      {"same master, modification", 2, 0, 1, 10, 0, 1, 500, true, false},
  };
  // The target needs just its master id, as the rule asks of it only whether a fed weapon is the
  // same one.
  CoreAssetContent target;
  target.SetMasterID(500);
  for (const Case& c : cases) {
    CoreAssetContent fed;
    fed.SetType(GameDefine::CoreAssetType::Soulbrand);
    fed.SetRarity(static_cast<GameDefine::Rarity>(c.rarity));
    fed.SetExp(c.exp);
    fed.SetLevel(c.level);
    fed.SetLevelLimit(c.limit);
    fed.SetMasterID(c.master);
    // Grow level and passive level travel on the weapon record, not on the content, so the record
    // has to be filled and attached for the rule to see them.
    auto record = std::make_shared<Ostrel::Network::Models::EntityUserWeapon>();
    record->grow_level = c.growLevel;
    record->passive_skill_level = c.passive;
    fed.SetSoulbrand(record);
    EXPECT_EQ(GrowthConfirmationPanel::IsValuable(fed, target, c.modification), c.valuable) << c.name;
  }
}

// One panel serves two forms: the two-argument call pays with fc, and the call with a text pays
// with buddy items. The balance is what remains after paying.
TEST_F(GrowthPanelsTest, CostFormsShowCostAndBalance) {
  Open();
  SetCurrency(1234567, 5);
  Detail()->SetCurrentContent(std::make_shared<CoreAssetContent>(OwnBuddy("b", 40, 1, 10), Cond::None));
  Detail()->OpenGrowthConfirmationPanel();
  GrowthConfirmationPanel* panel = Confirmation();
  ASSERT_NE(panel, nullptr);
  // 30 is the cost and 300 the experience bought: 1234567 - 30 leaves 1234537, shown without
  // separators.
  panel->SetParams(30, 300);
  EXPECT_EQ(TextOf(panel->cost()), "30");
  EXPECT_EQ(TextOf(panel->balance()), "1234537");
  EXPECT_EQ(TextOf(panel->decisionText()), "c_yes");
  EXPECT_TRUE(Shown(panel->fcPanel()));
  EXPECT_FALSE(Shown(panel->materialsPanel()));
  EXPECT_TRUE(panel->okButton()->Interactable());
  ASSERT_NE(panel->changesInfo()->changesLevelExp(), nullptr);

  // Removes the fc form before the panel is filled again for items.
  panel->Clear();
  // Three items of 25 experience give 75, which takes the buddy from level 1 to 4, and 5 - 3
  // leaves 2 items.
  panel->SetParams(3, 75, std::string("use them"));
  EXPECT_EQ(TextOf(panel->cost()), "3");
  EXPECT_EQ(TextOf(panel->balance()), "2");
  EXPECT_EQ(TextOf(panel->text()), "use them");
  EXPECT_EQ(TextOf(panel->decisionText()), "c__enhancement");
  EXPECT_EQ(panel->changesInfo()->changesLevelExp()->newLevelText(), "4");
}

// Awakening by materials with one short, then an item row on the same reused panel.
TEST_F(GrowthPanelsTest, AwakeningShortOfMaterialsThenByAnItem) {
  Open();
  Hold(3, 1);
  auto held = std::make_shared<User::ItemMap>();
  // Material 910 is held in the full amount of 3 and is the only one held. Its row reads "3 / 3",
  // yet one of the others is short, and that alone is enough to block the awakening.
  held->TryAdd(910, 3);
  User::SetMaterialItems(held);
  // The character starts at grow level 2, so the evolution row must predict 3 even while the
  // materials do not suffice.
  const auto character = std::make_shared<CoreAssetContent>(OwnCharacter(10, 1, 10, 2), Cond::None);
  auto rows = RowsFor(character, GrowthType::Awakening);
  ASSERT_EQ(rows.size(), 2U) << "rarity 5: materials and the third tier";
  rows[0]->OnClickDecideButton();
  GrowthConfirmationPanel* panel = Confirmation();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Approach()->selectedGrowthType(), GrowthType::Awakening);
  EXPECT_EQ(TextOf(panel->text()), "m_cad_awakening_material_can_not");
  EXPECT_FALSE(panel->okButton()->Interactable());
  EXPECT_FALSE(Shown(panel->alertText()));
  // 0 means no growth item is being used, which sets the materials form apart from an item row.
  EXPECT_EQ(panel->growthItemID(), 0);
  ASSERT_FALSE(panel->materialRows().empty());
  EXPECT_EQ(TextOf(panel->materialRows().front()->number()), "3 / 3");
  ASSERT_NE(panel->changesInfo()->changesEvolutionLevel(), nullptr);
  EXPECT_EQ(panel->changesInfo()->changesEvolutionLevel()->newLevelText(), "3");

  // Back returns to the approach selector; the item row fills the reused panel.
  Detail()->OnPressBack();
  Settle(20);
  // The rows are fetched again after going back, and the pointers from the first opening are not
  // used any more.
  rows = Approach()->rows();
  ASSERT_EQ(rows.size(), 2U);
  rows[1]->OnClickDecideButton();
  // It is the same panel object, so everything left by the materials form, such as the blocked
  // button and the item id 0, has to be overwritten.
  EXPECT_EQ(Confirmation(), panel);
  EXPECT_TRUE(panel->okButton()->Interactable());
  EXPECT_EQ(panel->growthItemID(), 3);
  EXPECT_EQ(TextOf(panel->text()), Utility::NameUtility::GetGrowItemName(3) + " wakes " + Utility::NameUtility::GetCharacterName(10));
  // One item was held and an awakening uses one, so nothing remains, and the button stays enabled
  // at a balance of 0.
  EXPECT_EQ(TextOf(panel->balance()), "0");
  EXPECT_EQ(TextOf(panel->decisionText()), "c__awakening");
}

TEST_F(GrowthPanelsTest, AmplificationItemRowFillsTheSkillLevelRow) {
  Open();
  Hold(4, 2);
  const auto buddy = OwnBuddy("b", 43, 1, 10);
  buddy->skill_level = 4;
  // Row 0 belongs to item 4, of which two are held: a cost of 1 leaves 1.
  RowsFor(std::make_shared<CoreAssetContent>(buddy, Cond::None), GrowthType::Amplification)[0]->OnClickDecideButton();
  GrowthConfirmationPanel* panel = Confirmation();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->growthItemID(), 4);
  EXPECT_EQ(TextOf(panel->cost()), "1");
  EXPECT_EQ(TextOf(panel->balance()), "1");
  EXPECT_EQ(TextOf(panel->decisionText()), "c__enhancement");
  ASSERT_NE(panel->changesInfo()->changesSkillLevel(), nullptr);
  EXPECT_EQ(panel->changesInfo()->changesSkillLevel()->newLevelText(), "5");
  // Amplification raises the skill level and gives no experience, so no level row may be created.
  EXPECT_EQ(panel->changesInfo()->changesLevelExp(), nullptr);
}

// An awakening's result: the character's titles, the grow-rank and limit lines, and the ability
// section placed below the upper block once the layout has settled.
TEST_F(GrowthPanelsTest, AwakeningResultPlacesTheAbilitiesBelowTheUpperBlock) {
  Open();
  Hold(3, 1);
  // Set for this test so that the limit can be worked out: rarity 5 takes 60 from the first table,
  // grow rank 3 takes 15 from the second, giving 75.
  growth->characterLevelLimitTable = {20, 30, 40, 50, 60, 70};
  growth->characterLevelLimitIncreasingTable = {0, 5, 10, 15, 20};
  const auto character = std::make_shared<CoreAssetContent>(OwnCharacter(10, 1, 10, 2), Cond::None);
  // Row 0 is the materials row and row 1 the item row; with item 3 held, the confirmation carries
  // a complete prediction.
  RowsFor(character, GrowthType::Awakening)[1]->OnClickDecideButton();
  ASSERT_NE(Confirmation(), nullptr);
  Detail()->OpenGrowthResultPanel();
  GrowthResultPanel* result = Result();
  ASSERT_NE(result, nullptr);
  // Called directly with the open confirmation, so the result panel is filled without a decision
  // or a request. Its old and new values come from that panel's change rows, which therefore have
  // to be filled first.
  result->ShowChanges(*Confirmation(), GrowthType::Awakening, false);
  EXPECT_EQ(TextOf(result->title1()), "m_cara_character");
  EXPECT_EQ(TextOf(result->title2()), "n_c_skill");
  EXPECT_EQ(TextOf(GrowthResultPanel::OldText(result->awakeningLevel())), "2");
  EXPECT_EQ(TextOf(GrowthResultPanel::NewText(result->awakeningLevel())), "3");
  EXPECT_EQ(TextOf(GrowthResultPanel::NewText(result->levelLimit())), "75") << "rarity 5's 60 plus 15 at rank 3";
  EXPECT_FALSE(Shown(result->modificationLevel()));
  EXPECT_FALSE(Shown(result->level()));
  ASSERT_NE(result->abilityPanel(), nullptr);
  EXPECT_TRUE(Shown(result->abilityPanel()));
  // The height of the upper content is known only once the layout has run, so the positions are
  // compared after some frames.
  Settle(3);
  const float upper = result->upper()->SizeDelta().y;
  EXPECT_FLOAT_EQ(upper, result->upperContent()->GetRect().height + GrowthResultPanel::UPPER_MARGIN);
  auto* abilities = dynamic_cast<engine::RectTransform*>(result->abilityPanel()->GetTransform());
  ASSERT_NE(abilities, nullptr);
  // The ability section moves down by the height of the upper block, and its size delta gives up
  // the same amount. Both must follow one value, or the two blocks would overlap or leave a gap.
  EXPECT_FLOAT_EQ(abilities->AnchoredPosition().y, -upper);
  EXPECT_FLOAT_EQ(abilities->SizeDelta().y, -upper);
}

// --- material selector ---------------------------------------------------------------------------------

TEST_F(GrowthPanelsTest, ModificationPickReplacesAndThePreviewFollows) {
  const auto target = Weapon("a", 500, 1, 10);
  target->grow_level = 1;
  // At grow level 1 a limit of 2 leaves room for exactly one more modification.
  target->grow_level_limit = 2;
  Weapon("c", 500, 1, 10);
  Weapon("d", 500, 1, 10);
  Weapon("x", 510, 1, 10);
  Open();
  auto rows = RowsFor(std::make_shared<CoreAssetContent>(target, Cond::None), GrowthType::Modification);
  ASSERT_EQ(rows.size(), 2U);
  rows[1]->OnClickDecideButton();
  Settle(30);
  GrowingItemSelector* selector = Materials();
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(selector->isOpen());
  EXPECT_FALSE(Detail()->growthApproachSelector()->isOpen());
  // Four weapons are owned: a is the target and x is in another group, so c and d remain.
  EXPECT_EQ(selector->scrollView()->numContents(), 2) << "the target and other groups are no feed";
  EXPECT_EQ(TextOf(selector->decideButtonText()), "c__modification");
  EXPECT_FALSE(selector->decideButton()->Interactable());

  Tap("c");
  // A modification takes a single weapon, so the second pick takes the place of the first instead
  // of joining it, and decide stays available.
  Tap("d");
  EXPECT_EQ(selector->selectedWeaponIds(), (std::vector<std::string>{"d"}));
  EXPECT_TRUE(selector->decideButton()->Interactable());
  ASSERT_NE(selector->changesPanel(), nullptr);
  Settle(30);
  EXPECT_TRUE(selector->changesPanel()->isOpen());
  ASSERT_NE(selector->changesPanel()->changes()->changesEvolutionLevel(), nullptr);
  EXPECT_EQ(selector->changesPanel()->changes()->changesEvolutionLevel()->newLevelText(), "2");

}

TEST_F(GrowthPanelsTest, FeedingTakesTwentyAndRefillingClearsThePicks) {
  const auto target = Weapon("a", 500, 1, 10);
  // One feed more than a single enhancement accepts, all of the target's master. Counting from 100
  // gives ids of equal length, f100 to f120.
  for (int i = 0; i < 21; ++i) Weapon("f" + std::to_string(100 + i), 500, 1, 10);
  Open();
  RowsFor(std::make_shared<CoreAssetContent>(target, Cond::None), GrowthType::Enhancement)[1]->OnClickDecideButton();
  Settle(30);
  GrowingItemSelector* selector = Materials();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->scrollView()->numContents(), 21);
  EXPECT_EQ(TextOf(selector->decideButtonText()), "c__enhancement");
  // A pick opens the preview with the gained experience; taking it back closes it.
  const std::string first = selector->iconSelector()->contents().front()->id();
  Tap(first);
  Settle(30);
  ASSERT_NE(selector->changesPanel(), nullptr);
  EXPECT_TRUE(selector->changesPanel()->isOpen());
  ASSERT_NE(selector->changesPanel()->changes()->changesLevelExp(), nullptr);
  EXPECT_TRUE(Shown(selector->changesPanel()->changes()->changesLevelExp()->gettingExpRoot()));
  Tap(first);
  // With nothing picked the selector returns no value at all, not an empty list.
  EXPECT_EQ(selector->GetSelectedContentIDs(), std::nullopt);
  EXPECT_FALSE(selector->decideButton()->Interactable());
  // The preview closes over some frames, so its state is checked after they have passed.
  Settle(30);
  EXPECT_FALSE(selector->changesPanel()->isOpen());
  // Clicks every entry through the icon selector instead of Tap, because Tap needs a grid row and
  // not each of the 21 entries must have one at once. The earlier pick was taken back, so the
  // count starts from zero.
  for (const Ptr& entry : selector->iconSelector()->contents()) selector->iconSelector()->ClickContent(nullptr, entry);
  EXPECT_EQ(selector->selectedWeaponIds().size(), 20U) << "the 21st pick is refused";
  // Filling the selector again, even for the same asset, starts a new choice: no earlier pick may
  // survive, and decide goes off with them.
  selector->SetParams(Detail()->currentContent());
  EXPECT_TRUE(selector->selectedWeaponIds().empty());
  EXPECT_FALSE(selector->decideButton()->Interactable());
}

// Modification by materials after the feeding selector was opened and left: the picks went with
// it, so the call sends the empty weapon id; the materials held in full enable decide.
TEST_F(GrowthPanelsTest, ModificationByMaterialsAfterLeavingTheSelector) {
  const auto target = Weapon("a", 500, 1, 10);
  target->grow_level = 1;
  target->grow_level_limit = 2;
  Weapon("c", 500, 1, 10);
  // Registered before the growth starts. The reply carries no weapon, which shows that the result
  // can be shown from the prediction.
  server.Always("/game_server/api/weapons/grow_level_up.mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", Json::object()}}));
  const auto entry = std::make_shared<CoreAssetContent>(target, Cond::None);
  std::optional<std::array<GrowthConsumptionMaterial::Data, 4>> needed;
  // Asks the asset itself what it needs, so the holdings match the requirement whatever the master
  // rows say.
  entry->GetEvolutionMaterialsInfo(needed);
  ASSERT_TRUE(needed);
  auto held = std::make_shared<User::ItemMap>();
  // There are four slots and unused ones have item id 0, so those are skipped. Exactly the
  // required amount is held, which is the smallest holding that enables decide.
  for (const auto& m : *needed)
    if (m.itemID != 0) held->TryAdd(m.itemID, m.consumption);
  User::SetMaterialItems(held);
  Open();

  RowsFor(entry, GrowthType::Modification)[1]->OnClickDecideButton();
  Settle(30);
  Tap("c");
  ASSERT_EQ(Materials()->selectedWeaponIds(), (std::vector<std::string>{"c"}));
  Detail()->OnPressBack();
  Settle(30);
  // Leaving the selector must clear its picks. Otherwise weapon c would still be selected when the
  // materials are confirmed, and could be sent along with them.
  EXPECT_TRUE(Materials()->selectedWeaponIds().empty());
  ASSERT_TRUE(Detail()->growthApproachSelector()->isOpen());

  Approach()->rows()[0]->OnClickDecideButton();
  GrowthConfirmationPanel* panel = Confirmation();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TextOf(panel->text()), "m_cad_modification_material");
  EXPECT_TRUE(panel->okButton()->Interactable());
  // The alert appears when the materials suffice; in the awakening test above, where they fall
  // short, it stays hidden.
  EXPECT_TRUE(Shown(panel->alertText()));
  EXPECT_EQ(TextOf(panel->decisionText()), "c__modification");
  ASSERT_NE(panel->changesInfo()->changesEvolutionLevel(), nullptr);
  EXPECT_EQ(panel->changesInfo()->changesEvolutionLevel()->newLevelText(), "2");
  panel->OnClickDecide();
  // The result appears only after the reply has been handled, so the request is certain to be
  // recorded by the time it is read.
  ASSERT_TRUE(Until([&] { return Result() != nullptr; }));
  const auto messages = MessagesTo("/game_server/api/weapons/grow_level_up.mpac");
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0]["material_weapon_id"], "");
  Settle(5);
  EXPECT_EQ(TextOf(Result()->title1()), "m_carm_soulbrand");
  EXPECT_TRUE(Shown(Result()->modificationLevel()));
  EXPECT_TRUE(Shown(Result()->levelLimit()));
}

// --- whole growths ----------------------------------------------------------------------------------------

// Feeding three weapons: the request takes them in pick order before decide's close clears
// them, the confirmation warns of the same master id and caps three 40 % chances at 100 %, the
// result shows the predicted lines a frame after it starts, with the level-up sound once.
TEST_F(GrowthPanelsTest, FeedingFromTheRowToTheResult) {
  const auto target = Weapon("a", 500, 1, 10);
  target->passive_skill_level = 1;
  target->grow_level_limit = 2;
  for (const char* id : {"c", "d", "e"}) {
    const auto fed = Weapon(id, 500, 1, 10);
    // Three feeds of 150 give 450 experience in total.
    fed->level_up_material_exp = 150;
    fed->passive_skill_level = 1;
  }
  // The reply raises the passive level from 1 to 2. The chance can only be predicted, so the
  // result has to learn the outcome from here.
  server.Always("/game_server/api/weapons/level_up.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"weapon", {{"id", "a"}, {"mst_weapon_id", 500}, {"level", 3},
                                                                 {"level_limit", 10}, {"passive_skill_level", 2}}}}}}));
  Open();
  // The header is a single shared object, so one is created only if none exists yet.
  if (!OutGame::CommonHeader::IsExist()) engine::SceneObject::Create("CommonHeader")->AddComponent<OutGame::CommonHeader>();
  // Cleared first, so that the flag found set at the end must come from this growth.
  OutGame::CommonHeader::instance()->SetIsDirty(false);
  RowsFor(std::make_shared<CoreAssetContent>(target, Cond::None), GrowthType::Enhancement)[1]->OnClickDecideButton();
  Settle(30);
  // The order e, c, d matches neither the order of creation nor that of the ids, so a request in
  // any other order than the picking order would show.
  for (const char* id : {"e", "c", "d"}) Tap(id);
  ASSERT_EQ(Materials()->selectedWeaponIds(), (std::vector<std::string>{"e", "c", "d"}));
  Materials()->OnClickDecideButton();
  Settle(30);
  GrowthConfirmationPanel* panel = Confirmation();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->soulbrandAlertText())) << "same master id in an enhancement";
  EXPECT_EQ(panel->materialRows().size(), 3U);
  ASSERT_NE(panel->changesInfo()->changesPassiveSkillLevel(), nullptr);
  EXPECT_EQ(panel->changesInfo()->changesPassiveSkillLevel()->rateText(), "100.00%") << "three 40 % chances cap at 100 %";
  // The preview may still be on its way out; what is ruled out is that it is both open and
  // finished opening.
  EXPECT_FALSE(Materials()->changesPanel()->isOpen() && Materials()->changesPanel()->isOpened());

  // Forgets the sounds of opening and picking, so that the counts below belong to the result
  // alone.
  sounds->played.clear();
  panel->OnClickDecide();
  // Checked straight after the press, before any frame runs: the picks are already gone, yet the
  // request below still carries three ids. They must therefore be read before the selector closes.
  EXPECT_TRUE(Materials()->selectedWeaponIds().empty()) << "decide closes the selector, which clears its picks";
  ASSERT_TRUE(Until([&] { return Result() != nullptr; }));
  const auto messages = MessagesTo("/game_server/api/weapons/level_up.mpac");
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0]["material_weapon_ids"], Json::array({"e", "c", "d"}));
  EXPECT_EQ(messages[0]["use_fc"], 0);

  GrowthResultPanel* result = Result();
  // No sound may have played when the panel has just appeared. Two single frames then start it and
  // show its lines, and the check after 30 more frames makes sure it does not play again.
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), GrowthResultPanel::SE_LEVEL_UP), 0);
  Step(1, 1.0F / 60);
  Step(1, 1.0F / 60);
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), GrowthResultPanel::SE_LEVEL_UP), 1);
  Settle(30);
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), GrowthResultPanel::SE_LEVEL_UP), 1);
  EXPECT_EQ(TextOf(result->title1()), "m_care_soulbrand");
  EXPECT_TRUE(Shown(result->level()));
  EXPECT_EQ(TextOf(GrowthResultPanel::OldText(result->level())), "1");
  // Compared with the confirmation's prediction and not with a fixed level, so both panels must
  // agree on what the player was promised.
  EXPECT_EQ(TextOf(GrowthResultPanel::NewText(result->level())), panel->changesInfo()->changesLevelExp()->newLevelText());
  EXPECT_EQ(GrowthResultPanel::NewText(result->level())->GetColor(), kRise);
  EXPECT_TRUE(Shown(result->hp()));
  EXPECT_TRUE(Shown(result->weaponPassiveLevel())) << "the reply raised the passive level";
  EXPECT_EQ(TextOf(GrowthResultPanel::NewText(result->weaponPassiveLevel())), "2");
  EXPECT_FALSE(Shown(result->modificationLevel()));
  EXPECT_TRUE(OutGame::CommonHeader::instance()->isDirty());
  // The upper block took the height of its filled lines.
  EXPECT_FLOAT_EQ(result->upper()->SizeDelta().y, result->upperContent()->GetRect().height + GrowthResultPanel::UPPER_MARGIN);
  // Rules out an upper block of height zero, for which the comparison above would hold with the
  // margin alone.
  EXPECT_GT(result->upperContent()->GetRect().height, 0.0F);
}

// A buddy from level 5 to 7 by two items through the console: use_exp 2, use_fc 0, and a result
// with the buddy's title, the stat lines and a bar whose current and new values are the
// predicted experience.
TEST_F(GrowthPanelsTest, BuddyItemsThroughTheConsoleToTheResult) {
  const auto buddy = OwnBuddy("b", 40, 5, 10);
  // No fc and five buddy items, so the item row is the one that can be used.
  SetCurrency(0, 5);
  server.Always("/game_server/api/buddies/level_up.mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", Json::object()}}));
  Open();
  const auto rows = RowsFor(std::make_shared<CoreAssetContent>(buddy, Cond::None), GrowthType::Enhancement);
  ASSERT_EQ(rows.size(), 2U);
  rows[1]->OnClickDecideButton();
  Settle(30);
  EnhancementConsole* console = Console();
  ASSERT_NE(console, nullptr);
  // Each press adds one item. Two items are 2 * 25 = 50 experience, which takes the buddy from
  // level 5 to 7.
  console->OnClickPlusMinus(1);
  console->OnClickPlusMinus(1);
  ASSERT_NE(console->changes()->changesLevelExp(), nullptr);
  EXPECT_EQ(console->changes()->changesLevelExp()->newLevelText(), "7");
  console->OnClickDecide();
  // The console hands over to the confirmation across several frames, so the test waits until the
  // panel is there and open.
  ASSERT_TRUE(Until([&] { return Confirmation() && Detail()->growthConfirmationPanel()->isOpen(); }));
  GrowthConfirmationPanel* panel = Confirmation();
  EXPECT_EQ(TextOf(panel->cost()), "2");
  EXPECT_EQ(TextOf(panel->balance()), "3");
  EXPECT_EQ(TextOf(panel->text()), "m_cad_enhancement_item");
  panel->OnClickDecide();
  // The scene's own enhancement motion plays once before the result comes.
  auto motion = [] { return OutGame::OutGameManager::Instance()->canvas()->GetTransform()->Find("EnhancementMotion(Clone)"); };
  // Looks the motion up by name on each call, so the same function can wait for it to appear and
  // later confirm that it is gone.
  ASSERT_TRUE(Until([&] { return motion() != nullptr; }));
  // The order matters here: while the motion exists there must be no result yet, and once the
  // result is there the motion must have been removed.
  EXPECT_EQ(Result(), nullptr);
  ASSERT_TRUE(Until([&] { return Result() != nullptr; }));
  EXPECT_EQ(motion(), nullptr);
  const auto messages = MessagesTo("/game_server/api/buddies/level_up.mpac");
  ASSERT_EQ(messages.size(), 1U);
  // use_exp counts items, not experience: it is 2, although the gain is 50.
  EXPECT_EQ(messages[0]["use_exp"], 2);
  EXPECT_EQ(messages[0]["use_fc"], 0);
  Settle(5);
  GrowthResultPanel* result = Result();
  EXPECT_EQ(TextOf(result->title1()), "m_care_buddy");
  EXPECT_EQ(TextOf(GrowthResultPanel::OldText(result->level())), "5");
  EXPECT_EQ(TextOf(GrowthResultPanel::NewText(result->level())), "7");
  for (engine::SceneObject* line : {result->hp(), result->ap(), result->dp()}) EXPECT_TRUE(Shown(line));
  EXPECT_FALSE(Shown(result->weaponPassiveLevel()));
  auto* bar = result->exp()->GetComponentInChildren<QoUI::ExpBar>(true);
  ASSERT_NE(bar, nullptr);
  // The growth is finished by now, so the bar rests at the value the confirmation predicted.
  // Current and new are equal, and no further gain is drawn.
  EXPECT_EQ(bar->nowExp(), panel->changesInfo()->changesLevelExp()->expBar()->newExp());
  EXPECT_EQ(bar->newExp(), bar->nowExp());
}

}  // namespace
}  // namespace coreassets_test
