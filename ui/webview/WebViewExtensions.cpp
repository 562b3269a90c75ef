/*
 * Connects a web view's messages to commands and decides which pages may send them.
 * RegisterReceivedCommand subscribes one handler, and both InvokeCommandOnReceived overloads go
 * through it, so the page check runs before a message is built into a command. That check accepts
 * packed pages, loaded HTML text, and https pages whose host matches DocumentHost.
 */
#include "ui/webview/WebViewExtensions.h"

#include <algorithm>
#include <cctype>

#include "app/ApplicationEnvironment.h"
#include "app/DeploymentSettings.h"
#include "platform/devices/WebView.h"
#include "ui/webview/WebViewCommandBuilder.h"

namespace WebViewBridge {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, so the lambda takes unsigned char to cover
  // bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The authority of an absolute address; none when it is not "scheme://authority...".
std::optional<std::pair<std::string, std::string>> SchemeAndAuthority(std::string_view address) {
  const size_t separator = address.find("://");
  if (separator == std::string_view::npos || separator == 0) return std::nullopt;
  std::string_view rest = address.substr(separator + 3);
  rest = rest.substr(0, rest.find_first_of("/?#\\"));
  return std::make_pair(Lower(address.substr(0, separator)), Lower(rest));
}

const WebViewExtensions::ReceivedCommand& ExecuteCommand() {
  static const WebViewExtensions::ReceivedCommand shared = [](platform::devices::WebView* webView,
                                                              WebViewCommand& command) { command.Execute(webView); };
  return shared;
}

}  // namespace

void WebViewExtensions::RegisterReceivedCommand(platform::devices::WebView* webView, ReceivedCommand onReceivedCommand) {
  if (!webView || !onReceivedCommand) return;
  webView->OnMessageReceived() += [callback = std::move(onReceivedCommand)](
                                      platform::devices::WebView* view, const platform::devices::WebViewMessage& message) {
    // Checked for each message against the page then on show, so navigating elsewhere changes the
    // answer without registering again.
    if (!view || !IsTrustedPage(*view)) return;
    if (auto command = WebViewCommandBuilder::CreateCommandFromMessage(message)) callback(view, *command);
  };
}

void WebViewExtensions::InvokeCommandOnReceived(platform::devices::WebView* webView) {
  RegisterReceivedCommand(webView, ExecuteCommand());
}

void WebViewExtensions::InvokeCommandOnReceived(platform::devices::WebView* webView,
                                                std::vector<const WebViewCommandType*> accepted) {
  // An empty list subscribes nothing, so no command runs through this call.
  if (accepted.empty()) return;
  RegisterReceivedCommand(webView, [accepted = std::move(accepted)](platform::devices::WebView* view,
                                                                    WebViewCommand& command) {
    // Compares declaration pointers, so the list must hold the same objects CommandType() returns,
    // not copies.
    if (std::find(accepted.begin(), accepted.end(), command.CommandType()) != accepted.end()) command.Execute(view);
  });
}

void WebViewExtensions::SetLocalFileURL(platform::devices::WebView* webView, const std::string& path) {
  if (webView) webView->SetUrl(kLocalFileRoot + path);
}

bool WebViewExtensions::IsHttpsAddressOfHost(std::string_view address, std::string_view host) {
  if (host.empty()) return false;
  auto parts = SchemeAndAuthority(address);
  if (!parts || parts->first != "https") return false;
  std::string authority = parts->second;
  if (authority.find('@') != std::string::npos) return false;
  // Drops the four characters of ":443"; another port stays in the authority and fails the
  // comparison, so "game.example:8443" does not match "game.example".
  if (authority.ends_with(":443")) authority.resize(authority.size() - 4);
  return authority == Lower(host);
}

std::string WebViewExtensions::DocumentHost() {
  // A configured host is returned as written and takes precedence over the server address; letter
  // case is evened out later in IsHttpsAddressOfHost.
  if (std::string host = app::DeploymentSettings::Text("WebView", "documentHost"); !host.empty()) return host;
  const app::ApplicationEnvironment* env = app::ApplicationEnvironment::Instance();
  if (!env || !env->GameServer) return {};
  auto parts = SchemeAndAuthority(env->GameServer->ApiUrl);
  if (!parts || parts->first != "https" || parts->second.find('@') != std::string::npos) return {};
  std::string host = parts->second;
  if (host.ends_with(":443")) host.resize(host.size() - 4);
  return host;
}

bool WebViewExtensions::IsTrustedPage(const platform::devices::WebView& webView) {
  const std::string& page = webView.CurrentPage();
  if (webView.IsContentPage() && page.empty()) return true;
  const std::string localRoot = std::string(kLocalFileRoot) + "/";
  // ".." or "%" anywhere refuses the page, even in a query, so packed page names must need no
  // escaping: "a%20b.html" is refused.
  if (page.starts_with(localRoot)) return page.find("..") == std::string::npos && page.find('%') == std::string::npos;
  return IsHttpsAddressOfHost(page, DocumentHost());
}

}  // namespace WebViewBridge
