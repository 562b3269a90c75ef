#pragma once
// What the battle's entry points, settings providers and state overlay need of the battle
// manager: the static battle mode, and the running battle's progress. The manager installs
// itself into app::ServiceSlot<IBattleManager> as a component while it exists.
#include <cstdint>
#include <string>

#include "battle/flow/BattleMode.h"

namespace Battle {

class IBattleManager {
 public:
  virtual ~IBattleManager() = default;

  // The mode of the battle being set up or played; DebugLocal before any entry point set it.
  static BattleMode battleMode();
  static void SetBattleMode(BattleMode mode);
  // An entry point has chosen the mode since start-up.
  static bool isBattleModeConfigured();
  static bool isDebugBattle();
  // The developer battles exist only in development builds.
  static bool DeveloperBattlesAllowed();
  // The installed manager, or null while no battle manager exists.
  static IBattleManager* Current();

  virtual int32_t RoundCount() const = 0;
  // From 1.
  virtual int32_t roundNumber() const = 0;
  virtual std::string BattleStateName() const = 0;
  virtual std::string RoundStateName() const = 0;
};

}  // namespace Battle
