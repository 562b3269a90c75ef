// Talk-event rows of the master data: their date texts against a game time, and the draw over
// their weights.
//
// Input: eight bytes of the game time's ticks, then the begin text, a line break, the end text,
// a line break, and the rest as 32-bit weights (the last also as time table and week).
#include <cstring>
#include <vector>

#include "app/TimeManager.h"
#include "engine/Random.h"
#include "fuzz/FuzzSupport.h"
#include "outgame/basecamp/CharacterTalkConfiguration.h"
#include "outgame/basecamp/CharacterTalkEventController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t raw = 0;
  std::memcpy(&raw, data, 8);
  // Any non-negative tick count (negating the lowest 64-bit value would overflow).
  const auto ticks = static_cast<std::int64_t>(raw & 0x7fffffffffffffffULL);
  const std::string_view rest = fuzz::AsText(data + 8, size - 8);
  const size_t first = rest.find('\n');
  const size_t second = first == std::string_view::npos ? first : rest.find('\n', first + 1);
  if (second == std::string_view::npos) return 0;
  const std::string begin(rest.substr(0, first));
  const std::string end(rest.substr(first + 1, second - first - 1));
  const std::string_view tail = rest.substr(second + 1);
  std::vector<std::int32_t> weights(tail.size() / 4);
  if (!weights.empty()) std::memcpy(weights.data(), tail.data(), weights.size() * 4);

  const platform::DateTime now(ticks, platform::DateTimeKind::Utc);
  app::TimeManager::Initialize(app::TimeManager::Mode::Relative, now);
  const platform::DateTime current = app::TimeManager::Now();
  const bool shown = OutGame::CharacterTalkConfiguration::DateCheck(begin, end);
  const auto b = app::TimeManager::TryParseOrDefault(begin);
  const auto e = app::TimeManager::TryParseOrDefault(end);
  const bool open = begin.empty() || end.empty() || begin == "null" || end == "null";
  if (open) FUZZ_REQUIRE(shown);
  else if (b.Ticks() == 0 || e.Ticks() == 0) FUZZ_REQUIRE(!shown);
  else FUZZ_REQUIRE(shown == (b <= current && current <= e));

  if (!weights.empty()) {
    (void)OutGame::CharacterTalkConfiguration::TimetableCheck(weights.back());
    (void)OutGame::CharacterTalkConfiguration::WeekCheck(weights.back());
    (void)OutGame::CharacterTalkEventController::MinOrMaxCheck(weights.front(), weights.back(), weights.front());
  }
  engine::Random::InitState(static_cast<std::int32_t>(ticks));
  bool anyPositive = false;
  for (std::int32_t w : weights) anyPositive |= w > 0;
  for (int i = 0; i < 4; ++i) {
    const std::int32_t index = OutGame::CharacterTalkEventController::GetRandomIndex(weights);
    // Only a positive weight is ever drawn, and one is drawn whenever there is one.
    FUZZ_REQUIRE(anyPositive ? index >= 0 && static_cast<size_t>(index) < weights.size() &&
                                   weights[static_cast<size_t>(index)] > 0
                             : index == -1);
  }
  return 0;
}
