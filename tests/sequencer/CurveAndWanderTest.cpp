/*
 * Checks three numeric parts of the sequencer: a recurrence that stores its values, the B-spline
 * basis of a curve track, and the seeded random walk of a scene object. The recurrence is observed
 * through a subclass that counts computations, the basis through known values, and the walk by
 * comparing lists of positions from repeated runs.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "foundation/utility/Random.h"
#include "sequencer/PlayerMove.h"
#include "sequencer/RecurrenceRelation.h"
#include "sequencer/Tracks.h"
#include "tests/support/EngineTest.h"

namespace sequencer {
namespace {

class Squares : public RecurrenceRelation<int> {
 public:
  using RecurrenceRelation::RecurrenceRelation;
  // Lets a test tell a stored value from a recomputed one, since both give the same number.
  int calls = 0;

 protected:
  int GetValue(int i) override {
    ++calls;
    return i * i;
  }
};

TEST(RecurrenceRelationTest, ValuesAreComputedOnceWhetherArrayOrMapBacked) {
  for (int size : {4, 0}) {
    Squares squares(size);
    EXPECT_EQ(squares[3], 9);
    EXPECT_EQ(squares[3], 9);
    EXPECT_EQ(squares[2], 4);
    // Three reads touch two distinct indices, 3 and 2, so two computations are expected for either
    // size.
    EXPECT_EQ(squares.calls, 2) << size;
  }
  Squares small(2);
  EXPECT_EQ(small[5], 25) << "beyond the array: computed, not stored";
}

TEST(BSplineBasisTest, TheBasisFollowsCoxDeBoorAndIsMemoised) {
  BSplineCurveTrack track;
  BSplineBasis& basis = *track.basis;
  EXPECT_EQ(basis(0, 0)(0.25F), 1);
  EXPECT_EQ(basis(0, 0)(0.5F), 0) << "half-open";
  EXPECT_EQ(basis(1, 0)(0.75F), 1);
  EXPECT_EQ(basis(2, 0)(0.75F), 0) << "j > m - 2: zero";
  // N(0, 1) is the hat over the three knots.
  EXPECT_FLOAT_EQ(basis(0, 1)(0.25F), 0.5F);
  EXPECT_FLOAT_EQ(basis(0, 1)(0.5F), 1);
  EXPECT_FLOAT_EQ(basis(0, 1)(0.75F), 0.5F);
  // Three knots give a bound of 3 - 1 - 2 = 0, which index 1 exceeds.
  EXPECT_EQ(basis(1, 1)(0.5F), 0) << "j > m - n - 2: zero";
  EXPECT_EQ(&basis(0, 1), &basis(0, 1)) << "memoised";
}

class PlayerMoveTest : public engine::testing::EngineTest {};

TEST_F(PlayerMoveTest, TheWandererStepsFromItsOwnForwardWithTheSeededSourceAndLandsExactly) {
  auto run = [](int seed) {
    // Each run starts from a reset world, so the seed is the one thing that differs between runs.
    engine::World::Reset();
    Utility::Random random;
    random.SetSeed(seed);
    engine::SceneObject* walker = engine::SceneObject::Create("walker");
    auto* move = walker->AddComponent<PlayerMove>();
    move->SetRandom(&random);
    move->minDistance = 1;
    move->maxDistance = 2;
    move->speed = 4;
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < 60; ++i) {
      Step(1, 1.0F / 30);
      positions.push_back(walker->GetTransform()->Position());
    }
    EXPECT_EQ(walker->GetTransform()->Rotation(), engine::Quaternion::identity);
    return positions;
  };
  const auto first = run(5);
  EXPECT_EQ(run(5), first) << "the same seed, the same walk";
  EXPECT_NE(run(6), first);
  EXPECT_NE(first.back(), engine::Vector3(0, 0, 0));
  EXPECT_NEAR(first.back().y, 0, 1e-5) << "turns about the vertical axis only";
}

}  // namespace
}  // namespace sequencer
