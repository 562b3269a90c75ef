#pragma once
// The character planner: the normal attack plus the player's reservations (skills, burst, link
// supports), or only the display of a character that cannot act.
#include <array>
#include <cstdint>

#include "battle/turn/ActorTurnAction.h"

namespace Battle {

class CharacterTurnAction : public ActorTurnAction {
 public:
  static constexpr int32_t kSkillSlots = 5;
  static constexpr int32_t kLinkSupports = 5;

  // Its answer to every trigger is the planner's none.
  CharacterTurnAction() { SetAnswers(0); }

  void GetTurnActions(TurnActionList& list) override;
  void ReserveSkill(int32_t skillType, bool on) override;
  void ReserveLinkSupport(int32_t index, bool on) override;
  const std::array<bool, kSkillSlots>& SkillReserved() const { return skillReserved_; }
  const std::array<bool, kLinkSupports>& LinkSupportReserved() const { return linkSupportReserved_; }

 private:
  std::array<bool, kSkillSlots> skillReserved_{};
  std::array<bool, kLinkSupports> linkSupportReserved_{};
};

}  // namespace Battle
