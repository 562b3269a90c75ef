#pragma once
// A scripted asset server on a loopback port chosen at run time: serves bundle files by path
// and, for the next request to a path, can delay, stall, fail with a status, drop the
// connection or serve corrupted bytes. Records every request (of the scripted game server's
// kind).
//
//   test_support::ScriptedAssetServer assets;
//   assets.ServeFolder("/1/Android/", packedFolder);
//   assets.Corrupt("/1/Android/chara.bundle");
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/ScriptedServer.h"

namespace test_support {

class ScriptedAssetServer {
 public:
  ScriptedAssetServer() = default;
  // Listens on `preferredPort` when it is free, else (and for 0) on any free port.
  explicit ScriptedAssetServer(int preferredPort) : server_(preferredPort) {}

  std::string BaseUrl() const { return server_.BaseUrl(); }

  // Answers every request to `path` with the bytes.
  void Serve(const std::string& path, std::string bytes);
  // Every file below `folder` under `prefix` + its relative path; returns how many.
  std::size_t ServeFolder(const std::string& prefix, const std::filesystem::path& folder);

  // The next request to a served path only.
  void Delay(const std::string& path, std::chrono::milliseconds wait);
  // Held until the server stops; the client sees no progress.
  void Stall(const std::string& path);
  void FailWith(const std::string& path, int status);
  void Drop(const std::string& path);
  // One byte in the middle changed: same length, other content.
  void Corrupt(const std::string& path);

  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  std::size_t RequestCount() const { return server_.RequestCount(); }
  std::size_t RequestCount(const std::string& path) const;
  void ClearRequests() { server_.ClearRequests(); }

 private:
  ScriptedReply Reply(const std::string& path) const;
  ScriptedServer server_;
  std::map<std::string, std::string> files_;
};

}  // namespace test_support
