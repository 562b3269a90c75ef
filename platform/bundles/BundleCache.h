#pragma once
// The bundle cache: downloads over HttpClient into a folder under the persistent data folder.
// A cached download is stored only after its bytes match the content hash; a mismatch is an
// error and leaves nothing behind. Files are named by the hashes of address and content, never
// by a bundle's name, so no name can reach outside the folder.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/bundles/BundleDownload.h"
#include "platform/http/HttpClient.h"

namespace platform {

class BundleCache : public IBundleDownloader {
 public:
  // `folder` empty: "<persistent data folder>/bundles". `client` null: the shared client.
  explicit BundleCache(std::filesystem::path folder = {}, HttpClient* client = nullptr);
  ~BundleCache() override;

  bool IsReady() const override { return true; }
  std::unique_ptr<BundleDownload> StartCached(const std::string& url, const std::string& hash) override;
  std::unique_ptr<BundleDownload> StartPlain(const std::string& url) override;
  bool IsVersionCached(const std::string& url, const std::string& hash) const override;
  bool ClearCache() override;
  void Poll() override;

  const std::filesystem::path& Folder() const { return folder_; }
  // Seconds a whole download may take; 0 waits without limit (the manager's stall rule decides).
  void SetTimeout(double seconds) { timeout_ = seconds; }

 private:
  class Download;
  std::filesystem::path CachedFile(const std::string& url, const std::string& hash) const;
  std::unique_ptr<BundleDownload> Start(const std::string& url, const std::string& hash, bool cached);

  std::filesystem::path folder_;
  HttpClient* client_;
  double timeout_ = 0;
  // Downloads still running keep this alive so that a late completion finds its owner gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
