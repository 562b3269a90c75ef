/*
 * A play request becomes an action on the queue, and the action calls back into
 * InternalPlayAnimation, which looks the name up in the database, starts the skin clip and hands
 * that layer's clock to the morph, part-visibility and camera players. Awake has to run first,
 * because it picks the skin animator, finds the sibling components and creates the queue. Start
 * then loads the initial sets before the initial animation, since a name resolves only through a
 * loaded set. The second component here drives one character from another's layer 0 clock.
 */
#include "chara/animation/CharaAnimator.h"

#include <algorithm>

#include "chara/animation/CharaPartsScaler.h"
#include "chara/animation/GameActions.h"
#include "chara/animation/IOffsetShadowRenderers.h"
#include "chara/animation/LegacySkinAnimator.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "chara/animation/NullSkinAnimator.h"
#include "chara/animation/StateMachineSkinAnimator.h"
#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/SpringManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CharaAnimator);
ENGINE_REGISTER_TYPE(MatchAnimationToCharacter);

namespace {

// Only A to Z change, so the result does not depend on the locale and the bytes of multi-byte
// characters pass through untouched.
std::string LowerInvariant(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

}  // namespace

// The null animator lets the other methods dereference skinAnimator without a check, before Awake
// as well as on an object with no animation component.
CharaAnimator::CharaAnimator() : skinAnimator(std::make_unique<NullSkinAnimator>()) {}
CharaAnimator::~CharaAnimator() = default;

bool CharaAnimator::IsUnwantedPartName(std::string_view rendererName) {
  const std::string name = LowerInvariant(rendererName);
  // Prefix and suffix must both match: "Mesh_Body_1" is hidden, while "Mesh_Body_10" and "Body_1"
  // stay visible.
  const bool meshPart = (name.starts_with("mesh") || name.starts_with("msh")) && name.ends_with("_1");
  return meshPart || name.ends_with("_face_opt");
}

void CharaAnimator::Awake() {
  engine::SceneObject* self = GetSceneObject();
  std::unique_ptr<ISkinAnimator> chosen;
  // An Animator wins when the object carries both components.
  if (self->GetComponent<engine::Animator>())
    chosen = StateMachineSkinAnimator::Create(self, kSkinLayerCount);
  else if (self->GetComponent<engine::Animation>())
    chosen = LegacySkinAnimator::Create(self, kSkinLayerCount);
  // With neither component, or an empty result from Create, the null animator stays in place.
  if (chosen) skinAnimator = std::move(chosen);

  multiBlendShapeAnimator = self->GetComponent<MultiBlendShapeAnimator>();
  onOffController.Set(self->GetComponent<IOnOffPartsPlayer>());
  cameraAnimator.Set(self->GetComponent<ICameraAnimationPlayer>());
  animationQueue = self->AddComponent<ActionQueue>();
  springManager = self->GetComponent<SpringManager>();
  constraintController = self->GetComponent<ConstraintController>();
  // Starts from an empty database, so sets have to be added after Awake, when their clips also
  // reach the chosen skin animator.
  animationDatabase = {};
  partsScaler = self->GetComponent<CharaPartsScaler>();
  HideUnwantedParts();
}

void CharaAnimator::HideUnwantedParts() {
  for (engine::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<engine::Renderer>(false))
    if (IsUnwantedPartName(renderer->Name())) renderer->SetEnabled(false);
}

std::vector<engine::Renderer*> CharaAnimator::AllRenderers() const {
  return GetSceneObject()->GetComponentsInChildren<engine::Renderer>(true);
}

void CharaAnimator::Start() {
  for (const engine::Ref<CharaAnimationSet>& set : initialAnimationSets) AddAnimationSet(set.Get());
  if (auto* shadow = engine::FindObjectOfType<IOffsetShadowRenderers>()) shadow->RegisterRenderers(AllRenderers());
  if (!initialAnimationName.empty()) PlayAnimation(0, initialAnimationName, initialAnimationWrapMode, false, false);
}

void CharaAnimator::OnDestroy() {
  if (auto* shadow = engine::FindObjectOfType<IOffsetShadowRenderers>()) shadow->UnregisterRenderers(AllRenderers());
}

// Only layer 0 follows later changes of animationSpeed; other layers keep the speed they were
// started with. Setting animationSpeed to 0 acts as a pause: the guard then stops writing the
// speed, and a higher value takes effect with the next play.
void CharaAnimator::Update() {
  // A paused source (speed 0) stays paused.
  if (const auto source = ActiveAnimationSource(); source && source->Speed() > 0.0001F) source->SetSpeed(animationSpeed);
  // Comes after the speed is written, so a changed animationSpeed already counts for this frame's
  // step.
  skinAnimator->Update(engine::Time::DeltaTime());
}

// The order matters: constraints work on the scaled parts, and the springs, stepped last, start
// from bones that scaling and constraints have already moved. Constraints and springs are skipped
// while disabled.
void CharaAnimator::LateUpdate() {
  if (CharaPartsScaler* scaler = partsScaler.Get()) scaler->Apply();
  if (ConstraintController* constraints = constraintController.Get(); constraints && constraints->Enabled())
    constraints->UpdateConstraints();
  if (SpringManager* springs = springManager.Get(); springs && springs->Enabled()) springs->UpdateDynamics();
}

// --- playing ---------------------------------------------------------------------------------

std::unique_ptr<GameAction> CharaAnimator::MakePlayAction(int layer, std::string_view name, engine::WrapMode wrapMode,
                                                          bool crossFade, bool restart) {
  // The name is copied into a string because a queued action may start long after the caller's
  // view has expired.
  return std::make_unique<CharaAnimationAction>(
      this,
      [self = engine::Ref<CharaAnimator>(this)](int l, std::string_view n, engine::WrapMode w, bool c) {
        // The callback holds a Ref, so a call after the animator is gone yields no source instead
        // of using a dangling pointer.
        CharaAnimator* animator = self.Get();
        return animator ? animator->InternalPlayAnimation(l, n, w, c) : std::shared_ptr<IAnimationSyncSource>();
      },
      layer, std::string(name), wrapMode, crossFade, restart);
}

void CharaAnimator::PlayAnimation(int inLayer, std::string_view inAnimName, bool inCrossFade) {
  PlayAnimation(inLayer, inAnimName, engine::WrapMode::Default, inCrossFade, false);
}

void CharaAnimator::PlayAnimation(int inLayer, std::string_view inAnimName, engine::WrapMode inWrapMode,
                                  bool inCrossFade, bool inRestartIfPlaying) {
  // There is no queue before Awake, and a request made then is dropped.
  ActionQueue* queue = animationQueue.Get();
  if (!queue) return;
  queue->Clear();
  queue->AddAction(MakePlayAction(inLayer, inAnimName, inWrapMode, inCrossFade, inRestartIfPlaying));
}

void CharaAnimator::QueueAnimation(int inLayer, std::string_view inAnimName, engine::WrapMode inWrapMode,
                                   bool inCrossFade) {
  if (ActionQueue* queue = animationQueue.Get())
    queue->AddAction(MakePlayAction(inLayer, inAnimName, inWrapMode, inCrossFade, false));
}

void CharaAnimator::PlayAnimationAndReturnToPrevious(int inLayer, std::string_view inAnimName,
                                                     engine::WrapMode inPreviousWrapMode, bool inCrossFade) {
  ActionQueue* queue = animationQueue.Get();
  if (!queue) return;
  queue->Clear();
  const auto source = ActiveAnimationSource();
  // The name has to be read before the new play is requested, since that play can start at once
  // and replace the source. With "idle" running, a request for "wave" queues "wave" once and then
  // "idle" with inPreviousWrapMode.
  const std::string previous = source ? source->Name() : std::string();
  PlayAnimation(inLayer, inAnimName, engine::WrapMode::Once, inCrossFade, false);
  if (!previous.empty()) QueueAnimation(inLayer, previous, inPreviousWrapMode, inCrossFade);
}

// Runs as the queue action's callback, and directly from the two seek methods, which leaves the
// queue as it is. Returns null when no loaded set has the name, the skin animator refuses it or
// the layer has no source afterwards; the other players are not touched in those cases.
std::shared_ptr<IAnimationSyncSource> CharaAnimator::InternalPlayAnimation(int layer, std::string_view name,
                                                                          engine::WrapMode wrapMode, bool crossFade) {
  const auto before = skinAnimator->GetSyncSource(layer);
  // Taken before Play, which may change the layer's source; the comparison below needs the old
  // name to decide whether to rewind.
  const std::string previousName = before ? before->Name() : std::string();
  CharaAnimationAsset* bundle = animationDatabase.FindAsset(name);
  if (!bundle) return nullptr;
  // Without cross-fading the time is 0, a hard cut.
  const float fade = crossFade ? crossFadeTime : 0.0F;
  if (!skinAnimator->Play(layer, name, wrapMode, fade)) return nullptr;
  std::shared_ptr<IAnimationSyncSource> source = skinAnimator->GetSyncSource(layer);
  if (!source) return nullptr;
  // The same animation requested again continues where it is.
  if (name != previousName) source->SetNormalizedTime(0);
  // The bundle's entries are passed on even when null, so each player hears of the change of
  // animation. All of them get the same source, which keeps them on the skin clip's clock.
  if (MultiBlendShapeAnimator* morph = multiBlendShapeAnimator.Get())
    morph->PlayAnimation(layer, bundle->blendShapeAnimation.Get(), fade, wrapMode == engine::WrapMode::Loop, source);
  if (IOnOffPartsPlayer* parts = onOffController.Get()) parts->PlaySynchedAnimation(bundle->onOffPartsAnimation.Get(), source);
  if (ICameraAnimationPlayer* camera = cameraAnimator.Get())
    camera->PlaySynchedAnimation(bundle->cameraAnimation.Get(), source);
  // A bundle without a bone list leaves the springs' animated states as the last play set them.
  if (SpringManager* springs = springManager.Get())
    if (const CharaAnimatedDynamicsBonesList* bones = bundle->animatedDynamicsBones.Get())
      springs->UpdateBoneIsAnimatedStates(bones->boneNames);
  // Overwrites the zero speed left by a pause, so a caller that wants a held frame must set the
  // speed to 0 again after this call.
  source->SetSpeed(animationSpeed);
  return source;
}

void CharaAnimator::PauseAnimation() {
  if (const auto source = ActiveAnimationSource()) source->SetSpeed(0);
}

void CharaAnimator::SetAnimationTime(float inTime) {
  const auto source = ActiveAnimationSource();
  if (!source) return;
  source->SetTime(inTime);
  // A source that is still enabled only jumps: its speed is untouched, so a running clip goes on
  // from the new time and a paused one stays there.
  if (source->Enabled()) return;
  // The name is the one already on the layer, so InternalPlayAnimation does not rewind and the
  // time set above is kept.
  InternalPlayAnimation(0, source->Name(), source->WrapMode(), false);
  source->SetSpeed(0);  // holds the requested frame
}

void CharaAnimator::SetNormalizedAnimationTime(float inNormalizedTime) {
  const auto source = ActiveAnimationSource();
  if (!source) return;
  source->SetNormalizedTime(inNormalizedTime);
  if (source->Enabled()) return;
  InternalPlayAnimation(0, source->Name(), source->WrapMode(), false);
  source->SetSpeed(0);  // holds the requested frame
}

bool CharaAnimator::IsAnimationPlaying(std::string_view inAnimationName) const {
  const auto source = ActiveAnimationSource();
  if (!source || source->Name() != inAnimationName || !source->Enabled()) return false;
  // With a 2 second clip and a fade of 0.3, the answer turns false at 1.7 seconds. A clip no
  // longer than the fade never counts as playing unless it loops. The speed is not looked at, so a
  // paused clip still counts.
  return source->Time() < source->Length() - crossFadeTime || source->WrapMode() == engine::WrapMode::Loop;
}

// --- state -----------------------------------------------------------------------------------

std::shared_ptr<IAnimationSyncSource> CharaAnimator::ActiveAnimationSource() const {
  // Pausing, seeking, the per-frame speed and the mirroring all use this source, so they act on
  // layer 0 alone.
  return skinAnimator->GetSyncSource(0);
}

std::vector<std::string> CharaAnimator::GetAnimationNames() const { return skinAnimator->GetAnimationNames(); }

BlendShapeSet* CharaAnimator::GetBlendShapeSet() const {
  MultiBlendShapeAnimator* morph = multiBlendShapeAnimator.Get();
  return morph ? &morph->BlendShapes() : nullptr;
}

// For the camera, morph and part switches alike, a missing player reads as off and setting the
// switch does nothing; the value is not remembered.
bool CharaAnimator::EnableCameraAnimation() const {
  const ICameraAnimationPlayer* camera = cameraAnimator.Get();
  return camera && camera->EnableAnimation();
}
void CharaAnimator::SetEnableCameraAnimation(bool enable) {
  if (ICameraAnimationPlayer* camera = cameraAnimator.Get()) camera->SetEnableAnimation(enable);
}
bool CharaAnimator::EnableMorphAnimation() const {
  const MultiBlendShapeAnimator* morph = multiBlendShapeAnimator.Get();
  return morph && morph->enableAnimation;
}
void CharaAnimator::SetEnableMorphAnimation(bool enable) {
  if (MultiBlendShapeAnimator* morph = multiBlendShapeAnimator.Get()) morph->enableAnimation = enable;
}
bool CharaAnimator::EnableOnOffAnimation() const {
  const IOnOffPartsPlayer* parts = onOffController.Get();
  return parts && parts->EnableAnimation();
}
void CharaAnimator::SetEnableOnOffAnimation(bool enable) {
  if (IOnOffPartsPlayer* parts = onOffController.Get()) parts->SetEnableAnimation(enable);
}

float CharaAnimator::AnimationFrameRate() const {
  if (const IOnOffPartsPlayer* parts = onOffController.Get()) return parts->CurrentFrameRate();
  if (const ICameraAnimationPlayer* camera = cameraAnimator.Get()) return camera->CurrentFrameRate();
  return kDefaultFrameRate;
}

// --- sets ------------------------------------------------------------------------------------

bool CharaAnimator::AddAnimationSet(CharaAnimationSet* newSet) {
  // The database decides first, so a refused set leaves the skin animator's clips unchanged.
  if (!engine::IsAlive(newSet) || !animationDatabase.AddSet(newSet)) return false;
  const std::vector<engine::AnimationClip*> clips = skinAnimator->GetAnimationClips();
  for (const auto& bundle : newSet->animations) {
    if (!bundle) continue;
    engine::AnimationClip* clip = bundle->skinAnimation.Get();
    // A clip shared with a set loaded earlier is already on the skin animator and is not added
    // again.
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) skinAnimator->AddClip(clip);
    // The asset is held as a plain Object; the cast gives null for a missing asset or another
    // type, which is then skipped.
    if (auto* parts = dynamic_cast<IOnOffPartsAnimation*>(bundle->onOffPartsAnimation.Get())) parts->RecacheInternalData();
  }
  return true;
}

CharaAnimationSet* CharaAnimator::RemoveAnimationSet(std::string_view setName) {
  // The cast relies on the database holding only CharaAnimationSet objects. AddAnimationSet
  // ensures this by its parameter type; code adding through AnimationDatabase() has to keep to it.
  auto* removed = static_cast<CharaAnimationSet*>(animationDatabase.RemoveSet(setName));
  if (!removed) return nullptr;
  const std::vector<engine::AnimationClip*> clips = skinAnimator->GetAnimationClips();
  const std::vector<CharaAnimationAsset*> remaining = animationDatabase.Assets();
  // A clip stays while a remaining set uses it: with sets {idle, walk} and {idle, run}, removing
  // the first drops walk and keeps idle. The test covers every clip on the skin animator, so one
  // that belongs to no set is dropped too.
  auto usedByRemaining = [&](const engine::AnimationClip* clip) {
    return std::any_of(remaining.begin(), remaining.end(),
                       [clip](const CharaAnimationAsset* b) { return b->skinAnimation.Get() == clip; });
  };
  for (engine::AnimationClip* clip : clips)
    if (!usedByRemaining(clip)) skinAnimator->RemoveClip(clip);
  // The clip list still dates from before the removals, which does no harm here, as a clip just
  // removed is by definition not used by a remaining bundle.
  for (const CharaAnimationAsset* bundle : remaining) {
    engine::AnimationClip* clip = bundle->skinAnimation.Get();
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) skinAnimator->AddClip(clip);
  }
  return removed;
}

void CharaAnimator::RemoveAllAnimationSets() {
  for (const std::string& name : animationDatabase.SetNames()) RemoveAnimationSet(name);
}

// --- mirroring -------------------------------------------------------------------------------

void MatchAnimationToCharacter::Start() { selfAnimator = GetComponent<CharaAnimator>(); }

void MatchAnimationToCharacter::Update() {
  CharaAnimator* source = sourceAnimator.Get();
  CharaAnimator* self = selfAnimator.Get();
  if (!source || !self) return;
  const auto from = source->ActiveAnimationSource();
  if (!from) return;
  const std::string name = from->Name();
  const auto own = self->ActiveAnimationSource();
  // With equal names only the time is copied, so the clip is not restarted each frame. Otherwise a
  // cross-fade starts, and the times line up once the names match. The mirroring character needs
  // the animation in its own sets; without it the names stay different and the play is requested
  // again every frame.
  if (own && own->Name() == name)
    own->SetTime(from->Time());
  else
    self->PlayAnimation(0, name, engine::WrapMode::Loop, true, false);
}

}  // namespace Corvel
