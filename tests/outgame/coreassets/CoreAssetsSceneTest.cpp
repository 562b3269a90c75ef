// The core-asset screen as the client builds it from its template, against the scripted game
// server: tabs and routes, the icon grid's selection rules, sale, storage paging and pick-up,
// weapon locks and the detail view's stepping and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/IHelpDialogManager.h"
#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/IStartupReadiness.h"
#include "app/text/GameTextManager.h"
#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "outgame/coreassets/CoreAssetSortDialog.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/MainVisualPanel.h"
#include "outgame/coreassets/SaleConsole.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/coreassets/StoredWeaponList.h"
#include "outgame/deck/SortSettingDialog.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "outgame/lobby/LobbyRouter.h"
#include "tests/app/TextTestSupport.h"
#include "outgame/basecamp/BaseCampCharacter.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "tests/outgame/LobbyDialogFixture.h"
#include "tests/outgame/basecamp/LobbyCharacterFixture.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "tests/support/GoldenFile.h"
#include "ui/QoIcon.h"
#include "ui/QoWindow.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"
#include "ui/SinkButton.h"
#include "ui/ToggleSwitch.h"
#include "ui/ZoomInPanel.h"

namespace coreassets_test {
namespace {

using namespace OutGame::CoreAssets;
using test_support::ScriptedReply;
using Json = nlohmann::ordered_json;
using Ptr = std::shared_ptr<CoreAssetContent>;
using OutGame::CommonHeader;

// These paths serve twice: the scripted server answers by them, and RequestsTo and Described pick
// the recorded calls by the same string. Both sides compare the whole path, so one constant has to
// feed them both.
constexpr const char* kStorageList = "/game_server/api/weapons/storage_list.mpac";
constexpr const char* kStorageExtract = "/game_server/api/weapons/storage_extract.mpac";
constexpr const char* kLock = "/game_server/api/weapons/lock.mpac";
constexpr const char* kSell = "/game_server/api/weapons/sell.mpac";

// Replaces the help dialogs so that no real one covers the screen. It reports that none is open
// and keeps the display ids in the order asked, which lets a test read off which help a tab or a
// detail view requested.
struct Help : app::IHelpDialogManager {
  std::vector<int> shown;
  bool IsDialogOpened() const override { return false; }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override {}
  engine::Routine Show(int displayId, int) override {
    shown.push_back(displayId);
    // The co_return is what makes this function a coroutine. There is nothing to wait for, so the
    // routine ends as soon as its body has run, and a caller waiting on it can go on.
    co_return;
  }
};

// Texts with their placeholders, so that formatted messages show their numbers.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"m_ca_header_storage_pages", "{0}/{1}"}, {"m_sb_get_all", "got {0}"},     {"m_sb_no_space", "got {0}, left {1}"},
    {"m_sb_get", "got {0}"},                  {"m_sb_full", "full"},           {"m_sb_get_nothing", "nothing"},
    {"m_sb_try_get_all", "take all?"},        {"m_sb_sale_done", "sold"},      {"m_sb_sale_alert", "valuable"},
    {"m_sb_to_sale", "to sale"},              {"m_sb_sale_cancel", "cancel"},  {"m_ca_anon_locked", "locked"},
    {"m_ca_anon_unenhancable", "max"},        {"m_ca_anon_equipped", "equipped"}};

// Stand-ins for the growth panels: they hold what the player chose and record what they were
// asked to show.
class ApproachDouble : public engine::Behaviour, public IGrowthApproachSelector {
 public:
  static constexpr const char* kTypeName = "Test.ApproachDouble";
  void Clear() override {}
  // The type is kept but the kind is left alone. A test therefore has to set growthKind itself, as
  // Decide does after the selector has been opened.
  void SetParams(std::shared_ptr<CoreAssetContent>, GrowthType type) override { growthType = type; }
  void UpdatePanelList() override {}
  GrowthType selectedGrowthType() const override { return growthType; }
  GrowthKind selectedGrowthKind() const override { return growthKind; }
  GrowthType growthType = GrowthType::Enhancement;
  GrowthKind growthKind = GrowthKind::SoulbrandEnhancementFc;
};
ENGINE_REGISTER_TYPE(ApproachDouble);

class ConsoleDouble : public engine::Behaviour, public IEnhancementConsole {
 public:
  static constexpr const char* kTypeName = "Test.ConsoleDouble";
  void Clear() override {}
  void SetParams(const GrowthApproachData&) override {}
  int32_t consumptionFc() const override { return fc; }
  int32_t number() const override { return items; }
  // Public so that a test can type in the amounts directly. Clear leaves them as they are, so
  // values set once stay in force for later growths until the test changes them.
  int32_t fc = 0, items = 0;
};
ENGINE_REGISTER_TYPE(ConsoleDouble);

class ItemSelectorDouble : public engine::Behaviour, public IGrowingItemSelector {
 public:
  static constexpr const char* kTypeName = "Test.ItemSelectorDouble";
  // Really empties the picks, unlike most Clear methods of these doubles. The growth test relies
  // on that: ids still found in the sent request must have been read before the selection was
  // dropped.
  void ClearSelection() override { picks.clear(); }
  void SetParams(std::shared_ptr<CoreAssetContent>) override {}
  void ReopenChangesPanel() override {}
  std::vector<std::string> selectedWeaponIds() const override { return picks; }
  std::vector<std::string> picks;
};
ENGINE_REGISTER_TYPE(ItemSelectorDouble);

class ConfirmationDouble : public engine::Behaviour, public IGrowthConfirmationPanel {
 public:
  static constexpr const char* kTypeName = "Test.ConfirmationDouble";
  // Goes back to 0, the value Decide passes for kinds that need no item. An id set before a Clear
  // is lost, so it has to be set once the panel is open.
  void Clear() override { itemID = 0; }
  void SetParams(const GrowthApproachData&) override {}
  int32_t growthItemID() const override { return itemID; }
  int32_t itemID = 0;
};
ENGINE_REGISTER_TYPE(ConfirmationDouble);

class ResultDouble : public engine::Behaviour, public IGrowthResultPanel {
 public:
  static constexpr const char* kTypeName = "Test.ResultDouble";
  void ShowChanges(const IGrowthConfirmationPanel& predicted, GrowthType type, bool passive) override {
    // Only the address is kept, to be compared with the confirmation panel later. It is not meant
    // to be followed, since the panel belongs to the scene.
    from = &predicted;
    // Appends instead of overwriting, so a panel asked twice to show its changes would hold two
    // pairs and fail the tests that expect one.
    shown.emplace_back(type, passive);
  }
  const IGrowthConfirmationPanel* from = nullptr;
  std::vector<std::pair<GrowthType, bool>> shown;
};
ENGINE_REGISTER_TYPE(ResultDouble);

// A motion's content script: hands its animator the motion's controller as it wakes.
class MotionDouble : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Test.MotionDouble";
  // Shared by all instances, because the scene clones the motion from a template and a test has no
  // hold on the clone before it wakes. It must be set before the motion is instantiated, and the
  // object it points to must live as long as a clone uses it.
  static inline engine::RuntimeAnimatorController* controller = nullptr;

 protected:
  void Awake() override {
    // An object without an animator is left alone. With the pointer still null, the animator is
    // handed no controller.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetRuntimeAnimatorController(controller);
  }
};
ENGINE_REGISTER_TYPE(MotionDouble);

// Builds the lobby, the services and the growth panel templates that the scene needs, then offers
// short helpers to open it, click in it and read the calls it sent. The service doubles are
// members held by shared pointer, so a test can inspect them after the scene has used them.
class CoreAssetsSceneTest : public CoreAssetsTestOn<OutGame::testing::LobbyDialogTest> {
 protected:
  void SetUp() override {
    // The base comes first because the rest of the setup builds on its world: scene objects,
    // templates and user data are created from here on.
    CoreAssetsTestOn::SetUp();
    {
      // The temporary resources live just for this block. The text manager has to load its tables
      // before the closing brace, while the written files are still there.
      texttest::TempResources resources;
      std::vector<std::string> labels, texts;
      for (const auto& [label, text] : kTexts) {
        // Labels and texts are two lists matched by index, so both must grow together in each
        // pass.
        labels.push_back(label);
        texts.push_back(text);
      }
      resources.WriteTables(labels, texts);
      app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
    }
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    app::ServiceSlot<app::IStartupReadiness>::Set(startup);
    app::ServiceSlot<app::ISignedInPlayer>::Set(player);
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);
    // The records object takes the stored visit times. The back test reads the weapon list's last
    // opening from it.
    records = engine::SceneObject::Create("Records")->AddComponent<data::record::RecordBanker>();
    // The approach selector stands in as a zoom window under its template name.
    engine::SceneObject* approach = engine::SceneObject::CreateTemplate("GrowthApproachSelector");
    approach->AddComponent<engine::RectTransform>();
    approach->AddComponent<engine::CanvasGroup>();
    approach->AddComponent<BaseSystem::UI::ZoomInPanel>();
    approach->AddComponent<ApproachDouble>();
    extra.push_back(approach);
    extra.push_back(GrowthPanel<ConsoleDouble>("EnhancementConsole"));
    extra.push_back(GrowthPanel<ItemSelectorDouble>("GrowingItemSelector"));
    extra.push_back(GrowthPanel<ConfirmationDouble>("GrowthConfirmationPanel"));
    extra.push_back(GrowthPanel<ResultDouble>("GrowthResultPanel"));
    // The panel doubles have been put into extra by now. Keep new ones above this call so that the
    // lobby is made with the full set.
    MakeLobby();
    // Open goes through the router's instance for any tab but Character, so the router is
    // installed before a test can reach it.
    OutGame::LobbyRouter::Install();
    SceneCoreAssets::RegisterScene();
    // The capacity of 100 is what the counter texts show after the slash, as in "0 / 100" and "96
    // / 100", and it is the limit that the pick-up test fills.
    SetCapacity(100);
    // An empty map, not a null one, so that a test can add its badge with TryAdd.
    User::SetBadges(std::make_shared<User::BadgeMap>());
  }
  void TearDown() override {
    // The factory is static and may hold a lambda that refers to locals of a finished test. It is
    // dropped here so that the next test gets the lobby's own dialog again.
    CoreAssetSortDialog::SetFactory(nullptr);
    // The start tab is static too. Putting Character back keeps a route set by one test from
    // choosing the tab of the next, and Open depends on that default.
    SceneCoreAssets::SetStartTabKind(TabKind::Character);
    CoreAssetsTestOn::TearDown();
  }

  template <class Double>
  static engine::SceneObject* GrowthPanel(const char* name) {
    // Builds the parts a panel needs to be opened and closed as a zoom window and adds the double
    // last, once the components beside it exist. The object is a template under the given name, so
    // the scene makes its own clones of it.
    engine::SceneObject* panel = engine::SceneObject::CreateTemplate(name);
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<BaseSystem::UI::ZoomInPanel>();
    panel->AddComponent<Double>();
    return panel;
  }
  template <class Double, class Interface>
  static Double* As(Interface* part) {
    // Casts across from the interface to the concrete double, which a static cast could not do
    // between unrelated bases. The result is null when the part is missing or is some other class,
    // so callers check it before use.
    return dynamic_cast<Double*>(part);
  }
  // The chain up to the confirmation panel as the player walks it, then its decide.
  void Decide(const Ptr& content, GrowthType type, GrowthKind kind, int32_t growthItemID = 0) {
    // The order matters. The entry is set first because the panels open for the current content,
    // then the type is given through the selector. The kind is written by hand because the double
    // does not choose one, and the item id follows once the confirmation panel exists. Grow then
    // reads all of it.
    Detail()->SetCurrentContent(content);
    Detail()->OpenGrowthApproachSelector(type);
    auto* approach = As<ApproachDouble>(Detail()->approachSelector());
    // A failed ASSERT leaves Decide alone, not the test that called it. The test then runs on and
    // fails again where it waits for the result.
    ASSERT_NE(approach, nullptr);
    approach->growthKind = kind;
    Detail()->OpenGrowthConfirmationPanel(GrowthApproachData{type, kind});
    auto* confirmation = As<ConfirmationDouble>(Detail()->confirmation());
    ASSERT_NE(confirmation, nullptr);
    confirmation->itemID = growthItemID;
    scene->Grow();
  }

  static void SetCapacity(int32_t weapons) {
    // Two different numbers: weapon is the capacity in force, which the tests count against, and
    // weapon_limit is set to a fixed 500 above it. The change goes through the user data's
    // refresh, the same entry a server reply would use.
    auto capacity = std::make_shared<Ostrel::Network::Models::EntityUserWeaponCapacity>();
    capacity->weapon = weapons;
    capacity->weapon_limit = 500;
    User::ItemSource<Ostrel::Network::Models::EntityUserWeaponCapacity> source(capacity);
    User::RefreshWeaponCapacity(source);
  }

  // Opens the scene through the route of a display id's tab and waits for its first list.
  void Open(TabKind tab = TabKind::Character) {
    // Character needs no route because it is the default start tab. Any other tab is announced to
    // the router before the scene is instantiated, as the scene picks its first tab while
    // starting.
    if (tab != TabKind::Character) OutGame::LobbyRouter::Instance().SetCoreAssetsStartTabKind(static_cast<int>(tab));
    engine::Instantiate(engine::Templates::Get(SceneCoreAssets::TEMPLATE_NAME));
    // Starting takes several steps, so the instance is polled until it exists and reports that it
    // has started. Only then is the pointer stored; before Open, scene is null and the helpers
    // below must not be called.
    ASSERT_TRUE(Until([] { return SceneCoreAssets::instance() && SceneCoreAssets::instance()->isStarted(); }));
    scene = SceneCoreAssets::instance();
    Settle(30);
  }
  ItemSelectorPanel* Panel() const { return scene->itemSelectorPanel(); }
  IconSelector* Icons() const { return Panel()->iconSelector(); }
  StoredWeaponList* Storage() const { return Icons()->storedWeaponList(); }
  DetailViewPanel* Detail() const { return scene->detailViewPanel(); }
  // Switches tabs as a tab button does, and lets the lists fade and build.
  void Tab(TabKind tab) {
    // Calls the handler with true, the value of a toggle being switched on. Naming the tab already
    // shown is useful as well: tests do it to have the list built anew.
    scene->coreAssetTypeSelector()->OnChangeToggle(static_cast<int>(tab), true);
    Settle(30);
  }
  Ptr Entry(const std::string& id) const {
    // A linear search through the grid's present list, giving null for an unknown id. Entries are
    // replaced when the list is rebuilt, so ask again after a tab change or a return instead of
    // keeping an old pointer.
    for (const Ptr& e : Icons()->contents())
      if (e->id() == id) return e;
    return nullptr;
  }
  // No icon is passed, just the entry, so the selection rules can be tested for entries that the
  // scroll has not laid out.
  void Click(const Ptr& entry) { Icons()->ClickContent(nullptr, entry); }
  std::vector<test_support::RecordedRequest> RequestsTo(const std::string& path) const {
    std::vector<test_support::RecordedRequest> found;
    // Copies the matching requests in the order the server took them in, so the index in the
    // result is the number of the call to that path.
    for (const auto& r : server.Requests())
      if (r.path == path) found.push_back(r);
    return found;
  }
  static Json Message(const test_support::RecordedRequest& r) { return r.JsonBody()["message"]; }
  // Asks for the whole chain of parents, so an object that is itself active but sits under a
  // hidden parent counts as not shown. ShownSelf below looks at the object's own flag alone, for
  // parts whose parents are not in question.
  static bool Shown(const engine::Component* c) { return c && c->GetSceneObject()->ActiveInHierarchy(); }
  static bool ShownSelf(const engine::SceneObject* o) { return o && o->ActiveSelf(); }

  // A storage list that answers `perCall` rows from the offset asked, of `total`.
  void ServeStorage(int total, int perCall = 20) {
    // Both numbers are captured by value because the handler is called long after this function
    // has returned.
    server.Respond(kStorageList, [total, perCall](const test_support::RecordedRequest& r) {
      // A request without an offset counts as one from the start, and no row is then skipped.
      const int offset = r.JsonBody()["message"].value("offset", 0);
      Json rows = Json::array();
      // With 21 rows and 20 a call, offset 0 gives s0 to s19 and offset 20 gives s20 alone. An
      // offset at or past the total gives an empty array, while total_count still tells the full
      // number.
      for (int i = offset; i < std::min(total, offset + perCall); ++i)
        rows.push_back({{"id", "s" + std::to_string(i)}, {"mst_weapon_id", 500}, {"created_at", "2026-12-01T10:20:30"}});
      return ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"total_count", total}, {"storage_weapons", rows}}}});
    });
  }
  // Answers each call to the path with success and an empty message. A test that expects no call
  // uses it too: a stray call would then show up in the count instead of ending in an error box.
  void AnswerOk(const std::string& path) { server.Always(path, ScriptedReply::MsgPack({{"error_code", 0}, {"message", Json::object()}})); }

  // The answers' texts of the lobby's message boxes, pressing each.
  std::vector<std::string> PressBoxes(int button = 0) {
    // Presses the same button on each box, so a chain like question, then outcome, can be walked
    // with one call. The texts come back in the order the boxes appeared, and an empty list means
    // that no box came up.
    std::vector<std::string> texts;
    // The bound of five ends the loop even if pressing a box keeps bringing up another.
    for (int i = 0; i < 5; ++i) {
      // Waits before looking, because the box that follows a press needs some steps to open.
      // Without it the loop would stop after the first one.
      Settle(20);
      auto boxes = Boxes();
      if (boxes.empty()) break;
      // The text is read before the press, since the press closes the box it belongs to.
      texts.push_back(BoxTexts().back());
      boxes.back()->OnPress(button);
    }
    return texts;
  }

  std::string Golden(const std::string& name) const {
    // Golden files are found from the source tree, so the tests do not depend on the directory
    // they are started in.
    return std::string(GAME_SOURCE_DIR) + "/tests/net/golden/coreassets/" + name + ".txt";
  }
  // The screen's calls as sent: the path and the call's own message, one call a line.
  std::string Described(const std::vector<std::string>& paths) const {
    std::ostringstream out;
    // Walks the requests as they arrived, not path by path. The text therefore also pins the order
    // of calls across different paths, and the order of names in the given list has no effect.
    for (const auto& r : server.Requests())
      if (std::find(paths.begin(), paths.end(), r.path) != paths.end()) out << r.method << ' ' << r.path << ' ' << Message(r).dump() << '\n';
    return out.str();
  }

  SceneCoreAssets* scene = nullptr;
  data::record::RecordBanker* records = nullptr;
  std::shared_ptr<OutGame::testing::ChangerLog> changer = std::make_shared<OutGame::testing::ChangerLog>();
  std::shared_ptr<OutGame::testing::Startup> startup = std::make_shared<OutGame::testing::Startup>();
  std::shared_ptr<OutGame::testing::Player> player = std::make_shared<OutGame::testing::Player>();
  std::shared_ptr<Help> help = std::make_shared<Help>();
};

// --- scene, tabs and routes -----------------------------------------------------------------------

TEST_F(CoreAssetsSceneTest, RouteOpensItsTabOnceAndHelpFollowsEachTab) {
  // The reply is set up before opening, as the storage tab asks for its list as soon as it is
  // shown.
  ServeStorage(0);
  Open(TabKind::Storage);
  EXPECT_EQ(scene->currentTabKind(), TabKind::Storage);
  // Opening has used up the route: the start tab is back at Character, so the next visit without a
  // route does not land on Storage again.
  EXPECT_EQ(SceneCoreAssets::StartTabKind(), TabKind::Character);
  // Storage hides the sort button and the counter and shows the pages.
  EXPECT_FALSE(Shown(Panel()->sortButton()));
  // The counter's parent is checked because it is the parent that is switched, taking the
  // counter's surroundings along with the text.
  EXPECT_FALSE(Panel()->soulbrandCounter()->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Storage()->PagesActive());
  EXPECT_FALSE(ShownSelf(Icons()->iconList()));
  Tab(TabKind::Soulbrand);
  EXPECT_TRUE(Shown(Panel()->saleButton()));
  EXPECT_TRUE(Panel()->soulbrandCounter()->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Storage()->PagesActive());
  // The order tells the story: 1004 came with the opening on Storage and 1003 with the change to
  // Soulbrand. A help shown twice, or one for the default tab flashing by, would lengthen the
  // list.
  EXPECT_EQ(help->shown, (std::vector<int>{1004, 1003}));
  // The core-asset lists mark what any of the player's decks hold.
  EXPECT_TRUE(selections->numbers.has_value());
}

// The built-in template's pooled scrolls lay out a bound icon per grid cell, five to a line,
// and a storage row per stored weapon.
TEST_F(CoreAssetsSceneTest, TheBuiltInTemplateLaysOutGridAndStorageRows) {
  // Seven is chosen so that one line is full and the second is not. All share master id 500, which
  // is what each bound icon is compared with.
  for (int i = 0; i < 7; ++i) OwnWeapon("w" + std::to_string(i), 500, 1, 10);
  ServeStorage(3);
  Open(TabKind::Soulbrand);
  ASSERT_NE(Icons()->scrollView()->scroll(), nullptr);
  std::vector<float> lineYs;
  int icons = 0;
  for (auto* item : Icons()->iconList()->GetComponentsInChildren<BaseSystem::UI::ScrollViewItem>(false)) {
    const auto* entry = BaseSystem::UI::ScrollContentAs<Ptr>(item->data);
    // The pool holds more cells than entries. A cell may carry no entry at all or an empty
    // pointer, and both are skipped so that the count covers bound icons only.
    if (!entry || !*entry) continue;
    auto* icon = item->GetSceneObject()->GetComponentInChildren<QoUI::QoIcon>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->itemID(), 500);
    ++icons;
    // The height of a cell's parent stands for its line. Counting the distinct heights gives the
    // number of lines: 7 icons at five to a line are 5 and 2, so two heights.
    const float y = item->GetTransform()->Parent()->LocalPosition().y;
    if (std::find(lineYs.begin(), lineYs.end(), y) == lineYs.end()) lineYs.push_back(y);
  }
  EXPECT_EQ(icons, 7);
  EXPECT_EQ(lineYs.size(), 2U);

  Tab(TabKind::Storage);
  std::vector<std::string> stored;
  auto storedRows = [&] {
    // The lambda is polled, so the list is emptied each time; otherwise the rows of earlier polls
    // would add up and pass three.
    stored.clear();
    // A pooled row that holds no weapon has a null param and is passed over.
    for (auto* row : Storage()->GetSceneObject()->GetComponentsInChildren<StoredWeaponListContent>(false))
      if (row->param()) stored.push_back(row->param()->id);
    return stored.size() == 3;
  };
  EXPECT_TRUE(Until(storedRows));
  // The order in which components are found is not under test, so the ids are sorted before they
  // are compared.
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, (std::vector<std::string>{"s0", "s1", "s2"}));
}

TEST_F(CoreAssetsSceneTest, BackLeavesSaleModeFirstThenTheScene) {
  OwnWeapon("w1", 500, 1, 10);
  engine::SceneObject::Create("GlobalMenu")->AddComponent<OutGame::GlobalMenuButton>();
  Open(TabKind::Soulbrand);
  Panel()->OnClickSaleButton();
  EXPECT_TRUE(Panel()->isSaleMode());
  // While weapons are picked for sale the tabs are disabled, which keeps the picks from being
  // carried away by a tab change.
  EXPECT_FALSE(scene->coreAssetTypeSelector()->IsEnable());
  Click(Entry("w1"));
  EXPECT_EQ(Icons()->GetSelectedContents().size(), 1U);
  // The first back is used up by sale mode: it ends the mode, drops the pick and frees the tabs.
  // That no scene change was recorded shows it went no further.
  scene->OnPressBack();
  EXPECT_FALSE(Panel()->isSaleMode());
  EXPECT_TRUE(Icons()->GetSelectedContents().empty());
  EXPECT_TRUE(scene->coreAssetTypeSelector()->IsEnable());
  EXPECT_TRUE(changer->changes.empty());
  // With no mode left to leave, the same call now asks for one scene change, to the base camp.
  scene->OnPressBack();
  ASSERT_EQ(changer->changes.size(), 1U);
  EXPECT_EQ(changer->changes[0].scene, "SceneBaseCamp");
  // Each back stored the visit of the weapon list.
  EXPECT_TRUE(records->badgeRecord()->lastOpenWeaponListTime().has_value());
}

// --- icon grid ---------------------------------------------------------------------------------------

TEST_F(CoreAssetsSceneTest, ClickRulesFollowTheMaximumAndConsumptionMode) {
  // Ten may be picked for sale, so twelve weapons leave one for the refused eleventh click and one
  // to be locked.
  for (int i = 0; i < 12; ++i) OwnWeapon("w" + std::to_string(i), 500, 1, 10);
  // Locked before the scene opens, so the entry is already marked when the list is first built.
  User::weapons()->Get("w11")->locked_flg = true;
  Open(TabKind::Soulbrand);
  // Maximum 0: the click opens the detail view and selects nothing.
  Click(Entry("w0"));
  EXPECT_TRUE(Icons()->GetSelectedContents().empty());
  EXPECT_TRUE(scene->detailViewCanvas()->isOpen());
  scene->OnPressBack();
  Settle(30);
  // Maximum 1 replaces.
  Icons()->SetMaxSelections(1);
  // Takes the click callback away, which leaves the selection as the one thing a click can change.
  Icons()->SetOnClickQoIcon(nullptr);
  Click(Entry("w0"));
  Click(Entry("w1"));
  ASSERT_EQ(Icons()->GetSelectedContents().size(), 1U);
  EXPECT_EQ(Icons()->GetSelectedContents()[0]->id(), "w1");
  // Sale mode: ten picks, the eleventh refused, a picked one put back; locked refused.
  Tab(TabKind::Soulbrand);
  Panel()->OnClickSaleButton();
  // Clicked while nothing is picked, so the refusal can come from the lock alone and not from a
  // full selection.
  Click(Entry("w11"));
  EXPECT_TRUE(Icons()->GetSelectedContents().empty());
  // Clicks w0 to w10, eleven in all. The first ten are taken and w10 is refused, without pushing
  // out an earlier pick.
  for (int i = 0; i < 11; ++i) Click(Entry("w" + std::to_string(i)));
  EXPECT_EQ(Icons()->GetSelectedContents().size(), 10U);
  EXPECT_EQ(Panel()->saleConsole()->count(), 10);
  EXPECT_FALSE(Icons()->IsSelected(Entry("w10")));
  // A second click on a picked entry takes it back even though the selection is full: 10 becomes
  // 9, and the console's count follows.
  Click(Entry("w3"));
  EXPECT_EQ(Icons()->GetSelectedContents().size(), 9U);
  EXPECT_EQ(Panel()->saleConsole()->count(), 9);
}

TEST_F(CoreAssetsSceneTest, AnnotationsTakeTheFirstReasonAndStepsWrapAround) {
  const std::vector<std::pair<Cond, std::string>> cases = {
      {Cond::Locked | Cond::Equipped, "m_ca_anon_locked"},
      {Cond::Unenhancable | Cond::Locked, "m_ca_anon_unenhancable"},
      {Cond::Unevolvable | Cond::Equipped, "m_ca_anon_unevolvable"},
      {Cond::Equipped, "m_ca_anon_equipped"},
      {Cond::Unselectable | Cond::Included | Cond::DataBase, ""}};
  // The reasons are flags and several can be set at once, but an icon has room for one label. The
  // pairs show who wins: Unenhancable over Locked, Locked and Unevolvable over Equipped. Flags
  // without a label of their own give the empty string.
  for (const auto& [reason, label] : cases) EXPECT_EQ(IconSelector::AnnotationLabel(reason), label);

  OwnWeapon("a", 500, 1, 10);
  OwnWeapon("b", 510, 1, 10);
  OwnWeapon("c", 520, 1, 10);
  Open(TabKind::Soulbrand);
  const auto list = Icons()->contents();
  ASSERT_EQ(list.size(), 3U);
  // One step on from the last of three comes round to the first, and in the next line one step
  // back from the first comes round to the last.
  EXPECT_EQ(Icons()->GetNextContent(*list[2], 1), list[0]);
  EXPECT_EQ(Icons()->GetNextContent(*list[0], -1), list[2]);
  // An entry that is not in the list has no neighbours. The answer is null, not the first entry,
  // so callers must be ready for it.
  CoreAssetContent stranger;
  stranger.SetType(GameDefine::CoreAssetType::Soulbrand);
  stranger.SetId("zzz");
  EXPECT_EQ(Icons()->GetNextContent(stranger, 1), nullptr);
}

TEST_F(CoreAssetsSceneTest, SortDialogThroughItsFactoryRestoresTheTabsEitherWay) {
  OwnWeapon("a", 500, 1, 10);
  Open(TabKind::Soulbrand);
  // The factory below stores the scene's callback and the dialog in these locals, which lets the
  // test play both ways out: closing the dialog, or deciding. Both are captured by reference and
  // have to outlive the factory's use.
  std::function<void()> decide;
  // A Ref instead of a plain pointer, as the dialog is an engine object that can be destroyed
  // while the test still holds it.
  engine::Ref<BaseSystem::UI::ZoomInPanel> dialog;
  OutGame::SortDefine::SortCasheType asked{};
  CoreAssetSortDialog::SetFactory([&](OutGame::SortDefine::SortCasheType type, std::function<void()> decided) {
    asked = type;
    decide = std::move(decided);
    engine::SceneObject* o = engine::SceneObject::Create("SortDialog");
    o->AddComponent<engine::CanvasGroup>();
    dialog = o->AddComponent<BaseSystem::UI::ZoomInPanel>();
    return dialog.Get();
  });
  Icons()->OnTapSort();
  // The factory is told which sort setting to edit, and it must be the one belonging to the tab's
  // asset type.
  EXPECT_EQ(asked, OutGame::SortDefine::GetSortCasheTypeForCoreAsset(GameDefine::CoreAssetType::Soulbrand));
  // The tabs are off while the dialog is open, so the list being sorted cannot change underneath
  // it.
  EXPECT_FALSE(scene->coreAssetTypeSelector()->IsEnable());
  Settle(60);
  // Closed without applying: the tabs respond again, the list stays.
  dialog->Close();
  Settle(60);
  EXPECT_TRUE(scene->coreAssetTypeSelector()->IsEnable());
  Icons()->OnTapSort();
  // The weapon is added while the dialog is up. It can appear in the grid only if the list is
  // rebuilt, so the two entries found after decide prove that deciding rebuilds it.
  OwnWeapon("b", 510, 1, 10);
  decide();
  EXPECT_TRUE(scene->coreAssetTypeSelector()->IsEnable());
  EXPECT_EQ(Icons()->contents().size(), 2U);
}

TEST_F(CoreAssetsSceneTest, SortButtonOpensTheLobbysSortDialog) {
  OwnWeapon("a", 500, 1, 10);
  Open(TabKind::Soulbrand);
  Icons()->OnTapSort();
  Settle(30);
  // With no factory set, the tap falls back to the lobby's own sort dialog. Exactly one is
  // expected.
  EXPECT_EQ(engine::FindObjectsOfType<OutGame::SortSettingDialog>().size(), 1U);
  EXPECT_FALSE(scene->coreAssetTypeSelector()->IsEnable());
}

// --- sale ------------------------------------------------------------------------------------------

TEST_F(CoreAssetsSceneTest, SaleCountsPicksSendsThemInOrderAndRefreshes) {
  const std::vector<std::pair<std::string, int>> priced = {{"p100", 100}, {"p250", 250}, {"p1000", 1000}};
  // OwnWeapon returns the stored record, so the price is set on the data the scene will read. It
  // has to be there before Open builds the entries.
  for (const auto& [id, fc] : priced) OwnWeapon(id, 510, 1, 10)->sell_fc = fc;
  Open(TabKind::Soulbrand);
  Panel()->OnClickSaleButton();
  for (const auto& [id, fc] : priced) Click(Entry(id));
  SaleConsole* console = Panel()->saleConsole();
  EXPECT_EQ(console->countsText()->GetText(), "3 / 10");
  // 100 + 250 + 1,000 is 1,350, shown with a thousands separator.
  EXPECT_EQ(console->salesText()->GetText(), "1,350");
  // Putting p250 back takes its price off again: 1,350 - 250 is 1,100, and two picks remain.
  Click(Entry("p250"));
  EXPECT_EQ(console->countsText()->GetText(), "2 / 10");
  EXPECT_EQ(console->salesText()->GetText(), "1,100");
  Click(Entry("p250"));  // picked again: after p100 and p1000

  server.Script(kSell, ScriptedReply::MsgPack({{"error_code", 0},
                                               {"message", {{"delete_weapons", Json::array({{{"id", "p100"}}, {{"id", "p1000"}}, {{"id", "p250"}}})}}}}));
  // Deciding on the console only brings up the sale dialogue. The request leaves with the
  // dialogue's own decide further down.
  console->OnClickDecide();
  Settle(30);
  auto dialogues = OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentsInChildren<SaleDialogue>();
  ASSERT_EQ(dialogues.size(), 1U);
  // Rarity 2 at level 1 with nothing grown: no caution.
  EXPECT_FALSE(dialogues[0]->alertText()->GetSceneObject()->ActiveSelf());
  dialogues[0]->OnClickDecide();
  // The reply travels through the scripted server in real time, so the test waits for the box
  // instead of counting steps.
  ASSERT_TRUE(Until([&] { return !BoxTexts().empty(); }));
  EXPECT_EQ(BoxTexts().back(), "sold");
  // Checked while the box is still open: the list and the counter are already renewed when the
  // player reads the message.
  EXPECT_TRUE(Icons()->contents().empty());
  EXPECT_EQ(Panel()->soulbrandCounter()->GetText(), "0 / 100");
  PressBoxes();
  // After the box is pressed the console starts again from nothing, but sale mode stays on so that
  // the player can go on selling.
  EXPECT_EQ(console->countsText()->GetText(), "0 / 10");
  EXPECT_EQ(console->salesText()->GetText(), "0");
  EXPECT_TRUE(Panel()->isSaleMode());
  // The file records the ids in the order sent, which is where the second picking of p250 shows:
  // it has moved behind p1000.
  engine::testing::ExpectGoldenFile(Described({kSell}), Golden("sell"));
}

TEST_F(CoreAssetsSceneTest, FailedSaleShowsNoDoneMessageAndKeepsThePicks) {
  OwnWeapon("w1", 520, 1, 10)->sell_fc = 10;
  Open(TabKind::Soulbrand);
  Panel()->OnClickSaleButton();
  Click(Entry("w1"));
  // The connection drops; the player declines the retry and is sent to the title.
  server.Script(kSell, ScriptedReply::Dropped());
  Panel()->saleConsole()->OnClickDecide();
  Settle(30);
  // Held as a Ref because the dialogue may be destroyed while the boxes are answered. The wait
  // further down accepts either outcome, a destroyed dialogue or a closed one.
  engine::Ref<SaleDialogue> sale(
      OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<SaleDialogue>());
  ASSERT_TRUE(sale);
  // Rarity 6 shows the caution.
  EXPECT_TRUE(sale->alertText()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(sale->alertText()->GetText(), "valuable");
  sale->OnClickDecide();
  ASSERT_TRUE(Until([&] { return !BoxTexts().empty(); }));
  // Answers the boxes to the end and keeps their texts. The list must not be empty, or the check
  // for a missing "sold" would pass without any box having been seen.
  const std::vector<std::string> seen = AnswerAll();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "sold"), 0);
  EXPECT_TRUE(Until([&] { return !sale || !sale->isOpen(); }));
  // Nothing was sold, so the count, the selection and the grid are all as they were before the
  // attempt.
  EXPECT_EQ(Panel()->saleConsole()->count(), 1);
  EXPECT_EQ(Icons()->GetSelectedContents().size(), 1U);
  EXPECT_EQ(Icons()->contents().size(), 1U);
}

TEST(SaleDialogueValue, ValuableByRarityOrGrowth) {
  struct Case {
    int rarity, exp, level, grow, passive;
    bool valuable;
  };
  // The first two rows set the limit by rarity: 3 is valuable with nothing grown, 2 is not. Each
  // of the other four keeps to a low rarity and raises a single value above its start, so each
  // sign of growth is shown to be enough by itself: exp 1, level 2, grow level 1, passive skill 2.
  const Case cases[] = {{3, 0, 1, 0, 1, true}, {2, 0, 1, 0, 1, false}, {1, 1, 1, 0, 1, true},
                        {2, 0, 2, 0, 1, true}, {1, 0, 1, 1, 1, true}, {2, 0, 1, 0, 2, true}};
  for (const Case& c : cases) {
    CoreAssetContent content;
    content.SetType(GameDefine::CoreAssetType::Soulbrand);
    content.SetRarity(static_cast<GameDefine::Rarity>(c.rarity));
    // A new record for each case, so no value carries over from the row before.
    auto record = std::make_shared<EntityUserWeapon>();
    record->exp = c.exp;
    record->level = c.level;
    record->grow_level = c.grow;
    record->passive_skill_level = c.passive;
    content.SetSoulbrand(record);
    EXPECT_EQ(SaleDialogue::IsValuable(content), c.valuable) << c.rarity << " " << c.exp << " " << c.level;
  }
}

// --- storage -----------------------------------------------------------------------------------------

TEST_F(CoreAssetsSceneTest, EmptyStorageOneCallNoPagesNoArrows) {
  ServeStorage(0);
  Open(TabKind::Storage);
  // One call is needed to learn that the storage is empty, and it asks from offset 0.
  ASSERT_EQ(RequestsTo(kStorageList).size(), 1U);
  EXPECT_EQ(Message(RequestsTo(kStorageList)[0])["offset"], 0);
  EXPECT_EQ(Storage()->pagesText()->GetText(), "0/0");
  EXPECT_FALSE(ShownSelf(Storage()->arrowPrev()));
  EXPECT_FALSE(ShownSelf(Storage()->arrowNext()));
  // The handler is called directly although the arrow is hidden. With no pages there is nowhere to
  // go, so no second call may follow.
  Storage()->OnClickArrow(1);
  Settle(10);
  EXPECT_EQ(RequestsTo(kStorageList).size(), 1U);
}

TEST_F(CoreAssetsSceneTest, StoragePagesFetchOnceAndGoBackFromTheFetchedRows) {
  // 21 is the smallest number that needs a second page of 20, and that page then holds a single
  // row.
  ServeStorage(21);
  Open(TabKind::Storage);
  ASSERT_TRUE(Until([&] { return Storage()->currentWeapons().size() == 20U; }));
  // The page is counted from 0 in the code and from 1 on the screen, so page 0 of 2 reads "1/2".
  EXPECT_EQ(Storage()->pagesText()->GetText(), "1/2");
  EXPECT_EQ(Storage()->currentWeapons().size(), 20U);
  EXPECT_FALSE(ShownSelf(Storage()->arrowPrev()));
  EXPECT_TRUE(ShownSelf(Storage()->arrowNext()));
  Storage()->OnClickArrow(1);
  // Both conditions are needed: the page number alone could already have changed while the rows of
  // the second call are still on their way.
  ASSERT_TRUE(Until([&] { return Storage()->page() == 1 && Storage()->currentWeapons().size() == 1U; }));
  EXPECT_EQ(Storage()->pagesText()->GetText(), "2/2");
  EXPECT_TRUE(ShownSelf(Storage()->arrowPrev()));
  EXPECT_FALSE(ShownSelf(Storage()->arrowNext()));
  Storage()->OnClickArrow(-1);
  Settle(10);
  EXPECT_EQ(Storage()->currentWeapons().size(), 20U);
  // One call for each page. Going back to the first page used the rows already fetched, so the
  // number stayed at two.
  EXPECT_EQ(RequestsTo(kStorageList).size(), 2U);
  engine::testing::ExpectGoldenFile(Described({kStorageList}), Golden("storage_list"));
}

TEST_F(CoreAssetsSceneTest, PickUpAllWithinCapacityThenSendBeforeTheNextList) {
  // 95 of 100 places are taken, which leaves five in total and makes the capacity, not the page,
  // the limit of the pick-up.
  for (int i = 0; i < 95; ++i) OwnWeapon("own" + std::to_string(i), 500, 1, 10);
  auto badge = std::make_shared<Ostrel::Network::Models::EntityUserBadge>();
  // The badge starts at 4 so that the three weapons picked up below leave a number that is neither
  // 0 nor unchanged.
  badge->type = 5;
  badge->number = 4;
  User::badges()->TryAdd(5, badge);
  // Gives the same seven rows whatever the offset, which is enough for a storage of one page.
  server.Respond(kStorageList, [](const test_support::RecordedRequest&) {
    Json rows = Json::array();
    for (int i = 0; i < 7; ++i) rows.push_back({{"id", "s" + std::to_string(i)}, {"mst_weapon_id", 500}});
    return ScriptedReply::MsgPack({{"error_code", 0}, {"message", {{"total_count", 7}, {"storage_weapons", rows}}}});
  });
  Open(TabKind::Storage);
  // Two pending, five free rows on the page.
  scene->pickupWeapons() = {"s0", "s1"};
  // Pending weapons count as owned: 95 + 2 leaves room for 3. Of the seven rows s0 and s1 are
  // already pending, so five are free; s2, s3 and s4 are taken and two stay behind.
  Storage()->OnClickPickupAll();
  // Button 1 accepts the question. Two boxes follow each other, the question and then the outcome,
  // hence two texts.
  const std::vector<std::string> texts = PressBoxes(1);
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[1], "got 3, left 2");
  EXPECT_EQ(scene->pickupWeapons(), (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4"}));
  // The badge drops by the three weapons just picked, 4 - 3, although nothing has been sent yet.
  EXPECT_EQ(badge->number, 1);
  // Full now: a single pick is refused.
  Storage()->OnClickPickupAll();
  // 95 owned and 5 pending make 100, so there is one box and no question before it.
  EXPECT_EQ(PressBoxes(), (std::vector<std::string>{"full"}));

  server.Script(kStorageExtract,
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"new_weapons", Json::array({{{"id", "s0"}, {"mst_weapon_id", 500}}})},
                                                     {"delete_storage_weapons", Json::array({{{"id", "s0"}}, {{"id", "s1"}}})},
                                                     {"badge_number", 1}}}}));
  // Leaving the storage tab is what sends the pending ids. The weapon list is built after the
  // reply, so it can include the new weapon.
  Tab(TabKind::Soulbrand);
  ASSERT_TRUE(Until([&] { return !Icons()->contents().empty(); }));
  ASSERT_EQ(RequestsTo(kStorageExtract).size(), 1U);
  // The pending list is emptied as a whole, although the reply names just two of the five. What
  // counts as taken out is what the server deleted, and that goes to the picked list checked next.
  EXPECT_TRUE(scene->pickupWeapons().empty());
  EXPECT_EQ(scene->pickedWeapons(), (std::vector<std::string>{"s0", "s1"}));
  // The weapon list already holds what was taken out.
  EXPECT_NE(Entry("s0"), nullptr);
  // The reply adds a single new weapon: 95 + 1 is 96.
  EXPECT_EQ(Panel()->soulbrandCounter()->GetText(), "96 / 100");
  engine::testing::ExpectGoldenFile(Described({kStorageExtract}), Golden("storage_extract"));
}

TEST_F(CoreAssetsSceneTest, APageAllTakenHasNothingToPickUp) {
  ServeStorage(2);
  Open(TabKind::Storage);
  // Marks both rows of the page as already taken out. The pick-up then finds no free row and says
  // so at once, without the question first.
  scene->pickedWeapons() = {"s0", "s1"};
  Storage()->OnClickPickupAll();
  EXPECT_EQ(PressBoxes(), (std::vector<std::string>{"nothing"}));
}

TEST(StoredWeaponPagingTest, TotalsPagesAndRows) {
  // The total is capped, so 12,345 counts as 10,000, and at 20 rows a page that makes 500 pages.
  EXPECT_EQ(StoredWeaponPaging::Total(12345), 10000);
  EXPECT_EQ(StoredWeaponPaging::Pages(StoredWeaponPaging::Total(12345)), 500);
  // A negative total is treated as empty, which keeps the page count from going below zero.
  EXPECT_EQ(StoredWeaponPaging::Total(-3), 0);
  EXPECT_EQ(StoredWeaponPaging::Pages(0), 0);
  // Pages round up: 21 rows fill one page and begin another.
  EXPECT_EQ(StoredWeaponPaging::Pages(21), 2);
  // Pages run from 0 to the count less one. Below that the first page is taken, above it the last,
  // so 5 of 2 gives 1; with no pages at all the answer is 0.
  EXPECT_EQ(StoredWeaponPaging::ClampPage(-1, 2), 0);
  EXPECT_EQ(StoredWeaponPaging::ClampPage(5, 2), 1);
  EXPECT_EQ(StoredWeaponPaging::ClampPage(5, 0), 0);
  // The arguments are the offset, the rows fetched and the total. From offset 20 one row of 21 is
  // left.
  EXPECT_EQ(StoredWeaponPaging::RowsShown(20, 21, 21), 1);
  // Here 40 rows are fetched and 25 counted, yet a page never shows more than its 20.
  EXPECT_EQ(StoredWeaponPaging::RowsShown(0, 40, 25), 20);
  // Fewer rows fetched than the total says: only those.
  EXPECT_EQ(StoredWeaponPaging::RowsShown(20, 22, 100), 2);
  // An offset past the fetched rows gives 0 and not 22 - 40, so the result can be used as a loop
  // bound.
  EXPECT_EQ(StoredWeaponPaging::RowsShown(40, 22, 100), 0);
}

// --- locks and the detail view ----------------------------------------------------------------------

TEST_F(CoreAssetsSceneTest, LocksGoInOneCallWhenTheWeaponTabIsLeft) {
  for (const char* id : {"a", "b", "c", "d"}) OwnWeapon(id, 500, 1, 10);
  // c and d start out locked, so unlocking them is a real change against what the server knows,
  // just as locking is for a and b.
  User::weapons()->Get("c")->locked_flg = true;
  User::weapons()->Get("d")->locked_flg = true;
  AnswerOk(kLock);
  Open(TabKind::Soulbrand);
  MainVisualPanel* visual = Detail()->mainVisualPanel();
  // One full visit per change: open the weapon, flip the switch, go back. The entry is looked up
  // each time because the list may have been rebuilt since the last visit, and the changes have to
  // survive these visits.
  auto toggle = [&](const std::string& id, bool on) {
    scene->ToDetailViewMode(Entry(id));
    visual->OnChangeLockToggle(0, on);
    scene->OnPressBack();
    Settle(30);
  };
  toggle("a", true);
  toggle("b", true);
  toggle("c", false);
  // Lock then unlock, and unlock then lock again: nothing to send for them.
  toggle("d", false);
  toggle("d", true);
  // The player's own data changes at once, before any call. The server hears of it later, so until
  // then the two differ by the pending ids.
  EXPECT_TRUE(User::weapons()->Get("a")->locked_flg);
  EXPECT_FALSE(User::weapons()->Get("c")->locked_flg);
  // Staying on the tab keeps them pending.
  Settle(30);
  EXPECT_TRUE(RequestsTo(kLock).empty());
  Tab(TabKind::Buddy);
  ASSERT_TRUE(Until([&] { return RequestsTo(kLock).size() == 1U; }));
  // The ids stand in the order they were changed. d is in neither list, as its two flips cancel
  // out.
  EXPECT_EQ(Message(RequestsTo(kLock)[0])["lock_ids"], Json::array({"a", "b"}));
  EXPECT_EQ(Message(RequestsTo(kLock)[0])["unlock_ids"], Json::array({"c"}));
  engine::testing::ExpectGoldenFile(Described({kLock}), Golden("lock"));
}

TEST_F(CoreAssetsSceneTest, LockThenUnlockSendsNothing) {
  OwnWeapon("a", 500, 1, 10);
  // Set although no call is expected, so that one sent by mistake would be answered and counted.
  AnswerOk(kLock);
  Open(TabKind::Soulbrand);
  scene->ToDetailViewMode(Entry("a"));
  Detail()->mainVisualPanel()->OnChangeLockToggle(0, true);
  Detail()->mainVisualPanel()->OnChangeLockToggle(0, false);
  scene->OnPressBack();
  // Leaving the tab is the moment when pending locks are sent, so this is where a call would
  // appear.
  Tab(TabKind::Character);
  Settle(30);
  EXPECT_TRUE(RequestsTo(kLock).empty());
  EXPECT_FALSE(User::weapons()->Get("a")->locked_flg);
}

TEST_F(CoreAssetsSceneTest, LockSwitchShowsThePendingStateAndNoneInTheEncyclopedia) {
  OwnWeapon("a", 500, 1, 10);
  // The character is there for the last part, which needs an entry that is not a weapon.
  OwnCharacter(10, 1, 10);
  AnswerOk(kLock);
  Open(TabKind::Soulbrand);
  MainVisualPanel* visual = Detail()->mainVisualPanel();
  scene->ToDetailViewMode(Entry("a"));
  EXPECT_TRUE(visual->lockToggle()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(visual->lockToggle()->isOn());
  visual->OnChangeLockToggle(0, true);
  scene->OnPressBack();
  Settle(30);
  // A fresh entry of the same weapon shows the pending lock.
  scene->ToDetailViewMode(Entry("a"));
  EXPECT_TRUE(visual->lockToggle()->isOn());
  // The pending id is kept by the panel itself and listed once, though the weapon has been shown
  // twice.
  EXPECT_EQ(visual->lockings(), (std::vector<std::string>{"a"}));
  // The second argument is the encyclopedia mode. The same owned weapon is passed, so the mode
  // alone is what hides the switch.
  visual->SetParams(Entry("a"), true, nullptr);
  EXPECT_FALSE(visual->lockToggle()->GetSceneObject()->ActiveSelf());
  // A character shows no lock switch either.
  scene->OnPressBack();
  Settle(30);
  Tab(TabKind::Character);
  ASSERT_FALSE(Icons()->contents().empty());
  scene->ToDetailViewMode(Icons()->contents()[0]);
  EXPECT_FALSE(visual->lockToggle()->GetSceneObject()->ActiveSelf());
}

TEST_F(CoreAssetsSceneTest, DetailButtonsByTypeAndLimits) {
  struct Case {
    int level, limit, passive, grow, growLimit;
    bool enhance, modify;
  };
  // Enhancement stays open while the level or the passive skill can still rise: row one is at
  // level 10 of 10 but passive 9, row three at passive 10 but level 3. Row two has both at the top
  // and is refused. Modification needs a grow level below its limit: 0 of 1 allows it, 1 of 1 and
  // 0 of 0 do not.
  const Case cases[] = {{10, 10, 9, 0, 1, true, true}, {10, 10, 10, 1, 1, false, false}, {3, 10, 10, 0, 0, true, false}};
  int n = 0;
  for (const Case& c : cases) {
    auto w = OwnWeapon("w" + std::to_string(n++), 500, c.level, c.limit);
    w->passive_skill_level = c.passive;
    w->grow_level = c.grow;
    w->grow_level_limit = c.growLimit;
  }
  OwnCharacter(1, 1, 10);
  OwnCharacter(10, 1, 10, 0)->grow_rank_limit = 2;
  Open(TabKind::Soulbrand);
  for (int i = 0; i < 3; ++i) {
    scene->ToDetailViewMode(Entry("w" + std::to_string(i)));
    // For a weapon, button 0 is shown and button 1 hidden whatever its limits. The limits decide
    // only whether a shown button can be pressed.
    EXPECT_TRUE(Detail()->button(0)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Detail()->button(1)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Detail()->button(2)->Interactable(), cases[i].enhance) << i;
    EXPECT_EQ(Detail()->button(0)->Interactable(), cases[i].modify) << i;
    EXPECT_TRUE(Detail()->showArrowFlg());
    EXPECT_EQ(Detail()->nameText()->GetText(), "db_name_00500");
    scene->OnPressBack();
    Settle(30);
  }
  Tab(TabKind::Character);
  const auto characters = Icons()->contents();
  for (const Ptr& c : characters) {
    scene->ToDetailViewMode(c);
    // The character with master id 1 is the player's own. It gets no button 0 and a help of its
    // own, while button 2 is hidden for every character.
    const bool playerCharacter = c->masterID() == 1;
    EXPECT_EQ(Detail()->button(0)->GetSceneObject()->ActiveSelf(), !playerCharacter);
    EXPECT_FALSE(Detail()->button(2)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(help->shown.back(), playerCharacter ? 1005 : 1006);
    scene->OnPressBack();
    Settle(30);
  }
}

TEST_F(CoreAssetsSceneTest, SteppingWrapsAndAListOfOneDoesNothing) {
  OwnWeapon("a", 500, 1, 10);
  Open(TabKind::Soulbrand);
  scene->ToDetailViewMode(Entry("a"));
  // One weapon: no arrows, arrows and flicks do nothing.
  EXPECT_FALSE(Detail()->showArrowFlg());
  EXPECT_FALSE(ShownSelf(Detail()->arrowButtons()));
  scene->OnPressBack();
  Settle(30);

  OwnWeapon("b", 510, 1, 10);
  // Naming the same tab again rebuilds the list, which is how the newly owned weapon gets into the
  // grid.
  Tab(TabKind::Soulbrand);
  const auto list = Icons()->contents();
  ASSERT_EQ(list.size(), 2U);
  scene->ToDetailViewMode(list[1]);
  // Starts at the last of two, so the step forward has to wrap to the first, and the step back
  // then has to wrap to the last.
  Detail()->OnPressNext(1);
  EXPECT_EQ(Detail()->currentContent(), list[0]);
  Detail()->OnPressNext(-1);
  EXPECT_EQ(Detail()->currentContent(), list[1]);
  // One sound per completed step, two in all. Opening the view and going back do not play this
  // one.
  EXPECT_EQ(std::count_if(sounds->played.begin(), sounds->played.end(), [](const std::string& s) { return s == "SE_SYS_SM_BANNER"; }), 2);

  // The grid holds only the shown entry while two are owned: arrows, but no step, no sound.
  scene->OnPressBack();
  Settle(30);
  Icons()->GetContentsList(Cond::None);
  // Puts a single entry into the scroll while the player still owns two weapons. Stepping goes by
  // the grid, so the next entry is the same one again.
  Panel()->iconSelector()->scrollView()->SetContentsData(std::vector<BaseSystem::UI::ScrollContent>{BaseSystem::UI::MakeScrollContent(list[0])});
  scene->ToDetailViewMode(list[0]);
  EXPECT_TRUE(Detail()->showArrowFlg());
  // The number of sounds played so far. It must not change, as a step that leads nowhere has to
  // stay silent.
  const auto before = sounds->played.size();
  Detail()->OnPressNext(1);
  EXPECT_EQ(Detail()->currentContent(), list[0]);
  EXPECT_EQ(sounds->played.size(), before);
}

TEST_F(CoreAssetsSceneTest, AModelArrivingAfterTheViewMovedOnIsDiscarded) {
  // Gives each master row a recipe name of its own, so that both characters have a model to load.
  for (auto& row : person->mst_characters) row->actor_recipe = "ch" + std::to_string(row->id);
  Apply();
  OwnCharacter(10, 1, 10);
  OwnCharacter(11, 1, 10);
  Open(TabKind::Character);
  OutGame::testing::LobbyCharacterFixture f;
  f.MakeTable(3);
  f.Init();
  MainVisualPanel* visual = Detail()->mainVisualPanel();
  visual->characterCreate()->ANIM_SET = f.setting;
  // Loads wait until the test hands them out, in the order asked.
  std::vector<std::function<void()>> pending;
  // The loader answers nothing by itself. It queues a function that will hand over the result,
  // which gives the test control over when each load ends.
  visual->characterCreate()->SetAssetLoader([&](const std::string&, const std::string& asset, auto done) {
    pending.push_back([&f, asset, done] {
      // One loader serves two kinds of asset and tells them apart by name: the animation table, or
      // else the character recipe. Both sides are cast to the common base because the conditional
      // needs a single type.
      done(asset == OutGame::OutGameCharacterCreate::ANIMATION_TABLE_NAME ? static_cast<engine::Object*>(f.table.get())
                                                                          : static_cast<engine::Object*>(&f.recipe));
    });
  });
  auto deliver = [&] {
    // Finishing one load can ask for the next, so the queue is emptied in rounds with some steps
    // between them. Twenty rounds bound the loop.
    for (int i = 0; i < 20; ++i) {
      std::vector<std::function<void()>> now;
      // The queue is swapped out before it is run, because the functions may add to pending, and a
      // vector must not grow while it is being walked.
      now.swap(pending);
      for (auto& d : now) d();
      Step(2);
    }
  };
  const auto list = Icons()->contents();
  ASSERT_EQ(list.size(), 2U);
  scene->ToDetailViewMode(list[0]);
  Step(2);
  ASSERT_FALSE(pending.empty());
  // Sets the first character's loads aside undelivered, so that the second can be asked for in
  // between.
  auto first = std::move(pending);
  // A moved-from vector is valid but its contents are not specified, so it is emptied explicitly
  // before it collects the next loads.
  pending.clear();
  // Quick stepping: B is asked for before A arrives.
  Detail()->OnPressNext(1);
  Step(2);
  auto second = std::move(pending);
  pending.clear();
  // The first character's loads end now, after the view has gone on. The deliver that follows also
  // finishes whatever they asked for in turn, so no model may appear even at the end of the chain.
  for (auto& d : first) d();
  Step(4);
  deliver();
  EXPECT_EQ(visual->modelCharacter(), nullptr);
  for (auto& d : second) d();
  Step(4);
  deliver();
  // The second character's loads do lead to a model, which shows that dropping the first did not
  // block the view.
  ASSERT_NE(visual->modelCharacter(), nullptr);
  EXPECT_EQ(Detail()->currentContent(), list[1]);
  EXPECT_TRUE(visual->RenderTexture()->Enabled());
}

TEST_F(CoreAssetsSceneTest, BackInDetailClosesTheGrowthPanelFirst) {
  OwnWeapon("a", 500, 1, 10);
  // A second weapon is needed, or the arrows would be hidden for lack of a neighbour and not
  // because of the panel.
  OwnWeapon("b", 500, 1, 10);
  Open(TabKind::Soulbrand);
  scene->ToDetailViewMode(Entry("a"));
  Detail()->OnClickEnhancement();
  Settle(30);
  ASSERT_NE(Detail()->growthApproachSelector(), nullptr);
  EXPECT_TRUE(Detail()->growthApproachSelector()->isOpen());
  EXPECT_FALSE(ShownSelf(Detail()->arrowButtons()));
  // Arrows hidden: no step.
  Detail()->OnPressNext(1);
  EXPECT_EQ(Detail()->currentContent()->id(), "a");
  // The first back closes the selector alone. The detail view stays open and its arrows return;
  // the next back leads to the grid, still on the same tab.
  scene->OnPressBack();
  Settle(30);
  EXPECT_FALSE(Detail()->growthApproachSelector()->isOpen());
  EXPECT_TRUE(scene->detailViewCanvas()->isOpen());
  EXPECT_TRUE(ShownSelf(Detail()->arrowButtons()));
  scene->OnPressBack();
  Settle(30);
  EXPECT_FALSE(scene->detailViewCanvas()->isOpen());
  EXPECT_TRUE(scene->itemSelectorCanvas()->isOpen());
  EXPECT_EQ(scene->currentTabKind(), TabKind::Soulbrand);
}


// --- growth ------------------------------------------------------------------------------------

// Every growth type and kind as sent: fc and item counts always present, fed weapons in pick
// order and absent for fc, "" for modification by materials even after an earlier selection,
// no material id for awakening by materials; each request is built before decide's panels
// close, and each growth ends in a fresh result panel and a dirty header.
TEST_F(CoreAssetsSceneTest, GrowthCallsSendTheirRequestsAndEndInTheResultPanel) {
  const auto weapon = OwnWeapon("a", 500, 1, 10);
  // Starts at 1 so that the 2 in the scripted reply counts as a raise.
  weapon->passive_skill_level = 1;
  OwnWeapon("c", 500, 1, 10);
  OwnWeapon("d", 500, 1, 10);
  const auto buddy = OwnBuddy("b", 40, 1, 10);
  const auto character = OwnCharacter(10, 1, 10);
  for (const char* path : {"/game_server/api/buddies/level_up.mpac", "/game_server/api/buddies/skill_level_up.mpac",
                           "/game_server/api/weapons/grow_level_up.mpac", "/game_server/api/characters/grow_up.mpac"})
    AnswerOk(path);
  // The reply is the same for each weapon enhancement. The first takes the passive skill from 1 to
  // 2; the second finds it at 2 already, so nothing was raised.
  server.Always("/game_server/api/weapons/level_up.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"weapon", {{"id", "a"}, {"mst_weapon_id", 500}, {"level", 5},
                                                                 {"level_limit", 10}, {"passive_skill_level", 2}}}}}}));
  Open(TabKind::Soulbrand);
  scene->ToDetailViewMode(Entry("a"));
  Settle(30);
  // The entries are built straight from the records, so buddies and characters can be grown
  // without visiting their tabs. They carry no condition that could stand in the way.
  const auto weaponEntry = std::make_shared<CoreAssetContent>(weapon, Cond::None);
  const auto buddyEntry = std::make_shared<CoreAssetContent>(buddy, Cond::None);
  const auto characterEntry = std::make_shared<CoreAssetContent>(character, Cond::None);

  std::vector<std::pair<GrowthType, bool>> results;
  const IGrowthResultPanel* last = nullptr;
  // Each growth ends, after the scene's motion, in a result panel of its own.
  auto finish = [&] {
    // Compares with the panel of the growth before. Waiting for any panel would succeed at once on
    // the old one from the second growth on.
    ASSERT_TRUE(Until([&] { return Detail()->resultPanel() && Detail()->resultPanel() != last; }));
    last = Detail()->resultPanel();
    Settle(30);
    auto* result = As<ResultDouble>(Detail()->resultPanel());
    ASSERT_NE(result, nullptr);
    // The result has to be fed from the confirmation panel in use, since that is where the
    // predicted values are.
    EXPECT_EQ(result->from, Detail()->confirmation());
    for (const auto& r : result->shown) results.push_back(r);
    EXPECT_TRUE(CommonHeader::instance()->isDirty());
    // Cleared after each growth, so that the next one has to mark the header again by itself.
    CommonHeader::instance()->SetIsDirty(false);
  };
  // The header is made if the lobby has none. That has to happen before the first growth, since
  // finish uses its instance.
  if (!CommonHeader::IsExist()) engine::SceneObject::Create("CommonHeader")->AddComponent<CommonHeader>();
  ASSERT_TRUE(CommonHeader::IsExist());
  CommonHeader::instance()->SetIsDirty(false);

  // Buddy by fc, then by items.
  Detail()->OpenEnhancementConsole(GrowthApproachData{GrowthType::Enhancement, GrowthKind::BuddyEnhancementFc});
  // The console is opened once and its double kept. The amounts typed here are read again by later
  // growths, including kinds that are not paid with fc.
  auto* console = As<ConsoleDouble>(Detail()->console());
  ASSERT_NE(console, nullptr);
  console->fc = 1234567;
  console->items = 3;
  Decide(buddyEntry, GrowthType::Enhancement, GrowthKind::BuddyEnhancementFc);
  finish();
  Decide(buddyEntry, GrowthType::Enhancement, GrowthKind::BuddyEnhancementItem);
  finish();
  // Weapon by fc (the reply raises the passive skill), then by feeding; the picks are cleared
  // as decide closes the selector, after the request took them.
  console->fc = 500;
  Decide(weaponEntry, GrowthType::Enhancement, GrowthKind::SoulbrandEnhancementFc);
  finish();
  // The flag compares the level before the call with the one the reply brought, here 1 and 2.
  EXPECT_TRUE(scene->isPassiveSkillLevelChanged());
  EXPECT_EQ(User::weapons()->Get("a")->passive_skill_level, 2);
  Detail()->OpenGrowingItemSelector(GrowthApproachData{GrowthType::Enhancement, GrowthKind::SoulbrandEnhancementSB});
  auto* picks = As<ItemSelectorDouble>(Detail()->itemSelector());
  ASSERT_NE(picks, nullptr);
  // Picked against the order of the ids, so a request that sorted them would differ from one that
  // kept the order of picking.
  picks->picks = {"d", "c"};
  Decide(weaponEntry, GrowthType::Enhancement, GrowthKind::SoulbrandEnhancementSB);
  picks->ClearSelection();
  finish();
  // Modification by materials after the selector was left, then by one weapon.
  Decide(weaponEntry, GrowthType::Modification, GrowthKind::SoulbrandModificationMaterials);
  finish();
  // Replaces the earlier picks with one weapon, the number this kind of modification takes.
  picks->picks = {"c"};
  Decide(weaponEntry, GrowthType::Modification, GrowthKind::SoulbrandModificationSB);
  finish();
  // Amplification by an item; awakening by materials, then by an item.
  Decide(buddyEntry, GrowthType::Amplification, GrowthKind::BuddyAmplificationItem, 7);
  finish();
  Decide(characterEntry, GrowthType::Awakening, GrowthKind::CharacterAwakeningMaterials);
  finish();
  // The same growth as before but paid with an item, so this time the request carries the id.
  Decide(characterEntry, GrowthType::Awakening, GrowthKind::CharacterAwakeningItem, 801);
  finish();

  engine::testing::ExpectGoldenFile(
      Described({"/game_server/api/buddies/level_up.mpac", "/game_server/api/buddies/skill_level_up.mpac",
                 "/game_server/api/weapons/level_up.mpac", "/game_server/api/weapons/grow_level_up.mpac",
                 "/game_server/api/characters/grow_up.mpac"}),
      Golden("growth"));
  using T = GrowthType;
  // Only the weapon enhancement whose reply raised the passive skill shows its row; the next
  // one, from the level the first left, does not.
  EXPECT_EQ(results, (std::vector<std::pair<GrowthType, bool>>{
                         {T::Enhancement, false}, {T::Enhancement, false}, {T::Enhancement, true}, {T::Enhancement, false},
                         {T::Modification, false}, {T::Modification, false}, {T::Amplification, false},
                         {T::Awakening, false}, {T::Awakening, false}}));
}

// A two-second growth motion plays under the lobby canvas; the result panel opens only once
// the motion's instance is gone.
TEST_F(CoreAssetsSceneTest, TheResultPanelOpensAfterTheGrowthMotionEnds) {
  const auto weapon = OwnWeapon("a", 500, 1, 10);
  AnswerOk("/game_server/api/weapons/level_up.mpac");
  // A local object handed out through the static pointer below. The pointer is cleared near the
  // end, before the controller goes out of scope.
  engine::RuntimeAnimatorController controller{"Motion"};
  controller.AddState({.name = "Play", .length = 2});
  engine::SceneObject* motion = engine::SceneObject::CreateTemplate("EnhancementMotion");
  motion->AddComponent<engine::RectTransform>();
  motion->AddComponent<engine::Animator>();
  motion->AddComponent<MotionDouble>();
  MotionDouble::controller = &controller;
  // A motion that plays nothing ends at once instead of holding the growth.
  engine::SceneObject* still = engine::SceneObject::CreateTemplate("StillMotion");
  still->AddComponent<engine::RectTransform>();
  still->AddComponent<engine::Animator>();
  AnswerOk("/game_server/api/weapons/grow_level_up.mpac");
  Open(TabKind::Soulbrand);
  // One slot for each growth motion, with the playing one first and the still one second. A null
  // slot has no motion to show.
  scene->SetMotions({motion, still, nullptr, nullptr});
  scene->ToDetailViewMode(Entry("a"));
  Settle(30);
  auto shownMotion = [] {
    // Instantiating adds "(Clone)" to the template's name, which tells the playing copy from the
    // template. The lookup gives null once the copy has been destroyed.
    engine::Transform* t = OutGame::OutGameManager::overlayCanvas()->Find("EnhancementMotion(Clone)");
    return t ? t->GetSceneObject() : nullptr;
  };
  // The reply comes over loopback in real time; the motion's own clock starts when it shows.
  Decide(std::make_shared<CoreAssetContent>(weapon, Cond::None), GrowthType::Enhancement, GrowthKind::SoulbrandEnhancementFc);
  ASSERT_TRUE(Until([&] { return shownMotion() != nullptr; }));
  // Sixty steps fall inside the two seconds, so the motion is still up and no result may be there.
  // The further ninety below go past its end.
  Settle(60);
  EXPECT_NE(shownMotion(), nullptr);
  EXPECT_EQ(Detail()->resultPanel(), nullptr);
  Settle(90);
  EXPECT_EQ(shownMotion(), nullptr);
  ASSERT_NE(Detail()->resultPanel(), nullptr);
  // Exactly one entry: waiting out the motion must not lead to the changes being shown again.
  EXPECT_EQ(As<ResultDouble>(Detail()->resultPanel())->shown.size(), 1U);
  MotionDouble::controller = nullptr;
  // Only the address is kept, to tell the next growth's panel from this one.
  const auto* firstResult = Detail()->resultPanel();

  Decide(std::make_shared<CoreAssetContent>(weapon, Cond::None), GrowthType::Modification,
         GrowthKind::SoulbrandModificationMaterials);
  // Had the still motion held the growth, no new panel would come and this wait would fail.
  ASSERT_TRUE(Until([&] { return Detail()->resultPanel() != nullptr && Detail()->resultPanel() != firstResult; }));
  ASSERT_NE(Detail()->resultPanel(), nullptr);
  EXPECT_EQ(As<ResultDouble>(Detail()->resultPanel())->shown,
            (std::vector<std::pair<GrowthType, bool>>{{GrowthType::Modification, false}}));
}

}  // namespace
}  // namespace coreassets_test
