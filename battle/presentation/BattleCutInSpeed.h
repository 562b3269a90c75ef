#pragma once
// Keeps every animator of a cut-in at the battle speed, from its start and at each speed change.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Battle {

class BattleCutInSpeed : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.BattleCutInSpeed";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetSpeed(float speed);

  std::optional<engine::Event<float>::Token> subscription_;
};

}  // namespace Battle
