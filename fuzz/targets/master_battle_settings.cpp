// Fixed-battle settings assets through the description they make: as many waves as the largest
// wave number (none beyond the cap), every enemy entry once, the player character placed by its
// position type, the copy with a deck written in leaving the read asset unchanged.
#include <cstdint>

#include "battle/flow/BattleInfoUtility.h"
#include "battle/flow/MasterBattleSettings.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "fuzz/Assets.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MissionState.h"
#include "outgame/mission/MasterBattleUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::AssetWorld world;
  fuzz::InstallMissionState();
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Settings.asset", fuzz::AsText(data, size));
  engine::Object* loaded = engine::Resources::LoadAs("Fuzz/Settings", engine::Resources::Kind::Data,
                                                     &engine::TypeRegistry::Of<Battle::MasterBattleSettings>());
  auto* settings = dynamic_cast<Battle::MasterBattleSettings*>(loaded);
  if (!settings) return 0;
  int32_t waves = 0;
  for (const auto& v : settings->_VORRAK_INFO) waves = std::max(waves, v.wave_no);
  const auto info = OutGame::Mission::MasterBattleUtility::CreateBattleInfo(*settings);
  if (waves > Outgame::BattleInfoUtility::kMaxWaves) {
    FUZZ_REQUIRE(!info);
  } else {
    FUZZ_REQUIRE(info);
    FUZZ_REQUIRE(info->RoundCount() == waves);
    size_t enemies = 0;
    for (const auto& round : info->rounds) enemies += round.enemies.size();
    size_t placed = 0;
    for (const auto& v : settings->_VORRAK_INFO) placed += v.wave_no >= 1 ? 1 : 0;
    FUZZ_REQUIRE(enemies == placed);
    FUZZ_REQUIRE(info->characters.size() == settings->_CHARACTER_INFO.size() + (settings->_PLAYER_INFO.empty() ? 0 : 1));
  }
  const size_t buddies = settings->_BUDDY_INFO.size();
  const auto copy = OutGame::Mission::MasterBattleSettingsGenerator::Generate(settings, 1, nullptr);
  FUZZ_REQUIRE(copy && copy->_VORRAK_INFO.size() == settings->_VORRAK_INFO.size());
  FUZZ_REQUIRE(settings->_BUDDY_INFO.size() == buddies);
  return 0;
}
