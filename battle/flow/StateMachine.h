#pragma once
// The control skeleton of a battle, a round, an actor or the camera: one behaviour per state,
// rules that filter the changes, and a change event raised after each change.
//
// Keys are an enumeration, or a string (see StringStateMachine.h): a string machine has no
// state at all until its first Reset.
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/flow/StateBehaviour.h"
#include "battle/flow/StateTransition.h"
#include "engine/Event.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "platform/PooledAllocator.h"

namespace Battle {

template <class T>
class StateMachine : public foundation::CachedBehaviour {
 public:
  using StateBehaviourT = StateBehaviour<T>;
  using StateMachineEvent = engine::Event<T, T>;  // (state left, state entered)
  using BehaviourMap = std::map<T, const StateBehaviourT*>;
  using TransitionList = std::vector<std::shared_ptr<StateTransition<T>>>;

  // One configured entry: a state and the asset that serves it.
  template <class B = StateBehaviourT>
  struct StateBehaviourPair {
    T state{};
    engine::Ref<B> behaviour;
    const T& State() const { return state; }
    B* Behaviour() const { return behaviour.Get(); }
  };

  // --- configuration ------------------------------------------------------------------------
  T defaultState{};
  bool lateUpdate = false;

  // --- state --------------------------------------------------------------------------------
  // The first enumerator before the first Reset; the empty string for a string machine then.
  const T& CurrentState() const {
    if constexpr (kAlwaysInAState)
      return *currentState_;
    else
      return currentState_ ? *currentState_ : kNone();
  }
  bool HasCurrentState() const { return kAlwaysInAState || currentState_.has_value(); }
  int StateCount() const { return static_cast<int>(behaviours_.size()); }
  StateMachineEvent& OnChangeState() { return onChangeState_; }
  void SetOnChangeState(StateMachineEvent event) { onChangeState_ = std::move(event); }
  // The working copy serving a state; null when the state has none.
  StateBehaviourT* GetBehaviour(const T& state) const {
    const size_t at = Place(state);
    return Holds(at, state) ? behaviours_[at].second.get() : nullptr;
  }

  // Switches state; false, with no effect, for the current state, a state without behaviour or
  // a change the rules refuse.
  bool SetState(const T& state) {
    if (HasCurrentState() && *currentState_ == state) return false;
    StateBehaviourT* next = GetBehaviour(state);
    if (!next) return false;
    if (!IsValidTransition(CurrentState(), state)) return false;
    const T left = CurrentState();
    // The copy serving the current state is at hand: no second lookup.
    if (HasCurrentState() && current_) current_->OnStateExit();
    currentState_ = state;
    _currentState = state;
    Serve(next);
    ++changes_;
    // A SetState from inside this enter (or from a listener) runs its enter at once, but its
    // event waits behind ours: listeners see the changes in the order they happened.
    if (raising_) {
      pendingEvents_.emplace_back(left, state);
      next->OnStateEnter();
      return true;
    }
    // The outermost change raises its own event first and queues nothing: the queue holds only
    // the changes made meanwhile. `state` may name something the enter changes.
    const T entered = state;
    raising_ = true;
    next->OnStateEnter();
    Raise(left, entered);
    RaisePendingEvents();
    return true;
  }

  // Leaves the current state and enters the default one, with no rule and no event. While the
  // default state's enter runs, CurrentState still answers the state left.
  void Reset() {
    if (HasCurrentState() && current_) current_->OnStateExit();
    const uint64_t before = changes_;
    if (StateBehaviourT* entered = GetBehaviour(defaultState)) entered->OnStateEnter();
    // An enter that switched on by itself left the machine elsewhere: keep that state.
    if (changes_ != before) return;
    currentState_ = defaultState;
    _currentState = defaultState;
    Serve(GetBehaviour(defaultState));
  }

  bool IsAvailableState(const T& state) const { return IsValidTransition(CurrentState(), state); }

  // Stores a private copy of the behaviour for the state; enters and leaves nothing.
  bool AddState(const T& state, const StateBehaviourT* behaviour, bool replace) {
    // A machine is mostly filled in key order: a state past the last one goes at the end, found
    // without a search.
    const bool last = behaviours_.empty() || behaviours_.back().first < state;
    const size_t at = last ? behaviours_.size() : Place(state);
    const bool held = Holds(at, state);
    if (held && !replace) return false;
    std::unique_ptr<StateBehaviourT> copy = MakeCopy(behaviour);  // touches no machine's states
    if (!copy) return false;
    if (held) {
      // The old copy may be running a hook right now; it goes with the machine.
      retired_.push_back(std::move(behaviours_[at].second));
      behaviours_[at].second = std::move(copy);
    } else {
      // A machine filled one state at a time gets room for a dozen at once, not one and then
      // by doubling: an actor's machine is built this way for every actor.
      if (behaviours_.size() == behaviours_.capacity())
        behaviours_.reserve(std::max<size_t>(kStatesAtOnce, 2 * behaviours_.size()));
      // At the end it is appended, without the insertion's handling of what would follow it.
      if (at == behaviours_.size())
        behaviours_.emplace_back(state, std::move(copy));
      else
        behaviours_.emplace(behaviours_.begin() + static_cast<std::ptrdiff_t>(at), state, std::move(copy));
    }
    if (HasCurrentState() && *currentState_ == state) Serve(behaviours_[at].second.get());
    return true;
  }

  void ClearTransition() {
    transitions_.clear();
    allowsAll_ = false;
  }
  // The plain rule lets every change pass, whatever rules follow it: it is kept as a flag ahead
  // of the list rather than as a rule of its own, which every machine would allocate when it wakes.
  void AllowAllTransition() {
    transitions_.clear();
    allowsAll_ = true;
  }
  void AddTransition(const T& from, const T& to) {
    // Behind the allow-all rule a rule is never asked, and whatever drops that rule drops the
    // list with it: such a rule is not kept.
    if (allowsAll_) return;
    transitions_.push_back(std::make_shared<StateTransitionDirection<T>>(from, to));
  }
  bool IsValidTransition(const T& from, const T& to) const {
    if (allowsAll_) return true;
    for (const auto& rule : transitions_)
      if (rule && rule->IsValidTransition(from, to)) return true;
    return false;
  }

  // Runs the current state's per-frame hook.
  void Exec() {
    if (current_) current_->OnStateUpdate();
  }

  // Called by a state without per-frame work when it is run: until another state is served,
  // both hooks would call it for nothing.
  void RestWhileServing(const StateBehaviourT& state) {
    if (current_ != &state) return;
    engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
    engine::SuspendUpdateHook(*this, engine::UpdateHook::LateUpdate);
    resting_ = true;
  }

  static void DescribeFields(auto& f) {
    f.Field("defaultState", &StateMachine::defaultState);
    f.Field("lateUpdate", &StateMachine::lateUpdate);
  }

 protected:
  StateMachine() {
    if constexpr (std::is_enum_v<T>) currentState_ = T{};
  }

  // The configured entries and rules; read once, when the machine wakes.
  virtual BehaviourMap Behaviours() = 0;
  virtual TransitionList Transitions() = 0;

  void Awake() override {
    BehaviourMap configured = Behaviours();
    transitions_ = Transitions();
    WakeWith(configured, [](const auto& entry) -> const T& { return entry.first; },
             [](const auto& entry) -> const StateBehaviourT* { return entry.second; });
  }
  // Awake's work over entries that are each state's one entry, in key order, as Behaviours()
  // lists them: a machine that holds such a list need not build the map. The rules read so far
  // are dropped for the allow-all rule.
  template <class Entries, class StateOf, class AssetOf>
  void WakeWith(const Entries& entries, StateOf stateOf, AssetOf assetOf) {
    allowsAll_ = false;
    behaviours_.clear();
    behaviours_.reserve(entries.size());
    for (const auto& entry : entries)
      if (std::unique_ptr<StateBehaviourT> copy = MakeCopy(assetOf(entry))) {
        const T& state = stateOf(entry);
        const size_t at = Place(state);
        if (!Holds(at, state))
          behaviours_.emplace(behaviours_.begin() + static_cast<std::ptrdiff_t>(at), state, std::move(copy));
      }
    current_ = currentState_ ? GetBehaviour(*currentState_) : nullptr;
    // An event that never took a handler is as a new one already: every actor's machine wakes
    // so, and the replacement would only make and drop an empty event.
    if (onChangeState_.NextToken() != kFreshToken) onChangeState_ = StateMachineEvent();
    AllowAllTransition();
  }
  void Start() override { Reset(); }
  // The late hook rests while the machine runs in Update; Update, called every frame anyway,
  // wakes it once the machine is switched to the late phase. On a cache line of its own, so code
  // placed before it does not move an idle frame's time.
  [[gnu::aligned(64)]] void Update() override {
    if (!lateUpdate) return Exec();
    engine::ResumeUpdateHook(*this, engine::UpdateHook::LateUpdate);
  }
  void LateUpdate() override {
    if (lateUpdate) return Exec();
    engine::SuspendUpdateHook(*this, engine::UpdateHook::LateUpdate);
  }
  void OnDestroy() override {
    for (auto& [state, copy] : behaviours_)
      if (copy) copy->Detach();
    for (auto& copy : retired_)
      if (copy) copy->Detach();
    behaviours_.clear();
    retired_.clear();
    current_ = nullptr;
  }

 private:
  static constexpr size_t kStatesAtOnce = 12;
  // The token a new event's first handler gets.
  static constexpr typename StateMachineEvent::Token kFreshToken = 1;
  // An enumeration machine is in its first enumerator from the start; a string one has no state
  // until its first Reset.
  static constexpr bool kAlwaysInAState = std::is_enum_v<T>;

  static const T& kNone() {
    static const T none{};
    return none;
  }

  // Ends a rest: both hooks are callable again as they would be had they run meanwhile, whatever
  // `lateUpdate` says now (each hook reads it when it runs). A copy known to have no per-frame
  // work rests the machine at once instead: its first call would only have put it to rest.
  void Serve(StateBehaviourT* next) {
    current_ = next;
    if (next && next->HasNoFrameWork()) {
      if (!resting_) {
        engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
        engine::SuspendUpdateHook(*this, engine::UpdateHook::LateUpdate);
        resting_ = true;
      }
      return;
    }
    resting_ = false;
    engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
    engine::ResumeUpdateHook(*this, engine::UpdateHook::LateUpdate);
  }

  // An event without handlers is not raised: most machines (every actor's) have none, and the
  // raise, out of line, would only find that out. Asked at each raise, so a handler added by an
  // enter or by an earlier handler is heard as before.
  void Raise(const T& left, const T& entered) {
    if (!onChangeState_.Empty()) onChangeState_.Invoke(left, entered);
  }

  // Raises the waiting change events oldest first, those queued meanwhile included.
  void RaisePendingEvents() {
    for (size_t i = 0; i < pendingEvents_.size(); ++i) {
      const auto [left, entered] = pendingEvents_[i];
      Raise(left, entered);
    }
    pendingEvents_.clear();
    raising_ = false;
  }

  // In line in its two callers: an actor's machine is built a state at a time, for every actor.
  [[gnu::always_inline]] std::unique_ptr<StateBehaviourT> MakeCopy(const StateBehaviourT* asset) {
    if (!asset) return nullptr;
    engine::TypeRegistry::Of<StateBehaviourT>();
    std::unique_ptr<engine::Object> made = engine::CloneAsset(static_cast<const engine::Object&>(*asset));
    if (!made) return nullptr;
    // A clone is of the asset's own type, so no hierarchy search is needed to see it as a state.
    engine::Object* raw = made.get();
    StateBehaviourT* typed =
        typeid(*raw) == typeid(*asset) ? static_cast<StateBehaviourT*>(raw) : dynamic_cast<StateBehaviourT*>(raw);
    if (!typed) return nullptr;
    made.release();
    std::unique_ptr<StateBehaviourT> copy(typed);
    // The machine's own object, not its cached one: a copy made while that object is gone reads
    // none either way, and the cache is left to be filled by whoever reads it.
    copy->Initialize(this->GetSceneObject(), this);
    return copy;
  }

  // Where the state's entry is, or would go, in key order.
  size_t Place(const T& state) const {
    // An enumeration machine mostly holds its states from the first enumerator on, each at its
    // own value's index: an entry found there is the one a search would find.
    if constexpr (std::is_enum_v<T>) {
      const auto index = static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(state);
      if (index < behaviours_.size() && behaviours_[index].first == state) return index;
    }
    const auto it = std::lower_bound(behaviours_.begin(), behaviours_.end(), state,
                                     [](const auto& entry, const T& key) { return entry.first < key; });
    return static_cast<size_t>(it - behaviours_.begin());
  }
  bool Holds(size_t at, const T& state) const { return at < behaviours_.size() && !(state < behaviours_[at].first); }

  StateMachineEvent onChangeState_;
  // By state in key order, as a map would keep them: a machine has a dozen states at most, and
  // a sorted array finds one with fewer steps and is made with one allocation, not one a state.
  // That block comes from the engine's pool: every actor's machine makes and drops one.
  using KeptCopy = std::pair<T, std::unique_ptr<StateBehaviourT>>;
  std::vector<KeptCopy, platform::PooledAllocator<KeptCopy>> behaviours_;
  std::vector<std::unique_ptr<StateBehaviourT>> retired_;
  TransitionList transitions_;
  // AllowAllTransition's rule stands first, ahead of `transitions_`, until the rules are cleared
  // or read again.
  bool allowsAll_ = false;
  T _currentState{};  // a copy for inspection only
  std::optional<T> currentState_;
  // The copy serving the current state (always what GetBehaviour(CurrentState()) finds), so
  // that neither a frame's update nor a change looks it up.
  StateBehaviourT* current_ = nullptr;
  uint64_t changes_ = 0;
  // The change events not yet raised, and whether an outer SetState is raising them.
  std::vector<std::pair<T, T>> pendingEvents_;
  bool raising_ = false;
  // Both hooks were suspended for a quiet copy and not resumed by Serve since. The engine may
  // have woken them meanwhile (a disable and enable): the quiet copy then puts them back.
  bool resting_ = false;
};

}  // namespace Battle
