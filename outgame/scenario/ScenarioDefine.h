#pragma once
#include "app/ISceneScenario.h"

namespace OutGame {

// Constants of the scenario player.
struct ScenarioDefine {
  using CallScene = app::ISceneScenario::CallScene;
  // Turns the whole milliseconds of script lines into seconds.
  static constexpr float SEC_TO_MILLI = 0.001F;
  static constexpr const char* _RESOURCES_PATH = "2d/Scenario/Resources/";
  static constexpr const char* _SPECIAL_OBJECTS_PATH = "Scenario/SpecialObjects";
  // The bundle of the scripts.
  static constexpr const char* _SCENARIO_TEXT_PATH = "Scenario/ScenarioText";
};

}  // namespace OutGame
