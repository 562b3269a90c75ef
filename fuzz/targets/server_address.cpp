// Addresses a version reply hands the client: the server and asset addresses are taken only
// over https on an allowed host, the update address opened only when https or the store's.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ApplicationEnvironment.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/models/EntityAppVersion.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The host as a browser would take it: after the scheme, before the path, past any user part.
std::string HostOf(const std::string& url) {
  std::string rest = url.substr(url.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  return Lower(rest.substr(0, rest.find(':')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    app::ApplicationEnvironment environment;
    environment.GameServer.emplace();
    environment.GameServer->ApiUrl = "https://api.test/";
    environment.GameServer->AllowedHosts = {"assets.test"};
    app::ApplicationEnvironment::SetInstance(environment);
    return true;
  }();
  (void)ready;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  Ostrel::Network::Models::EntityAppVersion target;
  target.api_url = input.substr(0, cut);
  target.asset_url = cut == std::string::npos ? "" : input.substr(cut + 1);
  target.asset_ver = "v";

  ApiCore::Api<>::SetBaseURL("unchanged");
  if (Ostrel::Network::ApiUtility::ApplyTargetVersion(target)) {
    if (ApiCore::Api<>::BaseURL() != target.api_url) std::abort();
    for (const std::string* url : {&target.api_url, &target.asset_url}) {
      if (url->empty()) continue;
      if (!Lower(*url).starts_with("https://")) std::abort();
      const std::string host = HostOf(*url);
      if (host != "api.test" && host != "assets.test") std::abort();
    }
  } else if (ApiCore::Api<>::BaseURL() != "unchanged") {
    std::abort();
  }
  if (Ostrel::Network::ApiUtility::IsOpenableUpdateUrl(input)) {
    const std::string lower = Lower(input);
    if (!lower.starts_with("https://") && !lower.starts_with("market://")) std::abort();
  }
  return 0;
}
