/*
 * Drives the sprite loaders and update methods of QoUICommonResources against an in-memory source
 * that answers when a test tells it to. SetUp installs the source before it creates the component,
 * so loads land in a queue of requests. A test then delivers sprites by request index, in whatever
 * order it wants to prove, and reads the sprite maps or the list of released bundles. Requests are
 * never removed from the queue, so an index keeps naming the same request for the whole test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/BundleSpriteSource.h"
#include "ui/QoUICommonResources.h"

namespace {

using BaseSystem::UI::BundleSpriteSource;
using BaseSystem::UI::QoUICommonResources;
using Event = QoUICommonResources::LotteryEvent;

// Holds every request until the test delivers it, in any order.
struct ScriptedSource : BundleSpriteSource {
  struct Request {
    std::string bundle, asset;
    std::function<void(engine::Sprite*)> delivered;
  };
  std::vector<Request> requests;
  std::vector<std::string> released;
  // Only stores the callback. Nothing is answered inside Load, so a test can look at the state
  // between asking and arrival.
  void Load(const std::string& bundle, const std::string& asset, std::function<void(engine::Sprite*)> delivered) override {
    requests.push_back({bundle, asset, std::move(delivered)});
  }
  void Release(const std::string& bundle) override { released.push_back(bundle); }
  // A null sprite plays the part of a failed load. The at() throws for an index that was never
  // requested, so a wrong count shows as a test failure and not as undefined behaviour.
  void Deliver(size_t index, engine::Sprite* sprite) { requests.at(index).delivered(sprite); }
};

class BundleSpritesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fixture keeps its own shared pointer so that tests can read the requests and releases
    // after the source is installed.
    source = std::make_shared<ScriptedSource>();
    BundleSpriteSource::Install(source);
    resources = engine::SceneObject::Create("OutGameManager")->AddComponent<QoUICommonResources>();
  }
  std::shared_ptr<ScriptedSource> source;
  QoUICommonResources* resources = nullptr;
  // Slots are compared with these by address, so the sprites are fixture members that stay in
  // place while a test runs.
  engine::Sprite a{"a", 1, 1}, b{"b", 1, 1}, c{"c", 1, 1};
};

TEST_F(BundleSpritesTest, LoadersAskForTheirBundlesAndAssets) {
  auto none = [](engine::Sprite*) {};
  QoUICommonResources::LoadMonsterSprite(7, none);
  QoUICommonResources::LoadMonsterButtonSprite(12, none);
  QoUICommonResources::LoadPersonButtonSprite(1, true, none);
  QoUICommonResources::LoadPersonButtonSprite(1, false, none);
  QoUICommonResources::LoadPersonButtonSprite(23, true, none);
  QoUICommonResources::LoadDeckCharacters(5, none);
  QoUICommonResources::LoadGashaKindButton(30, 4, none);
  QoUICommonResources::LoadGashaHotItemSprite(30, 10, 501, none);
  QoUICommonResources::LoadExchangeShopTabButton(3, "on", none);
  QoUICommonResources::LoadMissionImageSprite("mission_banner", none);
  std::vector<std::pair<std::string, std::string>> asked;
  for (const auto& r : source->requests) asked.emplace_back(r.bundle, r.asset);
  // Ids are padded with zeros: monster 7 becomes 007, person 23 becomes 0023. The flag changes the
  // asset for person 1 (true gives dic0000, false gives dic0001), while person 23 with true keeps
  // its own number. The comparison is case-sensitive, so "sprite/" and "Sprite/" are different
  // bundles here.
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{
                       {"sprite/Monsters", "ar_007"},
                       {"Mission", "ar_button_normal_012"},
                       {"Sprite/Person", "dic0000"},
                       {"Sprite/Person", "dic0001"},
                       {"Sprite/Person", "dic0023"},
                       {"sprite/Characters", "cc005"},
                       {"gasha/gashakindbutton/ga_btn_30_4", "ga_btn_30_4"},
                       {"gasha/gashahotitem/ga_hot_30_10_501", "ga_hot_30_10_501"},
                       {"sprite/ui/exchangeshop", "ex_shop_btn_on_3"},
                       {"Mission", "mission_banner"},
                   }));
}

TEST_F(BundleSpritesTest, AnEmptyMissionImageCallsBackAtOnceWithNone) {
  bool called = false;
  // The flag turns true only for a null sprite, so one check covers both that the callback ran and
  // what it was given.
  QoUICommonResources::LoadMissionImageSprite("", [&called](engine::Sprite* s) { called = s == nullptr; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(source->requests.empty());
}

TEST_F(BundleSpritesTest, EveryArrivalGivesItsBundleBackAlsoWhenTheCallbackFails) {
  std::vector<std::string> log;
  QoUICommonResources::LoadMonsterSprite(1, [&log](engine::Sprite* s) { log.push_back(s ? s->Name() : "none"); });
  QoUICommonResources::LoadMonsterSprite(2, [](engine::Sprite*) { throw std::runtime_error("screen gone"); });
  source->Deliver(0, &a);
  // The exception has to pass through to whoever delivers the sprite, yet the bundle must already
  // be given back or be given back on the way out.
  EXPECT_THROW(source->Deliver(1, nullptr), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  // Two loads of one bundle need two releases, one for the sprite that arrived and one for the
  // null.
  EXPECT_EQ(source->released, (std::vector<std::string>{"sprite/Monsters", "sprite/Monsters"}));
}

TEST_F(BundleSpritesTest, EachHotItemFillsItsOwnSlotWhateverTheOrderOfArrival) {
  std::vector<Event> events{{.id = 30, .group_id = 4, .hotItem = {{10, 1}, {10, 2}, {11, 3}}}};
  int callbacks = 0;
  resources->UpdateGashaHotItemSprite(&events, [&callbacks] { ++callbacks; });
  EXPECT_EQ(callbacks, 1) << "the callback runs before the sprites arrive";
  ASSERT_EQ(source->requests.size(), 3u);
  EXPECT_EQ(source->requests[2].asset, "ga_hot_30_11_3");
  // Delivered last, first, middle. Code that appended on arrival would end up with c, a, b; the
  // expected order a, b, c needs the slot to be fixed when the request is made.
  source->Deliver(2, &c);
  source->Deliver(0, &a);
  source->Deliver(1, &b);
  // The map is keyed by the event id 30, not by the group id 4.
  const auto& slots = resources->GashaHotItemSprites.at(30);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].Get(), &a);
  EXPECT_EQ(slots[1].Get(), &b);
  EXPECT_EQ(slots[2].Get(), &c);
}

TEST_F(BundleSpritesTest, AHotItemArrivingAfterItsEventWasDroppedFillsNothing) {
  std::vector<Event> events{{.id = 30, .group_id = 4, .hotItem = {{10, 1}}}};
  // An empty list is a real list: it drops the events that are no longer in it.
  std::vector<Event> none{};
  resources->UpdateGashaHotItemSprite(&events, nullptr);
  resources->UpdateGashaHotItemSprite(&none, nullptr);
  EXPECT_FALSE(resources->GashaHotItemSprites.contains(30));
  // Listed again before the first request answers: only the new request may fill the slot.
  resources->UpdateGashaHotItemSprite(&events, nullptr);
  // Dropping the event also forgets that it was requested, so listing it again asks a second time.
  ASSERT_EQ(source->requests.size(), 2u);
  source->Deliver(0, &a);
  // The slot exists again under the same event id and index, so a check of the id alone would let
  // the old sprite in.
  EXPECT_FALSE(resources->GashaHotItemSprites.at(30)[0]);
  source->Deliver(1, &b);
  EXPECT_EQ(resources->GashaHotItemSprites.at(30)[0].Get(), &b);
}

TEST_F(BundleSpritesTest, AFailedHotItemLeavesItsSlotEmptyAndTheNextFillsTheNextSlot) {
  std::vector<Event> events{{.id = 30, .group_id = 4, .hotItem = {{10, 1}, {10, 2}}}};
  resources->UpdateGashaHotItemSprite(&events, nullptr);
  source->Deliver(0, nullptr);
  source->Deliver(1, &b);
  const auto& slots = resources->GashaHotItemSprites.at(30);
  EXPECT_FALSE(slots[0]);
  EXPECT_EQ(slots[1].Get(), &b);
  resources->UpdateGashaHotItemSprite(&events, nullptr);
  // The failed slot is not retried either: the event counts as cached while it stays listed.
  EXPECT_EQ(source->requests.size(), 2u) << "a cached event is not requested again";
}

TEST_F(BundleSpritesTest, GroupButtonsAreRequestedOncePerGroupAndDroppedWhenUnlisted) {
  // Events 30 and 31 share group 4, so three events make two requests.
  std::vector<Event> events{{.id = 30, .group_id = 4}, {.id = 31, .group_id = 4}, {.id = 32, .group_id = 5}};
  resources->UpdateGashaGroupSprite(&events, nullptr);
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[0].asset, "ga_btn_30_4") << "the first event of the group";
  EXPECT_EQ(resources->GashaGroupButtonSprites.size(), 2u);
  EXPECT_FALSE(resources->GashaGroupButtonSprites.at(4)) << "a placeholder until the sprite arrives";
  source->Deliver(0, &a);
  EXPECT_EQ(resources->GashaGroupButtonSprites.at(4).Get(), &a);

  std::vector<Event> later{{.id = 32, .group_id = 5}};
  resources->UpdateGashaGroupSprite(&later, nullptr);
  EXPECT_FALSE(resources->GashaGroupButtonSprites.contains(4));
  resources->UpdateGashaGroupSprite(nullptr, nullptr);
  // The entry left is group 5, still a placeholder because its sprite was never delivered.
  EXPECT_EQ(resources->GashaGroupButtonSprites.size(), 1u) << "a none list does nothing";
}

TEST_F(BundleSpritesTest, ExchangeTabsRequestOnAndOffAndKeepOnlyListedShops) {
  std::vector<int32_t> shops{3, 4};
  resources->UpdateExchangeShopGroupSprite(&shops);
  ASSERT_EQ(source->requests.size(), 4u);
  EXPECT_EQ(source->requests[0].asset, "ex_shop_btn_on_3");
  EXPECT_EQ(source->requests[1].asset, "ex_shop_btn_off_3");
  // The requests go on, off, on, off. Shop 3's off sprite (index 1) arrives before its on sprite
  // (index 0), and each must still reach its own map.
  source->Deliver(1, &b);
  source->Deliver(0, &a);
  EXPECT_EQ(resources->ExchangeShopGroupButtonOnSprite.at(3).Get(), &a);
  EXPECT_EQ(resources->ExchangeShopGroupButtonOffSprite.at(3).Get(), &b);
  std::vector<int32_t> fewer{4};
  resources->UpdateExchangeShopGroupSprite(&fewer);
  EXPECT_FALSE(resources->ExchangeShopGroupButtonOnSprite.contains(3));
  EXPECT_FALSE(resources->ExchangeShopGroupButtonOffSprite.contains(3));
  // Shop 4 has had no answer yet, but its pending entries are enough to stop a second request.
  EXPECT_EQ(source->requests.size(), 4u);
}

}  // namespace
