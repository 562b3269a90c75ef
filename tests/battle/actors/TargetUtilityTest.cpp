#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/IBattleRandom.h"
#include "battle/actors/TargetUtility.h"
#include "engine/Transform.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Walks through the draws so each member of a tier comes up in turn.
class CyclingRandom : public IBattleRandom {
 public:
  float Value() override { return 0.0f; }
  float Range(float min, float) override { return min; }
  int32_t Range(int32_t min, int32_t max) override { return max > min ? min + (next++ % (max - min)) : min; }
  int32_t next = 0;
};

class TargetUtilityTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    random = std::make_shared<CyclingRandom>();
    app::ServiceSlot<IBattleRandom>::Set(random);
  }
  Actor* At(ActorType type, const char* name, float x) {
    Actor* a = Make(Data(type, name));
    a->GetTransform()->SetLocalPosition({x, 0, 0});
    return a;
  }
  // The death sequence lives elsewhere; the machine is put where it ends.
  static void Kill(Actor* a) {
    a->status()->SetHp(0);
    a->stateMachine()->SetState(ActorState::Dead);
  }
  // Back on its feet with its hit points, as a revival leaves it.
  static void Revive(Actor* a) {
    a->status()->SetHp(a->status()->maxHp());
    a->stateMachine()->SetState(ActorState::Idle);
  }
  std::shared_ptr<CyclingRandom> random;
};

TEST_F(TargetUtilityTest, CharacterKeepsALivingTargetElseTakesTheLeftmost) {
  Actor* hero = At(ActorType::Player, "hero", 0);
  Actor* right = At(ActorType::Zako, "right", 2);
  Actor* left = At(ActorType::Zako, "left", -1);
  ToIdle();
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, right), right);
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), left);
}

TEST_F(TargetUtilityTest, CharacterKeepsADeadTargetWhenNoOpponentLives) {
  Actor* hero = At(ActorType::Player, "hero", 0);
  Actor* first = At(ActorType::Zako, "first", 2);
  Actor* second = At(ActorType::Zako, "second", -1);
  ToIdle();
  Kill(first);
  Kill(second);
  ASSERT_TRUE(first->IsDead());
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, second), second);
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), first);  // first registered
}

// A foe whose hit points are gone still stands while its death plays; a character's next action
// goes to one that can still be hurt, and to the fallen one only when none is left.
TEST_F(TargetUtilityTest, CharacterPassesOverAFoeAtZeroHpThatIsNotYetDead) {
  Actor* hero = At(ActorType::Player, "hero", 0);
  Actor* dying = At(ActorType::Zako, "dying", -1);
  Actor* standing = At(ActorType::Zako, "standing", 2);
  ToIdle();
  dying->status()->SetHp(0);
  ASSERT_TRUE(dying->CanTargeted());
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, dying), standing);
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), standing);
  standing->status()->SetHp(0);
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, standing), standing) << "nobody else to take";
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), dying) << "the first registered";
}

TEST_F(TargetUtilityTest, EnemyDrawsOnlyFromTheHighestHateTier) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  Actor* hated = At(ActorType::Player, "hated", 0);
  Actor* calm = At(ActorType::NonPlayer, "calm", 1);
  Actor* calm2 = At(ActorType::NonPlayer, "calm2", 2);
  ToIdle();
  hated->status()->SetParameter(ActorParameterType::Hate, 100, nullptr);
  calm->status()->SetParameter(ActorParameterType::Hate, 0, nullptr);
  calm2->status()->SetParameter(ActorParameterType::Hate, 0, nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), hated);

  hated->status()->SetParameter(ActorParameterType::Hate, 0, nullptr);
  std::map<Actor*, int> picks;
  // With hated now at 0 the draw goes evenly over the zero tier; the previous target plays no part.
  for (int i = 0; i < 6; ++i) ++picks[TargetUtility::ChoiceTarget(enemy, calm)];
  EXPECT_EQ(picks[hated], 2);
  EXPECT_EQ(picks[calm], 2);
  EXPECT_EQ(picks[calm2], 2);
}

TEST_F(TargetUtilityTest, EnemyPassesOverACandidateAtZeroHpThatIsNotYetDead) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  Actor* dying = At(ActorType::Player, "dying", 0);
  Actor* standing = At(ActorType::NonPlayer, "standing", 1);
  ToIdle();
  dying->status()->SetParameter(ActorParameterType::Hate, 100, nullptr);
  dying->status()->SetHp(0);  // no frame yet: the machine has not taken it to its death
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), standing);
}

TEST_F(TargetUtilityTest, EnemyDrawsWalkATierInRegistrationOrderOnASideLargerThanUsual) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  std::vector<Actor*> side;
  for (int i = 0; i < 20; ++i)
    side.push_back(At(ActorType::NonPlayer, ("c" + std::to_string(i)).c_str(), static_cast<float>(i)));
  ToIdle();
  // Hated ones on both sides of the sixteenth; a hated one at 0 hp and a dead one draw nothing.
  const std::set<int> hated{1, 16, 17, 18};
  for (int i = 0; i < 20; ++i)
    side[i]->status()->SetParameter(ActorParameterType::Hate, hated.count(i) ? 100 : 0, nullptr);
  side[17]->status()->SetHp(0);
  Kill(side[19]);
  for (int i : {1, 16, 18, 1}) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), side[i]);

  for (int i : {1, 16, 18}) side[i]->status()->SetParameter(ActorParameterType::Hate, 0, nullptr);
  std::vector<Actor*> neutral;
  for (int i = 0; i < 19; ++i)
    if (i != 17) neutral.push_back(side[i]);
  // The cycling draw goes on from 4: every neutral one comes up once, in order.
  for (size_t draw = 4; draw < 4 + neutral.size(); ++draw)
    EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), neutral[draw % neutral.size()]) << draw;
}

TEST_F(TargetUtilityTest, EnemyWithoutCandidatesFallsBackToTheFirstOpponent) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), nullptr);
  Actor* hero = At(ActorType::Player, "hero", 0);
  ToIdle();
  Kill(hero);
  EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), hero);
}

// The choices read the registry itself: a destroyed actor still registered, and a character of
// another player type than the side's, are never chosen.
TEST_F(TargetUtilityTest, ChoicesPassOverTheDestroyedAndCharactersOfAnotherPlayerType) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  Actor* hero = At(ActorType::Player, "hero", 4);
  Actor* gone = At(ActorType::NonPlayer, "gone", 0);
  Actor* ally = At(ActorType::NonPlayer, "ally", 1);
  Actor* goneFoe = At(ActorType::Zako, "goneFoe", -4);
  Actor* foe = At(ActorType::Zako, "foe", -1);
  ToIdle();
  for (Actor* neutral : {hero, ally}) neutral->status()->SetParameter(ActorParameterType::Hate, 0, nullptr);
  gone->status()->SetParameter(ActorParameterType::Hate, 100, nullptr);
  goneFoe->status()->SetParameter(ActorParameterType::Hate, 100, nullptr);
  engine::DestroyImmediate(gone->GetSceneObject());
  engine::DestroyImmediate(goneFoe->GetSceneObject());
  for (Actor* expected : {hero, ally, hero}) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), expected);
  EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), foe);
  EXPECT_EQ(TargetUtility::ChoiceTarget(ally, nullptr), foe);
  manager->PlayerType = ActorType::NonPlayer;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), ally);
}

// A course of deaths, revivals and moves: after each step the character's next choice from its
// current target, and from none.
TEST_F(TargetUtilityTest, CharacterFollowsDeathsRevivalsAndMovesOfItsFoes) {
  Actor* hero = At(ActorType::Player, "hero", 0);
  Actor* a = At(ActorType::Zako, "a", 1);
  Actor* b = At(ActorType::Zako, "b", -1);
  Actor* c = At(ActorType::Zako, "c", 3);
  ToIdle();
  const auto move = [](Actor* foe, float x) { foe->GetTransform()->SetLocalPosition({x, 0, 0}); };
  struct Step {
    const char* what;
    std::function<void()> change;
    Actor* from;
    Actor* kept;      // chosen from `from`
    Actor* leftmost;  // chosen from none
  };
  const Step steps[] = {
      {"at the start", [] {}, b, b, b},
      {"a moves left of b: a living target is kept", [&] { move(a, -2); }, b, b, a},
      {"a dies", [&] { Kill(a); }, a, b, b},
      {"b dies", [&] { Kill(b); }, b, c, c},
      {"a is revived, still leftmost", [&] { Revive(a); }, c, c, a},
      {"c moves left of a", [&] { move(c, -5); }, a, a, c},
      {"equal places keep the earlier registration", [&] { move(c, -2); }, nullptr, a, a},
      {"all die: the fallen target stays", [&] { Kill(a); Kill(c); }, c, c, a},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(TargetUtility::ChoiceTarget(hero, step.from), step.kept) << step.what;
    EXPECT_EQ(TargetUtility::ChoiceTarget(hero, nullptr), step.leftmost) << step.what;
  }
}

// Hate counts by its whole part: a foe under 1 but above -1 stands with the neutral, and one at
// -1 or below is drawn only when no other can be.
TEST_F(TargetUtilityTest, EnemyTiersHateByItsWholePart) {
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  Actor* probe = At(ActorType::Player, "probe", 0);
  Actor* neutral = At(ActorType::NonPlayer, "neutral", 0);
  ToIdle();
  struct Case {
    float probeHate;
    float neutralHate;
    std::vector<Actor*> drawn;  // three draws in turn
  };
  const Case cases[] = {
      {1.0f, 0.0f, {probe, probe, probe}},           {0.99f, 0.0f, {probe, neutral, probe}},
      {-0.99f, 0.0f, {probe, neutral, probe}},       {-1.0f, 0.0f, {neutral, neutral, neutral}},
      {-1.0f, -0.5f, {neutral, neutral, neutral}},   {-1.0f, -1.5f, {probe, neutral, probe}},
      {-40.0f, 1.5f, {neutral, neutral, neutral}},
  };
  // Written raw: the fixture's limits keep an effect's hate from going below 0.
  const auto hate = [](Actor* a, float value) {
    (*a->status()->parameters())[ActorParameterType::Hate]->SetFloatValue(value);
  };
  for (const Case& c : cases) {
    hate(probe, c.probeHate);
    hate(neutral, c.neutralHate);
    random->next = 0;
    for (Actor* expected : c.drawn)
      EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, nullptr), expected) << c.probeHate << " vs " << c.neutralHate;
  }
}

TEST_F(TargetUtilityTest, EnemyDrawFollowsDeathsRevivalsAndHateChanges) {
  const auto hating = [this](ActorType type, const char* name, float hate) {
    ActorData data = Data(type, name);
    data.parameter.hate = hate;
    return Make(data);
  };
  Actor* enemy = At(ActorType::Zako, "enemy", 0);
  Actor* first = hating(ActorType::Player, "first", 0);
  Actor* second = hating(ActorType::NonPlayer, "second", 50);
  Actor* third = hating(ActorType::NonPlayer, "third", 0);
  ToIdle();
  const auto hate = [](Actor* a, float value) { a->status()->SetParameter(ActorParameterType::Hate, value, nullptr); };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<Actor*> drawn;  // three draws in turn
  };
  const Step steps[] = {
      {"the hated one only", [] {}, {second, second, second}},
      {"the hated one dies: the neutral tier", [&] { Kill(second); }, {first, third, first}},
      {"a neutral one dies too", [&] { Kill(first); }, {third, third, third}},
      {"the hated one is revived", [&] { Revive(second); }, {second, second, second}},
      {"its hate falls to neutral: both in registration order", [&] { hate(second, 0); }, {second, third, second}},
      {"the other neutral dies", [&] { Kill(third); }, {second, second, second}},
      {"nobody can be hurt: the first opponent", [&] { Kill(second); }, {first, first, first}},
  };
  for (const Step& step : steps) {
    step.change();
    random->next = 0;
    for (Actor* expected : step.drawn) EXPECT_EQ(TargetUtility::ChoiceTarget(enemy, third), expected) << step.what;
  }
}

}  // namespace
}  // namespace Battle::testing
