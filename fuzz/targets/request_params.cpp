// Request values the player types (deck names, comments, search words), through the request
// parameter builder into a call's path, headers, query and form. A request that is built keeps
// the call's fixed path segments, puts each value into its own segment or query value (escaped
// so that it decodes to the value), and has no header value that could start another header.
#include <fuzzer/FuzzedDataProvider.h>

#include "net/apicore/ApiRequestParameterBuilder.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/apicore/exceptions/InvalidRequestParameterException.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "fuzz/FuzzSupport.h"

namespace {

using ApiCore::Parameter;
using ApiCore::ParameterType;

struct DeckRequest {
  std::optional<std::string> deck;
  std::optional<std::int32_t> slot;
  std::optional<std::string> name;
  std::optional<std::string> search;
  std::optional<std::vector<std::string>> tags;
  std::optional<double> rate;
  std::optional<std::string> comment;
  std::optional<std::vector<std::int32_t>> ids;
  std::optional<bool> flag;

  static auto Parameters() {
    return std::make_tuple(Parameter("deck", &DeckRequest::deck, {ParameterType::Path}),
                           Parameter("slot", &DeckRequest::slot, {ParameterType::Path}),
                           Parameter("name", &DeckRequest::name, {ParameterType::Header, "X-Deck-Name"}),
                           Parameter("search", &DeckRequest::search, {ParameterType::Query, "q"}),
                           Parameter("tags", &DeckRequest::tags, {ParameterType::Query, "message[tags]"}),
                           Parameter("rate", &DeckRequest::rate, {ParameterType::Query}),
                           Parameter("comment", &DeckRequest::comment, {ParameterType::Form, "message[comment]"}),
                           Parameter("ids", &DeckRequest::ids, {ParameterType::Form, "message[ids]"}),
                           Parameter("flag", &DeckRequest::flag, {ParameterType::Form, "message[flag]"}));
  }
};

constexpr std::string_view kHead = "/game_server/api/decks/";
constexpr std::string_view kMiddle = "/members/";
constexpr std::string_view kTail = "/detail.json";

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value an escaped text stands for; nothing when it holds anything but unreserved
// characters and %XX escapes.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Unreserved(text[i])) {
      out += text[i];
    } else if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
      out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // In this order: each value, then whether it is given.
  FuzzedDataProvider in(data, size);
  DeckRequest request;
  auto given = [&in](auto& field, auto value) {
    if (in.ConsumeBool()) field = std::move(value);
  };
  given(request.deck, in.ConsumeRandomLengthString(64));
  given(request.slot, in.ConsumeIntegral<std::int32_t>());
  given(request.name, in.ConsumeRandomLengthString(64));
  given(request.search, in.ConsumeRandomLengthString(64));
  std::vector<std::string> tags;
  for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) tags.push_back(in.ConsumeRandomLengthString(16));
  given(request.tags, std::move(tags));
  given(request.rate, in.ConsumeIntegral<std::int16_t>() / 8.0);
  given(request.comment, in.ConsumeRandomLengthString(64));
  given(request.ids, std::vector<std::int32_t>{in.ConsumeIntegral<std::int32_t>(), 7});
  given(request.flag, in.ConsumeBool());

  fuzz::StubCall call(std::string(kHead) + "{deck}" + std::string(kMiddle) + "{slot}" + std::string(kTail), "?v=1");
  std::optional<ApiCore::ApiRequestParameterBuilder> built;
  try {
    built.emplace(call, request);
  } catch (const ApiCore::Exceptions::InvalidRequestParameterException&) {
    return 0;  // refused, and nothing to send
  }
  FUZZ_REQUIRE(built->Form().has_value());
  FUZZ_REQUIRE(request.deck && request.slot);

  // The fixed segments stay, and the value takes exactly one segment of its own.
  const std::string& path = built->Path();
  FUZZ_REQUIRE(path.starts_with(kHead) && path.ends_with(kTail));
  const std::string_view inner = std::string_view(path).substr(kHead.size(), path.size() - kHead.size() - kTail.size());
  const std::size_t middle = inner.rfind(kMiddle);
  FUZZ_REQUIRE(middle != std::string_view::npos);
  const std::string_view segment = inner.substr(0, middle);
  FUZZ_REQUIRE(!segment.empty() && segment != "." && segment != "..");
  FUZZ_REQUIRE(Unescape(segment) == *request.deck);
  FUZZ_REQUIRE(inner.substr(middle + kMiddle.size()) == std::to_string(*request.slot));

  // The query is the call's own, then name=value pairs whose values decode to what was given.
  const std::string& query = built->Query();
  FUZZ_REQUIRE(query.starts_with("?v=1") && !query.ends_with("&"));
  for (std::size_t at = 1; at < query.size();) {
    std::size_t end = query.find('&', at);
    if (end == std::string::npos) end = query.size();
    const std::string_view pair = std::string_view(query).substr(at, end - at);
    const std::size_t equals = pair.find('=');
    FUZZ_REQUIRE(equals != std::string_view::npos);
    std::string_view name = pair.substr(0, equals);
    if (name.ends_with("[]")) name.remove_suffix(2);
    FUZZ_REQUIRE(Unescape(name).has_value() && Unescape(pair.substr(equals + 1)).has_value());
    at = end + 1;
  }
  if (request.search) {
    const std::string expected = "q=" + ApiCore::ApiRequestParameterBuilder::Escape(*request.search);
    FUZZ_REQUIRE(query.find("&" + expected) != std::string::npos);
    FUZZ_REQUIRE(Unescape(ApiCore::ApiRequestParameterBuilder::Escape(*request.search)) == *request.search);
  }

  for (const auto& [header, value] : built->Headers()) {
    FUZZ_REQUIRE(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  }

  // The form goes out as JSON; text that is no UTF-8 is the converter's refusal, nothing worse.
  ApiCore::Converters::JsonConverter converter;
  try {
    (void)converter.SerializeObject(call, *built->Form());
  } catch (const ApiCore::Exceptions::SerializationException&) {
  }
  return 0;
}
