// Command addresses that server pages navigate to, through the web view's message, the command
// builder with its converters, and execution from an application page. The message keeps the
// address, its scheme is what stands before the first "://", its path never ends in "/", and a
// command that builds came from a registered declaration of that scheme and path.
#include <cstdint>
#include <string>

#include "engine/SceneObject.h"
#include "fuzz/FuzzSupport.h"
#include "platform/DateTime.h"
#include "platform/devices/WebView.h"
#include "ui/webview/CloseCommand.h"
#include "ui/webview/LoadSceneCommand.h"
#include "ui/webview/WebViewCommandBuilder.h"
#include "ui/webview/WebViewExtensions.h"

namespace {

using namespace WebViewBridge;

// One argument of every converted type.
class EveryType : public WebViewCommand {
 public:
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("every"); }
  static void DescribeArgs(WebViewCommandType::Args<EveryType>& args) {
    args.Arg("b", &EveryType::b, {"b", false});
    args.Arg("u8", &EveryType::u8, {"u8", false});
    args.Arg("i", &EveryType::i, {"i", true});
    args.Arg("d", &EveryType::d, {"d", false});
    args.Arg("c", &EveryType::c, {"c", false});
    args.Arg("s", &EveryType::s, {"", false});
    args.Arg("t", &EveryType::t, {"t", false});
  }
  void Execute(platform::devices::WebView*) override {}
  bool b = false;
  std::uint8_t u8 = 0;
  std::int32_t i = 0;
  double d = 0;
  char c = 0;
  std::string s;
  platform::DateTime t;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  const std::string address(fuzz::AsText(data, size));
  const auto message = platform::devices::WebViewMessage::Parse(address);
  const size_t separator = address.find("://");
  FUZZ_REQUIRE(message.has_value() == (separator != std::string::npos));
  if (!message) return 0;
  FUZZ_REQUIRE(message->rawMessage == address);
  FUZZ_REQUIRE(message->scheme == address.substr(0, separator));
  FUZZ_REQUIRE(message->path.empty() || message->path.back() != '/');
  FUZZ_REQUIRE(message->path.find('?') == std::string::npos);

  WebViewCommandBuilder::RegisterCommandType<CloseCommand>();
  WebViewCommandBuilder::RegisterCommandType<EveryType>();
  if (auto command = WebViewCommandBuilder::CreateCommandFromMessage(*message)) {
    FUZZ_REQUIRE(message->scheme == "webview");
    FUZZ_REQUIRE(message->path == "close" || message->path == "every");
    if (message->path == "every") FUZZ_REQUIRE(message->args.contains("i"));
  }

  // Scene loads are never registered; a message naming one must build nothing.
  if (message->path == "load_scene") FUZZ_REQUIRE(!WebViewCommandBuilder::CreateCommandFromMessage(*message));

  auto* view = engine::SceneObject::Create("WebView")->AddComponent<platform::devices::WebView>();
  view->AddUrlScheme("webview");
  WebViewExtensions::InvokeCommandOnReceived(view);
  view->LoadHTMLString("<p>page</p>", "");
  view->Navigate(address);
  return 0;
}
