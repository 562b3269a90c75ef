/*
 * Pins down the number sequence of a seedable 64-bit generator and the rules of weighted picking.
 * The generator tests use their own Random objects, while the picks are static calls that draw
 * from engine::Random, which is shared state. A test that depends on particular draws therefore
 * calls InitState before it picks. Two seeds whose first draw is exactly 0 or exactly 1 drive the
 * edge cases, and the fixture confirms those draws before a pick test runs.
 */
#include "foundation/utility/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace {

using Utility::Random;

std::vector<uint64_t> Outputs(Random& random, int count) {
  std::vector<uint64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.xor128());
  return out;
}

TEST(UtilityRandomTest, UnseededGeneratorStartsFromTheFixedLanes) {
  Random random;
  EXPECT_EQ(random.xyzw(), (std::array<uint64_t, 4>{123456789u, 362436069u, 521288629u, 88675123u}));
  // The first output is already larger than 2^32, so the lanes must shift and xor in 64 bits;
  // masking them to 32 bits would change the sequence.
  EXPECT_EQ(Outputs(random, 5), (std::vector<uint64_t>{252977563114u, 646616338854u, 476657867818u,
                                                       294684809458u, 517442357777055u}));
  // A new object is needed because random has already moved five outputs on. Value() scales one
  // output by 2^-64, and 252977563114 / 2^64 is about 1.37e-8.
  Random fresh;
  const float first = fresh.Value();
  EXPECT_NEAR(first, 1.37e-8f, 0.01e-8f);
  EXPECT_EQ(first, static_cast<float>(252977563114.0 * 0x1p-64));
}

TEST(UtilityRandomTest, SeedZeroSetsKnownLanes) {
  Random random;
  random.SetSeed(0);
  EXPECT_EQ(random.xyzw(), (std::array<uint64_t, 4>{0u, 1u, 1812433255u, 3284914298392595265u}));
  EXPECT_EQ(Outputs(random, 3),
            (std::vector<uint64_t>{3284911473537451368u, 3284914298404248120u, 3284912997438630353u}));
}

struct SeedCase {
  int32_t seed;
  std::vector<uint64_t> outputs;
};

class UtilityRandomSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(UtilityRandomSeedTest, FirstOutputsMatch) {
  Random random;
  random.SetSeed(GetParam().seed);
  EXPECT_EQ(Outputs(random, 3), GetParam().outputs);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, UtilityRandomSeedTest,
    ::testing::Values(
        SeedCase{0, {3284911473537451368u, 3284914298404248120u, 3284912997438630353u}},
        SeedCase{1, {14877104810456241095u, 5881145116185537677u, 15598371761956981104u}},
        // The seed is sign-extended to 64 bits before the lanes are derived.
        SeedCase{-1, {8416699588717487986u, 5274084147050561724u, 11170255970609400505u}}),
    [](const auto& info) { return info.param.seed < 0 ? std::string("Minus1") : std::to_string(info.param.seed); });

TEST(UtilityRandomTest, ReseedingRepeatsTheSequenceWhateverWasDrawnBefore) {
  Random a;
  a.SetSeed(99);
  const std::vector<uint64_t> first = Outputs(a, 4);

  // b gets a different history on purpose, so the sequences agree only if SetSeed(99) overwrites
  // the whole state.
  Random b;
  Outputs(b, 17);
  b.SetSeed(5);
  b.Value();
  b.SetSeed(99);
  EXPECT_EQ(Outputs(b, 4), first);
}

TEST(UtilityRandomTest, ValueAndRangesFollowTheSinglePrecisionFormulas) {
  Random values;
  values.SetSeed(12345);
  EXPECT_FLOAT_EQ(values.Value(), 0.035509590059518814f);
  EXPECT_FLOAT_EQ(values.Value(), 0.31536683440208435f);
  EXPECT_FLOAT_EQ(values.Value(), 0.2390122413635254f);
  EXPECT_FLOAT_EQ(values.Value(), 0.6195279955863953f);

  Random ints;
  ints.SetSeed(12345);
  std::vector<int32_t> drawn;
  // The seed is the same as above, and so are the draws: 0.0355 * 20 = 0.71 truncates to 0 and
  // gives -10, 0.3154 * 20 = 6.31 gives -10 + 6 = -4, and 0.6195 * 20 = 12.39 gives 2.
  for (int i = 0; i < 8; ++i) drawn.push_back(ints.Range(-10, 10));
  // Truncation toward zero, not flooring: small negative products stay at min + 0.
  EXPECT_EQ(drawn, (std::vector<int32_t>{-10, -4, -6, 2, -7, 2, 7, 4}));

  Random dice;
  dice.SetSeed(7);
  std::vector<int32_t> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(dice.Range(0, 6));
  EXPECT_EQ(rolls, (std::vector<int32_t>{2, 3, 2, 4, 2, 2, 4, 1, 4, 3}));

  Random floats;
  floats.SetSeed(12345);
  EXPECT_EQ(floats.Range(2.0f, 4.0f), 2.0f + 2.0f * 0.035509590059518814f);
}

TEST(UtilityRandomTest, OutputsInTheTopOfTheRangeGiveExactlyOneAndTheIntRangeReachesMax) {
  // This seed's first output is 18446743675252080579, above 2^64 - 2^39.
  Random random;
  // Floats just below 1 are 2^-24 apart, so a quotient above 1 - 2^-25 rounds up to 1.0f. Range(0,
  // 10) then computes 0 + 10 * 1.0 = 10, which makes the upper bound reachable. Each check seeds
  // again because a draw uses up the output.
  random.SetSeed(18617252);
  EXPECT_EQ(random.Value(), 1.0f);
  random.SetSeed(18617252);
  EXPECT_EQ(random.Range(0, 10), 10);
  random.SetSeed(18617252);
  EXPECT_EQ(random.Range(-3.0f, 5.0f), 5.0f);
}

TEST(UtilityRandomTest, IntRangeWithAWrappingSpanDoesNotOverflow) {
  Random random;
  random.SetSeed(3);
  // The span wraps to -1 in 32-bit arithmetic, so the result stays at or just below min.
  const int32_t value = random.Range(INT32_MIN, INT32_MAX);
  // A draw v gives the product -v, which truncates to 0 for v below 1 and leaves INT32_MIN. With v
  // exactly 1 the offset is -1, and INT32_MIN - 1 wraps to INT32_MAX, so both ends are accepted.
  EXPECT_TRUE(value == INT32_MIN || value == INT32_MAX);
}

// --- weighted picks over the engine's shared random source -----------------

// Seeds whose first engine draw is exactly 0 and exactly 1.
constexpr int32_t kSeedDrawingZero = 3351175;
constexpr int32_t kSeedDrawingOne = 7597963;

// Reseeds the shared source and uses up its first draw, so a caller that wants a pick to see this
// same draw must call InitState with the seed again.
float FirstDraw(int32_t seed) {
  engine::Random::InitState(seed);
  return engine::Random::Value();
}

class PickUpTest : public ::testing::Test {
 protected:
  // These fatal checks keep the test body from running if a seed no longer gives its draw, since
  // the edge cases would then pass or fail for the wrong reason.
  void SetUp() override {
    ASSERT_EQ(FirstDraw(kSeedDrawingZero), 0.0f);
    ASSERT_EQ(FirstDraw(kSeedDrawingOne), 1.0f);
  }
};

TEST_F(PickUpTest, AllZeroWeightsPickUniformly) {
  engine::Random::InitState(1);
  std::set<int32_t> seen;
  for (int i = 0; i < 300; ++i) {
    const int32_t index = Random::PickUp(std::vector<int32_t>{0, 0, 0});
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    seen.insert(index);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));

  engine::Random::InitState(1);
  std::set<int32_t> seenRates;
  for (int i = 0; i < 300; ++i) seenRates.insert(Random::PickUp(std::vector<float>{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(seenRates, (std::set<int32_t>{0, 1, 2}));
}

// A draw is accepted by the first rate it doesn't exceed. Weights {0, 5} become rates 0 and 1:
// draw 0 meets 0 <= 0 and takes index 0, while a larger draw passes on to index 1.
TEST_F(PickUpTest, ZeroWeightIsOnlyChosenWhenTheDrawIsExactlyZero) {
  engine::Random::InitState(kSeedDrawingZero);
  EXPECT_EQ(Random::PickUp(std::vector<int32_t>{0, 5}), 0);

  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Random::PickUp(std::vector<int32_t>{0, 5}), 1);

  engine::Random::InitState(42);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Random::PickUp(std::vector<int32_t>{0, 5}), 1);
}

TEST_F(PickUpTest, ATieGoesToTheEarlierIndex) {
  // Rates built around the very draw the seed gives, so the draw equals rate 0 exactly.
  const float draw = FirstDraw(2024);
  ASSERT_GT(draw, 0.0f);
  ASSERT_LT(draw, 1.0f);
  engine::Random::InitState(2024);
  EXPECT_EQ(Random::PickUp(std::vector<float>{draw, 1.0f - draw}), 0);

  // Just above the first rate the draw moves on to the second.
  const float below = std::nextafter(draw, 0.0f);
  engine::Random::InitState(2024);
  EXPECT_EQ(Random::PickUp(std::vector<float>{below, 1.0f - below}), 1);

  // A draw of 0 meets the first rate of {0.5, 0.5}, even though it is no tie there.
  engine::Random::InitState(kSeedDrawingZero);
  EXPECT_EQ(Random::PickUp(std::vector<float>{0.5f, 0.5f}), 0);
  // A draw of 1 leaves exactly 0.5 after the first rate, and the tie takes the second.
  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Random::PickUp(std::vector<float>{0.5f, 0.5f}), 1);
}

TEST_F(PickUpTest, ADrawAboveEveryRateFallsBackToTheLastPositiveRate) {
  engine::Random::InitState(kSeedDrawingOne);
  // A draw of 1 less 0.5 and 0.4 leaves about 0.1, which the zero rate can't cover. The fallback
  // skips that zero entry and returns index 1, not the last index of the list.
  EXPECT_EQ(Random::PickUp(std::vector<float>{0.5f, 0.4f, 0.0f}), 1);

  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Random::PickUp(std::vector<float>{0.3f, 0.3f, 0.3f}), 2);

  // Weights whose single-precision rates sum short of 1.
  const std::vector<int32_t> weights{1, 1, 1, 1, 1, 1, 1};
  // Repeats the subtraction in single precision to prove that something is left after seven rates
  // of 1/7. With nothing left, index 6 would be chosen by the ordinary comparison and the fallback
  // would go untested.
  float leftover = 1.0f;
  for (int32_t w : weights) leftover -= static_cast<float>(w) / 7.0f;
  ASSERT_GT(leftover, 0.0f);
  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Random::PickUp(weights), 6);
}

TEST_F(PickUpTest, WeightsSplitDrawsInProportion) {
  engine::Random::InitState(7);
  std::array<int, 3> counts{};
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[Random::PickUp(std::vector<int32_t>{1, 3, 6})];
  EXPECT_NEAR(counts[0] / double(draws), 0.1, 0.02);
  EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.02);
  EXPECT_NEAR(counts[2] / double(draws), 0.6, 0.02);
}

// The true sum is 4294967294, which a 32-bit int would wrap to -2, turning the rates negative.
// Summed wide enough, the first two weights share the draws at about one half each.
TEST_F(PickUpTest, HugeWeightsDoNotWrapTheirSum) {
  engine::Random::InitState(9);
  for (int i = 0; i < 50; ++i) {
    const int32_t index = Random::PickUp(std::vector<int32_t>{INT32_MAX, INT32_MAX, 0});
    ASSERT_TRUE(index == 0 || index == 1);
  }
}

TEST_F(PickUpTest, GenericFormsMapItemsToWeightsOrRates) {
  struct Skill {
    std::string name;
    int weight;
    float rate;
  };
  const std::vector<Skill> skills{{"slash", 0, 0.0f}, {"guard", 0, 0.0f}, {"burst", 4, 1.0f}};

  engine::Random::InitState(kSeedDrawingOne);
  // The mapping's return type matters: an int is a weight to be divided by the total, a float is
  // already a rate. Here 4 / 4 and 1.0f both put the whole range on index 2.
  EXPECT_EQ(Random::PickUp(skills, [](const Skill& s) { return s.weight; }), 2);
  engine::Random::InitState(kSeedDrawingOne);
  EXPECT_EQ(Random::PickUp(skills, [](const Skill& s) { return s.rate; }), 2);

  // Same draw, same result as the plain forms.
  engine::Random::InitState(kSeedDrawingZero);
  const int32_t plain = Random::PickUp(std::vector<int32_t>{0, 0, 4});
  engine::Random::InitState(kSeedDrawingZero);
  EXPECT_EQ(Random::PickUp(skills, [](const Skill& s) { return s.weight; }), plain);
}

TEST_F(PickUpTest, TheGenericWeightFormDrawsAsThePlainFormAtAnyLengthAndMapsEachItemOnce) {
  // Short lists are weighed on the stack, long ones spill to the heap: both must draw alike.
  for (const size_t length : {size_t{1}, size_t{2}, size_t{15}, size_t{16}, size_t{17}, size_t{40}}) {
    std::vector<int32_t> weights;
    // The weights run 3, 10, 6, 2, 9, 5, 1, 8, 4, 0, 7 and then repeat, so the longer lists
    // contain a zero weight but no list is all zero.
    for (size_t i = 0; i < length; ++i) weights.push_back(static_cast<int32_t>((i * 7 + 3) % 11));
    for (const int32_t seed : {1, 77, 2024, kSeedDrawingZero, kSeedDrawingOne}) {
      engine::Random::InitState(seed);
      const int32_t plain = Random::PickUp(weights);
      int mapped = 0;
      engine::Random::InitState(seed);
      const int32_t generic = Random::PickUp(weights, [&](int32_t w) {
        ++mapped;
        return w;
      });
      EXPECT_EQ(generic, plain) << "length " << length << ", seed " << seed;
      EXPECT_EQ(mapped, static_cast<int>(length)) << "length " << length;
    }
  }
  EXPECT_THROW(Random::PickUp(std::vector<int32_t>{}, [](int32_t w) { return w; }), std::invalid_argument);
}

TEST_F(PickUpTest, EmptyListIsACallerError) {
  EXPECT_THROW(Random::PickUp(std::vector<int32_t>{}), std::invalid_argument);
  EXPECT_THROW(Random::PickUp(std::vector<float>{}), std::invalid_argument);
}

}  // namespace
