#pragma once
// A fly text: a short text over an actor's chest that follows it every frame, moves a little,
// fades and destroys itself. Registered with the hit stop it advances by the fixed step.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/ITimeObject.h"
#include "engine/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "ui/OutlineBurst.h"

namespace Battle {

class Actor;

class ValueEffect : public foundation::CachedBehaviour, public ITimeObject {
 public:
  static constexpr const char* kTypeName = "Battle.ValueEffect";
  static constexpr float VALUE_EFFECT_RANDOM_RADIUS = 75.0f;
  static constexpr float kRandomRadiusMin = 25.0f;

  enum class AnimationType : int32_t { Default = 0, Damage = 1, GoodEffect = 2, BadEffect = 3 };

  struct Frame;

  // The text's curve: how its node rises and its alpha fades over time. One plain record per
  // text, kept inside it and stepped without a virtual call.
  class Animation {
   public:
    // Advances the curve; true once the text is done.
    bool AnimeProcess(float deltaTime);
    // The text node was moved by `offset`; the curve moves on from there.
    void Shift(const engine::Vector3& offset);

   private:
    friend class ValueEffect;
    enum class Curve : uint8_t { Default, Damage, EffectApply };
    Animation(ValueEffect& effect, AnimationType type);
    void SetHeight(float offset);
    bool Step(float deltaTime);
    // Step, the damage curve's values taken from the frame's when it met the same time before.
    // `owner` is `valueEffect`, in hand already.
    bool StepInFrame(float deltaTime, Frame& frame, ValueEffect& owner);
    void SetHeight(ValueEffect& owner, float offset);

   public:
    // What every step reads comes first, right after the text's canvas group and text node: a
    // frame's step of a text then mostly reads one cache line of it.
    float processTime = 0.0f;

   private:
    Curve curve;
    float height = 0.0f;
    engine::Vector3 firstPosition;
    float positionOffsetY = 0.0f;  // EffectApply only: the signed rise
    ValueEffect* valueEffect;
  };

  // Maps a world point of the battle field to the fly texts' world; the battle's cameras install
  // it. Without one the text sits at the point itself. A plain mapping of the point: an actor's
  // texts share one call a frame.
  using Projection = std::function<engine::Vector3(const engine::Vector3&)>;
  static void SetProjection(Projection projection);

  // Where an actor's texts on one canvas stand, found by the first of them stepped in an epoch
  // and taken by the rest: nothing a text's step does moves an actor or a canvas. An epoch is a
  // frame's pass over the texts up to its next ending text, whose callbacks may move anything.
  struct Spot {
    // Only compared: whom the spot is for.
    const Actor* actor = nullptr;
    const engine::SceneObject* parent = nullptr;
    uint64_t epoch = 0;  // when `local` was taken; 0: never
    engine::Vector3 local;
    // What `local` was found from: the actor's raised point, to the bit, and the canvas's stamp.
    // A later epoch that finds both as they were takes it again without projecting: the
    // projection is a plain mapping of its point.
    engine::Vector3 point;
    uint64_t canvasStamp = 0;
  };

  // The root canvas taken last and its placement, kept by the stepper from frame to frame. A
  // canvas taken again where it was, under the same projection, keeps its stamp, and so the
  // spots found on it; any other takes a new one.
  struct CanvasRecord {
    const engine::SceneObject* canvas = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
    uint64_t projection = 0;
    uint64_t stamp = 0;
    // What the frame took from it, taken again as it was; read from here by the frame's steps,
    // so that a canvas taken as it was is taken without copying.
    engine::Quaternion inverseRotation;
    bool turned = false;
    bool scaled = false;
    // Neither turned nor scaled: the usual canvas, undone with one test a text.
    bool plain = true;
  };

  // What every text stepped in one frame shares: the steps, the projection, the last root
  // canvas undone, so that texts on one canvas undo its placement once a frame, and the spots.
  struct Frame {
    // The damage curve at the time met last this frame, by its bits: texts shown together step
    // through the same times, and all but the first of them take the curve's values from here.
    // Each key starts at a time it is never asked for: the rise's is past the rise, the fade's
    // before the fade.
    uint32_t riseKey = 0x3f800000;  // 1.0f
    // The scaled step, then the unscaled one: a text takes its own by its flag, with no branch.
    float deltaTimes[2] = {0.0f, 0.0f};
    float riseEase = 0.0f;
    uint32_t fadeKey = 0;  // 0.0f
    float fadeAlpha = 0.0f;
    bool fadeDone = false;
    // The projection as one plain call: the installed function itself when it is a plain one,
    // else one that calls the installed wrapper, else one that hands the point back.
    engine::Vector3 (*project)(const engine::Vector3&) = nullptr;
    // The canvas's object, told from a text's parent without a step to its transform; its
    // placement is the record's.
    const engine::SceneObject* canvas = nullptr;
    // The stepper's spots, which outlive the frame as the placements pointing into them do, and
    // the epoch now. The stepper keeps room for a spot more a text: the spots never move in a
    // frame.
    std::vector<Spot>* spots = nullptr;
    uint64_t epoch = 0;
    // The record of the canvas, the stepper's or the caller's own, and the taken canvas's stamp
    // from it (0: none).
    CanvasRecord* record = nullptr;
    uint64_t canvasStamp = 0;
    // The installed projection's generation: a new one is a new mapping.
    uint64_t projection = 0;
    // Makes `canvas` the frame's, if its placement can be undone from its own; false otherwise.
    // Once a frame for a canvas, so kept out of the texts' step. Needs `record`.
    bool TakeCanvas(const engine::Transform* canvas);
    // The index of the spot of `actor`'s texts under `parent`, added when there is none; `hint`
    // is tried first.
    inline uint32_t SpotOf(const Actor& actor, const engine::SceneObject* parent, uint32_t hint);
    uint32_t FindSpot(const Actor& actor, const engine::SceneObject* parent);
  };
  static Frame BeginFrame(std::vector<Spot>& spots, CanvasRecord& record, uint64_t epoch);
  // Where a text's step finds its actor's transform and its own, kept by whoever steps it. It
  // holds while the text follows `actor` and neither object moves (see ConfirmPlacement).
  struct Placement {
    const Actor* actor = nullptr;  // taken for this actor; null: never taken
    const engine::Transform* actorTransform = nullptr;
    engine::Transform* self = nullptr;
    const engine::SceneObject* parent = nullptr;
    // The spot in the frame's spots, and its index: once forgotten, where to look first.
    Spot* spot = nullptr;
    uint32_t spotIndex = 0;
    bool actorAtRoot = false;
  };
  // Makes `placement` the one for the text's live target, or none without one. One taken for
  // that actor and confirmed at hierarchy version `since` still holds while neither the actor's
  // object nor the text's own has been stamped since: a move or a new transform stamps them.
  // Inline, in ValueEffectStep.h, as is the step.
  inline void ConfirmPlacement(Frame& frame, Placement& placement, uint64_t since) const;
  // One frame of the text, its placement confirmed: re-anchored to the placement's actor (when it
  // has one), then its curve advanced. True once the curve is done; the manager stepping it then
  // ends it.
  bool AdvancePlaced(Frame& frame, Placement& placement);
  // AdvancePlaced for a text known to follow the placement's actor and to have its curve.
  inline bool AdvanceFollowing(Frame& frame, Placement& placement);
  // The two halves of AdvanceFollowing, for a stepper that keeps what it reads every frame
  // apart: the text stands where its actor's texts stand this epoch, then its curve takes the
  // frame's step `timeStep` (the text's own as `TimeStep` gives it, while the text is settled).
  inline void Follow(Frame& frame, Placement& placement);
  inline bool StepFollowing(Frame& frame, uint8_t timeStep);
  // Which of the frame's steps the text takes: 0 the scaled one, 1 the fixed one.
  uint8_t TimeStep() const { return ignoreTimeScale_ ? 1 : 0; }
  // The target as last set, alive or not: only compared, to tell that a confirmed placement was
  // confirmed for it.
  const Actor* targetKey() const { return targetKey_; }
  // Moves whenever anything a settled text's step takes as known changes on any text: its
  // target is set (and so its curve made or dropped: both are set together), it is shown or
  // hidden (enabled or disabled, its object activated or not), or its time-scale flag turns.
  // What was found of a text's target, curve, activity and step holds while this and the
  // hierarchy's version stand.
  static uint64_t StepChanges() { return stepChanges_; }

  // Read by the fading and rising steps, so kept right before the curve: a frame's step of a
  // text then mostly reads one cache line of it.
  engine::Ref<engine::RectTransform> textParentTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;

 protected:
  // Every change of `IsActiveAndEnabled` is told at once by one of these: they move the count.
  void OnEnable() final { ++stepChanges_; }
  void OnDisable() final { ++stepChanges_; }

 private:
  std::optional<Animation> textAnimation_;
  bool ignoreTimeScale_ = false;
  engine::Ref<Actor> target_;
  const Actor* targetKey_ = nullptr;
  void SetTarget(Actor* target);
  inline static uint64_t stepChanges_ = 0;

 public:
  engine::Ref<BaseSystem::UI::OutlineBurst> valueOutline;
  engine::Ref<BaseSystem::UI::OutlineBurst> numberOutline;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> numberText;
  engine::Ref<engine::SceneObject> criticalBg;
  engine::Ref<engine::Text> situationText;
  engine::Ref<BaseSystem::UI::OutlineBurst> situationOutlineBurst;

  void Init(Actor* target, const std::string& text, const engine::Color& inlineColor,
            const engine::Color& outlineColor, int32_t fontSize, AnimationType animationType, bool isRandomPosition,
            bool numericValue);
  void AjustPosition(Actor* target, bool isRandomPosition);
  // Puts an ended text back as `original` (the template it was copied from) has it, so that it
  // can be shown again as a fresh copy would be: its words, colours, sizes, shown parts, alpha
  // and placement, and nothing kept from its last showing.
  void ResetAs(const ValueEffect& original);
  // Puts the text at a world point of its canvas's world.
  void PlaceAt(const engine::Vector3& world);
  void PlaceAt(const engine::Vector3& world, Frame& frame);
  // The placement as the hierarchy has it now, for following `actor`.
  inline void TakePlacement(Placement& placement, const Actor& actor, Frame& frame) const;
  // Moves the text node, and the curve with it, so that stacked texts keep apart.
  void OffsetTextNode(const engine::Vector3& offset);

  float canvanAlpha() const;
  void SetCanvanAlpha(float alpha);
  engine::RectTransform* textParent() const { return textParentTransform.Get(); }
  float textWidth() const;
  float textHeight() const;
  int32_t fontSize() const;
  void SetSituationTextEnable(bool enable);
  void SetSituationTextBody(const std::string& body);
  void SetSituationTextColor(const engine::Color& color);
  void SetCritical(bool critical);
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) override {
    if (ignore == ignoreTimeScale_) return;
    ignoreTimeScale_ = ignore;
    ++stepChanges_;
  }

  Actor* target() const { return target_.Get(); }
  const Animation* textAnimation() const { return textAnimation_ ? &*textAnimation_ : nullptr; }
  AnimationType animationType() const { return animationType_; }
  // The text shown (the word or the number), or null before Init.
  engine::Text* shownText() const { return currentText_.Get(); }
  BaseSystem::UI::OutlineBurst* shownOutline() const { return currentOutline_.Get(); }
  engine::RectTransform* effectCanvas() const { return effectCanvas_.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("textParentTransform", &ValueEffect::textParentTransform);
    f.Field("valueOutline", &ValueEffect::valueOutline);
    f.Field("numberOutline", &ValueEffect::numberOutline);
    f.Field("canvasGroup", &ValueEffect::canvasGroup);
    f.Field("valueText", &ValueEffect::valueText);
    f.Field("numberText", &ValueEffect::numberText);
    f.Field("criticalBg", &ValueEffect::criticalBg);
    f.Field("situationText", &ValueEffect::situationText);
    f.Field("situationOutlineBurst", &ValueEffect::situationOutlineBurst);
  }

 private:
  engine::Ref<engine::RectTransform> effectCanvas_;
  float outlineSize_ = 0.0f;
  engine::Ref<engine::Text> currentText_;
  engine::Ref<BaseSystem::UI::OutlineBurst> currentOutline_;
  AnimationType animationType_ = AnimationType::Default;
};

}  // namespace Battle
