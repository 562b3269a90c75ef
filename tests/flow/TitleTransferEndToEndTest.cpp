/*
 * Runs the title scene against a scripted game server and checks that a failed account transfer
 * leaves no trace. SetUp fills the service slots, builds the record and overlay components and
 * instantiates the title from its template, then steps until the title is ready. The test hands
 * over a transfer code, pumps frames while the reply arrives, and answers the dialogs that appear.
 * It then inspects the overlay, the stored account, the scene changes and the debug log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/IStartupReadiness.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "data/records/RecordBanker.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/title/SceneTitle.h"
#include "tests/net/GameServerFixture.h"

namespace {

using OutGame::LoadingObjectPool;
using OutGame::SceneTitle;

struct Ready : app::IStartupReadiness {
  bool IsStartupReady() const override { return true; }
};
struct Changes : app::ISceneChangeState {
  // Counts scene change requests, so a test can prove that a failed transfer did not move on from
  // the title.
  int changes = 0;
  engine::Texture* renderTexture() const override { return nullptr; }
  bool isSceneReady() const override { return true; }
  void ChangeScene(const std::string&, float, bool) override { ++changes; }
  void ReportReady() override {}
};

// The title against the scripted game server: the account loading after the transfer page
// handed its code back.
class TitleTransferEndToEndTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // The slots and the components on the GameApp object are in place before the title is
    // instantiated, so the title can find them from its first frame.
    app::ServiceSlot<app::IStartupReadiness>::Set(ready);
    app::ServiceSlot<app::ISceneChangeState>::Set(changes);
    engine::SceneObject* app = engine::SceneObject::Create("GameApp");
    banker = app->AddComponent<data::record::RecordBanker>();
    pool = app->AddComponent<LoadingObjectPool>();
    SceneTitle::SetIsAlertScreenDisplayed(true);
    engine::Ref<engine::SceneObject> source = engine::Resources::Load<engine::SceneObject>(SceneTitle::TEMPLATE_PATH);
    ASSERT_TRUE(source);
    engine::Instantiate(source.Get(), nullptr, false);
    title = SceneTitle::Instance();
    for (int i = 0; i < 60 && !title->isTitleReady(); ++i) Step();
    // A fatal failure in SetUp keeps googletest from running the test body, so the body can use
    // title without a null check.
    ASSERT_TRUE(title->isTitleReady());
  }

  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds costs no frame. The
    // limit is wall-clock time, and the sleep gives the network work real time between frames.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool UserLoadingHeld() const {
    return HasFlags(pool->showStatus(), LoadingObjectPool::ShowStatus::SHOW_USER);
  }

  std::shared_ptr<Ready> ready = std::make_shared<Ready>();
  std::shared_ptr<Changes> changes = std::make_shared<Changes>();
  data::record::RecordBanker* banker = nullptr;
  LoadingObjectPool* pool = nullptr;
  SceneTitle* title = nullptr;
};

TEST_F(TitleTransferEndToEndTest, AFailingTransferLoadStoresNothingShowsNoSuccessAndReleasesTheOverlay) {
  struct Case {
    const char* what;
    test_support::ScriptedReply reply;
  };
  // One reply is a well-formed body carrying an error code, the other a plain HTTP 500. They fail
  // at different levels and must have the same outcome.
  const nlohmann::ordered_json refused = {{"error_code", 4001}, {"message", {{"error_message", "no such code"}}}};
  for (Case& c : std::vector<Case>{{"envelope error", test_support::ScriptedReply::Json(refused)},
                                   {"server failure", test_support::ScriptedReply::Status(500)}}) {
    SCOPED_TRACE(c.what);
    // Both path endings get the same reply, so the case does not depend on which of the two
    // formats the client requests.
    server.Always("/game_server/api/transfers/load.json", c.reply);
    server.Always("/game_server/api/transfers/load.mpac", c.reply);
    dialogue->shown.clear();
    engine::Debug::ClearMessages();
    // The server keeps its requests across cases, so the wait below compares with this count.
    // Otherwise the second case could be satisfied by the first one's request.
    const std::size_t before = server.Requests().size();

    title->OnTransferCodeFetched("SECRET-CODE-7");
    EXPECT_TRUE(UserLoadingHeld());
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() > before && (!dialogue->shown.empty() || !UserLoadingHeld()); }));
    const auto request = server.Requests().back();
    EXPECT_NE(request.path.find("transfers/load"), std::string::npos);
    // The framework's failure dialog: whatever is chosen there, the loading ends.
    while (!dialogue->shown.empty() && dialogue->shown.back().callback) {
      // Picks the last button, or index 0 when the dialog lists none, where size - 1 would be -1.
      // The frames after the press let the reaction run, and the loop goes on if that opens
      // another dialog with a callback.
      const int last = static_cast<int>(dialogue->shown.back().buttons.size()) - 1;
      dialogue->Press(last < 0 ? 0 : last);
      for (int i = 0; i < 10; ++i) Step();
    }
    ASSERT_TRUE(PumpUntil([&] { return !UserLoadingHeld(); })) << "the user overlay is released";
    EXPECT_FALSE(banker->userRecord()->userId().has_value()) << "nothing is stored";
    for (const auto& shown : dialogue->shown) EXPECT_EQ(shown.message.find("e_migration_success"), std::string::npos);
    EXPECT_EQ(changes->changes, 0);
    for (const auto& message : engine::Debug::Messages())
      EXPECT_EQ(message.text.find("SECRET-CODE-7"), std::string::npos) << "the code is never logged";
  }
}

}  // namespace
