#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Debug.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEventRoute.h"
#include "engine/animation/ClipEvents.h"
#include "engine/animation/StateUpdateBehaviour.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/detail/NestedScratch.h"

namespace engine {

ENGINE_REGISTER_TYPE(Animator);

namespace {

// FNV-1a: stable across runs and worlds, and run on over pieces of a text.
constexpr uint32_t kHashStart = 2166136261U;
uint32_t HashOn(uint32_t hash, std::string_view part) {
  for (char c : part) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619U;
  }
  return hash;
}

// StringToHash(layer + "." + state), without building the text.
int PathHash(std::string_view layer, std::string_view state) {
  return static_cast<int>(HashOn(HashOn(HashOn(kHashStart, layer), "."), state));
}

std::string_view LayerNameOf(const RuntimeAnimatorController* controller, int layer) {
  if (!controller || layer < 0 || static_cast<size_t>(layer) >= controller->Layers().size()) return {};
  return controller->Layers()[static_cast<size_t>(layer)].name;
}

// The behaviours of one state entered or left: a few, kept without allocating.
class FewBehaviours {
 public:
  void Add(StateMachineBehaviour* b) {
    if (count_ < first_.size()) first_[count_] = b;
    else more_.push_back(b);
    ++count_;
  }
  template <class Fn>
  void ForEach(const Fn& fn) const {
    for (size_t i = 0; i < count_; ++i) fn(i < first_.size() ? first_[i] : more_[i - first_.size()]);
  }

 private:
  std::array<StateMachineBehaviour*, 8> first_{};
  std::vector<StateMachineBehaviour*> more_;
  size_t count_ = 0;
};

}  // namespace

int Animator::StringToHash(std::string_view name) { return static_cast<int>(HashOn(kHashStart, name)); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
  controller_ = controller;
  Rebind();
}

void Animator::Rebind() {
  Edited();
  layers_.clear();
  parameters_.clear();
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller) return;
  for (const AnimatorControllerLayer& layer : controller->Layers()) {
    LayerState state;
    state.weight = layers_.empty() ? 1.0F : layer.defaultWeight;
    layers_.push_back(state);
  }
  for (const AnimatorControllerParameter& p : controller->Parameters()) {
    Parameter parameter{StringToHash(p.name), p.name, p.type, 0};
    switch (p.type) {
      case AnimatorControllerParameterType::Float: parameter.value = p.defaultFloat; break;
      case AnimatorControllerParameterType::Int: parameter.value = static_cast<float>(p.defaultInt); break;
      case AnimatorControllerParameterType::Bool: parameter.value = p.defaultBool ? 1.0F : 0.0F; break;
      case AnimatorControllerParameterType::Trigger: parameter.value = 0; break;
    }
    parameters_.push_back(std::move(parameter));
  }
  EnterDefaults();
  MakeBehaviours();
}

bool Animator::ControllerField::ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
  if (value.is_null()) {
    owner_.SetRuntimeAnimatorController(nullptr);
    return true;
  }
  auto* controller = dynamic_cast<RuntimeAnimatorController*>(resolve ? resolve(value) : nullptr);
  if (controller) owner_.SetRuntimeAnimatorController(controller);
  return controller != nullptr;
}

void Animator::ControllerField::CopyField(const ControllerField& original) { owner_.CopyFrom(original.owner_); }

void Animator::CopyFrom(const Animator& original) {
  SetRuntimeAnimatorController(original.controller_.Get());
  // Matched by hash and type: the controller may have gained parameters since the original bound.
  for (Parameter& p : parameters_) {
    for (const Parameter& o : original.parameters_) {
      if (o.hash != p.hash || o.type != p.type) continue;
      p.value = o.value;
      break;
    }
  }
  for (size_t i = 0; i < layers_.size() && i < original.layers_.size(); ++i) layers_[i].weight = original.layers_[i].weight;
}

void Animator::EnterDefaults() {
  Edited();
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller) return;
  for (size_t i = 0; i < layers_.size() && i < controller->Layers().size(); ++i) {
    const AnimatorControllerLayer& layer = controller->Layers()[i];
    LayerState& state = layers_[i];
    state.pending.reset();
    state.current = {};
    state.next = {};
    state.fadeSeconds = state.fadeElapsed = 0;
    for (size_t s = 0; s < layer.states.size(); ++s) {
      if (layer.defaultState.empty() || layer.states[s].name == layer.defaultState) {
        state.current.state = static_cast<int>(s);
        break;
      }
    }
  }
}

// --- parameters ------------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type, const char* action) {
  for (Parameter& p : parameters_) {
    if (p.hash != id) continue;
    if (p.type == type) return &p;
    Debug::LogWarning(std::string(action) + ": parameter '" + p.name + "' is of another type.");
    return nullptr;
  }
  Debug::LogWarning(std::string(action) + ": parameter hash " + std::to_string(id) + " does not exist.");
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int id) const {
  for (const Parameter& p : parameters_)
    if (p.hash == id) return &p;
  return nullptr;
}

void Animator::SetFloat(int id, float value) {
  if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float, "Animator.SetFloat")) p->value = value;
}
float Animator::GetFloat(int id) const {
  const Parameter* p = FindParameter(id);
  return p ? p->value : 0.0F;
}
void Animator::SetInteger(int id, int value) {
  if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int, "Animator.SetInteger"))
    p->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
  const Parameter* p = FindParameter(id);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetBool(int id, bool value) {
  if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool, "Animator.SetBool"))
    p->value = value ? 1.0F : 0.0F;
}
bool Animator::GetBool(int id) const {
  const Parameter* p = FindParameter(id);
  return p && p->value != 0;
}
void Animator::SetTrigger(int id) {
  if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "Animator.SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(int id) {
  if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "Animator.ResetTrigger")) p->value = 0;
}
bool Animator::HasParameter(std::string_view name) const { return FindParameter(StringToHash(name)) != nullptr; }

// --- states ----------------------------------------------------------------------------------

namespace {

const AnimatorStateDesc* StateIn(const RuntimeAnimatorController* controller, int layer, int state) {
  if (!controller || layer < 0 || state < 0 || layer >= static_cast<int>(controller->Layers().size())) return nullptr;
  const auto& states = controller->Layers()[static_cast<size_t>(layer)].states;
  return state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

// Counts the steps that reached code outside the animator (event receivers and handlers), so
// that a caller can tell that what it read before a step still stands.
uint64_t stepsCallingOut = 0;

// The copy a one-event delivery hands its handlers: the event's numbers only, in an event kept
// from delivery to delivery (one a nesting level) whose texts and reference stay empty.
class OneEvent {
 public:
  explicit OneEvent(const AnimationEvent& e) {
    copy_->time = e.time;
    copy_->intParameter = e.intParameter;
    copy_->floatParameter = e.floatParameter;
  }
  const AnimationEvent& operator*() const { return *copy_; }

 private:
  detail::NestedScratch<AnimationEvent> copy_;
};

// Looks the name of the event at `i` up and keeps what it found in the list's keys. A name whose
// handlers all do nothing is kept as unheard, as one nobody registered: calling them changes
// nothing, so neither does passing them by. Either is kept so while no handler is registered.
[[gnu::noinline]] ClipEvents::Key FindKey(const AnimationEventList& events, size_t i) {
  std::vector<int>& keys = events.Keys();
  ClipEvents::Key key = ClipEvents::FindRecent(events[i].functionName);
  if (key && !ClipEvents::DoesSomething(key)) key = {};
  const size_t handlers = ClipEvents::HandlerCount();
  if (key) keys[i] = key.index;
  else
    keys[i] = handlers < static_cast<size_t>(std::numeric_limits<int>::max() - 2) ? -2 - static_cast<int>(handlers) : -1;
  return key;
}

// The delivery key of the event at `i` (the keys sized to the list): the kept one, looked up
// again when not looked up yet or found unheard while fewer handlers were registered.
__attribute__((always_inline)) inline ClipEvents::Key KeyOf(const AnimationEventList& events, size_t i) {
  const int kept = events.Keys()[i];
  if (kept >= 0) return ClipEvents::Key{kept};
  if (kept == -1 || static_cast<size_t>(-2 - kept) != ClipEvents::HandlerCount()) return FindKey(events, i);
  return {};
}

// Whether the window's next event, and no later one, falls in (from, to]; if so, the window is
// moved past it, its next wait bounded by `limit` as FireEvents bounds it.
template <class Window>
__attribute__((always_inline)) inline bool PassOnlyNext(const AnimationEventList& events, Window& window, float from,
                                                        float to, float length, double limit) {
  const size_t count = events.size();
  const size_t at = window.cursor;
  const float base = static_cast<float>(window.pass);
  const float when = base + events[at].time / length;
  if (!(when > from && when <= to)) return false;
  const float after = at + 1 < count ? base + events[at + 1].time / length : 0;
  if (at + 1 < count && after > from && after <= to) return false;
  window.to = to;
  window.cursor = at + 1;
  window.until = at + 1 < count ? std::min(limit, static_cast<double>(after)) : limit;
  return true;
}

// The delivery of the one event at `at` that a window's step passes, by the route kept for its key.
// Mostly the route's one handler is called straight, with the list's own event; otherwise the
// delivery is made with a copy of its numbers. True when what was called, if anything, was a
// contained handler alone (ClipEvents::Reach).
[[gnu::noinline]] void DeliverCopy(SceneObject* target, const AnimationEvent& event, int key, ClipEvents::Route& route) {
  const OneEvent copy(event);
  ClipEvents::Deliver(target, ClipEvents::Key{key}, *copy, route);
}
template <size_t N>
__attribute__((always_inline)) inline bool DeliverOne(SceneObject* target, const AnimationEventList& events, size_t at,
                                                      int key, ClipEvents::Route (&routes)[N]) {
  ++stepsCallingOut;
  ClipEvents::Route& route = routes[static_cast<size_t>(key) % N];
  bool routed;
  bool contained = false;
  // The routed delivery is most of a step that delivers: taken in line.
  [[clang::always_inline]] routed =
      ClipEvents::DeliverRouted(target, ClipEvents::Key{key}, events[at], route, contained);
  if (routed) return contained;
  DeliverCopy(target, events[at], key, route);
  return false;
}

// Whether a behaviour's quiet step stands for a step of its state to `reached`; the clip it was
// armed on is asked apart, as finding the current one may cost a look-up.
__attribute__((always_inline)) inline bool QuietStepArmed(const IStateUpdateBehaviour::QuietStep& q, int fullPathHash,
                                                          float reached) {
  return q.armed() && q.fullPathHash() == fullPathHash && !(q.until() < reached) && q.owner().Get() && *q.slot() == q.tail;
}
__attribute__((always_inline)) inline bool QuietStepClip(const IStateUpdateBehaviour::QuietStep& q,
                                                         const AnimationClip* current) {
  // A layer with no clip is never settled so: the clip's list and length are what is told.
  return current && current == q.clip() && current->Events().data() == q.data() && current->Events().size() == q.size() &&
         current->length() == q.length();
}

}  // namespace

const AnimatorStateDesc* Animator::StateOf(int layer, int state) const { return StateIn(controller_.Get(), layer, state); }

bool Animator::Resolve(int hash, int& layer, int& state) const {
  const RuntimeAnimatorController* controller = controller_.Get();
  if (controller) {
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int l = first; l <= last && l < static_cast<int>(layers_.size()); ++l) {
      const AnimatorControllerLayer& desc = controller->Layers()[static_cast<size_t>(l)];
      for (size_t s = 0; s < desc.states.size(); ++s) {
        if (StringToHash(desc.states[s].name) == hash || PathHash(desc.name, desc.states[s].name) == hash) {
          layer = l;
          state = static_cast<int>(s);
          return true;
        }
      }
    }
  }
  Debug::LogWarning("Animator: state could not be found (hash " + std::to_string(hash) + ", layer " +
                    std::to_string(layer) + ").");
  return false;
}

float Animator::LengthOf(const AnimatorStateDesc& state) { return state.length > 0 ? state.length : 1.0F; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  Edited();
  playbackStopped_ = false;
  int state = -1;
  if (!Resolve(stateNameHash, layer, state)) return;
  layers_[static_cast<size_t>(layer)].pending = Request{state, normalizedTime};
}

void Animator::StartFade(std::string_view stateName, float seconds, bool normalized, int layer, float offset) {
  StartFade(StringToHash(stateName), seconds, normalized, layer, offset);
}

void Animator::StartFade(int stateNameHash, float seconds, bool normalized, int layer, float offset) {
  Edited();
  int state = -1;
  if (!Resolve(stateNameHash, layer, state)) return;
  layers_[static_cast<size_t>(layer)].pending = Request{state, offset, true, seconds, normalized};
}

void Animator::Apply(int layer, const Request& request) {
  LayerState& target = layers_[static_cast<size_t>(layer)];
  const int state = request.state;
  // Whatever a request does, each side's events are looked at afresh.
  target.windows[0] = {};
  target.windows[1] = {};
  // The states that stop playing are told before the new one is entered.
  auto leaveAll = [&] {
    const Playing current = target.current;
    const Playing next = target.fadeSeconds > 0 ? target.next : Playing{};
    Exited(layer, current);
    Exited(layer, next);
  };
  if (!request.fade) {
    const bool same = target.current.state == state && target.fadeSeconds == 0;
    if (request.normalizedTime == kKeepTime && same) return;
    leaveAll();
    target.current.state = state;
    target.current.normalizedTime = request.normalizedTime == kKeepTime ? 0.0F : request.normalizedTime;
    target.next = {};
    target.fadeSeconds = target.fadeElapsed = 0;
    Entered(layer, state);
    return;
  }
  float seconds = request.seconds;
  if (request.normalized) {
    const AnimatorStateDesc* current = StateOf(layer, target.current.state);
    seconds *= current ? LengthAt(layer, *current) : 0.0F;
  }
  const float start = request.normalizedTime == kKeepTime ? 0.0F : request.normalizedTime;
  if (target.current.state < 0 || seconds <= 0) {
    leaveAll();
    target.current = {state, start};
    target.next = {};
    target.fadeSeconds = target.fadeElapsed = 0;
    Entered(layer, state);
    return;
  }
  if (target.fadeSeconds > 0) Exited(layer, target.next);
  target.next = {state, start};
  target.fadeSeconds = seconds;
  target.fadeElapsed = 0;
  Entered(layer, state);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  StartFade(stateName, normalizedTransitionDuration, true, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer,
                                    float normalizedTimeOffset) {
  StartFade(stateName, transitionSeconds, false, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
  StartFade(stateNameHash, normalizedTransitionDuration, true, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float transitionSeconds, int layer, float normalizedTimeOffset) {
  StartFade(stateNameHash, transitionSeconds, false, layer, normalizedTimeOffset);
}

std::string Animator::GetLayerName(int layer) const {
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller || layer < 0 || layer >= static_cast<int>(controller->Layers().size())) return {};
  return controller->Layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i)
    if (GetLayerName(i) == name) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0F;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers_[static_cast<size_t>(layer)].weight = weight;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller || layer < 0 || layer >= static_cast<int>(controller->Layers().size())) return false;
  const AnimatorControllerLayer& desc = controller->Layers()[static_cast<size_t>(layer)];
  for (const AnimatorStateDesc& s : desc.states)
    if (StringToHash(s.name) == stateNameHash || PathHash(desc.name, s.name) == stateNameHash) return true;
  return false;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
  AnimatorStateInfo info;
  const AnimatorStateDesc* state = StateOf(layer, playing.state);
  if (!state) return info;
  info.shortNameHash = StringToHash(state->name);
  info.fullPathHash = PathHash(LayerNameOf(controller_.Get(), layer), state->name);
  info.tagHash = StringToHash(state->tag);
  info.normalizedTime = playing.normalizedTime;
  info.length = LengthAt(layer, *state);
  info.speed = state->speed;
  info.loop = state->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return InfoOf(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  return InfoOf(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[static_cast<size_t>(layer)].fadeSeconds > 0;
}

void Animator::Advance(float deltaSeconds) {
  const float step = deltaSeconds * speed_;
  // Most steps of most layers only move the time on, as planned: those are taken first, in line,
  // and call nothing. So the animation generation they compare is read once, and again after any
  // other step; the controller is read at the first other step and again after each that called
  // out. A plan stands for a live controller: the controller's death or replacement moves the
  // generation.
  uint64_t gen = detail::AnimationGeneration();
  const RuntimeAnimatorController* controller = nullptr;
  bool controllerRead = false;
  // The layers' end is compared as a pointer: no division by a layer's size a step.
  for (int l = 0; layers_.begin() + l < layers_.end(); ++l) {
    LayerState& layer = layers_[static_cast<size_t>(l)];
    if (layer.plan.gen == gen && StepQuietlyAsPlanned(layer, step)) continue;
    if (!controllerRead) {
      controller = controller_.Get();
      controllerRead = true;
    }
    // Then the other planned ones, then those the stamps still allow, then the full step.
    // While the animation generation stays, so do the plan's epoch, controller changes and list
    // stamp: one compare, and the three only when it moved.
    if (controller &&
        (layer.plan.gen == detail::AnimationGeneration() || PlanHolds(layer, *controller)) &&
        StepAsPlanned(l, layer, step, controller)) {
      gen = detail::AnimationGeneration();
      continue;
    }
    LeavePlan(layer);
    if (!(layer.quietArmed && !layer.pending && layer.fadeSeconds <= 0 && controller &&
          StepQuietly(l, layer, step, controller))) {
      AdvanceLayer(l, step);
      controller = controller_.Get();
    }
    if (l < LayerCount()) Plan(l, layers_[static_cast<size_t>(l)]);
    gen = detail::AnimationGeneration();
  }
}

// StepAsPlanned's step that passes no event and ends with the behaviour's quiet step as planned,
// taken only when all of it holds (false, having changed nothing, otherwise): the same float
// work, the same checks and writes, in the same order.
__attribute__((always_inline)) inline bool Animator::StepQuietlyAsPlanned(LayerState& layer, float step) {
  const StepPlan& plan = layer.plan;
  Playing& playing = layer.current;
  const float from = playing.normalizedTime;
  const float to = from + step * plan.speed / plan.length;
  if (!(to > from) || !(static_cast<double>(to) < plan.bound)) return false;
  IStateUpdateBehaviour* update = plan.update;
  // While the step's stamp is the planned one, so is its slot: read from the plan, it is not
  // waited for behind the step itself.
  if (update) {
    const IStateUpdateBehaviour::QuietStep& q = update->quiet;
    if (q.Stamp() != plan.quietEdits || plan.quietUntil < to || !q.owner() || *plan.slot != q.tail) return false;
  }
  playing.normalizedTime = to;
  layer.windows[0].to = to;
  if (update) {
    update->quiet.tail = to;
    *plan.slot = to;
  }
  return true;
}

__attribute__((noinline)) void Animator::AdvanceLayer(int l, float step) {
  LayerState& layer = layers_[static_cast<size_t>(l)];
  DropPlan(layer.plan);
  if (layer.pending) {
    const Request request = *layer.pending;
    layer.pending.reset();
    Apply(l, request);
  }
  AdvanceSide(l, layer, layer.current, false, step);
  EndStep(l, layer, step);
}

// The slot's clip is looked up once a step: the lookup compares names. The current state's is
// kept between steps while the state and the controller stay.
__attribute__((always_inline)) inline void Animator::AdvanceSide(int l, LayerState& layer, Playing& playing, bool next,
                                                                 float step) {
  // The step of an armed window that passes one event, of a registered name, with no receiver
  // here, taken as FireEvents takes it (its go-on path) without its search or its list of
  // copies: the event's numbers are copied, as its handlers read no more.
  auto deliverOne = [this](const AnimatorStateDesc& state, const AnimationClip* clip, float length, float from,
                           float to, EventWindow& window) __attribute__((always_inline)) {
    if (!clip || to <= from || !(from == window.to && clip == window.clip && window.stamp != 0 &&
                                 clip->Events().Stamp() == window.stamp && length == window.length &&
                                 state.loop == window.loop))
      return false;
    const double limit = window.loop ? window.pass + 1 : 1.0;
    if (!(static_cast<double>(to) >= window.until && static_cast<double>(to) < limit) || !eventReceivers_.empty())
      return false;
    const AnimationEventList& events = clip->Events();
    const std::vector<int>& keys = events.Keys();
    const size_t at = window.cursor;
    if (keys.size() != events.size() || at >= events.size() || keys[at] < 0) return false;
    if (!PassOnlyNext(events, window, from, to, length, limit)) return false;
    DeliverOne(GetSceneObject(), events, at, keys[at], routes_);
    return true;
  };
  // The controller is read once for the state and the kept clip (as GetCurrentClip keeps it).
  const RuntimeAnimatorController* controller = controller_.Get();
  const int index = playing.state;
  if (const AnimatorStateDesc* state = StateIn(controller, l, index)) {
    const AnimationClip* clip = next ? ClipOf(l, *state)
                                : layer.clipState == layer.current.state && layer.clipChanges == controller->changes()
                                    ? layer.clip.Get()
                                    : LookUpCurrentClip(l);
    const float length = clip && clip->length() > 0 ? clip->length() : LengthOf(*state);
    const float before = playing.normalizedTime;
    playing.normalizedTime += step * state->speed / length;
    const uint64_t calledOut = stepsCallingOut;
    if (next || !deliverOne(*state, clip, length, before, playing.normalizedTime, layer.windows[0]))
      FireEvents(*state, clip, length, before, playing.normalizedTime, layer.windows[next ? 1 : 0]);
    // The current state's clip as the step began, while nothing outside has run since.
    if (calledOut == stepsCallingOut) {
      UpdateSide(l, playing, next, *state, next ? nullptr : clip, length);
      return;
    }
    // What was called may have edited the controller's lists, moving the state's description.
    if (const AnimatorStateDesc* now = StateIn(controller, l, index)) UpdateSide(l, playing, next, *now, nullptr, length);
  }
}

__attribute__((always_inline)) inline void Animator::UpdateSide(int l, const Playing& playing, bool next,
                                                                const AnimatorStateDesc& state,
                                                                const AnimationClip* kept, float length) {
  if (behaviours_.empty()) return;
  const size_t slot = static_cast<size_t>(l) * 2 + (next ? 1 : 0);
  const UpdateCache& cache = slot < updateCaches_.size() && updateCaches_[slot].state == playing.state
                                 ? updateCaches_[slot]
                                 : UpdateCacheOf(l, next, playing.state, state);
  if (cache.updating.empty()) return;
  const float reached = playing.normalizedTime;
  const int fullPathHash = cache.fullPathHash;
  // Built for the first behaviour called: a quiet step before it changes nothing it holds.
  std::optional<AnimatorStateInfo> info;
  // By index, and only while the behaviours stand: an update may replace the controller.
  const int generation = behaviourGeneration_;
  const std::vector<IStateUpdateBehaviour*>& updating = cache.updating;
  for (size_t i = 0; i < updating.size() && generation == behaviourGeneration_; ++i) {
    IStateUpdateBehaviour* u = updating[i];
    if (IStateUpdateBehaviour::QuietStep& q = u->quiet; QuietStepArmed(q, fullPathHash, reached)) {
      if (QuietStepClip(q, kept ? kept : GetCurrentClip(l))) {
        q.tail = reached;
        *q.slot() = reached;
        continue;
      }
    }
    if (!info) {
      info.emplace();
      info->shortNameHash = cache.shortNameHash;
      info->fullPathHash = fullPathHash;
      info->tagHash = cache.tagHash;
      info->normalizedTime = reached;
      info->length = length;
      info->speed = state.speed;
      info->loop = state.loop;
    }
    u->OnStateUpdate(*this, *info, l);
    kept = nullptr;
  }
}

__attribute__((always_inline)) inline void Animator::EndStep(int l, LayerState& layer, float step) {
  if (layer.fadeSeconds <= 0) {
    // Most layers have no transitions to test.
    const RuntimeAnimatorController* controller = controller_.Get();
    if (controller && !controller->Transitions(l).empty()) TakeTransition(l);
  } else {
    AdvanceSide(l, layer, layer.next, true, step);
    layer.fadeElapsed += step;
    if (layer.fadeElapsed >= layer.fadeSeconds) {
      Exited(l, Playing(layer.current));
      layer.current = layer.next;
      layer.next = {};
      layer.windows[0] = layer.windows[1];
      layer.windows[1] = {};
      layer.fadeSeconds = layer.fadeElapsed = 0;
    }
  }
  // What was called may have replaced the layers. Mostly the stamp, armed or not, still stands.
  if (l >= LayerCount()) return;
  LayerState& now = layers_[static_cast<size_t>(l)];
  if (const RuntimeAnimatorController* controller = controller_.Get();
      !controller || now.quietState != now.current.state || now.quietChanges != controller->changes() ||
      now.quietGeneration != behaviourGeneration_)
    ArmQuiet(l, now);
}

__attribute__((noinline)) void Animator::FinishDelivered(int l, LayerState& layer, float step,
                                                         const RuntimeAnimatorController* controller, int state,
                                                         float length) {
  if (const AnimatorStateDesc* desc = StateIn(controller, l, state))
    UpdateSide(l, layer.current, false, *desc, nullptr, length);
  EndStep(l, layer, step);
}

// Stamps the layer with what its arming depends on, armed or not; a current clip not yet looked
// up for the state (the state faded to has just become current) leaves it unstamped, to be tried
// again at the next full step.
void Animator::ArmQuiet(int l, LayerState& layer) {
  layer.quietArmed = false;
  layer.quietState = std::numeric_limits<int>::min();
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller) return;
  const int s = layer.current.state;
  if (layer.clipState != s || layer.clipChanges != controller->changes()) return;
  layer.quietState = s;
  layer.quietChanges = controller->changes();
  layer.quietGeneration = behaviourGeneration_;
  const AnimatorStateDesc* state = StateIn(controller, l, s);
  if (!state || !controller->Transitions(l).empty()) return;
  IStateUpdateBehaviour* update = nullptr;
  int fullPathHash = 0;
  if (!behaviours_.empty()) {
    const UpdateCache& cache = UpdateCacheOf(l, false, s, *state);
    if (cache.updating.size() > 1) return;
    if (!cache.updating.empty()) update = cache.updating.front();
    fullPathHash = cache.fullPathHash;
  }
  layer.quietFullPathHash = fullPathHash;
  layer.quietUpdate = update;
  layer.quietArmed = true;
}

float Animator::LengthAt(int layer, const AnimatorStateDesc& state) const {
  if (const AnimationClip* clip = ClipOf(layer, state); clip && clip->length() > 0) return clip->length();
  return LengthOf(state);
}

AnimationClip* Animator::ClipOf(int layer, const AnimatorStateDesc& state) const {
  const auto* override = dynamic_cast<const AnimatorOverrideController*>(controller_.Get());
  if (!override) return nullptr;
  const std::string slot = override->StateMotion(layer, state.name);
  return slot.empty() ? nullptr : override->GetClip(slot);
}

// Looked up by name once per state and controller change; GetCurrentClip answers from the kept
// one until then.
AnimationClip* Animator::LookUpCurrentClip(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  const LayerState& playing = layers_[static_cast<size_t>(layer)];
  const RuntimeAnimatorController* controller = controller_.Get();
  const AnimatorStateDesc* state = StateOf(layer, playing.current.state);
  AnimationClip* clip = state ? ClipOf(layer, *state) : nullptr;
  if (controller) {
    playing.clipState = playing.current.state;
    playing.clipChanges = controller->changes();
    playing.clip = clip;
  }
  return clip;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> entries;
  if (AnimationClip* clip = GetCurrentClip(layer)) {
    const LayerState& state = layers_[static_cast<size_t>(layer)];
    // While fading out, the state being left weighs what the fade has not yet taken.
    const float weight = state.fadeSeconds > 0 ? std::clamp(1 - state.fadeElapsed / state.fadeSeconds, 0.0F, 1.0F) : 1.0F;
    entries.push_back({clip, weight});
  }
  return entries;
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const { return GetCurrentClip(layer) ? 1 : 0; }

void Animator::MakeBehaviours() {
  Edited();
  behaviours_.clear();
  stateBehaviours_.clear();
  updateCaches_.clear();
  ++behaviourGeneration_;
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller) return;
  for (const AnimatorBehaviourDesc& desc : controller->Behaviours()) {
    if (!desc.make) continue;
    std::unique_ptr<StateMachineBehaviour> made = desc.make();
    if (!made) continue;
    made->layer_ = desc.layer;
    made->stateName_ = desc.state;
    behaviours_.push_back({std::move(made)});
  }
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours(std::string_view stateName) const {
  std::vector<StateMachineBehaviour*> found;
  for (const BehaviourInstance& b : behaviours_)
    if (b.instance->stateName() == stateName) found.push_back(b.instance.get());
  return found;
}

void Animator::Entered(int layer, int state) {
  const AnimatorStateDesc* desc = StateOf(layer, state);
  if (!desc || behaviours_.empty()) return;
  LayerState& target = layers_[static_cast<size_t>(layer)];
  const Playing& playing = target.fadeSeconds > 0 && target.next.state == state ? target.next : target.current;
  const AnimatorStateInfo info = InfoOf(layer, playing);
  // A behaviour may enter another state; the list is walked by index and the instances stay put.
  FewBehaviours entering;
  for (StateMachineBehaviour* b : BehavioursOn(layer, state, *desc)) entering.Add(b);
  entering.ForEach([&](StateMachineBehaviour* behaviour) { behaviour->OnStateEnter(*this, info, layer); });
}

void Animator::Exited(int layer, const Playing& left) {
  const AnimatorStateDesc* desc = StateOf(layer, left.state);
  if (!desc || behaviours_.empty()) return;
  const AnimatorStateInfo info = InfoOf(layer, left);
  FewBehaviours leaving;
  for (StateMachineBehaviour* b : BehavioursOn(layer, left.state, *desc)) leaving.Add(b);
  leaving.ForEach([&](StateMachineBehaviour* behaviour) { behaviour->OnStateExit(*this, info, layer); });
}

void Animator::AddEventReceiver(std::string functionName, std::function<void(const AnimationEvent&)> receiver) {
  Edited();
  eventReceivers_.emplace_back(std::move(functionName), std::move(receiver));
}

namespace {
constexpr double kMaxPassesPerStep = 64;
}  // namespace

const Animator::UpdateCache& Animator::UpdateCacheOf(int layer, bool next, int state, const AnimatorStateDesc& desc) {
  const size_t slot = static_cast<size_t>(layer) * 2 + (next ? 1 : 0);
  // Sized for every layer at once, so that no later lookup moves a cache in use.
  if (updateCaches_.size() <= slot) updateCaches_.resize(std::max(slot + 1, layers_.size() * 2));
  UpdateCache& cache = updateCaches_[slot];
  if (cache.state == state) return cache;
  cache.state = state;
  cache.shortNameHash = StringToHash(desc.name);
  cache.fullPathHash = PathHash(LayerNameOf(controller_.Get(), layer), desc.name);
  cache.tagHash = StringToHash(desc.tag);
  cache.updating.clear();
  for (StateMachineBehaviour* b : BehavioursOn(layer, state, desc))
    if (auto* u = dynamic_cast<IStateUpdateBehaviour*>(b)) cache.updating.push_back(u);
  return cache;
}

// Found by name once per state while the behaviours and the controller's changes stay: entering,
// leaving and updating a state each ask for them.
const std::vector<StateMachineBehaviour*>& Animator::BehavioursOn(int layer, int state, const AnimatorStateDesc& desc) {
  const RuntimeAnimatorController* controller = controller_.Get();
  const uint64_t changes = controller ? controller->changes() : 0;
  StateBehaviours* kept = nullptr;
  for (StateBehaviours& on : stateBehaviours_) {
    if (on.layer != layer || on.state != state) continue;
    if (on.changes == changes) return on.list;
    kept = &on;
    break;
  }
  if (!kept) kept = &stateBehaviours_.emplace_back();
  kept->layer = layer;
  kept->state = state;
  kept->changes = changes;
  kept->list.clear();
  // Names of a layer's states mostly differ at their end: that is compared first.
  const std::string& name = desc.name;
  for (const BehaviourInstance& b : behaviours_) {
    const std::string& on = b.instance->stateName();
    if (b.instance->layer() == layer && on.size() == name.size() && (name.empty() || on.back() == name.back()) &&
        on == name)
      kept->list.push_back(b.instance.get());
  }
  return kept->list;
}

namespace {

// The copies of one step's passed events, in lists kept from step to step: copying into their
// warm strings allocates nothing once the longest names have been seen. One list a nesting
// level, since a receiver may advance an animator itself.
struct DueEvent {
  AnimationEvent event;
  ClipEvents::Key key;  // its name's, found as it was copied
};
class DueEvents {
 public:
  // `whole`: false when only the event's numbers can be read from the copy: its texts and
  // reference are then left as an earlier copy had them.
  void Add(const AnimationEvent& e, ClipEvents::Key key, bool whole) {
    if (count_ < list_->size()) {
      DueEvent& due = (*list_)[count_];
      if (whole) {
        Copy(e, due.event);
      } else {
        due.event.time = e.time;
        due.event.intParameter = e.intParameter;
        due.event.floatParameter = e.floatParameter;
      }
      due.key = key;
    } else {
      list_->push_back({e, key});
    }
    ++count_;
  }
  bool empty() const { return count_ == 0; }
  const DueEvent* begin() const { return list_->data(); }
  const DueEvent* end() const { return list_->data() + count_; }

 private:
  // As assigning, field by field (the binding stops compiling when the event gains a field): a
  // text found empty where the copy's is empty too is left alone, as hardly any event has one.
  static void Copy(const AnimationEvent& from, AnimationEvent& to) {
    const auto& [time, functionName, stringParameter, intParameter, floatParameter, objectReferenceParameter] = from;
    to.time = time;
    to.functionName = functionName;
    if (!stringParameter.empty() || !to.stringParameter.empty()) to.stringParameter = stringParameter;
    to.intParameter = intParameter;
    to.floatParameter = floatParameter;
    to.objectReferenceParameter = objectReferenceParameter;
  }

  detail::NestedScratch<std::vector<DueEvent>> list_;
  size_t count_ = 0;
};

// Times that never fall (no NaN among them): a pass's events are then met in list order.
bool InTimeOrder(const std::vector<AnimationEvent>& events) {
  for (size_t i = 1; i < events.size(); ++i)
    if (!(events[i - 1].time <= events[i].time)) return false;
  return events.empty() || events.front().time == events.front().time;
}

// Works out, for a window its step has just left in a sorted list, whether a next step from
// where this one ended finds the cursor as it is, and how far it may go and pass nothing: the
// conditions of the full step that do not read the step's end, checked once. The pass must stay
// (a clip that does not loop: it must stay before 1, after which the full step drops the
// cursor).
template <class Window>
void ArmQuickStep(Window& window, const AnimationEventList& events, float length, bool loop) {
  window.stamp = 0;
  const size_t count = events.size();
  if (!window.sorted || !window.cursorValid || window.cursor > count) return;
  const double pass = window.pass;
  const float from = window.to;
  if (loop ? !(pass >= 0 && static_cast<double>(from) >= pass) : !(pass == 0 && from < 1)) return;
  const float base = static_cast<float>(pass);
  auto atOne = [&](const AnimationEvent& e) { return base + e.time / length; };
  if (window.cursor > 0 && atOne(events[window.cursor - 1]) > from) return;
  double until = loop ? pass + 1 : 1.0;
  if (window.cursor < count) {
    const float next = atOne(events[window.cursor]);
    if (!(next > from)) return;
    until = std::min(until, static_cast<double>(next));
  }
  window.stamp = events.Stamp();
  window.loop = loop;
  window.until = until;
}

// Moves an armed window's cursor past the events of (from, to] when each one's name was found
// unheard at the present count of handlers; false, leaving the window, when any is not.
template <class Window>
__attribute__((noinline)) bool PassUnheard(Window& window, const AnimationEventList& events, float from, float to,
                                           double limit) {
  const std::vector<int>& keys = events.Keys();
  const size_t count = events.size();
  const size_t handlers = ClipEvents::HandlerCount();
  if (keys.size() != count || handlers >= static_cast<size_t>(std::numeric_limits<int>::max() - 2)) return false;
  const int none = -2 - static_cast<int>(handlers);
  const float base = static_cast<float>(window.pass);
  size_t end = window.cursor;
  float when = 0;
  for (; end < count; ++end) {
    when = base + events[end].time / window.length;
    if (!(when > from && when <= to) || keys[end] != none) break;
  }
  if (end == window.cursor || (end < count && when > from && when <= to)) return false;
  window.to = to;
  window.cursor = end;
  window.until = end < count ? std::min(limit, static_cast<double>(when)) : limit;
  return true;
}

}  // namespace

void Animator::FireEvents(const AnimatorStateDesc& state, const AnimationClip* clip, float length, float from, float to,
                          EventWindow& window) {
  if (to <= from) return;
  // Most steps go on from the last one, over the list, clip and length it saw, in its pass: the
  // step then starts at the cursor, and passes nothing when it ends before the next event.
  bool goOn = false;
  if (from == window.to && clip == window.clip && window.stamp != 0 && clip->Events().Stamp() == window.stamp &&
      length == window.length && state.loop == window.loop) {
    if (static_cast<double>(to) < window.until) {
      window.to = to;
      return;
    }
    const double limit = window.loop ? window.pass + 1 : 1.0;
    goOn = static_cast<double>(to) < limit;
    // With no receiver here, events whose names were found unheard at the present count of
    // handlers are passed over: a step passing only those moves the cursor and no more.
    if (goOn && eventReceivers_.empty()) {
      // Only worth the call when the first event ahead was found unheard.
      const std::vector<int>& keys = clip->Events().Keys();
      if (window.cursor < keys.size() && keys[window.cursor] < -1 && PassUnheard(window, clip->Events(), from, to, limit))
        return;
    }
  }
  if (!clip || clip->Events().empty()) return;
  const AnimationEventList& events = clip->Events();
  // Nothing runs that could change the list until the deliveries.
  const size_t count = events.size();
  // Each pass of a looping clip passes its events again; a clip that does not loop passes them once.
  // A step over more passes than kMaxPassesPerStep (a clip of almost no length) fires only the
  // last ones: counting every pass would never end.
  double last = window.pass;
  int64_t passes = 1;
  bool resume = goOn;
  if (!goOn) {
    window.stamp = 0;
    // Most steps go on in the pass the last one ended in, over the same list: the pass is then
    // the window's, known without rounding (floor(to) is `pass` exactly when pass <= to < pass + 1).
    const bool samePass = window.cursorValid && from == window.to && window.clip == clip &&
                          window.data == events.data() && window.size == count && window.length == length &&
                          (state.loop ? window.pass >= 0 && static_cast<double>(from) >= window.pass &&
                                            static_cast<double>(to) < window.pass + 1
                                      : window.pass == 0 && from < 1);
    if (!samePass) {
      last = state.loop ? std::floor(static_cast<double>(to)) : 0.0;
      const double span = last - std::max(0.0, std::floor(static_cast<double>(from)));
      passes = span < 0 ? 0 : static_cast<int64_t>(std::min(span, kMaxPassesPerStep - 1)) + 1;
    }
    // The order is taken from the window while the list, its clip and the pass stay.
    if (!samePass && (window.clip != clip || window.data != events.data() || window.size != count ||
        window.length != length || window.pass != last)) {
      window.clip = clip;
      window.data = events.data();
      window.size = count;
      window.length = length;
      window.pass = last;
      window.sorted = length > 0 && InTimeOrder(events);
      window.orderStamp = events.Stamp();
      window.cursorValid = false;
    }
    // A step that starts where the last one of this pass ended starts at its cursor: the times
    // are the same, so the first event past the start is the first one past the last end (and
    // the events either side of it are checked to be so).
    const float base = static_cast<float>(last);
    auto atOne = [&](const AnimationEvent& e) { return base + e.time / length; };
    resume = window.sorted && (samePass || (window.cursorValid && passes == 1 && from == window.to)) &&
             window.cursor <= count && (window.cursor == 0 || !(atOne(events[window.cursor - 1]) > from)) &&
             (window.cursor == count || atOne(events[window.cursor]) > from);
    if (resume && (window.cursor == count || !(atOne(events[window.cursor]) <= to))) {
      window.to = to;
      ArmQuickStep(window, events, length, state.loop);
      return;
    }
  }
  // In a step of one pass, an event's time is `base` on from its own.
  const float base = static_cast<float>(last);
  auto atOne = [&](const AnimationEvent& e) { return base + e.time / length; };
  auto at = [&](const AnimationEvent& e, int64_t k) {
    return static_cast<float>(last - static_cast<double>(passes - 1 - k)) + e.time / length;
  };
  auto passed = [&](const AnimationEvent& e, int64_t k) {
    const float when = at(e, k);
    return when > from && when <= to;
  };
  // Only the events this step passes are copied, as a receiver may change or drop the clip, and
  // of those only the ones someone hears: a name no type registered (or whose handlers all do
  // nothing, FindKey) and no receiver of this animator takes is passed over.
  DueEvents due;
  // Each event's key is found once for the list as stamped; a name nobody hears is kept as none
  // while no handler is registered (-2 - the count of handlers then), as a type may register one
  // yet.
  std::vector<int>& keys = events.Keys();
  if (keys.size() != count) keys.assign(count, -1);
  auto take = [&](size_t i) __attribute__((always_inline)) {
    const AnimationEvent& e = events[i];
    const ClipEvents::Key key = KeyOf(events, i);
    if (!key && std::none_of(eventReceivers_.begin(), eventReceivers_.end(),
                             [&](const auto& r) { return r.first == e.functionName && r.second; }))
      return;
    // The first event reaches its handlers before any other code has run, so with no receiver
    // of this animator about to hear it, only registered handlers read it, and they read no more
    // than its numbers. Any later one may meet a receiver added meanwhile: it is copied whole.
    due.Add(e, key, !(due.empty() && key && eventReceivers_.empty()));
  };
  if (window.sorted) {
    // A pass's times then rise with the events, so the passed ones are one run, found by halves
    // with the same test; the last pass leaves the cursor where its run ends.
    size_t end = 0;
    if (resume) {
      // One pass, on from the cursor.
      end = window.cursor;
      float when = 0;
      for (; end < count; ++end) {
        when = atOne(events[end]);
        if (!(when > from && when <= to)) break;
        take(end);
      }
      if (goOn) {
        // The run ended before `when`, still in the pass: the window stays armed, up to it.
        window.to = to;
        window.cursor = end;
        const double limit = window.loop ? window.pass + 1 : 1.0;
        window.until = end < count ? std::min(limit, static_cast<double>(when)) : limit;
      }
    } else {
      for (int64_t k = 0; k < passes; ++k) {
        auto e = std::partition_point(events.begin(), events.end(),
                                      [&](const AnimationEvent& e) { return !(at(e, k) > from); });
        for (; e != events.end() && passed(*e, k); ++e) take(static_cast<size_t>(e - events.begin()));
        end = static_cast<size_t>(e - events.begin());
      }
    }
    if (!goOn) {
      window.cursorValid = passes > 0;
      window.to = to;
      window.cursor = end;
      ArmQuickStep(window, events, length, state.loop);
    }
  } else {
    window.cursorValid = false;
    for (int64_t k = 0; k < passes; ++k)
      for (size_t i = 0; i < count; ++i)
        if (passed(events[i], k)) take(i);
  }
  if (!due.empty()) ++stepsCallingOut;
  for (const DueEvent& d : due) {
    const AnimationEvent& e = d.event;
    for (const auto& [name, receiver] : eventReceivers_)
      if (name == e.functionName && receiver) receiver(e);
    ClipEvents::Deliver(GetSceneObject(), d.key ? d.key : ClipEvents::FindRecent(e.functionName), e);
  }
}

// The full step of a layer armed by ArmQuiet, taken when it would call nothing: its state and
// clip as stamped, its window's step armed and passing no event, or only events nobody hears,
// and the state's updating behaviour's quiet step holding. Everything is tested before anything
// is written. A step whose window passes one heard event and nothing else (the full step's
// one-event delivery) is taken up to the delivery alike; after it, the full step's rest is the
// stamped behaviour's quiet step while the stamp, the layers and the lack of a fade still stand,
// and is taken out of line otherwise. Out of line itself: most steps are planned, and in line its
// look-up of the state would cost every planned step a counter of its own.
__attribute__((noinline)) bool Animator::StepQuietly(int l, LayerState& layer, float step,
                                                      const RuntimeAnimatorController*& controller) {
  Playing& playing = layer.current;
  // While the state and the controller's changes stay as stamped, so do the state's place in
  // the controller (every edit of the states counts a change), the kept clip (looked up again
  // only for another state or change), the updating behaviours (made anew only with the layers)
  // and the lack of transitions.
  if (layer.quietState != playing.state || layer.quietChanges != controller->changes()) return false;
  const AnimatorStateDesc* state =
      &controller->Layers()[static_cast<size_t>(l)].states[static_cast<size_t>(playing.state)];
  const AnimationClip* clip = layer.clip.Get();
  if (!clip) return false;
  const float length = clip->length() > 0 ? clip->length() : LengthOf(*state);
  const float from = playing.normalizedTime;
  const float to = from + step * state->speed / length;
  EventWindow& window = layer.windows[0];
  const AnimationEventList& events = clip->Events();
  bool unheard = false;
  bool heard = false;
  bool passEnds = false;
  double limit = 0;
  // As FireEvents tests it (a time that is not a number goes on to the window).
  const bool forward = !(to <= from);
  if (forward) {
    // A step reaching an event is told first.
    if (!(static_cast<double>(to) < window.until)) {
      limit = window.loop ? window.pass + 1 : 1.0;
      if (!eventReceivers_.empty()) return false;
      if (!(static_cast<double>(to) < limit)) {
        passEnds = true;
      } else {
        if (!(window.cursor < events.Keys().size()) || events.Keys().size() != events.size()) return false;
        if (KeyOf(events, window.cursor)) heard = true;
        else if (events.Keys()[window.cursor] < -1) unheard = true;
        else return false;
      }
    }
    // An armed window's stamp is never 0.
    if (!(from == window.to && clip == window.clip && events.Stamp() == window.stamp && length == window.length &&
          state->loop == window.loop))
      return false;
  }
  if (passEnds) return StepOverPassEnd(l, layer, step, controller, clip, from, to, limit);
  if (heard) {
    const size_t at = window.cursor;  // below the keys' count, tested above
    if (!PassOnlyNext(events, window, from, to, length, limit)) return false;
    playing.normalizedTime = to;
    DeliverAndFinish(l, layer, step, controller, length, events, at);
    return true;
  }
  IStateUpdateBehaviour* update = layer.quietUpdate;
  if (update) {
    const IStateUpdateBehaviour::QuietStep& q = update->quiet;
    if (!(QuietStepArmed(q, layer.quietFullPathHash, to) && QuietStepClip(q, clip))) return false;
  }
  if (unheard) {
    // Mostly one event is passed; PassUnheard takes any other case alike.
    const std::vector<int>& keys = events.Keys();
    const size_t count = events.size();
    const size_t at = window.cursor;  // below the keys' count, tested above
    const size_t handlers = ClipEvents::HandlerCount();
    const float base = static_cast<float>(window.pass);
    auto atOne = [&](size_t i) { return base + events[i].time / window.length; };
    if (keys.size() == count && handlers < static_cast<size_t>(std::numeric_limits<int>::max() - 2) &&
        keys[at] == -2 - static_cast<int>(handlers) && atOne(at) > from && atOne(at) <= to &&
        !(at + 1 < count && atOne(at + 1) > from && atOne(at + 1) <= to)) {
      const float after = at + 1 < count ? atOne(at + 1) : 0;
      window.to = to;
      window.cursor = at + 1;
      window.until = at + 1 < count ? std::min(limit, static_cast<double>(after)) : limit;
    } else if (!PassUnheard(window, events, from, to, limit)) {
      return false;
    }
  }
  playing.normalizedTime = to;
  if (forward && !unheard) window.to = to;
  if (update) {
    IStateUpdateBehaviour::QuietStep& q = update->quiet;
    q.tail = to;
    *q.slot() = to;
  }
  return true;
}

// The one delivery of a quiet step that has moved its window and time on, and the rest of the
// full step after it: the stamped behaviour's quiet step while the stamp, the layers and the
// lack of a fade still stand, else out of line.
__attribute__((always_inline)) inline void Animator::DeliverAndFinish(int l, LayerState& layer, float step,
                                                                     const RuntimeAnimatorController*& controller,
                                                                     float length, const AnimationEventList& events,
                                                                     size_t at) {
  const RuntimeAnimatorController* before = controller;
  Playing& playing = layer.current;
  const int state = playing.state;
  DeliverOne(GetSceneObject(), events, at, events.Keys()[at], routes_);
  controller = controller_.Get();
  if (layer.quietArmed && controller && l < LayerCount() && &layers_[static_cast<size_t>(l)] == &layer &&
      layer.quietState == playing.state && layer.quietChanges == controller->changes() &&
      layer.quietGeneration == behaviourGeneration_ && layer.fadeSeconds <= 0) {
    IStateUpdateBehaviour* update = layer.quietUpdate;
    if (!update) return;
    IStateUpdateBehaviour::QuietStep& q = update->quiet;
    const float reached = playing.normalizedTime;
    if (QuietStepArmed(q, layer.quietFullPathHash, reached)) {
      // As GetCurrentClip answers, the layer and the controller known.
      const AnimationClip* current = layer.clipState == playing.state && layer.clipChanges == controller->changes()
                                         ? layer.clip.Get()
                                         : LookUpCurrentClip(l);
      if (QuietStepClip(q, current)) {
        q.tail = reached;
        *q.slot() = reached;
        return;
      }
    }
  }
  FinishDelivered(l, layer, step, before, state, length);
  controller = controller_.Get();
}

// A looping state's step over the end of its window's pass, as the full step takes it: the
// pass's events left and the next pass's first ones are passed, and the window armed anew in
// the next pass. Taken when the list's order is known for its stamp and at most one of the
// passed events is heard; false, having changed nothing but the keys found, otherwise.
__attribute__((noinline)) bool Animator::StepOverPassEnd(int l, LayerState& layer, float step,
                                                        const RuntimeAnimatorController*& controller,
                                                        const AnimationClip* clip, float from, float to,
                                                        double limit) {
  EventWindow& window = layer.windows[0];
  const AnimationEventList& events = clip->Events();
  const size_t count = events.size();
  const float length = window.length;
  // The full step counts two passes then: the window's and the next.
  if (!window.loop || !window.sorted || window.orderStamp != events.Stamp() || count == 0 ||
      events.Keys().size() != count || window.cursor > count || !(window.pass >= 0) ||
      !(static_cast<double>(from) >= window.pass) || !(static_cast<double>(from) < limit) ||
      !(static_cast<double>(to) < limit + 1))
    return false;
  const float base = static_cast<float>(window.pass);
  const float nextBase = static_cast<float>(limit);
  auto passed = [&](float when) { return when > from && when <= to; };
  // The cursor stands where the full step's search of the pass starts.
  size_t at = window.cursor;
  if ((at > 0 && base + events[at - 1].time / length > from) || (at < count && !(base + events[at].time / length > from)))
    return false;
  size_t heardAt = count;
  int heard = 0;
  auto take = [&](size_t i) {
    if (KeyOf(events, i)) {
      ++heard;
      heardAt = i;
    }
  };
  for (; at < count && passed(base + events[at].time / length); ++at) take(at);
  size_t end = 0;
  while (end < count && !(nextBase + events[end].time / length > from)) ++end;
  for (; end < count && passed(nextBase + events[end].time / length); ++end) take(end);
  if (heard > 1) return false;
  EventWindow moved = window;
  moved.pass = limit;
  moved.cursorValid = true;
  moved.to = to;
  moved.cursor = end;
  ArmQuickStep(moved, events, length, true);
  Playing& playing = layer.current;
  IStateUpdateBehaviour* update = layer.quietUpdate;
  if (heard == 0) {
    if (update) {
      IStateUpdateBehaviour::QuietStep& q = update->quiet;
      if (!(QuietStepArmed(q, layer.quietFullPathHash, to) && QuietStepClip(q, clip))) return false;
      window = moved;
      playing.normalizedTime = to;
      q.tail = to;
      *q.slot() = to;
      return true;
    }
    window = moved;
    playing.normalizedTime = to;
    return true;
  }
  window = moved;
  playing.normalizedTime = to;
  DeliverAndFinish(l, layer, step, controller, length, events, heardAt);
  return true;
}

// Below the plan's `second`, a step from the window's end on that reaches `until` passes the
// cursor's event alone (it then lies past the window's end and in the pass, and the next one, if
// any, comes strictly later); no such step when -infinity. `after` is set to that next event's
// time when there is one.
template <class Window>
__attribute__((always_inline)) inline double SecondBound(const Window& window, const AnimationEventList& events,
                                                         double limit, float& after) {
  const size_t count = events.size();
  const size_t at = window.cursor;
  if (!(at < count) || events.Keys().size() != count) return -std::numeric_limits<double>::infinity();
  const float base = static_cast<float>(window.pass);
  const float when = base + events[at].time / window.length;
  if (!(when > window.to) || !(static_cast<double>(when) < limit) || static_cast<double>(when) != window.until)
    return -std::numeric_limits<double>::infinity();
  if (!(at + 1 < count)) return limit;
  after = base + events[at + 1].time / window.length;
  return after > when ? std::min(limit, static_cast<double>(after)) : -std::numeric_limits<double>::infinity();
}

// SecondBound of a planned window whose cursor has just moved past its event, up to `until` set
// to the bound it had: the event now at the cursor comes at `after` as found then, so of the
// bound's tests only the one of the pass's end is left to make.
// The window's size is the list's: it was armed on the list as stamped.
template <class Window>
__attribute__((always_inline)) inline double SecondOnward(const Window& window, const AnimationEventList& events,
                                                          double limit, float& after) {
  const size_t count = window.size;
  const size_t at = window.cursor;
  const float when = after;
  if (!(at < count) || !(static_cast<double>(when) < limit)) return -std::numeric_limits<double>::infinity();
  if (!(at + 1 < count)) return limit;
  after = static_cast<float>(window.pass) + events[at + 1].time / window.length;
  return after > when ? std::min(limit, static_cast<double>(after)) : -std::numeric_limits<double>::infinity();
}

// Whether every event of an armed window's list, in time order as stamped, is found unheard at
// the present count of handlers; if so, each one's time over the length is kept in `over`.
template <class Window>
bool MuteList(const Window& window, const AnimationEventList& events, float length, std::vector<float>& over) {
  const size_t count = events.size();
  const size_t handlers = ClipEvents::HandlerCount();
  if (!window.sorted || window.orderStamp != events.Stamp() || count == 0 || events.Keys().size() != count ||
      handlers >= static_cast<size_t>(std::numeric_limits<int>::max() - 2))
    return false;
  const int none = -2 - static_cast<int>(handlers);
  for (size_t i = 0; i < count; ++i)
    if (events.Keys()[i] >= 0 || KeyOf(events, i) || events.Keys()[i] != none) return false;
  over.resize(count);
  for (size_t i = 0; i < count; ++i) over[i] = events[i].time / length;
  return true;
}

// Plans the layer's next steps when a quiet step could take them: its armed window and kept clip
// as stamped, read once. The plan holds while this animator's epoch (moved by every request,
// binding, receiver and full step), the controller's changes and the clip's life, length and
// list stamp stay (the generation tells), and each step checks the behaviour's quiet step, which
// others may move.
void Animator::Plan(int l, LayerState& layer) {
  StepPlan& plan = layer.plan;
  DropPlan(plan);
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller || !layer.quietArmed || layer.pending || layer.fadeSeconds > 0 || !eventReceivers_.empty() ||
      layer.quietState != layer.current.state || layer.quietChanges != controller->changes() ||
      layer.quietGeneration != behaviourGeneration_)
    return;
  const AnimationClip* clip = layer.clip.Get();
  if (!clip) return;
  const AnimatorStateDesc& state =
      controller->Layers()[static_cast<size_t>(l)].states[static_cast<size_t>(layer.current.state)];
  const float length = clip->length() > 0 ? clip->length() : LengthOf(state);
  const EventWindow& window = layer.windows[0];
  const AnimationEventList& events = clip->Events();
  if (!(window.stamp != 0 && window.to == layer.current.normalizedTime && window.clip == clip &&
        window.stamp == events.Stamp() && window.length == length && window.loop == state.loop))
    return;
  plan.changes = controller->changes();
  plan.clip = clip;
  plan.stamp = events.Stamp();
  plan.rawLength = clip->length();
  plan.length = length;
  plan.speed = state.speed;
  plan.fullPathHash = layer.quietFullPathHash;
  plan.update = layer.quietUpdate;
  plan.quietEdits = 0;
  if (plan.update) TellQuiet(plan, plan.update->quiet);
  plan.limit = window.loop ? window.pass + 1 : 1.0;
  plan.second = SecondBound(window, events, plan.limit, plan.after);
  plan.handlers = ClipEvents::HandlerCount();
  plan.mute = MuteList(window, events, length, plan.over);
  plan.bound = plan.mute ? plan.limit : window.until;
  plan.epoch = epoch_;
  plan.gen = detail::AnimationGeneration();
}

// The checks the generation stands for, made again once it moved: this animator's epoch, the
// controller's changes, the planned clip's length and list stamp, with the clip alive, and the
// count of handlers (a mute plan's events stay unheard while it stays).
[[gnu::noinline]] bool Animator::PlanHolds(LayerState& layer, const RuntimeAnimatorController& controller) {
  StepPlan& plan = layer.plan;
  if (!(plan.epoch == epoch_ && plan.changes == controller.changes() && layer.clip &&
        plan.clip->length() == plan.rawLength && plan.clip->Events().Stamp() == plan.stamp &&
        plan.handlers == ClipEvents::HandlerCount()))
    return false;
  plan.gen = detail::AnimationGeneration();
  return true;
}

// What of the behaviour's quiet step stays with its edits, read for the plan: whether it is armed
// on the plan's state and clip (kept as its edits' stamp, none when not), and its time.
void Animator::TellQuiet(StepPlan& plan, const IStateUpdateBehaviour::QuietStep& q) {
  plan.quietEdits = 0;
  if (!(q.armed() && q.fullPathHash() == plan.fullPathHash && QuietStepClip(q, plan.clip))) return;
  plan.quietEdits = q.Stamp();
  plan.slot = q.slot();
  plan.quietUntil = q.until();
}

// Whether the planned behaviour's quiet step stands for a step to `reached` of the plan's clip,
// which is the layer's, alive, of the plan's length and list: while the step's edits stay as
// planned, only its time, owner and slot are read.
__attribute__((always_inline)) inline bool Animator::QuietHolds(StepPlan& plan, float reached) {
  IStateUpdateBehaviour* update = plan.update;
  if (!update) return true;
  const IStateUpdateBehaviour::QuietStep& q = update->quiet;
  if (q.Stamp() != plan.quietEdits) [[unlikely]] {
    TellQuiet(plan, q);
    if (plan.quietEdits == 0) return false;
  }
  return !(plan.quietUntil < reached) && q.owner() && *q.slot() == q.tail;
}

// A planned step that has called nothing, finished as the full step would when the behaviour's
// quiet step does not hold: the update, with the clip as kept, and what follows it.
__attribute__((noinline)) void Animator::FinishPlanned(int l, LayerState& layer, float step,
                                                      const RuntimeAnimatorController*& controller) {
  StepPlan& plan = layer.plan;
  const uint64_t epoch = plan.epoch;
  // A mute plan's window is brought up to date by the caller.
  const bool mute = plan.mute;
  DropPlan(plan);
  const EventWindow& window = layer.windows[0];
  const float reached = layer.current.normalizedTime;
  const size_t cursor = window.cursor;
  const double until = window.until;
  const AnimatorStateDesc& state =
      controller->Layers()[static_cast<size_t>(l)].states[static_cast<size_t>(layer.current.state)];
  UpdateSide(l, layer.current, false, state, plan.clip, plan.length);
  EndStep(l, layer, step);
  controller = controller_.Get();
  // Nothing asked of the animator, no change of the controller and no step of the layer
  // meanwhile: the plan, read from what stayed, stands as it was.
  if (epoch_ == epoch && controller && controller->changes() == plan.changes && layer.current.normalizedTime == reached &&
      window.to == reached && window.cursor == cursor && window.until == until && window.stamp == plan.stamp) {
    // The generation may have moved meanwhile: the next step finds what it stands for again.
    plan.epoch = epoch;
    plan.mute = mute;
    return;
  }
  if (l < LayerCount()) Plan(l, layers_[static_cast<size_t>(l)]);
}

// A planned step: one that passes no event, or the cursor's event alone in the pass. False,
// having changed nothing but the keys found, when the plan does not hold or covers no such step.
__attribute__((always_inline)) inline bool Animator::StepAsPlanned(int l, LayerState& layer, float step,
                                                                  const RuntimeAnimatorController*& controller) {
  StepPlan& plan = layer.plan;
  // The clip's life, length and list stamp are the generation's (see Advance).
  const AnimationEventList& events = plan.clip->Events();
  Playing& playing = layer.current;
  EventWindow& window = layer.windows[0];
  const float from = playing.normalizedTime;
  const float to = from + step * plan.speed / plan.length;
  if (!(to > from)) return false;
  IStateUpdateBehaviour* update = plan.update;
  // A step that delivers nothing ends with the behaviour's quiet step, or calls it in line.
  auto endQuietly = [&](float reached) __attribute__((always_inline)) {
    if (!QuietHolds(plan, reached)) {
      if (plan.mute) SettleMute(layer);
      FinishPlanned(l, layer, step, controller);
      return true;
    }
    if (update) {
      update->quiet.tail = reached;
      *update->quiet.slot() = reached;
    }
    return true;
  };
  if (static_cast<double>(to) < plan.bound) {
    playing.normalizedTime = to;
    window.to = to;
    return endQuietly(to);
  }
  // A mute plan's step reaches the pass's end (its bound): mostly it goes over it, else it is taken
  // as the steps passing each event take it, from the window as they leave it.
  if (plan.mute) {
    if (StepOverPassEndMute(layer, from, to)) return endQuietly(to);
    SettleMute(layer);
    plan.second = SecondBound(window, events, plan.limit, plan.after);
  }
  if (!(static_cast<double>(to) < plan.second))
    return static_cast<double>(to) >= plan.limit && StepOverPassEndAsPlanned(l, layer, step, controller, from, to);
  // The cursor's event alone is passed.
  const size_t at = window.cursor;
  // Heard, or found unheard at the present count of handlers, as KeyOf tells; looked up otherwise,
  // and left to the full step when found unheard without a count to keep.
  const int kept = events.Keys()[at];
  bool heard = kept >= 0;
  if (!heard && !(kept < -1 && static_cast<size_t>(-2 - kept) == ClipEvents::HandlerCount())) {
    heard = static_cast<bool>(FindKey(events, at));
    if (!heard && events.Keys()[at] == -1) return false;
  }
  window.to = to;
  window.cursor = at + 1;
  window.until = plan.second;
  if (!plan.mute) plan.bound = window.until;
  plan.second = SecondOnward(window, events, plan.limit, plan.after);
  playing.normalizedTime = to;
  if (!heard) return endQuietly(to);
  DeliverAsPlanned(l, layer, step, controller, events, at);
  return true;
}

// The delivery of a planned step that has moved its window and time on, and the rest of the full
// step after it: the behaviour's quiet step while the plan holds, else out of line.
__attribute__((always_inline)) inline void Animator::DeliverAsPlanned(int l, LayerState& layer, float step,
                                                                     const RuntimeAnimatorController*& controller,
                                                                     const AnimationEventList& events, size_t at) {
  StepPlan& plan = layer.plan;
  Playing& playing = layer.current;
  IStateUpdateBehaviour* update = plan.update;
  // For the rest of the full step, should it be needed.
  const RuntimeAnimatorController* before = controller;
  const int state = playing.state;
  // The plan holds at the generation as the step began.
  const uint64_t gen = plan.gen;
  const float length = plan.length;
  const bool contained = DeliverOne(GetSceneObject(), events, at, events.Keys()[at], routes_);
  // A contained handler moved nothing the plan read, nor the controller. After any other, unless
  // something was asked of an animator, a controller or list was edited, or the layer was stepped
  // in full meanwhile, the layer, its state and kept clip are as planned.
  if (!contained) controller = controller_.Get();
  if (contained || (controller && plan.gen == gen && detail::AnimationGeneration() == gen)) [[likely]] {
    if (!update) return;
    const float reached = playing.normalizedTime;
    // The clip lives, with its length and list as planned (the generation stayed): only the
    // quiet step's time, owner and slot are left to read.
    if (QuietHolds(plan, reached)) {
      update->quiet.tail = reached;
      *update->quiet.slot() = reached;
      return;
    }
  }
  FinishDelivered(l, layer, step, before, state, length);
  controller = controller_.Get();
}

// A planned step over the end of a looping state's pass with none of the pass's events left
// ahead, as StepOverPassEnd takes it: the next pass's first events are passed, at most one of
// them heard, and the window and the plan go on in the next pass. False, having changed nothing
// but the keys found, otherwise.
__attribute__((noinline)) bool Animator::StepOverPassEndAsPlanned(int l, LayerState& layer, float step,
                                                                 const RuntimeAnimatorController*& controller,
                                                                 float from, float to) {
  StepPlan& plan = layer.plan;
  EventWindow& window = layer.windows[0];
  const AnimationEventList& events = plan.clip->Events();
  const size_t count = events.size();
  const float length = window.length;
  const double limit = plan.limit;
  if (!window.loop || !window.sorted || window.orderStamp != events.Stamp() || count == 0 ||
      events.Keys().size() != count || window.cursor != count || !(window.pass >= 0) ||
      !(static_cast<double>(from) >= window.pass) || !(static_cast<double>(from) < limit) ||
      !(static_cast<double>(to) < limit + 1) ||
      static_cast<float>(window.pass) + events[count - 1].time / length > from)
    return false;
  const float nextBase = static_cast<float>(limit);
  size_t end = 0;
  while (end < count && !(nextBase + events[end].time / length > from)) ++end;
  size_t heardAt = count;
  int heard = 0;
  for (; end < count; ++end) {
    const float when = nextBase + events[end].time / length;
    if (!(when > from && when <= to)) break;
    if (KeyOf(events, end)) {
      ++heard;
      heardAt = end;
    }
  }
  if (heard > 1 || (heard == 0 && !QuietHolds(plan, to))) return false;
  window.pass = limit;
  window.cursorValid = true;
  window.to = to;
  window.cursor = end;
  // In line: what it finds of the cursor's event is what SecondBound reads again below.
  [[clang::always_inline]] ArmQuickStep(window, events, length, true);
  // Unarmed, the window is for the full step from now on.
  if (window.stamp == 0) DropPlan(plan);
  plan.limit = window.pass + 1;
  plan.second = SecondBound(window, events, plan.limit, plan.after);
  plan.bound = plan.mute ? plan.limit : window.until;
  Playing& playing = layer.current;
  playing.normalizedTime = to;
  if (heard == 0) {
    if (IStateUpdateBehaviour* update = plan.update) {
      update->quiet.tail = to;
      *update->quiet.slot() = to;
    }
    return true;
  }
  DeliverAsPlanned(l, layer, step, controller, events, heardAt);
  return true;
}

// Brings a mute plan's window up to its end: the cursor past the events up to it, as the steps
// passing each in turn would have left it. While the window's end is before `until`, it is.
void Animator::SettleMute(LayerState& layer) {
  EventWindow& window = layer.windows[0];
  if (static_cast<double>(window.to) < window.until) return;
  const std::vector<float>& over = layer.plan.over;
  const size_t count = over.size();
  const float base = static_cast<float>(window.pass);
  size_t at = window.cursor;
  // The times rise with the events: mostly, all of the pass's are behind.
  if (count > 0 && base + over[count - 1] <= window.to) at = count;
  else
    while (at < count && base + over[at] <= window.to) ++at;
  window.cursor = at;
  const double limit = window.loop ? window.pass + 1 : 1.0;
  window.until = at < count ? std::min(limit, static_cast<double>(base + over[at])) : limit;
}

// A mute plan's step over the end of its looping state's pass, as StepOverPassEndAsPlanned takes
// it when it passes no heard event: the window goes on in the next pass, its cursor at the
// pass's start and left behind as the steps in the pass leave it. False, having changed nothing,
// when that step would not be taken so; the quiet step is the caller's.
bool Animator::StepOverPassEndMute(LayerState& layer, float from, float to) {
  StepPlan& plan = layer.plan;
  EventWindow& window = layer.windows[0];
  const std::vector<float>& over = plan.over;
  const size_t count = over.size();
  const double limit = plan.limit;
  if (!window.loop || count == 0 || !(window.pass >= 0) || !(static_cast<double>(from) >= window.pass) ||
      !(static_cast<double>(from) < limit) || !(static_cast<double>(to) < limit + 1) ||
      static_cast<float>(window.pass) + over[count - 1] > from || !QuietHolds(plan, to))
    return false;
  window.pass = limit;
  window.cursorValid = true;
  window.to = to;
  window.cursor = 0;
  window.until = std::min(limit + 1, static_cast<double>(static_cast<float>(limit) + over[0]));
  plan.limit = limit + 1;
  plan.bound = plan.limit;
  layer.current.normalizedTime = to;
  return true;
}

bool Animator::ConditionsHold(const AnimatorTransitionDesc& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Parameter* p = FindParameter(StringToHash(c.parameter));
    if (!p) return false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (p->value == 0) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p->value != 0) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(p->value > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(p->value < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (p->value != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (p->value == c.threshold) return false;
        break;
    }
  }
  return true;
}

void Animator::TakeTransition(int layer) {
  const RuntimeAnimatorController* controller = controller_.Get();
  if (!controller) return;
  const std::vector<AnimatorTransitionDesc>& transitions = controller->Transitions(layer);
  if (transitions.empty()) return;
  const LayerState& state = layers_[static_cast<size_t>(layer)];
  const AnimatorStateDesc* current = StateOf(layer, state.current.state);
  // Transitions from any state are tried first, then those of the state playing.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransitionDesc& t : transitions) {
      const bool any = t.from.empty();
      if (pass == 0 ? !any : any) continue;
      if (any && current && current->name == t.to) continue;
      if (!any && (!current || current->name != t.from)) continue;
      if (t.conditions.empty() && !t.hasExitTime) continue;
      if (t.hasExitTime && state.current.normalizedTime < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      for (const AnimatorCondition& c : t.conditions)
        for (Parameter& p : parameters_)
          if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.value = 0;
      const AnimatorTransitionDesc taken = t;  // entering may change the controller's lists
      // A transition the machine takes itself starts in this evaluation, not the next.
      int to = -1;
      if (Resolve(StringToHash(taken.to), layer, to)) Apply(layer, Request{to, kKeepTime, true, taken.duration, false});
      return;
    }
  }
}

void Animator::OnEnable() {
  if (layers_.empty() && controller_) Rebind();
  detail::AnimationPhase::Get().Enter(*this);
}

void Animator::OnDisable() {
  detail::AnimationPhase::Get().Leave(*this);
  if (!keepStateOnDisable_) EnterDefaults();
}

void Animator::AdvanceAnimation() {
  if (playbackStopped_) return;
  Advance(updateMode_ == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace engine
