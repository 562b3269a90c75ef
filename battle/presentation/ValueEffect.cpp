/*
 * Sets up a fly text, anchors it over its actor through the installed projection, and prepares
 * what a frame's steps share. Init binds the target and words, places the text and creates its
 * curve last, since the curve starts from the placed node and the measured height. From then on
 * each step re-anchors the text before advancing the curve, until the curve reports its end;
 * ResetAs then clears the text for another Init. The projection is state shared by all texts, and
 * a generation number tells steppers when positions found through it no longer hold.
 */
#include "battle/presentation/ValueEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ValueEffectStep.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "foundation/utility/Random.h"
#include "sequencer/FMath.h"

namespace Battle {

namespace {

using ProjectionFunction = engine::Vector3 (*)(const engine::Vector3&);

// Declared ahead because TakeForFrames needs its address, while its body needs Installed, which in
// turn calls TakeForFrames.
engine::Vector3 CallInstalled(const engine::Vector3& point);
engine::Vector3 Unprojected(const engine::Vector3& point) { return point; }

// The installed projection and, when it wraps a plain function, that function: found once
// here rather than asked of the wrapper every frame.
struct InstalledProjection {
  ValueEffect::Projection projection;
  ProjectionFunction function = nullptr;
  // Moves with every installation: what was found under one mapping holds for it only.
  uint64_t generation = 1;
};

// What a frame takes from the installation, kept beside it by every change of it: read by every
// frame without the guarded look-up.
struct FrameProjection {
  ProjectionFunction project = Unprojected;
  uint64_t generation = 1;
};
// Constant initialisation makes this readable at any time without a guard. Its defaults agree with
// those of InstalledProjection, so the two match even before anything is installed.
constinit FrameProjection frameProjection;

// Has to run after each change to the installation, once the generation is raised, or frames would
// go on with the old mapping. The plain function is tested first because the wrapper is set in
// that case too.
void TakeForFrames(const InstalledProjection& installed) {
  frameProjection = {installed.function     ? installed.function
                     : installed.projection ? CallInstalled
                                            : Unprojected,
                     installed.generation};
}

InstalledProjection& Installed() {
  static InstalledProjection installed;
  static engine::ResetHookRegistration reset([] {
    // The generation goes on counting instead of returning to 1: a canvas recorded under
    // generation 4 must not match a mapping installed after the reset.
    installed = {{}, nullptr, installed.generation + 1};
    TakeForFrames(installed);
  });
  return installed;
}

ValueEffect::Projection& ProjectionSlot() { return Installed().projection; }

// Calling an empty std::function throws, so this is chosen for frames only while a projection is
// set.
engine::Vector3 CallInstalled(const engine::Vector3& point) { return Installed().projection(point); }

}  // namespace

void ValueEffect::SetProjection(Projection projection) {
  InstalledProjection& installed = Installed();
  installed.projection = std::move(projection);
  // target() yields a pointer only if the wrapper holds exactly this function pointer type. A
  // lambda, even one without captures, gives null here and is reached through CallInstalled.
  const ProjectionFunction* function = installed.projection.target<ProjectionFunction>();
  installed.function = function ? *function : nullptr;
  ++installed.generation;
  TakeForFrames(installed);
}

// Curves move only the height of the text node, from where it stood when the curve began.
ValueEffect::Animation::Animation(ValueEffect& effect, AnimationType type) : valueEffect(&effect) {
  if (engine::RectTransform* node = effect.textParent()) firstPosition = node->LocalPosition();
  // Includes the outline, so the shown text and its outline size must be set before the curve is
  // built.
  height = effect.textHeight();
  switch (type) {
    case AnimationType::Damage: curve = Curve::Damage; break;
    case AnimationType::GoodEffect:
    case AnimationType::BadEffect:
      curve = Curve::EffectApply;
      // The sign makes a good effect rise and a bad one sink by the same share of the text's
      // height.
      positionOffsetY =
          (type == AnimationType::GoodEffect ? 1.0f : -1.0f) * value_effect_step::kApplyPositionOffsetScale * height;
      break;
    default: curve = Curve::Default; break;
  }
}

// Moves the curve's starting point alone; the caller has to move the node by the same offset.
void ValueEffect::Animation::Shift(const engine::Vector3& offset) {
  firstPosition = {firstPosition.x + offset.x, firstPosition.y + offset.y, firstPosition.z + offset.z};
}

bool ValueEffect::Animation::AnimeProcess(float deltaTime) { return Step(deltaTime); }

void ValueEffect::SetTarget(Actor* target) {
  target_ = target;
  // The raw pointer stays for comparison after the actor is gone, when the reference can no longer
  // serve. It is not to be dereferenced.
  targetKey_ = target;
  // Counted even if the target is the same as before, because callers make or drop the curve along
  // with it.
  ++stepChanges_;
}

bool ValueEffect::AdvancePlaced(Frame& frame, Placement& placement) {
  // Without an actor the text stays where it is and its curve still runs. Without a curve the
  // answer is false, so such a text is not reported as done.
  if (placement.actor) Follow(frame, placement);
  if (!textAnimation_) return false;
  // The flag serves as the index: false takes step 0, the scaled one, and true takes step 1, the
  // fixed one.
  return textAnimation_->Step(frame.deltaTimes[ignoreTimeScale_]);
}

void ValueEffect::Init(Actor* target, const std::string& text, const engine::Color& inlineColor,
                       const engine::Color& outlineColor, int32_t size, AnimationType animationType,
                       bool isRandomPosition, bool numericValue) {
  SetTarget(target);
  // Picks which of the two texts is shown; the other keeps its current activity.
  currentText_ = numericValue ? numberText : valueText;
  if (engine::Text* shown = currentText_.Get()) {
    shown->SetFontSize(size);
    shown->SetText(text);
    shown->SetColor(inlineColor);
    shown->GetSceneObject()->SetActive(true);
  }
  currentOutline_ = numericValue ? numberOutline : valueOutline;
  if (BaseSystem::UI::OutlineBurst* outline = currentOutline_.Get(); outline && !outline->effectParam.empty()) {
    outline->effectParam.front().color = outlineColor;
    // The outline's distance counts towards the text height that the curve reads below. With no
    // outline entry the earlier size stays, which is why ResetAs zeroes it.
    outlineSize_ = outline->effectParam.front().distance;
  }
  if (engine::Transform* parent = GetSceneObject()->GetTransform()->Parent())
    effectCanvas_ = dynamic_cast<engine::RectTransform*>(parent);
  // Must come before the curve is made: the scatter moves the text node, and the curve would
  // otherwise start from the height the node had before it.
  AjustPosition(target, isRandomPosition);
  animationType_ = animationType;
  // The constructor is private and std::optional is no friend of the class, so the curve is built
  // here and moved in. An earlier curve is replaced.
  textAnimation_.emplace(Animation(*this, animationType));
}

namespace {

constexpr int32_t kScatterSeed = 80;

// The scatter draws from a stream of its own: the battle's rolls come from the engine's shared
// one, and how many texts the presentation shows must never change them.
Utility::Random& ScatterRandom() {
  static Utility::Random random = [] {
    Utility::Random fresh;
    fresh.SetSeed(kScatterSeed);
    return fresh;
  }();
  // Reseeding on reset makes the same sequence of scattered texts land the same way again.
  static engine::ResetHookRegistration reset([] { random.SetSeed(kScatterSeed); });
  return random;
}

}  // namespace

// The anchor moves the text's own object while the scatter moves the text node, so following the
// actor later does not undo the scatter. A null target skips the anchor but still allows the
// scatter.
void ValueEffect::AjustPosition(Actor* target, bool isRandomPosition) {
  if (target) {
    engine::Vector3 point = target->GetSceneObject()->GetTransform()->Position();
    point.y += target->ChestOffsetY();
    const Projection& projection = ProjectionSlot();
    PlaceAt(projection ? projection(point) : point);
  }
  if (!isRandomPosition) return;
  engine::RectTransform* node = textParentTransform.Get();
  if (!node) return;
  Utility::Random& random = ScatterRandom();
  // Drawn in separate steps so that the order is fixed and a given seed always maps to the same
  // axes.
  const float x = random.Range(-1.0f, 1.0f);
  const float y = random.Range(-1.0f, 1.0f);
  engine::Vector3 direction{x, y, random.Range(-1.0f, 1.0f)};
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  // A zero draw has no direction; the text then takes one along x rather than none at all.
  direction = length > 0.0f ? engine::Vector3{direction.x / length, direction.y / length, direction.z / length}
                            : engine::Vector3{1.0f, 0.0f, 0.0f};
  // A draw of (0.3, -0.4, 0) has length 0.5 and direction (0.6, -0.8, 0); at distance 50 the node
  // moves by (30, -40, 0). Depth takes its share of the distance, so the shift across the canvas
  // can be less than the minimum radius.
  const float distance = random.Range(kRandomRadiusMin, VALUE_EFFECT_RANDOM_RADIUS);
  const engine::Vector3 at = node->LocalPosition();
  node->SetLocalPosition({at.x + direction.x * distance, at.y + direction.y * distance, at.z + direction.z * distance});
}

namespace {

void ResetText(engine::Text* text, const engine::Text* original) {
  if (!text || !original) return;
  text->SetText(original->GetText());
  text->SetFontSize(original->FontSize());
  text->SetColor(original->GetColor());
  text->GetSceneObject()->SetActive(original->GetSceneObject()->ActiveSelf());
}

void ResetOutline(BaseSystem::UI::OutlineBurst* outline, const BaseSystem::UI::OutlineBurst* original) {
  // The whole list is restored, as Init and the situation colour overwrite its first entry in
  // place.
  if (outline && original) outline->effectParam = original->effectParam;
}

}  // namespace

void ValueEffect::ResetAs(const ValueEffect& original) {
  engine::Transform* self = GetSceneObject()->GetTransform();
  // Position and rotation go to neutral values instead of the template's, since the next Init with
  // a target places the text anew; the scale does come from the template.
  self->SetLocalPosition(engine::Vector3::zero);
  self->SetLocalRotation(engine::Quaternion::identity);
  self->SetLocalScale(original.GetSceneObject()->GetTransform()->LocalScale());
  if (engine::RectTransform* node = textParentTransform.Get())
    if (const engine::RectTransform* from = original.textParentTransform.Get())
      node->SetLocalPosition(from->LocalPosition());
  ResetText(valueText.Get(), original.valueText.Get());
  ResetText(numberText.Get(), original.numberText.Get());
  ResetText(situationText.Get(), original.situationText.Get());
  ResetOutline(valueOutline.Get(), original.valueOutline.Get());
  ResetOutline(numberOutline.Get(), original.numberOutline.Get());
  ResetOutline(situationOutlineBurst.Get(), original.situationOutlineBurst.Get());
  if (criticalBg && original.criticalBg) criticalBg->SetActive(original.criticalBg->ActiveSelf());
  if (canvasGroup && original.canvasGroup) canvasGroup->SetAlpha(original.canvasGroup->Alpha());
  effectCanvas_ = nullptr;
  textAnimation_.reset();
  outlineSize_ = 0.0f;
  // Follows the dropping of the curve, so the count it moves covers both changes, as well as the
  // time-scale flag written directly below.
  SetTarget(nullptr);
  currentText_ = nullptr;
  currentOutline_ = nullptr;
  ignoreTimeScale_ = false;
  animationType_ = AnimationType::Default;
}

void ValueEffect::PlaceAt(const engine::Vector3& world) {
  Frame frame;
  // A blank record names no canvas, so nothing matches it and the placement is worked out afresh.
  // The frame points into this local and must not outlive the call.
  CanvasRecord record;
  frame.record = &record;
  PlaceAt(world, frame);
}

// A canvas at the scene's root is undone by its own placement, far cheaper than inverting its
// matrix for every text every frame; deeper or flattened canvases take the general way.
bool ValueEffect::Frame::TakeCanvas(const engine::Transform* canvas) {
  // Only for a canvas without a parent is the local placement also the world placement, which is
  // what the steps undo.
  if (!canvas || canvas->GetSceneObject()->Parent()) return false;
  const engine::SceneObject* object = canvas->GetSceneObject();
  const engine::Vector3& position = canvas->LocalPosition();
  const engine::Quaternion& q = canvas->LocalRotation();
  const engine::Vector3& scale = canvas->LocalScale();
  CanvasRecord& taken = *record;
  // The canvas as the record has it, to the bit: what was taken from it then holds, and the
  // steps read it from there.
  const bool recorded = taken.canvas == object && taken.projection == projection &&
                        std::memcmp(&taken.position, &position, sizeof position) == 0 &&
                        std::memcmp(&taken.rotation, &q, sizeof q) == 0 &&
                        std::memcmp(&taken.scale, &scale, sizeof scale) == 0;
  if (!recorded) {
    // A flattened axis cannot be divided out again. Leaving here keeps the record and the frame's
    // canvas as they were, still agreeing with each other.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;
    // An upright, unscaled canvas (the usual one) is undone by the offset alone, to the bit.
    const bool turned = !(q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f);
    const bool scaled = !(scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f);
    // If the stamp was 6 it becomes 7, and spots found under 6 are projected again. Counting up
    // from a blank record starts at 1, which leaves 0 to mean none.
    taken = {object,     position, q, scale, projection, taken.stamp + 1, engine::Quaternion::Inverse(q),
             turned, scaled, !turned && !scaled};
  }
  this->canvas = object;
  canvasStamp = taken.stamp;
  return true;
}

void ValueEffect::PlaceAt(const engine::Vector3& world, Frame& frame) {
  const engine::SceneObject* object = GetSceneObject();
  // Needed by the shared placing step; this caller has no spot to keep it in.
  engine::Vector3 local;
  value_effect_step::PlaceOn(object->GetTransform(), object->Parent(), world, frame, local);
}

void value_effect_step::PlaceInWorld(engine::Transform& self, engine::Vector3 world) { self.SetPosition(world); }

void ValueEffect::OffsetTextNode(const engine::Vector3& offset) {
  if (engine::RectTransform* node = textParentTransform.Get()) {
    const engine::Vector3 at = node->LocalPosition();
    node->SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
  }
  // Keeps the rise made so far: a curve begun at height 10 and now at 18, offset by 30, has its
  // node at 48 and its start at 40, still 8 apart. Without this the next height written would drop
  // the offset.
  if (textAnimation_) textAnimation_->Shift(offset);
}

float ValueEffect::canvanAlpha() const { return canvasGroup ? canvasGroup->Alpha() : 1.0f; }

void ValueEffect::SetCanvanAlpha(float alpha) { value_effect_step::SetAlpha(*this, alpha); }

float ValueEffect::textWidth() const { return currentText_ ? currentText_->PreferredWidth() : 0.0f; }

// A preferred height of 40 with an outline distance of 3 gives 43.
float ValueEffect::textHeight() const { return (currentText_ ? currentText_->PreferredHeight() : 0.0f) + outlineSize_; }

int32_t ValueEffect::fontSize() const { return currentText_ ? currentText_->FontSize() : 0; }

void ValueEffect::SetSituationTextEnable(bool enable) {
  if (situationText) situationText->GetSceneObject()->SetActive(enable);
}

void ValueEffect::SetSituationTextBody(const std::string& body) {
  if (situationText) situationText->SetText(body);
}

void ValueEffect::SetSituationTextColor(const engine::Color& color) {
  // Colours the first outline entry; the fill colour of the situation text stays as it is.
  if (situationOutlineBurst && !situationOutlineBurst->effectParam.empty())
    situationOutlineBurst->effectParam.front().color = color;
}

void ValueEffect::SetCritical(bool critical) {
  if (criticalBg) criticalBg->SetActive(critical);
}

namespace {

// Out of line: a new spot is rare, and the search then keeps few registers.
[[gnu::noinline]] uint32_t AddSpot(std::vector<ValueEffect::Spot>& spots, const Actor& actor,
                                   const engine::SceneObject* parent) {
  // The epoch stays 0, so the spot counts as never taken. Growing past the vector's capacity would
  // leave the placements' spot pointers dangling, hence the room reserved by the stepper.
  spots.push_back({&actor, parent});
  return static_cast<uint32_t>(spots.size() - 1);
}

}  // namespace

uint32_t ValueEffect::Frame::FindSpot(const Actor& actor, const engine::SceneObject* parent) {
  const Spot* const first = spots->data();
  const Spot* const end = first + spots->size();
  // Both must match: one actor with texts on two canvases has two spots, since the local position
  // depends on the canvas.
  for (const Spot* spot = first; spot != end; ++spot)
    if (spot->actor == &actor && spot->parent == parent) return static_cast<uint32_t>(spot - first);
  return AddSpot(*spots, actor, parent);
}

// The frame keeps pointers to the spots and the record, so both have to outlive it. Its canvas
// starts unset and is taken again each frame, keeping its stamp if nothing about it changed.
ValueEffect::Frame ValueEffect::BeginFrame(std::vector<Spot>& spots, CanvasRecord& record, uint64_t epoch) {
  Frame frame;
  frame.spots = &spots;
  frame.epoch = epoch;
  frame.record = &record;
  // Read once, so the frame's texts advance by equal steps. The order has to agree with the
  // indices TimeStep returns.
  frame.deltaTimes[0] = BattleTime::deltaTime();
  frame.deltaTimes[1] = BattleTime::fixedDeltaTime();
  frame.project = frameProjection.project;
  frame.projection = frameProjection.generation;
  return frame;
}

ENGINE_REGISTER_TYPE(ValueEffect);

}  // namespace Battle
