// Summoning: free formation slots on the owner's side, the summoned enemy's record, the loader
// that creates and places it, and the load wait that shows it or gives up on it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/ActorManager.h"
#include "battle/resources/ActorAssets.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/IInvokeEnemyBattle.h"
#include "battle/skill/effects/InvokeEnemy.h"
#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "battle/turn/LoadWaitAction.h"
#include "battle/turn/PerformanceCommands.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/battle/turn/TurnFixture.h"

namespace {

using Battle::Actor;
using Battle::ActorData;
using Battle::ActorInfo;
using Battle::ActorType;
using Battle::LoadWaitAction;
using Battle::LoadWaitCommand;
using Battle::Skill::EnemyInvokeData;
using Battle::Skill::Effects::IInvokeEnemyBattle;
using Battle::Skill::Effects::InvokeEnemy;
using Battle::Skill::Effects::InvokeEnemyLoader;
using Ostrel::Network::Models::EntityMemberMonster;

// Fake battle behind the summon code: it returns simple results, records what it was asked, and
// has two switches that make creation fail or hold a load open.
class FakeInvokeBattle : public IInvokeEnemyBattle {
 public:
  // Has to be set before an actor is created, since calling an empty std::function throws. The
  // fixture fills it with its own Make.
  std::function<Actor*(const ActorData&)> make;

  // Copies the ids and the level of the record into the actor data and keeps the record itself, so
  // the tests can check what the effect wrote.
  std::optional<ActorData> CreateEnemyData(const EntityMemberMonster& member) override {
    members.push_back(member);
    ActorData data;
    data.type = ActorType::Zako;
    data.name = "summoned" + std::to_string(member.member_id);
    data.id = member.mst_monster_id;
    data.memberId = member.member_id;
    data.level = member.level;
    return data;
  }
  const std::vector<ActorInfo>& roundEnemies() const override { return round; }
  void AddEnemy(const ActorInfo& info, int32_t enemyIndex) override {
    round.push_back(info);
    added.push_back(enemyIndex);
  }
  engine::Transform* actorParent() const override { return nullptr; }
  Actor* CreateActor(const ActorInfo& info, engine::Transform*) override {
    return failCreate ? nullptr : make(info.data);
  }
  // The data is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference could outlive what it refers to once the routine is suspended.
  engine::Routine LoadActorAssetsAsync(ActorData data) override {
    loadedAssets.push_back(data.memberId);
    co_return;
  }
  std::shared_ptr<Battle::ActorAssets> GetActorAssets(const ActorData&) override { return assets; }
  engine::Routine LoadActorPerformanceAssetsAsync(std::shared_ptr<Battle::ActorAssets>, ActorData data) override {
    while (holdLoads) co_await engine::WaitForNextFrame{};
    // Reached only once holdLoads is off. While it is on, the routine yields every frame and the
    // load stays open.
    loadedPerformance.push_back(data.memberId);
  }
  // The list is the same whoever stands in the round, and its index is the slot: slot 2 stands at
  // x = 3.
  std::vector<engine::Vector3> MakeEnemyPositions(const std::vector<ActorInfo>&, bool invert) override {
    inverted = invert;
    return {{0, 0, 10}, {-3, 0, 10}, {3, 0, 10}};
  }
  void CreateEnemyUI(Actor& enemy, int32_t position) override { panels.push_back({enemy.MemberIndex, position}); }

  std::vector<EntityMemberMonster> members;
  std::vector<ActorInfo> round;
  std::vector<int32_t> added;
  std::vector<int64_t> loadedAssets;
  std::vector<int64_t> loadedPerformance;
  std::vector<std::pair<int32_t, int32_t>> panels;  // slot, panel position
  std::shared_ptr<Battle::ActorAssets> assets = std::make_shared<Battle::ActorAssets>();
  // Makes CreateActor return null, which the loader has to treat as a failed load.
  bool failCreate = false;
  bool holdLoads = false;
  bool inverted = false;
};

// Puts the fake into the service slot for each test and gives helpers to set up a side, summon
// from it and find the loaders and waits that result.
class InvokeEnemyTest : public Battle::testing::TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    // The loader's busy flag and right-hand panel counter are static, so without this reset they
    // would carry over from one test to the next.
    InvokeEnemyLoader::ResetShared();
    auto fake = std::make_shared<FakeInvokeBattle>();
    fake->make = [this](const ActorData& data) { return Make(data); };
    app::ServiceSlot<IInvokeEnemyBattle>::Set(fake);
    summons = fake.get();
    // The waits a summon adds are read back from this turn, so it is opened before any effect is
    // applied.
    turn = turns->NextTurn();
  }
  void TearDown() override {
    // The fake's make function points into this fixture, so the slot is emptied before the base
    // class tears down.
    app::ServiceSlot<IInvokeEnemyBattle>::Set(nullptr);
    TurnFixture::TearDown();
  }

  // The owner's side: one enemy per entry at member indices 0, 1, ..., alive or not.
  std::vector<Actor*> Side(const std::vector<bool>& alive) {
    std::vector<Actor*> side;
    for (size_t i = 0; i < alive.size(); ++i) {
      ActorData data = Data(ActorType::Zako, "enemy" + std::to_string(i));
      // An unusual level, so that a summon using the invoker's level can be told from one using
      // its entry.
      data.level = 17;
      Actor* a = Make(data);
      a->MemberIndex = static_cast<int32_t>(i);
      // No hit points makes the member fallen, but it still stands in the side until something
      // clears it.
      if (!alive[i]) a->status()->SetHp(0);
      side.push_back(a);
    }
    return side;
  }
  // The default entry is monster 501 at level 30 with a coefficient of 150 percent. The result is
  // null if the builder returns any other kind of effect.
  static std::shared_ptr<InvokeEnemy> Summon(int32_t invokeNum, std::vector<EnemyInvokeData> entries = {{501, 30, 150}},
                                             bool useInvokerLevel = false) {
    Battle::Skill::SkillEffectArgs args;
    args.invokeData = std::move(entries);
    args.invokeNum = invokeNum;
    args.useInvokerLevel = useInvokerLevel;
    Battle::Skill::ActorSkillBuilder builder(nullptr);
    return std::dynamic_pointer_cast<InvokeEnemy>(
        builder.CreateSkillEffect(Battle::Skill::SkillEffectType::InvokeEnemy, args));
  }
  // Loaders are found by their object names. The scan goes up to 3, one past the last slot of a
  // side, so a loader placed too far would show up.
  static std::vector<int32_t> LoaderSlots() {
    std::vector<int32_t> slots;
    for (int32_t i = 0; i < 4; ++i)
      if (engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(i))) slots.push_back(i);
    return slots;
  }
  std::vector<int32_t> WaitSlots() const {
    std::vector<int32_t> slots;
    for (const auto& wait : turn->GetActions<LoadWaitAction>()) slots.push_back(wait->num());
    return slots;
  }
  // Null once the loader's object is gone, which is how the tests see that a wait has let it go.
  static InvokeEnemyLoader* LoaderOf(int32_t slot) {
    engine::SceneObject* object = engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(slot));
    return object ? object->GetComponent<InvokeEnemyLoader>() : nullptr;
  }

  // Not owned: the service slot keeps the fake alive until TearDown.
  FakeInvokeBattle* summons = nullptr;
  std::shared_ptr<Battle::TurnSequence> turn;
};

TEST_F(InvokeEnemyTest, SlotsComeFromTheFirstFallenMemberAndStopAtThree) {
  struct Case {
    const char* name;
    std::vector<bool> alive;
    int32_t invokeNum;
    std::vector<int32_t> slots;
  };
  // Slots start at the first fallen member, or behind the side if none has fallen, and end at 2.
  // With index 1 fallen and two asked they are 1 and 2; a lone enemy asking for three still gets
  // only 1 and 2.
  const std::vector<Case> cases = {
      {"a full side", {true, true, true}, 1, {}},
      {"two alive, two asked", {true, true}, 2, {2}},
      {"index 1 fallen", {true, false}, 2, {1, 2}},
      {"alone", {true}, 3, {1, 2}},
      {"none asked", {true}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Actor*> side = Side(c.alive);
    Summon(c.invokeNum)->Apply(side[0], side[0], 1.0f);
    EXPECT_EQ(LoaderSlots(), c.slots);
    // Each loader has exactly one wait with the same slot number, and the wait belongs to the
    // owner of the skill.
    EXPECT_EQ(WaitSlots(), c.slots);
    for (const auto& wait : turn->GetActions<LoadWaitAction>()) {
      EXPECT_EQ(wait->actor(), side[0]);
      EXPECT_EQ(wait->priority(), -1);
    }
    // The next case starts from an empty battle.
    for (int32_t slot : LoaderSlots()) engine::DestroyImmediate(engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(slot)));
    for (Actor* a : side)
      if (a) engine::DestroyImmediate(a->GetSceneObject());
    manager->ClearDeadEnemies();
    turn->Clear();
    summons->members.clear();
  }
}

// The side is taken in member-index order whatever the order its members joined in, members of
// equal index in the order they joined.
TEST_F(InvokeEnemyTest, TheFirstFallenMemberIsFoundInMemberIndexOrder) {
  struct Case {
    const char* name;
    std::vector<int32_t> indices;  // in the order the members join
    std::vector<bool> alive;
    int32_t slot;
  };
  // The slot is the fallen member's position in the sorted side, not its MemberIndex. With indices
  // 0, 0, 1 and the second one fallen, that member has index 0 but stands at position 1, so the
  // slot is 1.
  const std::vector<Case> cases = {
      {"the last index fallen, joined first", {2, 0, 1}, {false, true, true}, 2},
      {"index 1 fallen, joined first", {1, 0}, {false, true}, 1},
      {"both fallen", {1, 0}, {false, false}, 0},
      {"the two lowest fallen, joined last", {2, 1, 0}, {true, false, false}, 0},
      {"equal indices, the later fallen", {0, 0, 1}, {true, false, true}, 1},
      {"equal indices, the later joined last", {0, 1, 0}, {true, true, false}, 1},
      {"equal indices, the earlier fallen", {1, 0, 1}, {false, true, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Actor*> side;
    for (size_t i = 0; i < c.indices.size(); ++i) {
      ActorData data = Data(ActorType::Zako, "enemy" + std::to_string(i));
      Actor* a = Make(data);
      // The index is set after joining, so the joining order and the index order can differ.
      a->MemberIndex = c.indices[i];
      if (!c.alive[i]) a->status()->SetHp(0);
      side.push_back(a);
    }
    // Summoned straight through the typed application: a fallen owner summons as well.
    Summon(1)->Apply(*side[0], *side[0], 1.0f);
    EXPECT_EQ(LoaderSlots(), (std::vector<int32_t>{c.slot}));
    for (int32_t slot : LoaderSlots()) engine::DestroyImmediate(engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(slot)));
    for (Actor* a : side)
      if (engine::Ref<Actor>(a)) engine::DestroyImmediate(a->GetSceneObject());
    manager->ClearDeadEnemies();
    // Waits left in the turn would be counted again in the next row.
    turn->Clear();
    summons->members.clear();
  }
}

TEST_F(InvokeEnemyTest, TheFallenMemberIsClearedBeforeTheSummon) {
  std::vector<Actor*> side = Side({true, false});
  // The Ref turns false when the actor is destroyed, which a raw pointer could not show. It is
  // taken before the summon, while the actor still exists.
  engine::Ref<Actor> fallen = side[1];
  Summon(1)->Apply(side[0], side[0], 1.0f);
  // No frame is stepped in between, so the clearing happens within Apply itself.
  EXPECT_FALSE(fallen);
}

TEST_F(InvokeEnemyTest, TheRecordCarriesTheScaledLevelAndTheSlotInItsMemberId) {
  struct Case {
    EnemyInvokeData entry;
    bool useInvokerLevel;
    int32_t level;
  };
  // The coefficient is a percentage: 30 x 150 / 100 is 45, and 10 x 33 / 100 is 3.3, cut to 3. The
  // last row ignores its own numbers and takes the 17 that Side gives the owner.
  const std::vector<Case> cases = {
      {{501, 30, 150}, false, 45},
      {{502, 10, 33}, false, 3},
      {{503, 10, 33}, true, 17},  // the owner's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.id);
    summons->members.clear();
    std::vector<Actor*> side = Side({true});
    Summon(1, {c.entry}, c.useInvokerLevel)->Apply(side[0], side[0], 1.0f);
    ASSERT_EQ(summons->members.size(), 1u);
    EXPECT_EQ(summons->members[0].mst_monster_id, c.entry.id);
    EXPECT_EQ(summons->members[0].level, c.level);
    // The member id is the monster id plus the slot plus 10000: 501 in slot 1 gives 10502.
    EXPECT_EQ(summons->members[0].member_id, c.entry.id + 1 + 10000);
    engine::DestroyImmediate(engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(1)));
    engine::DestroyImmediate(side[0]->GetSceneObject());
    manager->ClearDeadEnemies();
  }
}

TEST(InvokeEnemyRecordTest, LevelAndMemberIdStayInRangeAtTheLimitsOfTheSkillRecord) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    EnemyInvokeData entry;
    int32_t slot;
    int32_t level, memberId;
  };
  // The product has to be wider than 32 bits: the maximum times 100 overflows an int, yet divided
  // by 100 it is the maximum again. Results outside the range stop at its ends, so the minimum
  // times -100 percent gives the maximum. Member ids stop at the top as well, while the row at
  // kMax - 10001 with slot 1 adds exactly 10001 and still fits.
  const Case cases[] = {
      {{501, 30, 150}, 1, 45, 10502},
      {{502, 10, 33}, 0, 3, 10502},
      {{503, -10, 33}, 2, -3, 10505},  // toward zero
      {{504, 0, kMax}, 0, 0, 10504},
      {{505, kMax, 100}, 0, kMax, 10505},
      {{506, kMax, 50}, 0, 1073741823, 10506},
      {{507, kMax, kMax}, 0, kMax, 10507},
      {{508, kMax, kMin}, 0, kMin, 10508},
      {{509, kMin, -100}, 0, kMax, 10509},
      {{kMax, 1, 100}, 2, 1, kMax},
      {{kMax - 10001, 1, 100}, 1, 1, kMax},  // just fits
      {{kMin, 1, 100}, 2, 1, kMin + 10002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry.id << " level " << c.entry.level << " x " << c.entry.coefficient << "%");
    EXPECT_EQ(InvokeEnemy::SummonLevel(c.entry), c.level);
    const EntityMemberMonster member = InvokeEnemy::SummonedMember(c.entry, c.slot);
    EXPECT_EQ(member.mst_monster_id, c.entry.id);
    EXPECT_EQ(member.level, c.level);
    EXPECT_EQ(member.member_id, c.memberId);
  }
}

TEST_F(InvokeEnemyTest, AnEntryAtTheTopOfTheIdRangeSummonsWithTheLargestMemberId) {
  std::vector<Actor*> side = Side({true});
  // The same limits through a whole summon: 1000 percent of the largest level would be ten times
  // too big, and the id has no room for slot and offset.
  Summon(1, {{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 1000}})
      ->Apply(side[0], side[0], 1.0f);
  ASSERT_EQ(summons->members.size(), 1u);
  EXPECT_EQ(summons->members[0].member_id, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(summons->members[0].level, std::numeric_limits<int32_t>::max());
}

TEST_F(InvokeEnemyTest, NothingToDrawFromSummonsNothingAndAddsNoWait) {
  std::vector<Actor*> side = Side({true});
  // Slots 1 and 2 are both free here, so the empty entry list is the only reason that nothing
  // happens.
  Summon(2, {})->Apply(side[0], side[0], 1.0f);
  EXPECT_TRUE(LoaderSlots().empty());
  EXPECT_TRUE(WaitSlots().empty());
  EXPECT_TRUE(summons->members.empty());
}

TEST_F(InvokeEnemyTest, TheLoaderCreatesPlacesAndShowsTheNewEnemy) {
  Actor* hero = MakeCharacter("hero");
  Actor* heroine = MakeCharacter("heroine");
  std::vector<Actor*> side = Side({true});
  Summon(2)->Apply(side[0], side[0], 1.0f);
  // The loads advance frame by frame; after four frames both loaders are done and the shared busy
  // flag is down again.
  Step(4);

  EXPECT_EQ(summons->added, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(summons->loadedPerformance.size(), 2u);
  EXPECT_TRUE(summons->inverted);
  // Slot 1's panel stands at position 0, slot 2's at 2 + the number of slot-2 panels before it.
  EXPECT_EQ(summons->panels, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 2}}));
  // One panel has been placed for slot 2, so another one would go to position 3.
  EXPECT_EQ(InvokeEnemyLoader::addToTheRightCounter(), 1);
  EXPECT_FALSE(InvokeEnemyLoader::busy());

  InvokeEnemyLoader* loader = LoaderOf(2);
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->alreadyLoaded());
  // The count is that of the side before the summon. The enemy summoned into slot 1 is not
  // included.
  EXPECT_EQ(loader->oldEnemyCount(), 1);
  Actor* summoned = loader->newActor();
  ASSERT_NE(summoned, nullptr);
  EXPECT_TRUE(summoned->isDrunk);
  EXPECT_EQ(summoned->MemberIndex, 2);
  EXPECT_EQ(summoned->GetSceneObject()->GetTransform()->LocalPosition(), (engine::Vector3{3, 0, 10}));
  EXPECT_EQ(summoned->firstPosition, (engine::Vector3{3, 0, 10}));
  ASSERT_FALSE(presentation->hidden.empty());
  // The new enemy is hidden once it is loaded and stays so until the wait plays its entrance.
  EXPECT_EQ(presentation->hidden.back(), (std::vector<Actor*>{summoned}));
  // Both characters aim at the enemy that was there before, not at one of the new ones.
  EXPECT_EQ(hero->Target(), side[0]);
  EXPECT_EQ(heroine->Target(), side[0]);

  // The wait plays the entrance and then lets the loader go.
  LoadWaitCommand wait(side[0], 2);
  wait.Start();
  bool running = true;
  // The limit of 20 turns a wait that never ends into a failed check instead of a hanging test. A
  // frame is stepped after each update so that the entrance can move on.
  for (int i = 0; i < 20 && running; ++i) {
    running = wait.Update();
    Step();
  }
  EXPECT_FALSE(running);
  EXPECT_EQ(LoaderOf(2), nullptr);
  // Placing the formation again makes no second panel.
  EXPECT_EQ(summons->panels.size(), 2u);
}

TEST_F(InvokeEnemyTest, AFailedLoadEndsItsWaitAndDestroysTheLoader) {
  summons->failCreate = true;
  std::vector<Actor*> side = Side({true});
  Summon(1)->Apply(side[0], side[0], 1.0f);
  Step(3);
  InvokeEnemyLoader* loader = LoaderOf(1);
  // A failed loader stays in the scene until its wait collects it, so it can still be asked for
  // its state.
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->failed());
  EXPECT_FALSE(loader->alreadyLoaded());
  // A failure has to lower the busy flag too, or later loaders would be held back.
  EXPECT_FALSE(InvokeEnemyLoader::busy());

  LoadWaitCommand wait(side[0], 1);
  wait.Start();
  // The wait ends on its first update, without running into the timeout.
  EXPECT_FALSE(wait.Update());
  Step();
  EXPECT_EQ(LoaderOf(1), nullptr);
}

TEST_F(InvokeEnemyTest, ALoadThatNeverEndsIsGivenUpAfterTheTimeout) {
  summons->holdLoads = true;
  std::vector<Actor*> side = Side({true});
  Summon(1)->Apply(side[0], side[0], 1.0f);
  LoadWaitCommand wait(side[0], 1);
  wait.Start();
  // Half a second per frame reaches the timeout in few updates.
  const float frame = 0.5f;
  int updates = 0;
  // The second condition ends the loop after 500 simulated seconds if the wait never gives up, and
  // the check on updates below then fails.
  while (wait.Update() && updates < 1000) {
    ++updates;
    Step(1, frame);
  }
  // The update that returns false is not counted, hence the allowance of one frame.
  EXPECT_GE(static_cast<float>(updates) * frame, LoadWaitCommand::kLoadTimeout - frame);
  EXPECT_LT(updates, 1000);
  Step();
  EXPECT_EQ(LoaderOf(1), nullptr);
  // The loader that went mid-load holds no later summon back.
  EXPECT_FALSE(InvokeEnemyLoader::busy());
}

}  // namespace
