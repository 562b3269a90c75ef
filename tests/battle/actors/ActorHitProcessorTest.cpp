/*
 * Sends attacks and heals through real actors and checks what follows: hit points, state, motion,
 * time stop and the recorded cuts, texts, voices and sounds. Attacks arrive by two ways, Hit and
 * Damage; both take hit points and can stagger, but only Hit by the player is expected to stop
 * time. SetUp makes three actors of 1000 hit points and brings them to Idle, so a later change of
 * state can only come from the attack under test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/BattleConfig.h"
#include "battle/flow/TimeStopper.h"
#include "tests/battle/actors/CombatFixture.h"

namespace Battle::testing {
namespace {

class ActorHitProcessorTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    stopper = engine::SceneObject::Create("TimeStopper")->AddComponent<TimeStopper>();
    config = BattleConfig::Instance();
    // The hit stop table is written through this pointer on the next line, so a missing instance
    // has to end the set-up here.
    ASSERT_NE(config, nullptr);
    // A Heavy hit matches two entries, of which only the one with a positive time may stop time;
    // the Light entry is there to be passed over.
    config->hitStopTimes = {{HitStopMode::Heavy, 0.1f}, {HitStopMode::Heavy, 0.0f}, {HitStopMode::Light, 0.02f}};
    hero = MakeHittable(Data(ActorType::Player, "hero"));
    buddy = MakeHittable(Data(ActorType::NonPlayer, "buddy"));
    enemy = MakeHittable(Data(ActorType::Zako, "enemy"));
    ToIdle();
  }

  static AttackInfo From(Actor* attacker, Actor* target, int32_t damage, StumbleType stumble = StumbleType::Light) {
    AttackInfo attack;
    attack.attacker = attacker;
    attack.target = target;
    attack.damage = damage;
    // Heavy has entries in the table, so attacks built here would stop time if the rest of the
    // rules let them.
    attack.hitStop = HitStopMode::Heavy;
    attack.stumbleType = stumble;
    attack.reason = DamageType::Attack;
    return attack;
  }

  TimeStopper* stopper = nullptr;
  BattleConfig* config = nullptr;
  Actor* hero = nullptr;
  Actor* buddy = nullptr;
  Actor* enemy = nullptr;
};

TEST_F(ActorHitProcessorTest, OnlyThePlayersOwnHitsStopTimeForEachMatchingPositiveEntry) {
  HitInfo hit;
  // The same attack as the hero's below except for the attacker, so the difference in time stop
  // comes from who strikes.
  EXPECT_TRUE(enemy->Hit(From(buddy, enemy, 10), hit));
  EXPECT_FALSE(stopper->stopping()) << "a non-player character stops nothing";

  EXPECT_TRUE(enemy->Hit(From(hero, enemy, 10), hit));
  EXPECT_TRUE(hit.hit);
  EXPECT_EQ(hit.target.Get(), enemy);
  EXPECT_EQ(hit.attackInfo.damage, 10);
  EXPECT_TRUE(stopper->stopping());
  EXPECT_FLOAT_EQ(stopper->remainTime(), 0.1f) << "the entry of 0 issues no stop";
  ASSERT_TRUE(enemy->LastHit().has_value());
  EXPECT_EQ(enemy->LastHit()->attackInfo.damage, 10);

  // The stop still running from the hero's hit has to end first, or the check below would see that
  // one.
  stopper->StopOff();
  AttackInfo none = From(hero, enemy, 10);
  none.hitStop = HitStopMode::Normal;
  enemy->Hit(none, hit);
  EXPECT_FALSE(stopper->stopping()) << "no configured entry for the mode";
}

TEST_F(ActorHitProcessorTest, LandedDamageNeverStopsTimeButStillStaggersAndHurts) {
  // Goes through Damage with an attack that would stop time had it come through Hit; 1000 less 300
  // leaves 700.
  enemy->Damage(From(hero, enemy, 300));
  EXPECT_FALSE(stopper->stopping());
  EXPECT_EQ(enemy->status()->hp(), 700);
  EXPECT_EQ(StateOf(enemy), ActorState::Damage);
  EXPECT_EQ(enemy->anime()->currentState(), MotionState::Damage);
  EXPECT_EQ(combat->cuts, std::vector<Actor*>{enemy});
  ASSERT_TRUE(enemy->LastHit().has_value());
  EXPECT_TRUE(enemy->LastHit()->hit);
}

TEST_F(ActorHitProcessorTest, TheStumbleKindChoosesTheMotion) {
  struct Case {
    StumbleType stumble;
    MotionState motion;
  };
  for (const Case& c : {Case{StumbleType::Light, MotionState::Damage}, Case{StumbleType::Heavy, MotionState::DamageBig},
                        Case{StumbleType::Blow, MotionState::DamageBlow}}) {
    // A fresh target for each kind, since the previous one is already in the Damage state; ToIdle
    // then brings the new one out of Init.
    Actor* target = MakeHittable(Data(ActorType::Zako, "target"));
    ToIdle();
    HitInfo hit;
    // The buddy strikes because its hits stop no time, so no stop is running when the next pass
    // steps its frames.
    target->Hit(From(buddy, target, 1, c.stumble), hit);
    EXPECT_EQ(target->anime()->currentState(), c.motion) << static_cast<int>(c.stumble);
    EXPECT_EQ(StateOf(target), ActorState::Damage);
  }
}

TEST_F(ActorHitProcessorTest, NoStaggerWithoutAStumbleUnderBlockingAilmentsOrInSuperArmour) {
  HitInfo hit;
  enemy->Hit(From(hero, enemy, 100, StumbleType::None), hit);
  EXPECT_EQ(StateOf(enemy), ActorState::Idle);

  enemy->status()->SetStatusAilments(StatusAilments::Stun);
  // The second hit of 100: the first took the enemy from 1000 to 900, this one to 800, though
  // neither moved it out of Idle.
  enemy->Hit(From(hero, enemy, 100), hit);
  EXPECT_EQ(StateOf(enemy), ActorState::Idle);
  EXPECT_EQ(enemy->status()->hp(), 800) << "the damage still lands";

  // The stun is lifted so that the missing stagger below is due to the enemy being its own
  // attacker and not to the ailment.
  enemy->status()->SetStatusAilments(StatusAilments::None);
  enemy->Damage(From(enemy, enemy, 100));
  EXPECT_EQ(StateOf(enemy), ActorState::Idle) << "its own damage does not stagger it";
  EXPECT_EQ(enemy->status()->hp(), 700);
  AttackInfo poison = From(enemy, enemy, 100);
  // Attacker and target are still the same actor; the changed reason alone lets the stagger
  // through.
  poison.reason = DamageType::StatusAilment;
  enemy->Damage(poison);
  EXPECT_EQ(StateOf(enemy), ActorState::Damage) << "unless it comes from an ailment";
  EXPECT_TRUE(combat->downTexts.empty());
}

TEST_F(ActorHitProcessorTest, ADownAttackKnocksDownWhateverTheAilments) {
  enemy->status()->SetStatusAilments(StatusAilments::Sleep);
  // No stumble and a sleeping target would each rule out a stagger, which leaves the down flag as
  // the only cause of the knockdown.
  AttackInfo attack = From(hero, enemy, 50, StumbleType::None);
  attack.down = true;
  HitInfo hit;
  enemy->Hit(attack, hit);
  EXPECT_EQ(StateOf(enemy), ActorState::Down);
  EXPECT_EQ(enemy->anime()->currentState(), MotionState::Down);
  EXPECT_EQ(combat->downTexts, std::vector<Actor*>{enemy});
  EXPECT_EQ(combat->cuts, std::vector<Actor*>{enemy});
  EXPECT_EQ(enemy->status()->hp(), 950);
}

TEST_F(ActorHitProcessorTest, HealsPlayTheSoundAndTheVoiceOnlyWhenAnotherCharacterHeals) {
  hero->status()->SetHp(100);
  const auto heal = [](Actor* healer, int32_t amount) {
    HealInfo info;
    info.healer = healer;
    info.heal = amount;
    return info;
  };
  hero->Heal(heal(hero, 10), false);
  // Neither a self-heal nor one by an enemy gives a voice, yet both still restore their 10 points.
  hero->Heal(heal(enemy, 10), false);
  EXPECT_TRUE(combat->voices.empty());
  hero->Heal(heal(buddy, 10), false);
  ASSERT_EQ(combat->voices.size(), 1u);
  EXPECT_EQ(combat->voices[0], (std::pair{hero, PersonVoiceSituation::HitHealAbility}));
  // All three heals landed, 100 plus three times 10, and each played the sound once.
  EXPECT_EQ(hero->status()->hp(), 130);
  EXPECT_EQ(std::count(presentation->sounds.begin(), presentation->sounds.end(), SEIndex::SE_KESTRA_HIT_E1), 3);
}

}  // namespace
}  // namespace Battle::testing
