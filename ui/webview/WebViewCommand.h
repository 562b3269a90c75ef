#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ui/webview/WebViewCommandAttribute.h"

namespace platform::devices {
class WebView;
}

namespace WebViewBridge {

class WebViewCommand;
class WebViewCommandBuilder;

// One argument property of a command class.
struct WebViewCommandArg {
  std::string propertyName;
  WebViewCommandArgAttribute attribute;
  std::type_index type = typeid(void);
  // Sets the property from a converted value of its type.
  std::function<void(WebViewCommand&, const std::any&)> set;

  // The query key: the attribute's name, else the property's.
  const std::string& Key() const { return attribute.Name.empty() ? propertyName : attribute.Name; }
};

// What the builder knows of a command class: its declaration, its argument properties in
// declaration order and how to make one. Made by Of<T>() from the class's own description:
//   static std::optional<WebViewCommandAttribute> Attribute();
//   static void DescribeArgs(WebViewCommandType::Args<T>& args);   (optional)
struct WebViewCommandType {
  std::string name;
  std::optional<WebViewCommandAttribute> attribute;
  bool derivesFromCommand = false;
  std::function<std::unique_ptr<WebViewCommand>()> create;
  std::vector<WebViewCommandArg> args;

  template <class T>
  class Args {
   public:
    explicit Args(std::vector<WebViewCommandArg>& out) : out_(out) {}
    template <class M>
    void Arg(std::string propertyName, M T::*member, WebViewCommandArgAttribute attribute) {
      out_.push_back({std::move(propertyName), std::move(attribute), typeid(M),
                      [member](WebViewCommand& command, const std::any& value) {
                        static_cast<T&>(command).*member = std::any_cast<const M&>(value);
                      }});
    }

   private:
    std::vector<WebViewCommandArg>& out_;
  };

  template <class T>
  static const WebViewCommandType& Of();
};

// A command that a server page sends by navigating to its address; built from the message
// by WebViewCommandBuilder and run with the web view that received it.
class WebViewCommand {
 public:
  virtual ~WebViewCommand() = default;
  virtual void Execute(platform::devices::WebView* webView) = 0;

  // The argument properties of the command's class.
  const std::vector<WebViewCommandArg>& CommandArgs() const { return type_ ? type_->args : kNone; }
  const WebViewCommandType* CommandType() const { return type_; }

 private:
  friend class WebViewCommandBuilder;
  static inline const std::vector<WebViewCommandArg> kNone{};
  const WebViewCommandType* type_ = nullptr;
};

template <class T>
const WebViewCommandType& WebViewCommandType::Of() {
  static const WebViewCommandType type = [] {
    WebViewCommandType t;
    t.name = typeid(T).name();
    if constexpr (requires { T::Attribute(); }) t.attribute = T::Attribute();
    t.derivesFromCommand = std::is_base_of_v<WebViewCommand, T>;
    if constexpr (requires(Args<T>& a) { T::DescribeArgs(a); }) {
      Args<T> args(t.args);
      T::DescribeArgs(args);
    }
    if constexpr (std::is_base_of_v<WebViewCommand, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
      t.create = [] { return std::unique_ptr<WebViewCommand>(new T()); };
    }
    return t;
  }();
  return type;
}

}  // namespace WebViewBridge
