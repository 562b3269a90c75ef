#pragma once
// A scripted game server on a loopback port chosen at run time, for tests of the network
// layer. It records every request and answers with the replies scripted for its path, in
// order; once a path's script is used up, its standing reply (if any) answers, else 404.
//
//   test_support::ScriptedServer server;
//   server.Script("/game_server/api/users/login.mpac", test_support::ScriptedReply::MsgPack(body));
//   ... send to server.BaseUrl() + path, poll until done ...
//   EXPECT_EQ(server.Requests().at(0).Header("Accept"), "application/x-msgpack, application/json");
//
// It serves from threads of its own (the client under test has none).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

struct RecordedRequest {
  std::string method;
  std::string path;   // without the query
  std::string query;  // raw, without the "?"
  // As the server library keeps them: sorted by name, so the order on the wire is lost.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The value of a header, names compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  std::vector<std::string> HeaderNames() const;
  nlohmann::ordered_json JsonBody() const { return nlohmann::ordered_json::parse(body); }
};

struct ScriptedReply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType = "text/plain";
  std::chrono::milliseconds delay{0};
  // Sends the status and headers, then closes the connection before the body.
  bool drop = false;

  static ScriptedReply Json(const nlohmann::ordered_json& body, int status = 200);
  static ScriptedReply MsgPack(const nlohmann::ordered_json& body, int status = 200);
  static ScriptedReply Raw(std::string body, std::string contentType, int status = 200);
  static ScriptedReply Status(int status);
  static ScriptedReply Redirect(std::string location, int status = 302);
  static ScriptedReply Dropped();

  ScriptedReply&& WithHeader(std::string name, std::string value) &&;
  ScriptedReply&& WithDelay(std::chrono::milliseconds wait) &&;
};

class ScriptedServer {
 public:
  ScriptedServer() : ScriptedServer(0) {}
  // Listens on `preferredPort` when it is free, else (and for 0) on any free port.
  explicit ScriptedServer(int preferredPort);
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  // Queues a reply for the next request to `path`.
  void Script(const std::string& path, ScriptedReply reply);
  // Answers every request to `path` whose script is used up.
  void Always(const std::string& path, ScriptedReply reply);
  // Answers every request to `path` whose script is used up by what `responder` makes of it
  // (it runs on the server's thread, so it may only read what it captured); before Always.
  void Respond(const std::string& path, std::function<ScriptedReply(const RecordedRequest&)> responder);

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  // Waits (at most `timeout`) until `count` requests were received.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  void ClearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace test_support
