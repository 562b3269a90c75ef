/*
 * Tests the player's own profile panel from opening to saving, against a scripted server and a
 * fake buddy picker, and then the friend panel and the user rows. The fixture fills the static
 * User state with a known player, and Open makes the panel through the lobby router with a
 * callback that collects the error flag of each close. A test edits the fields, closes the panel
 * and answers the question box. Paths and Sent then tell which calls reached the server and what
 * they carried. A save takes several calls, so tests wait with Until or AnswerAll before they read
 * the requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "engine/ui/InputField.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserDetail.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonUserList.h"
#include "outgame/lobby/FriendProfilePanel.h"
#include "outgame/lobby/ICommonCoreAssetListDialog.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/UserProfilePanel.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"

namespace {

using GameDefine::GenderType;
using Ostrel::Network::User;
using OutGame::UserProfilePanel;
using test_support::ScriptedReply;
namespace Models = Ostrel::Network::Models;

// The save sends these three calls in the order name, profile, gender. The tests compare whole
// lists of paths, so a changed order fails as well as a missing call.
constexpr const char* kChangeName = "/game_server/api/users/change_name.mpac";
constexpr const char* kChangeProfile = "/game_server/api/users/change_profile.mpac";
constexpr const char* kChangeGender = "/game_server/api/characters/change_gender.mpac";

// Hands one model object to a User refresh function through a source that lives only until that
// call returns. T is deduced from both arguments, so a refresh function and an item of different
// models do not compile together.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

std::shared_ptr<Models::EntityUserBuddy> Buddy(const std::string& id, int master) {
  auto b = std::make_shared<Models::EntityUserBuddy>();
  b->id = id;
  b->mst_buddy_id = master;
  return b;
}

// The deck screens' picker as the profile meets it: records its set-up and decides on demand.
struct FakePicker : OutGame::ICommonCoreAssetListDialog {
  std::shared_ptr<Models::EntityUserBuddy> current;
  // Starts as true so that a test finding false knows the panel passed that value through
  // SetParams.
  bool isRemove = true;
  std::function<void(const std::string&)> onDecision;
  int opened = 0, closed = 0;
  // The fourth callback is ignored. The decision callback is kept, and a test calls it with a
  // buddy id to play the player's choice.
  void SetParams(std::shared_ptr<Models::EntityUserBuddy> c, bool remove, std::function<void(const std::string&)> decision,
                 std::function<void()>) override {
    current = std::move(c), isRemove = remove, onDecision = std::move(decision);
  }
  void Open() override { ++opened; }
  void Close() override { ++closed; }
};

// A signed-in "Anna" (public id P-1, rank 12, 3 followers), male, offering buddy b1.
class ProfilesTest : public OutGame::testing::LobbyDialogTest {
 protected:
  // The User state is static, so the player's data is put in place again for each test, before any
  // panel is opened and reads it.
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();  // the built-in profile template
    app::TextServices::SetMaster(std::make_shared<OutGame::testing::AsciiTyping>());
    User::SetId(std::string("u1"));
    auto user = std::make_shared<Models::EntityUser>();
    user->id = "u1";
    user->name = "Anna";
    user->public_id = "P-1";
    Put(&User::RefreshUser, user);
    auto profile = std::make_shared<Models::EntityUserProfile>();
    profile->user_id = "u1";
    profile->comment = "hello";
    profile->support_user_buddy_id = "b1";
    Put(&User::RefreshUserProfile, profile);
    auto rank = std::make_shared<Models::EntityUserRank>();
    rank->rank = 12;
    Put(&User::RefreshUserRank, rank);
    auto friends = std::make_shared<Models::EntityUserFriendParam>();
    friends->follower_number = 3;
    Put(&User::RefreshFriendParam, friends);
    // The list holds b1, which the profile names as the support buddy, and b2 as the one to switch
    // to.
    User::ListSource<Models::EntityUserBuddy> buddies({Buddy("b1", 10), Buddy("b2", 20)});
    User::RefreshBuddies(buddies, true);
    User::SetGender(GenderType::Male);
    // Each request gets the same fake, so its counters and its last callback can be read through
    // the fixture however often the panel asks for a picker.
    OutGame::LobbyRouter::Instance().createBuddyPicker.Set([this](engine::Transform*) { return picker; });
    // By default all three calls succeed with an empty message. A test that needs a failure
    // scripts a reply for that one path.
    for (const char* path : {kChangeName, kChangeProfile, kChangeGender})
      server.Always(path, ScriptedReply::MsgPack({{"error_code", 0}, {"message", nlohmann::json::object()}}));
  }

  // Made through the other menu's route and opened.
  UserProfilePanel* Open() {
    auto* window = OutGame::LobbyRouter::Instance().createUserProfile(OutGame::OutGameManager::dialogParent(),
                                                                      [this](bool isError) { closedWith.push_back(isError); });
    // A null result covers both a window that was not made and one of another type, so callers
    // need a single check.
    auto* panel = dynamic_cast<UserProfilePanel*>(window);
    if (!panel) return nullptr;
    panel->Open();
    Settle();
    return panel;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) paths.push_back(r.path);
    return paths;
  }
  // Returns the message part of the first request to this path; later ones are not looked at.
  // Without such a request the result is a JSON null. Indexing that by key gives null again, so a
  // missing call shows up as a failed comparison and not as an exception.
  nlohmann::ordered_json Sent(const std::string& path) const {
    for (const auto& r : server.Requests())
      if (r.path == path) return r.JsonBody()["message"];
    return nullptr;
  }

  std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
  // One entry per close, true when it came from an error. It stays empty while the panel has not
  // reported a close.
  std::vector<bool> closedWith;
};

TEST_F(ProfilesTest, TheOwnProfileShowsThePlayerAndUnchangedClosesWithoutAQuestion) {
  UserProfilePanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_InputFieldName->GetText(), "Anna");
  EXPECT_EQ(panel->_InputFieldComment->GetText(), "hello");
  EXPECT_EQ(panel->_UserID->GetText(), "P-1");
  EXPECT_EQ(panel->_Rank->GetText(), "12");
  EXPECT_EQ(panel->_Followers->GetText(), "3");
  EXPECT_TRUE(panel->_MaleSwich->isOn());
  EXPECT_FALSE(panel->_UIMask->Enabled());
  EXPECT_EQ(panel->selectedUserBuddyID(), "b1");
  ASSERT_NE(panel->buddyIcon(), nullptr);

  // Gender away and back, another buddy and the first again: nothing changed.
  panel->_FemaleSwich->SetIsOn(true);
  EXPECT_EQ(panel->gender(), GenderType::Female);
  panel->_MaleSwich->SetIsOn(true);
  panel->OnClick();
  EXPECT_EQ(picker->opened, 1);
  EXPECT_FALSE(picker->isRemove);
  ASSERT_TRUE(picker->current);
  EXPECT_EQ(picker->current->id, "b1");
  // Calling the stored callback plays the choice of a buddy; the panel is expected to close the
  // picker itself.
  picker->onDecision("b2");
  EXPECT_EQ(picker->closed, 1);
  EXPECT_EQ(panel->selectedUserBuddyID(), "b2");
  // With b2 selected the panel differs from the saved profile, and choosing b1 again below makes
  // it unchanged. The check therefore has to compare with the saved values and not just remember
  // that something was touched.
  EXPECT_TRUE(panel->IsChanged());
  panel->OnClick();
  picker->onDecision("b1");
  EXPECT_FALSE(panel->IsChanged());

  // This goes through the event at the end of the button's animation, so the wiring from button to
  // panel is covered too. The tests below call OnClickCloseButton directly.
  panel->_CloseButton->onAnimationDone().Invoke(panel->_CloseButton.Get());
  Settle();
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(closedWith, std::vector<bool>{false});
  // An unchanged profile closes without sending anything, not even a call that would save the same
  // values.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ProfilesTest, ACommentOnlyChangeSavesAllThreeInOrderOnTheLobbyManager) {
  UserProfilePanel* panel = Open();
  panel->_InputFieldComment->SetText("new words");
  panel->OnClickCloseButton();
  Settle();
  // The box has to be there before front() is used on the list below.
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"m_profile_save_text"});
  Boxes().front()->OnPress(1);  // Yes
  // Checked right after the press with no settling between, so the panel must be locked at once
  // and not only when the first reply arrives.
  EXPECT_TRUE(panel->_UIMask->Enabled());
  EXPECT_FALSE(panel->_CloseButton->Interactable());
  ASSERT_TRUE(Until([&] { return BoxTexts() == std::vector<std::string>{"m_profile_save"}; }));
  // All three calls go out although only the comment was edited. The name, buddy and gender are
  // sent with the values they already had.
  EXPECT_EQ(Paths(), (std::vector<std::string>{kChangeName, kChangeProfile, kChangeGender}));
  EXPECT_EQ(Sent(kChangeName)["name"], "Anna");
  EXPECT_EQ(Sent(kChangeProfile)["comment"], "new words");
  EXPECT_EQ(Sent(kChangeProfile)["support_user_buddy_id"], "b1");
  // The fixture's player is male, which is sent as 1.
  EXPECT_EQ(Sent(kChangeGender)["gender"], 1);
  EXPECT_TRUE(closedWith.empty()) << "the panel waits for the saved message";
  Settle(30);
  // Answering the saved message is what closes the panel: closedWith was still empty above and
  // gets its single entry after this press.
  Boxes().front()->OnPress(0);
  Settle();
  EXPECT_EQ(closedWith, std::vector<bool>{false});
}

TEST_F(ProfilesTest, TheSaveRunsOnTheLobbyManagerWhateverSceneHoldsThePanel) {
  // No base camp here; the panel goes away with its scene while the save runs.
  UserProfilePanel* panel = Open();
  panel->_InputFieldName->SetText("Bella");
  panel->OnClickCloseButton();
  Settle();
  Boxes().front()->OnPress(1);
  // The panel is destroyed straight after the answer, before the test has waited for any call. A
  // save that lived on the panel would end with it, so three requests and the new name show that
  // it runs elsewhere and keeps the edited values.
  engine::DestroyImmediate(panel->GetSceneObject());
  ASSERT_TRUE(Until([&] { return server.RequestCount() == 3; }));
  EXPECT_EQ(Paths(), (std::vector<std::string>{kChangeName, kChangeProfile, kChangeGender}));
  EXPECT_EQ(Sent(kChangeName)["name"], "Bella");
}

TEST_F(ProfilesTest, NoDiscardsEveryEdit) {
  UserProfilePanel* panel = Open();
  panel->_InputFieldName->SetText("Bella");
  panel->_FemaleSwich->SetIsOn(true);
  panel->OnClickCloseButton();
  Settle();
  Boxes().front()->OnPress(0);  // No
  Settle();
  // Discarding counts as a normal close, so the opener gets false and not the error flag.
  EXPECT_EQ(closedWith, std::vector<bool>{false});
  EXPECT_EQ(server.RequestCount(), 0u);
  // The edits lived only in the panel's fields, so the stored player still has the old name and
  // gender.
  EXPECT_EQ(User::name(), "Anna");
  EXPECT_EQ(User::gender(), GenderType::Male);
}

TEST_F(ProfilesTest, AFailedNameCallStopsTheSaveAndLeadsToTheTitleWithTheErrorFlag) {
  // Only the name call is dropped. The other two would still succeed, so their absence at the end
  // shows that the save stopped and not that they failed as well.
  server.Script(kChangeName, ScriptedReply::Dropped());
  UserProfilePanel* panel = Open();
  panel->_InputFieldName->SetText("Bella");
  panel->OnClickCloseButton();
  Settle();
  // Taken before the answer, because the raw panel pointer is no use for asking whether the panel
  // is gone.
  engine::Ref<UserProfilePanel> alive(panel);
  Boxes().front()->OnPress(1);
  // The returned texts are in the order in which the boxes came up: the connection error first and
  // the return to the title last.
  const std::vector<std::string> seen = AnswerAll();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "e_connection_error_manualretry");
  EXPECT_EQ(seen.back(), "e_title_return_text");
  EXPECT_FALSE(alive) << "the title-return box closes the panel";
  EXPECT_EQ(closedWith, std::vector<bool>{true}) << "the opener learns of the error";
  EXPECT_GE(lobby->returns, 1);
  // Exactly one entry means that the name call was not sent a second time and that the profile and
  // gender calls never went out.
  EXPECT_EQ(Paths(), std::vector<std::string>{kChangeName});
}

// Counts the requests for a detail dialog and reports success without opening one.
struct DetailLog : ui::ICommonDetailDialog {
  int opened = 0;
  bool CreateAndOpen(const ui::CommonDetailContentData&) override {
    ++opened;
    return true;
  }
};

TEST_F(ProfilesTest, AFriendsProfileAndUserRowsShowTheirPlayer) {
  engine::RectTransform* rt = engine::RectTransform::Create("Friend", OutGame::OutGameManager::dialogParent());
  rt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  auto* friendPanel = rt->GetSceneObject()->AddComponent<OutGame::FriendProfilePanel>();
  // Only the name and rank texts are wired. The user id, comment, followers and icon root stay
  // unset, so SetParams has to cope with missing parts and still make the buddy icon.
  friendPanel->_Name = AddText("Name", rt);
  friendPanel->_Rank = AddText("Rank", rt);
  friendPanel->SetParams("Cleo", "P-9", "hi", 40, 7, Buddy("x9", 20));
  EXPECT_EQ(friendPanel->_Name->GetText(), "Cleo");
  EXPECT_EQ(friendPanel->_Rank->GetText(), "40");
  ASSERT_NE(friendPanel->buddyIcon(), nullptr);

  auto details = std::make_shared<DetailLog>();
  app::ServiceSlot<ui::ICommonDetailDialog>::Set(details);
  engine::RectTransform* rowRect = engine::RectTransform::Create("Row", OutGame::OutGameManager::overlayCanvas());
  auto* row = rowRect->GetSceneObject()->AddComponent<OutGame::CommonUserListContent>();
  row->_NAME = AddText("Name", rowRect);
  row->_RANK = AddText("Rank", rowRect);
  row->_RELATIONSHIP = engine::RectTransform::Create("Relation", rowRect)->GetSceneObject()->AddComponent<engine::Image>();
  row->_ICON_ROOT = engine::RectTransform::Create("IconRoot", rowRect);

  // The icon passed here belongs to no row, and the row has no player yet, so the press must do
  // nothing.
  row->OnLongTouched(*engine::SceneObject::Create("Probe")->AddComponent<QoUI::QoIcon>());  // nothing bound yet
  EXPECT_EQ(details->opened, 0);

  auto user = std::make_shared<Models::EntityUserDetail>();
  user->name = "Dina";
  user->rank = 8;
  user->relationship = 3;  // Friend
  user->support_buddy = Buddy("d1", 30);
  row->SetParams(user);
  EXPECT_EQ(row->_NAME->GetText(), "Dina");
  EXPECT_EQ(row->_RANK->GetText(), "8");
  EXPECT_TRUE(row->_RELATIONSHIP->GetSceneObject()->ActiveSelf());
  QoUI::QoIcon* icon = row->icon();
  ASSERT_NE(icon, nullptr);
  row->OnLongTouched(*icon);
  EXPECT_EQ(details->opened, 1);

  // The same row is bound a second time, as happens when a list reuses its rows. The mark must go
  // away again, and the icon must be the object made by the first binding.
  user->relationship = 0;
  row->SetParams(user);
  EXPECT_FALSE(row->_RELATIONSHIP->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(row->icon(), icon) << "the icon is made once";
}

}  // namespace
