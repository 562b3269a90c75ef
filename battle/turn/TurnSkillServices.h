#pragma once
// The skill system's view of the running battle, answered from the turn manager's current
// sequence and its current action. The turn manager installs it for the life of the battle.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/skill/ISkillBattleServices.h"
#include "engine/Object.h"

namespace Battle {

class TurnManager;

class TurnSkillServices : public Skill::ISkillBattleServices {
 public:
  explicit TurnSkillServices(TurnManager& turns);

  bool IsBeginTurn() const override;
  void BuildSequence() override;
  void UpdateTargetLines() override;
  // Through the battle's presentation, which draws the fly text.
  void GenerateMissText(Actor& actor) override;
  std::vector<Actor*> GetExecutionSkillTargetsByActor(Actor& actor) override;
  // Through the installed actor selection; without one nothing is offered and the callback is
  // never called.
  void SelectActor(const std::vector<Actor*>& candidates, std::function<void(Actor*)> callback) override;
  bool IsMatchBurstChargeActionHeader(Actor& actor, ActionHeader* actionHeader) const override;
  std::optional<TurnActionOrder> currentActionOrder() const override;
  std::optional<int32_t> currentLinkSupportBuddyRarity() const override;
  void PlaySE3D(std::string_view name, const engine::Vector3& position) override;

 private:
  engine::Ref<TurnManager> turns_;
};

}  // namespace Battle
