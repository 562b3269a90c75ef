/*
 * Stands in for real downloads by splitting each one into a handle, owned by the code under test,
 * and a shared state that the test drives. Starting a download records its state and returns the
 * handle; Succeed or Fail on that state is then seen through the handle. No file is loaded until
 * Succeed is called.
 */
#pragma once
// Scripted downloads for the asset-bundle manager: every start is recorded and stays running
// until the test finishes it with a bundle file, an error, or moves its progress. Header-only,
// so benchmarks can use it too.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "platform/bundles/BundleDownload.h"

namespace test_support {

class FakeBundleDownload : public platform::BundleDownload {
 public:
  // Shared with the downloader's `started` list, so it can still be read after the handle is gone;
  // `disposed` then tells that the handle was destroyed.
  struct State {
    std::string url, hash;
    bool cached = false;
    float progress = 0;
    bool done = false;
    bool disposed = false;
    std::string error;
    engine::Ref<engine::AssetBundle> bundle;
  };
  explicit FakeBundleDownload(std::shared_ptr<State> s) : s_(std::move(s)) {}
  ~FakeBundleDownload() override { s_->disposed = true; }
  const std::string& Url() const override { return s_->url; }
  // A finished download reports 1 even when it failed or its progress was never moved.
  float Progress() const override { return s_->done ? 1.0f : s_->progress; }
  bool IsDone() const override { return s_->done; }
  const std::string& Error() const override { return s_->error; }
  engine::AssetBundle* Bundle() const override { return s_->bundle.Get(); }

 private:
  std::shared_ptr<State> s_;
};

class FakeBundleDownloader : public platform::IBundleDownloader {
 public:
  using State = FakeBundleDownload::State;

  bool IsReady() const override { return ready; }
  std::unique_ptr<platform::BundleDownload> StartCached(const std::string& url, const std::string& hash) override {
    return Start(url, hash, true);
  }
  std::unique_ptr<platform::BundleDownload> StartPlain(const std::string& url) override { return Start(url, {}, false); }
  // A version counts as cached only when the hash matches too. Starting or finishing a download
  // adds nothing here; the test fills `cachedVersions` itself.
  bool IsVersionCached(const std::string& url, const std::string& hash) const override {
    auto it = cachedVersions.find(url);
    return it != cachedVersions.end() && it->second == hash;
  }
  bool ClearCache() override {
    cachedVersions.clear();
    return true;
  }
  void Poll() override { ++polls; }

  // The latest download of an address (null when none started).
  State* Latest(const std::string& url) const {
    // Walks backwards because an address can be started more than once, as in a retry.
    for (auto it = started.rbegin(); it != started.rend(); ++it)
      if ((*it)->url == url) return it->get();
    return nullptr;
  }
  int StartsOf(const std::string& url) const {
    int n = 0;
    for (const auto& s : started) n += s->url == url;
    return n;
  }
  static void Succeed(State* s, const std::string& bundleFile) {
    // The bundle is set before `done`, so a finished state already carries its result.
    s->bundle = engine::AssetBundle::LoadFromFile(bundleFile);
    s->done = true;
  }
  static void Fail(State* s, std::string error) {
    s->error = std::move(error);
    s->done = true;
  }

  bool ready = true;
  int polls = 0;
  std::map<std::string, std::string> cachedVersions;
  std::vector<std::shared_ptr<State>> started;

 private:
  std::unique_ptr<platform::BundleDownload> Start(const std::string& url, const std::string& hash, bool cached) {
    auto s = std::make_shared<State>();
    s->url = url;
    s->hash = hash;
    s->cached = cached;
    started.push_back(s);
    return std::make_unique<FakeBundleDownload>(s);
  }
};

}  // namespace test_support
