// The screens' help dialogs on the lobby's overlay canvas: by id, and those due for a screen,
// one after another, each read once. The battle's failure box is the lobby's message box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/IHelpDialogManager.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/presentation/BattlePresentation.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/records/RecordBanker.h"
#include "engine/ui/Button.h"
#include "outgame/lobby/InterruptDescriptionDialogDisplayManager.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "net/models/EntityUserPrivate.h"
#include "net/player/User.h"

namespace OutGame::testing {
namespace {

// Has no behaviour of its own; the tests need a component outside the lobby on which to start the
// help routines.
class HelpRoutines : public engine::Behaviour {};

class HelpDialogTest : public LobbyDialogTest {
 protected:
  void SetUp() override {
    LobbyDialogTest::SetUp();
    // Holds the record of dialogs already read, which the due-dialog test looks up after showing
    // them.
    records = engine::SceneObject::Create("Records")->AddComponent<data::record::RecordBanker>();
    routines = engine::SceneObject::Create("Routines")->AddComponent<HelpRoutines>();
    MakeLobby();
    // Fetched after MakeLobby, because the lobby's start-up is what puts the manager into the
    // slot.
    help = app::ServiceSlot<app::IHelpDialogManager>::Get();
  }
  void TearDown() override {
    // Master data outlives a test, so the rows are taken out before the base class tears down;
    // otherwise the next test would find them.
    Master::MasterData::SetInterruptDescription(nullptr);
    Master::MasterData::Reset();
    LobbyDialogTest::TearDown();
  }
  // The flag decides whether the rows for during or after the tutorial are due. It may be called
  // again within a test to move the player on.
  static void SignIn(bool tutorialDone) {
    auto personal = std::make_shared<Ostrel::Network::Models::EntityUserPrivate>();
    personal->tutorial_done_flg = tutorialDone;
    Ostrel::Network::User::ItemSource<Ostrel::Network::Models::EntityUserPrivate> source(personal);
    Ostrel::Network::User::RefreshUserPrivate(source);
  }
  // The help dialogs now open.
  static std::vector<InterruptDescriptionDialog*> Open() {
    // Found dialogs are filtered by isOpened, because an object can still exist after its dialog
    // has been closed.
    std::vector<InterruptDescriptionDialog*> open;
    for (auto* dialog : engine::FindObjectsOfType<InterruptDescriptionDialog>())
      if (dialog->isOpened()) open.push_back(dialog);
    return open;
  }
  static void Tap(InterruptDescriptionDialog* dialog) {
    dialog->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  }
  // Taps each dialog as it opens; the ids, in order.
  std::vector<int> TapThrough(const engine::RoutineHandle& show) {
    std::vector<int> ids;
    // Ends with the routine, or after 60 frames if it never finishes, so a stuck routine shows up
    // as a wrong list of ids and not as a hang.
    for (int frame = 0; frame < 60 && show.IsRunning(); ++frame) {
      Step();
      for (auto* dialog : Open()) {
        // A dialog still open on the frame after its tap would be listed twice, so the exact lists
        // in the tests also prove that one tap closes it.
        ids.push_back(dialog->id());
        Tap(dialog);
      }
    }
    return ids;
  }

  data::record::RecordBanker* records = nullptr;
  HelpRoutines* routines = nullptr;
  app::IHelpDialogManager* help = nullptr;
};

TEST_F(HelpDialogTest, ADialogByIdLiesOnTheOverlayUntilATapClosesItAndEndsItsRoutine) {
  ASSERT_NE(help, nullptr) << "the lobby's start-up installs the manager";
  engine::RoutineHandle show = routines->StartRoutine(help->ShowForID(7));
  Step();
  auto open = Open();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->id(), 7);
  EXPECT_TRUE(open[0]->GetTransform()->IsChildOf(OutGameManager::overlayCanvas()));
  EXPECT_TRUE(help->IsDialogOpened());
  EXPECT_TRUE(help->tips());
  Step(5);
  EXPECT_TRUE(show.IsRunning()) << "it waits for the tap";

  std::vector<int> closed;
  // Added before the taps, so no report can be missed.
  open[0]->onClose().Add([&](int32_t id) { closed.push_back(id); });
  Tap(open[0]);
  // No frame runs between the two taps, so the second reaches a dialog that is already closing and
  // must not report again.
  Tap(open[0]);
  Step(2);
  EXPECT_EQ(closed, std::vector<int>{7}) << "reported once";
  EXPECT_FALSE(show.IsRunning());
  EXPECT_FALSE(help->IsDialogOpened());
  // The object itself is gone, not only closed.
  EXPECT_TRUE(engine::FindObjectsOfType<InterruptDescriptionDialog>().empty());
}

TEST_F(HelpDialogTest, ClosingTheCurrentDialogEndsTheRoutineThatWaitsOnIt) {
  engine::RoutineHandle show = routines->StartRoutine(help->ShowForID(3));
  Step();
  ASSERT_TRUE(help->IsDialogOpened());
  // Stands in for the player's tap: the routine waiting on the dialog has to end just the same.
  help->CloseCurrentDialog();
  Step(2);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_TRUE(Open().empty());
  help->CloseCurrentDialog();  // with none open: nothing happens
}

TEST_F(HelpDialogTest, TheDueDialogsOfAScreenOpenOneAfterAnotherInPriorityAndAreReadOnce) {
  struct Row {
    int id, display, priority, type, detail;
    const char* begin;
    const char* end;
  };
  // For screen 1700 and mission 101 during the tutorial, rows 1, 2 and 9 are due: detail 0 fits
  // any mission, 101 fits this one, and row 9 is within its dates. Row 5 has not begun, row 6 is
  // over, row 7 is of the loading-tips type. Lower priority numbers come first, so 1, 3, 5 gives
  // the ids 2, 1, 9.
  const std::vector<Row> rows = {
      {1, 1700, 3, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 0, "", ""},
      {2, 1700, 1, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 101, "", ""},
      {3, 1700, 2, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 102, "", ""},  // another mission
      {4, 1700, 0, InterruptDescriptionDialogDisplayManager::kAfterTutorial, 0, "", ""},     // after the tutorial
      {5, 1700, 0, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 0, "2999-01-01T00:00:00Z", ""},
      {6, 1700, 0, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 0, "", "2000-01-01T00:00:00Z"},
      {7, 1700, 0, InterruptDescriptionDialogDisplayManager::kLoadingTips, 0, "", ""},
      {8, 1801, 0, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 0, "", ""},    // another screen
      {9, 1700, 5, InterruptDescriptionDialogDisplayManager::kDuringTutorial, 0, "2000-01-01T00:00:00Z", "2999-01-01T00:00:00Z"},
  };
  auto group = std::make_shared<Master::InterruptDescription>();
  for (const Row& r : rows) {
    // The master row is filled by position and has its dates before type and detail, unlike Row
    // above. A change to the order of its fields would shift these values.
    auto row = std::make_shared<Master::mst_interrupt_description>();
    *row = {r.id, r.display, r.priority, r.begin, r.end, r.type, r.detail};
    group->mst_interrupt_description.push_back(row);
  }
  Master::MasterData::SetInterruptDescription(group);
  Master::MasterData::Reset();
  SignIn(false);

  EXPECT_EQ(TapThrough(routines->StartRoutine(help->Show(1700, 101))), (std::vector<int>{2, 1, 9}));
  for (int id : {1, 2, 9}) EXPECT_TRUE(records->interruptDescriptionReadRecord()->Contains(id));
  // The same call finds nothing more, since the three ids are now in the read record.
  EXPECT_TRUE(TapThrough(routines->StartRoutine(help->Show(1700, 101))).empty()) << "each is shown once";

  // With the tutorial done the remaining rows of that type drop out and row 4, passed over until
  // now, becomes due.
  SignIn(true);
  EXPECT_EQ(TapThrough(routines->StartRoutine(help->Show(1700, 0))), std::vector<int>{4});
  // No row names this screen, so the routine ends without opening a dialog.
  EXPECT_TRUE(TapThrough(routines->StartRoutine(help->Show(404, 0))).empty());
}

TEST_F(HelpDialogTest, ABattlesFailureShowsInTheLobbysBoxAndItsAnswerIsReportedBack) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<Battle::Presentation::BattlePresentation>();
  Battle::IBattleFlowServices* flow = Battle::IBattleFlowServices::Get();
  // Creating the component is enough to make it the service the battle flow finds. The cast brings
  // both pointers to the same base type for the comparison.
  ASSERT_EQ(flow, static_cast<Battle::IBattleFlowServices*>(presentation));
  int answered = 0;
  flow->ShowDialog("バトル構成情報が未設定", [&] { ++answered; });
  Settle();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"バトル構成情報が未設定"});
  // Showing the box must not run the callback; only the press below may do so.
  EXPECT_EQ(answered, 0) << "it waits for the player";
  Boxes().back()->OnPress(0);
  Settle();
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HelpDialogTest, ABattlesRetryBoxRetriesOnYesAndGivesUpOnNo) {
  engine::SceneObject::Create("Presentation")->AddComponent<Battle::Presentation::BattlePresentation>();
  Battle::IBattleFlowServices* flow = Battle::IBattleFlowServices::Get();
  std::vector<std::string> log;
  // Each round opens a fresh box through the same service, with the same pair of callbacks and a
  // different answer.
  for (int pressed : {static_cast<int>(Utility::CommonDialogue::Result::Yes), static_cast<int>(Utility::CommonDialogue::Result::No)}) {
    flow->ShowRetryDialog("通信に失敗しました", [&] { log.push_back("retry"); }, [&] { log.push_back("give up"); });
    Settle();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"通信に失敗しました"});
    Boxes().back()->OnPress(pressed);
    // Lets the answered box disappear before the next round, whose check expects exactly one text.
    Settle();
  }
  // One entry per round shows that each answer runs its own callback once and never the other.
  EXPECT_EQ(log, (std::vector<std::string>{"retry", "give up"}));
}

}  // namespace
}  // namespace OutGame::testing
