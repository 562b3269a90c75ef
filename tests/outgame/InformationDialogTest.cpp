/*
 * Checks the lobby's information dialog against scripted server replies: its layout, its closing
 * and the rule that it shows by itself once per process. The fixture builds the lobby and a host
 * object whose manager has a Show routine; a test either runs that routine or opens the dialog
 * through the router. The reply arrives in real time while the scene advances only by Step, so the
 * waiting loops pair each step with a short sleep and give up after ten seconds. The last two
 * tests script no reply: they assemble a news row and a toggle button by hand and check text,
 * marker and animation values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/DeploymentSettings.h"
#include "data/records/RecordCipherSettings.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "outgame/basecamp/InformationDisplayManager.h"
#include "outgame/lobby/InfoPopUpButton.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "outgame/lobby/NewsItem.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/net/GameServerFixture.h"

namespace OutGame {
namespace {

constexpr const char* kListPath = "/game_server/api/announces/list.mpac";

// Builds a successful list reply with two announcements, n1 and n2, of types 2 and 3 (one more
// than the index), plus as many banners as asked for.
nlohmann::json Reply(int banners) {
  nlohmann::json announces = nlohmann::json::array();
  for (int i = 1; i <= 2; ++i)
    announces.push_back({{"id", "n" + std::to_string(i)}, {"announce_type", 1 + i}, {"begin_at", "2024-05-01T12:00:00Z"},
                         {"title", "title " + std::to_string(i)}, {"url", "https://docs.example.test/n" + std::to_string(i)}});
  // Starting from an explicit array matters for zero banners: a default-made json value would go
  // out as null, not as an empty list.
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < banners; ++i)
    list.push_back({{"id", "b" + std::to_string(i)}, {"banner_url", "none://b"}, {"content_url", "https://docs.example.test/b"}});
  return {{"error_code", 0}, {"message", {{"announces", announces}, {"announce_banners", list}}}};
}

// Adds nothing to Behaviour; it gives the tests a component of their own on which to start the
// manager's routine.
class RoutineHost : public engine::Behaviour {};

class InformationDialogTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string, and folder may copy it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "info-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::Application::SetPersistentDataPath(folder);
    engine::Application::SetIsPlaying(true);
    data::record::RecordCipherKey key;
    // The comma keeps both pushes inside the loop body, so key and iv each end up with sixteen
    // bytes, the same ones in every run.
    for (int i = 0; i < 16; ++i) key.key.push_back(static_cast<std::uint8_t>(0x41 + i)), key.iv.push_back(static_cast<std::uint8_t>(i));
    data::record::RecordCipherSettings::SetOverride(key);
    // This is the host that the links in Reply point to.
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
    OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
    OutGameManager::OverlayCanvasDialogParentCreate();
    host = engine::SceneObject::Create("BaseCamp");
    manager = host->AddComponent<InformationDisplayManager>();
    routines = host->AddComponent<RoutineHost>();
  }
  void TearDown() override {
    GameServerTest::TearDown();
    // With an error code passed in, a failed removal of the folder is ignored instead of throwing
    // out of the teardown.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  // Real time for the reply, until the dialog has opened and laid out.
  MainInfoDialog* WaitOpened() {
    // The steady clock keeps the limit right even if the system time is changed during the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      // A dialog that lacks its reply or is still opening is passed over and looked for again
      // after the next step. Null means the time ran out, so callers assert on the result before
      // using it.
      for (auto* dialog : engine::FindObjectsOfType<MainInfoDialog>())
        if (dialog->reply() && dialog->isOpened()) return dialog;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
  }
  void CloseAndWait(MainInfoDialog* dialog) {
    // The reference turns false once the dialog is destroyed, which ends the loop early. The raw
    // pointer is not used after the click; 120 steps is the limit.
    engine::Ref<MainInfoDialog> alive(dialog);
    dialog->closeButton()->onClick().Invoke();
    for (int i = 0; i < 120 && alive; ++i) Step();
    EXPECT_FALSE(alive);
  }

  std::string folder;
  engine::SceneObject* host = nullptr;
  InformationDisplayManager* manager = nullptr;
  RoutineHost* routines = nullptr;
};

TEST_F(InformationDialogTest, ShowsByItselfOncePerProcessWithTheBannerLayout) {
  server.Always(kListPath, test_support::ScriptedReply::MsgPack(Reply(1)));
  // No talk service is installed here, while adding the manager component in SetUp was enough to
  // fill the display slot.
  ASSERT_EQ(app::ServiceSlot<IBaseCampTalk>::Get(), nullptr);
  ASSERT_EQ(app::ServiceSlot<IInformationDisplay>::Get(), manager);
  engine::RoutineHandle show = routines->StartRoutine(manager->Show(OutGameManager::dialogParent()));
  MainInfoDialog* dialog = WaitOpened();
  ASSERT_NE(dialog, nullptr);
  // Show lasts as long as the dialog does: it is still running here and ends within two steps of
  // the close click.
  EXPECT_TRUE(show.IsRunning());
  EXPECT_EQ(dialog->dlSCroll()->AnchoredPosition(), MainInfoDialog::kListPositionWithBanners);
  EXPECT_EQ(dialog->dlSCroll()->SizeDelta(), MainInfoDialog::kListSizeWithBanners);
  EXPECT_TRUE(dialog->bannerManager()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(dialog->bannerManager()->bannerContentDataList().size(), 1u);
  EXPECT_EQ(dialog->WebView()->contentList().size(), 2u);
  EXPECT_TRUE(dialog->infoScroll()->Enabled());
  EXPECT_TRUE(dialog->mappedText()->GetSceneObject()->ActiveSelf());

  dialog->closeButton()->onClick().Invoke();
  // Both flags are set by the click itself, before any step; the dialog object goes later, within
  // the steps below.
  EXPECT_TRUE(manager->isEnd());
  EXPECT_TRUE(InformationDisplayManager::isBoot());
  Step(2);
  EXPECT_FALSE(show.IsRunning());
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_TRUE(engine::FindObjectsOfType<MainInfoDialog>().empty());

  // A second visit of the hub in this run: no dialog.
  engine::RoutineHandle again = routines->StartRoutine(manager->Show(OutGameManager::dialogParent()));
  // isBoot is still set from the first showing; this routine ends within two steps and makes no
  // dialog.
  Step(2);
  EXPECT_FALSE(again.IsRunning());
  EXPECT_TRUE(engine::FindObjectsOfType<MainInfoDialog>().empty());
}

TEST_F(InformationDialogTest, WithoutBannersTheNewsTakesTheBannersRoomAndTheMenuLeavesTheAutomaticShowing) {
  server.Always(kListPath, test_support::ScriptedReply::MsgPack(Reply(0)));
  // Opening through the router bypasses the manager's Show, which is why isBoot is still false
  // after the dialog has closed.
  LobbyRouter::Instance().openMainInfoDialog(OutGameManager::dialogParent());
  MainInfoDialog* dialog = WaitOpened();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dlSCroll()->AnchoredPosition(), MainInfoDialog::kListPositionWithoutBanners);
  EXPECT_EQ(dialog->dlSCroll()->SizeDelta(), MainInfoDialog::kListSizeWithoutBanners);
  EXPECT_FALSE(dialog->bannerManager()->GetSceneObject()->ActiveSelf());
  CloseAndWait(dialog);
  EXPECT_FALSE(InformationDisplayManager::isBoot());
}

// The server's error is the framework's to show; the dialog then closes, and the automatic
// showing counts as done.
TEST_F(InformationDialogTest, AFailedListClosesTheDialogAndCountsTheShowingAsDone) {
  server.Always(kListPath, test_support::ScriptedReply::MsgPack({{"error_code", 10900300}}));
  engine::RoutineHandle show = routines->StartRoutine(manager->Show(OutGameManager::dialogParent()));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (show.IsRunning() && std::chrono::steady_clock::now() < until) {
    // The error notice waits for an answer, so its first button is pressed to let the routine go
    // on. Only the newest notice is looked at, and one without a callback is left alone.
    if (!dialogue->shown.empty() && dialogue->shown.back().callback) dialogue->Press(0);
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(show.IsRunning());
  EXPECT_GE(server.RequestCount(), 1u);
  EXPECT_TRUE(InformationDisplayManager::isBoot());
  for (int i = 0; i < 60; ++i) Step();
  // Passes both when the dialog has been destroyed, as the loop is then empty, and when it merely
  // is inactive.
  for (auto* dialog : engine::FindObjectsOfType<MainInfoDialog>()) EXPECT_FALSE(dialog->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(InformationDialogTest, NewsRowsShowTitleDateAndNewMarkerAndAnEmptyDateWithoutABeginning) {
  engine::SceneObject* row = engine::SceneObject::Create("Row");
  auto* title = engine::SceneObject::Create("Title")->AddComponent<engine::Text>();
  auto* date = engine::SceneObject::Create("Date")->AddComponent<engine::Text>();
  engine::SceneObject* marker = engine::SceneObject::Create("New");
  auto* item = row->AddComponent<NewsItem>();
  item->SetReferences(title, date, marker);
  InfoContentData data;
  data.title = "メンテナンス";
  data.beginAt = platform::DateTime::FromParts(2024, 5, 1, 12, 30, 0, 0, platform::DateTimeKind::Utc);
  data.isNew = true;
  item->SetParams(data);
  EXPECT_EQ(title->GetText(), "メンテナンス");
  // The text carries the same hour and minute as the UTC start and drops the seconds.
  EXPECT_EQ(date->GetText(), "2024/05/01 12:30");
  EXPECT_TRUE(marker->ActiveSelf());
  // The same row is filled a second time, so SetParams has to overwrite what the first data left:
  // the old date becomes empty text and the marker is switched off.
  data.beginAt.reset();
  data.isNew = false;
  item->SetParams(data);
  EXPECT_EQ(date->GetText(), "");
  EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(InformationDialogTest, ThePressEffectSinksOntoTheShadowAndASecondPressReversesFromItsStart) {
  engine::RectTransform* rect = engine::RectTransform::Create("Toggle");
  rect->SetLocalPosition(engine::Vector3{100, 50, 0});
  auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
  image->SetColor(engine::Color{1, 0.8F, 0.6F, 1});
  auto* shadow = rect->GetSceneObject()->AddComponent<engine::Shadow>();
  shadow->SetEffectDistance(engine::Vector2{4, -4});
  auto* button = rect->GetSceneObject()->AddComponent<InfoPopUpButton>();
  Step();
  // The rest position is the start position plus the shadow distance: 100 + 4 and 50 - 4 give 104
  // and 46.
  EXPECT_EQ(button->restPosition(), (engine::Vector2{104, 46}));
  button->OnClick();
  EXPECT_TRUE(button->isOn());
  for (int i = 0; i < 20; ++i) Step();
  // Sunk: no shadow, on the shadow's place, at half brightness.
  EXPECT_NEAR(shadow->EffectDistance().x, 0, 1e-3);
  EXPECT_NEAR(rect->LocalPosition().x, 104, 1e-3);
  EXPECT_NEAR(rect->LocalPosition().y, 46, 1e-3);
  // Half of the starting colour: red 1 becomes 0.5 and green 0.8 becomes 0.4.
  EXPECT_NEAR(image->GetColor().r, 0.5F, 1e-3);
  EXPECT_NEAR(image->GetColor().g, 0.4F, 1e-3);
  button->OnClick();
  EXPECT_FALSE(button->isOn());
  // Checked before any step: the second press itself sets the time to the full EFFECT_TIME, and
  // the following steps run the effect back to shadow 4, x 100 and red 1.
  EXPECT_FLOAT_EQ(button->time(), InfoPopUpButton::EFFECT_TIME);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_NEAR(shadow->EffectDistance().x, 4, 1e-3);
  EXPECT_NEAR(rect->LocalPosition().x, 100, 1e-3);
  EXPECT_NEAR(image->GetColor().r, 1, 1e-3);
  // The button is already off here; turning it off again must not toggle it on.
  button->TurnOff();
  EXPECT_FALSE(button->isOn());
}

}  // namespace
}  // namespace OutGame
