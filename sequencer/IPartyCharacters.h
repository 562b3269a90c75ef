#pragma once
// The battle's characters as the cut-scene keys "Left", "Center" and "Right" pick them. The
// battle's actor manager installs it through app::ServiceSlot<sequencer::IPartyCharacters>;
// outside a battle there is none and the party tags fall back to the engine's tags.
#include <vector>

#include "engine/SceneObject.h"

namespace sequencer {

class IPartyCharacters {
 public:
  virtual ~IPartyCharacters() = default;
  // The objects of the characters whose hit points are above 0, in the battle's order.
  virtual std::vector<engine::SceneObject*> LivingCharacterObjects() const = 0;
};

}  // namespace sequencer
