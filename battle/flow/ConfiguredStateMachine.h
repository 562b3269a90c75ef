#pragma once
// The shape of every concrete machine: two configured lists, the entries (state and behaviour
// asset; each state at most once) and the rules, which answer the two getters. A family
// declares its machine as `class RoundStateMachine : public ConfiguredStateMachine<RoundState,
// RoundStateBehaviour> {};`.
#include <algorithm>
#include <memory>
#include <vector>

#include "battle/flow/StateMachine.h"

namespace Battle {

template <class T, class B>
class ConfiguredStateMachine : public StateMachine<T> {
 public:
  using Pair = typename StateMachine<T>::template StateBehaviourPair<B>;

  // Scene data; the rules are dropped when the machine wakes.
  std::vector<Pair> stateBehaviours;
  std::vector<std::shared_ptr<StateTransition<T>>> stateTransitions;

 protected:
  typename StateMachine<T>::BehaviourMap Behaviours() override {
    typename StateMachine<T>::BehaviourMap map;
    for (const Pair& entry : stateBehaviours) map.emplace(entry.State(), entry.Behaviour());
    return map;
  }
  typename StateMachine<T>::TransitionList Transitions() override { return stateTransitions; }

  // Entries listed in key order, each state once, as scenes list them, are copied as they stand:
  // the map would hold the same in the same order, and the rules it reads are dropped on waking
  // anyway. Any other list goes through the map, which sorts it and keeps a state's first entry.
  void Awake() override {
    const auto inOrder = std::adjacent_find(stateBehaviours.begin(), stateBehaviours.end(),
                                            [](const Pair& a, const Pair& b) { return !(a.State() < b.State()); });
    if (inOrder != stateBehaviours.end()) return StateMachine<T>::Awake();
    this->WakeWith(stateBehaviours, [](const Pair& entry) -> const T& { return entry.State(); },
                   [](const Pair& entry) -> const StateBehaviour<T>* { return entry.Behaviour(); });
  }
};

}  // namespace Battle
