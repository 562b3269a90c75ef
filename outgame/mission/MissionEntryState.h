#pragma once
// The mission scene's entry state: set by other scenes (the base camp, the display-id router,
// the battle result) before "SceneMission" loads, consumed by the scene's start. It lives for
// the process; a world reset clears it.
#include <cstdint>

#include "app/GameDefine.h"

namespace OutGame {
class LobbyRouter;
}

namespace OutGame::Mission {

struct MissionEntryState {
  bool isOrder = false;
  bool isDirectMode = false;
  int32_t directRequestedAreaID = 0;
  bool isDirectModeForResult = false;
  bool isNewArea = false;
  bool isRetry = false;
  int32_t directRequestedMissionID = 0;
  int32_t directRequestedAreaTabIndex = 0;

  static constexpr const char* SCENE_NAME = "SceneMission";
  static constexpr const char* BGM = "vuq_bgm_out_02";
  static constexpr float TRANSITION_TIME = 1.0F;

  static MissionEntryState& Get();

  // A jump into one area; 0 only clears the direct mode. False when the area is not one the
  // server lists for the player (nothing else changes then).
  static bool JumpToMissionSelect(int32_t areaID);
  // A jump to the area or order list with a tab chosen: 1 story, 2 ordinary orders, 3 events,
  // 4 limited orders; anything else is refused.
  static bool JumpToMissionSelectByType(GameDefine::AreaType type);
  // Prepares the return from a battle result; the caller changes scene itself.
  static void ReturnFromResult(int32_t targetMissionId, int32_t playedMissionId, bool isRetry);

  // Queues the order list's refresh and starts the cache's run.
  static void RefreshOrderList();

  // Sets the router's mission calls.
  static void InstallRoutes(LobbyRouter& router);
};

}  // namespace OutGame::Mission
