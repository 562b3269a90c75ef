/*
 * Plays a monster's fall into long down and then offers the party an all-burst charge. Start stops
 * the monster's special charger, blocks its idling and runs the down script; the script's end
 * leads to OnDownEnd, which locks the down motion, plays a voice and queues the charge. The shared
 * end flag is raised on every path through OnDownEnd, even when the monster is gone.
 */
#include "battle/turn/LongDownAction.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/turn/ActionText.h"
#include "battle/turn/AllBurstChargeAction.h"
#include "battle/turn/CutSceneBystanders.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"

namespace Battle {
namespace {

constexpr int32_t kLongDownVoice = 27;

// Only living characters free of any ailment that stops them from acting can take part.
std::vector<Actor*> ChargeableCharacters(ActorManager& manager) {
  std::vector<Actor*> chargeable;
  for (Actor* character : manager.Characters()) {
    ActorStatus* status = character->status();
    if (character->IsAlive() && status && status->GetActionImpossibilityStatus() == StatusAilments::None)
      chargeable.push_back(character);
  }
  return chargeable;
}

int32_t LivingEnemyCount(ActorManager& manager) {
  int32_t count = 0;
  for (Actor* enemy : manager.Enemies())
    if (ActorStatus* status = enemy->status(); status && status->hp() > 0) ++count;
  return count;
}

}  // namespace

LongDownAction::LongDownAction(Actor* actor, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {
  SetName(ActionText::Text("b_action_down"));
}

void LongDownAction::Start() {
  Actor* self = actor();
  if (!self) {
    *endCommand_ = true;
    return;
  }
  if (auto* charger = self->GetSceneObject()->GetComponent<SpecialCharger>()) charger->SetEnabled(false);
  self->blockIddle = true;
  engine::Ref<Actor> monster(self);
  // The callback captures the flag and a monster reference instead of this, so it does not depend
  // on the action still existing when the script ends.
  std::shared_ptr<bool> endCommand = endCommand_;
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    presentation->Down(*self, [monster, endCommand]() { OnDownEnd(monster, endCommand); });
  else
    OnDownEnd(monster, endCommand);
  CutSceneBystanders::HideAtNextCutScene(self);
}

void LongDownAction::OnDownEnd(engine::Ref<Actor> monster, std::shared_ptr<bool> endCommand) {
  Actor* self = monster.Get();
  if (!self) {
    *endCommand = true;
    return;
  }
  if (ActorAnimation* anime = self->anime()) {
    anime->resetMotionSpeedLock = true;
    anime->Play(MotionState::Down);
    // The monster stays down until it recovers.
    anime->playLock = true;
    self->blockIddle = false;
    anime->resetMotionSpeedLock = false;
  } else {
    // Idling is released without an animation too, or the block from Start would remain.
    self->blockIddle = false;
  }
  ActorManager* manager = ActorManager::Instance();
  if (IPerformancePresentation* voices = IPerformancePresentation::Get(); voices && manager) {
    std::vector<Actor*> characters;
    for (Actor* character : manager->Characters()) characters.push_back(character);
    if (!characters.empty()) voices->RandomSituationVoice(characters, kLongDownVoice);
  }
  TurnManager* turns = TurnManager::Instance();
  std::shared_ptr<TurnSequence> sequence = turns ? turns->current() : nullptr;
  if (manager && sequence) {
    std::vector<Actor*> chargeable = ChargeableCharacters(*manager);
    if (!chargeable.empty()) {
      std::shared_ptr<AllBurstChargeAction> leading = sequence->GetAction<AllBurstChargeAction>();
      Actor* leader = leading ? leading->actor() : nullptr;
      // The sequence keeps one all-burst charge, owned by the downed monster with the lowest
      // member index. If monster 2 owns it and monster 1 falls, it is replaced; if monster 3
      // falls, it stays as it is, with the participants gathered earlier.
      if (!leading || !leader || self->MemberIndex < leader->MemberIndex) {
        sequence->RemoveActions<AllBurstChargeAction>();
        // The new charge joins the phase being played now, with participants and living enemies
        // counted at this moment.
        sequence->AddAction(std::make_shared<AllBurstChargeAction>(self, std::move(chargeable), sequence->order(),
                                                                   LivingEnemyCount(*manager)),
                            true, false);
      }
    }
  }
  *endCommand = true;
}

}  // namespace Battle
