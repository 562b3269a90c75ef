/*
 * Builds the address of an account-transfer page and refuses any base address the build's
 * environment does not permit. Build checks the base with IsAllowedBase, then joins the path and
 * the query that BuildQuery makes from the form. A refused base gives no address at all, so
 * callers must handle an empty result.
 */
#include "outgame/title/TransferPageAddress.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "net/apicore/Api.h"
#include "net/apicore/ApiRequestParameterBuilder.h"
#include "platform/http/UrlOrigin.h"

namespace OutGame {
namespace {

std::string Lower(std::string_view text) { return platform::http::AsciiLower(text); }

bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

using Origin = platform::http::UrlOrigin;

// Scheme and host of an absolute address; none when it carries user information, control
// characters or spaces, a query or fragment before its path, or no host.
std::optional<Origin> OriginOf(std::string_view url) {
  // Bytes outside printable ASCII are refused, and so is the backslash, which some URL parsers
  // read as a slash and would therefore see another host.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '\\') return std::nullopt;
  const auto schemeEnd = url.find("://");
  // The base address is followed by a path; a query or fragment in it would swallow the path.
  if (schemeEnd != std::string_view::npos && url.find_first_of("?#", schemeEnd + 3) != std::string_view::npos)
    return std::nullopt;
  return platform::http::SplitUrl(url);
}

}  // namespace

std::string TransferPageAddress::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Works on bytes, not characters: a space becomes %20, and a two-byte UTF-8 letter such as é
  // becomes %C3%A9. The unsigned type keeps the shift and the table index in 0..15.
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

std::string TransferPageAddress::BuildQuery(const ApiCore::FormTable& form) {
  // A form that is not a JSON object counts as empty, so the address then gets no "?".
  if (!form.is_object() || form.empty()) return {};
  std::string query;
  for (const auto& [key, value] : form.items()) {
    query += query.empty() ? '?' : '&';
    query += PercentEncode(key);
    query += '=';
    query += PercentEncode(ApiCore::ApiRequestParameterBuilder::ValueText(value));
  }
  return query;
}

bool TransferPageAddress::IsAllowedBase(std::string_view baseUrl) {
  const std::optional<Origin> origin = OriginOf(baseUrl);
  if (!origin) return false;
  const app::ApplicationEnvironment* environment = app::ApplicationEnvironment::Instance();
  // Without an environment or game server there is nothing to compare with, so every base is
  // refused.
  if (!environment || !environment->GameServer) return false;
  const bool schemeOk = origin->scheme == "https" || (environment->IsDevelopmentBuild && origin->scheme == "http");
  if (!schemeOk) return false;
  std::vector<std::string> hosts;
  // The server's own address passes the same parsing; if that fails it simply adds no host.
  if (auto own = OriginOf(environment->GameServer->ApiUrl)) hosts.push_back(own->host);
  for (const std::string& host : environment->GameServer->AllowedHosts) hosts.push_back(Lower(host));
  // Whole host names are compared, so listing example.com does not admit a.example.com.
  return std::find(hosts.begin(), hosts.end(), origin->host) != hosts.end();
}

std::optional<std::string> TransferPageAddress::Build(std::string_view path) {
  return Build(ApiCore::Api<>::BaseURL(), path, ApiCore::Api<>::CommonForm());
}

std::optional<std::string> TransferPageAddress::Build(std::string_view baseUrl, std::string_view path,
                                                      const ApiCore::FormTable& form) {
  if (!IsAllowedBase(baseUrl)) return std::nullopt;
  std::string address(baseUrl);
  // The base address may end with the separator the path starts with.
  if (!address.empty() && address.back() == '/' && !path.empty() && path.front() == '/') address.pop_back();
  address += path;
  address += BuildQuery(form);
  return address;
}

}  // namespace OutGame
