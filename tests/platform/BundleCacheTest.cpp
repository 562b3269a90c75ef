/*
 * Runs the bundle cache against a scripted server. SetUp packs one small bundle, serves its bytes
 * and keeps the URL and SHA-256 that identify it. A test starts a download, drives it with Finish
 * and then reads its error and bundle. Cached downloads must be stored once and answered from disk
 * afterwards, failed ones must leave no file behind, and plain ones go to the server again on each
 * call.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/TextAsset.h"
#include "engine/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/crypto/Sha256.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"

namespace {

using platform::BundleCache;
using platform::BundleDownload;

class BundleCacheTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::WriteText(tmp_.Path() / "content" / "hello.txt", "hello");
    auto file = test_support::PackBundle(tmp_.Path() / "content", tmp_.Path() / "served" / "a.bundle");
    bytes_ = test_support::ReadAll(file);
    // The hash covers the packed file exactly as it is served, not hello.txt, because the
    // downloaded bytes are what it is compared with.
    hash_ = platform::crypto::Sha256Hex(platform::crypto::AsBytes(bytes_));
    server_.Serve("/a.bundle", bytes_);
    url_ = server_.BaseUrl() + "/a.bundle";
  }

  // Alternates polling and a short wait, for ten seconds at most, so a download that never
  // completes fails the test instead of hanging it.
  void Finish(BundleCache& cache, BundleDownload& d) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!d.IsDone() && std::chrono::steady_clock::now() < until) {
      cache.Poll();
      http_.Wait(5);
    }
    ASSERT_TRUE(d.IsDone());
  }

  std::size_t CacheFiles(const BundleCache& cache) const {
    std::size_t n = 0;
    std::error_code ec;
    // A cache that has stored nothing may have no folder yet, and the directory iterator below
    // would throw on a missing one.
    if (!std::filesystem::exists(cache.Folder(), ec)) return 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cache.Folder()))
      if (e.is_regular_file()) ++n;
    return n;
  }

  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::string bytes_, hash_, url_;
};

TEST_F(BundleCacheTest, CachedDownloadIsStoredOnceAndThenServedFromTheCache) {
  BundleCache cache(tmp_.Path() / "cache", &http_);
  EXPECT_FALSE(cache.IsVersionCached(url_, hash_));
  auto first = cache.StartCached(url_, hash_);
  Finish(cache, *first);
  EXPECT_EQ(first->Error(), "");
  ASSERT_NE(first->Bundle(), nullptr);
  EXPECT_EQ(first->Bundle()->LoadAsset<engine::TextAsset>("hello")->Text(), "hello");
  EXPECT_FLOAT_EQ(first->Progress(), 1.0f);
  EXPECT_TRUE(cache.IsVersionCached(url_, hash_));
  first->Bundle()->Unload(true);
  // Files are named by hashes: nothing of the bundle's name reaches the cache folder.
  for (const auto& e : std::filesystem::directory_iterator(cache.Folder()))
    EXPECT_EQ(e.path().filename().string().find("a.bundle"), std::string::npos);

  auto again = cache.StartCached(url_, hash_);
  // A cache hit is complete as soon as it is started, so Finish is not needed here.
  EXPECT_TRUE(again->IsDone());
  ASSERT_NE(again->Bundle(), nullptr);
  EXPECT_EQ(server_.RequestCount("/a.bundle"), 1u);

  EXPECT_TRUE(cache.ClearCache());
  EXPECT_FALSE(cache.IsVersionCached(url_, hash_));
}

TEST_F(BundleCacheTest, FailuresGiveAnErrorAndLeaveNothingInTheCache) {
  struct Case {
    const char* what;
    std::function<void()> script;
    std::string hash;
    std::string error;  // empty: any
  };
  // It has the 64 digits of a SHA-256 text, so it fails only when compared with the content,
  // unlike the last case, which is no hash at all.
  std::string otherHash(64, 'a');
  std::vector<Case> cases = {
      {"corrupted bytes", [&] { server_.Corrupt("/a.bundle"); }, hash_, "content hash mismatch"},
      {"hash of another version", [] {}, otherHash, "content hash mismatch"},
      {"status 404", [&] { server_.FailWith("/a.bundle", 404); }, hash_, "HTTP status 404"},
      {"dropped connection", [&] { server_.Drop("/a.bundle"); }, hash_, ""},
      {"no valid hash", [] {}, "../../etc", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BundleCache cache(tmp_.Path() / "cache", &http_);
    // The server's fault has to be in place before the download starts.
    c.script();
    auto d = cache.StartCached(url_, c.hash);
    Finish(cache, *d);
    EXPECT_NE(d->Error(), "");
    if (!c.error.empty()) EXPECT_EQ(d->Error(), c.error);
    EXPECT_EQ(d->Bundle(), nullptr);
    // Counting files also catches a partly written one that IsVersionCached would not report.
    EXPECT_EQ(CacheFiles(cache), 0u);
    EXPECT_FALSE(cache.IsVersionCached(url_, c.hash));
  }
}

TEST_F(BundleCacheTest, PlainDownloadIsFetchedEveryTimeAndReportsProgress) {
  BundleCache cache(tmp_.Path() / "cache", &http_);
  for (int i = 0; i < 2; ++i) {
    auto d = cache.StartPlain(url_);
    // This holds in the second round too: having fetched the same URL before gives a plain
    // download no head start.
    EXPECT_FALSE(d->IsDone());
    EXPECT_FLOAT_EQ(d->Progress(), 0.0f);
    Finish(cache, *d);
    ASSERT_NE(d->Bundle(), nullptr);
    d->Bundle()->Unload(true);
  }
  EXPECT_EQ(server_.RequestCount("/a.bundle"), 2u);
  EXPECT_FALSE(cache.IsVersionCached(url_, hash_));
}

TEST_F(BundleCacheTest, BytesThatAreNoBundleFinishWithoutBundle) {
  server_.Serve("/junk.bundle", "not a bundle at all");
  BundleCache cache(tmp_.Path() / "cache", &http_);
  auto d = cache.StartPlain(server_.BaseUrl() + "/junk.bundle");
  Finish(cache, *d);
  // A transfer that worked is no error even if its bytes are no bundle, so a caller has to check
  // Bundle() for null as well as Error().
  EXPECT_EQ(d->Error(), "");
  EXPECT_EQ(d->Bundle(), nullptr);
}

}  // namespace
