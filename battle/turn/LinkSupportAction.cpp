/*
 * Turns a reserved link support into a queued turn action. The buddy index is looked up in the
 * link-support manager, and the skill found there decides the action's phase, priority, name and
 * instant flag before Start posts the command that plays it. A failed lookup still gives a valid
 * action, placed in the end-turn phase and without a skill name.
 */
#include "battle/turn/LinkSupportAction.h"

#include <optional>

#include "battle/actors/Actor.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/LinkSupportCommand.h"
#include "battle/turn/LinkSupportManager.h"

namespace Battle {
namespace {

// The link skill of the index; none without the manager or beyond its skills.
std::optional<SkillData> LinkSkill(int32_t index) {
  LinkSupportManager* manager = LinkSupportManager::Instance();
  if (!manager || index < 0 || index >= manager->skillCount()) return std::nullopt;
  return manager->GetSkillData(index);
}

// Instant and assist links share one phase; only the instant flag set in the constructor tells
// them apart.
TurnActionOrder OrderOf(const std::optional<SkillData>& skill) {
  if (!skill) return TurnActionOrder::EndTurn;
  switch (skill->division) {
    case SkillDivision::InstantLinkSupport:
    case SkillDivision::AssistLinkSupport: return TurnActionOrder::AssistLinkSupportAction;
    case SkillDivision::AttackLinkSupport: return TurnActionOrder::AttackLinkSupportAction;
    default: return TurnActionOrder::EndTurn;
  }
}

int32_t PriorityOf(Actor* actor, const std::optional<SkillData>& skill, int32_t index) {
  if (!actor) return ActionUtility::UNKNOWN_PRIORITY;
  // A division the manager does not know ranks with the slowest links.
  const SkillDivision division = skill ? skill->division : SkillDivision::AttackLinkSupport;
  // The index is narrowed to eight bits, so 3 stays 3 while -1 would become 255.
  return ActionUtility::Priority(*actor, division, 0, static_cast<uint8_t>(index));
}

}  // namespace

// The base class needs phase and priority before the body runs, hence the repeated lookups.
LinkSupportAction::LinkSupportAction(Actor* actor, std::string ownerName, int32_t buddyIndex)
    : TurnActionOf(actor, std::move(ownerName), OrderOf(LinkSkill(buddyIndex)),
                   PriorityOf(actor, LinkSkill(buddyIndex), buddyIndex)),
      buddyIndex_(buddyIndex) {
  const std::optional<SkillData> skill = LinkSkill(buddyIndex);
  if (skill) SetName(skill->name);
  SetIsInstant(skill && skill->division == SkillDivision::InstantLinkSupport);
}

void LinkSupportAction::Start() { Post(platform::MakePooled<LinkSupportCommand>(actor(), buddyIndex_, true)); }

}  // namespace Battle
