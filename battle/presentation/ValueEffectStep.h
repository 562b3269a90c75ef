#pragma once
// A fly text's frame step, inline: the manager's loop over all its texts takes it in without a
// call per text, and ValueEffect's own entry points run the same code.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "battle/actors/Actor.h"
#include "battle/presentation/ValueEffect.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "sequencer/FMath.h"

namespace Battle {

namespace value_effect_step {

// Each curve's timings, in seconds.
inline constexpr float kDefaultFadeOutTime = 0.5f;
inline constexpr float kDefaultWaitTime = 0.3f;
inline constexpr float kDamagePositionOffsetTime = 0.2f;
inline constexpr float kDamageWaitTime = 0.3f;
inline constexpr float kDamageFadeOutTime = 0.5f;
inline constexpr float kApplyPositionOffsetTime = 0.8f;
inline constexpr float kApplyWaitTime = 0.6f;
inline constexpr float kApplyFadeOutTime = 0.2f;
inline constexpr float kApplyPositionOffsetScale = 1.75f;

// The world point in the frame's canvas, whose placement Frame::TakeCanvas left in the record.
[[gnu::always_inline]] inline engine::Vector3 OnCanvas(const engine::Vector3& world, const ValueEffect::Frame& frame) {
  const ValueEffect::CanvasRecord& canvas = *frame.record;
  const engine::Vector3& at = canvas.position;
  engine::Vector3 local{world.x - at.x, world.y - at.y, world.z - at.z};
  if (canvas.plain) return local;
  if (canvas.turned) local = canvas.inverseRotation * local;
  if (canvas.scaled) {
    const engine::Vector3& scale = canvas.scale;
    local = {local.x / scale.x, local.y / scale.y, local.z / scale.z};
  }
  return local;
}

// Off a root canvas: the general way, out of line. The point comes by value, in registers, so
// that the usual way need not store it first.
[[gnu::cold]] void PlaceInWorld(engine::Transform& self, engine::Vector3 world);

// Puts `self` at `world`. True when it went on the frame's canvas, at `local` there.
[[gnu::always_inline]] inline bool PlaceOn(engine::Transform* self, const engine::SceneObject* parent,
                                           const engine::Vector3& world, ValueEffect::Frame& frame,
                                           engine::Vector3& local) {
  if ((parent != frame.canvas || !parent) && !frame.TakeCanvas(parent ? parent->GetTransform() : nullptr)) {
    PlaceInWorld(*self, world);
    return false;
  }
  local = OnCanvas(world, frame);
  self->SetLocalPosition(local);
  return true;
}

// The spot was found from this very point on the frame's canvas as it is now.
[[gnu::always_inline]] inline bool FoundFrom(const ValueEffect::Spot& spot, const engine::Vector3& point,
                                             const ValueEffect::Frame& frame) {
  return spot.canvasStamp == frame.canvasStamp && std::memcmp(&spot.point, &point, sizeof point) == 0;
}

// `at` raised by `y`. x and y are written to memory together: a projection reads them with
// one load, and a load over two separate stores waits many cycles for them to retire.
[[gnu::always_inline]] inline engine::Vector3 Raised(const engine::Vector3& at, float y) {
  using Pair = float __attribute__((vector_size(8)));
  const Pair xy = {at.x, at.y + y};
  engine::Vector3 point;
  static_assert(offsetof(engine::Vector3, y) == offsetof(engine::Vector3, x) + sizeof(float));
  std::memcpy(&point.x, &xy, sizeof xy);
  point.z = at.z;
  return point;
}

// What SetCanvanAlpha does: the group keeps the alpha within [0, 1] itself.
[[gnu::always_inline]] inline void SetAlpha(ValueEffect& effect, float alpha) {
  if (engine::CanvasGroup* group = effect.canvasGroup.Get()) group->SetAlpha(alpha);
}

}  // namespace value_effect_step

[[gnu::always_inline]] inline void ValueEffect::Animation::SetHeight(ValueEffect& owner, float offset) {
  if (engine::RectTransform* node = owner.textParent())
    node->SetLocalPosition({firstPosition.x, firstPosition.y + offset, firstPosition.z});
}

[[gnu::always_inline]] inline void ValueEffect::Animation::SetHeight(float offset) { SetHeight(*valueEffect, offset); }

[[gnu::always_inline]] inline bool ValueEffect::Animation::Step(float deltaTime) {
  using namespace value_effect_step;
  processTime += deltaTime;
  // Damage first: most texts are hits.
  if (curve == Curve::Damage) [[likely]] {
    const float fadeStart = kDamagePositionOffsetTime + kDamageWaitTime;
    // Before its fade a text is not done: a time below the fade's start is below its end too
    // (and a NaN is neither).
    if (processTime < kDamagePositionOffsetTime) {
      SetHeight(sequencer::FMath::EaseOutQuad(0.0f, 1.0f, processTime / kDamagePositionOffsetTime) * height);
      return false;
    }
    if (!(processTime >= fadeStart)) return false;
    SetAlpha(*valueEffect, sequencer::FMath::EaseOutQuad(1.0f, 0.0f, (processTime - fadeStart) / kDamageFadeOutTime));
    return processTime - fadeStart >= kDamageFadeOutTime;
  }
  if (curve == Curve::EffectApply) {
    if (processTime < kApplyPositionOffsetTime)
      SetHeight(sequencer::FMath::Lerp(0.0f, 1.0f, processTime / kApplyPositionOffsetTime) * positionOffsetY);
    if (processTime >= kApplyWaitTime)
      SetAlpha(*valueEffect, sequencer::FMath::Lerp(1.0f, 0.0f, (processTime - kApplyWaitTime) / kApplyFadeOutTime));
    return processTime - kApplyWaitTime >= kApplyFadeOutTime;
  }
  const float t = (processTime - kDefaultWaitTime) / kDefaultFadeOutTime;
  SetAlpha(*valueEffect, sequencer::FMath::EaseOutQuad(1.0f, 0.0f, t));
  return processTime - kDefaultWaitTime >= kDefaultFadeOutTime;
}

[[gnu::always_inline]] inline bool ValueEffect::Animation::StepInFrame(float deltaTime, Frame& frame,
                                                                       ValueEffect& owner) {
  using namespace value_effect_step;
  // The other curves out of line: the loop then keeps only the damage curve's constants.
  if (curve != Curve::Damage) [[unlikely]]
    return AnimeProcess(deltaTime);
  processTime += deltaTime;
  const float t = processTime;
  const float fadeStart = kDamagePositionOffsetTime + kDamageWaitTime;
  // The fade first: a damage text spends half its life in it, more than in the rise or the wait.
  if (t >= fadeStart) {
    if (const uint32_t key = std::bit_cast<uint32_t>(t); key != frame.fadeKey) [[unlikely]] {
      frame.fadeKey = key;
      frame.fadeAlpha = sequencer::FMath::EaseOutQuad(1.0f, 0.0f, (t - fadeStart) / kDamageFadeOutTime);
      frame.fadeDone = t - fadeStart >= kDamageFadeOutTime;
    }
    SetAlpha(owner, frame.fadeAlpha);
    return frame.fadeDone;
  }
  // Below the rise's end, or waiting for the fade (a NaN time too: it is neither).
  if (!(t < kDamagePositionOffsetTime)) return false;
  if (const uint32_t key = std::bit_cast<uint32_t>(t); key != frame.riseKey) [[unlikely]] {
    frame.riseKey = key;
    frame.riseEase = sequencer::FMath::EaseOutQuad(0.0f, 1.0f, t / kDamagePositionOffsetTime);
  }
  SetHeight(owner, frame.riseEase * height);
  return false;
}

// A text taking its placement again mostly finds its actor's spot where it was.
inline uint32_t ValueEffect::Frame::SpotOf(const Actor& actor, const engine::SceneObject* parent, uint32_t hint) {
  if (hint < spots->size()) {
    const Spot& spot = (*spots)[hint];
    if (spot.actor == &actor && spot.parent == parent) return hint;
  }
  return FindSpot(actor, parent);
}

[[gnu::always_inline]] inline void ValueEffect::TakePlacement(Placement& placement, const Actor& actor,
                                                              Frame& frame) const {
  const engine::SceneObject* object = actor.GetSceneObject();
  const engine::SceneObject* self = GetSceneObject();
  placement.actor = &actor;
  placement.actorTransform = object->GetTransform();
  placement.actorAtRoot = !object->Parent();
  placement.self = self->GetTransform();
  placement.parent = self->Parent();
  placement.spotIndex = frame.SpotOf(actor, placement.parent, placement.spotIndex);
  placement.spot = &(*frame.spots)[placement.spotIndex];
}

[[gnu::always_inline]] inline void ValueEffect::ConfirmPlacement(Frame& frame, Placement& placement,
                                                                 uint64_t since) const {
  Actor* actor = target();
  if (!actor) {
    placement.actor = nullptr;
    return;
  }
  if (placement.actor == actor && actor->GetSceneObject()->SubtreeVersion() <= since &&
      GetSceneObject()->SubtreeVersion() <= since)
    return;
  TakePlacement(placement, *actor, frame);
}

// The first text of an actor stepped in an epoch finds the spot; the others take it.
[[gnu::always_inline]] inline void ValueEffect::Follow(Frame& frame, Placement& placement) {
  if (const Spot& spot = *placement.spot; spot.epoch == frame.epoch) [[likely]] {
    placement.self->SetLocalPosition(spot.local);
    return;
  }
  // An actor at the root stands where its local position says, with no call to find that out.
  const engine::Transform* transform = placement.actorTransform;
  const engine::Vector3 at = placement.actorAtRoot ? transform->LocalPosition() : transform->Position();
  const engine::Vector3 point = value_effect_step::Raised(at, placement.actor->ChestOffsetY());
  const engine::SceneObject* parent = placement.parent;
  if ((parent == frame.canvas && parent) || frame.TakeCanvas(parent ? parent->GetTransform() : nullptr)) {
    if (!value_effect_step::FoundFrom(*placement.spot, point, frame)) {
      const engine::Vector3 world = frame.project(point);
      // Read after the call rather than kept across it.
      Spot& found = *placement.spot;
      found.local = value_effect_step::OnCanvas(world, frame);
      found.point = point;
      found.canvasStamp = frame.canvasStamp;
    }
    Spot& taken = *placement.spot;
    taken.epoch = frame.epoch;
    placement.self->SetLocalPosition(taken.local);
  } else {
    value_effect_step::PlaceInWorld(*placement.self, frame.project(point));
  }
}

[[gnu::always_inline]] inline bool ValueEffect::StepFollowing(Frame& frame, uint8_t timeStep) {
  return textAnimation_->StepInFrame(frame.deltaTimes[timeStep], frame, *this);
}

[[gnu::always_inline]] inline bool ValueEffect::AdvanceFollowing(Frame& frame, Placement& placement) {
  Follow(frame, placement);
  // The flag's byte taken as a plain one: a bool, known to be 0 or 1, had the address of its step
  // put together in two instructions before the load, where a plain byte indexes the load itself.
  uint8_t index;
  std::memcpy(&index, &ignoreTimeScale_, sizeof index);
  return StepFollowing(frame, index);
}

}  // namespace Battle
