/*
 * Answers the skill system's questions by walking, on each call, from the turn manager to its
 * current sequence and that sequence's playing action, and passes requests on to whichever service
 * is installed at that moment. No battle state is cached, so an answer holds only for the moment
 * it is given. When a link of that chain is missing, a query gives false, an empty list or
 * nullopt, and a request does nothing.
 */
#include "battle/turn/TurnSkillServices.h"

#include <string>

#include "app/sound/SoundUtility.h"
#include "battle/actors/Actor.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/resources/ActorAssets.h"
#include "battle/skill/IActorSelection.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/LinkSupportAction.h"
#include "battle/turn/TurnAction.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"

namespace Battle {

namespace {

// The burst-charge skill sits in active slot 1.
constexpr size_t kBurstChargeSlot = 1;

}  // namespace

TurnSkillServices::TurnSkillServices(TurnManager& turns) : turns_(&turns) {}

bool TurnSkillServices::IsBeginTurn() const {
  const TurnManager* turns = turns_.Get();
  return turns && turns->current() && turns->current()->order() == TurnActionOrder::BeginTurn;
}

void TurnSkillServices::BuildSequence() {
  if (TurnManager* turns = turns_.Get()) turns->BuildSequence();
}

void TurnSkillServices::UpdateTargetLines() {
  if (ITurnServices* services = ITurnServices::Get()) services->UpdateTargetLines();
}

void TurnSkillServices::GenerateMissText(Actor& actor) {
  if (IPerformancePresentation* presentation = IPerformancePresentation::Get()) presentation->GenerateMissText(&actor);
}

// Answers only for the actor whose action is playing; another actor, or a moment with no current
// action, gives an empty list. A nullopt from the services is flattened to an empty list too, so
// the caller can't tell these cases apart.
std::vector<Actor*> TurnSkillServices::GetExecutionSkillTargetsByActor(Actor& actor) {
  const TurnManager* turns = turns_.Get();
  TurnAction* action = turns && turns->current() ? turns->current()->current() : nullptr;
  ITurnServices* services = ITurnServices::Get();
  if (!action || action->actor() != &actor || !services) return {};
  return services->SkillTargets(&actor, action->skillIndex()).value_or(std::vector<Actor*>{});
}

void TurnSkillServices::SelectActor(const std::vector<Actor*>& candidates, std::function<void(Actor*)> callback) {
  if (Skill::IActorSelection* selection = Skill::IActorSelection::Get()) selection->SelectActor(candidates, std::move(callback));
}

// The header is matched by address, so an equal copy does not count. Slot 1 needs at least two
// skills: with one, 1 <= 1 returns false before the index is used.
bool TurnSkillServices::IsMatchBurstChargeActionHeader(Actor& actor, ActionHeader* actionHeader) const {
  const std::shared_ptr<ActorAssets>& assets = actor.Assets();
  if (!actionHeader || !assets || assets->skills.size() <= kBurstChargeSlot) return false;
  const std::shared_ptr<SkillAssets>& skill = assets->skills[kBurstChargeSlot];
  return skill && skill->actionHeader.Get() == actionHeader;
}

// This is the playing action's own order, not the sequence's phase that IsBeginTurn reads.
std::optional<TurnActionOrder> TurnSkillServices::currentActionOrder() const {
  const TurnManager* turns = turns_.Get();
  const TurnAction* action = turns && turns->current() ? turns->current()->current() : nullptr;
  if (!action) return std::nullopt;
  return action->order();
}

std::optional<int32_t> TurnSkillServices::currentLinkSupportBuddyRarity() const {
  const TurnManager* turns = turns_.Get();
  // The cast turns a null action into null as well, so no action and an action of another kind
  // both end in the one check below.
  const auto* link =
      dynamic_cast<const LinkSupportAction*>(turns && turns->current() ? turns->current()->current() : nullptr);
  IBattleManager* manager = IBattleManager::Current();
  const BattleInfo* info = manager ? manager->BattleInfo() : nullptr;
  // Both ends of the index are checked: with three buddies 0 to 2 pass, while -1 and 3 give
  // nullopt.
  if (!link || !info || link->BuddyIndex() < 0 || static_cast<size_t>(link->BuddyIndex()) >= info->buddies.size())
    return std::nullopt;
  return info->buddies[static_cast<size_t>(link->BuddyIndex())].data.rarity;
}

// Without a camera parent there is no second position to hand to the player, so nothing is played.
void TurnSkillServices::PlaySE3D(std::string_view name, const engine::Vector3& position) {
  IRoundPresentation* round = IRoundPresentation::Get();
  engine::Transform* ear = round ? round->cameraParent() : nullptr;
  if (!ear) return;
  // The sound player looks names up as strings: one kept for the purpose takes each name without
  // a heap block of its own (the damage sound's name is too long to sit in place).
  static std::string clip;
  clip.assign(name);
  Sound::SoundUtility::PlayBattleSE3D(clip, Sound::PlayerID::SE_FIRST, position, ear->Position());
}

}  // namespace Battle
