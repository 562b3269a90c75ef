#pragma once
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace app {

// Opens the tutorial's screen filter for the lobby's screens, which sit below it: everything is
// dimmed but the named objects. Installed through ServiceSlot while the tutorial manager exists.
class ITutorialFilterOpener {
 public:
  virtual ~ITutorialFilterOpener() = default;
  virtual void OpenFilter(engine::Transform* parent, const std::vector<std::string>& names) = 0;
};

}  // namespace app
