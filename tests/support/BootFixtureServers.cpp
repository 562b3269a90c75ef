/*
 * Sets up two in-process servers from a fixture folder so that a client can sign up, log in, boot
 * and fetch bundles. The constructor does all the work: it reads the account, registers the
 * replies on the game server, then serves the bundle folder from the asset server. Substitute
 * fills reply texts with server URLs and account values, so both servers and the account must be
 * in place before a reply is read. Creation and login handlers share a small locked record, which
 * lets a login reflect an earlier creation.
 */
#include "tests/support/BootFixtureServers.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace test_support {

namespace {

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("boot fixture: cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `from` must not be empty. The search resumes after the inserted text, so a replacement
// containing `from` is not expanded again: "a" to "aa" turns "aba" into "aabaa" and stops.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::filesystem::path BootFixtureServers::DefaultFixture() {
  // A variable that is set but empty counts as unset.
  if (const char* resources = std::getenv("GAME_RESOURCES_DIR"); resources && *resources)
    return std::filesystem::path(resources) / "BootFixture";
#ifdef GAME_SOURCE_DIR
  return std::filesystem::path(GAME_SOURCE_DIR) / "resources" / "BootFixture";
#else
  // Without a compiled-in source folder the path is relative, so it depends on the working
  // directory.
  return std::filesystem::path("resources") / "BootFixture";
#endif
}

// The servers are built before the body runs, because the replies registered below already contain
// their URLs.
BootFixtureServers::BootFixtureServers(std::filesystem::path fixture, int gamePort, int assetPort)
    : game_(gamePort), assets_(assetPort) {
  // With exceptions off, broken JSON gives a discarded value, which the is_object check below
  // rejects together with arrays and plain values.
  const auto account = nlohmann::json::parse(Slurp(fixture / "server" / "account.json"), nullptr, false);
  if (!account.is_object() || !account.value("user_id", nlohmann::json()).is_string() ||
      !account.value("secret", nlohmann::json()).is_string())
    throw std::runtime_error("boot fixture: server/account.json names no user_id and secret");
  userId_ = account["user_id"].get<std::string>();
  secret_ = account["secret"].get<std::string>();
  // The transfer code is optional; while it is empty, ServeTransferLoad refuses every request.
  if (account.value("transfer_code", nlohmann::json()).is_string()) transferCode_ = account["transfer_code"].get<std::string>();
  // ServeReplies walks the same folder, so the create and login paths get a fixed reply as well as
  // the handlers registered here.
  ServeAccountCreation(fixture / "server" / "game_server" / "api" / "users");
  ServeReplies(fixture / "server");
  const auto transferLoad = fixture / "server" / "game_server" / "api" / "transfers" / "load.json";
  if (std::filesystem::is_regular_file(transferLoad)) ServeTransferLoad(transferLoad);

  const auto bundles = fixture / "assets" / "Android";
  const std::string prefix = std::string("/") + kAssetVersion + "/Android/";
  // The manifest is a file named after its platform folder, hence Android/Android.
  if (!std::filesystem::is_regular_file(bundles / "Android"))
    throw std::runtime_error("boot fixture: no manifest at " + (bundles / "Android").string());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(bundles)) {
    if (!entry.is_regular_file() || entry.path().filename() == "Android") continue;
    ++bundleCount_;
    bundleBytes_ += entry.file_size();
  }
  assets_.ServeFolder(prefix, bundles);
  // The banner pictures the banner and announcement replies name.
  if (std::filesystem::is_directory(fixture / "images")) assets_.ServeFolder("/images/", fixture / "images");
}

void BootFixtureServers::ServeReplies(const std::filesystem::path& folder) {
  // Every reply file answers its path, as JSON under ".json" and as MessagePack under ".mpac";
  // a page (".html") answers its path without the extension, as the pages are asked for.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), folder);
    // Files directly in the folder have no parent path and are skipped, which keeps the account's
    // own file from being served.
    if (relative.begin() == relative.end() || !relative.has_parent_path()) continue;  // account.json
    if (entry.path().extension() == ".html") {
      std::string path = "/" + relative.generic_string();
      // Cuts the five characters of ".html": "/a/help.html" becomes "/a/help".
      path.resize(path.size() - 5);
      game_.Always(path, ScriptedReply::Raw(Substitute(Slurp(entry.path())), "text/html; charset=utf-8"));
      continue;
    }
    if (entry.path().extension() != ".json") continue;
    // Placeholders are filled in the raw text before parsing, so an inserted value must be valid
    // inside a JSON string. The ordered type keeps the file's key order.
    const auto body = nlohmann::ordered_json::parse(Substitute(Slurp(entry.path())), nullptr, false);
    if (body.is_discarded()) throw std::runtime_error("boot fixture: " + entry.path().string() + " is no JSON");
    std::string path = "/" + relative.generic_string();
    game_.Always(path, ScriptedReply::Json(body));
    path.replace(path.size() - 5, 5, ".mpac");
    game_.Always(path, ScriptedReply::MsgPack(body));
  }
}

void BootFixtureServers::ServeAccountCreation(const std::filesystem::path& users) {
  // The account the creation call made in this process: its login then speaks of a new player
  // with the name and gender sent, whose tutorial is still ahead.
  struct Created {
    std::mutex lock;
    std::optional<std::pair<std::string, int>> player;
  };
  // The handlers outlive this function, so each holds a share of the record.
  const auto created = std::make_shared<Created>();
  const auto create = nlohmann::ordered_json::parse(Substitute(Slurp(users / "create.json")), nullptr, false);
  const auto login = nlohmann::ordered_json::parse(Substitute(Slurp(users / "login.json")), nullptr, false);
  if (create.is_discarded() || login.is_discarded()) throw std::runtime_error("boot fixture: users/create or users/login is no JSON");
  const std::string userId = userId_;
  // Both endings use the same record: a player created through ".json" is also seen by a login
  // through ".mpac".
  for (const bool msgpack : {false, true}) {
    auto answer = [msgpack](const nlohmann::ordered_json& json) {
      return msgpack ? ScriptedReply::MsgPack(json) : ScriptedReply::Json(json);
    };
    const std::string ending = msgpack ? ".mpac" : ".json";
    game_.Respond("/game_server/api/users/create" + ending, [answer, create, created](const RecordedRequest& request) {
      // The request body is parsed as JSON for both endings; only the reply format differs.
      const auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
      // value() throws on anything but an object, so each level is checked first, and a malformed
      // body ends in the 4000 reply.
      const auto message = body.is_object() ? body.value("message", nlohmann::ordered_json()) : nlohmann::ordered_json();
      const auto name = message.is_object() ? message.value("name", nlohmann::ordered_json()) : nlohmann::ordered_json();
      const auto gender = message.is_object() ? message.value("gender", nlohmann::ordered_json()) : nlohmann::ordered_json();
      if (!name.is_string() || !gender.is_number_integer())
        return answer({{"error_code", 4000}, {"message", {{"error_message", "name and gender are required"}}}});
      std::lock_guard<std::mutex> hold(created->lock);
      // A second creation replaces the first, so login speaks for the latest player.
      created->player.emplace(name.get<std::string>(), gender.get<int>());
      return answer(create);
    });
    game_.Respond("/game_server/api/users/login" + ending, [answer, login, created, userId](const RecordedRequest&) {
      std::optional<std::pair<std::string, int>> player;
      {
        // The player is copied out under the lock, so the reply is built without holding it.
        std::lock_guard<std::mutex> hold(created->lock);
        player = created->player;
      }
      if (!player) return answer(login);
      // Works on a copy, since the captured login reply is the template for later logins too.
      nlohmann::ordered_json fresh = login;
      auto& message = fresh["message"];
      message["user"]["name"] = player->first;
      message["user_private"]["tutorial_done_flg"] = false;
      // The player's own character (master id 1) carries the gender.
      nlohmann::ordered_json characters = nlohmann::ordered_json::array();
      characters.push_back({{"user_id", userId}, {"mst_character_id", 1}, {"gender", player->second}, {"level", 1}});
      message["characters"] = characters;
      return answer(fresh);
    });
  }
}

void BootFixtureServers::ServeTransferLoad(const std::filesystem::path& reply) {
  // A code other than the fixture's is refused as the server refuses an unknown one.
  const auto body = nlohmann::ordered_json::parse(Substitute(Slurp(reply)), nullptr, false);
  const nlohmann::ordered_json refused = {{"error_code", 4001}, {"message", {{"error_message", "unknown transfer code"}}}};
  const std::string code = transferCode_;
  for (const bool msgpack : {false, true}) {
    auto answer = [msgpack](const nlohmann::ordered_json& json) {
      return msgpack ? ScriptedReply::MsgPack(json) : ScriptedReply::Json(json);
    };
    game_.Respond(msgpack ? "/game_server/api/transfers/load.mpac" : "/game_server/api/transfers/load.json",
                  [answer, body, refused, code](const RecordedRequest& request) {
                    // The empty check matters because find("") matches at position 0 and would
                    // accept any request. The code is looked for as plain text, in the body or the
                    // query.
                    const bool known = !code.empty() && (request.body.find(code) != std::string::npos ||
                                                         request.query.find(code) != std::string::npos);
                    return answer(known ? body : refused);
                  });
  }
}

// Tokens are replaced one after another, so a value inserted early is itself searched for the
// later tokens.
std::string BootFixtureServers::Substitute(std::string text) const {
  ReplaceAll(text, "{game_server}", GameServerUrl());
  ReplaceAll(text, "{asset_server}", AssetServerUrl());
  ReplaceAll(text, "{user_id}", userId_);
  ReplaceAll(text, "{secret}", secret_);
  ReplaceAll(text, "{transfer_code}", transferCode_);
  return text;
}

std::string BootFixtureServers::GameServerUrl() const { return game_.BaseUrl(); }
// Ends in a slash, unlike the game server's URL, so fixture texts must not add one after
// {asset_server}.
std::string BootFixtureServers::AssetServerUrl() const { return assets_.BaseUrl() + "/"; }

// Must build the same prefix as the constructor serves: bundle "a/b" gives "/1/Android/a/b".
std::string BootFixtureServers::BundlePath(const std::string& bundleName) const {
  return std::string("/") + kAssetVersion + "/Android/" + bundleName;
}

}  // namespace test_support
