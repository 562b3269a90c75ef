#include "battle/presentation/ActorStateMachineBehaviour.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/actors/ActorAnimation.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/ClipEvents.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorStateMachineWork);

namespace {

using MethodType = ActorStateMachineBehaviour::MethodType;

// The relayed event with only the parameter its handler takes; delivered by key, so it carries
// no name.
engine::AnimationEvent Relayed(const engine::AnimationEvent& e, MethodType type) {
  engine::AnimationEvent relayed;
  relayed.time = e.time;
  switch (type) {
    case MethodType::Int:
      relayed.intParameter = e.intParameter;
      break;
    case MethodType::Float:
      relayed.floatParameter = e.floatParameter;
      break;
    case MethodType::String:
      relayed.stringParameter = e.stringParameter;
      break;
    default:
      break;
  }
  return relayed;
}

// One entry of the table, found by the clip's own name so that no "Call" text is built.
struct Relay {
  std::string_view plain;
  const std::string* relayedName = nullptr;
  ActorStateMachineBehaviour::MethodInfo info;
  mutable engine::ClipEvents::Key key;

  engine::ClipEvents::Key Key() const {
    // The handlers register at start-up; until one does the name is looked up again.
    if (!key) key = engine::ClipEvents::Find(*relayedName);
    return key;
  }
};

const std::vector<Relay>& Relays() {
  static const std::vector<Relay> relays = [] {
    std::vector<Relay> built;
    for (const auto& [name, info] : ActorStateMachineBehaviour::methodDic())
      built.push_back({std::string_view(name).substr(4), &name, info, {}});
    return built;
  }();
  return relays;
}

const Relay* FindRelay(std::string_view plain) {
  for (const Relay& relay : Relays())
    if (relay.plain == plain) return &relay;
  return nullptr;
}

}  // namespace

const std::map<std::string, ActorStateMachineBehaviour::MethodInfo, std::less<>>& ActorStateMachineBehaviour::methodDic() {
  static const std::map<std::string, MethodInfo, std::less<>> table = {
      {"CallOnAnimationHit", {MethodType::None, true}},
      {"CallOnAnimationShift", {MethodType::None, true}},
      {"CallOnAnimationShiftEx", {MethodType::Int, true}},
      {"CallOnAnimationGainChain", {MethodType::None, true}},
      {"CallOnAnimationGainChainEx", {MethodType::Int, true}},
      {"CallOnAnimationActivateTrailOfWeapon", {MethodType::None, true}},
      {"CallOnAnimationActivateTrailOfWeaponEx", {MethodType::Int, true}},
      {"CallOnAnimationActivateTrailOfWeaponDistort", {MethodType::None, true}},
      {"CallOnAnimationDeactivateTrailOfWeapon", {MethodType::None, true}},
      {"CallOnAnimationStopSmoothlyTrailOfWeapon", {MethodType::None, true}},
      {"CallOnActiveAbsorbPosition", {MethodType::None, true}},
      {"CallOnDeactiveAbsorbPosition", {MethodType::None, true}},
      {"CallOnBalancerMode", {MethodType::Int, true}},
  };
  return table;
}

void ActorStateMachineBehaviour::AddToStates(engine::RuntimeAnimatorController& controller, int layer) {
  const auto& layers = controller.Layers();
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return;
  for (const engine::AnimatorStateDesc& state : layers[static_cast<size_t>(layer)].states)
    controller.AddBehaviour({layer, state.name, [] { return std::make_unique<ActorStateMachineBehaviour>(); }});
}

void ActorStateMachineBehaviour::WorkStandby(engine::Animator& animator) {
  if (_work) return;
  engine::SceneObject* o = animator.GetSceneObject();
  ActorStateMachineWork* work = o->GetComponent<ActorStateMachineWork>();
  _work = work ? work : o->AddComponent<ActorStateMachineWork>();
}

ActorAnimatorReceiver* ActorStateMachineBehaviour::animatorReceiver() {
  if (!receiverLooked_ && _work) {
    receiverLooked_ = true;
    receiver_ = _work->GetSceneObject()->GetComponent<ActorAnimatorReceiver>();
  }
  return receiver_.Get();
}

MotionState ActorStateMachineBehaviour::StateOf(int fullPathHash) {
  // A behaviour sits on one state: its hash hardly ever changes.
  if (!stateKnown_ || fullPathHash != stateHash_) {
    stateKnown_ = true;
    stateHash_ = fullPathHash;
    state_ = ActorAnimation::HashToState(fullPathHash);
  }
  return state_;
}

bool ActorStateMachineBehaviour::SortAnew(const engine::AnimationClip& clip) {
  const auto& events = clip.Events();
  cursorValid_ = false;
  sortedClip_ = &clip;
  sortedLength_ = clip.length();
  sortedData_ = events.data();
  sortedSize_ = events.size();
  // A time that is not a number leaves the list unsorted, so it is tested event by event.
  sorted_ = std::adjacent_find(events.begin(), events.end(), [](const engine::AnimationEvent& a,
                                                                const engine::AnimationEvent& b) {
              return !(a.time <= b.time);
            }) == events.end();
  return sorted_;
}

void ActorStateMachineBehaviour::Arm() {
  ActorStateMachineWork* work = _work.Get();
  // Exactly when the quiet update below settles a step without looking at the step itself.
  if (!(cursorValid_ && stateKnown_ && state_ != MotionState::_Unknown && work && sortedClip_ && sorted_ &&
        sortedLength_ > 0 && cursor_ <= sortedSize_)) {
    quiet.Disarm();
    return;
  }
  quiet.Arm(stateHash_, work, &work->_lastTimes[static_cast<size_t>(state_)], sortedClip_, sortedData_, sortedSize_,
            sortedLength_);
}

void ActorStateMachineBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
  quiet.Disarm();
  WorkStandby(animator);
  // Each pass looks at the order afresh: a list changed in place is seen by the next pass.
  sortedClip_ = nullptr;
  const MotionState s = StateOf(info.fullPathHash);
  if (s != MotionState::_Unknown && _work) _work->_lastTimes[static_cast<size_t>(s)] = 0;
  Arm();
}

void ActorStateMachineBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                               int layer) {
  // The quiet frame, with the state and the work record already known, reads no more than it
  // must. Whatever it does not settle is done by the full update from the start, as nothing here
  // changed anything.
  if (cursorValid_ && stateKnown_ && info.fullPathHash == stateHash_ && state_ != MotionState::_Unknown) {
    if (ActorStateMachineWork* work = _work.Get()) {
      float& last = work->_lastTimes[static_cast<size_t>(state_)];
      if (last == quiet.tail && !(quiet.until() < info.normalizedTime)) {
        const engine::AnimationClip* clip = animator.GetCurrentClip(layer);
        // Only the kept order is taken: finding it anew is the full update's.
        if (clip && clip->length() > 0 && clip == sortedClip_ && clip->Events().data() == sortedData_ &&
            clip->Events().size() == sortedSize_ && clip->length() == sortedLength_ && sorted_ && cursor_ <= sortedSize_) {
          quiet.tail = info.normalizedTime;
          last = info.normalizedTime;
          return;
        }
      }
    }
  }
  UpdateInFull(animator, info, layer);
}

void ActorStateMachineBehaviour::UpdateInFull(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                              int layer) {
  quiet.Disarm();
  UpdateUnarmed(animator, info, layer);
  Arm();
}

void ActorStateMachineBehaviour::UpdateUnarmed(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                               int layer) {
  const MotionState s = StateOf(info.fullPathHash);
  if (s == MotionState::_Unknown) return;
  ActorStateMachineWork* work = _work.Get();
  if (!work) {
    WorkStandby(animator);
    work = _work.Get();
    if (!work) return;
  }
  float& last = work->_lastTimes[static_cast<size_t>(s)];
  // Most frames pass no event and start where the last one ended: the window's next event is
  // known, so the search is not entered at all.
  if (cursorValid_ && last == quiet.tail && !(quiet.until() < info.normalizedTime)) {
    const engine::AnimationClip* clip = animator.GetCurrentClip(layer);
    if (clip && clip->length() > 0 && SortedByTime(*clip) && cursorValid_ && cursor_ <= clip->Events().size()) {
      quiet.tail = info.normalizedTime;
      last = info.normalizedTime;
      return;
    }
  }
  EventExist(last, info.normalizedTime, animator, s, layer);
  if (_work) _work->_lastTimes[static_cast<size_t>(s)] = info.normalizedTime;
}

void ActorStateMachineBehaviour::EventExist(float head, float tail, engine::Animator& animator, MotionState state,
                                            int layer) {
  // The engine plays one clip a layer.
  engine::AnimationClip* clip = animator.GetCurrentClip(layer);
  if (!clip || clip->length() <= 0) return;
  // Held from the first delivery on, which may end the clip; a frame without one holds nothing.
  std::optional<engine::Ref<engine::AnimationClip>> held;
  const float length = clip->length();
  // Only a handler can change the clip's list or end the clip: the events listed at the start
  // are read by index, and after each delivery only while the clip lives.
  const std::vector<engine::AnimationEvent>* events = &clip->Events();
  const size_t listed = events->size();
  const engine::AnimationEvent* listedData = events->data();
  // Events in time order: the window starts where the first one at or past its head sits and
  // ends at the first one at or past its tail. Otherwise every event is tested.
  const bool sorted = SortedByTime(*clip);
  size_t first = 0;
  // Frame after frame the window starts where the last one ended.
  if (sorted && cursorValid_ && head == quiet.tail && cursor_ <= listed) {
    // Most frames pass no event: the next one's time is known from the last frame.
    if (!(quiet.until() < tail)) {
      quiet.tail = tail;
      return;
    }
    first = cursor_;
  } else if (sorted) {
    first = static_cast<size_t>(
        std::partition_point(events->begin(), events->end(),
                             [head, length](const engine::AnimationEvent& e) { return e.time / length < head; }) -
        events->begin());
  }
  bool stopAtTail = sorted;
  cursorValid_ = false;
  std::optional<MotionState> receiverState;
  size_t i = first;
  float next = std::numeric_limits<float>::infinity();
  for (; i < std::min(listed, events->size()); ++i) {
    const engine::AnimationEvent& e = (*events)[i];
    const float t = e.time / length;
    if (!(head <= t)) continue;
    if (!(t < tail)) {
      if (stopAtTail) {
        next = t;
        break;
      }
      continue;
    }
    const Relay* relay = FindRelay(e.functionName);
    if (!relay) continue;
    ActorAnimatorReceiver* receiver = animatorReceiver();
    if (!receiver) continue;
    if (relay->info.sameStateExec) {
      if (!receiverState) receiverState = receiver->CurrentState();
      if (state != *receiverState) continue;
    }
    const engine::ClipEvents::Key key = relay->Key();
    if (!key) continue;
    if (!held) held.emplace(clip);
    engine::ClipEvents::Deliver(receiver->GetSceneObject(), key, Relayed(e, relay->info.methodType));
    // A handler may have played another motion, or ended the clip.
    receiverState.reset();
    if (!*held) return;
    events = &clip->Events();
    // A handler changed the list: the rest is tested one by one.
    if (events->data() != listedData || events->size() != listed) stopAtTail = false;
  }
  if (stopAtTail && sortedClip_ == clip) {
    cursorValid_ = true;
    cursor_ = i;
    quiet.tail = tail;
    quiet.SetUntil(next);
  }
}

}  // namespace Battle
