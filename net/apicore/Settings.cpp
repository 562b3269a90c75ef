/*
 * Supplies the defaults for calls: HTTP client, body converters, Accept value and the path ending
 * that goes with the chosen response content type.
 */
#include "net/apicore/Settings.h"

#include <regex>

#include "engine/World.h"
#include "net/apicore/clients/EngineWebClient.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/gameserver/CustomMsgPackConverter.h"

namespace ApiCore {

namespace {
// Constructed during static initialization, this registers a hook that sets the content type back
// to MessagePack.
const engine::ResetHookRegistration kResetContentType([] { Settings::responseContentType = Settings::ResponseContentType::MessagePack; });
}

std::shared_ptr<IHttpClient> Settings::CreateDefaultClient() { return std::make_shared<Clients::EngineWebClient>(); }

std::shared_ptr<IObjectConverter> Settings::CreateDefaultConverter() { return std::make_shared<Converters::JsonConverter>(); }

std::vector<std::shared_ptr<IObjectConverter>> Settings::CreateResponseConverters() {
  return {std::make_shared<Converters::JsonConverter>(), std::make_shared<Ostrel::Network::Converters::CustomMsgPackConverter>()};
}

// The list is built on first use and then shared; its order carries over into DefaultAccept, with
// the MessagePack converter's type ahead of JSON.
const std::vector<std::string>& Settings::DEFAULT_ACCEPTS() {
  static const std::vector<std::string> accepts{Ostrel::Network::Converters::CustomMsgPackConverter::GetContentType(),
                                                "application/json"};
  return accepts;
}

std::string Settings::DefaultAccept() {
  std::string joined;
  for (const auto& accept : DEFAULT_ACCEPTS()) {
    if (!joined.empty()) joined += ", ";
    joined += accept;
  }
  return joined;
}

// In MessagePack mode "/user/home.json" becomes "/user/home.mpac". The pattern is anchored at the
// end, so a path with ".json" elsewhere, or with a query after it, comes back unchanged.
std::string Settings::DefaultModifiedPath(const std::string& path) {
  if (responseContentType != ResponseContentType::MessagePack) return path;
  static const std::regex kJsonEnding("\\.json$");
  return std::regex_replace(path, kJsonEnding, ".mpac");
}

}  // namespace ApiCore
