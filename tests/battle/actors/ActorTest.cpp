/*
 * Tests the actor itself: its name and kind, how it takes and announces a target, where its hits
 * and heals go, when it freezes or reacts, and what a rebirth without a value leaves alone. Actors
 * come from the fixture's Make, while the fixture's battle, presentation and manager objects
 * supply what the actor asks for, such as the chosen target, and record what it does. Gauges are
 * kept in the order in which actors are set up, so index 0 belongs to the first actor of a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/actors/ActorExtension.h"
#include "battle/actors/ActorHitProcessor.h"
#include "battle/actors/IActorHitProcessor.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

class ActorTest : public ActorFixture {};

// A non-player is named nps and its person number, filled with zeros to four digits. Longer
// numbers are not cut, and a minus sign stands before the zeros without counting as a digit, so -5
// gives nps-0005. INT32_MIN is included because its positive counterpart does not fit an int32_t.
// Other types keep the name in their data.
TEST_F(ActorTest, NonPlayerCharactersAreNamedByTheirPersonLabel) {
  struct Case {
    ActorType type;
    int32_t person;
    const char* expected;
  };
  for (const Case& c : {Case{ActorType::NonPlayer, 7, "nps0007"}, Case{ActorType::NonPlayer, 12345, "nps12345"},
                        Case{ActorType::NonPlayer, 0, "nps0000"}, Case{ActorType::NonPlayer, 999, "nps0999"},
                        Case{ActorType::NonPlayer, 1000, "nps1000"}, Case{ActorType::NonPlayer, -5, "nps-0005"},
                        Case{ActorType::NonPlayer, -12345, "nps-12345"},
                        Case{ActorType::NonPlayer, INT32_MAX, "nps2147483647"},
                        Case{ActorType::NonPlayer, INT32_MIN, "nps-2147483648"},
                        Case{ActorType::Player, 7, "data name"}, Case{ActorType::Zako, 7, "data name"},
                        Case{ActorType::Boss, 7, "data name"}}) {
    ActorData data = Data(c.type, "data name");
    data.personId = c.person;
    EXPECT_EQ(Make(data)->Name(), c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(ActorTest, KindFlagsComeFromTheType) {
  Actor* player = Make(Data(ActorType::Player));
  Actor* boss = Make(Data(ActorType::Boss));
  EXPECT_TRUE(player->IsPlayer() && player->IsCharacter() && !player->IsEnemy());
  EXPECT_TRUE(boss->IsEnemy() && !boss->IsCharacter());
  EXPECT_EQ(boss->CharacterId(), -1);
  // A type that mixes character and enemy flags is not a character, while None counts as both
  // kinds. Code that sorts actors by kind has to allow for None by itself.
  EXPECT_FALSE(ActorExtension::IsCharacter(ActorType::Character | ActorType::Zako));
  EXPECT_TRUE(ActorExtension::IsEnemy(ActorType::Enemy));
  EXPECT_TRUE(ActorExtension::IsCharacter(ActorType::None) && ActorExtension::IsEnemy(ActorType::None));
}

// The divider is initialised from a number and not from an ActorData, so its type is None. None
// passes the character and the enemy test alike, yet the divider must side with characters: the
// hero is its ally and the slime its opponent.
TEST_F(ActorTest, ADividerIsAnAllyOfCharactersOnly) {
  auto* object = engine::SceneObject::Create("divider");
  object->AddComponent<ActorEvents>();
  auto* divider = object->AddComponent<Actor>();
  divider->Initialize(42);
  Actor* hero = Make(Data(ActorType::Player));
  Actor* slime = Make(Data(ActorType::Zako));
  EXPECT_EQ(divider->Name(), "divider");
  EXPECT_EQ(divider->Type(), ActorType::None);
  EXPECT_TRUE(divider->IsAlly(*hero));
  EXPECT_FALSE(divider->IsAlly(*slime));
  EXPECT_TRUE(divider->IsOpponent(*slime));
  EXPECT_EQ(divider->WeaponElementType(), GameDefine::ElementType::None);
  EXPECT_EQ(battle->gauges[0]->burstTurn, 0);
}

// None is refused even when forced. A dead or allied target is refused too, but force lets it
// through. A refused call keeps the target held before, which is the slime.
TEST_F(ActorTest, SetTargetIgnoresNoneAndUnforcedDeadOrAlliedTargets) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* ally = Make(Data(ActorType::NonPlayer));
  Actor* slime = Make(Data(ActorType::Zako));
  Actor* corpse = Make(Data(ActorType::Zako));
  ToIdle();
  corpse->stateMachine()->SetState(ActorState::Dead);
  hero->SetTarget(slime, false);
  struct Case {
    Actor* target;
    bool force;
    Actor* expected;
  };
  for (const Case& c : {Case{corpse, false, slime}, Case{ally, false, slime}, Case{nullptr, true, slime},
                        Case{corpse, true, corpse}, Case{ally, true, ally}}) {
    // Puts the slime back as the target, so that a case does not start from what the one before
    // left.
    hero->SetTarget(slime, false);
    hero->SetTarget(c.target, c.force);
    EXPECT_EQ(hero->Target(), c.expected);
  }
}

// Both actors take the target, but the event is raised only for the one that the manager has
// selected.
TEST_F(ActorTest, OnlyTheSelectedCharacterAnnouncesItsTarget) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* ally = Make(Data(ActorType::NonPlayer));
  Actor* slime = Make(Data(ActorType::Zako));
  std::vector<Actor*> heroHeard, allyHeard;
  hero->events()->onChangeTarget().Add([&](Actor* a) { heroHeard.push_back(a); });
  ally->events()->onChangeTarget().Add([&](Actor* a) { allyHeard.push_back(a); });
  manager->SetSelectedCharacter(hero);
  hero->SetTarget(slime, false);
  ally->SetTarget(slime, false);
  EXPECT_EQ(heroHeard, std::vector<Actor*>{slime});
  EXPECT_TRUE(allyHeard.empty());
}

// SetTarget announces even when nothing changes, so the slime is heard twice in a row. Destroying
// the held target announces nothing; it only makes Target read as none, after which a new target
// can be set as usual.
TEST_F(ActorTest, SettingTheHeldTargetAgainKeepsItAndStillAnnouncesIt) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* slime = Make(Data(ActorType::Zako));
  Actor* other = Make(Data(ActorType::Zako));
  std::vector<Actor*> heard;
  hero->events()->onChangeTarget().Add([&](Actor* a) { heard.push_back(a); });
  manager->SetSelectedCharacter(hero);
  hero->SetTarget(slime, false);
  hero->SetTarget(slime, false);
  EXPECT_EQ(hero->Target(), slime);
  hero->SetTarget(other, false);
  engine::DestroyImmediate(other->GetSceneObject());
  EXPECT_EQ(hero->Target(), nullptr) << "a destroyed target reads as none";
  hero->SetTarget(slime, false);
  EXPECT_EQ(hero->Target(), slime);
  EXPECT_EQ(heard, (std::vector<Actor*>{slime, slime, other, slime}));
}

// Unlike SetTarget, UpdateTarget does nothing when the chooser returns the target already held: no
// event and no new target line. A different choice leads to one of each.
TEST_F(ActorTest, UpdateTargetActsOnlyOnAChangedChoice) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* a = Make(Data(ActorType::Zako));
  Actor* b = Make(Data(ActorType::Zako));
  manager->SetSelectedCharacter(hero);
  hero->SetTarget(a, false);
  int announced = 0;
  hero->events()->onChangeTarget().Add([&](Actor*) { ++announced; });
  battle->chooser = [&](Actor*, Actor* current) { return current; };
  hero->UpdateTarget();
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(presentation->targetLineUpdates, 0);
  battle->chooser = [&](Actor*, Actor*) { return b; };
  hero->UpdateTarget();
  EXPECT_EQ(hero->Target(), b);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(presentation->targetLineUpdates, 1);
}

// Takes the place of the real processor. Whether a hit lands is set through lands, and heals are
// kept by amount. It leaves the hit's target blank, which a later test uses to tell the two
// processors apart.
class RecordingHitProcessor : public engine::Behaviour, public IActorHitProcessor {
 public:
  bool Hit(const AttackInfo& attack, HitInfo& hit) override {
    hit.hit = lands;
    hit.attackInfo = attack;
    return lands;
  }
  void Damage(const AttackInfo& attack, HitInfo& hit) override {
    hit.hit = true;
    hit.attackInfo = attack;
  }
  void Heal(const HealInfo& heal) override { heals.push_back(heal.heal); }
  bool lands = true;
  std::vector<int32_t> heals;
};

// A hit that misses clears the record of the one before, so LastHit does not show an old hit after
// a miss. Damage does not ask whether it lands and always leaves a record. A dead actor drops a
// heal before it reaches the processor unless the second argument marks it as reviving.
TEST_F(ActorTest, HitsKeepTheirRecordOnlyWhenTheyLandAndADeadActorTakesOnlyRevivingHeals) {
  Actor* slime = Make(Data(ActorType::Zako));
  auto* processor = slime->GetSceneObject()->AddComponent<RecordingHitProcessor>();
  ToIdle();
  AttackInfo attack;
  attack.damage = 5;
  HitInfo hit;
  EXPECT_TRUE(slime->Hit(attack, hit));
  EXPECT_TRUE(slime->LastHit().has_value());
  processor->lands = false;
  EXPECT_FALSE(slime->Hit(attack, hit));
  EXPECT_FALSE(slime->LastHit().has_value());
  slime->Damage(attack);
  ASSERT_TRUE(slime->LastHit().has_value());
  EXPECT_EQ(slime->LastHit()->attackInfo.damage, 5);

  slime->stateMachine()->SetState(ActorState::Dead);
  HealInfo heal;
  heal.heal = 3;
  slime->Heal(heal, false);
  EXPECT_TRUE(processor->heals.empty());
  slime->Heal(heal, true);
  EXPECT_EQ(processor->heals, std::vector<int32_t>{3});
}

// A hit goes to the object's first living processor, whichever joined or left since the last.
TEST_F(ActorTest, HitsGoToTheFirstLivingProcessorAsProcessorsJoinAndLeave) {
  Actor* slime = Make(Data(ActorType::Zako));
  ToIdle();
  engine::SceneObject* object = slime->GetSceneObject();
  // The product's processor names the actor hit; the recording one leaves it blank.
  const auto handler = [&]() -> std::string {
    AttackInfo attack;
    HitInfo hit;
    // An actor without a processor and a processor whose hit misses both end here, as Hit returns
    // false for either.
    if (!slime->Hit(attack, hit)) return "none";
    return hit.target.Get() == slime ? "product" : "recording";
  };
  EXPECT_EQ(handler(), "none");
  auto* first = object->AddComponent<ActorHitProcessor>();
  EXPECT_EQ(handler(), "product");
  auto* recording = object->AddComponent<RecordingHitProcessor>();
  EXPECT_EQ(handler(), "product") << "the earlier stays first";
  engine::DestroyImmediate(first);
  EXPECT_EQ(handler(), "recording");
  object->AddComponent<ActorHitProcessor>();
  EXPECT_EQ(handler(), "recording") << "one joining later comes after";
  // A miss by the first processor is final: the hit is not passed on to the product's processor
  // waiting behind it, so the answer is none.
  recording->lands = false;
  EXPECT_EQ(handler(), "none");
  engine::DestroyImmediate(recording);
  EXPECT_EQ(handler(), "product");
  slime->Damage(AttackInfo{});
  ASSERT_TRUE(slime->LastHit().has_value());
  EXPECT_EQ(slime->LastHit()->target.Get(), slime);
}

// The first positions at x = 2 and x = 4 average to 3, which is the default point. EnemysLookat
// adds half of the battle's lookat to it, so the z of 2 there gives 1 here.
TEST_F(ActorTest, LookAtPointsAverageTheOpponentsFirstPositions) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* a = Make(Data(ActorType::Zako));
  Actor* b = Make(Data(ActorType::Zako));
  a->firstPosition = {2, 0, 0};
  b->firstPosition = {4, 0, 0};
  battle->lookat = {0, 0, 2};
  EXPECT_EQ(hero->EnemysLookat(), engine::Vector3(3, 0, 1));
  EXPECT_EQ(hero->DefaultLookat(), engine::Vector3(3, 0, 0));
}

TEST_F(ActorTest, FreezeAndHitReactionFollowStateSpecialStateAndAilments) {
  Actor* actor = Make(Data(ActorType::Zako));
  ToIdle();
  EXPECT_FALSE(actor->IsFreeze());
  actor->status()->SetSpecialState(SpecialState::LongDown);
  EXPECT_TRUE(actor->IsFreeze());
  actor->status()->SetSpecialState(SpecialState::None);
  EXPECT_TRUE(actor->IsReactHit());
  for (StatusAilments s :
       {StatusAilments::Stun, StatusAilments::Sleep, StatusAilments::Confusion, StatusAilments::Brake}) {
    // Each of these ailments stops the reaction even when poison is present with it. Setting
    // replaces the earlier ailments, so poison alone at the end lets the actor react again.
    actor->status()->SetStatusAilments(s | StatusAilments::Poison);
    EXPECT_FALSE(actor->IsReactHit()) << static_cast<int>(s);
  }
  actor->status()->SetStatusAilments(StatusAilments::Poison);
  EXPECT_TRUE(actor->IsReactHit());
}

// Reborn without a value restores the hit points to 1000 and leaves the rest: the state stays
// DeadWait, the sleep remains, the gauge is not reset and no reborn event is raised.
TEST_F(ActorTest, PlainRebornOnlyRefillsHitPoints) {
  Actor* actor = Make(Data(ActorType::NonPlayer));
  ToIdle();
  actor->status()->SetHp(0);
  actor->status()->SetStatusAilments(StatusAilments::Sleep);
  // Lets the state machine act on the zero hit points, so that the actor is dead before it is
  // reborn.
  Step();
  int reborn = 0;
  actor->events()->onReborn().Add([&] { ++reborn; });
  actor->Reborn();
  EXPECT_EQ(actor->status()->hp(), 1000);
  EXPECT_EQ(StateOf(actor), ActorState::DeadWait);
  EXPECT_EQ(actor->status()->statusAilments(), StatusAilments::Sleep);
  EXPECT_TRUE(battle->gauges[0]->resets.empty());
  EXPECT_EQ(reborn, 0);
}

// Three changes reach the gauge, but only the second one plays: the first reports not ready and
// the third comes while the sound is muted. The expected list therefore holds a single sound.
TEST_F(ActorTest, TheBurstFullSoundPlaysWhenTheGaugeIsReadyUnlessMuted) {
  Actor* actor = Make(Data(ActorType::Player));
  auto& gauge = *battle->gauges[0];
  gauge.changed.Invoke(false);
  EXPECT_TRUE(presentation->sounds.empty());
  gauge.changed.Invoke(true);
  actor->muteBurstSound = true;
  gauge.changed.Invoke(true);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_BURST_FULL});
  EXPECT_EQ(gauge.events, actor->events());
  EXPECT_TRUE(gauge.isCharacter);

  // The gauge may outlive its actor: the listener left on it then plays nothing.
  actor->muteBurstSound = false;
  // Mute is lifted first, so that the silence afterwards can come only from the actor being gone.
  // The step lets the destruction take effect before the gauge fires again.
  engine::Destroy(actor->GetSceneObject());
  Step();
  gauge.changed.Invoke(true);
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_BURST_FULL});
}

}  // namespace
}  // namespace Battle::testing
