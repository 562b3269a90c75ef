/*
 * Plays an actor's visible reaction to an ailment: effects from the matching settings and, for
 * some ailments, a motion. Every Init stores the actor first, so targetActor() is set even when a
 * missing presentation stops the rest. Apart from Regenerate, which builds its effects itself, the
 * players go through AilmentEffectPlacement and ignore its result, so a motion still plays when
 * the settings lack an entry.
 */
#include "battle/turn/AilmentEffectPlayers.h"

#include "battle/actors/Actor.h"
#include "battle/turn/AilmentEffectPlacement.h"
#include "battle/turn/IPerformancePresentation.h"
#include "engine/SceneObject.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace Battle {
namespace {

using Side = AilmentEffectPlacement::Side;
using Entry = AilmentEffectPlacement::Entry;

void Motion(Actor* actor, MotionState motion) {
  if (IPerformancePresentation* p = IPerformancePresentation::Get()) p->PlayMotion(actor, motion);
}

// Puts the actor back in local space before a tumble motion starts; the actor must have a scene
// object.
void BackToFirstPosition(Actor* actor) {
  if (engine::Transform* t = actor->GetSceneObject()->GetTransform()) t->SetLocalPosition(actor->firstPosition);
}

}  // namespace

void AilmentEffectPlayer::Keep(Actor* actor) { targetActor_ = actor; }

void PoisonCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p) return;
  AilmentEffectPlacement::Place(p->settings().poison, Side::Auto, actor, Entry::Last, false, StatusAilments::Poison, true);
  // Only an actor that reacts to hits plays the damage motion; the effect is placed either way.
  if (actor->IsReactHit()) Motion(actor, MotionState::Damage);
}

void StunCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p) return;
  AilmentEffectPlacement::Place(p->settings().stun, Side::Auto, actor, Entry::First, false, StatusAilments::Stun, true);
  // A character keeps its place and plays the stun motion; any other actor goes back to its first
  // position and tumbles.
  if (actor->IsCharacter()) {
    Motion(actor, MotionState::Stun);
  } else {
    BackToFirstPosition(actor);
    Motion(actor, MotionState::Tumble);
  }
}

void SleepCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  // Sleep is shown on characters only, which fits the Single side below, as that reads the
  // character lists.
  if (!actor || !p || !actor->IsCharacter()) return;
  AilmentEffectPlacement::Place(p->settings().sleep, Side::Single, actor, Entry::First, false, StatusAilments::Sleep,
                                false);
  Motion(actor, MotionState::Sleep);
}

void ConfusionCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p || !actor->IsCharacter()) return;
  AilmentEffectPlacement::Place(p->settings().confusion, Side::Single, actor, Entry::First, false,
                                StatusAilments::Confusion, true);
  Motion(actor, MotionState::Stun);
}

void BrakeCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p) return;
  // The Enemy side is forced, so the enemy lists are used without asking what the actor is.
  AilmentEffectPlacement::Place(p->settings().brake, Side::Enemy, actor, Entry::First, false, StatusAilments::Brake, true);
  BackToFirstPosition(actor);
  Motion(actor, MotionState::Tumble);
}

void DrainCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p) return;
  AilmentEffectPlacement::Place(p->settings().drain, Side::Single, actor, Entry::First, false, StatusAilments::Drain, true);
}

void RegenerateCommand::Init(Actor* actor) {
  Keep(actor);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  if (!actor || !p) return;
  const AilmentEffectSettings& set = p->settings().regenerate;
  // Plays one effect per listed name instead of a single chosen entry, and reads the character
  // lists for any actor. With three names but two finish times, entries 0 and 1 play and entry 2
  // is logged and skipped.
  for (size_t i = 0; i < set.effect.size(); ++i) {
    // Lists shorter than the effect list are a content error: that entry is skipped.
    if (i >= set.characterOffsetPosition.size() || i >= set.characterOffsetScale.size() ||
        i >= set.characterFinishTime.size()) {
      engine::Debug::LogWarning("Regenerate effect skipped: the presentation settings lack entry " + std::to_string(i));
      continue;
    }
    AilmentEffect effect;
    effect.templateName = set.effect[i];
    effect.actor = actor;
    effect.offset = set.characterOffsetPosition[i];
    effect.scale = set.characterOffsetScale[i];
    effect.playTime = set.characterFinishTime[i];
    effect.ailment = StatusAilments::Regenerate;
    effect.isHeadPos = true;
    effect.isRegenerate = true;
    p->MakeEffect(effect);
  }
}

}  // namespace Battle
