#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/StateMachine.h"
#include "battle/flow/StringStateMachine.h"
#include "engine/RoutineMethods.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "tests/support/AllocationProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::StateMachine;

enum class Phase : int32_t { Init = 0, Start = 1, Main = 2, End = 3, Quit = 4 };

const char* NameOf(Phase p) {
  static const char* names[] = {"Init", "Start", "Main", "End", "Quit"};
  return names[static_cast<int>(p)];
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A configured state: logs its hooks; on entering it may switch on at once.
class LoggingState : public Battle::StateBehaviour<Phase> {
 public:
  std::string label;
  int32_t switchTo = -1;  // a Phase to switch to on entering
  int updates = 0;        // per copy
  Phase seenOnEnter{};    // the machine's state while this enter ran

  void OnStateEnter() override {
    seenOnEnter = stateMachine()->CurrentState();
    Log().push_back("enter " + label);
    if (switchTo >= 0) SetState(static_cast<Phase>(switchTo));
  }
  void OnStateExit() override { Log().push_back("exit " + label); }
  void OnStateUpdate() override { ++updates; }

  static void DescribeFields(auto& f) {
    f.Field("label", &LoggingState::label);
    f.Field("switchTo", &LoggingState::switchTo);
  }
};
const engine::TypeRegistration<LoggingState> loggingStateType;

class PhaseMachine : public StateMachine<Phase> {
 public:
  std::vector<std::pair<Phase, engine::Ref<LoggingState>>> entries;
  std::vector<std::shared_ptr<Battle::StateTransition<Phase>>> rules;
  int blinks = 0;

  engine::Routine Blink(int times) {
    for (int i = 0; i < times; ++i) {
      ++blinks;
      co_await engine::WaitForNextFrame{};
    }
  }

 protected:
  BehaviourMap Behaviours() override {
    BehaviourMap map;
    for (auto& [state, behaviour] : entries) map.emplace(state, behaviour.Get());
    return map;
  }
  TransitionList Transitions() override { return rules; }
};
const engine::RoutineMethodRegistration<PhaseMachine> blinkMethod("Blink", &PhaseMachine::Blink);

class StateMachineTest : public engine::testing::EngineTest {
 protected:
  std::vector<std::unique_ptr<LoggingState>> assets;

  void SetUp() override {
    EngineTest::SetUp();
    Log().clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.clear();
  }

  LoggingState* Asset(std::string label, int32_t switchTo = -1) {
    auto asset = std::make_unique<LoggingState>();
    asset->label = std::move(label);
    asset->switchTo = switchTo;
    assets.push_back(std::move(asset));
    return assets.back().get();
  }

  // A machine serving the given states with one asset each; it wakes inside this call and runs
  // its first Reset in the first frame.
  PhaseMachine* Machine(std::vector<Phase> states, Phase defaultState = Phase::Init,
                        std::vector<LoggingState*> shared = {}) {
    auto* object = engine::SceneObject::Create("machine");
    object->SetActive(false);
    auto* machine = object->AddComponent<PhaseMachine>();
    for (size_t i = 0; i < states.size(); ++i) {
      LoggingState* asset = i < shared.size() ? shared[i] : Asset(NameOf(states[i]));
      machine->entries.emplace_back(states[i], asset);
    }
    machine->defaultState = defaultState;
    object->SetActive(true);
    return machine;
  }

  // Change events go to the log too, so their order against the hooks shows.
  static void Events(PhaseMachine* machine) {
    machine->OnChangeState().Add(
        [](Phase from, Phase to) { Log().push_back(std::string("event ") + NameOf(from) + ">" + NameOf(to)); });
  }
};

TEST_F(StateMachineTest, WakingRunsPrivateCopiesSoMachinesSharingAnAssetKeepSeparateState) {
  LoggingState* shared = Asset("Main");
  auto* first = Machine({Phase::Init, Phase::Main}, Phase::Main, {Asset("Init"), shared});
  auto* second = Machine({Phase::Init, Phase::Main}, Phase::Main, {Asset("Init"), shared});
  Step(3);
  auto* firstCopy = dynamic_cast<LoggingState*>(first->GetBehaviour(Phase::Main));
  auto* secondCopy = dynamic_cast<LoggingState*>(second->GetBehaviour(Phase::Main));
  ASSERT_NE(firstCopy, nullptr);
  EXPECT_NE(firstCopy, shared);
  EXPECT_NE(firstCopy, secondCopy);
  EXPECT_EQ(firstCopy->label, "Main") << "the copy carries the configured values";
  EXPECT_EQ(firstCopy->updates, 3);
  EXPECT_EQ(secondCopy->updates, 3);
  EXPECT_EQ(shared->updates, 0) << "the configured asset itself never runs";
  EXPECT_EQ(firstCopy->stateMachine(), first);
  EXPECT_EQ(firstCopy->sceneObject(), first->GetSceneObject());
  EXPECT_EQ(first->StateCount(), 2);
}

TEST_F(StateMachineTest, TheFirstResetLeavesTheFirstEnumeratorAndRaisesNoEvent) {
  auto* machine = Machine({Phase::Init, Phase::Start});
  Events(machine);
  EXPECT_TRUE(Log().empty()) << "nothing is entered before the first frame";
  Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter Init"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Init);
}

TEST_F(StateMachineTest, SetStateRefusesTheCurrentStateAndStatesWithoutBehaviour) {
  auto* machine = Machine({Phase::Init, Phase::Start});
  Step();
  Events(machine);
  Log().clear();
  EXPECT_FALSE(machine->SetState(Phase::Init));
  EXPECT_FALSE(machine->SetState(Phase::Quit));
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(machine->SetState(Phase::Start));
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter Start", "event Init>Start"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Start);
}

TEST_F(StateMachineTest, ANestedSwitchRaisesItsEventAfterTheOuterOne) {
  auto* machine = Machine({Phase::Init, Phase::Start, Phase::Main}, Phase::Init,
                          {Asset("Init"), Asset("Start", static_cast<int32_t>(Phase::Main)), Asset("Main")});
  Step();
  Events(machine);
  Log().clear();
  EXPECT_TRUE(machine->SetState(Phase::Start));
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter Start", "exit Start", "enter Main",
                                             "event Init>Start", "event Start>Main"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Main);
}

TEST_F(StateMachineTest, AListenerThatSwitchesAgainIsHeardAfterEveryEarlierChange) {
  // Start's enter goes on to Main; a listener of Start>Main goes back to Start, whose enter
  // goes on to Main again: four changes, heard in the order they happened.
  auto* machine = Machine({Phase::Init, Phase::Start, Phase::Main}, Phase::Init,
                          {Asset("Init"), Asset("Start", static_cast<int32_t>(Phase::Main)), Asset("Main")});
  Step();
  std::vector<std::string> heard;
  bool once = false;
  machine->OnChangeState().Add([&](Phase from, Phase to) {
    heard.push_back(std::string(NameOf(from)) + ">" + NameOf(to));
    if (to == Phase::Main && !once) {
      once = true;
      machine->SetState(Phase::Start);
    }
  });
  machine->OnChangeState().Add([&](Phase, Phase to) { heard.push_back(std::string("second sees ") + NameOf(to)); });
  EXPECT_TRUE(machine->SetState(Phase::Start));
  EXPECT_EQ(heard, (std::vector<std::string>{"Init>Start", "second sees Start", "Start>Main", "second sees Main",
                                             "Main>Start", "second sees Start", "Start>Main", "second sees Main"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Main);
}

TEST_F(StateMachineTest, ResetReentersTheDefaultWithoutEventWhileStillAnsweringTheStateLeft) {
  auto* machine = Machine({Phase::Init, Phase::Quit});
  Step();
  machine->SetState(Phase::Quit);
  Events(machine);
  Log().clear();
  machine->Reset();
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Quit", "enter Init"}));
  auto* init = dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Init));
  EXPECT_EQ(init->seenOnEnter, Phase::Quit) << "the state is recorded only after the enter";
  EXPECT_EQ(machine->CurrentState(), Phase::Init);

  Log().clear();
  machine->Reset();
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter Init"})) << "even when already in the default";
}

TEST_F(StateMachineTest, AResetWhoseEnterSwitchesOnReportsTheStateItReallyIsIn) {
  // Battle Init without a battle description goes straight to Quit.
  auto* machine = Machine({Phase::Init, Phase::Quit}, Phase::Init,
                          {Asset("Init", static_cast<int32_t>(Phase::Quit)), Asset("Quit")});
  Events(machine);
  Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter Init", "exit Init", "enter Quit", "event Init>Quit"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Quit);
  auto* quit = dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Quit));
  Step();
  EXPECT_EQ(quit->updates, 2) << "and runs the updates of that state, from the first frame on";
}

TEST_F(StateMachineTest, TransitionRules) {
  auto* machine = Machine({Phase::Init, Phase::Start, Phase::Main});
  Step();
  machine->AddTransition(Phase::Init, Phase::Start);
  EXPECT_TRUE(machine->SetState(Phase::Main)) << "the allow-all rule from waking still accepts";

  machine->ClearTransition();
  EXPECT_FALSE(machine->IsAvailableState(Phase::Init));
  EXPECT_FALSE(machine->SetState(Phase::Init));

  machine->AddTransition(Phase::Main, Phase::Init);
  EXPECT_FALSE(machine->SetState(Phase::Start));
  EXPECT_TRUE(machine->IsAvailableState(Phase::Init));
  EXPECT_TRUE(machine->SetState(Phase::Init));
  EXPECT_FALSE(machine->SetState(Phase::Main)) << "only the one direction";

  machine->AllowAllTransition();
  EXPECT_TRUE(machine->SetState(Phase::Main));
}

// Rules changed one after another, each case from a woken machine (which lets every change pass)
// and read over every pair of states: the allow-all rule, once set, stands ahead of any rule
// added after it until the rules are cleared.
TEST_F(StateMachineTest, TheAllowAllRuleStandsAheadOfLaterRulesUntilTheRulesAreCleared) {
  enum class Op { AllowAll, Clear, Add };
  struct Step {
    Op op;
    Phase from = Phase::Init;
    Phase to = Phase::Init;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<Phase, Phase>> allowed;  // empty with `all`
    bool all = false;
  };
  const std::vector<Case> cases = {
      {"as woken", {}, {}, true},
      {"a rule added after waking", {{Op::Add, Phase::Main, Phase::Init}}, {}, true},
      {"cleared", {{Op::Clear}}, {}},
      {"cleared, then one direction", {{Op::Clear}, {Op::Add, Phase::Init, Phase::Start}}, {{Phase::Init, Phase::Start}}},
      {"two directions",
       {{Op::Clear}, {Op::Add, Phase::Init, Phase::Start}, {Op::Add, Phase::End, Phase::Quit}},
       {{Phase::Init, Phase::Start}, {Phase::End, Phase::Quit}}},
      {"a direction, then allow-all", {{Op::Clear}, {Op::Add, Phase::Init, Phase::Start}, {Op::AllowAll}}, {}, true},
      {"allow-all, then a direction", {{Op::Clear}, {Op::AllowAll}, {Op::Add, Phase::Start, Phase::Main}}, {}, true},
      {"allow-all and a direction, cleared, then another",
       {{Op::AllowAll}, {Op::Add, Phase::Start, Phase::Main}, {Op::Clear}, {Op::Add, Phase::Main, Phase::End}},
       {{Phase::Main, Phase::End}}},
      {"allow-all twice, then a direction",
       {{Op::AllowAll}, {Op::AllowAll}, {Op::Add, Phase::Quit, Phase::Init}}, {}, true},
  };
  const std::vector<Phase> phases = {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* machine = Machine(phases);
    Step();
    for (const Step& s : c.steps) {
      if (s.op == Op::AllowAll) machine->AllowAllTransition();
      if (s.op == Op::Clear) machine->ClearTransition();
      if (s.op == Op::Add) machine->AddTransition(s.from, s.to);
    }
    for (Phase from : phases)
      for (Phase to : phases) {
        const bool expected =
            c.all || std::find(c.allowed.begin(), c.allowed.end(), std::make_pair(from, to)) != c.allowed.end();
        EXPECT_EQ(machine->IsValidTransition(from, to), expected) << NameOf(from) << ">" << NameOf(to);
      }
    // And a change asks the same rules.
    const Phase next = c.all ? Phase::Quit : (c.allowed.empty() ? Phase::Start : c.allowed.front().second);
    if (!c.all && !c.allowed.empty()) machine->SetState(c.allowed.front().first);
    const Phase before = machine->CurrentState();
    const bool expectedChange = before != next && machine->IsValidTransition(before, next);
    EXPECT_EQ(machine->SetState(next), expectedChange);
  }
}

TEST_F(StateMachineTest, ConfiguredRulesAndEarlyListenersAreDroppedWhenTheMachineWakes) {
  auto* object = engine::SceneObject::Create("m");
  object->SetActive(false);
  auto* machine = object->AddComponent<PhaseMachine>();
  machine->entries = {{Phase::Init, Asset("Init")}, {Phase::Start, Asset("Start")}};
  machine->rules = {std::make_shared<Battle::StateTransitionDirection<Phase>>(Phase::Start, Phase::Init)};
  int heard = 0;
  machine->OnChangeState().Add([&heard](Phase, Phase) { ++heard; });
  object->SetActive(true);
  Step();
  EXPECT_TRUE(machine->SetState(Phase::Start));
  EXPECT_EQ(heard, 0);
}

// Whatever its change event took before waking, a woken machine's event is a new one: only
// listeners added since are heard, and its handlers are numbered from the first again, so that
// a token handed out before the wake cannot take off one added after it.
TEST_F(StateMachineTest, AWokenMachineChangeEventIsNewWhateverItTookBefore) {
  struct Case {
    const char* name;
    int added;    // listeners added before waking
    int removed;  // of those, taken off again before waking
  };
  const Case cases[] = {{"untouched", 0, 0}, {"one kept", 1, 0}, {"one taken off", 1, 1}, {"two, one taken off", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* object = engine::SceneObject::Create("m");
    object->SetActive(false);
    auto* machine = object->AddComponent<PhaseMachine>();
    machine->entries = {{Phase::Init, Asset("Init")}, {Phase::Start, Asset("Start")}};
    int early = 0;
    std::vector<engine::Event<Phase, Phase>::Token> tokens;
    for (int i = 0; i < c.added; ++i) tokens.push_back(machine->OnChangeState().Add([&early](Phase, Phase) { ++early; }));
    for (int i = 0; i < c.removed; ++i) machine->OnChangeState().Remove(tokens[static_cast<size_t>(i)]);
    object->SetActive(true);
    Step();

    int late = 0;
    EXPECT_EQ(machine->OnChangeState().Add([&late](Phase, Phase) { ++late; }), 1u);
    EXPECT_TRUE(machine->SetState(Phase::Start));
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
  }
}

class ConfiguredPhaseMachine : public Battle::ConfiguredStateMachine<Phase, LoggingState> {};

// A configured list wakes to the same copies whatever its order: by state, a state's first
// entry kept and an entry without an asset left out, the configured rules dropped.
TEST_F(StateMachineTest, AConfiguredListWakesToItsStatesInKeyOrderWhateverItsOrder) {
  struct Entry {
    Phase state;
    const char* label;  // null: no asset
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::pair<Phase, std::string>> served;
  };
  const std::vector<Case> cases = {
      {"in key order", {{Phase::Init, "a"}, {Phase::Main, "b"}, {Phase::Quit, "c"}},
       {{Phase::Init, "a"}, {Phase::Main, "b"}, {Phase::Quit, "c"}}},
      {"reversed", {{Phase::Quit, "c"}, {Phase::Main, "b"}, {Phase::Init, "a"}},
       {{Phase::Init, "a"}, {Phase::Main, "b"}, {Phase::Quit, "c"}}},
      {"a state twice in a row", {{Phase::Init, "a"}, {Phase::Main, "b"}, {Phase::Main, "x"}},
       {{Phase::Init, "a"}, {Phase::Main, "b"}}},
      {"a state twice apart", {{Phase::Main, "b"}, {Phase::Init, "a"}, {Phase::Main, "x"}},
       {{Phase::Init, "a"}, {Phase::Main, "b"}}},
      {"an entry without an asset", {{Phase::Init, "a"}, {Phase::Start, nullptr}, {Phase::End, "d"}},
       {{Phase::Init, "a"}, {Phase::End, "d"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log().clear();
    auto* object = engine::SceneObject::Create("configured");
    object->SetActive(false);
    auto* machine = object->AddComponent<ConfiguredPhaseMachine>();
    for (const Entry& e : c.entries) machine->stateBehaviours.push_back({e.state, e.label ? Asset(e.label) : nullptr});
    machine->stateTransitions = {std::make_shared<Battle::StateTransitionDirection<Phase>>(Phase::Quit, Phase::Init)};
    object->SetActive(true);
    Step();
    EXPECT_EQ(Log(), (std::vector<std::string>{"exit a", "enter a"})) << "the first Reset, on the default state's copy";
    ASSERT_EQ(machine->StateCount(), static_cast<int>(c.served.size()));
    for (const auto& [state, label] : c.served) {
      auto* copy = dynamic_cast<LoggingState*>(machine->GetBehaviour(state));
      ASSERT_NE(copy, nullptr) << NameOf(state);
      EXPECT_EQ(copy->label, label) << NameOf(state);
      EXPECT_EQ(copy->stateMachine(), machine) << NameOf(state);
    }
    for (Phase state : {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit})
      if (std::none_of(c.served.begin(), c.served.end(), [state](const auto& s) { return s.first == state; }))
        EXPECT_EQ(machine->GetBehaviour(state), nullptr) << NameOf(state);
    EXPECT_TRUE(machine->SetState(c.served.back().first)) << "every change passes once woken";
    EXPECT_EQ(Log().back(), "enter " + c.served.back().second);
  }
}

TEST_F(StateMachineTest, UpdatesRunInTheConfiguredPhaseAndStopWhileDisabled) {
  for (bool late : {false, true}) {
    auto* machine = Machine({Phase::Init});
    machine->lateUpdate = late;
    Step(2);
    auto* init = dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Init));
    EXPECT_EQ(init->updates, 2) << late;
    machine->SetEnabled(false);
    Step(2);
    EXPECT_EQ(init->updates, 2) << late;
    Log().clear();
    machine->SetEnabled(true);
    Step();
    EXPECT_EQ(init->updates, 3) << late;
    EXPECT_TRUE(Log().empty()) << "the first-run Reset does not repeat";
  }
}

// The late hook rests while the machine runs in Update; switching phases between frames keeps
// one update a frame either way.
TEST_F(StateMachineTest, TheLateHookRestsUntilTheMachineIsSwitchedToTheLatePhase) {
  using engine::UpdateHook;
  for (bool late : {false, true}) {
    auto* machine = Machine({Phase::Init});
    machine->lateUpdate = late;
    Step(2);
    EXPECT_EQ(engine::IsUpdateHookSuspended(*machine, UpdateHook::LateUpdate), !late) << late;
    auto* init = dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Init));
    machine->lateUpdate = !late;
    Step(3);
    EXPECT_EQ(init->updates, 5) << late;
    EXPECT_EQ(engine::IsUpdateHookSuspended(*machine, UpdateHook::LateUpdate), late) << late;
    machine->lateUpdate = late;
    Step();
    EXPECT_EQ(init->updates, 6) << late;
  }
}

TEST_F(StateMachineTest, AddStateStoresACopyAndReplacesOnlyWhenAsked) {
  auto* machine = Machine({Phase::Init});
  Step();
  Log().clear();
  LoggingState* end = Asset("End");
  EXPECT_TRUE(machine->AddState(Phase::End, end, false));
  EXPECT_NE(machine->GetBehaviour(Phase::End), end);
  EXPECT_EQ(machine->GetBehaviour(Phase::End)->stateMachine(), machine);
  EXPECT_EQ(machine->GetBehaviour(Phase::End)->sceneObject(), machine->GetSceneObject());
  EXPECT_FALSE(machine->AddState(Phase::End, Asset("Other"), false));
  EXPECT_EQ(dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::End))->label, "End");
  EXPECT_TRUE(machine->AddState(Phase::End, Asset("Other"), true));
  EXPECT_EQ(dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::End))->label, "Other");
  EXPECT_EQ(machine->StateCount(), 2);
  EXPECT_TRUE(Log().empty()) << "adding enters and leaves nothing";
}

// States added one at a time, in and out of key order, each stay found under their own key,
// whether they went to the end or between others; a key already there is refused or replaced in
// place wherever it stands, the last one included.
TEST_F(StateMachineTest, StatesAddedInAnyOrderAreEachFoundUnderTheirOwnKey) {
  const std::vector<std::vector<Phase>> orders = {
      {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit},
      {Phase::Quit, Phase::End, Phase::Main, Phase::Start, Phase::Init},
      {Phase::Start, Phase::Main, Phase::Init, Phase::Quit, Phase::End},
      {Phase::Main, Phase::Quit, Phase::Start, Phase::End, Phase::Init},
  };
  for (const auto& order : orders) {
    auto* machine = Machine({});
    Step();
    std::string seen;
    for (Phase p : order) {
      seen += std::string(NameOf(p)) + " ";
      ASSERT_TRUE(machine->AddState(p, Asset(NameOf(p)), false)) << seen;
    }
    EXPECT_EQ(machine->StateCount(), 5) << seen;
    for (Phase p : order) {
      auto* copy = dynamic_cast<LoggingState*>(machine->GetBehaviour(p));
      ASSERT_NE(copy, nullptr) << seen << NameOf(p);
      EXPECT_EQ(copy->label, NameOf(p)) << seen;
    }
    // The machine is in Init throughout: its copy serves from the moment it is added.
    Step();
    EXPECT_EQ(dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Init))->updates, 1) << seen;
    const Phase last = order.back();
    EXPECT_FALSE(machine->AddState(last, Asset("again"), false)) << seen;
    EXPECT_FALSE(machine->AddState(Phase::Quit, Asset("again"), false)) << seen;
    EXPECT_TRUE(machine->AddState(Phase::Quit, Asset("replaced"), true)) << seen;
    EXPECT_EQ(machine->StateCount(), 5) << seen;
    EXPECT_EQ(dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Quit))->label, "replaced") << seen;
    ASSERT_TRUE(machine->SetState(Phase::Quit)) << seen;
    Step();
    EXPECT_EQ(dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Quit))->updates, 1) << seen;
  }
}

// A machine holding only some states keeps another state's entry at a missing one's place in the
// enumeration: each key finds its own copy or none, never a neighbour's.
TEST_F(StateMachineTest, AMachineWithGapsFindsEachStateUnderItsOwnKeyAndNoneForAMissingOne) {
  const std::vector<std::vector<Phase>> held = {
      {Phase::Start, Phase::Main, Phase::Quit},
      {Phase::Main, Phase::End},
      {Phase::Init, Phase::End, Phase::Quit},
      {Phase::Quit},
  };
  const std::vector<Phase> all = {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit};
  for (const auto& states : held) {
    auto* machine = Machine(states, states.front());
    Step();
    ASSERT_EQ(machine->StateCount(), static_cast<int>(states.size()));
    for (Phase p : all) {
      const bool holds = std::find(states.begin(), states.end(), p) != states.end();
      auto* copy = dynamic_cast<LoggingState*>(machine->GetBehaviour(p));
      if (!holds) {
        EXPECT_EQ(copy, nullptr) << NameOf(states.front()) << " machine, " << NameOf(p);
        EXPECT_FALSE(machine->SetState(p)) << NameOf(p);
        continue;
      }
      ASSERT_NE(copy, nullptr) << NameOf(p);
      EXPECT_EQ(copy->label, NameOf(p));
      if (machine->CurrentState() != p) EXPECT_TRUE(machine->SetState(p)) << NameOf(p);
      EXPECT_EQ(machine->CurrentState(), p);
    }
  }
}

// The frame's update goes to the copy that serves the current state now: one put in its place
// while it is current, or one added for a current state that had none.
TEST_F(StateMachineTest, UpdatesReachTheCopyThatServesTheCurrentStateNow) {
  auto* replaced = Machine({Phase::Init});
  Step();
  auto* old = dynamic_cast<LoggingState*>(replaced->GetBehaviour(Phase::Init));
  ASSERT_TRUE(replaced->AddState(Phase::Init, Asset("Other"), true));
  auto* now = dynamic_cast<LoggingState*>(replaced->GetBehaviour(Phase::Init));
  const int before = old->updates;
  Step(2);
  EXPECT_EQ(old->updates, before);
  EXPECT_EQ(now->updates, 2);

  auto* bare = Machine({Phase::Main}, Phase::Init);
  Step();
  ASSERT_EQ(bare->CurrentState(), Phase::Init);
  ASSERT_TRUE(bare->AddState(Phase::Init, Asset("Late"), false));
  Step(3);
  EXPECT_EQ(dynamic_cast<LoggingState*>(bare->GetBehaviour(Phase::Init))->updates, 3);
  ASSERT_TRUE(bare->SetState(Phase::Main));
  Step();
  EXPECT_EQ(dynamic_cast<LoggingState*>(bare->GetBehaviour(Phase::Init))->updates, 3);
  EXPECT_EQ(dynamic_cast<LoggingState*>(bare->GetBehaviour(Phase::Main))->updates, 1);
}

TEST_F(StateMachineTest, DelayedSwitchesCountBattleTimeAndOutliveStateChanges) {
  Battle::BattleTime::Initialize();
  Battle::BattleTime::SetBattleSpeed(2);
  auto* machine = Machine({Phase::Init, Phase::Start, Phase::Main});
  Step(1, 0.125f);  // the first Reset; speed 2 from the end of this frame
  machine->GetBehaviour(Phase::Init)->SetStateDelay(Phase::Main, 1.0f);
  machine->SetState(Phase::Start);
  Step(3, 0.125f);
  EXPECT_EQ(machine->CurrentState(), Phase::Start);
  Step(1, 0.125f);
  EXPECT_EQ(machine->CurrentState(), Phase::Main) << "1 s of battle time is 0.5 s of frame time at speed 2";
}

TEST_F(StateMachineTest, DelayedCallsAndRoutinesRunOnTheMachineEvenWhileItIsDisabled) {
  Battle::BattleTime::Initialize();
  auto* machine = Machine({Phase::Init});
  Step();
  auto* state = machine->GetBehaviour(Phase::Init);
  bool called = false;
  state->CallActionDelay([&called] { called = true; }, 0.05f);
  EXPECT_TRUE(state->StartRoutine("Blink", 3));
  EXPECT_EQ(machine->blinks, 1);
  machine->SetEnabled(false);
  Step(3);
  EXPECT_TRUE(called);
  EXPECT_EQ(machine->blinks, 3);

  auto handle = state->StartRoutine("Blink", 5);
  state->StopRoutine(handle);
  Step(2);
  EXPECT_EQ(machine->blinks, 4);
}

TEST_F(StateMachineTest, DestroyingTheMachineDestroysItsCopiesAtOnce) {
  auto* machine = Machine({Phase::Init, Phase::Start});
  Step();
  engine::Ref<Battle::StateBehaviour<Phase>> copy(machine->GetBehaviour(Phase::Start));
  ASSERT_TRUE(copy);
  engine::DestroyImmediate(machine);
  EXPECT_FALSE(copy);
}

TEST_F(StateMachineTest, OneFrameOfMachinesAllocatesNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  for (int i = 0; i < 10; ++i) Machine({Phase::Init, Phase::Main}, Phase::Main);
  Step(2);
  engine::testing::AllocationProbe probe;
  Step();
  EXPECT_EQ(probe.Allocated(), 0u);
}

// --- changes made from inside a change -----------------------------------------------------

// A state told, per copy, what to do from its hooks: switch on entering, switch once on leaving,
// listen to the machine's changes from inside its enter, or rewrite the caller's target.
class ScriptedState : public Battle::StateBehaviour<Phase> {
 public:
  std::string label;
  int32_t enterTo = -1;
  int32_t exitTo = -1;  // once
  bool listenOnEnter = false;
  Phase* rewrite = nullptr;  // set to Quit on entering

  void OnStateEnter() override {
    Log().push_back("enter " + label);
    if (rewrite) *rewrite = Phase::Quit;
    if (listenOnEnter) {
      listenOnEnter = false;
      stateMachine()->OnChangeState().Add(
          [](Phase from, Phase to) { Log().push_back(std::string("late ") + NameOf(from) + ">" + NameOf(to)); });
    }
    if (enterTo >= 0) SetState(static_cast<Phase>(enterTo));
  }
  void OnStateExit() override {
    Log().push_back("exit " + label);
    if (exitTo >= 0) SetState(static_cast<Phase>(std::exchange(exitTo, -1)));
  }
  static void DescribeFields(auto& f) { f.Field("label", &ScriptedState::label); }
};
const engine::TypeRegistration<ScriptedState> scriptedStateType;

class ScriptedMachine : public StateMachine<Phase> {
 public:
  std::vector<std::pair<Phase, engine::Ref<ScriptedState>>> entries;

 protected:
  BehaviourMap Behaviours() override {
    BehaviourMap map;
    for (auto& [state, behaviour] : entries) map.emplace(state, behaviour.Get());
    return map;
  }
  TransitionList Transitions() override { return {}; }
};
const engine::TypeRegistration<ScriptedMachine> scriptedMachineType;

// A scripted machine serving every phase, each from a state asset of its own kept in `owned`;
// it wakes inside this call.
ScriptedMachine* ScriptedOfEveryPhase(std::vector<std::unique_ptr<ScriptedState>>& owned) {
  auto* object = engine::SceneObject::Create("scripted");
  object->SetActive(false);
  auto* machine = object->AddComponent<ScriptedMachine>();
  for (Phase p : {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit}) {
    owned.push_back(std::make_unique<ScriptedState>());
    owned.back()->label = NameOf(p);
    machine->entries.emplace_back(p, owned.back().get());
  }
  object->SetActive(true);
  return machine;
}

// Each case starts in Init, with a listener that logs every change, and switches to `target`.
// Hooks run at once, a change's event waits until the outermost change has entered, and the
// events are heard oldest first, each with the states of its own change.
TEST_F(StateMachineTest, ChangesMadeFromInsideAChangeAreEnteredAtOnceAndHeardInTheirOrder) {
  struct Case {
    const char* what;
    std::map<Phase, int32_t> enterTo, exitTo;
    std::vector<Phase> listenOnEnter;
    bool rewriteTarget;
    Phase target;
    std::vector<std::string> log;
    Phase last;
  };
  const std::vector<Case> cases = {
      {"a plain change", {}, {}, {}, false, Phase::Start,
       {"exit Init", "enter Start", "event Init>Start"}, Phase::Start},
      {"an enter that switches on, twice",
       {{Phase::Start, 2}, {Phase::Main, 3}}, {}, {}, false, Phase::Start,
       {"exit Init", "enter Start", "exit Start", "enter Main", "exit Main", "enter End", "event Init>Start",
        "event Start>Main", "event Main>End"},
       Phase::End},
      // The exit's switch is a whole change of its own, raised before the outer one goes on;
      // the outer change then leaves the state it found, whose exit runs again.
      {"an exit that switches elsewhere", {}, {{Phase::Init, 2}}, {}, false, Phase::Start,
       {"exit Init", "exit Init", "enter Main", "event Init>Main", "enter Start", "event Init>Start"},
       Phase::Start},
      {"an exit inside an enter's switch that switches again", {{Phase::Start, 2}}, {{Phase::Start, 4}}, {},
       false, Phase::Start,
       {"exit Init", "enter Start", "exit Start", "exit Start", "enter Quit", "enter Main", "event Init>Start",
        "event Start>Quit", "event Start>Main"},
       Phase::Main},
      {"a listener added by the enter hears that change", {}, {}, {Phase::Start}, false, Phase::Start,
       {"exit Init", "enter Start", "event Init>Start", "late Init>Start"}, Phase::Start},
      {"a listener added by a nested enter hears the outer change too", {{Phase::Start, 2}}, {}, {Phase::Main},
       false, Phase::Start,
       {"exit Init", "enter Start", "exit Start", "enter Main", "event Init>Start", "late Init>Start",
        "event Start>Main", "late Start>Main"},
       Phase::Main},
      {"an enter that rewrites the caller's target", {}, {}, {}, true, Phase::Start,
       {"exit Init", "enter Start", "event Init>Start"}, Phase::Start},
  };
  for (const Case& c : cases) {
    Log().clear();
    std::vector<std::unique_ptr<ScriptedState>> owned;
    auto* machine = ScriptedOfEveryPhase(owned);
    auto* object = machine->GetSceneObject();
    Step();
    Phase target = c.target;
    auto copy = [&](Phase p) { return dynamic_cast<ScriptedState*>(machine->GetBehaviour(p)); };
    for (const auto& [p, to] : c.enterTo) copy(p)->enterTo = to;
    for (const auto& [p, to] : c.exitTo) copy(p)->exitTo = to;
    for (Phase p : c.listenOnEnter) copy(p)->listenOnEnter = true;
    if (c.rewriteTarget) copy(c.target)->rewrite = &target;
    machine->OnChangeState().Add(
        [](Phase from, Phase to) { Log().push_back(std::string("event ") + NameOf(from) + ">" + NameOf(to)); });
    Log().clear();
    EXPECT_TRUE(machine->SetState(target)) << c.what;
    EXPECT_EQ(Log(), c.log) << c.what;
    EXPECT_EQ(machine->CurrentState(), c.last) << c.what;
    // Nothing is left waiting: the next change is heard alone.
    Log().clear();
    for (Phase p : {Phase::Init, Phase::Start, Phase::Main, Phase::End, Phase::Quit}) {
      copy(p)->enterTo = copy(p)->exitTo = -1;
      copy(p)->rewrite = nullptr;
    }
    const Phase next = c.last == Phase::Init ? Phase::Start : Phase::Init;
    EXPECT_TRUE(machine->SetState(next)) << c.what;
    std::vector<std::string> events;
    for (const std::string& line : Log())
      if (line.starts_with("event ")) events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("event ") + NameOf(c.last) + ">" + NameOf(next)}))
        << c.what;
    engine::DestroyImmediate(object);
  }
}

// A machine nobody listens to raises nothing, yet the first listener, even one its own enter
// adds in the middle of a change, hears that change and the ones queued behind it; one that was
// taken off again leaves the machine as it was.
TEST_F(StateMachineTest, TheFirstListenerHearsTheChangeItWasAddedInAndEveryOneQueuedBehind) {
  std::vector<std::unique_ptr<ScriptedState>> owned;
  auto* machine = ScriptedOfEveryPhase(owned);
  auto* object = machine->GetSceneObject();
  Step();
  auto copy = [&](Phase p) { return dynamic_cast<ScriptedState*>(machine->GetBehaviour(p)); };

  const auto gone = machine->OnChangeState().Add([](Phase, Phase) { Log().push_back("gone"); });
  machine->OnChangeState().Remove(gone);
  Log().clear();
  EXPECT_TRUE(machine->SetState(Phase::End));
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit Init", "enter End"}));

  copy(Phase::Start)->listenOnEnter = true;
  copy(Phase::Start)->enterTo = static_cast<int32_t>(Phase::Main);
  Log().clear();
  EXPECT_TRUE(machine->SetState(Phase::Start));
  EXPECT_EQ(Log(), (std::vector<std::string>{"exit End", "enter Start", "exit Start", "enter Main", "late End>Start",
                                             "late Start>Main"}));
  EXPECT_EQ(machine->CurrentState(), Phase::Main);
  engine::DestroyImmediate(object);
}

// --- resting on a state without per-frame work --------------------------------------------

// A state with no per-frame hook of its own.
class QuietState : public Battle::StateBehaviour<Phase> {};
const engine::TypeRegistration<QuietState> quietStateType;

class MixedMachine : public StateMachine<Phase> {
 public:
  std::vector<std::pair<Phase, engine::Ref<Battle::StateBehaviour<Phase>>>> entries;

 protected:
  BehaviourMap Behaviours() override {
    BehaviourMap map;
    for (auto& [state, behaviour] : entries) map.emplace(state, behaviour.Get());
    return map;
  }
  TransitionList Transitions() override { return {std::make_shared<Battle::StateTransitionAll<Phase>>()}; }
};
const engine::TypeRegistration<MixedMachine> mixedMachineType;

// Switches the machine from inside a frame, in the hook and at the place in the lists it is
// told: one made before the machine runs ahead of it, one made after runs behind it.
class Switcher : public engine::Behaviour {
 public:
  MixedMachine* machine = nullptr;
  int inUpdate = -1, inLateUpdate = -1;  // a Phase to switch to, once
  void Update() override { Switch(inUpdate); }
  void LateUpdate() override { Switch(inLateUpdate); }

 private:
  void Switch(int& to) {
    if (to >= 0) machine->SetState(static_cast<Phase>(to));
    to = -1;
  }
};
const engine::TypeRegistration<Switcher> switcherType;

// A seeded course of switches from outside and from inside frames, replaced copies, resets,
// disabling and phase changes: each copy with per-frame work is called exactly once in every
// frame the machine runs while it serves, as the per-frame call would, and a machine serving a
// state without it rests.
TEST_F(StateMachineTest, AMachineRestingOnAQuietStateIsCalledAsIfEveryFrameRanItsState) {
  std::mt19937 random(7);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  std::vector<std::unique_ptr<Battle::StateBehaviour<Phase>>> kept;
  auto asset = [&](bool working) -> Battle::StateBehaviour<Phase>* {
    if (working) kept.push_back(std::make_unique<LoggingState>());
    else kept.push_back(std::make_unique<QuietState>());
    return kept.back().get();
  };
  auto* ahead = engine::SceneObject::Create("ahead")->AddComponent<Switcher>();
  auto* object = engine::SceneObject::Create("machine");
  object->SetActive(false);
  auto* machine = object->AddComponent<MixedMachine>();
  for (int p = 0; p < 5; ++p) machine->entries.emplace_back(static_cast<Phase>(p), asset(p % 2 == 0));
  machine->defaultState = Phase::Init;
  object->SetActive(true);
  auto* behind = engine::SceneObject::Create("behind")->AddComponent<Switcher>();
  ahead->machine = behind->machine = machine;
  Step();

  std::map<const void*, int> expected;  // per working copy
  auto serving = [&] { return machine->GetBehaviour(machine->CurrentState()); };
  auto working = [](Battle::StateBehaviour<Phase>* b) { return dynamic_cast<LoggingState*>(b); };
  if (auto* first = working(serving())) expected[first] = first->updates;
  int rests = 0, switchesInFrames = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const bool enabled = machine->Enabled();
    Battle::StateBehaviour<Phase>* counted = serving();
    // At most one switch inside the frame; whether the frame's call sees it depends on the
    // hook that runs the machine and on the switcher's place.
    const auto to = static_cast<Phase>(pick(5));
    switch (pick(12)) {
      case 0: machine->SetState(to); counted = serving(); break;
      case 1: machine->lateUpdate = !machine->lateUpdate; break;
      case 2: machine->SetEnabled(!enabled); break;
      case 3:
        machine->AddState(machine->CurrentState(), asset(pick(2) == 0), true);
        counted = serving();
        break;
      case 4: machine->Reset(); counted = serving(); break;
      case 5: case 6: {
        Switcher* by = pick(2) == 0 ? ahead : behind;
        const bool inLate = pick(2) == 0;
        (inLate ? by->inLateUpdate : by->inUpdate) = static_cast<int>(to);
        // The switch is seen when it comes before the machine's call: in an earlier hook, or
        // ahead of it in the same hook.
        const bool seen = machine->lateUpdate ? (!inLate || by == ahead) : (!inLate && by == ahead);
        if (seen && to != machine->CurrentState()) counted = machine->GetBehaviour(to);
        ++switchesInFrames;
        break;
      }
      default: break;
    }
    const bool runs = machine->Enabled();
    Step();
    if (runs)
      if (working(counted)) ++expected[counted];
    if (runs && !working(serving()) && engine::IsUpdateHookSuspended(*machine, engine::UpdateHook::Update)) ++rests;
    for (const auto& [copy, count] : expected) {
      // Replaced copies are retired, not destroyed: their counts stay readable.
      ASSERT_EQ(static_cast<const LoggingState*>(copy)->updates, count) << "frame " << frame;
    }
  }
  EXPECT_GT(rests, 500);
  EXPECT_GT(switchesInFrames, 300);
  EXPECT_GT(expected.size(), 20u);
}

// A kind that says it has no per-frame work, and one made from it that has some.
class DeclaredQuietState : public Battle::StateBehaviour<Phase> {
 public:
  DeclaredQuietState() { DeclareNoFrameWork<DeclaredQuietState>(); }
};
const engine::TypeRegistration<DeclaredQuietState> declaredQuietStateType;
class WorkingFromQuietState : public DeclaredQuietState {
 public:
  int updates = 0;
  void OnStateUpdate() override { ++updates; }
};
const engine::TypeRegistration<WorkingFromQuietState> workingFromQuietStateType;

// Served, a copy known to be quiet (its kind says so, or it has run once) rests the machine at
// once; any other copy wakes it, and one with per-frame work is called in the very next frame,
// a kind made from a quiet one included.
TEST_F(StateMachineTest, AKnownQuietCopyRestsItsMachineAtOnceAndAnyOtherWakesIt) {
  std::vector<std::unique_ptr<Battle::StateBehaviour<Phase>>> kept;
  kept.push_back(std::make_unique<QuietState>());
  kept.push_back(std::make_unique<QuietState>());
  kept.push_back(std::make_unique<DeclaredQuietState>());
  kept.push_back(std::make_unique<WorkingFromQuietState>());
  auto* object = engine::SceneObject::Create("machine");
  object->SetActive(false);
  auto* machine = object->AddComponent<MixedMachine>();
  machine->entries.emplace_back(Phase::Init, kept[0].get());
  machine->entries.emplace_back(Phase::Start, kept[1].get());
  machine->entries.emplace_back(Phase::End, kept[2].get());
  machine->entries.emplace_back(Phase::Quit, kept[3].get());
  machine->entries.emplace_back(Phase::Main, Asset("Main"));
  machine->defaultState = Phase::Init;
  object->SetActive(true);
  const auto resting = [&] { return engine::IsUpdateHookSuspended(*machine, engine::UpdateHook::Update); };
  const auto updates = [&] {
    return dynamic_cast<LoggingState*>(machine->GetBehaviour(Phase::Main))->updates +
           dynamic_cast<WorkingFromQuietState*>(machine->GetBehaviour(Phase::Quit))->updates;
  };
  Step(2);
  ASSERT_TRUE(resting()) << "the quiet default state has run";
  struct Case {
    Phase to;
    bool restsAtOnce;
    const char* what;
  };
  const Case cases[] = {
      {Phase::Start, false, "a quiet copy that has never run"},
      {Phase::Init, true, "a quiet copy that has run"},
      {Phase::Start, true, "the other quiet copy, now that it has run"},
      {Phase::Main, false, "a copy with per-frame work"},
      {Phase::End, true, "a declared quiet kind, from an awake machine"},
      {Phase::Quit, false, "a kind with work made from a declared quiet one"},
      {Phase::Init, true, "a quiet copy that has run, from an awake machine"},
      {Phase::Main, false, "per-frame work again"},
  };
  for (const Case& c : cases) {
    const int before = updates();
    const bool working = c.to == Phase::Main || c.to == Phase::Quit;
    ASSERT_TRUE(machine->SetState(c.to)) << c.what;
    EXPECT_EQ(resting(), c.restsAtOnce) << c.what;
    Step();
    EXPECT_EQ(updates(), before + (working ? 1 : 0)) << c.what;
    EXPECT_EQ(resting(), !working) << c.what;
  }
}

// --- the string-keyed machine ----------------------------------------------------------------

class StringStateMachineTest : public engine::testing::EngineTest {
 protected:
  std::vector<std::unique_ptr<Battle::StringStateBehaviour>> assets;
  void TearDown() override {
    EngineTest::TearDown();
    assets.clear();
  }
  Battle::StringStateMachine* Machine(bool enabled) {
    auto* object = engine::SceneObject::Create("strings");
    object->SetActive(false);
    auto* machine = object->AddComponent<Battle::StringStateMachine>();
    for (const char* state : {"idle", "run"}) {
      assets.push_back(std::make_unique<Battle::StringStateBehaviour>());
      machine->stateBehaviours.push_back({state, assets.back().get()});
    }
    machine->defaultState = "idle";
    machine->SetEnabled(enabled);
    object->SetActive(true);
    return machine;
  }
};

TEST_F(StringStateMachineTest, HasNoStateBeforeItsFirstResetAndComparesByValue) {
  auto* machine = Machine(false);
  Step();
  EXPECT_FALSE(machine->HasCurrentState());
  std::vector<std::pair<std::string, std::string>> events;
  machine->OnChangeState().Add([&events](std::string from, std::string to) { events.emplace_back(from, to); });
  machine->Exec();  // nothing to update
  EXPECT_TRUE(machine->SetState(std::string("run")));
  EXPECT_FALSE(machine->SetState(std::string("r") + "un")) << "an equal string is the same state";
  EXPECT_FALSE(machine->SetState("walk"));
  machine->SetEnabled(true);
  Step();
  EXPECT_EQ(machine->CurrentState(), "idle") << "the first enable runs Reset";
  EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"", "run"}}));
  EXPECT_EQ(machine->StateCount(), 2);
}

}  // namespace
