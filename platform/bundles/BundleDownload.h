#pragma once
// A bundle download as the asset-bundle manager sees it, and the source that starts them.
// The manager polls a download each frame: progress, done flag, error text, loaded bundle.
#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace platform {

class BundleDownload {
 public:
  virtual ~BundleDownload() = default;
  virtual const std::string& Url() const = 0;
  // 0 to 1.
  virtual float Progress() const = 0;
  virtual bool IsDone() const = 0;
  // Empty while running and after success.
  virtual const std::string& Error() const = 0;
  // The loaded bundle once done without error; null when the bytes were no bundle.
  virtual engine::AssetBundle* Bundle() const = 0;
  // Bytes that came over the network for it so far (0 when it came from the cache).
  virtual unsigned long long BytesReceived() const { return 0; }
};

class IBundleDownloader {
 public:
  virtual ~IBundleDownloader() = default;
  virtual bool IsReady() const = 0;
  // Through the cache, keyed by address and content hash; the bytes are checked against the hash.
  virtual std::unique_ptr<BundleDownload> StartCached(const std::string& url, const std::string& hash) = 0;
  // Fetched fresh, never from the cache (the manifest).
  virtual std::unique_ptr<BundleDownload> StartPlain(const std::string& url) = 0;
  virtual bool IsVersionCached(const std::string& url, const std::string& hash) const = 0;
  virtual bool ClearCache() = 0;
  // Moves running downloads on; called once a frame before the manager reads them.
  virtual void Poll() = 0;
};

}  // namespace platform
