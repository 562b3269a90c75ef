/*
 * Wraps the downloads that must use the network, so that their start and outcome land in one
 * shared Counts. StartCached chooses which downloads to wrap; the wrapper notes the start when
 * built and the outcome when IsDone first returns true, so the numbers move on only while someone
 * polls IsDone. Counts and listener sit behind shared pointers, which lets a download outlive its
 * downloader and reach a listener set after it started.
 */
#include "flow/CountingBundleDownloader.h"

namespace app {
namespace {

// Counts its download once, the first time it is seen done.
class CountedDownload : public platform::BundleDownload {
 public:
  using Listener = std::function<void(const CountingBundleDownloader::Counts&)>;
  CountedDownload(std::unique_ptr<platform::BundleDownload> inner, std::shared_ptr<CountingBundleDownloader::Counts> counts,
                  std::shared_ptr<Listener> onCounted)
      : inner_(std::move(inner)), counts_(std::move(counts)), onCounted_(std::move(onCounted)) {
    ++counts_->started;
  }
  const std::string& Url() const override { return inner_->Url(); }
  float Progress() const override { return inner_->Progress(); }
  bool IsDone() const override {
    const bool done = inner_->IsDone();
    if (done && !counted_) {
      // Set before the listener runs, so a listener that polls IsDone again cannot count the same
      // download twice.
      counted_ = true;
      if (inner_->Error().empty()) {
        ++counts_->done;
        // Bytes grow on success alone: after a 500-byte bundle and a failed one, done is 1, failed
        // 1 and bytes 500.
        counts_->bytes += inner_->BytesReceived();
      } else {
        ++counts_->failed;
      }
      if (*onCounted_) (*onCounted_)(*counts_);
    }
    return done;
  }
  const std::string& Error() const override { return inner_->Error(); }
  engine::AssetBundle* Bundle() const override { return inner_->Bundle(); }
  unsigned long long BytesReceived() const override { return inner_->BytesReceived(); }

 private:
  std::unique_ptr<platform::BundleDownload> inner_;
  std::shared_ptr<CountingBundleDownloader::Counts> counts_;
  std::shared_ptr<Listener> onCounted_;
  mutable bool counted_ = false;
};

}  // namespace

CountingBundleDownloader::CountingBundleDownloader(std::shared_ptr<platform::IBundleDownloader> inner)
    : inner_(std::move(inner)) {}

std::unique_ptr<platform::BundleDownload> CountingBundleDownloader::StartCached(const std::string& url,
                                                                              const std::string& hash) {
  // Asked before the start, so the answer describes the cache before this download could change
  // it.
  const bool fromCache = inner_->IsVersionCached(url, hash);
  auto download = inner_->StartCached(url, hash);
  // A null download is passed on as it is and does not raise started.
  if (fromCache || !download) return download;
  return std::make_unique<CountedDownload>(std::move(download), counts_, onCounted_);
}

std::unique_ptr<platform::BundleDownload> CountingBundleDownloader::StartPlain(const std::string& url) {
  // The manifest is fetched fresh every start; it is no bundle of the content.
  return inner_->StartPlain(url);
}

}  // namespace app
