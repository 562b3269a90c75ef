/*
 * Turns a web view message into a ready command object. Command types are registered under a
 * scheme and command name; a message is matched against them, the command is created, and each
 * declared argument is converted from text and set on it. A message yields either a complete
 * command or null, never one with some arguments rejected. Registration must come before the first
 * message that needs the type, and again after a reset, which empties the registry.
 */
#include "ui/webview/WebViewCommandBuilder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/World.h"
#include "platform/DateTime.h"

namespace WebViewBridge {
namespace {

using Registry = std::vector<std::pair<WebViewCommandAttribute, const WebViewCommandType*>>;

// The registry holds plain pointers, so a registered type must outlive it; the static object
// returned by WebViewCommandType::Of does.
Registry& Commands() {
  static Registry registry;
  static engine::ResetHookRegistration reset([] { registry.clear(); });
  return registry;
}

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A whole number in the integer converters' notation: decimal with an optional sign, or
// hexadecimal after "0x" or "#"; white space around it is allowed.
template <class N>
std::optional<N> ParseInteger(std::string_view text) {
  text = Trim(text);
  int base = 10;
  // Needs a character after the prefix; a bare "0x" falls through to the decimal reader, which
  // refuses it at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2), base = 16;
  } else if (text.size() > 1 && text[0] == '#') {
    text.remove_prefix(1), base = 16;
  } else if (!text.empty() && text[0] == '+') {
    // from_chars does not accept a leading plus sign, so it is removed first.
    text.remove_prefix(1);
  }
  if (text.empty() || (base == 16 && text[0] == '-')) return std::nullopt;
  N value{};
  if (base == 16) {
    // Hexadecimal gives the bit pattern, as the platform's converters read it.
    using U = std::make_unsigned_t<N>;
    U bits{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // For a 32-bit signed number "0xFF" gives 255 and "0xFFFFFFFF" gives -1.
    return static_cast<N>(bits);
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // The whole text must be used and the value must fit: "12px" is refused, and so is "300" for an
  // 8-bit number.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  if (EqualsIgnoreCase(text, "Infinity")) return HUGE_VAL;
  if (EqualsIgnoreCase(text, "-Infinity")) return -HUGE_VAL;
  if (EqualsIgnoreCase(text, "NaN")) return std::nan("");
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // A number out of range, such as "1e999", is refused and does not become infinity.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Types that are not commands or have no attribute are ignored silently. Registering the same
// scheme and command again replaces the earlier type, so a pair occurs once and the last
// registration wins.
void WebViewCommandBuilder::RegisterCommandType(const WebViewCommandType& type) {
  if (!type.derivesFromCommand || !type.attribute) return;
  Registry& registry = Commands();
  auto same = std::find_if(registry.begin(), registry.end(), [&](const auto& e) { return e.first == *type.attribute; });
  if (same != registry.end()) {
    same->second = &type;
  } else {
    registry.emplace_back(*type.attribute, &type);
  }
}

// Scheme and path must match exactly, including letter case.
const WebViewCommandType* WebViewCommandBuilder::FindCommandType(const platform::devices::WebViewMessage& message) {
  for (const auto& [attribute, type] : Commands()) {
    if (attribute.Scheme == message.scheme && attribute.Command == message.path) return type;
  }
  return nullptr;
}

std::unique_ptr<WebViewCommand> WebViewCommandBuilder::CreateCommandFromMessage(
    const platform::devices::WebViewMessage& message) {
  const WebViewCommandType* type = FindCommandType(message);
  // A type that is abstract or has no default constructor has no create function and cannot be
  // built.
  if (!type || !type->create) return nullptr;
  std::unique_ptr<WebViewCommand> command = type->create();
  if (!command) return nullptr;
  command->type_ = type;
  for (const WebViewCommandArg& arg : type->args) {
    // Looked up before the argument itself, so a property of an unsupported type, such as float,
    // blocks the command even when the message leaves it out.
    auto converter = GetConverter(arg.type);
    if (!converter) return nullptr;
    auto found = message.args.find(arg.Key());
    if (found == message.args.end()) {
      if (arg.attribute.Require) return nullptr;
      // An optional argument that is absent keeps the value from the command's own initializer, as
      // Additive keeps false.
      continue;
    }
    auto value = (*converter)(found->second);
    // A value that is present but unreadable refuses the whole command, even for an optional
    // argument: additive=1 is not a bool here.
    if (!value) return nullptr;
    arg.set(*command, *value);
  }
  return command;
}

// Each converter must return exactly the type it is chosen for, because the setter's any_cast
// throws on any other. A new argument type needs its own branch here.
std::optional<WebViewCommandBuilder::Converter> WebViewCommandBuilder::GetConverter(std::type_index type) {
  if (type == typeid(bool)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      text = Trim(text);
      if (EqualsIgnoreCase(text, "true")) return true;
      if (EqualsIgnoreCase(text, "false")) return false;
      return std::nullopt;
    });
  }
  if (type == typeid(std::uint8_t)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      if (auto v = ParseInteger<std::uint8_t>(text)) return *v;
      return std::nullopt;
    });
  }
  if (type == typeid(std::int32_t)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      if (auto v = ParseInteger<std::int32_t>(text)) return *v;
      return std::nullopt;
    });
  }
  if (type == typeid(double)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      if (auto v = ParseDouble(text)) return *v;
      return std::nullopt;
    });
  }
  if (type == typeid(char)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      // One character exactly; surrounding white space is ignored unless it is the character.
      if (text.size() != 1) text = Trim(text);
      if (text.size() != 1) return std::nullopt;
      return text[0];
    });
  }
  if (type == typeid(std::string)) {
    // Text is kept as it came, white space included, and copied so that the value does not depend
    // on the message.
    return Converter([](std::string_view text) -> std::optional<std::any> { return std::string(text); });
  }
  if (type == typeid(platform::DateTime)) {
    return Converter([](std::string_view text) -> std::optional<std::any> {
      if (auto v = platform::DateTime::ParseIso8601(Trim(text))) return *v;
      return std::nullopt;
    });
  }
  return std::nullopt;
}

// Returns a copy, so later registrations do not show in it.
std::vector<std::pair<WebViewCommandAttribute, const WebViewCommandType*>> WebViewCommandBuilder::commands() {
  return Commands();
}

}  // namespace WebViewBridge
