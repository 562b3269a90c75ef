/*
 * Plays a player's edit from the click on the edit button to the end: the keyboard opens, text is
 * typed and submitted, and the button filters it, cuts it to the limit and, depending on its type,
 * asks the server about it. The outcome is read from shared state: the field's text, the open
 * message boxes, the requests the server recorded and the TouchBlocker counter. That counter stays
 * at one while a refused text is being corrected and must be back at zero once the edit ends.
 * Server replies have to be scripted before the text is submitted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TouchBlocker.h"
#include "app/text/TextServices.h"
#include "engine/ui/InputField.h"
#include "outgame/lobby/CommonInputFieldButton.h"
#include "platform/devices/TouchKeyboard.h"
#include "tests/outgame/LobbyDialogFixture.h"

namespace {

using OutGame::CommonInputFieldButton;
using platform::devices::TouchKeyboard;
using test_support::ScriptedReply;
using Type = CommonInputFieldButton::INPUT_TYPE;

constexpr const char* kCheckName = "/game_server/api/users/check_name.mpac";
constexpr const char* kCheckComment = "/game_server/api/users/check_comment.mpac";
constexpr const char* kCheckDeckName = "/game_server/api/decks/check_name.mpac";
const std::string kGrinning = "\xF0\x9F\x98\x80";  // outside the basic plane: two units

// Error code 0 makes the call itself succeed, so the flag alone decides whether the text is
// refused. The message carries both "name" and "comment", which lets one reply serve all three
// check calls.
ScriptedReply Checked(bool ngWord) {
  return ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"name", "x"}, {"comment", "x"}, {"ng_word_flg", ngWord}}}});
}

// Printable ASCII and the four-byte characters.
std::shared_ptr<OutGame::testing::AsciiTyping> AsciiAndAstral() {
  auto list = std::make_shared<OutGame::testing::AsciiTyping>();
  // Bounds are a character's UTF-8 bytes packed into one integer, first byte highest. kGrinning
  // packs to 0xF09F9880, which lies between them and so passes the filter.
  list->ranges.push_back({0xF0908080, 0xF48FBFBF});
  return list;
}

// A field with its button beside it, bound as the templates bind them.
class CommonInputFieldButtonTest : public OutGame::testing::LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    MakeLobby();
    app::TextServices::SetMaster(AsciiAndAstral());
    app::TouchBlocker::Create();
    // As the template holds it: the button on the edit object, the field under it.
    engine::RectTransform* root = engine::RectTransform::Create("NameEdit", OutGame::OutGameManager::overlayCanvas());
    // The object stays inactive until the edit button, the field, its limit and the tested
    // component are all in place, and is switched on last.
    root->GetSceneObject()->SetActive(false);
    root->GetSceneObject()->AddComponent<engine::Image>();
    editButton = root->GetSceneObject()->AddComponent<engine::Button>();
    field = engine::RectTransform::Create("Field", root)->GetSceneObject()->AddComponent<engine::InputField>();
    // Set before the tested button is added, because the button takes its own limit from the
    // field; the cut test relies on this 10.
    field->SetCharacterLimit(10);
    button = root->GetSceneObject()->AddComponent<CommonInputFieldButton>();
    root->GetSceneObject()->SetActive(true);
  }

  // Runs one whole edit. It returns after a short settle, possibly before a server reply was
  // handled, so tests that expect a check wait with Until afterwards.
  void Enter(const std::string& text) {
    editButton->onClick().Invoke();
    TouchKeyboard::Type(text);
    TouchKeyboard::Submit();
    Settle(2);
  }
  // Collects one field of the request bodies sent to a path, in sending order, so a refused text
  // and its correction appear as two entries.
  std::vector<std::string> Sent(const std::string& path, const char* key) const {
    std::vector<std::string> sent;
    for (const auto& r : server.Requests())
      if (r.path == path) sent.push_back(r.JsonBody()["message"][key].get<std::string>());
    return sent;
  }
  // Closes the top box and lets its close animation end.
  void CloseBox() {
    // The box must have finished opening before it is pressed. A failed assertion here leaves only
    // this helper; the calling test goes on.
    Settle(30);
    ASSERT_FALSE(Boxes().empty());
    Boxes().back()->OnPress(0);
    Settle();
  }

  CommonInputFieldButton* button = nullptr;
  engine::Button* editButton = nullptr;
  engine::InputField* field = nullptr;
};

TEST_F(CommonInputFieldButtonTest, BlankTextsAreRefusedWithTheFieldEmptiedAndTheKeyboardAgain) {
  // The third text ends in a three-byte UTF-8 character that has to count as blank too, so looking
  // for ASCII spaces alone would not be enough.
  for (const std::string blank : {"", "   ", "\t \xE3\x80\x80"}) {
    SCOPED_TRACE(blank);
    EXPECT_TRUE(CommonInputFieldButton::IsNullOrEmptyOrSpaceCheck(blank));
  }
  EXPECT_TRUE(CommonInputFieldButton::IsNullOrEmptyOrSpaceCheck(std::nullopt));
  EXPECT_FALSE(CommonInputFieldButton::IsNullOrEmptyOrSpaceCheck(" a "));

  button->SetType(Type::USER_NAME);
  Enter("   ");
  Settle();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_profile_input_error"});
  // The block taken for the edit is still held while the error box is open.
  EXPECT_EQ(app::TouchBlocker::Counter(), 1);
  // Counted before the box closes, so that the one further opening can only come from closing it.
  const std::size_t openings = TouchKeyboard::Openings().size();
  CloseBox();
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(TouchKeyboard::IsVisible());
  EXPECT_EQ(TouchKeyboard::Openings().size(), openings + 1);
  // The type is USER_NAME, which normally asks the server, yet a blank text is refused before any
  // request is made.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CommonInputFieldButtonTest, TheTextIsCutToTheLimitInUtf16UnitsOnCodePointBoundaries) {
  button->SetType(Type::_NO_END_CHECK);
  // Unfiltered, so that characters outside the basic plane reach the cut.
  field->onValueChanged().RemoveAllListeners();
  struct Case {
    std::string typed;
    std::string kept;
  };
  // With a limit of 10, eight letters plus the pair make exactly 10 units and stay whole. Nine
  // letters plus the pair would make 11, so the cut falls back to 9 instead of keeping half a
  // character.
  const Case cases[] = {
      {"abcdefghijkl", "abcdefghij"},
      {"abcdefgh" + kGrinning + "kl", "abcdefgh" + kGrinning},
      {"abcdefghi" + kGrinning + "l", "abcdefghi"},  // the pair does not fit and is not split
  };
  // The same button and field serve every case, so the limit must survive the first edit although
  // the field's own limit is 0 by then.
  for (const Case& c : cases) {
    Enter(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
  }
  EXPECT_EQ(button->characterLimit(), 10) << "taken from the field";
  EXPECT_EQ(field->CharacterLimit(), 0) << "no limit while typing";
  EXPECT_EQ(app::TouchBlocker::Counter(), 0) << "no check: the block is released at once";
  EXPECT_EQ(server.RequestCount(), 0u);

  // No limit anywhere means no cut rather than an empty text refused for ever.
  button->SetCharacterLimit(0);
  field->SetCharacterLimit(0);
  Enter("a much longer name than ten");
  EXPECT_EQ(field->GetText(), "a much longer name than ten");
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(app::TouchBlocker::Counter(), 0);
}

TEST_F(CommonInputFieldButtonTest, TypedTextIsFilteredToTheAllowedCharacters) {
  // Replaces the fixture's wider list with plain ASCII typing. The field's listener stays attached
  // here, as it is what filters; the two non-ASCII characters drop out and the letters after them
  // are kept, giving "Ann" + "a".
  app::TextServices::SetMaster(std::make_shared<OutGame::testing::AsciiTyping>());
  button->SetType(Type::_NO_END_CHECK);
  Enter("Ann\xC3\xA9" + kGrinning + "a");
  EXPECT_EQ(field->GetText(), "Anna");
}

TEST_F(CommonInputFieldButtonTest, ARefusedNameThenAnAcceptedOneLeavesNoTouchBlock) {
  // Replies to the same path are used up in the order they were scripted: the first attempt is
  // refused, the second accepted.
  server.Script(kCheckName, Checked(true));
  server.Script(kCheckName, Checked(false));
  button->SetType(Type::USER_NAME);
  Enter("badword");
  ASSERT_TRUE(Until([&] { return !Boxes().empty() && Boxes().back()->isOpened(); }));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m_profile_input_error"});
  EXPECT_EQ(app::TouchBlocker::Counter(), 1);
  CloseBox();
  // Closing the box has reopened the keyboard, so the second text is typed without another click
  // on the edit button. The correction thus continues the first edit under its single block.
  ASSERT_TRUE(TouchKeyboard::IsVisible());
  TouchKeyboard::Type("Anna");
  TouchKeyboard::Submit();
  // Both conditions are needed: the second request is counted before its reply has been handled
  // and the block released.
  ASSERT_TRUE(Until([&] { return server.RequestCount() == 2 && app::TouchBlocker::Counter() == 0; }));
  EXPECT_EQ(Sent(kCheckName, "name"), (std::vector<std::string>{"badword", "Anna"}));
  EXPECT_EQ(app::TouchBlocker::Counter(), 0) << "one block for both attempts";
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CommonInputFieldButtonTest, CommentsAndDeckNamesAreCheckedByTheirOwnCalls) {
  server.Script(kCheckComment, Checked(false));
  server.Script(kCheckDeckName, Checked(false));
  button->SetType(Type::USER_COMMENT);
  Enter("hello all");
  // The request count runs on over the whole test, hence 1 here and 2 after the deck name.
  ASSERT_TRUE(Until([&] { return server.RequestCount() == 1 && app::TouchBlocker::Counter() == 0; }));
  button->SetType(Type::DECK_NAME);
  Enter("deck one");
  ASSERT_TRUE(Until([&] { return server.RequestCount() == 2 && app::TouchBlocker::Counter() == 0; }));
  EXPECT_EQ(Sent(kCheckComment, "comment"), std::vector<std::string>{"hello all"});
  EXPECT_EQ(Sent(kCheckDeckName, "name"), std::vector<std::string>{"deck one"});
}

TEST_F(CommonInputFieldButtonTest, AFailedCommentCheckLeadsToTheTitleAndAFailedNameCheckShowsNothingOfItsOwn) {
  server.Script(kCheckComment, ScriptedReply::Dropped());
  button->SetType(Type::USER_COMMENT);
  Enter("hello");
  const std::vector<std::string> comment = AnswerAll();
  // Stops the test on an empty list, as front() and back() below need at least one text.
  ASSERT_FALSE(comment.empty());
  EXPECT_EQ(comment.front(), "e_connection_error_manualretry");
  EXPECT_EQ(comment.back(), "e_title_return_text") << "the check's own title-return error comes last";
  // The lobby's counter is never reset, so the second half works with the difference from this
  // value.
  const int returnsAfterComment = lobby->returns;
  EXPECT_GE(returnsAfterComment, 1);

  server.Script(kCheckName, ScriptedReply::Dropped());
  button->SetType(Type::USER_NAME);
  Enter("Anna");
  const std::vector<std::string> name = AnswerAll();
  // The framework's handling for the call, and nothing after it.
  EXPECT_EQ(name.size(), comment.size() - 1);
  EXPECT_EQ(name.front(), "e_connection_error_manualretry");
  // If the comment's failure returned to the title twice, the counter goes from 2 to 3 here: the
  // name's failure adds one return fewer, matching its one box fewer.
  EXPECT_EQ(lobby->returns - returnsAfterComment, returnsAfterComment - 1);
}

}  // namespace
