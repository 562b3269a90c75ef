/*
 * Fills the ability, status, basic info and personal ability panels and the character camera from
 * small master tables, then compares the texts, active flags and positions they end with. The
 * fixture adds skill rows to the shared tables and calls Apply; a test then wires a panel's public
 * fields by hand and passes it a CoreAssetContent through SetParams. Fields must be wired before
 * that call. The encyclopedia and pop-up tests also put a DataBase stub in the service slot before
 * the panel exists. Several tests refill one panel with another kind of entry, so state left over
 * from the previous fill shows up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "outgame/coreassets/AbilityPanel.h"
#include "outgame/coreassets/BasicInfoPanel.h"
#include "outgame/coreassets/CoreAssetCharacterCameraControll.h"
#include "outgame/coreassets/ICoreAssetViews.h"
#include "outgame/coreassets/PersonalAbilityPanel.h"
#include "outgame/coreassets/StatusPanel.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "ui/TEMPLATE_TYPE.h"

namespace coreassets_test {
namespace {

using namespace OutGame::CoreAssets;
using Ptr = std::shared_ptr<const CoreAssetContent>;

struct DataBase : IDataBaseScene {
  std::vector<int32_t> collected;
  Ptr current;
  bool IsCollectedCoreAssetContent(const CoreAssetContent& c) const override {
    // Matches on the master ID alone, not on the kind of asset: with 41 in the list, a buddy 41
    // and a weapon 41 would both count as collected.
    return std::find(collected.begin(), collected.end(), c.masterID()) != collected.end();
  }
  Ptr currentContent() const override { return current; }
};

// A null object counts as inactive, so EXPECT_FALSE(Active(x)) also passes for a field that was
// never assigned. It reads the object's own flag, so a hidden parent makes no difference.
bool Active(const engine::SceneObject* o) { return o && o->ActiveSelf(); }
// The same check for a component reference, answered by the object the component sits on.
template <class T>
bool Active(const engine::Ref<T>& c) {
  return c && c->GetSceneObject()->ActiveSelf();
}

// Runs on the lobby shell, whose overlay canvas is the parent of the panels built here. The skill
// rows added in SetUp are shared by the tests below, so changing an ID or type there changes the
// expected texts.
class InformationPanelsTest : public CoreAssetsTestOn<OutGame::testing::LobbyShellTest> {
 protected:
  void SetUp() override {
    // Must come first: the lines below index into buddy, weapon and weapon group tables that this
    // method does not fill itself.
    CoreAssetsTestOn::SetUp();
    // Skills: character 10's set at grow rank 0 fills slots 1 and 3; buddy 40's link support of
    // type 2, buddy 41's of type 0; weapon 500 with a burst and one passive skill.
    auto set = std::make_shared<Master::mst_character_skill_sets>();
    set->mst_character_id = 10;
    // Slot 2 stays unset on purpose for the row test, which needs a gap between two filled slots
    // and still expects two rows.
    set->mst_character_skill_id_slot1 = 71;
    set->mst_character_skill_id_slot3 = 73;
    skill->mst_character_skill_sets.push_back(set);
    for (int id : {71, 73}) {
      auto s = std::make_shared<Master::mst_character_skills>();
      s->id = id;
      // Gives each skill its own turn value: 71 - 70 = 1 and 73 - 70 = 3. The second row is later
      // expected to read "3".
      s->cool_time = id - 70;
      skill->mst_character_skills.push_back(s);
    }
    // Pairs of skill ID and link support type. The type decides whether the status panel shows the
    // buddy's category and element, so one buddy of either sort is needed.
    for (auto [id, type] : {std::pair{400, 2}, std::pair{410, 0}}) {
      auto s = std::make_shared<Master::mst_buddy_skills>();
      s->id = id;
      s->skill_type_id = type;
      skill->mst_buddy_skills.push_back(s);
    }
    // Positions 0 and 1 stand for buddies 40 and 41, so reordering the base tables would swap the
    // link supports.
    person->mst_buddies[0]->mst_buddy_skill_id = 400;
    person->mst_buddies[1]->mst_buddy_skill_id = 410;
    // These two values come back in the status test as the keys "n_gac2" and "n_element3".
    person->mst_buddies[1]->physics_element_type = 2;
    person->mst_buddies[1]->element_type = 3;
    // The second passive slot is left alone; the weapon test relies on it being empty.
    weapon->mst_weapons[0]->mst_weapon_passive_skill_id1 = 61;
    // The burst hangs on the weapon's group, while the passive above hangs on the weapon itself.
    // Both IDs need a matching row in the skill tables, added below.
    weapon->mst_weapon_groups[0]->mst_weapon_skill_id = 7;
    auto burst = std::make_shared<Master::mst_weapon_skills>();
    burst->id = 7;
    burst->cost = 3;
    skill->mst_weapon_skills.push_back(burst);
    auto passive = std::make_shared<Master::mst_weapon_passive_skills>();
    passive->id = 61;
    skill->mst_weapon_passive_skills.push_back(passive);
    // Comes after the last row is added. A test that adds more rows later calls it again before
    // building its panel.
    Apply();
  }

  static engine::SceneObject* Child(const std::string& name, engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform()->SetParent(parent, false);
    return o;
  }
  // Makes a panel directly under the overlay canvas. The RectTransform goes on before the panel
  // component because tests cast the panel's transform to it and use the result without a null
  // check.
  template <class T>
  T* Panel(const std::string& name) {
    engine::SceneObject* o = Child(name, OutGame::OutGameManager::overlayCanvas());
    o->AddComponent<engine::RectTransform>();
    return o->AddComponent<T>();
  }
  static engine::Text* TextUnder(engine::SceneObject* parent, const std::string& name) {
    return Child(name, parent->GetTransform())->AddComponent<engine::Text>();
  }
  static engine::SceneObject* Holder(engine::SceneObject* parent, const std::string& name) {
    return Child(name, parent->GetTransform());
  }
  // Character and buddy rows go straight under their roots, while the weapon root gets two
  // parents, so burst rows and passive rows can be counted apart.
  AbilityPanel* MakeAbilityPanel() {
    auto* panel = Panel<AbilityPanel>("AbilityPanel");
    engine::SceneObject* o = panel->GetSceneObject();
    panel->titleText = TextUnder(o, "Title");
    panel->characterRoot = Holder(o, "Character");
    panel->buddyRoot = Holder(o, "Buddy");
    panel->soulbrandRoot = Holder(o, "Soulbrand");
    panel->characterRowParent = panel->characterRoot->GetTransform();
    panel->buddyRowParent = panel->buddyRoot->GetTransform();
    panel->soulbrandRowParent = Holder(panel->soulbrandRoot.Get(), "Burst")->GetTransform();
    panel->resonanceParent = Holder(panel->soulbrandRoot.Get(), "Resonance")->GetTransform();
    return panel;
  }
  // Collects the active rows among the direct children, in child order, so rows[0] is the first
  // one. ChildCount alone would not do, since it also counts children that are not shown.
  static std::vector<AbilityListContent*> ShownRows(engine::Transform* parent) {
    std::vector<AbilityListContent*> rows;
    for (int i = 0; i < parent->ChildCount(); ++i)
      if (auto* row = parent->GetChild(i)->GetSceneObject()->GetComponent<AbilityListContent>(); row && row->GetSceneObject()->ActiveSelf())
        rows.push_back(row);
    return rows;
  }
};

// The empty slot 2 must not leave a gap: skills 71 and 73 become rows 0 and 1, and the separator
// is missing on the first row only.
TEST_F(InformationPanelsTest, CharacterSkillsInSlotsOneAndThreeShowTwoRowsTheFirstWithoutALine) {
  auto* panel = MakeAbilityPanel();
  auto entry = std::make_shared<CoreAssetContent>(OwnCharacter(10, 1, 60), Cond::None);
  panel->SetParams(*entry, false);
  EXPECT_EQ(panel->titleText->GetText(), "n_c_skill");
  EXPECT_TRUE(Active(panel->characterRoot.Get()));
  EXPECT_FALSE(Active(panel->buddyRoot.Get()));
  const auto rows = ShownRows(panel->characterRowParent.Get());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->nameText->GetText(), "ab_name_00071");
  // Skill 73 has a cool time of 3, so this also proves that the second row is slot 3's skill.
  EXPECT_EQ(rows[1]->turnValueText->GetText(), "3");
  EXPECT_FALSE(Active(rows[0]->separator.Get()));
  EXPECT_TRUE(Active(rows[1]->separator.Get()));
  auto* rect = dynamic_cast<engine::RectTransform*>(panel->GetTransform());
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -44.0F);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, -264.0F);

  panel->SetParams(*entry, true);
  // The two rows of the first fill are still children at this point, so 2 + 2 = 4. Code that reads
  // this parent after a refill cannot take the child count for the number of skills.
  EXPECT_EQ(panel->characterRowParent->ChildCount(), 4) << "rows are made again on each fill";
}

TEST_F(InformationPanelsTest, AWeaponWithAnEmptySecondPassiveSlotShowsTheBurstAndOnePassive) {
  auto* panel = MakeAbilityPanel();
  auto w = OwnWeapon("w", 500, 1, 10);
  // Shown as it is in the passive row's level text below.
  w->passive_skill_level = 4;
  panel->SetParams(CoreAssetContent(w, Cond::None), false);
  EXPECT_EQ(panel->titleText->GetText(), "n_g_skill");
  const auto bursts = ShownRows(panel->soulbrandRowParent.Get());
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->nameText->GetText(), "bs_name_00007");
  EXPECT_EQ(bursts[0]->turnLabelText->GetText(), "s_turn_cost");
  EXPECT_FALSE(Active(bursts[0]->separator.Get()));
  const auto passives = ShownRows(panel->resonanceParent.Get());
  ASSERT_EQ(passives.size(), 1u);
  EXPECT_EQ(passives[0]->levelValueText->GetText(), "4");
  EXPECT_FALSE(passives[0]->iconImage->Enabled());
  // Two children against one shown row: the empty second slot has a child too, but it does not
  // count as shown.
  EXPECT_EQ(panel->resonanceParent->ChildCount(), 2);

  // Refills the panel that just showed a weapon, so the buddy layout has to replace the previous
  // position.
  auto b = OwnBuddy("b", 41, 1, 10);
  b->skill_level = 2;
  panel->SetParams(CoreAssetContent(b, Cond::None), false);
  EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(panel->GetTransform())->AnchoredPosition().y, 30.0F);
  EXPECT_EQ(ShownRows(panel->buddyRowParent.Get()).size(), 0u) << "no level row for level 2";
}

// Buddy 40 has a link support of type 2 and gets the "nothing" labels with its category icon
// hidden; buddy 41 has type 0 and gets its real category and element.
TEST_F(InformationPanelsTest, BuddyStatusShowsTypeAndElementOnlyForAttackingLinkSupports) {
  auto* panel = Panel<StatusPanel>("StatusPanel");
  engine::SceneObject* o = panel->GetSceneObject();
  panel->hpText = TextUnder(o, "Hp");
  panel->categoryText = TextUnder(o, "Category");
  panel->elementText = TextUnder(o, "Element");
  panel->categoryIcon = Holder(o, "CategoryIcon")->AddComponent<engine::Image>();
  panel->elementIcon = Holder(o, "ElementIcon")->AddComponent<engine::Image>();
  panel->weaponHolder = Holder(o, "Weapon");
  panel->formRow = Holder(o, "Form");
  panel->criticalHolder = Holder(o, "Critical");
  auto typeTwo = OwnBuddy("b2", 40, 1, 10);
  // Status values are shown in hundreds with the rest dropped: 12345 / 100 gives "123". A rounding
  // change would not show with this number, but a changed divisor would.
  typeTwo->vitality = 12345;
  panel->SetParams(std::make_shared<CoreAssetContent>(typeTwo, Cond::None));
  EXPECT_EQ(panel->hpText->GetText(), "123");
  EXPECT_EQ(panel->categoryText->GetText(), "m_gac_type_nothing");
  EXPECT_EQ(panel->elementText->GetText(), "m_element_nothing");
  EXPECT_FALSE(Active(panel->categoryIcon));
  EXPECT_FALSE(Active(panel->formRow.Get()));
  EXPECT_FALSE(Active(panel->criticalHolder.Get()));
  // The same panel is filled again, so the texts must change from the "nothing" labels to real
  // ones and the element icon must be active.
  panel->SetParams(std::make_shared<CoreAssetContent>(OwnBuddy("b0", 41, 1, 10), Cond::None));
  EXPECT_EQ(panel->categoryText->GetText(), "n_gac2");
  EXPECT_EQ(panel->elementText->GetText(), "n_element3");
  EXPECT_TRUE(Active(panel->elementIcon));
}

// Adds a builder for the basic info panel and keeps the skill rows of the base fixture.
class BasicInfoPanelTest : public InformationPanelsTest {
 protected:
  // Puts the panel one level deeper than Panel does, under a holder with its own RectTransform. No
  // field for the fixed weapon icon is wired here; the panel supplies that icon itself.
  BasicInfoPanel* Make() {
    engine::SceneObject* holder = Child("Detail", OutGame::OutGameManager::overlayCanvas());
    holder->AddComponent<engine::RectTransform>();
    engine::SceneObject* o = Child("BasicInfo", holder->GetTransform());
    o->AddComponent<engine::RectTransform>();
    auto* panel = o->AddComponent<BasicInfoPanel>();
    panel->nameText = TextUnder(o, "Name");
    panel->levelText = TextUnder(o, "Level");
    panel->levelLimitText = TextUnder(o, "LevelLimit");
    panel->affiliationText = TextUnder(o, "Affiliation");
    panel->serifText = TextUnder(o, "Serif");
    panel->rarityImage = Holder(o, "Rarity")->AddComponent<engine::Image>();
    panel->characterHolder = Holder(o, "CharacterOnly");
    panel->statusHolder = Holder(o, "Status");
    panel->changeViewIcon = Holder(o, "ChangeView");
    panel->button = o->AddComponent<engine::Button>();
    return panel;
  }
};

// Three fills of one panel: an ordinary character, the player character (ID 1) and a weapon. Each
// step undoes something the one before it switched.
TEST_F(BasicInfoPanelTest, OthersShowTheirFixedWeaponAndThePlayerCharacterThePlayersNameWithoutRarity) {
  auto* panel = Make();
  panel->SetParams(std::make_shared<CoreAssetContent>(OwnCharacter(10, 12, 60), Cond::None));
  EXPECT_EQ(panel->nameText->GetText(), "nc0010");
  EXPECT_EQ(panel->levelLimitText->GetText(), "/ 60");
  // Stops the test on null, because the lines below dereference the icon.
  ASSERT_NE(panel->fixedWeaponIcon(), nullptr);
  EXPECT_TRUE(panel->fixedWeaponIcon()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(panel->fixedWeaponIcon()->GetTransform()->Parent(), panel->GetTransform());
  EXPECT_EQ(panel->fixedWeaponIcon()->itemID(), 500);
  panel->SetParams(std::make_shared<CoreAssetContent>(OwnCharacter(1, 5, 60), Cond::None));
  EXPECT_EQ(panel->nameText->GetText(), Ostrel::Network::User::name());
  EXPECT_FALSE(Active(panel->rarityImage));
  // The icon is hidden, not removed: the pointer is still used here after the change to the player
  // character.
  EXPECT_FALSE(panel->fixedWeaponIcon()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Active(panel->characterHolder.Get()));
  panel->SetParams(std::make_shared<CoreAssetContent>(OwnWeapon("w", 500, 1, 10), Cond::None));
  EXPECT_FALSE(Active(panel->characterHolder.Get()));
  // The player character had hidden the rarity image, so this checks that the next entry brings it
  // back.
  EXPECT_TRUE(Active(panel->rarityImage));
}

TEST_F(BasicInfoPanelTest, InTheEncyclopediaACollectedEntryOpensOnItsLine) {
  auto dataBase = std::make_shared<DataBase>();
  // Buddy 41 and character 1 are collected and buddy 40 is not. With 1 in the list, the last case
  // below can only be locked because it is the player character, not because it is uncollected.
  dataBase->collected = {41, 1};
  // Set before the panel is made and filled, since whether an entry is collected is answered by
  // this service.
  app::ServiceSlot<IDataBaseScene>::Set(dataBase);
  auto* panel = Make();
  panel->SetParams(std::make_shared<CoreAssetContent>(OwnBuddy("b", 41, 1, 10), Cond::DataBase));
  EXPECT_FALSE(panel->isStatus());
  EXPECT_TRUE(Active(panel->serifText));
  // The master ID is padded to four digits in the key, so 41 becomes 0041.
  EXPECT_EQ(panel->serifText->GetText(), "bd_buddy_serif_0041");
  EXPECT_TRUE(panel->button->Interactable());
  // Switches from the line to the status, which leaves the panel in status view for the next fill.
  panel->OnTapChangeView();
  EXPECT_TRUE(panel->isStatus());
  EXPECT_TRUE(Active(panel->statusHolder.Get()));

  panel->SetParams(std::make_shared<CoreAssetContent>(OwnBuddy("u", 40, 1, 10), Cond::DataBase));
  EXPECT_TRUE(panel->isStatus());
  EXPECT_FALSE(Active(panel->serifText));
  EXPECT_FALSE(Active(panel->changeViewIcon.Get()));
  EXPECT_FALSE(panel->button->Interactable()) << "an uncollected entry's button does nothing";

  panel->SetParams(std::make_shared<CoreAssetContent>(OwnCharacter(1, 5, 60), Cond::DataBase));
  EXPECT_TRUE(panel->isStatus()) << "the player character never shows its line";
  EXPECT_FALSE(Active(panel->serifText));
  EXPECT_FALSE(panel->button->Interactable());
  // Resetting must not bring up the line for the player character either: the status stays
  // visible.
  panel->ResetView();
  EXPECT_TRUE(Active(panel->statusHolder.Get()));
}

// This panel gets no SetParams call. It takes its entry from the scene's currentContent, so the
// tables, the stub and its current entry must all be ready before the template is instantiated.
TEST_F(InformationPanelsTest, ThePersonalAbilityPopUpListsThePassiveSkillsOfTheShownEntry) {
  auto set = std::make_shared<Master::mst_character_passive_skill_sets>();
  set->mst_character_id = 10;
  set->mst_character_skill_id_slot1 = 5;
  set->mst_character_skill_id_slot2 = 6;
  skill->mst_character_passive_skill_sets.push_back(set);
  for (int id : {5, 6}) {
    auto p = std::make_shared<Master::mst_character_passive_skills>();
    p->id = id;
    skill->mst_character_passive_skills.push_back(p);
  }
  // Needed again because the passive skill rows were added after SetUp had applied its own.
  Apply();
  auto dataBase = std::make_shared<DataBase>();
  dataBase->current = std::make_shared<CoreAssetContent>(OwnCharacter(10, 1, 60), Cond::DataBase);
  app::ServiceSlot<IDataBaseScene>::Set(dataBase);
  auto* panel = OutGame::OutGameManager::InstantiateTemplate<PersonalAbilityPanel>(OutGame::TEMPLATE_TYPE::PersonalAbilityPanel,
                                                                                  OutGame::OutGameManager::overlayCanvas());
  ASSERT_NE(panel, nullptr);
  engine::Transform* rows = panel->descriptionParent.Get();
  ASSERT_EQ(rows->ChildCount(), 2);
  // Child 1 is slot 2's skill, number 6. The name is on the row object and the description on the
  // row's first child, so moving either in the template breaks these lookups.
  EXPECT_EQ(rows->GetChild(1)->GetSceneObject()->GetComponent<engine::Text>()->GetText(), "cs_name_6");
  EXPECT_EQ(rows->GetChild(1)->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText(), "cs_text_6");
}

TEST_F(InformationPanelsTest, TheCameraGoesToTheHeadPlusTheOffset) {
  engine::SceneObject* model = engine::SceneObject::Create("Model");
  model->GetTransform()->SetPosition(engine::Vector3(1, 0, 0));
  // The head sits below the hips, not directly below the model, so a search of the model's direct
  // children would miss it.
  engine::SceneObject* hips = Child("joint_Hips", model->GetTransform());
  engine::SceneObject* head = Child("joint_Head", hips->GetTransform());
  head->GetTransform()->SetLocalPosition(engine::Vector3(0, 2, 0));
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<CoreAssetCharacterCameraControll>();
  // The head ends up at (1, 2, 0): the model gives x = 1 and the head's local position y = 2.
  // Adding this offset gives the expected (1, 2.5, -3).
  camera->cameraOffset = engine::Vector3(0, 0.5F, -3);
  camera->SetCameraPosition(model->GetTransform());
  EXPECT_EQ(camera->target(), head->GetTransform());
  const engine::Vector3 at = camera->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_FLOAT_EQ(at.y, 2.5F);
  EXPECT_FLOAT_EQ(at.z, -3);
  camera->ResetCamera();
  EXPECT_FLOAT_EQ(camera->GetTransform()->LocalPosition().y, 0);
}

}  // namespace
}  // namespace coreassets_test
