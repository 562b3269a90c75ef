/*
 * Drives a phase trigger with a turn from the real turn manager and counts how often it fires
 * while the turn's phase, its instant flag and the trigger's enabled state change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/skill/triggers/OnTurnSequence.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;

// A turn-phase trigger on the real turn manager, following the turns it hands out.
class TurnSequenceTriggerTest : public TurnFixture {
 protected:
  std::shared_ptr<Skill::Triggers::OnTurnSequence> Armed(O order) {
    auto t = std::make_shared<Skill::Triggers::OnTurnSequence>(order);
    t->actor = hero;
    t->AddOnEvent([this] { ++fired; });
    t->SetEnabled(true);
    return t;
  }

  Actor* hero = nullptr;
  int fired = 0;
};

TEST_F(TurnSequenceTriggerTest, FiresEachTimeAPlayedTurnReachesItsPhaseAndNeverOnAnInstantTurn) {
  hero = MakeCharacter("hero");
  const auto trigger = Armed(O::BeginTurn);
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  // BeginTurn is entered three times with another phase between the arrivals, so a count of 3
  // tells firing per arrival from firing once per turn.
  const std::vector<O> phases = {O::EnemyBeforeAction, O::BeginTurn, O::CharacterAttackAction, O::BeginTurn,
                                 O::BurstAction, O::BeginTurn};
  for (O phase : phases) turn->SetOrder(phase);
  EXPECT_EQ(fired, 3) << "only its own phase counts, each time it is reached";
  turn->SetInstant(true);
  turn->SetOrder(O::BeginTurn);
  EXPECT_EQ(fired, 3) << "an instant turn counts nothing";
  // Instant is switched off again first, so only the disabled trigger can account for the
  // unchanged count.
  turn->SetInstant(false);
  trigger->SetEnabled(false);
  turn->SetOrder(O::BeginTurn);
  EXPECT_EQ(fired, 3) << "a disabled trigger no longer follows the turn";
}

}  // namespace
}  // namespace Battle::testing
