/*
 * Drives an HpGauge made of two tweened sliders, a number and a bloom object. Initialize binds it
 * to a status that supplies the maximum; SetHp then clamps the value, writes the number and moves
 * the sliders. With animation on, the front slider moves first, and the back one follows only when
 * that move ends, with the bloom visible in between. With animationable off both jump at once,
 * which lets the value tests read results without stepping frames. The last test passes true to
 * Initialize and changes the status instead of the gauge.
 */
#include "battle/hud/HpGauge.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/actors/ActorStatus.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;
using sequencer::FTweenUISlider;

class HpGaugeTest : public Battle::testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    auto* object = SceneObject::Create("HpGauge");
    gauge = object->AddComponent<HpGauge>();
    gauge->back = Slider("Back");
    gauge->front = Slider("Front");
    gauge->currentHpText = SceneObject::Create("Hp")->AddComponent<engine::Text>();
    gauge->backBloom = SceneObject::Create("Bloom");
    // Starts hidden, so a visible bloom later on can only come from the gauge.
    gauge->backBloom->SetActive(false);
  }

  static FTweenUISlider* Slider(const std::string& name) {
    auto* object = SceneObject::Create(name);
    object->AddComponent<engine::Slider>();
    auto* tween = object->AddComponent<FTweenUISlider>();
    // At 60 frames per second, the waits of 10 and 15 frames in the tests land inside a move, and
    // a wait of 35 is past its end.
    tween->duration = 0.5F;  // 30 frames
    return tween;
  }

  // The given hp serves as both maximum and starting value: a status made with 500 reads 500 for
  // each after binding.
  ActorStatus* Status(int32_t hp) { return Make(Data(ActorType::Player, "a", hp))->status(); }
  float Front() const { return gauge->front->value(); }
  float Back() const { return gauge->back->value(); }
  std::string Number() const { return gauge->currentHpText->GetText(); }
  bool Bloom() const { return gauge->backBloom->ActiveSelf(); }

  HpGauge* gauge = nullptr;
};

TEST_F(HpGaugeTest, ValueIsClampedAndWrittenWithDigitGrouping) {
  gauge->animationable = false;
  gauge->Initialize(Status(20000), false);
  EXPECT_EQ(gauge->Hp(), 20000);
  EXPECT_EQ(Number(), "20,000");
  struct Case {
    int32_t hp;
    int32_t shown;
    float fraction;
    const char* text;
  };
  // The text follows the clamped value, not the requested one: 25000 reads as the maximum and -40
  // as 0. Fractions are taken of 20000, so 12345 gives 0.61725. Three digits get no separator.
  const Case cases[] = {
      {12345, 12345, 12345.0F / 20000.0F, "12,345"},
      {25000, 20000, 1.0F, "20,000"},  // above the maximum: full
      {0, 0, 0.0F, "0"},
      {-40, 0, 0.0F, "0"},
      {999, 999, 999.0F / 20000.0F, "999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    gauge->SetHp(c.hp);
    EXPECT_EQ(gauge->Hp(), c.shown);
    EXPECT_FLOAT_EQ(gauge->Percent(), c.fraction);
    EXPECT_FLOAT_EQ(Front(), c.fraction);
    EXPECT_FLOAT_EQ(Back(), c.fraction);
    EXPECT_EQ(Number(), c.text);
  }
}

TEST_F(HpGaugeTest, MaximumOfZeroShowsAnEmptyGaugeAndZero) {
  gauge->animationable = false;
  gauge->Initialize(Status(0), false);
  // Makes sure the status did not raise the zero, since otherwise the checks below would not cover
  // an empty maximum. With it, 500 clamps to 0 and the fraction has to be 0 rather than the result
  // of a division by zero.
  ASSERT_LE(gauge->MaxHp(), 0);
  gauge->SetHp(500);
  EXPECT_EQ(gauge->Hp(), 0);
  EXPECT_FLOAT_EQ(gauge->Percent(), 0.0F);
  EXPECT_FLOAT_EQ(Front(), 0.0F);
  EXPECT_EQ(Number(), "0");
}

TEST_F(HpGaugeTest, FrontMovesAndBackCatchesUpWhenTheMoveEnds) {
  gauge->Initialize(Status(1000), false);
  Step(1);
  ASSERT_FLOAT_EQ(Front(), 1.0F);
  gauge->SetHp(600);
  EXPECT_TRUE(Bloom());
  Step(10);
  // Only bounds are checked in mid-move, so the test does not depend on the easing curve.
  EXPECT_LT(Front(), 1.0F);
  EXPECT_GT(Front(), 0.6F);
  EXPECT_FLOAT_EQ(Back(), 1.0F);  // the lost part stays visible
  Step(25);
  EXPECT_FLOAT_EQ(Front(), 0.6F);
  EXPECT_FLOAT_EQ(Back(), 0.6F);
  EXPECT_FALSE(Bloom());
  // At rest the tween is off; the next hit moves the gauge again from where it stands.
  EXPECT_FALSE(gauge->front->Enabled());
  gauge->SetHp(300);
  EXPECT_TRUE(gauge->front->Enabled());
  Step(35);
  EXPECT_FLOAT_EQ(Front(), 0.3F);
  EXPECT_FLOAT_EQ(Back(), 0.3F);
}

TEST_F(HpGaugeTest, SecondHitStartsWhereTheFirstStands) {
  gauge->Initialize(Status(1000), false);
  Step(1);
  gauge->SetHp(600);
  Step(15);
  const float standing = Front();
  ASSERT_LT(standing, 1.0F);
  ASSERT_GT(standing, 0.6F);
  gauge->SetHp(200);
  // The new move starts from the value on screen, not from the first hit's goal of 0.6, so the bar
  // does not jump. Its goal is 200 / 1000.
  EXPECT_FLOAT_EQ(gauge->front->from, standing);
  EXPECT_FLOAT_EQ(gauge->front->to, 0.2F);
  // Now 35 frames after the first hit, past the 30 its move would have taken, but only 20 into the
  // second. The back slider must therefore still be full.
  Step(20);
  EXPECT_FLOAT_EQ(Back(), 1.0F);  // the first move's end did not catch up: it was replaced
  EXPECT_LT(Front(), standing);
  Step(15);
  EXPECT_FLOAT_EQ(Front(), 0.2F);
  EXPECT_FLOAT_EQ(Back(), 0.2F);
  EXPECT_FALSE(Bloom());
}

TEST_F(HpGaugeTest, WithoutAnimationBothSlidersMoveAtOnce) {
  gauge->animationable = false;
  gauge->Initialize(Status(1000), false);
  // Falls twice and then rises, so a gain is covered as well as a loss.
  for (int32_t hp : {700, 300, 900}) {
    gauge->SetHp(hp);
    EXPECT_FALSE(gauge->front->isPlaying());
    EXPECT_FLOAT_EQ(Front(), static_cast<float>(hp) / 1000.0F);
    EXPECT_FLOAT_EQ(Back(), Front());
    Step(1);
    EXPECT_FALSE(Bloom());
  }
}

TEST_F(HpGaugeTest, FollowsTheBoundStatusAndRebindingEndsTheOldBinding) {
  gauge->animationable = false;
  ActorStatus* first = Status(1000);
  ActorStatus* second = Status(500);
  gauge->Initialize(first, true);
  // The gauge is not told directly; it has to pick the change up from the status it was bound to.
  first->SetHp(400);
  Step(1);
  EXPECT_EQ(gauge->Hp(), 400);
  gauge->Initialize(second, true);
  EXPECT_EQ(gauge->MaxHp(), 500);
  EXPECT_EQ(gauge->Hp(), 500);
  first->SetHp(100);
  second->SetHp(250);
  Step(1);
  EXPECT_EQ(gauge->Hp(), 250);
  // 250 of the new maximum 500. Against the old maximum of 1000 this would be 0.25.
  EXPECT_FLOAT_EQ(Front(), 0.5F);
  EXPECT_EQ(Number(), "250");
}

}  // namespace
}  // namespace Battle::Hud
