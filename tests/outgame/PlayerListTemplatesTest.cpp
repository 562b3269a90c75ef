/*
 * Checks that the built-in templates for other players' screens load under their names, fill with
 * data and react to taps. The fixture sets up a lobby; MakeList then instantiates the user list on
 * the overlay canvas, fills it and lets it settle before a test looks at it. ShownRows turns the
 * pooled row objects back into data order, so that a test can find a player's row by index. Taps
 * are played by invoking the buttons' click events, and a long press by calling the row's handler
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserDetail.h"
#include "outgame/lobby/CommonUserList.h"
#include "outgame/lobby/FriendProfilePanel.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "ui/TEMPLATE_TYPE.h"

namespace {

using OutGame::CommonUserList;
using OutGame::CommonUserListContent;
using OutGame::OutGameManager;
using OutGame::TEMPLATE_TYPE;
namespace Models = Ostrel::Network::Models;

std::shared_ptr<Models::EntityUserBuddy> Buddy(const std::string& id, int master) {
  auto b = std::make_shared<Models::EntityUserBuddy>();
  b->id = id;
  b->mst_buddy_id = master;
  return b;
}

// The support buddy is derived from the other arguments: Player("Dina", 8, 3) gets the buddy id
// "Dina-buddy" and the master id 18, so players with different names have different buddies.
std::shared_ptr<Models::EntityUserDetail> Player(const std::string& name, int rank, int relationship) {
  auto user = std::make_shared<Models::EntityUserDetail>();
  user->name = name;
  user->rank = rank;
  user->relationship = relationship;
  user->support_buddy = Buddy(name + "-buddy", 10 + rank);
  return user;
}

// Stands in for the detail dialog: it adds one entry per request and reports success without
// opening anything, so a test can count the long presses that got through.
struct DetailLog : ui::ICommonDetailDialog {
  std::vector<std::string> opened;
  bool CreateAndOpen(const ui::CommonDetailContentData&) override {
    opened.emplace_back("detail");
    return true;
  }
};

// The other players' screens as the running client has them: only the built-in templates.
class PlayerListTemplatesTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();
  }

  // Returns null when the template cannot be instantiated, so callers assert on the pointer first.
  // Settling comes after SetUsers, to give the list time to bind its rows before they are read.
  CommonUserList* MakeList(const std::vector<CommonUserListContent::User>& users) {
    auto* list = OutGameManager::InstantiateTemplate<CommonUserList>(TEMPLATE_TYPE::CommonUserList, OutGameManager::overlayCanvas());
    if (!list) return nullptr;
    list->SetTitle("Supporters");
    list->SetUsers(users);
    Settle(10);
    return list;
  }

  // The rows the pooled list shows now, in data order.
  static std::vector<CommonUserListContent*> ShownRows(CommonUserList* list) {
    std::vector<CommonUserListContent*> rows;
    // Null and inactive pool objects are skipped, so a spare row does not count as a shown player.
    for (const auto& group : list->scroll()->GetItemObjectList())
      for (engine::SceneObject* row : group)
        if (row && row->ActiveInHierarchy()) rows.push_back(row->GetComponent<CommonUserListContent>());
    const auto& bound = *list->contentsData();
    // Pool order need not be data order, so a row's place is found by looking up its data in the
    // bound list. A row whose data is not in that list gets the index one past the end and sorts
    // last.
    auto indexOf = [&bound](const CommonUserListContent* row) { return std::find(bound.begin(), bound.end(), row->data) - bound.begin(); };
    std::sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return indexOf(a) < indexOf(b); });
    return rows;
  }
};

TEST_F(PlayerListTemplatesTest, EveryBuiltInTemplateLoadsUnderItsOwnName) {
  engine::Ref<engine::SceneObject> builtIn = engine::Resources::Load<engine::SceneObject>(OutGameManager::TEMPLATE_LIST_PATH);
  ASSERT_TRUE(builtIn);
  std::set<std::string> names;
  for (const auto& entry : builtIn->GetComponent<OutGame::OutGameTemplateList>()->templateList()) {
    // This has to stop the test, because the next line asks the entry for its name.
    ASSERT_TRUE(entry) << "an entry that does not load";
    // The insert reports false for a name that is already in the set, so the second of two equal
    // names fails here.
    EXPECT_TRUE(names.insert(entry->Name()).second) << "'" << entry->Name() << "' twice stops the registration";
  }
  // These lookups go through the list's instance rather than the object loaded above, so they also
  // show that the names used by the code find a registered template.
  for (const char* name : {TEMPLATE_TYPE::AutoCompositionResultDialog, TEMPLATE_TYPE::FriendProfilePanel,
                           TEMPLATE_TYPE::CommonUserList, TEMPLATE_TYPE::QoIcon})
    EXPECT_NE(OutGame::OutGameTemplateList::instance()->GetTemplate(name), nullptr) << name;
}

TEST_F(PlayerListTemplatesTest, TheFriendProfileTemplateOpensFilledAndClosesOnATapBeside) {
  auto* panel =
      OutGameManager::InstantiateTemplate<OutGame::FriendProfilePanel>(TEMPLATE_TYPE::FriendProfilePanel, OutGameManager::dialogParent());
  ASSERT_NE(panel, nullptr);
  panel->SetParams("Cleo", "P-9", "hi there", 40, 7, Buddy("x9", 20));
  Settle();
  EXPECT_TRUE(panel->isOpened());
  EXPECT_EQ(panel->_Name->GetText(), "Cleo");
  EXPECT_EQ(panel->_UserID->GetText(), "P-9");
  EXPECT_EQ(panel->_Comment->GetText(), "hi there");
  EXPECT_EQ(panel->_Rank->GetText(), "40");
  EXPECT_EQ(panel->_Followers->GetText(), "7");
  ASSERT_NE(panel->buddyIcon(), nullptr);
  // The icon has to hang directly under the icon root, not just exist somewhere in the panel.
  EXPECT_EQ(panel->buddyIcon()->GetTransform()->Parent(), panel->_IconRoot.Get());

  // The reference turns false once the panel is destroyed, so it can still be asked after the
  // close, when the raw pointer must not be used.
  engine::Ref<OutGame::FriendProfilePanel> alive(panel);
  // OnTapOutOfWindow returns a callable, and the second pair of parentheses runs it.
  panel->OnTapOutOfWindow()();
  Settle();
  EXPECT_FALSE(alive);
}

TEST_F(PlayerListTemplatesTest, TheUserListTemplateBindsPooledRowsThatSelectAndOpenTheDetail) {
  auto details = std::make_shared<DetailLog>();
  app::ServiceSlot<ui::ICommonDetailDialog>::Set(details);
  // Dina has a relationship and Emil has 0, so the first two rows cover both the shown and the
  // hidden mark.
  CommonUserList* list = MakeList({Player("Dina", 8, 3), Player("Emil", 5, 0), Player("Finn", 2, 1)});
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isInitialized());
  EXPECT_EQ(list->title()->GetText(), "Supporters");
  EXPECT_FALSE(list->textNothing()->GetSceneObject()->ActiveSelf());

  const std::vector<CommonUserListContent*> rows = ShownRows(list);
  // The checks below index rows 0 to 2, so any other count has to end the test here.
  ASSERT_EQ(rows.size(), 3u);
  std::vector<std::string> names;
  for (auto* row : rows) names.push_back(row->_NAME->GetText());
  EXPECT_EQ(names, (std::vector<std::string>{"Dina", "Emil", "Finn"}));
  EXPECT_FALSE(rows[0]->_NAME->SupportRichText()) << "another player's name shows its markup as typed";
  EXPECT_EQ(rows[0]->_RANK->GetText(), "8");
  EXPECT_TRUE(rows[0]->_RELATIONSHIP->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(rows[1]->_RELATIONSHIP->GetSceneObject()->ActiveSelf()) << "no relationship, no mark";
  ASSERT_NE(rows[0]->icon(), nullptr);
  EXPECT_EQ(rows[0]->icon()->GetSceneObject()->GetComponent<BaseSystem::UI::ScrollViewItem>(), nullptr)
      << "the icon is no row of its own";

  std::vector<std::string> selected;
  // Data of another type, or an empty user, is logged as "?". The comparison below then fails with
  // a readable value instead of a null pointer being followed.
  list->SetOnSelected([&selected](bool, engine::SceneObject*, const BaseSystem::UI::ScrollContent& data) {
    const auto* user = BaseSystem::UI::ScrollContentAs<CommonUserListContent::User>(data);
    selected.push_back(user && *user ? (*user)->name : std::string("?"));
  });
  // The row's own button, then the icon's, each select their player.
  rows[2]->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  rows[1]->icon()->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  // The rows were tapped out of list order, last and then middle, so a handler that reported the
  // first row or a fixed sequence would not match.
  EXPECT_EQ(selected, (std::vector<std::string>{"Finn", "Emil"}));

  // A long press on a row's icon reaches the row through the icon's parents.
  rows[0]->OnLongTouched(*rows[0]->icon());
  EXPECT_EQ(details->opened.size(), 1u);
}

TEST_F(PlayerListTemplatesTest, AnEmptyUserListShowsItsNothingText) {
  CommonUserList* list = MakeList({});
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->textNothing()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(ShownRows(list).empty());
}

}  // namespace
