/*
 * Separates when something happens in a script from what happens. IActionEvent is the view by
 * which events of different kinds are sorted and dispatched together, and ActionEvent puts name,
 * key and duration over one argument record. KnownActionEventArgs is the list the dispatcher walks
 * when it registers receivers, so a new argument type must be added there as well as given its
 * alias. The records after that list are plain data without the event interface. Throughout,
 * VisitFields pairs each stored name with its member.
 */
#pragma once
// The timed events of an action script: one record kind per list of the script, each over its
// argument record. Records are shared (an event keeps its identity, and the argument record
// its address, for the life of the loaded script): "the last skill event" is a record, not a
// value.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/actors/AttackInfo.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/HitStopMode.h"
#include "battle/presentation/IActionEventArgs.h"
#include "battle/resources/MotionEventArgs.h"
#include "chara/animation/MorphAnimation.h"
#include "data/battle/WeaponForm.h"
#include "engine/RecordList.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sequencer/CutScene.h"
#include "sequencer/FMath.h"

namespace Battle {

// Compared by number when two events share a key: High, as 0, runs before Middle and Low.
enum class ActionEventPriority : int32_t { High = 0, Middle = 1, Low = 2 };

class IActionEvent {
 public:
  virtual ~IActionEvent() = default;
  virtual const std::string& name() const = 0;
  // The script time from which the event is due; the director hands it out once the time is equal
  // to or past it.
  virtual float key() const = 0;
  virtual float duration() const = 0;
  // The reference is mutable although the event is const, so a handler that writes to the record
  // changes it for later plays too.
  virtual IActionEventArgs& args() const = 0;
  // ActionEvent does not override this, so its events all rank as Middle and, at equal keys, the
  // camera rule and then the stored order decide.
  virtual ActionEventPriority priority() const { return ActionEventPriority::Middle; }
  // Camera events go first among events of one key and priority.
  virtual bool IsCameraEvent() const { return false; }
};

template <class TArgs>
class ActionEvent : public IActionEvent {
 public:
  using Args = TArgs;

  std::string _name;
  float _key = 0;
  float _duration = 0;
  // Held apart so its address, the record's identity, survives moves of the event.
  std::shared_ptr<TArgs> _args = std::make_shared<TArgs>();

  ActionEvent() = default;
  // A copy gets a record of its own with equal contents: changing one leaves the other alone, and
  // by address the two count as different records.
  ActionEvent(const ActionEvent& other)
      : _name(other._name), _key(other._key), _duration(other._duration),
        _args(std::make_shared<TArgs>(*other._args)) {}
  ActionEvent& operator=(const ActionEvent& other) {
    // Assigning an event to itself must keep its record, because a new one would change the
    // address that serves as identity.
    if (this != &other) {
      _name = other._name;
      _key = other._key;
      _duration = other._duration;
      // The old record is let go here, so a reference taken earlier from args() no longer belongs
      // to this event.
      _args = std::make_shared<TArgs>(*other._args);
    }
    return *this;
  }

  const std::string& name() const override { return _name; }
  float key() const override { return _key; }
  float duration() const override { return _duration; }
  // The narrowed return type gives code that holds the concrete event its own argument type
  // without a cast.
  TArgs& args() const override { return *_args; }
  bool IsCameraEvent() const override;

  // self is a template parameter, so one field list serves const and mutable objects alike.
  static void VisitFields(auto& self, auto&& field) {
    field("_name", self._name);
    field("_key", self._key);
    field("_duration", self._duration);
    // Passes the record and not the pointer: a visitor that writes fills the existing record, and
    // its address stays the same.
    field("_args", *self._args);
  }
};

// --- argument records ------------------------------------------------------------------------

class CameraEventArgs : public IActionEventArgs, public engine::RecordField<CameraEventArgs> {
 public:
  // May be empty; ToString allows for that.
  engine::Ref<sequencer::CutScene> animation;
  bool randomize = false;  // stored, never read
  bool keepCamera = false;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("animation", self.animation);
    field("randomize", self.randomize);
    field("keepCamera", self.keepCamera);
  }
};

// The numbers are written out, so reordering the lines changes no value. Inserting a member with a
// number already in use would make two locations indistinguishable.
enum class EffectLocation : int32_t {
  Self = 0,
  Target = 1,
  TargetRootBone = 2,
  ReactionGauge = 3,
  WeaponTip = 4,
  SelfToTargetCircle = 5,
  // The twenty bone entries are consecutive, so the value minus 6 is the bone's number:
  // ActorEffectBone07 is 13, and 13 - 6 = 7.
  ActorEffectBone00 = 6,
  ActorEffectBone01 = 7,
  ActorEffectBone02 = 8,
  ActorEffectBone03 = 9,
  ActorEffectBone04 = 10,
  ActorEffectBone05 = 11,
  ActorEffectBone06 = 12,
  ActorEffectBone07 = 13,
  ActorEffectBone08 = 14,
  ActorEffectBone09 = 15,
  ActorEffectBone10 = 16,
  ActorEffectBone11 = 17,
  ActorEffectBone12 = 18,
  ActorEffectBone13 = 19,
  ActorEffectBone14 = 20,
  ActorEffectBone15 = 21,
  ActorEffectBone16 = 22,
  ActorEffectBone17 = 23,
  ActorEffectBone18 = 24,
  ActorEffectBone19 = 25,
  SkillTarget = 26,
  SkillTargetRootBone = 27,
  All = 28,
};

enum class EffectCategory : int32_t { Basic = 0, WeaponTrail = 1 };

struct TransformOffset : engine::RecordField<TransformOffset> {
  engine::Vector3 position;
  engine::Vector3 angle;  // Euler angles, degrees

  // Computed from the angles at each call, so a changed angle takes effect without further update.
  engine::Quaternion rotation() const { return engine::Quaternion::Euler(angle); }
  static void VisitFields(auto& self, auto&& field) {
    field("position", self.position);
    field("angle", self.angle);
  }
};

class EffectEventArgs : public IActionEventArgs, public engine::RecordField<EffectEventArgs> {
 public:
  std::string name;
  engine::Ref<engine::SceneObject> template_;  // "template" in the stored form
  EffectLocation location = EffectLocation::Self;
  bool needParent = false;
  TransformOffset offset;
  // Written out as one on each axis, which leaves the size unchanged.
  engine::Vector3 scale{1, 1, 1};
  float to = 0;  // script time of the end; 0: now plus the default effect duration
  EffectCategory category = EffectCategory::Basic;
  bool group = false;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("name", self.name);
    field("template", self.template_);
    field("location", self.location);
    field("needParent", self.needParent);
    field("offset", self.offset);
    field("scale", self.scale);
    field("to", self.to);
    field("category", self.category);
    field("group", self.group);
  }
};

class FacialEventArgs : public IActionEventArgs, public engine::RecordField<FacialEventArgs> {
 public:
  // For the player's own character one clip per gender ("_Male_", "_Female_" in the name).
  engine::RefList<Corvel::MorphAnimation> facialClips;
  bool looping = false;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("facialClips", self.facialClips);
    field("looping", self.looping);
  }
};

class SkillEventArgs : public IActionEventArgs, public engine::RecordField<SkillEventArgs> {
 public:
  int32_t skillEffect = 0;  // 0: every effect; n: effect n counted from 1
  int32_t weight = 100;     // percent
  HitStopMode hitStop = HitStopMode::Normal;
  StumbleType stumbleType = StumbleType::None;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("skillEffect", self.skillEffect);
    field("weight", self.weight);
    field("hitStop", self.hitStop);
    field("stumbleType", self.stumbleType);
  }
};

class BulletEventArgs : public IActionEventArgs, public engine::RecordField<BulletEventArgs> {
 public:
  int32_t bullet = 0;  // index into the header's bullet data
  int32_t id = 0;      // stored, never read

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("bullet", self.bullet);
    field("id", self.id);
  }
};

class ScreenEventArgs : public IActionEventArgs, public engine::RecordField<ScreenEventArgs> {
 public:
  enum class EffectType : int32_t { Vibration = 0 };
  EffectType type = EffectType::Vibration;
  VibrationMode vibrationMode = VibrationMode::Normal;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("type", self.type);
    field("vibrationMode", self.vibrationMode);
  }
};

class CommandEventArgs : public IActionEventArgs, public engine::RecordField<CommandEventArgs> {
 public:
  enum class CommandType : int32_t {
    DividerCutin = 0,
    SoundVolumeDown = 1,
    Dark = 2,
    OwnerOutlineLight = 3,
    facialControll = 4,
    WinAnimation = 5,
    BossCutin = 6,
    ActivationCutin = 7,
    BurstAbilityCutin = 8,
  };
  CommandType type = CommandType::DividerCutin;
  // Used by Dark only.
  engine::Color color{229.0F / 255.0F, 0, 79.0F / 255.0F, 0.6F};
  engine::Color addColor{0, 0, 0, 1};
  float keepTime = 0;
  float increaseValue = 0.04F;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("type", self.type);
    field("color", self.color);
    field("addColor", self.addColor);
    field("keepTime", self.keepTime);
    field("increaseValue", self.increaseValue);
  }
};

// An entry of SoundEventArgs and not an argument record itself: it lacks the IActionEventArgs
// base, so an event cannot carry it directly and its ToString is not virtual.
struct SoundArgs : engine::RecordField<SoundArgs> {
  enum class SoundType : int32_t { SystemSE = 0, BattleSE = 1, VorrakSE = 2, Voice = 3 };
  SoundType type = SoundType::SystemSE;
  ::Battle::SEIndex SEIndex = static_cast<::Battle::SEIndex>(0);
  engine::Ref<engine::AudioClip> clip;

  std::string ToString() const;
  static void VisitFields(auto& self, auto&& field) {
    field("type", self.type);
    field("SEIndex", self.SEIndex);
    field("clip", self.clip);
  }
};

class SoundEventArgs : public IActionEventArgs, public engine::RecordField<SoundEventArgs> {
 public:
  // Starts with one default entry, so a new event has a sound to fill in.
  engine::RecordList<SoundArgs> sounds{SoundArgs{}};
  // Must be set explicitly, since a zero-initialised situation would hold the value 0 instead of
  // -1.
  PersonVoiceSituation situation = static_cast<PersonVoiceSituation>(-1);  // _None: play one of sounds

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("sounds", self.sounds);
    field("situation", self.situation);
  }
};

class MaterialEventArgs : public IActionEventArgs, public engine::RecordField<MaterialEventArgs> {
 public:
  std::string materialName;
  std::string targetNodeName;
  engine::Color color;
  float intensity = 0;

  std::string ToString() const override;
  static void VisitFields(auto& self, auto&& field) {
    field("materialName", self.materialName);
    field("targetNodeName", self.targetNodeName);
    field("color", self.color);
    field("intensity", self.intensity);
  }
};

using CameraEvent = ActionEvent<CameraEventArgs>;
using EffectEvent = ActionEvent<EffectEventArgs>;
using MotionEvent = ActionEvent<MotionEventArgs>;
using FacialEvent = ActionEvent<FacialEventArgs>;
using SkillEvent = ActionEvent<SkillEventArgs>;
using BulletEvent = ActionEvent<BulletEventArgs>;
using ScreenEvent = ActionEvent<ScreenEventArgs>;
using CommandEvent = ActionEvent<CommandEventArgs>;
using SoundEvent = ActionEvent<SoundEventArgs>;
using MaterialEvent = ActionEvent<MaterialEventArgs>;

// Stands after the records because the body names CameraEventArgs, which does not depend on the
// template parameter and so must be declared before this point.
template <class TArgs>
bool ActionEvent<TArgs>::IsCameraEvent() const {
  // Settled at compile time for each kind: true for CameraEvent, false for the other aliases.
  return std::is_same_v<TArgs, CameraEventArgs>;
}

// The argument types a receiver may handle, in list order.
template <class... T>
struct ActionEventArgTypes {};
using KnownActionEventArgs =
    ActionEventArgTypes<CameraEventArgs, EffectEventArgs, MotionEventArgs, FacialEventArgs, SkillEventArgs,
                        BulletEventArgs, ScreenEventArgs, CommandEventArgs, SoundEventArgs, MaterialEventArgs>;

// --- records stored for other parts ----------------------------------------------------------

enum class TransformVectorKind : int32_t { Position = 0, Rotation = 1 };

// A push of _offset in total, spread over _duration from _startTime in script time. CalcPushPower
// does not look at _kind, so its caller has to apply the result as a position or a rotation.
struct TransformPushTrack : engine::RecordField<TransformPushTrack> {
  TransformVectorKind _kind = TransformVectorKind::Position;
  engine::Vector3 _offset;
  float _startTime = 0;
  float _duration = 0;
  // While this is off _curve is ignored and the straight line from 0 to 1 is used.
  bool _useCurve = false;
  // The same line as DefaultCurve, so turning the curve on without editing it changes nothing. A
  // curve that rises from 0 to 0.5 pushes half the offset in all.
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // The part of the push that falls between two script times: summed over consecutive steps
  // it comes to the whole offset times the curve's rise, spread as the curve progresses.
  engine::Vector3 CalcPushPower(float fromTime, float toTime) const;
  // The curve's value at the end of the last step, which is where the next step starts: a run of
  // steps then evaluates the curve once per step, not twice.
  struct CurveMemo {
    // NaN equals nothing, itself included, so the first step has to evaluate the curve. A start
    // value of 0 would match a step that begins with the push and pass off the 0 below as the
    // curve's value.
    float at = std::numeric_limits<float>::quiet_NaN();
    float value = 0;
  };
  // Keep one memo per track: it is matched by the argument alone, so a memo used with another
  // curve could return that curve's value. A jump in time is harmless, as an argument that does
  // not match is evaluated again.
  engine::Vector3 CalcPushPower(float fromTime, float toTime, CurveMemo& memo) const;
  static const engine::AnimationCurve& DefaultCurve();

  static void VisitFields(auto& self, auto&& field) {
    field("_kind", self._kind);
    field("_offset", self._offset);
    field("_startTime", self._startTime);
    field("_duration", self._duration);
    field("_useCurve", self._useCurve);
    field("_curve", self._curve);
  }
};

// Shared by the three kinds of trigger below, each of which defaults to Hit.
enum class BulletTriggerType : int32_t { Start = 0, Hit = 1, OutField = 2 };

// Holds the same effect, weight and stumble settings as SkillEventArgs, but is tied to a moment in
// the bullet's flight instead of a script time, and has no hit stop of its own.
struct TriggerBulletExecute : engine::RecordField<TriggerBulletExecute> {
  BulletTriggerType _triggerType = BulletTriggerType::Hit;
  int32_t _skillEffect = 0;
  int32_t _weight = 100;  // percent
  StumbleType _stumbleType = StumbleType::None;

  static void VisitFields(auto& self, auto&& field) {
    field("_triggerType", self._triggerType);
    field("_skillEffect", self._skillEffect);
    field("_weight", self._weight);
    field("_stumbleType", self._stumbleType);
  }
};

struct TriggerEffect : engine::RecordField<TriggerEffect> {
  // Hides the outer EffectLocation inside this struct, and the numbers do not agree: 1 is Owner
  // here and Target there. A value must not be cast from one to the other.
  enum class EffectLocation : int32_t { Self = 0, Owner = 1, ContactPoint = 2, HitObject = 3, HitObjectRootBone = 4, Muzzle = 5 };
  BulletTriggerType _triggerType = BulletTriggerType::Hit;
  bool _withBullet = false;
  engine::Ref<engine::SceneObject> _template;
  EffectLocation location = EffectLocation::Self;

  static void VisitFields(auto& self, auto&& field) {
    field("_triggerType", self._triggerType);
    field("_withBullet", self._withBullet);
    field("_template", self._template);
    field("location", self.location);
  }
};

// Carries nothing but the moment; having an entry in the list is the instruction.
struct TriggerDestroy : engine::RecordField<TriggerDestroy> {
  BulletTriggerType _triggerType = BulletTriggerType::Hit;
  static void VisitFields(auto& self, auto&& field) { field("_triggerType", self._triggerType); }
};

// Describes one bullet: where it leaves, how it travels and what its triggers bring about.
// BulletEventArgs refers to it by index, so reordering a header's bullets changes which one an
// event means. The three lists at the end are independent, and each may hold several entries for
// the same trigger.
struct BulletData : engine::RecordField<BulletData> {
  enum class Muzzle : int32_t { Self = 0, Weapon = 1, Locator00 = 2, Locator01 = 3, Locator02 = 4, Locator03 = 5, Locator04 = 6 };
  enum class BulletType : int32_t { Straight = 0, Detour = 1, Homing = 2 };
  enum class DetourPoint : int32_t { Owner = 0, Center = 1 };
  enum class TargetPoint : int32_t { Target = 0, All = 1 };

  Muzzle _muzzle = Muzzle::Self;
  engine::Vector3 _muzzleOffset;
  BulletType _bulletType = BulletType::Straight;
  DetourPoint _detourPoint = DetourPoint::Owner;
  engine::Vector3 _detourPointOffset;
  TargetPoint _targetPoint = TargetPoint::Target;
  engine::Vector3 _targetPointOffset;
  float _detourWaitTime = 0;
  // Starts as whichever tween type has the value 0.
  sequencer::FTWEENTYPE _tweenType = static_cast<sequencer::FTWEENTYPE>(0);
  float _speed = 10;
  engine::RecordList<TriggerBulletExecute> bulletExecutes;
  engine::RecordList<TriggerEffect> effects;
  engine::RecordList<TriggerDestroy> destroys;

  // Another name for bulletExecutes. It returns a reference into this record, so it must not be
  // kept longer than the record.
  const engine::RecordList<TriggerBulletExecute>& skills() const { return bulletExecutes; }

  static void VisitFields(auto& self, auto&& field) {
    field("_muzzle", self._muzzle);
    field("_muzzleOffset", self._muzzleOffset);
    field("_bulletType", self._bulletType);
    field("_detourPoint", self._detourPoint);
    field("_detourPointOffset", self._detourPointOffset);
    field("_targetPoint", self._targetPoint);
    field("_targetPointOffset", self._targetPointOffset);
    field("_detourWaitTime", self._detourWaitTime);
    field("_tweenType", self._tweenType);
    field("_speed", self._speed);
    // The stored names of the lists and of TriggerEffect's location have no leading underscore,
    // unlike their neighbours; each follows its member exactly.
    field("bulletExecutes", self.bulletExecutes);
    field("effects", self.effects);
    field("destroys", self.destroys);
  }
};

}  // namespace Battle
