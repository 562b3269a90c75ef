/*
 * Checks the lobby's news list: what each tab shows, which announcements count as new, how the
 * read record follows the list, and what a tapped row opens and reports. Tests hand announcements
 * to Construct and read them back through ShownIds or contentList, or use Tap to bind a line to
 * the one fake row and click it. The scripted server answers and records each report, which
 * PumpReports waits for and Reports picks out. Records go to a temporary folder made per test, so
 * read ids don't carry over through files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/ICommonCanvas.h"
#include "app/ServiceSlot.h"
#include "data/records/RecordBanker.h"
#include "data/records/RecordCipherSettings.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/InfomationWebView.h"
#include "outgame/lobby/NewsItemSelectCommand.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/devices/WebView.h"
#include "tests/net/GameServerFixture.h"
#include "ui/MappedText.h"
#include "ui/ScrollViewItem.h"

namespace {

using Ostrel::Network::Models::EntityAnnounce;
using OutGame::InfoContentData;
using OutGame::InfomationWebView;
using Mode = InfomationWebView::Mode;
using Announces = std::vector<std::shared_ptr<EntityAnnounce>>;

// Used both to script the server's reply and to filter in Reports, so the two stay in step.
constexpr const char* kShowAnnouncePath = "/game_server/api/actions/show_announce.mpac";

// The row as the information dialog will make it; here it only keeps what it was given.
class FakeNewsRow : public engine::Behaviour, public OutGame::INewsItem {
 public:
  // Appends instead of overwriting, so a test can also see how often the row was filled.
  void SetParams(const InfoContentData& data) override { shown.push_back(data); }
  std::vector<InfoContentData> shown;
};

struct CommonCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

class Labels : public BaseSystem::UI::ITextMapper {
 public:
  bool IsExist(std::string_view key) const override { return key == "m_common_webview_detail_title"; }
  // An unknown key comes back unchanged, so a title with the wrong key shows that key in the
  // failure message.
  std::string GetStringByKey(std::string_view key) const override {
    return IsExist(key) ? "Notice details" : std::string(key);
  }
};

// Title and address follow from the id: "b" gets "title b" and an address ending in /news/b. The
// start time is the same for all, so an expected order can't come from the date.
std::shared_ptr<EntityAnnounce> Announce(std::string id, int type) {
  auto announce = std::make_shared<EntityAnnounce>();
  announce->id = id;
  announce->announce_type = type;
  announce->title = "title " + id;
  announce->url = "https://docs.example.test/news/" + id;
  announce->begin_at = platform::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
  return announce;
}

// The lobby over the scripted game server, with the records in a folder of the test's own.
class NewsListTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // mkdtemp overwrites the six X characters in place, which is why the pattern is a writable
    // string and is read back afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "news-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // Set before the lobby is made, so that records saved from here on land in the test's folder.
    engine::Application::SetPersistentDataPath(folder);
    engine::Application::SetIsPlaying(true);
    data::record::RecordCipherKey key;
    // A fixed key and iv of sixteen bytes each, so saving records doesn't depend on a deployment's
    // settings. The comma makes both push_back calls the body of the loop.
    for (int i = 0; i < 16; ++i) key.key.push_back(static_cast<std::uint8_t>(0x41 + i)), key.iv.push_back(static_cast<std::uint8_t>(i));
    data::record::RecordCipherSettings::SetOverride(key);
    // The same host as in the addresses that Announce builds; change the two together.
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
    // A standing reply, so any number of reports gets the same answer.
    server.Always(kShowAnnouncePath, test_support::ScriptedReply::MsgPack({{"error_code", 0}}));

    OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
    common = std::make_shared<CommonCanvas>();
    common->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(common);
    BaseSystem::UI::MappedText::SetEngine(&labels);

    engine::RectTransform* rect = engine::RectTransform::Create("NewsList");
    list = rect->GetSceneObject()->AddComponent<InfomationWebView>();
    // Has to follow the creation of the list, which MakeRow uses as the parent.
    row = MakeRow("Row0");
  }
  void TearDown() override {
    // The labels die with the fixture while the text engine setting is global, so the pointer is
    // taken back here.
    BaseSystem::UI::MappedText::SetEngine(nullptr);
    GameServerTest::TearDown();
    std::error_code error;
    // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
    // fail the test.
    std::filesystem::remove_all(folder, error);
  }

  engine::SceneObject* MakeRow(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(list->GetTransform(), false);
    // Tap clicks through this component, while the fake row next to it receives the data.
    object->AddComponent<BaseSystem::UI::ScrollViewItem>();
    object->AddComponent<FakeNewsRow>();
    return object;
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    // A list that was never filled and a tab without entries both give an empty result.
    if (list->contentsData())
      for (const auto& item : *list->contentsData()) ids.push_back(BaseSystem::UI::ScrollContentAs<InfoContentData>(item)->id);
    return ids;
  }
  // Binds the list's line to the row and taps it, as the scroll and the row's button would.
  void Tap(int line) {
    // Binding first lets one row stand for any line. The line counts within the tab on show, not
    // within all announcements.
    list->RefreshItem(line, 0, row, nullptr);
    row->GetComponent<BaseSystem::UI::ScrollViewItem>()->OnClick();
  }
  std::vector<test_support::RecordedRequest> Reports() const {
    std::vector<test_support::RecordedRequest> reports;
    for (const auto& request : server.Requests())
      if (request.path == kShowAnnouncePath) reports.push_back(request);
    return reports;
  }
  // Frames with real time for the network, until `count` reports arrived and a few frames more
  // had the chance to send another.
  void PumpReports(std::size_t count) {
    // Running out of time isn't reported here; the caller's check of the count fails instead. The
    // steady clock keeps the limit independent of changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Reports().size() < count && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // At least 60 ms more, in which a surplus report can arrive and upset the caller's exact
    // count.
    for (int i = 0; i < 30; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::string folder;
  std::shared_ptr<CommonCanvas> common;
  Labels labels;
  InfomationWebView* list = nullptr;
  engine::SceneObject* row = nullptr;
};

TEST_F(NewsListTest, EachTabShowsItsAnnouncementTypeInTheServersOrder) {
  // The types alternate, so each filtered tab has to skip entries and still keep the order.
  list->Construct(Announces{Announce("a", 2), Announce("b", 3), Announce("c", 2), Announce("d", 3)});
  EXPECT_EQ(list->currenyMode(), Mode::All);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "b", "c", "d"}));
  struct Case {
    int tab;
    Mode mode;
    std::vector<std::string> ids;
  };
  // Tab 3 gives mode 4 and tab -1 gives mode 0, each one more than the tab. For the largest int
  // that sum would overflow, and mode 0 is expected. Modes without a matching type show no rows.
  for (const Case& c : {Case{1, Mode::Event, {"a", "c"}}, Case{2, Mode::Important, {"b", "d"}},
                        Case{3, static_cast<Mode>(4), {}}, Case{0, Mode::All, {"a", "b", "c", "d"}},
                        Case{-1, static_cast<Mode>(0), {}}, Case{2147483647, static_cast<Mode>(0), {}}}) {
    SCOPED_TRACE(c.tab);
    // The flag is true for tabs 0 and 2 and false for the others; the expected rows don't depend
    // on it.
    list->OnChangeDisplayNews(c.tab, c.tab % 2 == 0);
    EXPECT_EQ(list->currenyMode(), c.mode);
    EXPECT_EQ(ShownIds(), c.ids);
  }
}

TEST_F(NewsListTest, UnreadAnnouncementsAreNewAndTheReadRecordKeepsExactlyTheListedOnes) {
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  // One id that is no longer listed and one that is: a single Construct has to drop "gone", keep
  // "a" and add "b".
  banker->newsReadRecord()->UpdateReadInformation({"gone", "a"});
  const std::string file = banker->newsReadRecord()->filePath();
  // Updating the record doesn't write it, so the file found further down must come from Construct.
  ASSERT_FALSE(std::filesystem::exists(file));

  list->Construct(Announces{Announce("a", 2), Announce("b", 3)});
  const std::vector<InfoContentData> rows = list->contentList();
  ASSERT_EQ(rows.size(), 2u);
  // The flag reflects the record as it was before this Construct: "a" was in it, "b" is only added
  // now.
  EXPECT_FALSE(rows[0].isNew);
  EXPECT_TRUE(rows[1].isNew);
  EXPECT_EQ(rows[1].title, "title b");
  EXPECT_EQ(rows[1].url, "https://docs.example.test/news/b");
  EXPECT_EQ(rows[1].announceType, 3);
  EXPECT_EQ(banker->newsReadRecord()->readIdList(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(std::filesystem::exists(file)) << "the read record is saved";

  list->Construct(Announces{Announce("a", 2), Announce("b", 3)});
  for (const InfoContentData& data : list->contentList()) EXPECT_FALSE(data.isNew) << data.id;

  list->Construct(std::nullopt);
  EXPECT_EQ(list->contentList().size(), 2u) << "an absent list changes nothing";
}

TEST_F(NewsListTest, RowsAreFilledFromTheirModelAndEarlyRowsSurviveTheListsStart) {
  list->Construct(Announces{Announce("a", 2), Announce("b", 3)});
  // SetUp runs no frame after adding the list, so the list's start falls into these steps, after
  // Construct.
  Step(5);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"a", "b"})) << "the start keeps rows given before it";
  // Binds without a click, so the row is filled but no page opens.
  list->RefreshItem(1, 0, row, nullptr);
  const auto& shown = row->GetComponent<FakeNewsRow>()->shown;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].id, "b");
  EXPECT_TRUE(shown[0].isNew);
  EXPECT_EQ(shown[0].beginAt, Announce("b", 3)->begin_at);
}

TEST_F(NewsListTest, ARowOpensOnePageAndReportsItOnceWhileThatPageIsOpen) {
  list->Construct(Announces{Announce("a", 2), Announce("b", 3)});
  Tap(1);
  // A Ref instead of a plain pointer, because it is tested again after the panel has been
  // destroyed.
  engine::Ref<OutGame::CommonWebViewPanel> panel = list->webView();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
  EXPECT_EQ(panel->title()->GetText(), "Notice details");
  platform::devices::WebView* page = panel->WebView()->detailView();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Url(), "https://docs.example.test/news/b");
  EXPECT_FALSE(page->IsContentPage());

  // The same row and then another one: neither may replace the page or send a second report.
  Tap(1);
  Tap(0);
  EXPECT_EQ(list->webView(), panel.Get()) << "no second panel while the first is open";
  PumpReports(1);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  const auto body = reports[0].JsonBody();
  EXPECT_EQ(body["message"]["announce_id"], "b");
  EXPECT_EQ(body["message"]["from"], 1);

  std::vector<std::string> selected;
  OutGame::NewsItemSelectCommand::SetOnSelect([&](bool, const std::string& id) { selected.push_back(id); });
  page->Navigate("webview://select?type=detail&id=42");
  EXPECT_EQ(selected, (std::vector<std::string>{"42"})) << "news pages may select";

  page->PressKey(platform::devices::WebView::kBackKeyCode);
  // Gives the closing time to finish, after which the panel is destroyed and the list no longer
  // refers to it.
  Step(60);
  EXPECT_FALSE(panel);
  EXPECT_EQ(list->webView(), nullptr);
  Tap(0);
  ASSERT_NE(list->webView(), nullptr) << "once closed, a row opens its page again";
  // The count covers the whole test, so 2 waits for just one report beyond the first.
  PumpReports(2);
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports()[1].JsonBody()["message"]["announce_id"], "a");
}

}  // namespace
