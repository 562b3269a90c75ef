#pragma once
// The bundle source start-up reports progress through: it passes every call on to the real
// source and counts the bundles that had to come over the network, done of started, and their
// bytes. Bundles taken from the cache are not counted.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/bundles/BundleDownload.h"

namespace app {

class CountingBundleDownloader : public platform::IBundleDownloader {
 public:
  struct Counts {
    int started = 0;
    int done = 0;
    int failed = 0;
    std::uint64_t bytes = 0;
    bool operator==(const Counts&) const = default;
  };

  explicit CountingBundleDownloader(std::shared_ptr<platform::IBundleDownloader> inner);

  Counts counts() const { return *counts_; }
  // Runs each time a counted download ends (done or failed).
  void SetOnCounted(std::function<void(const Counts&)> listener) { *onCounted_ = std::move(listener); }
  void ResetCounts() { *counts_ = {}; }
  platform::IBundleDownloader& inner() { return *inner_; }

  bool IsReady() const override { return inner_->IsReady(); }
  std::unique_ptr<platform::BundleDownload> StartCached(const std::string& url, const std::string& hash) override;
  std::unique_ptr<platform::BundleDownload> StartPlain(const std::string& url) override;
  bool IsVersionCached(const std::string& url, const std::string& hash) const override {
    return inner_->IsVersionCached(url, hash);
  }
  bool ClearCache() override { return inner_->ClearCache(); }
  void Poll() override { inner_->Poll(); }

 private:
  std::shared_ptr<platform::IBundleDownloader> inner_;
  std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
  std::shared_ptr<std::function<void(const Counts&)>> onCounted_ = std::make_shared<std::function<void(const Counts&)>>();
};

}  // namespace app
