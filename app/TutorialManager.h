#pragma once
#include <cstdint>

#include "foundation/ComponentSingleton.h"

namespace app {

// Drives the fixed tutorial a new player goes through before the base camp.
class TutorialManager : public foundation::ComponentSingleton<TutorialManager> {
 public:
  enum class TutorialState : int32_t {
    None = 0, Scenario1 = 1, InGame1 = 2, Scenario2 = 3, OutGame = 4, InGame2 = 5, Scenario3 = 6, End = 7,
  };

  TutorialState State() const { return state; }
  void SetState(TutorialState value) { state = value; }

  static void DescribeFields(auto&) {}

  TutorialState state = TutorialState::None;
};

}  // namespace app
