#pragma once
// The developer viewers' lighting-environment chooser as the lighting database sees it: it
// applies a named environment of its scene-lighting presets and remembers the last one applied.
// The viewers' chooser component implements it next to this interface's users.
#include <string>
#include <string_view>

namespace Chara::Lighting {

class IEnvironmentChooser {
 public:
  virtual ~IEnvironmentChooser() = default;
  // With no environment of that name nothing is applied and the active name stays.
  virtual void SetEnvironmentByName(std::string_view inName) = 0;
  // Empty before the first environment is applied.
  virtual std::string ActiveEnvironmentName() const = 0;
};

}  // namespace Chara::Lighting
