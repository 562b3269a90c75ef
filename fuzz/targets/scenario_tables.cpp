// The scenario player's character and emote text tables.
//
// Input: the table text, read as both tables.
#include "fuzz/FuzzSupport.h"
#include "outgame/scenario/ScenarioConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  size_t lines = 1;
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;

  const auto chara = OutGame::ScenarioConfigManager::ReadCharaTable(text);
  FUZZ_REQUIRE(chara.size() == lines);  // every line gives a row, an empty one too
  for (const auto& row : chara) {
    FUZZ_REQUIRE(row.id.size() <= size);
    for (const auto& path : row.path) FUZZ_REQUIRE(path.find(',') == std::string::npos);
  }
  const auto emote = OutGame::ScenarioConfigManager::ReadEmoteTable(text);
  FUZZ_REQUIRE(emote.size() <= lines);
  for (const auto& row : emote) FUZZ_REQUIRE(row.name.find(',') == std::string::npos);
  return 0;
}
