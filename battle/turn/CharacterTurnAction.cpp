/*
 * Builds one character's actions for a turn: the normal attack, then the reserved skills by slot,
 * then the reserved link supports by index. The reservations are two flag arrays written by
 * `ReserveSkill` and `ReserveLinkSupport` and read by `GetTurnActions`. Switching one on asks the
 * turn services to update its target, while switching one off has the turn manager build its
 * sequence again.
 */
#include "battle/turn/CharacterTurnAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/TurnManager.h"

namespace Battle {

void CharacterTurnAction::GetTurnActions(TurnActionList& list) {
  Actor* self = actor();
  ITurnActionFactory* factory = ITurnActionFactory::Get();
  if (!self || !factory || self->IsRetire()) return;
  // The factory may give no action; the test keeps null entries out of the list.
  auto add = [&list](std::shared_ptr<TurnAction> action) {
    if (action) list.push_back(std::move(action));
  };
  // A blocking ailment replaces the whole turn, attack, skills and supports alike. The reservation
  // flags are left as they are.
  if (ActorStatus* s = status()) {
    const StatusAilments blocking = s->GetActionImpossibilityStatus();
    if (blocking != StatusAilments::None) {
      add(factory->MakeActionImpossibilityAction(self, blocking, TurnActionOrder::CharacterAttackAction));
      return;
    }
  }
  add(factory->MakeSingleAttackAction(self, self->Target()));
  // Most turns reserve nothing: one test each for the skills and the supports then.
  constexpr std::array<bool, kSkillSlots> noSkill{};
  if (skillReserved_ != noSkill)
    for (int32_t slot = 0; slot < kSkillSlots; ++slot) {
      if (!skillReserved_[static_cast<size_t>(slot)]) continue;
      // The burst slot has an action of its own; the other slots share the ability action and pass
      // their number.
      if (slot == static_cast<int32_t>(CharacterSkillType::Burst))
        add(factory->MakeBurstSkillAction(self));
      else
        add(factory->MakeAbilityAction(self, slot));
    }
  constexpr std::array<bool, kLinkSupports> noSupport{};
  if (linkSupportReserved_ == noSupport) return;
  ITurnServices* services = ITurnServices::Get();
  for (int32_t index = 0; index < kLinkSupports; ++index) {
    if (!linkSupportReserved_[static_cast<size_t>(index)]) continue;
    Actor* support = services ? services->LinkSupportActor(index) : nullptr;
    if (!support) continue;
    // The support takes over this character's target before its action is made.
    support->SetTarget(self->Target(), false);
    add(factory->MakeLinkSupportAction(self, support->Name(), index));
  }
}

void CharacterTurnAction::ReserveSkill(int32_t skillType, bool on) {
  // Checked before the cast, as -1 would become a huge index.
  if (skillType < 0 || skillType >= kSkillSlots) return;
  skillReserved_[static_cast<size_t>(skillType)] = on;
  if (!on) {
    if (TurnManager* manager = TurnManager::Instance()) manager->BuildSequence();
    return;
  }
  if (ITurnServices* services = ITurnServices::Get()) services->UpdateSkillTarget(actor(), skillType);
}

void CharacterTurnAction::ReserveLinkSupport(int32_t index, bool on) {
  if (index < 0 || index >= kLinkSupports) return;
  linkSupportReserved_[static_cast<size_t>(index)] = on;
  if (on) {
    if (ITurnServices* services = ITurnServices::Get()) services->UpdateLinkSupportSkillTarget(index);
    return;
  }
  if (TurnManager* manager = TurnManager::Instance()) manager->BuildSequence();
}

}  // namespace Battle
