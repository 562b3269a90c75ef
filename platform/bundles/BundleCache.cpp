/*
 * Fetches asset bundles by URL, keeps them on disk and loads them from there. The two public start
 * calls meet in one routine, which either finishes at once, on a bad hash or a verified file on
 * disk, or sends a GET whose completion handler checks, stores and loads the bytes. The handler
 * and the object given to the caller share one state block, through which the result is reported.
 * A separate shared flag tells those objects whether the cache still exists.
 */
#include "platform/bundles/BundleCache.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/bundles/AssetBundle.h"
#include "platform/crypto/Sha256.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Accepts exactly 64 lowercase hex digits. Uppercase is refused because hashes are compared as
// plain strings, and since the text becomes part of a file name, separators and dots must not
// pass.
bool IsHash(const std::string& h) {
  if (h.size() != 64) return false;
  for (char c : h)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string HexOf(std::string_view text) { return crypto::Sha256Hex(crypto::AsBytes(text)); }

// Returns an empty string if the file cannot be opened, which can never equal a valid hash, so the
// caller treats it as a mismatch.
std::string HashOfFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  crypto::Sha256Stream sha;
  std::vector<std::uint8_t> chunk(64 * 1024);
  while (in) {
    in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    // The last read is usually short and ends the loop, so only gcount() bytes count: a
    // 100,000-byte file gives 65,536, then 34,464.
    sha.Update({chunk.data(), static_cast<std::size_t>(in.gcount())});
  }
  return sha.FinishHex();
}

// Written beside the target and renamed over it, so a half-written file is never taken.
bool Store(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  // An error here is not checked on its own: without the folder the stream fails to open and the
  // write check below returns false.
  fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".part";
  {
    // The inner block closes the stream, flushing its buffer, before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

}  // namespace

class BundleCache::Download : public BundleDownload {
 public:
  // Owned jointly with the completion handler, so the handler can still write here after the
  // caller has dropped the download.
  struct State {
    std::string url;
    std::string error;
    bool done = false;
    engine::Ref<engine::AssetBundle> bundle;
    std::shared_ptr<HttpRequest> request;
  };

  Download(std::shared_ptr<State> state, HttpClient* client, std::shared_ptr<bool> cacheAlive)
      : state_(std::move(state)), client_(client), cacheAlive_(std::move(cacheAlive)) {}
  ~Download() override {
    // Disposed while running: the transfer stops and nothing is stored.
    if (state_->request && !state_->done && *cacheAlive_) client_->Cancel(*state_->request);
  }

  const std::string& Url() const override { return state_->url; }
  // Reaches 1 on failure too, so success has to be judged by the error text.
  float Progress() const override {
    if (state_->done) return 1.0f;
    return state_->request ? state_->request->DownloadProgress() : 0.0f;
  }
  bool IsDone() const override { return state_->done; }
  const std::string& Error() const override { return state_->error; }
  engine::AssetBundle* Bundle() const override { return state_->bundle.Get(); }
  unsigned long long BytesReceived() const override { return state_->request ? state_->request->BytesReceived() : 0; }

 private:
  std::shared_ptr<State> state_;
  // Not owned; the destructor uses it only while the flag below is still true.
  HttpClient* client_;
  std::shared_ptr<bool> cacheAlive_;
};

BundleCache::BundleCache(fs::path folder, HttpClient* client)
    : folder_(folder.empty() ? fs::path(engine::Application::PersistentDataPath()) / "bundles" : std::move(folder)),
      client_(client ? client : &HttpClient::Shared()) {}

BundleCache::~BundleCache() { *alive_ = false; }

// The same URL with a new hash gets a new file, and the older one stays until the cache is
// cleared.
fs::path BundleCache::CachedFile(const std::string& url, const std::string& hash) const {
  return folder_ / (HexOf(url) + "-" + hash + ".bundle");
}

bool BundleCache::IsVersionCached(const std::string& url, const std::string& hash) const {
  std::error_code ec;
  return IsHash(hash) && fs::is_regular_file(CachedFile(url, hash), ec);
}

// A folder that does not exist counts as success; plain downloads under "fresh" go too.
bool BundleCache::ClearCache() {
  std::error_code ec;
  fs::remove_all(folder_, ec);
  return !ec;
}

void BundleCache::Poll() { client_->Poll(); }

std::unique_ptr<BundleDownload> BundleCache::StartCached(const std::string& url, const std::string& hash) {
  return Start(url, hash, true);
}

std::unique_ptr<BundleDownload> BundleCache::StartPlain(const std::string& url) { return Start(url, {}, false); }

std::unique_ptr<BundleDownload> BundleCache::Start(const std::string& url, const std::string& hash, bool cached) {
  auto state = std::make_shared<Download::State>();
  state->url = url;
  auto download = std::make_unique<Download>(state, client_, alive_);
  // Used for outcomes known before this function returns; the caller then gets a download that is
  // already done.
  auto finish = [state](std::string error) {
    state->error = std::move(error);
    state->done = true;
  };
  if (cached && !IsHash(hash)) {
    finish("no valid content hash for " + url);
    return download;
  }
  // Plain downloads have no hash to name or check them by, so each one replaces the last for that
  // URL and is never reused without fetching.
  fs::path file = cached ? CachedFile(url, hash) : folder_ / "fresh" / (HexOf(url) + ".bundle");
  if (cached && IsVersionCached(url, hash)) {
    // Checked again before use: a file changed on the device is dropped and fetched anew.
    if (HashOfFile(file) == hash) {
      state->bundle = engine::AssetBundle::LoadFromFile(file.string());
      finish({});
      return download;
    }
    std::error_code ec;
    fs::remove(file, ec);
  }
  state->request = std::make_shared<HttpRequest>("GET", url);
  state->request->SetUseCookies(false);
  state->request->SetTimeout(timeout_);
  // Captures copies and not the cache itself, so completion needs none of its members.
  bool started = client_->Send(state->request, [state, file, hash, cached](HttpRequest& request) {
    std::string error;
    const HttpResponse* response = request.Response();
    if (request.Failure()) {
      error = *request.Failure();
    } else if (!response || response->StatusCode() != 200) {
      // A missing response is reported as status 0.
      error = "HTTP status " + std::to_string(response ? response->StatusCode() : 0);
    } else if (cached && crypto::Sha256Hex(response->Body()) != hash) {
      error = "content hash mismatch";
    } else if (!Store(file, response->Body())) {
      error = "cannot write the bundle cache";
    } else {
      state->bundle = engine::AssetBundle::LoadFromFile(file.string());
    }
    state->error = std::move(error);
    state->done = true;
  });
  // A refused send is finished here, so that a caller waiting on IsDone() does not wait forever.
  if (!started) finish(state->request->Failure().value_or("cannot start the download of " + url));
  return download;
}

}  // namespace platform
