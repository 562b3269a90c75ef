#pragma once
// The game server and asset server of the boot fixture (resources/BootFixture), on loopback in
// this process: the scripted servers of the tests, answering the version check, account
// creation (the login after it speaks for the new player, with the name and gender sent and the
// tutorial ahead), login, boot and the account transfer with the fixture's replies, serving its
// HTML pages and its packed bundles. The client's own run uses them when it is given no
// servers, and so do the start-up tests.
//
//   test_support::BootFixtureServers servers;
//   environment.GameServer->ApiUrl = servers.GameServerUrl();
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/ScriptedAssetServer.h"
#include "tests/support/ScriptedServer.h"

namespace test_support {

class BootFixtureServers {
 public:
  // The asset version the version reply names; bundles are served under "/<version>/".
  static constexpr const char* kAssetVersion = "1";

  // Ports of 0 take any free port; a preferred port that is taken falls back to any. Throws
  // std::runtime_error when the fixture cannot be read (a broken checkout).
  explicit BootFixtureServers(std::filesystem::path fixture = DefaultFixture(), int gamePort = 0, int assetPort = 0);

  // resources/BootFixture of the source tree (GAME_RESOURCES_DIR overrides the resources).
  static std::filesystem::path DefaultFixture();

  // "http://127.0.0.1:<port>": the calls' paths begin with "/".
  std::string GameServerUrl() const;
  // "http://127.0.0.1:<port>/": the asset version and platform folder follow.
  std::string AssetServerUrl() const;

  // The account the fixture's creation and login replies speak for.
  const std::string& AccountUserId() const { return userId_; }
  const std::string& AccountSecret() const { return secret_; }
  // The code the transfer page hands back for that account; transfers/load answers with the
  // account only for this code.
  const std::string& TransferCode() const { return transferCode_; }

  // The bundles served (the manifest not counted), their path prefix and their total size.
  std::size_t BundleCount() const { return bundleCount_; }
  std::uint64_t BundleBytes() const { return bundleBytes_; }
  std::string BundlePath(const std::string& bundleName) const;

  ScriptedServer& Game() { return game_; }
  ScriptedAssetServer& Assets() { return assets_; }

 private:
  void ServeReplies(const std::filesystem::path& folder);
  void ServeAccountCreation(const std::filesystem::path& users);
  void ServeTransferLoad(const std::filesystem::path& reply);
  std::string Substitute(std::string text) const;

  ScriptedServer game_;
  ScriptedAssetServer assets_;
  std::string userId_;
  std::string secret_;
  std::string transferCode_;
  std::size_t bundleCount_ = 0;
  std::uint64_t bundleBytes_ = 0;
};

}  // namespace test_support
