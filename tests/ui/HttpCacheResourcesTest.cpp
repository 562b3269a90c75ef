// Banner and shop pictures fetched by address over loopback and kept in memory, and the
// header reader that gives their sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/Time.h"
#include "net/models/EntityBanner.h"
#include "net/models/EntityShopItem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"
#include "ui/resources/HttpCacheResources.h"
#include "ui/resources/ImageHeader.h"

namespace {

using QoUI::HttpCacheResources;
using QoUI::ImageHeader;
using test_support::ScriptedReply;

// Writes the highest byte first, as PNG stores its numbers: 320 becomes 00 00 01 40.
std::string Be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Builds the signature and the IHDR chunk, 33 bytes in all, without image data. The fields after
// the signature are the length 13, the tag, width, height, five bytes of format and a zero in the
// checksum's place. The five bytes need an explicit count, because they contain NULs that would
// end a plain literal early.
std::string Png(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += Be32(13) + "IHDR" + Be32(width) + Be32(height) + std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
  return png;
}

// Builds a JPEG up to its frame header. The frame argument is the marker byte, so a test can ask
// for another kind of segment.
std::string Jpeg(std::uint16_t width, std::uint16_t height, char frame = '\xC0') {
  std::string jpeg("\xFF\xD8", 2);
  jpeg += std::string("\xFF\xE0\x00\x04\x00\x00", 6);  // a segment to skip
  // The doubled FF is a legal fill byte that a reader has to skip before the marker. The segment
  // length 0x0B counts itself: 2 + 1 for precision + 4 for the size + 1 + 3 for one component =
  // 11.
  jpeg += std::string("\xFF\xFF", 2) + frame + std::string("\x00\x0B\x08", 3);
  // JPEG stores height before width, the reverse of PNG.
  jpeg += static_cast<char>(height >> 8);
  jpeg += static_cast<char>(height);
  jpeg += static_cast<char>(width >> 8);
  jpeg += static_cast<char>(width);
  jpeg += std::string("\x01\x01\x11\x00", 4);
  return jpeg;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ImageHeaderTest, ReadsTheSizeOfPngAndJpegAndNothingElse) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  // The cuts fall just before a needed field: 20 bytes of PNG end after the width, and 14 bytes of
  // JPEG end right before the height. Marker C4 lies among the frame markers but holds Huffman
  // tables. A width of 0x80000000 would turn negative in a 32-bit signed int, so it must be
  // refused rather than slip under the upper limit.
  const Case cases[] = {
      {"png", Png(320, 100), std::pair{320, 100}},
      {"baseline jpeg", Jpeg(128, 64), std::pair{128, 64}},
      {"progressive jpeg", Jpeg(20, 10, '\xC2'), std::pair{20, 10}},
      {"jpeg huffman table is no frame", Jpeg(20, 10, '\xC4'), std::nullopt},
      {"truncated png", Png(320, 100).substr(0, 20), std::nullopt},
      {"truncated jpeg", Jpeg(128, 64).substr(0, 14), std::nullopt},
      {"zero width", Png(0, 5), std::nullopt},
      {"too large", Png(ImageHeader::kMaxDimension + 1, 5), std::nullopt},
      {"png with a huge width", Png(0x80000000u, 5), std::nullopt},
      {"html error page", "<html>nope</html>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parsed = ImageHeader::Parse(Bytes(c.bytes));
    // An assertion, because the next lines read c.size, which holds a value only if both sides
    // agree.
    ASSERT_EQ(parsed.has_value(), c.size.has_value()) << c.name;
    if (parsed) {
      EXPECT_EQ(parsed->width, c.size->first) << c.name;
      EXPECT_EQ(parsed->height, c.size->second) << c.name;
    }
  }
}

// Each test has its own loopback server, so request counts start from zero, while the cache is
// reached through its shared instance.
class HttpCacheResourcesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    cache = HttpCacheResources::Instance();
  }

  std::string Url(const std::string& name) const { return server.BaseUrl() + "/img/" + name; }

  static std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBanner>> Banners(std::vector<std::string> urls) {
    std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBanner>> banners;
    for (auto& url : urls) {
      auto banner = std::make_shared<Ostrel::Network::Models::EntityBanner>();
      banner->banner_url = std::move(url);
      banners.push_back(banner);
    }
    return banners;
  }

  // The reply stands for any number of requests, which lets Fetches reveal an unwanted second one.
  void Serve(const std::string& name, std::string body = Png(10, 10)) {
    server.Always("/img/" + name, ScriptedReply::Raw(std::move(body), "image/png"));
  }

  // Replies arrive over a real socket in real time, but the cache takes them up as frames are
  // stepped, so the loop does both: one step, then a millisecond of sleep. It gives up after ten
  // seconds of wall time.
  bool StepUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // An address can be in the map with an empty picture, as after a failed fetch, so its presence
  // alone is not enough.
  bool Ready(const std::string& url) const {
    const auto& map = cache->HomeBannerSprites();
    return map && map->contains(url) && map->Get(url);
  }

  std::size_t Fetches(const std::string& name) const {
    std::size_t n = 0;
    // The comparison adds 1 for a matching path and 0 otherwise.
    for (const auto& request : server.Requests()) n += request.path == "/img/" + name;
    return n;
  }

  test_support::ScriptedServer server;
  HttpCacheResources* cache = nullptr;
};

TEST_F(HttpCacheResourcesTest, EachAddressIsFetchedOnceAndOnlyListedOnesStay) {
  for (const char* name : {"a.png", "b.png", "c.png"}) Serve(name);
  auto first = Banners({Url("a.png"), Url("b.png")});
  cache->UpdateHomeBanner(&first);
  ASSERT_TRUE(StepUntil([&] { return Ready(Url("a.png")) && Ready(Url("b.png")); }));
  EXPECT_EQ(cache->HomeBannerSprites()->Get(Url("a.png"))->Width(), 10);

  // b.png is in both lists and is kept without a new request, a.png is dropped and c.png is
  // fetched, which makes three requests in total.
  auto second = Banners({Url("b.png"), Url("c.png")});
  cache->UpdateHomeBanner(&second);
  ASSERT_TRUE(StepUntil([&] { return Ready(Url("c.png")); }));
  EXPECT_FALSE(cache->HomeBannerSprites()->contains(Url("a.png")));
  EXPECT_EQ(cache->HomeBannerSprites()->size(), 2u);
  for (const char* name : {"a.png", "b.png", "c.png"}) EXPECT_EQ(Fetches(name), 1u) << name;

  cache->UpdateHomeBanner(&second);
  // A few frames give an unwanted request the chance to start before the count is read.
  Step(3);
  EXPECT_EQ(server.RequestCount(), 3u) << "ready pictures are not fetched again";
  cache->UpdateHomeBanner(nullptr);
  EXPECT_EQ(cache->HomeBannerSprites()->size(), 2u) << "no list changes nothing";
}

TEST_F(HttpCacheResourcesTest, AFailedFetchKeepsNoPictureAndTheNextRefreshTriesAgain) {
  // The scripted 503 answers the first request; the standing reply set next answers the one after
  // it.
  server.Script("/img/a.png", ScriptedReply::Raw("<html>busy</html>", "text/html", 503));
  Serve("a.png");
  auto list = Banners({Url("a.png")});
  cache->UpdateHomeBanner(&list);
  // Both conditions are needed: the server counts the request before the cache has dealt with the
  // reply, and the routine count reaches 0 only after that.
  ASSERT_TRUE(StepUntil([&] { return Fetches("a.png") == 1 && cache->RunningRoutineCount() == 0; }));
  ASSERT_TRUE(cache->HomeBannerSprites()->contains(Url("a.png")));
  EXPECT_FALSE(cache->HomeBannerSprites()->Get(Url("a.png")));
  cache->UpdateHomeBanner(&list);
  ASSERT_TRUE(StepUntil([&] { return Ready(Url("a.png")); }));
  EXPECT_EQ(Fetches("a.png"), 2u);
}

TEST_F(HttpCacheResourcesTest, OnlyWebAddressesAreFetched) {
  // None of these starts a request, yet each address still gets an entry with no picture.
  auto list = Banners({"file:///etc/passwd", "ftp://127.0.0.1/x.png", "not an address"});
  cache->UpdateHomeBanner(&list);
  Step(3);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(cache->HomeBannerSprites()->size(), 3u);
  for (const auto& entry : *cache->HomeBannerSprites()) EXPECT_FALSE(entry.second);
  // The scheme is matched without regard to case.
  EXPECT_TRUE(HttpCacheResources::IsFetchable("HTTPS://host/x.png"));
}

TEST_F(HttpCacheResourcesTest, AnOversizedPictureIsGivenUp) {
  // The header is valid, so the length alone is at fault: the padding equals the limit and the 33
  // header bytes push the body over it.
  Serve("big.png", Png(10, 10) + std::string(HttpCacheResources::kMaxBytes, 'x'));
  auto list = Banners({Url("big.png")});
  cache->UpdateHomeBanner(&list);
  ASSERT_TRUE(StepUntil([&] { return Fetches("big.png") == 1 && cache->RunningRoutineCount() == 0; }));
  EXPECT_FALSE(cache->HomeBannerSprites()->Get(Url("big.png")));
}

TEST_F(HttpCacheResourcesTest, ADownloadIsGivenUpAfterFifteenSecondsOfRealTime) {
  // The server waits 1.5 s of wall time, while the steps below cover 16 s of engine time far
  // sooner, so the limit is reached before the reply.
  server.Always("/img/slow.png", ScriptedReply::Raw(Png(1, 1), "image/png").WithDelay(std::chrono::milliseconds(1500)));
  // At this scale 16 s of real time are just 1.6 s of game time. A limit counted in scaled time
  // would not run out here.
  engine::Time::SetTimeScale(0.1f);
  auto list = Banners({Url("slow.png")});
  cache->UpdateHomeBanner(&list);
  Step(14, 1.0f);
  EXPECT_EQ(cache->RunningRoutineCount(), 1u) << "14 s: still waiting";
  Step(2, 1.0f);
  EXPECT_EQ(cache->RunningRoutineCount(), 0u) << "over 15 s of real time, whatever the time scale";
  EXPECT_FALSE(cache->HomeBannerSprites()->Get(Url("slow.png")));
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(HttpCacheResourcesTest, ClearingDuringADownloadLeavesOnlyThatAddressWhenItArrives) {
  Serve("a.png");
  Serve("b.png");
  auto list = Banners({Url("a.png")});
  cache->UpdateHomeBanner(&list);
  ASSERT_TRUE(StepUntil([&] { return Ready(Url("a.png")); }));
  auto shops = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>{
      std::make_shared<Ostrel::Network::Models::EntityShopItem>()};
  shops[0]->icon_url = Url("b.png");
  cache->UpdateShopIcon(&shops);
  // The shop icon is still on its way when the maps are emptied. Its routine is not stopped, so
  // b.png is stored on arrival, while a.png, already finished, stays gone.
  cache->CacheClear();
  EXPECT_TRUE(cache->HomeBannerSprites()->empty());
  EXPECT_TRUE(cache->GemShopIconSprites()->empty());
  ASSERT_TRUE(StepUntil([&] { return cache->RunningRoutineCount() == 0; }));
  EXPECT_EQ(cache->GemShopIconSprites()->size(), 1u);
  EXPECT_TRUE(cache->GemShopIconSprites()->Get(Url("b.png")));
  EXPECT_TRUE(cache->HomeBannerSprites()->empty());
}

TEST_F(HttpCacheResourcesTest, TwoRefreshesInOneFrameFetchTwice) {
  Serve("a.png");
  auto list = Banners({Url("a.png")});
  cache->UpdateHomeBanner(&list);
  // No frame has passed, so the first download has produced no picture yet and the address is
  // requested again. Both finish, and the entry ends up with a picture.
  cache->UpdateHomeBanner(&list);
  ASSERT_TRUE(StepUntil([&] { return cache->RunningRoutineCount() == 0; }));
  EXPECT_EQ(Fetches("a.png"), 2u);
  EXPECT_TRUE(Ready(Url("a.png")));
}

}  // namespace
