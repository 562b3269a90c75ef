#include "battle/presentation/ActorStateMachineBehaviour.h"

#include <algorithm>
#include <memory>

#include "battle/actors/ActorAnimation.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/ClipEvents.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorStateMachineWork);

namespace {

using MethodType = ActorStateMachineBehaviour::MethodType;

// The relayed event with only the parameter its handler takes.
engine::AnimationEvent Relayed(const engine::AnimationEvent& e, std::string name, MethodType type) {
  engine::AnimationEvent relayed;
  relayed.time = e.time;
  relayed.functionName = std::move(name);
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

void ActorStateMachineBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
  WorkStandby(animator);
  const MotionState s = ActorAnimation::HashToState(info.fullPathHash);
  if (s != MotionState::_Unknown && _work) _work->_lastTimes[static_cast<size_t>(s)] = 0;
}

void ActorStateMachineBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                               int layer) {
  StateUpdate(animator, info, layer);
}

void ActorStateMachineBehaviour::StateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                             int layer) {
  const MotionState s = ActorAnimation::HashToState(info.fullPathHash);
  if (s == MotionState::_Unknown) return;
  WorkStandby(animator);
  if (!_work) return;
  float& last = _work->_lastTimes[static_cast<size_t>(s)];
  EventExist(last, info.normalizedTime, animator, info, layer);
  if (_work) _work->_lastTimes[static_cast<size_t>(s)] = info.normalizedTime;
}

void ActorStateMachineBehaviour::EventExist(float head, float tail, engine::Animator& animator,
                                            const engine::AnimatorStateInfo& info, int layer) {
  const auto& table = methodDic();
  for (const engine::AnimatorClipInfo& playing : animator.GetCurrentAnimatorClipInfo(layer)) {
    const engine::Ref<engine::AnimationClip> clip(playing.clip);
    if (!clip || clip->length <= 0) continue;
    const float length = clip->length;
    // A handler may change the clip's list or end the clip: the events listed at the start are
    // read by index while the clip lives, and only one passed on is copied.
    const size_t listed = clip->events.size();
    for (size_t i = 0; clip && i < std::min(listed, clip->events.size()); ++i) {
      const float t = clip->events[i].time / length;
      if (!(head <= t && t < tail)) continue;
      std::string name = "Call" + clip->events[i].functionName;
      const auto entry = table.find(name);
      if (entry == table.end()) continue;
      const engine::AnimationEvent e = clip->events[i];
      ActorAnimatorReceiver* receiver = animatorReceiver();
      if (!receiver) continue;
      if (entry->second.sameStateExec && ActorAnimation::HashToState(info.fullPathHash) != receiver->CurrentState())
        continue;
      engine::ClipEvents::Deliver(receiver->GetSceneObject(), Relayed(e, std::move(name), entry->second.methodType));
    }
  }
}

}  // namespace Battle
