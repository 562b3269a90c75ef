/*
 * Checks the charge gauge, a row of toggles showing an enemy's charge against its maximum, by
 * driving a real SpecialCharger and reading the row back as a short string. Initialize binds the
 * gauge to a charger and sizes the frame; later changes to the charger must reach the pips without
 * another call. The six pips are made once and reused at each binding, with those above the
 * maximum hidden. Binding to another charger has to cut the link to the former one.
 */
#include "battle/hud/ChargeGauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/SpecialCharger.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

class ChargeGaugeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject* row = SceneObject::Create("ChargeGauge");
    frame = row->AddComponent<engine::RectTransform>();
    // The starting width of 10 matches no expected width, so a frame that was not resized shows
    // up. The height of 20 must survive.
    frame->SetSizeDelta({10, 20});
    gauge = row->AddComponent<ChargeGauge>();
    SceneObject* pip = SceneObject::Create("ChargeCount");
    pip->AddComponent<engine::RectTransform>();
    pip->GetTransform()->SetParent(frame, false);
    gauge->chargeIcon = pip->AddComponent<engine::Toggle>();
  }

  static SpecialCharger* Charger(int32_t max, int32_t current = 0) {
    auto* charger = SceneObject::Create("Enemy")->AddComponent<SpecialCharger>();
    // A maximum of 0 is not passed on: the charger keeps its initial state, which the gauge must
    // treat as having no charges.
    if (max > 0) charger->ChangeMaxChargeCount(max);
    charger->SetCurrent(current);
    return charger;
  }

  // "1" lit, "0" dark, "-" hidden, one character per pip.
  std::string Pips() const {
    std::string out;
    // Hidden is tested first, so a pip that is lit but hidden reads "-".
    for (const auto& pip : gauge->chargeIcons) out += !pip->GetSceneObject()->ActiveSelf() ? '-' : pip->IsOn() ? '1' : '0';
    return out;
  }
  float Width() const { return frame->SizeDelta().x; }

  engine::RectTransform* frame = nullptr;
  ChargeGauge* gauge = nullptr;
};

TEST_F(ChargeGaugeTest, SixPipsAreMadeOnceShownUpToTheMaximumAndTheFrameFitsThem) {
  struct Case {
    int32_t max;
    int32_t current;
    const char* pips;
    float width;
  };
  // The widths follow 28 per shown pip plus 16: one pip gives 44, three give 100 and six give 184.
  const Case cases[] = {
      {1, 0, "0-----", 44}, {2, 1, "10----", 72}, {3, 2, "110---", 100}, {6, 6, "111111", 184},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    gauge->Initialize(Charger(c.max, c.current));
    EXPECT_TRUE(gauge->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Pips(), c.pips);
    EXPECT_FLOAT_EQ(Width(), c.width);
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, 20);
  }
  // Still six after four bindings, so binding again adds no pips.
  ASSERT_EQ(gauge->chargeIcons.size(), 6U);
  EXPECT_EQ(gauge->chargeIcons[0].Get(), gauge->chargeIcon.Get());
  std::vector<std::string> names;
  // Starts at 1 because pip 0 is the template itself; the other five are copies with numbered
  // names under the same frame.
  for (size_t i = 1; i < 6; ++i) {
    names.push_back(gauge->chargeIcons[i]->GetSceneObject()->Name());
    EXPECT_EQ(gauge->chargeIcons[i]->GetTransform()->Parent(), frame);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ChargeCount_1", "ChargeCount_2", "ChargeCount_3", "ChargeCount_4",
                                              "ChargeCount_5"}));
}

TEST_F(ChargeGaugeTest, AnEnemyWithoutChargesHidesTheGaugeAndMakesNoPips) {
  gauge->Initialize(Charger(0));
  EXPECT_FALSE(gauge->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(gauge->chargeIcons.empty());
}

TEST_F(ChargeGaugeTest, PipsFollowTheChargeUpAndDown) {
  SpecialCharger* charger = Charger(5);
  gauge->Initialize(charger);
  // The steps rise and fall by more than one, so a single change has to light or darken several
  // pips.
  const std::vector<std::pair<int32_t, std::string>> steps = {
      {1, "10000-"}, {3, "11100-"}, {2, "11000-"}, {5, "11111-"}, {0, "00000-"}};
  for (const auto& [charge, pips] : steps) {
    charger->SetCurrent(charge);
    EXPECT_EQ(Pips(), pips) << "charge " << charge;
  }
  charger->SetCurrent(4);
  charger->Reset();  // the special ability empties it
  EXPECT_EQ(Pips(), "00000-");
}

TEST_F(ChargeGaugeTest, AMaximumChangeReshapesThePipsAboveTheCharge) {
  SpecialCharger* charger = Charger(5, 4);
  gauge->Initialize(charger);
  // Raising the maximum leaves the charge alone: four pips stay lit, two dark ones follow, and the
  // width becomes 6 * 28 + 16 = 184.
  charger->ChangeMaxChargeCount(6);
  EXPECT_EQ(Pips(), "111100");
  EXPECT_FLOAT_EQ(Width(), 184);
  // The pips between the new maximum and the old charge stay shown; the charge then falls to
  // the maximum and turns them off.
  charger->ChangeMaxChargeCount(2);
  EXPECT_EQ(Pips(), "1100--");
  EXPECT_FLOAT_EQ(Width(), 72);
  // Called on the gauge directly, so the charger does not lower its charge of 2 to fit. Both lit
  // pips therefore remain above the new maximum of 1.
  gauge->UpdateMaxChargeCount(1);  // below the charge: the lit pips keep their state
  EXPECT_EQ(Pips(), "11----");
}

TEST_F(ChargeGaugeTest, RebindingFollowsOnlyTheNewCharger) {
  SpecialCharger* first = Charger(3);
  gauge->Initialize(first);
  SpecialCharger* second = Charger(4, 1);
  gauge->Initialize(second);
  EXPECT_EQ(Pips(), "1000--");
  // Had the first charger still reached the gauge, its new maximum of 1 would shrink the frame to
  // 44; it stays at 4 * 28 + 16 = 128.
  first->SetCurrent(3);
  first->ChangeMaxChargeCount(1);
  EXPECT_EQ(Pips(), "1000--");
  EXPECT_FLOAT_EQ(Width(), 128);
  second->SetCurrent(2);
  EXPECT_EQ(Pips(), "1100--");
  EXPECT_EQ(gauge->chargeIcons.size(), 6U);
}

}  // namespace
}  // namespace Battle::Hud
