/*
 * Describes argument records as text and works out how much of a timed push belongs to one time
 * step.
 */
#include "battle/presentation/ActionEvents.h"

#include <algorithm>

namespace Battle {

namespace {
const char* SoundTypeName(SoundArgs::SoundType type) {
  switch (type) {
    case SoundArgs::SoundType::SystemSE: return "SystemSE";
    case SoundArgs::SoundType::BattleSE: return "BattleSE";
    case SoundArgs::SoundType::VorrakSE: return "VorrakSE";
    case SoundArgs::SoundType::Voice: return "Voice";
  }
  // Reached for a value outside the enumeration; the null tells ToString to print the number, so 7
  // gives "SoundEventArgs (type = 7)".
  return nullptr;
}
}  // namespace

std::string CameraEventArgs::ToString() const {
  // An event without an animation prints an empty name.
  return "CameraEventArgs (name = " + (animation ? animation->Name() : std::string()) + ")";
}
std::string EffectEventArgs::ToString() const { return "EffectEventArgs (name = " + name + ")"; }
std::string FacialEventArgs::ToString() const { return "Battle.FacialEventArgs"; }
std::string SkillEventArgs::ToString() const { return "SkillEventArgs (effect = " + std::to_string(skillEffect) + ")"; }
std::string BulletEventArgs::ToString() const { return "BulletEventArgs (bullet = " + std::to_string(bullet) + ")"; }
std::string ScreenEventArgs::ToString() const { return "Battle.ScreenEventArgs"; }
std::string CommandEventArgs::ToString() const { return "Battle.CommandEventArgs"; }
std::string MaterialEventArgs::ToString() const { return "MaterialEventArgs (type = " + materialName + ")"; }

std::string SoundArgs::ToString() const {
  // An enumeration formats as its member's name, or as its number outside the members.
  const char* name = SoundTypeName(type);
  return std::string("SoundEventArgs (type = ") + (name ? name : std::to_string(static_cast<int32_t>(type))) + ")";
}
// An array formats as its type's name.
std::string SoundEventArgs::ToString() const { return "SoundEventArgs (sounds = Battle.SoundArgs[])"; }

const engine::AnimationCurve& TransformPushTrack::DefaultCurve() {
  static const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  return curve;
}

engine::Vector3 TransformPushTrack::CalcPushPower(float fromTime, float toTime) const {
  // A fresh memo matches no argument, so both ends of the step are evaluated.
  CurveMemo none;
  return CalcPushPower(fromTime, toTime, none);
}

engine::Vector3 TransformPushTrack::CalcPushPower(float fromTime, float toTime, CurveMemo& memo) const {
  const float a = fromTime - _startTime;
  const float b = toTime - _startTime;
  // The step ended before the push begins, or starts after it is over. The memo is left as it was.
  if (b < 0.0f || a > _duration) return {};
  const engine::AnimationCurve& curve = _useCurve ? _curve : DefaultCurve();
  // A push without length cannot be divided into parts, and the divisions below would be by zero:
  // the step gets the curve's end value at once.
  if (_duration == 0.0f) return _offset * curve.Evaluate(1.0f);
  // Clamping keeps the part of the step inside the push. With start 1, duration 2, an offset of 10
  // and a linear curve, the step from 0.5 to 1.5 covers 0 to 0.25 and gives 2.5; the step from 1.5
  // to 2.5 covers 0.25 to 0.75 and gives 5.
  const float from = std::max(a, 0.0f) / _duration;
  const float to = std::min(b, _duration) / _duration;
  // The same argument gives the same value: the kept one is what evaluating again would give.
  const float start = from == memo.at ? memo.value : curve.Evaluate(from);
  const float end = curve.Evaluate(to);
  memo = {to, end};
  return _offset * (end - start);
}

}  // namespace Battle
