#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/devices/WebViewMessage.h"
#include "ui/webview/WebViewCommand.h"

namespace WebViewBridge {

// The registry of declared commands and the builder of commands from messages. Screens
// register the commands they accept before showing a page; registering again is harmless.
class WebViewCommandBuilder {
 public:
  using Converter = std::function<std::optional<std::any>(std::string_view)>;

  // Ignored unless the class derives from WebViewCommand and carries a declaration.
  static void RegisterCommandType(const WebViewCommandType& type);
  template <class T>
  static void RegisterCommandType() {
    RegisterCommandType(WebViewCommandType::Of<T>());
  }

  // The filled command; none when no registered class matches, it cannot be made, or an
  // argument is missing (when required), of a type without converter, or not convertible.
  static std::unique_ptr<WebViewCommand> CreateCommandFromMessage(const platform::devices::WebViewMessage& message);
  // The first registered class (in registration order) of the message's scheme and path.
  static const WebViewCommandType* FindCommandType(const platform::devices::WebViewMessage& message);
  // Converters for bool, byte (std::uint8_t), int (std::int32_t), double, char, text
  // (std::string) and date-time (platform::DateTime); none for any other type.
  static std::optional<Converter> GetConverter(std::type_index type);

  // Registered declarations in registration order.
  static std::vector<std::pair<WebViewCommandAttribute, const WebViewCommandType*>> commands();
};

}  // namespace WebViewBridge
