#pragma once
// A text overlay of the battle's state for development builds.
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace Battle {

class IBattleManager;

class ScneBattle_UI : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ScneBattle_UI";

  engine::Ref<engine::Text> text;

  static void DescribeFields(auto& f) { f.Field("text", &ScneBattle_UI::text); }

  // The overlay's text for the battle as it stands.
  static std::string Describe(const IBattleManager& manager);

 protected:
  void Update() override;
};

}  // namespace Battle
