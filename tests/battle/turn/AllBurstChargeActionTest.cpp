/*
 * Steps battle frames against recording fakes to check how a group burst charge is staged, timed
 * and ended, and how a downed monster puts such a charge into the turn. A test builds a monster
 * and a party, brings them to idle, sets timings on look->direction and starts an action, which is
 * then updated frame by frame to its end. What happened is read back from look->log,
 * actions->played and presentation, and from the flags and positions left on the actors. Expected
 * times are compared as frames times kFrame, with some slack for rounding to whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleTime.h"
#include "battle/turn/AllBurstChargeAction.h"
#include "battle/turn/LongDownAction.h"
#include "tests/battle/turn/ActionKindsFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;

class AllBurstChargeActionTest : public ActionKindsFixture {
 protected:
  void SetUp() override {
    ActionKindsFixture::SetUp();
    // Counts ended charges, not participants, and runs on through a test: two charges of three
    // participants leave 2.
    BattleEvents::onFinishedAllBurstCharge()->Add([this] { ++finished; });
    auto& d = look->direction;
    // The three distances differ, so a position alone shows which case was chosen: an actor 6
    // units from the centre was placed by the triple case.
    d.distanceCaseActorSingle = 4.0f;
    d.distanceCaseActorDouble = 5.0f;
    d.distanceCaseActorTriple = 6.0f;
    d.degreeCaseActorSingle = 0.0f;
    d.degreeCaseActorDouble1 = -30.0f;
    d.degreeCaseActorDouble2 = 30.0f;
    d.degreeCaseActorTriple1 = 0.0f;
    d.degreeCaseActorTriple2 = 90.0f;
    d.degreeCaseActorTriple3 = -90.0f;
    d.fadeKeepTime = 1.0f;
    d.fadeSpeed = 2.0f;
  }
  std::vector<Actor*> Party(int n) {
    std::vector<Actor*> party;
    for (int i = 0; i < n; ++i) party.push_back(Hero("hero" + std::to_string(i), i + 1));
    return party;
  }
  // Steps until the action finishes; the frames taken, or -1.
  int Run(AllBurstChargeAction& charge, int limit = 1200) {
    // Each round steps before it asks, so a charge that is over at its first Update gives 1, never
    // 0, and a result above 0 means that it ended within the limit.
    for (int frame = 1; frame <= limit; ++frame) {
      Step(1);
      if (!charge.Update()) return frame;
    }
    return -1;
  }
  int64_t FrameOf(const std::string& what) const {
    for (auto& [said, frame] : look->log)
      if (said == what) return frame;
    return -1;
  }
  int finished = 0;
};

TEST_F(AllBurstChargeActionTest, TheDirectionDataFitsOneToThreeParticipants) {
  const AllBurstChargeDirectionConfig& d = look->direction;
  EXPECT_FLOAT_EQ(d.GetDirectionData(1).distance, 4.0f);
  EXPECT_EQ(d.GetDirectionData(1).degrees, (std::vector<float>{0.0f}));
  EXPECT_EQ(d.GetDirectionData(2).degrees, (std::vector<float>{-30.0f, 30.0f}));
  EXPECT_FLOAT_EQ(d.GetDirectionData(3).distance, 6.0f);
  EXPECT_EQ(d.GetDirectionData(3).degrees.size(), 3u);
  for (int32_t count : {0, 4, -1}) {
    EXPECT_FLOAT_EQ(d.GetDirectionData(count).distance, 0.0f);
    EXPECT_TRUE(d.GetDirectionData(count).degrees.empty());
  }
}

TEST_F(AllBurstChargeActionTest, OneParticipantChargesAtOnceAndTheChargeEndsWithItsScript) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(1);
  ToIdle();
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  EXPECT_EQ(charge.name(), "");
  EXPECT_FLOAT_EQ(charge.burstChargeDistance(), 4.0f);
  EXPECT_EQ(charge.rotateDegrees(), (std::vector<float>{0.0f}));
  // No Step lies between this reading and Start, so a skill recorded at this frame was played
  // inside the Start call itself.
  const int64_t startFrame = engine::Time::FrameCount();
  charge.Start();
  // No start delay: the staging, the cut scene, the darkening and the skill come in Start.
  EXPECT_EQ(look->Said(), (std::vector<std::string>{"cut-in", "keep placement", "all-burst cut scene monster 1",
                                                    "darken 1.000000"}));
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, party[0]);
  EXPECT_EQ(actions->played[0].what, "skill");
  EXPECT_EQ(actions->played[0].index, 1);
  EXPECT_TRUE(actions->played[0].force);
  EXPECT_TRUE(actions->played[0].allBurst);
  EXPECT_EQ(actions->played[0].frame, startFrame);
  EXPECT_EQ(party[0]->GetTransform()->Position(), engine::Vector3(0.0f, 0.0f, -4.0f));
  EXPECT_EQ(monster->GetTransform()->Position(), engine::Vector3(0.0f, 0.0f, 5.0f));
  EXPECT_EQ(party[0]->Target(), monster);
  EXPECT_TRUE(party[0]->status()->allBurstCharging);
  // The undead flag holds from the staging to the end of the charge and keeps zero hp from killing
  // the monster in between.
  EXPECT_TRUE(monster->status()->undead());

  const int frames = Run(charge);
  EXPECT_NEAR(frames * kFrame, 1.0f, 2 * kFrame);
  EXPECT_EQ(charge.chargeFinishActorCount(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(monster->status()->undead());
  EXPECT_TRUE(party[0]->status()->allBurstCharging);  // left for others to clear
  // Later script ends of the participant are not counted again.
  FakeActorActions::Finish(party[0]);
  EXPECT_EQ(charge.chargeFinishActorCount(), 1);
  EXPECT_EQ(finished, 1);
  // The darkening is held for its keep time, then lifted.
  Step(90);
  // The charge ends at about the moment the keep time of 1 second runs out, so more frames had to
  // pass before the lift could be found in the log.
  EXPECT_NEAR(static_cast<float>(FrameOf("lighten") - FrameOf("darken 1.000000")) * kFrame, 1.0f, 2 * kFrame);
}

TEST_F(AllBurstChargeActionTest, ThreeParticipantsStartTheirSkillsADelayApartInBattleTime) {
  struct Case {
    float speed;
    std::vector<float> seconds;  // engine seconds after the staging
  };
  // The delay between neighbours is 0.5 seconds of battle time. At speed 1 the third skill comes 2
  // * 0.5 = 1 second after the staging; at speed 2 battle time runs twice as fast, so it comes
  // after 0.5 engine seconds.
  const Case cases[] = {{1.0f, {0.0f, 0.5f, 1.0f}}, {2.0f, {0.0f, 0.25f, 0.5f}}};
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(3);
  ToIdle();
  look->direction.burstChargeDelayTime = 0.5f;
  for (const Case& c : cases) {
    BattleTime::SetBattleSpeed(c.speed);
    Step(1);
    // Without this the second case would find six entries, with those of the first case in front.
    actions->played.clear();
    AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
    const int64_t staged = engine::Time::FrameCount();
    charge.Start();
    ASSERT_GT(Run(charge), 0) << c.speed;
    ASSERT_EQ(actions->played.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(actions->played[i].actor, party[i]) << c.speed;
      EXPECT_NEAR(static_cast<float>(actions->played[i].frame - staged) * kFrame, c.seconds[i], 1.5f * kFrame)
          << "speed " << c.speed << " participant " << i;
    }
  }
  BattleTime::SetBattleSpeed(1.0f);
  EXPECT_EQ(finished, 2);
  // Placed around the centre at their angles, all at the triple distance, facing the monster.
  EXPECT_EQ(party[0]->GetTransform()->Position(), engine::Vector3(0.0f, 0.0f, -6.0f));
  // Angles turn from the negative z axis towards negative x: 90 degrees at distance 6 gives x =
  // -6, and -90 degrees gives x = 6.
  EXPECT_EQ(party[1]->GetTransform()->Position(), engine::Vector3(-6.0f, 0.0f, 0.0f));
  EXPECT_EQ(party[2]->GetTransform()->Position(), engine::Vector3(6.0f, 0.0f, 0.0f));
}

TEST_F(AllBurstChargeActionTest, TheStartDelayAndTheFadeStartWaitBeforeTheirSteps) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(2);
  ToIdle();
  look->direction.burstChargeStartDelayTime = 0.5f;
  look->direction.fadeStartTime = 0.25f;
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  const int64_t start = engine::Time::FrameCount();
  charge.Start();
  EXPECT_EQ(look->Said(), (std::vector<std::string>{"cut-in"}));
  EXPECT_TRUE(actions->played.empty());
  EXPECT_FALSE(monster->status()->undead());
  ASSERT_GT(Run(charge), 0);
  const float staged = static_cast<float>(FrameOf("all-burst cut scene monster 2") - start) * kFrame;
  EXPECT_NEAR(staged, 0.5f, 1.5f * kFrame);
  // The fade start counts from the staging and not from Start: 0.5 + 0.25 = 0.75 seconds. Two
  // waits in a row can each end part of a frame late, so the slack is wider.
  EXPECT_NEAR(static_cast<float>(FrameOf("darken 1.000000") - start) * kFrame, 0.75f, 2.5f * kFrame);
  EXPECT_EQ(actions->played.size(), 2u);
}

TEST_F(AllBurstChargeActionTest, ARefusedParticipantCountsAsFinishedSoTheChargeStillEnds) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(3);
  ToIdle();
  // Refusal is arranged before Start, because with no delay between participants the second skill
  // is already tried inside Start.
  actions->refused = {party[1]};
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  charge.Start();
  // The refused skill raised its cancel at once, and that counts.
  EXPECT_EQ(charge.chargeFinishActorCount(), 1);
  // One of three is not enough; the event waits until the count reaches the number of
  // participants, here two script ends and one refusal.
  EXPECT_EQ(finished, 0);
  const int frames = Run(charge);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(charge.chargeFinishActorCount(), 3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(monster->status()->undead());
}

TEST_F(AllBurstChargeActionTest, AParticipantDestroyedBeforeItsSkillCountsAsFinished) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(2);
  ToIdle();
  // The delay opens a gap after the first skill in which the second participant can be destroyed
  // before its own skill is due.
  look->direction.burstChargeDelayTime = 0.5f;
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  charge.Start();
  engine::Destroy(party[1]->GetSceneObject());
  ASSERT_GT(Run(charge), 0);
  // Both are counted though one skill was played; otherwise the charge would wait for a script end
  // that cannot come.
  EXPECT_EQ(charge.chargeFinishActorCount(), 2);
  EXPECT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(monster->status()->undead());

  // Nobody left to charge: nothing is staged and the monster is not left undying.
  AllBurstChargeAction empty(monster, {}, O::EnemyAction, 1);
  empty.Start();
  // The first Update already reports the end, so an empty charge does not hold up its turn.
  EXPECT_FALSE(empty.Update());
  EXPECT_FALSE(monster->status()->undead());
}

TEST_F(AllBurstChargeActionTest, TheCutSceneShowsOnlyTheLivingParticipantsAndTheMonster) {
  Actor* monster = Monster("monster");
  Actor* other = Monster("other");
  std::vector<Actor*> party = Party(2);
  Actor* bystander = Hero("bystander", 5);
  ToIdle();
  bystander->stateMachine()->SetState(ActorState::Dead);
  party[1]->stateMachine()->SetState(ActorState::Dead);
  Step(1);
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  charge.Start();
  ASSERT_EQ(presentation->hidden.size(), 1u);
  // The dead participant is in neither list, while the bystander is hidden although it is dead
  // too: not taking part is what gets an actor hidden.
  EXPECT_EQ(presentation->hidden[0], (std::vector<Actor*>{other, bystander}));
  ASSERT_EQ(presentation->shown.size(), 1u);
  EXPECT_EQ(presentation->shown[0], (std::vector<Actor*>{party[0], monster}));
  // The handler left after its cut scene.
  presentation->cutScene.Invoke();
  EXPECT_EQ(presentation->hidden.size(), 1u);
}

TEST_F(AllBurstChargeActionTest, TheParticipantsScriptEndsStillEndTheChargeAfterItsActionIsGone) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(2);
  ToIdle();
  // Without a delay both skills are played in Start, so the action needs no further Update before
  // it is destroyed.
  look->direction.burstChargeDelayTime = 0.0f;
  auto charge = std::make_unique<AllBurstChargeAction>(monster, party, O::EnemyAction, 1);
  charge->Start();
  ASSERT_EQ(actions->played.size(), 2u);
  std::vector<size_t> listening;
  for (Actor* p : party) listening.push_back(p->events()->onFinishScript().Count());
  // The listeners alone keep the charge: each participant counts once, by either event, and
  // then nothing listens on it; the other's listeners stay.
  charge.reset();
  FakeActorActions::Finish(party[1]);
  EXPECT_EQ(party[1]->events()->onFinishScript().Count(), 0u);
  EXPECT_EQ(party[1]->events()->onCancelScript().Count(), 0u);
  EXPECT_EQ(party[0]->events()->onFinishScript().Count(), listening[0]);
  EXPECT_EQ(finished, 0);
  // One of two is still charging, so the monster stays protected even though the action is gone.
  EXPECT_TRUE(monster->status()->undead());
  party[0]->events()->onCancelScript().Invoke(nullptr);
  EXPECT_EQ(party[0]->events()->onFinishScript().Count(), 0u);
  EXPECT_EQ(party[0]->events()->onCancelScript().Count(), 0u);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(monster->status()->undead());
  FakeActorActions::Finish(party[0]);
  party[1]->events()->onCancelScript().Invoke(nullptr);
  EXPECT_EQ(finished, 1);
}

TEST_F(AllBurstChargeActionTest, AMonsterBroughtToZeroDuringTheChargeDiesOnlyWhenTheChargeEnds) {
  Actor* monster = Monster("monster");
  std::vector<Actor*> party = Party(1);
  ToIdle();
  AllBurstChargeAction charge(monster, party, O::EnemyAction, 1);
  charge.Start();
  Step(5);
  // Zero hp in mid-charge leaves the state at Idle. Run takes no step after the last Update, so
  // the change to DeadWait has to be made by the time the charge ends.
  monster->status()->SetHp(0);
  Step(1);
  EXPECT_EQ(StateOf(monster), ActorState::Idle);
  ASSERT_GT(Run(charge), 0);
  EXPECT_EQ(StateOf(monster), ActorState::DeadWait);
}

class LongDownTest : public AllBurstChargeActionTest {
 protected:
  // A turn of the turn manager in its monsters' phase.
  std::shared_ptr<TurnSequence> Turn() {
    // The turn is made before a down is played, since the charge is looked up in it afterwards.
    std::shared_ptr<TurnSequence> turn = turns->NextTurn();
    turn->SetOrder(O::EnemyAction);
    return turn;
  }
};

TEST_F(LongDownTest, ADownedMonsterStaysDownAndLeadsAChargeOfTheCharactersThatCanAct) {
  Actor* monster = Monster("monster", 2);
  Monster("dead", 3)->status()->SetHp(0);
  // Has a lower member index than the downed monster, yet does not lead, as it is not down itself.
  // It does count towards the priority of 2, unlike the monster at zero hp.
  Monster("standing", 1);
  std::vector<Actor*> party = Party(3);
  ToIdle();
  party[1]->status()->SetStatusAilments(StatusAilments::Stun);
  std::shared_ptr<TurnSequence> turn = Turn();
  LongDownAction down(monster, O::EnemyAction, 0);
  down.Start();
  EXPECT_TRUE(monster->blockIddle);
  EXPECT_EQ(look->Said(), (std::vector<std::string>{"down monster"}));
  EXPECT_TRUE(turn->GetActions<AllBurstChargeAction>().empty());
  int frames = 0;
  // Update is asked before stepping, so frames is the number of steps the down lasted; the cap
  // keeps an endless down from hanging the test.
  while (down.Update() && frames < 100) {
    Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 0.5f, 2 * kFrame);
  EXPECT_TRUE(down.endCommand());
  EXPECT_FALSE(monster->blockIddle);
  // The idle block is lifted at the end, but the motion is locked at Down, so the monster does not
  // get up before the charge.
  EXPECT_TRUE(monster->anime()->playLock);
  EXPECT_EQ(monster->anime()->currentState(), MotionState::Down);
  EXPECT_FALSE(monster->anime()->resetMotionSpeedLock);
  // The voice is drawn from all three characters, the stunned one included, while the charge
  // leaves that one out.
  EXPECT_EQ(queueLook->voices, (std::vector<std::string>{"random of hero0,hero1,hero2, 27"}));
  auto charges = turn->GetActions<AllBurstChargeAction>();
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_EQ(charges[0]->actor(), monster);
  EXPECT_EQ(charges[0]->burstChargeableActors(), (std::vector<Actor*>{party[0], party[2]}));
  EXPECT_EQ(charges[0]->order(), O::EnemyAction);
  EXPECT_EQ(charges[0]->priority(), 2);  // the enemies with hp left
}

TEST_F(LongDownTest, OfTwoMonstersDownedInOneTurnTheLowestMemberIndexLeads) {
  struct Case {
    int32_t first, second;
  };
  // With 2 then 1, the second down replaces the charge led by the first, so the object differs
  // from led[0]; with 1 then 2, the first charge stays as it is. Either way the turn holds one
  // charge.
  for (const Case c : {Case{2, 1}, Case{1, 2}}) {
    Actor* a = Monster("a", c.first);
    Actor* b = Monster("b", c.second);
    Party(1);
    ToIdle();
    std::shared_ptr<TurnSequence> turn = Turn();
    LongDownAction first(a, O::EnemyAction, 0);
    LongDownAction second(b, O::EnemyAction, 1);
    look->scriptSeconds = 0.0f;
    Play(first);
    auto led = turn->GetActions<AllBurstChargeAction>();
    Play(second);
    auto charges = turn->GetActions<AllBurstChargeAction>();
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0]->actor()->MemberIndex, 1) << c.first << " then " << c.second;
    EXPECT_EQ(charges[0] == led[0], c.first == 1) << c.first << " then " << c.second;
    turn->Clear();
    manager->Clear();
  }
}

TEST_F(LongDownTest, NoChargeWhenNoCharacterCanActAndTheDownStillEnds) {
  Actor* monster = Monster("monster", 1);
  std::vector<Actor*> party = Party(3);
  ToIdle();
  // Each character has a different ailment, so if one of the three did not stop its bearer from
  // acting, a charge with that character would turn up.
  party[0]->status()->SetStatusAilments(StatusAilments::Stun);
  party[1]->status()->SetStatusAilments(StatusAilments::Sleep);
  party[2]->status()->SetStatusAilments(StatusAilments::Brake);
  std::shared_ptr<TurnSequence> turn = Turn();
  LongDownAction down(monster, O::EnemyAction, 0);
  EXPECT_GT(Play(down), 0);
  EXPECT_TRUE(turn->GetActions<AllBurstChargeAction>().empty());
}

TEST_F(LongDownTest, ADownInTheRealTurnIsFollowedByTheChargeInTheSameTurn) {
  Actor* monster = Monster("monster", 1);
  std::vector<Actor*> party = Party(2);
  ToIdle();
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  // Ten rounds bound the loop in case BeginTurn is not reached.
  for (int i = 0; i < 10 && turn->order() != O::BeginTurn; ++i) turn->Process();
  turns->BuildSequence();
  turn->Clear();  // the characters' attacks are not what this is about
  turn->Start();
  turns->AddSpecialTurnAction({SpecialTurnActionKind::LongDown, monster, SpecialTurnActionOrder::Current, 0});
  // Only the down is in the turn at this point; its charge joins while the turn is being played,
  // and both recorded skills come from there.
  ASSERT_EQ(turn->actions().size(), 1u);
  const int frames = PlayTurn(*turn);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(actions->played.size(), 2u);
  EXPECT_TRUE(actions->played[0].allBurst);
  EXPECT_EQ(actions->played[1].actor, party[1]);
}

}  // namespace
}  // namespace Battle::testing
