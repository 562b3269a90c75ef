#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/apicore/IHttpClient.h"
#include "net/apicore/IObjectConverter.h"

namespace ApiCore {

// The framework's built-in defaults, read when Api is first used.
class Settings {
 public:
  enum class ResponseContentType { Json = 0, MessagePack = 1 };

  static constexpr double DEFAULT_TIMEOUT = 10;
  static constexpr const char* DEFAULT_HTTP_METHOD = "POST";
  // Which replies are asked for; MessagePack turns a declared ".json" path into ".mpac".
  inline static ResponseContentType responseContentType = ResponseContentType::MessagePack;

  // DEFAULT_CLIENT_TYPE: the engine's web request client.
  static std::shared_ptr<IHttpClient> CreateDefaultClient();
  // DEFAULT_CONVERTER_TYPE: the JSON converter writes request bodies.
  static std::shared_ptr<IObjectConverter> CreateDefaultConverter();
  // CONVERTER_TYPES: the JSON converter, then the game's MessagePack converter.
  static std::vector<std::shared_ptr<IObjectConverter>> CreateResponseConverters();
  static const std::vector<std::string>& DEFAULT_ACCEPTS();

  // "application/x-msgpack, application/json"
  static std::string DefaultAccept();
  // A final ".json" becomes ".mpac" while MessagePack replies are wanted.
  static std::string DefaultModifiedPath(const std::string& path);
};

}  // namespace ApiCore
