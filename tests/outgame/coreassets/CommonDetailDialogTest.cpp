/*
 * Opens real detail dialogs from hand-built content data and reads the resulting texts, headlines,
 * row counts and visibility back out of the scene. Open creates a dialog and steps frames until it
 * reports itself open, and the small readers above the tests then inspect the hierarchy. Expected
 * texts are mostly message keys such as c_parameter_nothing. The last two tests cover the dialog's
 * end of life and the way in through the lobby's service and an icon's long press.
 */
#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "engine/ui/Scrollbar.h"
#include "outgame/coreassets/CommonDetailDialog.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "platform/DateTime.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/ICommonDetailDialog.h"

namespace {

using OutGame::CommonDetailDialog;
using OutGame::CommonDetailHeadline;
using OutGame::CommonDetailSkillParamContent;
using GameDefine::MasterItemType;
using Data = ui::CommonDetailContentData;

// Tests the whole chain of parents, so an active object under a hidden parent counts as not shown.
// A null component counts as not shown too.
bool Shown(engine::Component* c) { return c && c->GetSceneObject()->ActiveInHierarchy(); }
// Looks at the parent's own active flag, because a status row is hidden as a whole while its label
// stays active. The component must have a parent, and hidden objects further up do not change the
// answer.
bool RowShown(engine::Component* c) { return c && c->GetTransform()->Parent()->GetSceneObject()->ActiveSelf(); }
// An unset reference yields "(none)", so a missing text fails the comparison with a readable value
// instead of crashing the test.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "(none)"; }

// The two counts are what the tests vary: Skills(type, 2, 3) gives entries p0, p1 and a0 to a2,
// five in total. Each ability carries the numbers 3 and 1.
Data Skills(MasterItemType type, int bursts, int abilities) {
  Data d;
  d.type = type;
  d.id = 10;
  for (int i = 0; i < bursts; ++i) d.burstOrPerson.emplace_back("p" + std::to_string(i), "pt", 0);
  for (int i = 0; i < abilities; ++i) d.abilityOrLink.emplace_back("a" + std::to_string(i), "at", 3, 1);
  return d;
}

class CommonDetailDialogTest : public OutGame::testing::LobbyShellTest {
 protected:
  // Waits at most 120 steps and returns the dialog even if it has not opened by then, so the
  // caller's own checks fail rather than the loop hanging. EXPECT is used because gtest's ASSERT
  // macros cannot return from a function that has a result.
  CommonDetailDialog* Open(const Data& data) {
    CommonDetailDialog* dialog = CommonDetailDialog::Create(data);
    EXPECT_NE(dialog, nullptr);
    for (int i = 0; dialog && i < 120 && !dialog->isOpened(); ++i) Step();
    return dialog;
  }
  // Counts direct children only, including inactive ones, by the "(Clone)" name of an instantiated
  // prefab. Rows nested deeper do not count, which lets a test tell the plain area from the scroll
  // area.
  static int Count(engine::Transform* parent, const std::string& name) {
    int n = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) n += parent->GetChild(i)->GetSceneObject()->Name() == name + "(Clone)";
    return n;
  }
  // Keeps child order and skips hidden headlines. Each result is "title|level", so a headline
  // without a level ends in a bare bar.
  static std::vector<std::string> Headlines(engine::Transform* parent) {
    std::vector<std::string> titles;
    for (int i = 0; i < parent->ChildCount(); ++i)
      if (auto* h = parent->GetChild(i)->GetSceneObject()->GetComponent<CommonDetailHeadline>(); h && Shown(h))
        titles.push_back(h->titleText->GetText() + "|" + h->levelText->GetText());
    return titles;
  }
};

TEST_F(CommonDetailDialogTest, FourSkillEntriesStandUnderTheContentAndAFifthMovesThemIntoTheScrollArea) {
  CommonDetailDialog* four = Open(Skills(MasterItemType::Characters, 1, 3));
  ASSERT_NE(four, nullptr);
  auto* skills = four->skillsContent.Get();
  EXPECT_FALSE(Shown(skills->detailsScroll.Get()));
  EXPECT_EQ(Count(skills->GetTransform(), "SkillRow"), 4);
  EXPECT_EQ(Count(skills->GetTransform(), "Line"), 2) << "between the three abilities; one personal skill has none";
  EXPECT_EQ(Headlines(skills->GetTransform()), (std::vector<std::string>{"n_c_passive|", "n_c_skill|"}));

  // Two and three make five entries, one past the four that fit. The zero count directly under the
  // skills content shows that rows were moved, not duplicated.
  CommonDetailDialog* five = Open(Skills(MasterItemType::Characters, 2, 3));
  auto* content = five->skillsContent->detailsScroll->Content();
  EXPECT_TRUE(Shown(five->skillsContent->detailsScroll.Get()));
  EXPECT_EQ(Count(content, "SkillRow"), 5);
  EXPECT_EQ(Count(five->skillsContent->GetTransform(), "SkillRow"), 0);
  EXPECT_FLOAT_EQ(five->skillsContent->detailsScroll->VerticalScrollbar()->Value(), 1.0F) << "at the top once open";
  EXPECT_FLOAT_EQ(five->skillsContent->detailsScroll->NormalizedPosition().y, 1.0F);
}

TEST_F(CommonDetailDialogTest, WeaponAndBuddyRows) {
  Data weapon = Skills(MasterItemType::Weapons, 1, 2);
  weapon.linkLevel = 3;
  weapon.npc = true;
  // A value is given on purpose: the text must still read as nothing because the entry is marked
  // npc, not because the number is missing.
  weapon.hp = 50;
  weapon.weponFormType = GameDefine::SoulbrandType::Short;
  weapon.physicsElementType = 2;
  weapon.elementType = GameDefine::ElementType::Fire;
  CommonDetailDialog* w = Open(weapon);
  EXPECT_EQ(TextOf(w->statusContent->hpText), "c_parameter_nothing");
  EXPECT_EQ(TextOf(w->statusContent->defenceText), "c_parameter_nothing");
  EXPECT_EQ(TextOf(w->mainContent->levelText), "<size=18>c_level </size>c_parameter_nothing");
  EXPECT_EQ(TextOf(w->mainContent->awakeText), "<size=18>c_modification_level </size> c_parameter_nothing");
  EXPECT_EQ(TextOf(w->statusContent->weaponTypeText), "n_gat101");
  EXPECT_EQ(TextOf(w->statusContent->attackTypeText), "n_gac2");
  EXPECT_EQ(TextOf(w->statusContent->elementText), "n_element1");
  EXPECT_FALSE(RowShown(w->statusContent->criticalText.Get()));
  // The link level of 3 appears on the passive headline only. Weapons list the skill block first,
  // whereas characters list the passive block first.
  EXPECT_EQ(Headlines(w->skillsContent->GetTransform()), (std::vector<std::string>{"n_g_skill|", "n_g_passive|c_level3"}));
  EXPECT_EQ(Count(w->skillsContent->GetTransform(), "Line"), 1) << "between the two link skills only";

  Data buddy = Skills(MasterItemType::Buddies, 0, 1);
  buddy.level = 12;
  buddy.exLevel = 4;
  // Zero and Invalid are the "no type" cases: the row keeps a text saying so, and only its icon
  // disappears.
  buddy.physicsElementType = 0;
  buddy.elementType = GameDefine::ElementType::Invalid;
  CommonDetailDialog* b = Open(buddy);
  EXPECT_EQ(TextOf(b->statusContent->attackTypeText), "m_gac_type_nothing");
  EXPECT_FALSE(Shown(b->statusContent->attackTypeIcon.Get()));
  EXPECT_EQ(TextOf(b->statusContent->elementText), "m_element_nothing");
  EXPECT_FALSE(Shown(b->statusContent->elementIcon.Get()));
  EXPECT_FALSE(Shown(b->mainContent->awakeText.Get()));
  EXPECT_EQ(TextOf(b->mainContent->levelText), "<size=18>c_level </size>12");
  // For a buddy the exLevel of 4 goes to the skill headline, while the awakening line stays
  // hidden.
  EXPECT_EQ(Headlines(b->skillsContent->GetTransform()), (std::vector<std::string>{"n_b_skill|c_level4"}));
}

TEST_F(CommonDetailDialogTest, ThePlayerCharacterHidesItsAwakeningLine) {
  Data player = Skills(MasterItemType::Characters, 0, 1);
  // Id 1 marks the player character. The copy below differs only in its id and exLevel, so the id
  // accounts for the awakening line coming back.
  player.id = 1;
  player.affiliation = 3;
  CommonDetailDialog* p = Open(player);
  EXPECT_FALSE(Shown(p->mainContent->awakeText.Get()));
  EXPECT_EQ(TextOf(p->mainContent->affiliationText), "<size=18>c_affiliation</size>n_div03");
  EXPECT_TRUE(RowShown(p->statusContent->fireText.Get()));
  Data other = player;
  other.id = 10;
  other.exLevel = 2;
  CommonDetailDialog* o = Open(other);
  EXPECT_TRUE(Shown(o->mainContent->awakeText.Get()));
  EXPECT_EQ(TextOf(o->mainContent->awakeText), "<size=18>c_awakening_level </size>2");
}

TEST_F(CommonDetailDialogTest, ItemsShowTheirEndOneSecondEarlierAndNoMaximumMessage) {
  Data item;
  item.type = MasterItemType::Materials;
  item.id = 4;
  item.isItem = true;
  // Set although the entry is an item, to show that the flag alone does not bring up the message.
  // The character at the end of the test has the same flag and does get it.
  item.isMax = true;
  item.description = "a material";
  // Midnight on 2 January less one second is 23:59:59 on 1 January, which prints to the minute as
  // 2030/01/01 23:59.
  item.end_at = platform::DateTime::FromParts(2030, 1, 2);
  CommonDetailDialog* i = Open(item);
  EXPECT_EQ(TextOf(i->mainContent->itemLimitText), "m_item_list_limit2030/01/01 23:59");
  EXPECT_FALSE(Shown(i->maxMessage.Get()));
  EXPECT_FALSE(Shown(i->statusContent.Get()));
  EXPECT_EQ(TextOf(i->skillsContent->itemText), "a material");
  EXPECT_EQ(Headlines(i->skillsContent->GetTransform()), (std::vector<std::string>{"m_item_list_text|"}));
  // Without an end time the same line shows a "no limit" text after its label instead of being
  // left out.
  item.end_at.reset();
  EXPECT_EQ(TextOf(Open(item)->mainContent->itemLimitText), "m_item_list_limitm_item_list_limit_noting");

  Data max = Skills(MasterItemType::Characters, 0, 1);
  max.isMax = true;
  CommonDetailDialog* m = Open(max);
  EXPECT_TRUE(Shown(m->maxMessage.Get()));
  EXPECT_EQ(TextOf(m->maxMessage), "m_common_detail_max_character");
}

TEST_F(CommonDetailDialogTest, AClosedDialogIsDestroyed) {
  // Held as an engine reference because it turns false once the object is destroyed; a raw pointer
  // could not show that. The loop below ends as soon as this happens.
  engine::Ref<CommonDetailDialog> dialog = Open(Skills(MasterItemType::Buddies, 0, 1));
  ASSERT_TRUE(dialog);
  dialog->Close();
  for (int i = 0; i < 120 && dialog; ++i) Step();
  EXPECT_FALSE(dialog) << "closed dialogs do not pile up under the overlay canvas";
}

TEST_F(CommonDetailDialogTest, TheRunningLobbyAnswersTheIconsLongPress) {
  ui::ICommonDetailDialog* service = app::ServiceSlot<ui::ICommonDetailDialog>::Get();
  ASSERT_NE(service, nullptr) << "installed with the lobby's services";
  EXPECT_TRUE(service->CreateAndOpen(Skills(MasterItemType::Buddies, 0, 1)));
  Ostrel::Network::Models::EntityUserBuddy buddy;
  buddy.mst_buddy_id = 40;
  OutGame::CoreAssets::CoreAssetContent::OnLongTapQoIcon(&buddy);
  // The cast gives the null the buddy pointer type that the call needs. One dialog from the
  // service, one from the buddy and none from this call make the two counted below.
  OutGame::CoreAssets::CoreAssetContent::OnLongTapQoIcon(static_cast<const Ostrel::Network::Models::EntityUserBuddy*>(nullptr));
  int dialogs = 0;
  for (auto* d : engine::FindObjectsOfType<CommonDetailDialog>()) dialogs += d != nullptr;
  EXPECT_EQ(dialogs, 2) << "a missing record opens nothing";
}

}  // namespace
