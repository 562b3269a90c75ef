/*
 * Follows lobby banners from their server entities to the picture on screen and to what a tap
 * does. BannerManager's Construct turns home or announcement banners into content data, the
 * carousel gets one page for each, and the single BannerContent shows the current one. A tap plays
 * a sound, opens a scene, a web panel or the browser, and reports to the scripted server. Jumps
 * and sounds land in recorders placed in the service slots. Reports travel in real time, so a test
 * calls Pump before it reads them, while pictures are faked by writing textures into the image
 * cache's map.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/ISceneChangeState.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/BannerContent.h"
#include "outgame/lobby/BannerManager.h"
#include "outgame/lobby/Carousel.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/net/GameServerFixture.h"
#include "ui/resources/HttpCacheResources.h"

namespace {

using Ostrel::Network::Models::EntityAnnounceBanner;
using Ostrel::Network::Models::EntityBanner;
using OutGame::BannerContent;
using OutGame::BannerContentData;

// SetUp scripts the replies under these paths and Sent filters the request log by them, so they
// have to match the request paths exactly.
constexpr const char* kTouchPath = "/game_server/api/actions/touch_banner.mpac";
constexpr const char* kShowPath = "/game_server/api/actions/show_announce.mpac";

// Records jumps by display id with all four arguments. A change by scene name is swallowed and
// would not show up in a test.
struct Jumps : app::ISceneChangeState {
  struct Jump {
    int scene, sub;
    float time;
    bool immediately;
  };
  std::vector<Jump> jumps;
  engine::Texture* renderTexture() const override { return nullptr; }
  bool isSceneReady() const override { return true; }
  void ChangeScene(const std::string&, float, bool) override {}
  void ReportReady() override {}
  void ChangeSceneByDisplayId(int scene, int sub, float time, bool immediately) override {
    jumps.push_back({scene, sub, time, immediately});
  }
};

// Both overloads write to one list, so a test sees a sound whichever of them the code under test
// calls.
struct Sounds : app::ISystemSoundPlayer {
  std::vector<std::string> played;
  void PlaySystemSE(const std::string& name) override { played.push_back(name); }
  bool PlaySystemSE(const std::string& name, int, bool) override {
    played.push_back(name);
    return true;
  }
};

// The types used here are 1 for a page in the web panel, 2 for a scene jump and 3 for the browser.
// The default content lies on the host that SetUp configures.
std::shared_ptr<EntityBanner> Home(std::string id, int type, std::optional<int> scene = std::nullopt,
                                   std::string content = "https://docs.example.test/banner") {
  auto banner = std::make_shared<EntityBanner>();
  banner->banner_id = std::move(id);
  // Reads the id from the banner because the parameter has been moved from. The address differs
  // for each id, and it is the key under which the cache holds the picture.
  banner->banner_url = "none://picture/" + banner->banner_id;
  banner->transition_type = type;
  banner->content_url = std::move(content);
  banner->scene_id = scene;
  return banner;
}

// A carousel with its one banner picture, the lobby manager and the image cache, over the
// scripted game server.
class BannerTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    engine::Application::SetIsPlaying(true);
    // Names the document host that the page addresses in these tests use.
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
    // Both reports get a success reply however often they are sent, so a test need not script its
    // taps one by one.
    server.Always(kTouchPath, test_support::ScriptedReply::MsgPack({{"error_code", 0}}));
    server.Always(kShowPath, test_support::ScriptedReply::MsgPack({{"error_code", 0}}));
    // The recorders are in their slots before any lobby object exists, so no tap can miss them.
    app::ServiceSlot<app::ISceneChangeState>::Set(jumps);
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sounds);
    OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
    cache = QoUI::HttpCacheResources::Instance();

    engine::RectTransform* view = engine::RectTransform::Create("Banner");
    view->SetSizeDelta(engine::Vector2{400, 160});
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    content->SetSizeDelta(engine::Vector2{400, 160});
    picture = content->GetSceneObject()->AddComponent<engine::RawImage>();
    content->GetSceneObject()->AddComponent<engine::Button>();
    banner = content->GetSceneObject()->AddComponent<BannerContent>();
    banner->SetImage(picture);
    carousel = view->GetSceneObject()->AddComponent<OutGame::Carousel>();
    carousel->targetRectTransform = content;
    // The curve ends at 0.25 s, long enough that a slide is still running one frame after it
    // starts. The test of a tap during a slide relies on that.
    carousel->moveAnimationCurve = engine::AnimationCurve::Linear(0, 0, 0.25F, 1);
    manager = view->GetSceneObject()->AddComponent<OutGame::BannerManager>();
    manager->SetCarousel(carousel);
    // One frame lets the new components start before a test calls Construct.
    Step();
  }

  // Returns the message part of each matching request in the order of the server's log, so a test
  // can address the reports by index.
  std::vector<nlohmann::json> Sent(const std::string& path) const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : server.Requests())
      if (request.path == path) bodies.push_back(request.JsonBody()["message"]);
    return bodies;
  }
  // Real time for the reports to arrive, and some frames for any further one.
  void Pump() {
    // The sleeps alone add up to at least 0.4 s. That also gives weight to checks that nothing was
    // sent, since an unwanted report would have had the time to arrive.
    for (int i = 0; i < 200; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The panels on screen (the lobby's own template copies stay inactive).
  static std::vector<OutGame::CommonWebViewPanel*> OpenPanels() {
    std::vector<OutGame::CommonWebViewPanel*> open;
    for (auto* panel : engine::FindObjectsOfType<OutGame::CommonWebViewPanel>())
      if (panel->GetSceneObject()->ActiveInHierarchy()) open.push_back(panel);
    return open;
  }
  std::shared_ptr<engine::Texture> Texture(const std::string& name, int w, int h) {
    return std::make_shared<engine::Texture>(name, w, h);
  }

  std::shared_ptr<Jumps> jumps = std::make_shared<Jumps>();
  std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
  QoUI::HttpCacheResources* cache = nullptr;
  engine::RawImage* picture = nullptr;
  BannerContent* banner = nullptr;
  OutGame::Carousel* carousel = nullptr;
  OutGame::BannerManager* manager = nullptr;
};

TEST_F(BannerTest, BothKindsMapToTheirBannersAndTheCarouselShowsTheFirst) {
  std::vector<std::shared_ptr<EntityBanner>> home{Home("h1", 2, 102), Home("h2", 3)};
  home[0]->scene_detail_id = 4;
  manager->Construct(std::optional(home));
  ASSERT_EQ(manager->bannerContentDataList().size(), 2u);
  const BannerContentData& first = manager->bannerContentDataList()[0];
  EXPECT_EQ(first.type, BannerContentData::DataType::Base);
  EXPECT_EQ(first.transitionType, BannerContent::TransitionType::Scene);
  EXPECT_EQ(first.sceneId, 102);
  EXPECT_EQ(first.sceneDetailId, 4);
  EXPECT_EQ(carousel->MaxPageCount(), 2);
  // Construct alone has put the first page's data on the banner; the test never calls SetParames
  // here.
  EXPECT_EQ(banner->contentData().id, "h1");

  auto info = std::make_shared<EntityAnnounceBanner>();
  info->id = "n1";
  info->banner_url = "none://n1";
  info->content_url = "https://docs.example.test/n1";
  // The element type picks the overload, and the new list replaces the old one: the two home
  // banners are gone and one entry is left.
  manager->Construct(std::optional(std::vector{info}));
  ASSERT_EQ(manager->bannerContentDataList().size(), 1u);
  EXPECT_EQ(banner->contentData().type, BannerContentData::DataType::Info);
  EXPECT_EQ(banner->contentData().transitionType, BannerContent::TransitionType::Info);
  EXPECT_FALSE(banner->contentData().sceneId);

  // A missing array changes nothing; an empty one empties the carousel.
  manager->Construct(std::optional<OutGame::BannerManager::Banners>());
  EXPECT_EQ(manager->bannerContentDataList().size(), 1u);
  manager->Construct(std::optional(OutGame::BannerManager::Banners{}));
  EXPECT_TRUE(manager->bannerContentDataList().empty());
  EXPECT_EQ(carousel->MaxPageCount(), 0);
}

// Every tap is reported with where it came from; its target opens.
TEST_F(BannerTest, TapsOpenTheirTargetsAndReportToTheServer) {
  auto info = std::make_shared<EntityAnnounceBanner>();
  info->id = "n1";
  info->banner_url = "none://n1";
  info->content_url = "https://docs.example.test/n1";

  // A display-id jump without a sub id counts the sub id as 0.
  manager->Construct(std::optional(std::vector{Home("scene", 2, 102)}));
  // Calls the tap handler directly, without a pointer event or the button.
  banner->OnTabSelf();
  ASSERT_EQ(jumps->jumps.size(), 1u);
  EXPECT_EQ(jumps->jumps[0].scene, 102);
  EXPECT_EQ(jumps->jumps[0].sub, 0);
  EXPECT_EQ(jumps->jumps[0].time, 1.0F);
  EXPECT_FALSE(jumps->jumps[0].immediately);
  EXPECT_EQ(sounds->played, std::vector<std::string>{BannerContent::TAP_SE});

  // A base-camp banner's page opens with only the touch report.
  manager->Construct(std::optional(std::vector{Home("page", 1)}));
  banner->OnTabSelf();
  auto panels = OpenPanels();
  ASSERT_EQ(panels.size(), 1u);
  // The panel has to be gone before the next tap, or the later count of open panels would include
  // it.
  engine::Destroy(panels[0]->GetSceneObject());
  Step();

  // An information banner's page opens and its view is reported from the banner.
  manager->Construct(std::optional(std::vector{info}));
  banner->OnTabSelf();
  EXPECT_EQ(OpenPanels().size(), 1u);
  // One wait covers the reports of all three taps.
  Pump();

  const auto touches = Sent(kTouchPath);
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0]["banner_id"], "scene");
  // The numbers differ between the reports: where is 2 for home banners and 1 for an announcement,
  // while from in the show report is 2.
  EXPECT_EQ(touches[0]["where"], 2);
  EXPECT_EQ(touches[1]["banner_id"], "page");
  EXPECT_EQ(touches[1]["where"], 2);
  EXPECT_EQ(touches[2]["banner_id"], "n1");
  EXPECT_EQ(touches[2]["where"], 1);
  const auto shows = Sent(kShowPath);
  // Three taps but one show report, because the home banners are not announcements and send the
  // touch report alone.
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0]["announce_id"], "n1");
  EXPECT_EQ(shows[0]["from"], 2);
}

// A banner names any address; only web pages reach the browser, the tap is reported still.
TEST_F(BannerTest, BrowserBannersOpenOnlyHttpAddresses) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {{"https://shop.example.test/a", true}, {"HTTP://shop.example.test/b", true},
               {"javascript:alert(1)", false},        {"file:///data/secret", false},
               {"intent://scan#Intent;end", false},   {"", false}};
  // The scheme is matched without regard to case, so the address in capitals opens. An empty
  // address opens nothing and does no harm.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    manager->Construct(std::optional(std::vector{Home("b", 3, std::nullopt, c.url)}));
    // The list of opened addresses keeps growing over the cases, so each one compares with the
    // size just before its tap.
    const size_t before = engine::SystemInfo::OpenedURLs().size();
    banner->OnTabSelf();
    EXPECT_EQ(engine::SystemInfo::OpenedURLs().size(), before + (c.opened ? 1 : 0));
  }
  Pump();
  // Refused addresses are reported too: two open, yet all six taps arrive.
  EXPECT_EQ(Sent(kTouchPath).size(), std::size(cases));
}

TEST_F(BannerTest, ATapWhileThePageSlidesDoesNothing) {
  manager->Construct(std::optional(std::vector{Home("a", 2, 102), Home("b", 2, 103)}));
  carousel->OnTapRightButton();
  // One frame into the slide the carousel is moving, and the tap must have no effect at all: no
  // jump, no sound and no report.
  Step();
  ASSERT_TRUE(carousel->IsMoving());
  banner->OnTabSelf();
  EXPECT_TRUE(jumps->jumps.empty());
  EXPECT_TRUE(sounds->played.empty());
  Pump();
  EXPECT_TRUE(Sent(kTouchPath).empty());
  // The slide was real and has gone on to the second page, so the silence above came from the
  // movement and not from a stuck carousel.
  EXPECT_EQ(banner->contentData().id, "b");
}

// A fresh download fades in over about a second; a cached picture replaces a shown one at once;
// one that never arrives leaves the picture transparent after 15 s.
TEST_F(BannerTest, PicturesFadeInOnArrivalShowAtOnceWhenCachedAndGiveUpAfterFifteenSeconds) {
  std::vector<std::shared_ptr<EntityBanner>> home{Home("a", 2, 102), Home("b", 2, 103)};
  cache->UpdateHomeBanner(&home);
  Step();
  auto map = cache->HomeBannerSprites();
  auto first = Texture("a", 320, 100);
  auto second = Texture("b", 300, 90);
  manager->Construct(std::optional(home));
  // While the picture is awaited the image is fully transparent, so no older texture shows
  // through.
  EXPECT_EQ(picture->GetColor().a, 0);
  Step(10);
  // Writing a texture under the banner's address stands for a finished download. The waiting
  // routine finds it on the next frame.
  map->GetOrAdd(home[0]->banner_url) = first;
  Step();
  EXPECT_EQ(picture->GetTexture(), first.get());
  EXPECT_LT(picture->GetColor().a, 0.1F);
  // At 60 frames a second the 31 frames since arrival are about half of the one-second fade, hence
  // an alpha near 0.5. Forty more frames pass the end, and alpha stays at 1.
  Step(30);
  EXPECT_GT(picture->GetColor().a, 0.4F);
  EXPECT_LT(picture->GetColor().a, 0.6F);
  Step(40);
  EXPECT_EQ(picture->GetColor().a, 1);

  map->GetOrAdd(home[1]->banner_url) = second;
  // The texture is in the cache before the call, so it is set within the call itself: no frame
  // runs before the checks, and alpha never drops.
  banner->SetParames(manager->bannerContentDataList()[1]);
  EXPECT_EQ(picture->GetTexture(), second.get());
  EXPECT_EQ(picture->GetColor().a, 1);

  // Never arriving: transparent, and a texture after the wait no longer paints.
  auto late = Texture("late", 10, 10);
  std::vector<std::shared_ptr<EntityBanner>> slow{Home("slow", 2, 1)};
  cache->UpdateHomeBanner(&slow);
  Step();
  // Reads the map again after the second update, so the late texture goes into the one the cache
  // uses now.
  map = cache->HomeBannerSprites();
  // Builds the data straight from the entity, past the manager, whose list still holds a and b.
  banner->SetParames(BannerContentData::From(*slow[0]));
  EXPECT_EQ(picture->GetColor().a, 0);
  // 16 seconds of frames outlast the 15-second wait, so the routine has ended by the time the
  // texture is written.
  Step(16 * 60);
  map->GetOrAdd(slow[0]->banner_url) = late;
  Step(5);
  EXPECT_NE(picture->GetTexture(), late.get());
  EXPECT_EQ(picture->GetColor().a, 0);
}

// The previous page's routine stops: its late download never paints over the new page.
TEST_F(BannerTest, APageChangeStopsTheOldPagesImageRoutine) {
  std::vector<std::shared_ptr<EntityBanner>> home{Home("a", 2, 102), Home("b", 2, 103)};
  cache->UpdateHomeBanner(&home);
  Step();
  auto map = cache->HomeBannerSprites();
  manager->Construct(std::optional(home));
  Step(5);
  // Taking new data has to end the wait for the first picture. Otherwise its download, written
  // below, would paint the picture of a over page b.
  banner->SetParames(manager->bannerContentDataList()[1]);
  Step(5);
  auto lateFirst = Texture("a", 320, 100);
  map->GetOrAdd(home[0]->banner_url) = lateFirst;
  Step(3);
  EXPECT_NE(picture->GetTexture(), lateFirst.get());
  auto second = Texture("b", 300, 90);
  // The new page's own routine must still be waiting: stopping the old one may not stop this one
  // as well.
  map->GetOrAdd(home[1]->banner_url) = second;
  Step(3);
  EXPECT_EQ(picture->GetTexture(), second.get());
}

}  // namespace
