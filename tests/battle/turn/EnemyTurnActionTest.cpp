/*
 * Checks how an enemy plans its turn and picks a skill, by building enemies from small tables of
 * skills and comparing the slots that come out. MakePlanner turns the rows into skill data and
 * sets up an EnemyTurnAction; the tests then ask it for a plan of placeholders, ask it for one
 * choice through Choose, or run a whole turn with PlayTurn and read the log. Two service slots are
 * filled with fakes, so the actions are scripted ones that write labelled lines and the recipes
 * are those a test has put in. A planner keeps state between calls (use counts, cooldowns, the
 * skip flag, the wait count), so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/GameDefine.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/turn/EnemyTurnAction.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "battle/turn/IEnemyTurnActionFactory.h"
#include "engine/Random.h"
#include "tests/battle/actors/SpecialActorBuilder.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;
using T = SkillActionData::TriggerType;
using C = SkillActionData::ConditionType;
using Count = SkillActionData::CountType;

// Seeds whose first draw of the engine's stream is exactly 1.
constexpr int32_t kSeedDrawingOne = 7597963;

// Makes scripted actions whose label tells the kind of action, the slot and the enemy, so a test
// can tell from the log what was played. The log pointer is handed to an action when it is made,
// so it must be set before the first action is asked for.
class FakeEnemyActionFactory : public IEnemyTurnActionFactory {
 public:
  std::shared_ptr<TurnAction> MakeSkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order,
                                              int32_t priority) override {
    // Slot 1 of an enemy called ender gives the label "skill 1 ender", the text the tests compare
    // with after Played has cut the front off the log line.
    auto a = Make(actor, order, priority, "skill " + std::to_string(skillIndex) + " " + actor->Name());
    // Choose reads the slot back from the action, so it has to be stored there as well as in the
    // label.
    a->SetSkillIndex(skillIndex);
    return a;
  }
  std::shared_ptr<TurnAction> MakeWaitAndSeeAction(Actor* actor, TurnActionOrder order) override {
    // This kind is given no priority by its caller, so the unknown one is filled in here.
    return Make(actor, order, ActionUtility::UNKNOWN_PRIORITY, "wait and see " + actor->Name());
  }
  std::shared_ptr<TurnAction> MakeLongDowningAction(Actor* actor, TurnActionOrder order, int32_t priority) override {
    return Make(actor, order, priority, "downing " + actor->Name());
  }
  std::shared_ptr<ScriptedTurnAction> Make(Actor* actor, TurnActionOrder order, int32_t priority, std::string label) {
    auto a = std::make_shared<ScriptedTurnAction>(actor, order, priority, std::move(label), log);
    // The shared pointer held here keeps the action alive for as long as the factory lives, even
    // after a turn has dropped it.
    made.push_back(a);
    return a;
  }
  std::vector<std::string>* log = nullptr;
  std::vector<std::shared_ptr<ScriptedTurnAction>> made;
};

// Answers from a table that a test fills by hand. An enemy and slot without an entry give null,
// which is the case in the tests that put no recipe in, so the planner has to cope with a skill
// that has no recipe.
class FakeEnemySkillRecipes : public IEnemySkillRecipes {
 public:
  const Skill::SkillRecipe* Recipe(Actor* actor, int32_t skillIndex) override {
    auto it = recipes.find({actor, skillIndex});
    // The map keeps ownership; the raw pointer is good while the entry stays in place.
    return it == recipes.end() ? nullptr : it->second.get();
  }
  // Keyed by enemy as well as slot, so slot 0 of one enemy can be a summon while slot 0 of another
  // has no recipe.
  std::map<std::pair<Actor*, int32_t>, std::shared_ptr<Skill::SkillRecipe>> recipes;
};

// Builds the smallest recipe the tests need: one group holding one effect, plus the all-attack
// flag on the target. The effect and the target are written to without being created here, so the
// default construction of their owners must supply them.
std::shared_ptr<Skill::SkillRecipe> RecipeOf(Skill::SkillEffectType firstEffect, bool allAttack = false) {
  auto recipe = std::make_shared<Skill::SkillRecipe>();
  auto group = std::make_shared<Skill::SkillRecipe::SkillEffectGroup>();
  auto entry = std::make_shared<SkillEffectData>();
  entry->effect->type = firstEffect;
  group->effects.push_back(entry);
  recipe->groups.push_back(group);
  recipe->target->allAttack = allAttack;
  return recipe;
}

// One skill of an enemy in table form; the position of the row becomes the skill's slot. The
// defaults give an action skill without a condition, a use limit or a cooldown, so a test names
// just the fields it is about. Designated initializers must follow the order of declaration, so
// moving a field here breaks the rows that name it.
struct SkillRow {
  T trigger = T::Action;
  C condition = C::None;
  // Its meaning follows the condition: a percentage of max hp for Hp (50 applies at half or
  // below), and for VorrakDown the number of checks to let pass before the skill is due.
  float value = 0.0f;
  // Share in the random draw; with weight 0 a skill can still be picked by a rule that comes
  // before the draw, or when all the weights are 0.
  int32_t weight = 1;
  // Together with count this bounds the uses: Limit with 3 allows three, Limit with 0 sets no
  // bound, First allows one whatever the count, and Reset starts again on activation.
  Count countType = Count::Limit;
  int32_t count = 0;
  // Tells when the skill is a candidate: 0 outside the activation state, 1 inside it, 2 in both.
  // Tests that switch the state halfway use 2 so that the state alone does not rule a skill out.
  int32_t burst = 0;
  // Turns from one use to the next; a use in turn 4 with cooldown 3 makes the skill usable again
  // in turn 7.
  int32_t cooldown = 0;
  // First turn, in the planner's own count, in which a cooldown skill may be chosen.
  int32_t coolDownStartTurn = 0;
  SkillDivision division = SkillDivision::EnemyAbility;
  SkillActionData::ActionType action = SkillActionData::ActionType::None;
};

// Spreads a row over the two structures the planner reads: the trigger, condition and count rules
// go to the action data, while burst, weight and cooldown stay on the skill itself.
SkillData EnemySkill(const SkillRow& row) {
  // Allocated anew for each row, so two skills never share one set of rules.
  auto action = std::make_shared<SkillActionData>();
  action->trigger = row.trigger;
  action->condition = row.condition;
  action->value = row.value;
  action->countType = row.countType;
  action->count = row.count;
  action->action = row.action;
  SkillData skill;
  skill.division = row.division;
  skill.burst = row.burst;
  skill.weight = row.weight;
  skill.executeAfterCooldown = row.cooldown;
  skill.coolDownStartTurn = row.coolDownStartTurn;
  skill.action = action;
  return skill;
}

// Adds the enemy-side fakes to the turn fixture, with helpers to build an enemy, move the turns on
// and read the outcome.
class EnemyTurnActionTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    auto fake = std::make_shared<FakeEnemyActionFactory>();
    kinds = fake.get();
    // Set before the factory goes into its slot, so no action can be made through the slot without
    // a log.
    kinds->log = &log;
    app::ServiceSlot<IEnemyTurnActionFactory>::Set(fake);
    auto fakeRecipes = std::make_shared<FakeEnemySkillRecipes>();
    recipes = fakeRecipes.get();
    app::ServiceSlot<IEnemySkillRecipes>::Set(fakeRecipes);
    // A fixed seed starts each test at the same point of the random stream, so a weighted draw
    // gives the same slots on every run.
    engine::Random::InitState(11);
  }

  // An enemy built the way the factory builds one, with its planner set up from its skills.
  Actor* MakePlanner(const std::string& name, const std::vector<SkillRow>& rows, int32_t chargeTurn = 0,
                     int64_t id = 7) {
    ActorData data = Data(ActorType::Zako, name);
    data.id = id;
    data.chargeTurn = chargeTurn;
    // Rows are appended in order, which is what lets the tests use a row's index as the expected
    // slot.
    for (const SkillRow& row : rows) data.activeSkills.push_back(EnemySkill(row));
    EnemyTurnAction* planner = nullptr;
    // The planner is added while the actor is being built, and its pointer is carried out through
    // the captured variable for the set-up that follows.
    Actor* actor = MakeSpecialActor(data, states, manager, [&](engine::SceneObject* object) {
      planner = object->AddComponent<EnemyTurnAction>();
    });
    // Done after the build because it needs the actor's finished skill list.
    planner->Initialize(actor->Skills());
    return actor;
  }
  // Looks the component up on each call, so a component that was destroyed and replaced during a
  // test is found anew.
  static EnemyTurnAction* Planner(Actor* enemy) { return enemy->GetSceneObject()->GetComponent<EnemyTurnAction>(); }
  static SpecialAction* Special(Actor* enemy) { return enemy->GetSceneObject()->GetComponent<SpecialAction>(); }

  // Ends the turn in hand and hands out the next one; the turn count rises by one.
  std::shared_ptr<TurnSequence> NextTurn() {
    // There may be no current turn yet, as before the first one is handed out; then there is
    // nothing to end.
    if (auto current = turns->current()) current->SetOrder(O::EndTurn);
    return turns->NextTurn();
  }
  // Goes forward only: with the count already at or past the wanted turn it does nothing.
  void ToTurn(int32_t turn) {
    while (turns->turnCount() < turn) NextTurn();
  }
  // The slot of the chosen skill, or -1 for none.
  static int32_t Choose(Actor* enemy, T trigger) {
    // This is a real choice and not a peek. It uses up a count, starts a cooldown and may set the
    // skip flag, so asking twice can give two different slots.
    auto action = Planner(enemy)->GetSkillAction(trigger);
    return action ? action->skillIndex() : -1;
  }
  // Plays the turn handed out next from its start to its end, as the round's loop does.
  void PlayTurn() {
    std::shared_ptr<TurnSequence> turn = NextTurn();
    // Runs the turn up to its begin phase before starting it. The caps of 50 here and 500 below
    // bound the loops, so a turn that never finishes ends in a failed expectation and not in a
    // hang.
    for (int i = 0; i < 50 && turn->order() != O::BeginTurn; ++i) turn->Process();
    turn->Start();
    for (int i = 0; i < 500 && turn->Process(); ++i) {
    }
  }
  // Keeps the lines that begin with a started skill or downing, in the order they were logged, and
  // drops the six characters of "start ". From "start skill 0 enemy" it returns "skill 0 enemy";
  // other lines, such as waiting and seeing, are left out.
  std::vector<std::string> Played() const {
    std::vector<std::string> played;
    for (const auto& line : log)
      if (line.rfind("start skill", 0) == 0 || line.rfind("start downing", 0) == 0) played.push_back(line.substr(6));
    return played;
  }

  // Both pointers are borrowed: the service slots hold the fakes, so these are good only while a
  // fake is still owned.
  FakeEnemyActionFactory* kinds = nullptr;
  FakeEnemySkillRecipes* recipes = nullptr;
};

// --- set-up and planning --------------------------------------------------------------------

TEST_F(EnemyTurnActionTest, SetUpGroupsTheSkillsByTriggerAndSwitchesOffTheInvokedOnes) {
  // Slots 0, 2, 3 and 4 share the action trigger and slot 1 has the end-turn one. The groups must
  // report the enemy's slot and not the position within the group, which is why the second action
  // skill is expected to carry index 2.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action, .weight = 4, .burst = 2, .cooldown = 3},
                                       {.trigger = T::EndTurn, .action = SkillActionData::ActionType::Invoke},
                                       {.trigger = T::Action, .division = SkillDivision::EnemySpecialAbility},
                                       {.trigger = T::Action, .action = SkillActionData::ActionType::Enable},
                                       {.trigger = T::Action, .action = SkillActionData::ActionType::Disable}});
  EnemyTurnAction* planner = Planner(enemy);
  auto action = planner->TriggerSkills(T::Action);
  ASSERT_EQ(action.size(), 4u);
  EXPECT_EQ(action[0]->skillIndex, 0);
  EXPECT_EQ(action[0]->weight, 4);
  EXPECT_EQ(action[0]->activation, 2);
  EXPECT_EQ(action[0]->executeAfterCooldown, 3);
  EXPECT_FALSE(action[0]->charge);
  EXPECT_EQ(action[1]->skillIndex, 2);
  // The charge mark comes from the special-ability division of the row, not from the enemy's
  // charge.
  EXPECT_TRUE(action[1]->charge);
  EXPECT_EQ(action[2]->skillIndex, 3);
  EXPECT_EQ(action[3]->skillIndex, 4);
  ASSERT_EQ(planner->TriggerSkills(T::EndTurn).size(), 1u);
  EXPECT_TRUE(planner->TriggerSkills(T::BeginTurn).empty());

  // Skills with the Invoke or Enable action (slots 1 and 3) start switched off, while the one with
  // Disable (slot 4) starts on like the plain ones.
  ActorStatus* status = enemy->status();
  const std::vector<bool> enabled{status->skill(0)->enabled(), status->skill(1)->enabled(), status->skill(2)->enabled(),
                                  status->skill(3)->enabled(), status->skill(4)->enabled()};
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, true}));
  // The switches play no part in the choice: the switched-off end-turn skill is still chosen.
  EXPECT_EQ(Choose(enemy, T::EndTurn), 1);
}

// The data may name a trigger the turn never asks for: its skills are kept under their own value,
// and no trigger the turn asks for draws them; setting up again forgets them.
TEST_F(EnemyTurnActionTest, SkillsOfATriggerTheTurnNeverAsksForAreKeptApartAndNeverChosen) {
  // Values outside the named triggers, on both sides of the range, so that a lookup by trigger has
  // to handle a number it has no place for.
  const T high = static_cast<T>(12);
  const T justPast = static_cast<T>(8);
  const T negative = static_cast<T>(-1);
  // The value 12 appears in slots 0 and 5 with another trigger's skills in between, so its group
  // has to collect both and keep their order.
  Actor* enemy = MakePlanner("enemy", {{.trigger = high},
                                       {.trigger = T::Action},
                                       {.trigger = justPast},
                                       {.trigger = negative},
                                       {.trigger = T::BeforeActionSkipFalse},
                                       {.trigger = high, .weight = 9}});
  EnemyTurnAction* planner = Planner(enemy);
  const auto slots = [&](T trigger) {
    std::vector<int32_t> found;
    for (const auto* info : planner->TriggerSkills(trigger)) found.push_back(info->skillIndex);
    return found;
  };
  const std::pair<T, std::vector<int32_t>> table[] = {
      {high, {0, 5}},
      {justPast, {2}},
      {negative, {3}},
      {static_cast<T>(9), {}},
      {T::Action, {1}},
      {T::BeforeAction, {}},
      {T::AfterAction, {}},
      {T::BeginTurn, {}},
      {T::EndTurn, {}},
      {T::EnemyBeforeAction, {}},
      {T::BeforeActionSkipTrue, {}},
      {T::BeforeActionSkipFalse, {4}},
  };
  for (const auto& [trigger, expected] : table)
    EXPECT_EQ(slots(trigger), expected) << "trigger " << static_cast<int>(trigger);
  for (const auto& [trigger, expected] : table) {
    // Seen as unsigned, -1 becomes 4294967295, so this one comparison skips the negative trigger
    // along with those past the last named one.
    if (static_cast<uint32_t>(trigger) > static_cast<uint32_t>(T::BeforeActionSkipFalse)) continue;
    // A trigger asked for here has at most one skill, so the draw has no say and the first
    // expected slot is the answer.
    EXPECT_EQ(Choose(enemy, trigger), expected.empty() ? -1 : expected.front()) << "trigger " << static_cast<int>(trigger);
  }

  // The new list replaces the old one entirely, and its single skill is slot 0 again.
  planner->Initialize({EnemySkill({.trigger = T::EndTurn})});
  for (T trigger : {high, justPast, negative, T::Action, T::BeforeActionSkipFalse})
    EXPECT_TRUE(slots(trigger).empty()) << "trigger " << static_cast<int>(trigger);
  EXPECT_EQ(slots(T::EndTurn), std::vector<int32_t>{0});
}

TEST_F(EnemyTurnActionTest, AnEnemyActingTwicePlansSixPlaceholdersInTheirPhases) {
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}});
  // Two repeats double only the main action: three before-action placeholders, two for the action
  // and one after it make six.
  Special(enemy)->actionRepeatTimes = 2;
  // Raised beforehand so that the check after planning proves that the flag is cleared by it.
  Planner(enemy)->SetSkipAction(true);
  TurnActionList plan;
  Planner(enemy)->GetTurnActions(plan);
  EXPECT_FALSE(Planner(enemy)->skipAction());
  ASSERT_EQ(plan.size(), 6u);
  std::vector<std::pair<int, T>> placed;
  // A placeholder stands for a choice still to be made when its phase comes, so its index 0 and
  // priority -1 say nothing about a skill. Its trigger type is what tells the phase which group to
  // draw from.
  for (const auto& a : plan) {
    EXPECT_TRUE(a->isDummy());
    EXPECT_EQ(a->priority(), -1);
    EXPECT_EQ(a->skillIndex(), 0);
    EXPECT_EQ(a->actor(), enemy);
    placed.emplace_back(static_cast<int>(a->order()), a->triggerType());
  }
  EXPECT_EQ(placed, (std::vector<std::pair<int, T>>{{10, T::BeforeAction},
                                                    {10, T::BeforeActionSkipTrue},
                                                    {10, T::BeforeActionSkipFalse},
                                                    {11, T::Action},
                                                    {11, T::Action},
                                                    {12, T::AfterAction}}));

  // The three before-action placeholders keep their creation order through the sort.
  TurnSequence sequence;
  // The first three share both order and priority, so their sequence survives only if the sort is
  // stable.
  sequence.AddActions(plan);
  std::vector<T> sorted;
  for (const auto& a : sequence.actions()) sorted.push_back(a->triggerType());
  EXPECT_EQ(sorted, (std::vector<T>{T::BeforeAction, T::BeforeActionSkipTrue, T::BeforeActionSkipFalse, T::Action,
                                    T::Action, T::AfterAction}));
}

// Covers the states in which the usual placeholders are replaced by one fixed action or by none. A
// plan is compared as text, the action's name followed by its order, so "downing enemy@10" means
// the downing action in phase 10.
TEST_F(EnemyTurnActionTest, PlansWithoutPlaceholders) {
  struct Case {
    const char* what;
    std::function<void(Actor*)> arrange;
    std::vector<std::string> plan;
  };
  const std::vector<Case> cases{
      {"a stunned enemy shows that it cannot act",
       [](Actor* e) { e->status()->SetStatusAilments(StatusAilments::Stun); },
       {"cannot act enemy@11"}},
      {"a monster in long down takes its turn lying",
       [](Actor* e) { e->status()->SetSpecialState(SpecialState::LongDown); },
       {"downing enemy@10"}},
      {"a long down already queued this turn adds nothing",
       [this](Actor* e) {
         e->status()->SetSpecialState(SpecialState::LongDown);
         turns->current()->AddAction(factory->Make(e, O::EnemyAction, -1, "long down"), true, false);
       },
       {}},
      {"a forced-activation monster waits and sees",
       [](Actor* e) {
         auto* force = e->GetSceneObject()->GetComponent<ForceActivation>();
         force->SetEnabled(true);
         force->isReceivedOppositionAction = false;
       },
       {"wait and see enemy@11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new turn for each case keeps the long down queued by the third case from being found while
    // the fourth is planned.
    std::shared_ptr<TurnSequence> turn = NextTurn();
    turn->SetOrder(O::BeginEnemyAction);
    Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}}, 0, GameDefine::GAMEDEFINE::InvokeForceActivationEnemyId);
    // The enemies all get the id of the forced-activation monster, so the component is switched
    // off first and only the last case, which switches it on again, shows its effect.
    enemy->GetSceneObject()->GetComponent<ForceActivation>()->SetEnabled(false);
    c.arrange(enemy);
    TurnActionList plan;
    Planner(enemy)->GetTurnActions(plan);
    std::vector<std::string> planned;
    for (const auto& a : plan) planned.push_back(a->name() + "@" + std::to_string(static_cast<int>(a->order())));
    EXPECT_EQ(planned, c.plan);
    // Removed before the next case builds its own enemy, so that no state carries over.
    engine::DestroyImmediate(enemy->GetSceneObject());
  }
}

// Two separate events are raised while planning, one on the special action and one on the planner
// itself, and each must be heard once per plan.
TEST_F(EnemyTurnActionTest, PlanningRunsTheReservedSpecialStateChangesAndARetiredEnemyPlansNothing) {
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}});
  int reserved = 0;
  Special(enemy)->onBeginTurnAction().Add([&] { ++reserved; });
  int own = 0;
  Planner(enemy)->onBeginTurnAction().Add([&] { ++own; });
  TurnActionList plan;
  Planner(enemy)->GetTurnActions(plan);
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(own, 1);

  ToIdle();
  enemy->stateMachine()->SetState(ActorState::Dead);
  ASSERT_TRUE(enemy->IsRetire());
  // Emptied so that whatever is found afterwards was added by the dead enemy's planning. The
  // unchanged count below shows that the reserved changes are not run for it either.
  plan.clear();
  Planner(enemy)->GetTurnActions(plan);
  EXPECT_TRUE(plan.empty());
  EXPECT_EQ(reserved, 1);
}

// Each plan reads the special action the enemy has then, after its begin-turn event: the count a
// listener sets counts, and one put in place of a destroyed one is the one heard and read.
TEST_F(EnemyTurnActionTest, EachPlanReadsTheSpecialActionTheEnemyHasThen) {
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}});
  // Counts the placeholders of the main action, since their number is the repeat count the plan
  // has read.
  const auto actions = [&] {
    TurnActionList plan;
    Planner(enemy)->GetTurnActions(plan);
    return std::count_if(plan.begin(), plan.end(), [](const auto& a) { return a->triggerType() == T::Action; });
  };
  // The listener sets the count during planning itself. Two actions in the result mean that the
  // event is raised first and the count is read after it.
  Special(enemy)->onBeginTurnAction().Add([&] { Special(enemy)->actionRepeatTimes = 2; });
  EXPECT_EQ(actions(), 2);

  // Without a special action the plan falls back to one action, and the listener set above has
  // gone with its component.
  engine::DestroyImmediate(Special(enemy));
  EXPECT_EQ(actions(), 1);

  auto* replaced = enemy->GetSceneObject()->AddComponent<SpecialAction>();
  int heard = 0;
  replaced->onBeginTurnAction().Add([&] { ++heard; });
  replaced->actionRepeatTimes = 3;
  // The plan reads 3 from the new component, not the 2 from the destroyed one, and the new
  // listener is called once.
  EXPECT_EQ(actions(), 3);
  EXPECT_EQ(heard, 1);
}

// A trigger's phase asks the enemies only while some planner in being may act on it: an enemy's
// for the triggers it has skills for and the before-action one, which counts its turn; a
// character's for none; a planner of another kind for any.
TEST_F(EnemyTurnActionTest, ATriggersPhaseAsksTheEnemiesWhileAPlannerMayActOnIt) {
  using A = ActorTurnAction;
  // The answers are collected in the order of this list, so the expected vectors must follow it
  // too.
  const std::vector<T> phases{T::EnemyBeforeAction, T::BeginTurn, T::EndTurn};
  const auto asked = [&] {
    std::vector<T> found;
    for (T trigger : phases)
      if (A::AnyMayAnswer(trigger)) found.push_back(trigger);
    return found;
  };
  // A character and an enemy with just an action skill leave all three phases unasked.
  MakeCharacter("hero");
  MakePlanner("plain", {{.trigger = T::Action}});
  EXPECT_EQ(asked(), std::vector<T>{});
  EXPECT_TRUE(A::AnyMayAnswer(T::Action));
  EXPECT_TRUE(A::AnyMayAnswer(T::BeforeAction));

  Actor* ender = MakePlanner("ender", {{.trigger = T::Action}, {.trigger = T::EndTurn}});
  EXPECT_EQ(asked(), std::vector<T>{T::EndTurn});
  log.clear();
  PlayTurn();
  const std::vector<std::string> played = Played();
  // Knowing which phases can be passed over must not lose a skill, so a whole turn is played and
  // the end skill in slot 1 has to appear exactly once.
  EXPECT_EQ(std::count(played.begin(), played.end(), "skill 1 ender"), 1) << "the end skill is still played";

  // Setting up again moves the enemy from the end-turn trigger to the begin-turn one; the answer
  // for the old trigger must go as well.
  Planner(ender)->Initialize({EnemySkill({.trigger = T::BeginTurn})});
  EXPECT_EQ(asked(), std::vector<T>{T::BeginTurn});
  engine::DestroyImmediate(ender->GetSceneObject());
  Step(1);  // its memory goes at the frame's end
  EXPECT_EQ(asked(), std::vector<T>{});
  // This enemy's planner is of another kind, which cannot be narrowed down by skills, so all three
  // phases have to be asked.
  MakeEnemy("scripted");
  EXPECT_EQ(asked(), phases);
}

// Maps triggers to the phase their actions run in. The three before-action triggers share one
// phase, and an unknown value such as 42 falls to the enemy's main action.
TEST_F(EnemyTurnActionTest, TheTriggerPhases) {
  const std::vector<std::pair<T, O>> table{
      {T::Action, O::EnemyAction},          {T::BeforeAction, O::BeginEnemyAction},
      {T::AfterAction, O::EndEnemyAction},  {T::BeginTurn, O::BeginTurnAction},
      {T::EndTurn, O::EndTurnAction},       {T::EnemyBeforeAction, O::EnemyBeforeAction},
      {T::BeforeActionSkipTrue, O::BeginEnemyAction}, {T::BeforeActionSkipFalse, O::BeginEnemyAction},
      {static_cast<T>(42), O::EnemyAction},
  };
  for (const auto& [trigger, order] : table)
    EXPECT_EQ(EnemyTurnAction::GetTurnActionOrder(trigger), order) << static_cast<int>(trigger);

  Actor* enemy = MakePlanner("enemy", {{.trigger = T::EndTurn}});
  // A chosen action carries the phase of its trigger but, unlike a placeholder, is not a dummy.
  auto chosen = Planner(enemy)->GetSkillAction(T::EndTurn);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->order(), O::EndTurnAction);
  EXPECT_EQ(chosen->priority(), -1);
  EXPECT_FALSE(chosen->isDummy());
}

// --- the choice -----------------------------------------------------------------------------

TEST_F(EnemyTurnActionTest, UseCountsFollowTheirCountType) {
  struct Case {
    const char* what;
    Count countType;
    int32_t count;
    int expectedUses;
  };
  // Each enemy is asked eight times, so the expected uses are the smaller of eight and what the
  // count allows. First ignores its count of 5 and still gives one.
  const std::vector<Case> cases{
      {"First: once in the enemy's life", Count::First, 5, 1},
      {"Limit 3: three times", Count::Limit, 3, 3},
      {"Limit 0: no limit", Count::Limit, 0, 8},
      {"Reset 1: once until the next activation", Count::Reset, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Actor* enemy = MakePlanner("enemy", {{.trigger = T::EndTurn, .countType = c.countType, .count = c.count, .burst = 2}});
    int uses = 0;
    // The enemy has a single skill, so a call gives 0 or -1, and the comparison adds 1 or 0 to the
    // sum.
    for (int i = 0; i < 8; ++i) uses += Choose(enemy, T::EndTurn) == 0;
    EXPECT_EQ(uses, c.expectedUses);
    // Entering the activation state starts only the Reset count again.
    enemy->status()->SetSpecialState(SpecialState::Activation);
    const int again = Choose(enemy, T::EndTurn) == 0;
    // After the activation the skill comes back for Reset, and for Limit 0, which was never used
    // up; the first and second cases stay at -1.
    EXPECT_EQ(again, c.countType == Count::Reset || c.count == 0 ? 1 : 0);
    engine::DestroyImmediate(enemy->GetSceneObject());
  }
}

// One skill counted until the next activation among skills counted otherwise: the activation
// starts its count again, and only its count.
TEST_F(EnemyTurnActionTest, TheActivationRestartsAResetCountAmongOtherCountsAndOnlyThatOne) {
  // One skill per trigger, so each draw is certain and a -1 can only mean that the count is spent.
  // Burst 2 keeps all three usable on both sides of the activation.
  Actor* enemy =
      MakePlanner("enemy", {{.trigger = T::EndTurn, .countType = Count::First, .count = 1, .burst = 2},
                            {.trigger = T::BeginTurn, .countType = Count::Limit, .count = 1, .burst = 2},
                            {.trigger = T::EnemyBeforeAction, .countType = Count::Reset, .count = 1, .burst = 2}});
  const T triggers[] = {T::EndTurn, T::BeginTurn, T::EnemyBeforeAction};
  for (int32_t slot = 0; slot < 3; ++slot) EXPECT_EQ(Choose(enemy, triggers[slot]), slot);
  for (T trigger : triggers) EXPECT_EQ(Choose(enemy, trigger), -1) << "each used up";
  enemy->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(Choose(enemy, T::EndTurn), -1);
  EXPECT_EQ(Choose(enemy, T::BeginTurn), -1);
  EXPECT_EQ(Choose(enemy, T::EnemyBeforeAction), 2);
}

// The skills of several triggers, their slots interleaved: each trigger draws only its own, each
// use is counted on the skill drawn, and entering the activation state restarts the Reset counts
// of every trigger, the one set up last included.
TEST_F(EnemyTurnActionTest, UseCountsAreKeptPerSkillAcrossInterleavedTriggers) {
  // Gives slots 0 and 2 to the end of the turn, 1 and 4 to its beginning, and 3 to the phase
  // before the enemies. A count kept by position within a group, and not by skill, would spoil the
  // expected sets.
  const T triggers[] = {T::EndTurn, T::BeginTurn, T::EndTurn, T::EnemyBeforeAction, T::BeginTurn};
  std::vector<SkillRow> rows;
  for (T trigger : triggers) rows.push_back({.trigger = trigger, .countType = Count::Reset, .count = 1, .burst = 2});
  Actor* enemy = MakePlanner("enemy", rows);
  // Eight tries are more than the one use of each skill can fill, so the group is drained and a
  // slot that came twice would show. The result is sorted because two skills of one trigger are
  // drawn in random order.
  const auto drawAll = [&](T trigger) {
    std::vector<int32_t> drawn;
    for (int i = 0; i < 8; ++i)
      if (const int32_t slot = Choose(enemy, trigger); slot >= 0) drawn.push_back(slot);
    std::sort(drawn.begin(), drawn.end());
    return drawn;
  };
  const std::pair<T, std::vector<int32_t>> table[] = {
      {T::EndTurn, {0, 2}}, {T::BeginTurn, {1, 4}}, {T::EnemyBeforeAction, {3}}, {T::Action, {}}};
  for (const auto& [trigger, slots] : table)
    EXPECT_EQ(drawAll(trigger), slots) << "trigger " << static_cast<int>(trigger);
  enemy->status()->SetSpecialState(SpecialState::Activation);
  for (const auto& [trigger, slots] : table)
    EXPECT_EQ(drawAll(trigger), slots) << "again, trigger " << static_cast<int>(trigger);
}

TEST_F(EnemyTurnActionTest, ActivationDecidesWhichSkillsAreCandidates) {
  // The three skills differ only in burst, 0, 1 and 2, so the sets of drawn slots show directly
  // what the state lets through.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::EndTurn, .weight = 0, .burst = 0},
                                       {.trigger = T::EndTurn, .weight = 0, .burst = 1},
                                       {.trigger = T::EndTurn, .weight = 0, .burst = 2}});
  std::set<int32_t> outside;
  std::set<int32_t> inside;
  // Sixty draws between two equal candidates make missing one of them practically impossible, and
  // with the fixed seed the outcome repeats.
  for (int i = 0; i < 60; ++i) outside.insert(Choose(enemy, T::EndTurn));
  enemy->status()->SetSpecialState(SpecialState::Activation);
  for (int i = 0; i < 60; ++i) inside.insert(Choose(enemy, T::EndTurn));
  // All weights 0: the draw is uniform over what is usable.
  EXPECT_EQ(outside, (std::set<int32_t>{0, 2}));
  EXPECT_EQ(inside, (std::set<int32_t>{1, 2}));
}

TEST_F(EnemyTurnActionTest, ACooldownOfThreeChosenInTurnFourComesBackInTurnSevenAheadOfTheDraw) {
  // Weight 1000 against 0 means the cooldown skill would not come out of the weighted draw, so
  // each 1 in the results shows that it was preferred ahead of it.
  Actor* early = MakePlanner("early", {{.trigger = T::Action, .weight = 1000}, {.trigger = T::Action, .weight = 0, .cooldown = 3}});
  Actor* late = MakePlanner("late", {{.trigger = T::Action, .weight = 1000},
                                     {.trigger = T::Action, .weight = 0, .cooldown = 3, .coolDownStartTurn = 4}});
  std::vector<int32_t> earlyChosen;
  std::vector<int32_t> lateChosen;
  for (int32_t turn = 1; turn <= 8; ++turn) {
    ToTurn(turn);
    // Neither enemy has a before-action skill, so nothing is chosen here; the call is needed
    // because asking for this trigger advances the planner's count, which the start turn of the
    // second enemy is measured by.
    for (Actor* enemy : {early, late}) Planner(enemy)->GetSkillAction(T::BeforeAction);  // the planners' own turn count
    earlyChosen.push_back(Choose(early, T::Action));
    lateChosen.push_back(Choose(late, T::Action));
  }
  // Preferred whenever it is usable, however small its weight: from turn 3 (three turns after
  // turn 0), then three turns after each use.
  EXPECT_EQ(earlyChosen, (std::vector<int32_t>{0, 0, 1, 0, 0, 1, 0, 0}));
  // Held back until the planner's own turn 4, chosen there, and usable again from turn 7.
  EXPECT_EQ(lateChosen, (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 1, 0}));
}

TEST_F(EnemyTurnActionTest, ADrawPastEveryWeightTakesTheLastSkillWithAWeight) {
  // Seven skills of weight 1 add up to 7, followed by one of weight 0. A draw at the very top of
  // the range runs past every weight, and the answer must be slot 6 and not the weightless slot 7.
  std::vector<SkillRow> rows(7, SkillRow{.trigger = T::Action, .weight = 1});
  rows.push_back({.trigger = T::Action, .weight = 0});
  Actor* enemy = MakePlanner("enemy", rows);
  // Seeded after the enemy is built, so that the next number drawn is the one for the choice.
  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Choose(enemy, T::Action), 6);
}

TEST_F(EnemyTurnActionTest, ATriggerWithManySkillsChoosesAsOneWithAFew) {
  // Runs the same expectations for a short and a long list. With 3 skills the answers are slots 2
  // and then 1, with 12 they are 11 and then 10.
  for (const size_t count : {size_t{3}, size_t{12}}) {
    SCOPED_TRACE(count);
    // Only the last skill has a weight; the one before it has an hp rule that the hp meets.
    std::vector<SkillRow> rows(count, SkillRow{.trigger = T::Action, .weight = 0});
    rows[count - 1].weight = 1;
    Actor* enemy = MakePlanner("enemy" + std::to_string(count), rows);
    EXPECT_EQ(Choose(enemy, T::Action), static_cast<int32_t>(count - 1));
    // A limit of 100 percent is met even at full hp, so this skill is due by its rule and comes
    // before the weighted one after it.
    rows[count - 2] = {.trigger = T::Action, .condition = C::Hp, .value = 100.0f};
    Actor* hurt = MakePlanner("hurt" + std::to_string(count), rows);
    EXPECT_EQ(Choose(hurt, T::Action), static_cast<int32_t>(count - 2));
  }
}

TEST_F(EnemyTurnActionTest, HpConditionsApplyAtOrBelowTheirPercentage) {
  // One skill for each kind of condition, all usable in both states, so the order of the rules
  // alone decides: hp first, then activation, then those without a condition.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action, .condition = C::None, .burst = 2},
                                       {.trigger = T::Action, .condition = C::Hp, .value = 50.0f, .burst = 2},
                                       {.trigger = T::Action, .condition = C::Activation, .burst = 2}});
  ActorStatus* status = enemy->status();
  const int32_t max = status->maxHp();
  // With 100 max hp this is 51, just above the 50 percent limit; the later value of 50 lies
  // exactly on it and must count.
  status->SetHp(max / 2 + 1);
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  status->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(Choose(enemy, T::Action), 2) << "activation skills come before the unconditioned ones";
  status->SetHp(max / 2);
  EXPECT_EQ(Choose(enemy, T::Action), 1) << "the hp rule comes first";
}

TEST_F(EnemyTurnActionTest, AFrozenOrBlockedEnemyChoosesNothingAtAnyTrigger) {
  const std::vector<T> triggers{T::EnemyBeforeAction, T::BeginTurn, T::BeforeAction, T::Action, T::AfterAction, T::EndTurn};
  std::vector<SkillRow> rows;
  // Every trigger has a skill without a use limit, and the first round shows that each can be
  // chosen, so a later -1 can come only from the enemy's state.
  for (T trigger : triggers) rows.push_back({.trigger = trigger});
  Actor* enemy = MakePlanner("enemy", rows);
  for (T trigger : triggers) EXPECT_GE(Choose(enemy, trigger), 0);

  enemy->status()->SetStatusAilments(StatusAilments::Sleep);
  for (T trigger : triggers) EXPECT_EQ(Choose(enemy, trigger), -1) << static_cast<int>(trigger);
  // Cleared before the long down is set, so that the second round tests that state by itself.
  enemy->status()->SetStatusAilments(StatusAilments::None);
  enemy->status()->SetSpecialState(SpecialState::LongDown);
  for (T trigger : triggers) EXPECT_EQ(Choose(enemy, trigger), -1) << static_cast<int>(trigger);
}

TEST_F(EnemyTurnActionTest, ASummonerCallsNoMoreWhileTwoOthersStand) {
  // The summon in slot 1 outweighs slot 0 by 1000 to 0, so getting slot 0 means that the summon
  // was taken out of the candidates.
  Actor* summoner = MakePlanner("summoner", {{.trigger = T::Action, .weight = 0}, {.trigger = T::Action, .weight = 1000}});
  // The recipe's effect is what marks the skill as a summon; the row itself says nothing about it.
  recipes->recipes[{summoner, 1}] = RecipeOf(Skill::SkillEffectType::InvokeEnemy);
  Actor* first = MakePlanner("first", {});
  EXPECT_EQ(Choose(summoner, T::Action), 1);
  // With this enemy two others stand beside the summoner, and the summon must not come up in any
  // of twenty draws.
  Actor* second = MakePlanner("second", {});
  std::set<int32_t> chosen;
  for (int i = 0; i < 20; ++i) chosen.insert(Choose(summoner, T::Action));
  EXPECT_EQ(chosen, (std::set<int32_t>{0}));
  // An ally at 0 hp no longer counts.
  second->status()->SetHp(0);
  EXPECT_EQ(Choose(summoner, T::Action), 1);
  (void)first;

  // With the summon its only choice, a summoner beside two others plays nothing; the others'
  // own skills are not held back by the count.
  Actor* caller = MakePlanner("caller", {{.trigger = T::Action}});
  recipes->recipes[{caller, 0}] = RecipeOf(Skill::SkillEffectType::InvokeEnemy);
  EXPECT_EQ(Choose(caller, T::Action), -1);
  // No recipe is entered for this enemy, so its skill is no summon and the number of others does
  // not matter.
  Actor* fighter = MakePlanner("fighter", {{.trigger = T::Action}});
  EXPECT_EQ(Choose(fighter, T::Action), 0);
}

TEST_F(EnemyTurnActionTest, TheSkillsTargetDescriptionSetsItsAllAttack) {
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}, {.trigger = T::EndTurn}});
  // Only slot 0 gets a recipe; the action for slot 1 has to keep the flag off without one.
  recipes->recipes[{enemy, 0}] = RecipeOf(Skill::SkillEffectType::Damage, true);
  EXPECT_TRUE(Planner(enemy)->GetSkillAction(T::Action)->allAttack());
  EXPECT_FALSE(Planner(enemy)->GetSkillAction(T::EndTurn)->allAttack());
}

TEST_F(EnemyTurnActionTest, AChargedEnemyUsesItsSpecialAbilityOnlyWhenNoDownSkillIsDue) {
  // Slot 1 needs a full charge, reached at 2, and slot 2 needs an ally lying down, with a value of
  // 0 so that it is due at the first check.
  Actor* enemy = MakePlanner("enemy",
                             {{.trigger = T::Action},
                              {.trigger = T::Action, .division = SkillDivision::EnemySpecialAbility},
                              {.trigger = T::Action, .condition = C::VorrakDown, .value = 0.0f}},
                             2);
  Actor* ally = MakePlanner("ally", {});
  auto* charger = enemy->GetSceneObject()->GetComponent<SpecialCharger>();
  Step(1);
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  charger->SetCurrent(2);
  ASSERT_TRUE(charger->isCharged());

  int started = 0;
  // Counts the charge-attack event, which must not be raised by the choice itself but when the
  // chosen action is marked done.
  enemy->events()->onStartChargeAttackAction().Add([&] { ++started; });
  auto special = Planner(enemy)->GetSkillAction(T::Action);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->skillIndex(), 1);
  EXPECT_EQ(started, 0);
  special->SetIsDone(true);
  EXPECT_EQ(started, 1) << "raised once the action is done";
  // Marking the action done a second time must not raise the event again.
  special->SetIsDone(false);
  special->SetIsDone(true);
  EXPECT_EQ(started, 1);

  // A downed ally makes the down skill due first; it suppresses the rest of the turn.
  ally->status()->SetSpecialState(SpecialState::LongDown);
  EXPECT_EQ(Choose(enemy, T::Action), 2);
  EXPECT_TRUE(Planner(enemy)->skipAction());
  // The down skill has set the skip flag, so even the charged special ability is held back.
  EXPECT_EQ(Choose(enemy, T::Action), -1);
}

// A full charge only decides the choice when a special ability is among the candidates; without
// one, and without a charge, the enemy chooses among its other skills.
TEST_F(EnemyTurnActionTest, AFullChargeWithoutASpecialAbilityOrASpecialAbilityWithoutAChargeLeavesTheChoiceToTheRest) {
  // Tries the two conditions for the special choice, the ability and the charge, one at a time and
  // then together; slot 1 may come out only in the last case.
  const struct Case {
    const char* what;
    bool special;
    bool charged;
    int32_t chosen;
  } cases[] = {
      {"charged, without a special ability", false, true, 0},
      {"a special ability, not charged", true, false, 0},
      {"a special ability, charged", true, true, 1},
  };
  for (const Case& c : cases) {
    std::vector<SkillRow> rows{{.trigger = T::Action}};
    if (c.special) rows.push_back({.trigger = T::Action, .division = SkillDivision::EnemySpecialAbility});
    Actor* enemy = MakePlanner(c.what, rows, 2);
    auto* charger = enemy->GetSceneObject()->GetComponent<SpecialCharger>();
    ASSERT_NE(charger, nullptr) << c.what;
    if (c.charged) charger->SetCurrent(2);
    ASSERT_EQ(charger->isCharged(), c.charged) << c.what;
    EXPECT_EQ(Choose(enemy, T::Action), c.chosen) << c.what;
  }
}

TEST_F(EnemyTurnActionTest, ADownSkillWaitsItsChecksWhileAnAllyLiesDown) {
  // A value of 2 means that two checks with an ally down pass first. The wait count goes 1, 2, and
  // the third check chooses slot 1 and puts it back to 0.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action},
                                       {.trigger = T::Action, .condition = C::VorrakDown, .value = 2.0f}});
  Actor* ally = MakePlanner("ally", {});
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  EXPECT_EQ(Planner(enemy)->waitCount(), 0) << "nobody lies down: no check counts";

  // A reserved down counts like lying down already, before the ally's special state has changed.
  Special(ally)->downReserve = true;
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  EXPECT_EQ(Planner(enemy)->waitCount(), 2);
  EXPECT_EQ(Choose(enemy, T::Action), 1);
  EXPECT_EQ(Planner(enemy)->waitCount(), 0);

  // A down ally at 0 hp does not count.
  Planner(enemy)->SetSkipAction(false);
  ally->status()->SetHp(0);
  EXPECT_EQ(Choose(enemy, T::Action), 0);
  EXPECT_EQ(Planner(enemy)->waitCount(), 0);
}

TEST_F(EnemyTurnActionTest, TheFirstChoiceAfterEnteringActivationLooksAtTheAllies) {
  // The conditions under test look at who else is alive at the first choice after activation;
  // burst 2 keeps the three skills usable in that state.
  const std::vector<SkillRow> rows{{.trigger = T::Action, .burst = 2},
                                   {.trigger = T::Action, .condition = C::AfterActivationPerAlly, .burst = 2},
                                   {.trigger = T::Action, .condition = C::AfterActivationInstant, .burst = 2}};
  Actor* alone = MakePlanner("alone", rows);
  alone->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(Choose(alone, T::Action), 0) << "alone, the per-ally skill does not apply";
  // The flag is set even though no rule applied, so the one look per activation is spent.
  EXPECT_TRUE(Special(alone)->specialActionsAfterActivationProcessed);

  std::vector<SkillRow> withNotAlone = rows;
  withNotAlone.push_back({.trigger = T::Action, .condition = C::AfterActivationNotAlone, .burst = 2});
  // The enemy from the first half is still there and makes this one not alone. Both ally rules now
  // apply, which puts their order to the test: slot 3 before slot 1.
  Actor* leader = MakePlanner("leader", withNotAlone);
  leader->status()->SetSpecialState(SpecialState::Activation);
  EXPECT_EQ(Choose(leader, T::Action), 3) << "not alone comes before per ally";
  EXPECT_EQ(Choose(leader, T::Action), 0) << "once per activation";
  std::set<int32_t> ever;
  for (int i = 0; i < 30; ++i) ever.insert(Choose(leader, T::Action));
  EXPECT_EQ(ever.count(2), 0u) << "the instant condition is never chosen by the rule";
}

TEST_F(EnemyTurnActionTest, APerAllySkillWithTwoOtherLivingAlliesIsPlayedTwice) {
  // With two other living allies the per-ally skill is due twice: one action is returned to the
  // caller and one copy goes into the current turn.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action, .burst = 2},
                                       {.trigger = T::Action, .condition = C::AfterActivationPerAlly, .burst = 2}});
  MakePlanner("a", {});
  MakePlanner("b", {});
  // The copy is queued in the turn in hand, so there must be one before the choice is made.
  NextTurn();
  enemy->status()->SetSpecialState(SpecialState::Activation);
  auto chosen = Planner(enemy)->GetSkillAction(T::Action);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->skillIndex(), 1);
  EXPECT_EQ(Planner(enemy)->addActionCount(), 1);
  ASSERT_EQ(turns->current()->actions().size(), 1u) << "one copy queued beside the one the caller queues";
  EXPECT_EQ(turns->current()->actions().front()->skillIndex(), 1);
  // The copy and the returned action share one done notification, so a listener on either hears
  // both.
  EXPECT_EQ(turns->current()->actions().front()->isDoneObserbable(), chosen->isDoneObserbable());
  // The look at the allies is spent, so the next choice is the ordinary skill and the number of
  // added actions returns to 0.
  EXPECT_EQ(Planner(enemy)->GetSkillAction(T::Action)->skillIndex(), 0);
  EXPECT_EQ(Planner(enemy)->addActionCount(), 0);

  // Played through a turn: the placeholder's choice plus its copy.
  Actor* second = MakePlanner("second", {{.trigger = T::Action, .burst = 2},
                                         {.trigger = T::Action, .condition = C::AfterActivationPerAlly, .burst = 2}});
  Actor* hero = MakeCharacter("hero");
  (void)hero;
  second->status()->SetSpecialState(SpecialState::Activation);
  log.clear();
  PlayTurn();
  int perAlly = 0;
  // Adds one for each start of this enemy's slot 1; the first enemy also plays in this turn, and
  // its lines must not be counted.
  for (const auto& line : Played()) perAlly += line == "skill 1 second";
  EXPECT_EQ(perAlly, 3) << "three other living allies: once each";
}

TEST_F(EnemyTurnActionTest, ABeforeActionSkipTrueSkillSuppressesTheRestOfTheTurn) {
  // The skip skill may be used once in the enemy's life, so the same enemy shows both cases. In
  // the first turn slots 0 and 1 play and the rest is suppressed; in the second slot 1 is spent,
  // and slots 0, 2 and 3 play.
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::BeforeAction},
                                       {.trigger = T::BeforeActionSkipTrue, .countType = Count::First},
                                       {.trigger = T::Action},
                                       {.trigger = T::AfterAction}});
  MakeCharacter("hero");
  PlayTurn();
  EXPECT_EQ(Played(), (std::vector<std::string>{"skill 0 enemy", "skill 1 enemy"}));
  EXPECT_FALSE(Planner(enemy)->skipAction()) << "cleared at the end of the turn";
  // Counted once per turn played, although the before-action phase asks for three triggers.
  EXPECT_EQ(Planner(enemy)->localTurnCount(), 1);

  log.clear();
  PlayTurn();
  EXPECT_EQ(Played(), (std::vector<std::string>{"skill 0 enemy", "skill 2 enemy", "skill 3 enemy"}));
  EXPECT_EQ(Planner(enemy)->localTurnCount(), 2);
}

TEST_F(EnemyTurnActionTest, WithoutTheActionKindsAnEnemyPlansAndChoosesNothing) {
  Actor* enemy = MakePlanner("enemy", {{.trigger = T::Action}});
  // Cleared after the enemy is built, so that planning and choosing alone meet the empty slot.
  // Both must give nothing, an empty plan and a null action, without touching the missing factory.
  app::ServiceSlot<IEnemyTurnActionFactory>::Clear();
  TurnActionList plan;
  Planner(enemy)->GetTurnActions(plan);
  EXPECT_TRUE(plan.empty());
  EXPECT_EQ(Planner(enemy)->GetSkillAction(T::Action), nullptr);
}

}  // namespace
}  // namespace Battle::testing
