#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Battle {
class Actor;
}

namespace Battle::Hud {

// Something that lets the player touch `count` of the candidates.
class IActorSelector {
 public:
  virtual ~IActorSelector() = default;
  virtual void Select(const std::vector<Actor*>& candidates, int32_t count,
                      std::function<void(const std::vector<Actor*>&)> onSelect) = 0;
};

}  // namespace Battle::Hud
