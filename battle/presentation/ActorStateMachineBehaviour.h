#pragma once
// The state behaviour of the actors' motion states: it relays the events of the clips playing
// on its layer to the actor's animator receiver under "Call" + their name, each once per pass
// of the state and only while the state is the actor's current motion. Only the names of the
// fixed table are relayed, to the handlers the receiver registered; anything else is dropped.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "battle/actors/MotionState.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateUpdateBehaviour.h"

namespace Battle {

// The normalised time each motion state of one animator reached at its last update.
class ActorStateMachineWork : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorStateMachineWork";

  std::array<float, static_cast<size_t>(MotionState::_Length)> _lastTimes{};

  static void DescribeFields(auto&) {}
};

// The update interface comes first: the animator calls it every frame, and so needs no adjusting
// of the object's address on the way in.
class ActorStateMachineBehaviour : public engine::IStateUpdateBehaviour, public engine::StateMachineBehaviour {
 public:
  enum class MethodType : uint8_t { None = 0, Int = 1, Float = 2, String = 3, Object = 4, _Length = 5 };
  struct MethodInfo {
    MethodType methodType = MethodType::None;
    bool sameStateExec = true;
  };

  // Relayed name → which parameter goes along.
  static const std::map<std::string, MethodInfo, std::less<>>& methodDic();

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

  // Looked up once on the work record's object; null without one.
  ActorAnimatorReceiver* animatorReceiver();
  ActorStateMachineWork* work() const { return _work.Get(); }

  // Adds the behaviour to every state of a layer of `controller`.
  static void AddToStates(engine::RuntimeAnimatorController& controller, int layer = 0);

 private:
  void WorkStandby(engine::Animator& animator);
  // Every update the quiet one at the top of OnStateUpdate does not settle.
  [[gnu::noinline]] void UpdateInFull(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer);
  void UpdateUnarmed(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer);
  void EventExist(float head, float tail, engine::Animator& animator, MotionState state, int layer);
  MotionState StateOf(int fullPathHash);
  // Whether the clip's events are listed in time order, kept until the clip, its length or its
  // list changes or the state is entered again.
  bool SortedByTime(const engine::AnimationClip& clip) {
    // Asked every frame of a state: the kept answer costs no more than its test.
    if (&clip == sortedClip_ && clip.Events().data() == sortedData_ && clip.Events().size() == sortedSize_ &&
        clip.length() == sortedLength_)
      return sorted_;
    return SortAnew(clip);
  }
  bool SortAnew(const engine::AnimationClip& clip);

  engine::Ref<ActorStateMachineWork> _work;
  engine::Ref<ActorAnimatorReceiver> receiver_;
  bool receiverLooked_ = false;
  bool stateKnown_ = false;
  int stateHash_ = 0;
  MotionState state_ = MotionState::_Unknown;
  const engine::AnimationClip* sortedClip_ = nullptr;
  const engine::AnimationEvent* sortedData_ = nullptr;
  size_t sortedSize_ = 0;
  float sortedLength_ = 0.0f;
  bool sorted_ = false;
  // The first event at or past the last window's tail (`quiet.tail`), while the list stays as it
  // was; `quiet.until()` is that event's normalised time, infinite past the last.
  size_t cursor_ = 0;
  bool cursorValid_ = false;
  // The quiet update told to the animator, from what the update knows now; unarmed while an
  // update or an entry is under way, as a handler it calls may step the animator again.
  void Arm();
};

}  // namespace Battle
