#pragma once
#include <cstdint>

namespace app {

// What the result screen's next button asks of the tutorial, which runs above the lobby.
// Installed through ServiceSlot while the tutorial manager exists.
class ITutorialResultNext {
 public:
  virtual ~ITutorialResultNext() = default;
  // After tutorial mission 0 or 1, while the tutorial is not done: its next story takes over.
  // False when nothing of the tutorial follows.
  virtual bool OnResultNext(int32_t finishedMissionID) = 0;
};

}  // namespace app
