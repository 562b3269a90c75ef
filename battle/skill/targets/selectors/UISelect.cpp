/*
 * Answers through a callback, not a return value: at once for a count of 2 or more, otherwise when
 * the services report the pick.
 */
#include "battle/skill/targets/selectors/UISelect.h"

#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill::Targets::Selectors {

void UISelect::Select(const std::vector<Actor*>& actors, int count, const ActorGroup::Answer& onSelect) {
  ISkillBattleServices* services = ISkillBattleServices::Get();
  // Returns without calling onSelect, so the caller gets no answer at all here.
  if (!services || !services->IsBeginTurn()) return;
  if (count >= 2) {
    if (onSelect) onSelect(actors.empty() ? std::vector<Actor*>{} : std::vector<Actor*>{actors.front()});
    return;
  }
  services->SelectActor(actors, [onSelect](Actor* picked) {
    if (onSelect) onSelect(std::vector<Actor*>{picked});
  });
}

}  // namespace Battle::Skill::Targets::Selectors
