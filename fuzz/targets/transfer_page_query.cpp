// The transfer pages' address: the common form values (from the server's replies) as a
// percent-encoded query, and the base address they may come from.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "net/apicore/IApi.h"
#include "outgame/title/TransferPageAddress.h"

namespace {

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Reverses the encoding; aborts on anything the encoder cannot have written.
std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size()) std::abort();
      const std::string hex = text.substr(i + 1, 2);
      for (char h : hex)
        if (!std::isdigit(static_cast<unsigned char>(h)) && (h < 'A' || h > 'F')) std::abort();
      out += static_cast<char>(std::stoi(hex, nullptr, 16));
      i += 2;
    } else {
      if (!Unreserved(c)) std::abort();
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    app::ApplicationEnvironment environment;
    environment.GameServer.emplace();
    environment.GameServer->ApiUrl = "https://game.test/";
    app::ApplicationEnvironment::SetInstance(environment);
    return true;
  }();
  (void)ready;
  const std::string input(reinterpret_cast<const char*>(data), size);

  // Every byte of a value survives the round trip, and nothing but the separators is raw.
  if (OutGame::TransferPageAddress::PercentEncode(input).find_first_of("?&=#/ ") != std::string::npos) std::abort();
  if (Decode(OutGame::TransferPageAddress::PercentEncode(input)) != input) std::abort();

  // Lines are key, value, key, value ...: the query keeps their order and gives them back.
  ApiCore::FormTable form = ApiCore::FormTable::object();
  std::size_t at = 0;
  std::vector<std::pair<std::string, std::string>> pairs;
  while (at <= input.size() && pairs.size() < 16) {
    const std::size_t keyEnd = input.find('\n', at);
    const std::string key = input.substr(at, keyEnd == std::string::npos ? std::string::npos : keyEnd - at);
    if (keyEnd == std::string::npos) break;
    const std::size_t valueEnd = input.find('\n', keyEnd + 1);
    const std::string value = input.substr(keyEnd + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - keyEnd - 1);
    if (!form.contains(key)) pairs.emplace_back(key, value);
    form[key] = value;
    if (valueEnd == std::string::npos) break;
    at = valueEnd + 1;
  }
  const std::string query = OutGame::TransferPageAddress::BuildQuery(form);
  if (pairs.empty() != query.empty()) std::abort();
  if (!query.empty()) {
    if (query[0] != '?') std::abort();
    std::size_t pos = 1;
    for (const auto& [key, value] : pairs) {
      const std::size_t end = query.find('&', pos);
      const std::string entry = query.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      const std::size_t eq = entry.find('=');
      if (eq == std::string::npos || Decode(entry.substr(0, eq)) != key || Decode(entry.substr(eq + 1)) != form[key].get<std::string>())
        std::abort();
      pos = end == std::string::npos ? query.size() : end + 1;
    }
  }

  // A base address is taken only over https on the configured host; the page address then
  // starts with it and keeps the path and query.
  if (OutGame::TransferPageAddress::IsAllowedBase(input)) {
    if (input.rfind("https://", 0) != 0 && input.rfind("HTTPS://", 0) != 0) {
      std::string lower = input.substr(0, 8);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower != "https://") std::abort();
    }
    const std::string authority = input.substr(8, input.find('/', 8) - 8);
    std::string host = authority.substr(0, authority.find(':'));
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host != "game.test" || input.find_first_of("?# \\") != std::string::npos) std::abort();
    const auto address = OutGame::TransferPageAddress::Build(input, "/game_server/html/transfers/load", form);
    if (!address || address->find("/game_server/html/transfers/load" + query) == std::string::npos) std::abort();
  } else if (OutGame::TransferPageAddress::Build(input, "/p", form)) {
    std::abort();
  }
  return 0;
}
