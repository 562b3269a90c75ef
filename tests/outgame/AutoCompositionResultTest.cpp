/*
 * Checks how the result of an automatic composition becomes dialog rows, and how a toggle button
 * steps through views. BuildRows pairs characters and buddies with the medals their surplus copies
 * turned into; each resulting content is then bound to a pooled AutoCompositionResultItem, which
 * shows the level and the converted item. The tests follow that path in steps: the row data alone,
 * the whole dialog opened directly or through LobbyRouter, and single rows built by hand. Dialog
 * tests have to call Settle after opening or closing before they look at the outcome. The
 * SwitchViewToggles test at the end stands apart and needs no lobby.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "outgame/lobby/AutoCompositionResultDialog.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/SwitchViewToggles.h"
#include "tests/outgame/LobbyDialogFixture.h"

namespace {

using GameDefine::MasterItemType;
using Outgame::ItemContentData;
using OutGame::AutoCompositionResultContent;
using OutGame::AutoCompositionResultDialog;
using OutGame::AutoCompositionResultItem;
namespace Models = Ostrel::Network::Models;

std::shared_ptr<Models::EntityUserCharacter> Character(int id, int growRank) {
  auto c = std::make_shared<Models::EntityUserCharacter>();
  c->mst_character_id = id;
  c->grow_rank = growRank;
  return c;
}
std::shared_ptr<Models::EntityUserBuddy> Buddy(int id, int skillLevel) {
  auto b = std::make_shared<Models::EntityUserBuddy>();
  b->id = "b" + std::to_string(id);
  b->mst_buddy_id = id;
  b->skill_level = skillLevel;
  return b;
}
// The former item data names the asset the medal was converted from. BuildRows matches on it:
// Medal(900, 3, Characters, 7) goes to the row of character 7, and the medal's own id 900 plays no
// part in finding that row.
ItemContentData Medal(int id, int amount, MasterItemType formerType, int formerId) {
  ItemContentData item(id, MasterItemType::Medals, amount);
  item.formerItemData = ItemContentData::FormerItemData{formerType, formerId};
  return item;
}

// What a row shows, in short: "character 7 +medal 900x3", "item 900x2".
std::string Describe(const AutoCompositionResultContent& row) {
  // The two flags are checked before the pointers are used, since a row of one kind has no entity
  // of the other. A row with neither flag is a plain item, and its text comes from convertItem
  // alone.
  std::string text = row.isCharacter ? "character " + std::to_string(row.character->mst_character_id)
                     : row.isBuddy   ? "buddy " + std::to_string(row.buddy->mst_buddy_id)
                                     : std::string("item");
  if (row.convertItem)
    text += (row.isCharacter || row.isBuddy ? " +medal " : " ") + std::to_string(row.convertItem->itemId) + "x" +
            std::to_string(row.convertItem->amount);
  return text;
}

// The rows read names through the text manager, a scene object the engine fixture clears.
class AutoCompositionRowsTest : public engine::testing::EngineTest {};

// Covers the three fates of an item: merged into an earlier one of the same former asset, attached
// to that asset's row, or given a row of its own.
TEST_F(AutoCompositionRowsTest, ItemsOfOneFormerAssetMergeAndEachAssetTakesItsFirstMedal) {
  std::vector<ItemContentData> items = {
      Medal(900, 3, MasterItemType::Characters, 7),  // two surplus copies of character 7
      Medal(900, 2, MasterItemType::Characters, 7),
      Medal(901, 1, MasterItemType::Buddies, 5),
      Medal(902, 4, MasterItemType::Characters, 8),  // character 8 is not among the assets
      ItemContentData(30, MasterItemType::Materials, 6),
  };
  // Rows come out as characters, then buddies, then the items nobody claimed. The two 900 medals
  // share former character 7 and become 3 + 2 = 5 on its row, character 9 has no medal and stays
  // bare, and 902 and the material follow as item rows in their input order.
  const auto rows = AutoCompositionResultDialog::BuildRows({Character(7, 2), Character(9, 1)}, {Buddy(5, 3)}, items);
  std::vector<std::string> described;
  for (const auto& row : rows) described.push_back(Describe(row));
  EXPECT_EQ(described, (std::vector<std::string>{"character 7 +medal 900x5", "character 9", "buddy 5 +medal 901x1",
                                                 "item 902x4", "item 30x6"}));
  EXPECT_EQ(items[0].amount, 5) << "the caller's first item holds the merged amount";
  // The second 900 entry is left at 2 although its amount is already part of the first. Adding up
  // the list after the call would give 5 + 2 = 7 medals instead of 5.
  EXPECT_EQ(items[1].amount, 2);

  // A row of a missing asset stays empty.
  const AutoCompositionResultContent none(std::shared_ptr<Models::EntityUserCharacter>{}, items[0]);
  // With a null character the constructor drops the converted item too, so nothing of items[0]
  // shows up in the row.
  EXPECT_FALSE(none.isCharacter);
  EXPECT_FALSE(none.convertItem);
}

class AutoCompositionResultTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();  // the built-in dialog template
  }

  // The rows the pooled list shows now, top to bottom.
  static std::vector<AutoCompositionResultItem*> ShownRows(AutoCompositionResultDialog* dialog) {
    // Pool objects need not lie in list order, so each row's position is found by looking up its
    // bound data in the dialog's contents. Data that is not found yields the list's size and would
    // sort last.
    const auto& bound = *dialog->scrollView()->contentsData();
    auto indexOf = [&bound](const AutoCompositionResultItem* row) {
      return std::find(bound.begin(), bound.end(), row->data) - bound.begin();
    };
    std::vector<AutoCompositionResultItem*> rows;
    // The pool is held in groups that can contain empty slots or inactive spare objects; only rows
    // active in the hierarchy count as shown.
    for (const auto& group : dialog->scrollView()->scroll()->GetItemObjectList())
      for (engine::SceneObject* row : group)
        if (row && row->ActiveInHierarchy()) rows.push_back(row->GetComponent<AutoCompositionResultItem>());
    std::sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return indexOf(a) < indexOf(b); });
    return rows;
  }

  // A row as its template holds it: icon root, level line, converted-item area.
  static AutoCompositionResultItem* Row() {
    // Builds a row without the dialog or its pool, so SetParames can be tested alone. The fields
    // are wired by hand in place of the template.
    engine::RectTransform* rt = engine::RectTransform::Create("Row", OutGame::OutGameManager::overlayCanvas());
    auto* row = rt->GetSceneObject()->AddComponent<AutoCompositionResultItem>();
    row->iconRoot = engine::RectTransform::Create("IconRoot", rt);
    // The level text needs a parent of its own: an item row hides the whole line through that
    // parent, not the text object.
    engine::RectTransform* levelLine = engine::RectTransform::Create("LevelLine", rt);
    row->growLevel = AddText("Level", levelLine);
    // One object serves as the area that is switched on and off, as the holder of the icon image
    // and as the parent of the amount text, so hiding it hides all of them.
    engine::RectTransform* convert = engine::RectTransform::Create("Convert", rt);
    row->convertItemRoot = convert->GetSceneObject();
    row->convertItemIcon = convert->GetSceneObject()->AddComponent<engine::Image>();
    row->convertItemAmount = AddText("Amount", convert);
    return row;
  }
};

TEST_F(AutoCompositionResultTest, TheListScrollsOnlyOnceOpenAndTheCloseCallbackRunsAfterClosing) {
  std::vector<ItemContentData> items = {Medal(900, 1, MasterItemType::Characters, 7)};
  int closed = 0;
  AutoCompositionResultDialog* dialog = AutoCompositionResultDialog::Create(
      OutGame::OutGameManager::dialogParent(), {Character(7, 2)}, {}, items, [&closed] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  // The contents are bound as soon as Create returns, but scrolling stays off until the dialog has
  // finished opening.
  EXPECT_FALSE(dialog->scrollRect()->Enabled());
  ASSERT_TRUE(dialog->scrollView()->contentsData());
  EXPECT_EQ(dialog->scrollView()->numContents(), 1);
  Settle();
  EXPECT_TRUE(dialog->isOpened());
  EXPECT_TRUE(dialog->scrollRect()->Enabled());
  EXPECT_EQ(closed, 0);
  dialog->Close();
  Settle();
  // The count is exactly one: opening did not run the callback, and closing runs it once.
  EXPECT_EQ(closed, 1);

  // The rewards dialog's route opens it too, with no callback.
  OutGame::LobbyRouter::Instance().openAutoCompositionResultDialog(OutGame::OutGameManager::dialogParent(), {}, {},
                                                                   {ItemContentData(30, MasterItemType::Materials, 2)});
  auto open = OutGame::OutGameManager::dialogParent()->GetSceneObject()->GetComponentsInChildren<AutoCompositionResultDialog>();
  // One result means the dialog closed above is no longer found under the shared parent, so
  // front() is the one the route has just opened.
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open.front()->scrollView()->numContents(), 1);
}

TEST_F(AutoCompositionResultTest, TheRouteOpensTheTemplateAndItsPooledListShowsEveryRowInOrder) {
  OutGame::LobbyRouter::Instance().openAutoCompositionResultDialog(
      OutGame::OutGameManager::dialogParent(), {Character(7, 3)}, {Buddy(5, 2)},
      {Medal(900, 2, MasterItemType::Characters, 7), Medal(900, 1, MasterItemType::Characters, 7),
       ItemContentData(30, MasterItemType::Materials, 6)});
  Settle();
  auto open = OutGame::OutGameManager::dialogParent()->GetSceneObject()->GetComponentsInChildren<AutoCompositionResultDialog>();
  ASSERT_EQ(open.size(), 1u);
  AutoCompositionResultDialog* dialog = open.front();
  EXPECT_TRUE(dialog->isOpened());
  ASSERT_TRUE(dialog->scrollView()->isInitialized()) << "the list's scroll is the template's pool";

  const std::vector<AutoCompositionResultItem*> rows = ShownRows(dialog);
  // Five inputs give three rows: the two medals of character 7 merge onto its row, the buddy has
  // its own, and the material comes last.
  ASSERT_EQ(rows.size(), 3u);
  for (auto* row : rows) ASSERT_NE(row, nullptr);
  // The number at the end of the level text is the grow rank for a character and the skill level
  // for a buddy.
  EXPECT_EQ(rows[0]->growLevel->GetText(), "c_awakening_level3");
  EXPECT_TRUE(rows[0]->convertItemRoot->ActiveSelf());
  // The two bytes are the UTF-8 form of the multiplication sign. The literal is split because a
  // hex escape takes in every hex digit that follows, so an unsplit "\x973" would be read as one
  // escape.
  EXPECT_EQ(rows[0]->convertItemAmount->GetText(), "\xC3\x97" "3") << "both surplus copies in one row";
  EXPECT_NE(rows[0]->icon(), nullptr);
  EXPECT_EQ(rows[1]->growLevel->GetText(), "c_buddy_ability_level2");
  EXPECT_FALSE(rows[1]->convertItemRoot->ActiveSelf());
  EXPECT_EQ(rows[2]->convertItemAmount->GetText(), "\xC3\x97" "6");

  // A row's own button selects it in the list.
  rows[1]->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(dialog->scrollView()->GetSelectedContent<AutoCompositionResultContent>(),
            BaseSystem::UI::ScrollContentAs<AutoCompositionResultContent>(rows[1]->data));

  // A tap beside the window closes it; the template's window goes with it.
  engine::Ref<AutoCompositionResultDialog> alive(dialog);
  // OnTapOutOfWindow returns the handler and does not act itself; the second pair of parentheses
  // runs it.
  dialog->OnTapOutOfWindow()();
  Settle();
  EXPECT_FALSE(alive);
}

TEST_F(AutoCompositionResultTest, RowsShowTheLevelAndTheConvertedItem) {
  AutoCompositionResultItem* character = Row();
  character->SetParames(AutoCompositionResultContent(Character(7, 3), Medal(900, 5, MasterItemType::Characters, 7)));
  EXPECT_EQ(character->growLevel->GetText(), "c_awakening_level3");
  EXPECT_TRUE(character->convertItemRoot->ActiveSelf());
  EXPECT_EQ(character->convertItemAmount->GetText(), "\xC3\x97" "5");
  EXPECT_NE(character->icon(), nullptr);

  AutoCompositionResultItem* bare = Row();
  bare->SetParames(AutoCompositionResultContent(Buddy(5, 4), std::nullopt));
  EXPECT_EQ(bare->growLevel->GetText(), "c_buddy_ability_level4");
  EXPECT_FALSE(bare->convertItemRoot->ActiveSelf()) << "no converted item: no area";

  AutoCompositionResultItem* item = Row();
  item->SetParames(AutoCompositionResultContent(Medal(902, 4, MasterItemType::Characters, 8)));
  // The parent line is checked because that is the object SetParames switches off; the text's own
  // flag would not show it.
  EXPECT_FALSE(item->growLevel->GetTransform()->Parent()->GetSceneObject()->ActiveSelf()) << "an item row has no level";
  EXPECT_NE(item->icon(), nullptr) << "the former character's icon";
  EXPECT_EQ(item->convertItemAmount->GetText(), "\xC3\x97" "4");
}

class SwitchViewTogglesTest : public engine::testing::EngineTest {};

TEST_F(SwitchViewTogglesTest, PressesShowOneViewAtATimeInTurn) {
  engine::SceneObject* host = engine::SceneObject::Create("Toggles");
  // The host stays inactive until the views, the button and the callback are all set, so the
  // component is not activated half wired.
  host->SetActive(false);
  auto* button = host->AddComponent<engine::Button>();
  int stale = 0;
  button->onClick().AddListener([&stale] { ++stale; });
  auto* toggles = host->AddComponent<OutGame::SwitchViewToggles>();
  engine::RefList<engine::SceneObject> views;
  for (int i = 0; i < 3; ++i) views.emplace_back(engine::SceneObject::Create("View" + std::to_string(i)));
  toggles->SetViewList(views);
  toggles->SetSwitchButton(button);
  std::vector<int> reported;
  toggles->SetOnClick([&reported](int i) { reported.push_back(i); });
  host->SetActive(true);

  std::vector<int> shownEachPress;
  // Four presses on three views make the turn wrap once. Counting the active views as well as
  // noting which one is shown proves that the others were hidden.
  for (int press = 0; press < 4; ++press) {
    button->onClick().Invoke();
    int shown = -1, count = 0;
    for (int i = 0; i < 3; ++i)
      if (views[static_cast<size_t>(i)]->ActiveSelf()) shown = i, ++count;
    EXPECT_EQ(count, 1);
    shownEachPress.push_back(shown);
  }
  EXPECT_EQ(shownEachPress, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(stale, 0) << "earlier listeners are removed";
  // A press shows the view at the index and then moves the index on, so it names the next view,
  // not the visible one. Over the four presses it goes 0, 1, 2, 0 and ends at 1.
  EXPECT_EQ(toggles->index(), 1);

  // Without views a press does nothing (no view to show, no division by zero).
  toggles->SetViewList({});
  // Swapping in an empty list does not reset the index: it is still the 1 left by the fourth
  // press.
  toggles->OnClick();
  EXPECT_EQ(toggles->index(), 1);
}

}  // namespace
