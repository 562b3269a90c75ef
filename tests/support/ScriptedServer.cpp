/*
 * Runs an httplib server on loopback and sends its GET, POST, PUT, DELETE and OPTIONS requests to
 * Impl::Handle, which records each one and picks its reply. The test's thread fills the scripts,
 * responders and standing replies while the server's threads read them, so `mutex` guards them
 * all. `changed` has two uses: it wakes WaitForRequests when a request is recorded, and it ends
 * delayed replies at shutdown.
 */
#include "tests/support/ScriptedServer.h"

// The packaged library is built with these; its classes must be seen the same way here.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test_support {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from `b` as `a` has. The
  // casts matter: std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Returns the first match; nullopt means the header is absent, unlike an empty string, which is a
// header sent without a value.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

std::vector<std::string> RecordedRequest::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& header : headers) names.push_back(header.first);
  return names;
}

ScriptedReply ScriptedReply::Json(const nlohmann::ordered_json& body, int status) {
  return Raw(body.dump(), "application/json", status);
}

ScriptedReply ScriptedReply::MsgPack(const nlohmann::ordered_json& body, int status) {
  auto bytes = nlohmann::ordered_json::to_msgpack(body);
  return Raw(std::string(bytes.begin(), bytes.end()), "application/x-msgpack", status);
}

ScriptedReply ScriptedReply::Raw(std::string body, std::string contentType, int status) {
  ScriptedReply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.contentType = std::move(contentType);
  return reply;
}

ScriptedReply ScriptedReply::Status(int status) {
  ScriptedReply reply;
  reply.status = status;
  // Clears the default "text/plain", so that Handle finds neither body nor type and sets no
  // content.
  reply.contentType.clear();
  return reply;
}

ScriptedReply ScriptedReply::Redirect(std::string location, int status) {
  return Status(status).WithHeader("Location", std::move(location));
}

ScriptedReply ScriptedReply::Dropped() {
  // The 64 bytes are never sent; they give the reply a nonzero length to announce before the
  // connection breaks off.
  ScriptedReply reply = Raw(std::string(64, 'x'), "application/json");
  reply.drop = true;
  return reply;
}

// Changes the temporary in place and returns a reference to it, so the chain must be moved into a
// value within the same expression, as Redirect does by returning it.
ScriptedReply&& ScriptedReply::WithHeader(std::string name, std::string value) && {
  headers.emplace_back(std::move(name), std::move(value));
  return std::move(*this);
}

ScriptedReply&& ScriptedReply::WithDelay(std::chrono::milliseconds wait) && {
  delay = wait;
  return std::move(*this);
}

struct ScriptedServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  bool stopping = false;
  std::vector<RecordedRequest> requests;
  std::map<std::string, std::deque<ScriptedReply>> scripts;
  std::map<std::string, ScriptedReply> standing;
  std::map<std::string, std::function<ScriptedReply(const RecordedRequest&)>> responders;

  // The caller must hold `mutex`. A scripted reply is moved out and used once; a standing one is
  // copied, so it can answer again.
  std::optional<ScriptedReply> Take(const std::string& path) {
    auto it = scripts.find(path);
    if (it != scripts.end() && !it->second.empty()) {
      ScriptedReply reply = std::move(it->second.front());
      it->second.pop_front();
      return reply;
    }
    if (auto s = standing.find(path); s != standing.end()) return s->second;
    return std::nullopt;
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record;
    record.method = req.method;
    record.path = req.path;
    // Cut from the raw target, so nothing is decoded: "/a?b=1&c" gives "b=1&c".
    if (auto q = req.target.find('?'); q != std::string::npos) record.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.headers) {
      // httplib adds these itself; they did not come from the client.
      if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
      record.headers.emplace_back(name, value);
    }
    record.body = req.body;

    std::optional<ScriptedReply> reply;
    std::function<ScriptedReply(const RecordedRequest&)> responder;
    // `record` is moved into `requests` below, and that vector may grow or be cleared once the
    // lock is released, so the responder gets a copy of its own.
    const RecordedRequest seen = record;
    {
      std::lock_guard lock(mutex);
      requests.push_back(std::move(record));
      auto scripted = scripts.find(req.path);
      // Queued replies outrank a responder, which outranks the standing reply. With one scripted
      // reply and a responder, the first request gets the script and the second the responder.
      const bool queued = scripted != scripts.end() && !scripted->second.empty();
      if (auto r = responders.find(req.path); !queued && r != responders.end()) {
        responder = r->second;
      } else {
        reply = Take(req.path);
      }
    }
    // Called after the lock is released, so a slow responder does not hold up other requests or
    // the test's own calls.
    if (responder) reply = responder(seen);
    // Signalled before the delay below, so WaitForRequests can return while the reply is still
    // held back.
    changed.notify_all();
    if (!reply) {
      res.status = 404;
      res.set_content("not scripted: " + req.path, "text/plain");
      return;
    }
    if (reply->delay.count() > 0) {
      std::unique_lock lock(mutex);
      // Other requests also signal `changed`, but the predicate lets only `stopping` cut the wait
      // short. The reply is then sent as usual.
      changed.wait_for(lock, reply->delay, [&] { return stopping; });
    }
    res.status = reply->status;
    for (const auto& [name, value] : reply->headers) res.set_header(name, value);
    if (reply->drop) {
      auto size = reply->body.size();
      // The provider fails on its first call, so the library ends the connection after the
      // headers, with the announced body missing.
      res.set_content_provider(size, reply->contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (!reply->body.empty() || !reply->contentType.empty()) {
      res.set_content(reply->body, reply->contentType);
    }
  }
};

ScriptedServer::ScriptedServer(int preferredPort) : impl_(std::make_unique<Impl>()) {
  // One request per connection, so that stopping never waits on an idle keep-alive.
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.set_payload_max_length(64 * 1024 * 1024);
  // Does nothing, so replies with an error status go out just as Handle filled them.
  impl_->server.set_error_handler([](const httplib::Request&, httplib::Response&) {});
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->Handle(req, res); };
  const char* pattern = ".*";
  impl_->server.Get(pattern, handler);
  impl_->server.Post(pattern, handler);
  impl_->server.Put(pattern, handler);
  impl_->server.Delete(pattern, handler);
  impl_->server.Options(pattern, handler);
  // A preferred port that cannot be bound is no error; the server falls back to a free one, so
  // callers should read Port() or BaseUrl().
  if (preferredPort > 0 && impl_->server.bind_to_port("127.0.0.1", preferredPort)) impl_->port = preferredPort;
  else impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("scripted server: no loopback port");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // stop() only reaches a server that is already listening.
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScriptedServer::~ScriptedServer() {
  {
    // Set under the mutex so that a delayed reply cannot miss the signal between testing
    // `stopping` and going to sleep. This has to come before the join, which waits for running
    // handlers and would otherwise last as long as their delays.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->changed.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int ScriptedServer::Port() const { return impl_->port; }

std::string ScriptedServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void ScriptedServer::Script(const std::string& path, ScriptedReply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts[path].push_back(std::move(reply));
}

void ScriptedServer::Always(const std::string& path, ScriptedReply reply) {
  std::lock_guard lock(impl_->mutex);
  // A second call for the same path replaces the reply, whereas Script adds to a queue.
  impl_->standing[path] = std::move(reply);
}

void ScriptedServer::Respond(const std::string& path, std::function<ScriptedReply(const RecordedRequest&)> responder) {
  std::lock_guard lock(impl_->mutex);
  impl_->responders[path] = std::move(responder);
}

std::vector<RecordedRequest> ScriptedServer::Requests() const {
  // The copy is made under the lock, so the test can walk through it while further requests
  // arrive.
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::size_t ScriptedServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

bool ScriptedServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->mutex);
  // Compares with the number of requests now held, not with those since the call: with 2 recorded,
  // a count of 3 waits for one more. ClearRequests starts the number again from 0. Gives false on
  // timeout.
  return impl_->changed.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

void ScriptedServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  // Forgets the recorded requests only; scripts, responders and standing replies stay in force.
  impl_->requests.clear();
}

}  // namespace test_support
