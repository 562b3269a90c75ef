#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationGeneration.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipEvents.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/animation/StateUpdateBehaviour.h"
#include "engine/detail/AnimationPhase.h"

namespace engine {

// One clip a layer's state plays, with its share of the layer's pose.
struct AnimatorClipInfo {
  AnimationClip* clip = nullptr;
  float weight = 0;
};

// The state-machine animation component, as values: its controller's layers each play one state
// whose normalised time advances in the frame's animation phase, after Update and before
// LateUpdate (by the scaled or unscaled frame time, times the animator's and the state's speed,
// over the state's length), its parameters, and cross-fades between states. Nothing is sampled
// or posed. Play and CrossFade take effect at the layer's next evaluation: the state info reads
// the old state until then, and the last request of a layer wins; the evaluation enters the
// state and then advances it by its frame time. During a transition the current state stays the
// source until the transition ends: a cross-fade asked for meanwhile replaces the state faded to
// and starts its fade again from the same source, a play ends the transition. Asking for a
// state or parameter the controller lacks is logged as a warning and changes nothing.
class Animator : public Behaviour, private detail::IAnimated {
 public:
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

  // The same name gives the same hash, always.
  static int StringToHash(std::string_view name);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  bool KeepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Setting a controller enters each layer's default state and takes the parameters' defaults.
  RuntimeAnimatorController* GetRuntimeAnimatorController() const { return controller_.Get(); }
  void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
  // Back to the default states and parameter values.
  void Rebind();

  // --- parameters ------------------------------------------------------------------------------
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  // A trigger stays set until a transition that tests it is taken, or until reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool IsTriggerSet(std::string_view name) const { return GetBool(name); }
  int ParameterCount() const { return static_cast<int>(parameters_.size()); }
  bool HasParameter(std::string_view name) const;

  // --- states ----------------------------------------------------------------------------------
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  // Enters the state on the layer (-1: the first layer that has it) at the normalised time;
  // kKeepTime restarts it unless it is already the layer's state, which then plays on.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  // Holds every layer still until the next Play.
  void StopPlayback() { playbackStopped_ = true; }
  bool playbackStopped() const { return playbackStopped_; }
  // Fades into the state over a share of the current state's length (CrossFade) or over seconds
  // (CrossFadeInFixedTime); the next state starts at the offset (kKeepTime: 0) and becomes the
  // current one when the fade ends.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = -1,
                            float normalizedTimeOffset = kKeepTime);
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  void CrossFadeInFixedTime(int stateNameHash, float transitionSeconds, int layer = -1,
                            float normalizedTimeOffset = kKeepTime);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  // -1 when there is none.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  bool HasState(int layer, int stateNameHash) const;

  // A default value for a layer that does not exist or plays nothing.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Advances every layer by seconds of animator time (before the animator's speed), calls the
  // clip events passed, then takes the first transition whose conditions hold.
  void Advance(float deltaSeconds);

  // --- behaviours, clips and clip events -------------------------------------------------------
  // This animator's own behaviour instances, in the controller's order.
  std::vector<StateMachineBehaviour*> GetBehaviours(std::string_view stateName) const;
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& b : behaviours_)
      if (auto* typed = dynamic_cast<T*>(b.instance.get())) found.push_back(typed);
    return found;
  }
  // The clip the layer's current state plays (its override slot's clip), or null.
  AnimationClip* GetCurrentClip(int layer) const {
    // Kept while the state and the controller stay: the relays read it every frame.
    if (layer >= 0 && layer < LayerCount()) {
      const LayerState& playing = layers_[static_cast<size_t>(layer)];
      if (const RuntimeAnimatorController* controller = controller_.Get();
          controller && playing.clipState == playing.current.state && playing.clipChanges == controller->changes())
        return playing.clip.Get();
    }
    return LookUpCurrentClip(layer);
  }
  // The clips the layer's current state plays: its slot's clip, weighted down while faded out
  // of; empty when it plays none.
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  int GetCurrentAnimatorClipInfoCount(int layer) const;
  // Clip events of this function name call the receiver (several may share a name).
  void AddEventReceiver(std::string functionName, std::function<void(const AnimationEvent&)> receiver);

  static void DescribeFields(auto& f) {
    f.Field("speed", &Animator::speed_);
    f.Field("keepAnimatorStateOnDisable", &Animator::keepStateOnDisable_);
    f.Field("updateMode", &Animator::updateMode_);
    f.Field("runtimeAnimatorController", &Animator::setup_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AdvanceAnimation() override;

  // What the animation phase reads of each animator first, next to the phase's own table pointer.
  float speed_ = 1;
  UpdateMode updateMode_ = UpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  bool playbackStopped_ = false;
  Ref<RuntimeAnimatorController> controller_;
  struct LayerState;
  std::vector<LayerState> layers_;

  struct Playing {
    int state = -1;  // index into the layer's states; -1 when nothing plays
    float normalizedTime = 0;
  };
  struct Request {
    int state = -1;
    float normalizedTime = kKeepTime;
    bool fade = false;
    float seconds = 0;
    bool normalized = false;
  };
  // Where a side's last step left its clip's events, so that the next step of the same pass
  // starts there instead of testing every event. The list's order is checked when a state is
  // entered, at each new pass and whenever the list or its clip is another; in between, a list
  // edited in place is seen from the next pass on.
  struct EventWindow {
    const AnimationClip* clip = nullptr;
    const AnimationEvent* data = nullptr;
    size_t size = 0;
    float length = 0;
    bool sorted = false;
    bool cursorValid = false;
    double pass = 0;     // the pass the cursor is in
    float to = 0;        // the normalised time the step ended at
    size_t cursor = 0;   // the first event past it
    // While the list keeps `stamp` and the clip, length and looping stay, a step from `to` that
    // ends before `until` passes no event and leaves all but `to` as it is.
    uint64_t stamp = 0;
    double until = -std::numeric_limits<double>::infinity();
    bool loop = false;
    // The list's stamp when `sorted` was found: while it stays, so does the order.
    uint64_t orderStamp = 0;
  };
  // What a quiet step of a layer reads, found once by Plan; see there. What every planned step
  // reads comes first.
  struct StepPlan {
    // The animation generation at which epoch, changes and stamp were last found as planned: while
    // it stays, they do (0: to be found again).
    uint64_t gen = 0;
    // A step ending before `bound` passes nothing a call is needed for: the window's `until`, or
    // the pass's end while the plan is `mute` (every event of the list found unheard at the
    // plan's count of handlers). A mute plan's steps leave the window's cursor behind; it is
    // brought up to the window's end (SettleMute) before anything else reads it, from each
    // event's time over the length as planned (`over`), as a list edited since cannot tell them.
    double bound = 0;
    IStateUpdateBehaviour* update = nullptr;
    // The behaviour's quiet step as armed on the plan's state and clip: the stamp of its edits
    // then (0: not armed so), its slot and its time.
    uint64_t quietEdits = 0;
    float* slot = nullptr;
    float speed = 0;
    float length = 0;  // the one stepped over
    float quietUntil = 0;
    bool mute = false;
    uint64_t epoch = 0;  // 0: no plan
    uint64_t changes = 0;
    const AnimationClip* clip = nullptr;
    uint64_t stamp = 0;
    float rawLength = 0;  // the clip's own
    int fullPathHash = 0;
    double limit = 0;   // the end of the window's pass
    double second = 0;  // see SecondBound
    float after = 0;    // the time of the event after the cursor's, when `second` is finite
    size_t handlers = 0;
    std::vector<float> over;
  };
  // A layer's steady step reads its state's time and its plan's first members: they share the
  // layer's first line.
  struct alignas(64) LayerState {
    Playing current;
    StepPlan plan;
    std::optional<Request> pending;
    Playing next;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    float weight = 1;
    // The current state's clip as last looked up, while the state and the controller stay.
    mutable int clipState = -1;
    mutable uint64_t clipChanges = 0;
    mutable Ref<AnimationClip> clip;
    EventWindow windows[2];  // the current state's, the next one's
    // Set by a full step that leaves the layer with no request, fade or transition and at most
    // one behaviour updating on its state: while the controller's changes, the state and the
    // behaviours stay, the next step may be settled without a call when its window and that
    // behaviour's quiet step both hold.
    bool quietArmed = false;
    int quietState = -1;
    int quietGeneration = 0;
    int quietFullPathHash = 0;
    uint64_t quietChanges = 0;
    IStateUpdateBehaviour* quietUpdate = nullptr;
  };
  struct Parameter {
    int hash = 0;
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float value = 0;  // every type kept as a number
  };

  void EnterDefaults();
  Parameter* FindParameter(int id, AnimatorControllerParameterType type, const char* action);
  const Parameter* FindParameter(int id) const;
  // The layer and state index of a state; false (logged) when there is none.
  bool Resolve(int hash, int& layer, int& state) const;
  const AnimatorStateDesc* StateOf(int layer, int state) const;
  AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
  static float LengthOf(const AnimatorStateDesc& state);
  void StartFade(std::string_view stateName, float seconds, bool normalized, int layer, float offset);
  void StartFade(int stateNameHash, float seconds, bool normalized, int layer, float offset);
  void Apply(int layer, const Request& request);
  float LengthAt(int layer, const AnimatorStateDesc& state) const;
  AnimationClip* ClipOf(int layer, const AnimatorStateDesc& state) const;
  AnimationClip* LookUpCurrentClip(int layer) const;
  void MakeBehaviours();
  void Entered(int layer, int state);
  void Exited(int layer, const Playing& left);
  void FireEvents(const AnimatorStateDesc& state, const AnimationClip* clip, float length, float from, float to,
                  EventWindow& window);
  // The full step of one layer, and the step that settles it without a call or with the one
  // delivery of a heard event (false, having changed nothing, when it cannot); after a delivery
  // `controller` is read again.
  void AdvanceLayer(int l, float step);
  void Plan(int l, LayerState& layer);
  bool StepAsPlanned(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller);
  bool StepQuietlyAsPlanned(LayerState& layer, float step);
  void FinishPlanned(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller);
  void DeliverAsPlanned(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller,
                        const AnimationEventList& events, size_t at);
  bool StepOverPassEndAsPlanned(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller,
                                float from, float to);
  static void TellQuiet(StepPlan& plan, const IStateUpdateBehaviour::QuietStep& q);
  static void SettleMute(LayerState& layer);
  bool StepOverPassEndMute(LayerState& layer, float from, float to);
  static bool QuietHolds(StepPlan& plan, float reached);
  // Whether the plan's epoch, controller changes and list stamp hold, when the generation moved.
  bool PlanHolds(LayerState& layer, const RuntimeAnimatorController& controller);
  static void DropPlan(StepPlan& plan) {
    plan.epoch = 0;
    plan.gen = 0;
    plan.mute = false;
  }
  // Drops the layer's plan, its window brought up to date first.
  static void LeavePlan(LayerState& layer) {
    if (layer.plan.mute) SettleMute(layer);
    DropPlan(layer.plan);
  }
  // Moved by whatever can change what a plan read: requests, bindings, behaviours, receivers.
  // Only through Edited, which moves the animation generation with it.
  uint64_t epoch_ = 1;
  void Edited() {
    ++epoch_;
    detail::AnimationEdited();
  }
  bool StepQuietly(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller);
  void ArmQuiet(int l, LayerState& layer);
  // The full step's parts: one side's advance, its updating behaviours (`kept`: the current
  // clip while nothing outside has run since it was read), and what follows the current side.
  void AdvanceSide(int l, LayerState& layer, Playing& playing, bool next, float step);
  void UpdateSide(int l, const Playing& playing, bool next, const AnimatorStateDesc& state,
                  const AnimationClip* kept, float length);
  void EndStep(int l, LayerState& layer, float step);
  // A step taken up to its one delivery, finished as the full step would. The delivery may have
  // edited the controller's lists: the state is found again, by its index in `controller` (the
  // controller as the step began), and a state no longer there updates no behaviour.
  void FinishDelivered(int l, LayerState& layer, float step, const RuntimeAnimatorController* controller, int state,
                       float length);
  void DeliverAndFinish(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller,
                        float length, const AnimationEventList& events, size_t at);
  bool StepOverPassEnd(int l, LayerState& layer, float step, const RuntimeAnimatorController*& controller,
                       const AnimationClip* clip, float from, float to, double limit);
  // The routes of the names this animator delivered last, by key.
  ClipEvents::Route routes_[4];
  // What a playing state's update reads every frame, found once per state entered: its hashes
  // and the behaviours that update on it. One per layer and side of a fade; cleared with the
  // behaviours.
  struct UpdateCache {
    int state = -1;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    std::vector<IStateUpdateBehaviour*> updating;
  };
  const UpdateCache& UpdateCacheOf(int layer, bool next, int state, const AnimatorStateDesc& desc);
  // The behaviours on a state, in the controller's order; the list may move at the next call.
  struct StateBehaviours {
    int layer = -1;
    int state = -1;
    uint64_t changes = 0;
    std::vector<StateMachineBehaviour*> list;
  };
  const std::vector<StateMachineBehaviour*>& BehavioursOn(int layer, int state, const AnimatorStateDesc& desc);
  std::vector<StateBehaviours> stateBehaviours_;
  std::vector<UpdateCache> updateCaches_;
  int behaviourGeneration_ = 0;
  void TakeTransition(int layer);
  bool ConditionsHold(const AnimatorTransitionDesc& transition) const;

  std::vector<Parameter> parameters_;
  struct BehaviourInstance {
    std::unique_ptr<StateMachineBehaviour> instance;
  };
  std::vector<BehaviourInstance> behaviours_;
  std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> eventReceivers_;

  // The controller as a serialized field. A copy (Instantiate) shares the original's controller,
  // as every asset reference is shared, and enters its default states as if it were set; it then
  // takes the original's parameter values and layer weights. Playback held, requests not yet
  // evaluated and event receivers stay with the original: receivers call the original's owners.
  class ControllerField {
   public:
    explicit ControllerField(Animator& owner) : owner_(owner) {}
    ControllerField(const ControllerField&) = delete;
    // Assigning copies, as CopyField does; the owner stays.
    ControllerField& operator=(const ControllerField& original) {
      CopyField(original);
      return *this;
    }
    bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve);
    void CopyField(const ControllerField& original);
    // A controller is an asset, never part of a copied hierarchy: nothing to re-point.
    void RemapField(const ReferenceRemap&) {}

   private:
    Animator& owner_;
  };
  void CopyFrom(const Animator& original);
  ControllerField setup_{*this};
};

}  // namespace engine
