/*
 * Keeps the bytes of each served path in `files_` and turns them into replies for the
 * ScriptedServer underneath. Serve installs a standing reply; the fault methods each queue a
 * single reply that goes out ahead of it, after which the path answers normally again. Those that
 * build on Reply throw for a path that was not served first, while FailWith takes any path.
 */
#include "tests/support/ScriptedAssetServer.h"

#include <fstream>
#include <stdexcept>

namespace test_support {

void ScriptedAssetServer::Serve(const std::string& path, std::string bytes) {
  files_[path] = std::move(bytes);
  server_.Always(path, Reply(path));
}

std::size_t ScriptedAssetServer::ServeFolder(const std::string& prefix, const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The relative path has no leading slash, so the prefix brings the separators: "/1/Android/"
    // and "etc/a.bundle" give "/1/Android/etc/a.bundle".
    Serve(prefix + std::filesystem::relative(entry.path(), folder).generic_string(), std::move(bytes));
    ++count;
  }
  return count;
}

ScriptedReply ScriptedAssetServer::Reply(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) throw std::logic_error("asset server: nothing served at " + path);
  return ScriptedReply::Raw(it->second, "application/octet-stream");
}

void ScriptedAssetServer::Delay(const std::string& path, std::chrono::milliseconds wait) {
  server_.Script(path, Reply(path).WithDelay(wait));
}

void ScriptedAssetServer::Stall(const std::string& path) { server_.Script(path, Reply(path).WithDelay(std::chrono::hours(1))); }

void ScriptedAssetServer::FailWith(const std::string& path, int status) {
  server_.Script(path, ScriptedReply::Raw("failed", "text/plain", status));
}

void ScriptedAssetServer::Drop(const std::string& path) {
  ScriptedReply reply = Reply(path);
  reply.drop = true;
  server_.Script(path, std::move(reply));
}

void ScriptedAssetServer::Corrupt(const std::string& path) {
  ScriptedReply reply = Reply(path);
  // XOR with a nonzero value is sure to change the byte; a 5-byte body changes at index 2.
  if (!reply.body.empty()) reply.body[reply.body.size() / 2] ^= 0x5A;
  server_.Script(path, std::move(reply));
}

std::size_t ScriptedAssetServer::RequestCount(const std::string& path) const {
  std::size_t n = 0;
  for (const auto& r : server_.Requests())
    if (r.path == path) ++n;
  return n;
}

}  // namespace test_support
