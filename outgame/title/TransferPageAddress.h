#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "net/apicore/IApi.h"

namespace OutGame {

// Where the account-transfer pages are fetched from: the game server's base address, the page
// path and the common form values as a query.
class TransferPageAddress {
 public:
  static constexpr const char* LOAD_PATH = "/game_server/html/transfers/load";
  static constexpr const char* SAVE_PATH = "/game_server/html/transfers/save";

  // RFC 3986 percent-encoding: every byte outside the unreserved set becomes %XX (upper case).
  static std::string PercentEncode(std::string_view text);
  // "?" and the form's entries as key=value joined by "&", keys and values percent-encoded;
  // empty for an empty form.
  static std::string BuildQuery(const ApiCore::FormTable& form);
  // Whether a page may be fetched from `baseUrl`: the host of the build's game server or one it
  // lists, over https (http too in a development build). No user part, no stray characters.
  static bool IsAllowedBase(std::string_view baseUrl);
  // The page's full address from the current base address and common form; none when the base
  // address is not allowed.
  static std::optional<std::string> Build(std::string_view path);
  static std::optional<std::string> Build(std::string_view baseUrl, std::string_view path, const ApiCore::FormTable& form);
};

}  // namespace OutGame
