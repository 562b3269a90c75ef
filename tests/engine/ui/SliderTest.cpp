/*
 * Checks that a slider keeps its value within its bounds, rounds when asked to, and raises its
 * event with the value it settled on. The fixture collects the raised values in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Slider;

class SliderTest : public engine::testing::UiTest {
 protected:
  Slider* Make() {
    auto* rt = engine::RectTransform::Create("Bar");
    auto* slider = rt->GetSceneObject()->AddComponent<Slider>();
    slider->onValueChanged().AddListener([this](float v) { raised.push_back(v); });
    return slider;
  }
  std::vector<float> raised;
};

TEST_F(SliderTest, TheValueStaysWithinTheBoundsAndBoundsPullItAlong) {
  Slider* slider = Make();
  slider->SetMinValue(0);
  slider->SetMaxValue(120);
  struct Case {
    float set;
    float read;
  };
  for (const Case& c : {Case{95, 95}, Case{130, 120}, Case{-4, 0}, Case{120, 120}}) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.read) << c.set;
  }
  slider->SetMaxValue(50);
  EXPECT_EQ(slider->Value(), 50) << "a maximum below the value pulls it down";
  slider->SetMinValue(60);
  EXPECT_EQ(slider->Value(), 60) << "crossed bounds: the minimum wins";
  // The list holds the limited values, such as 120 for the 130 asked for. Moving a bound past the
  // value raises the event too, which gives the last two entries.
  EXPECT_EQ(raised, (std::vector<float>{95, 120, 0, 120, 50, 60}));
}

TEST_F(SliderTest, WholeNumbersRoundAndTheNormalizedValueFollows) {
  Slider* slider = Make();
  slider->SetMaxValue(4);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.5F);
  EXPECT_EQ(slider->Value(), 2) << "half-way goes to the even neighbour";
  slider->SetValue(2.6F);
  EXPECT_EQ(slider->Value(), 3);
  // The minimum was left alone and counts as 0 here, so 3 out of 4 is 0.75.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.75F);
  slider->SetMaxValue(0);
  EXPECT_EQ(slider->Value(), 0);
  // The range has no width, so there is nothing to divide by, and the result is 0.
  EXPECT_EQ(slider->NormalizedValue(), 0) << "equal bounds";
  raised.clear();
  slider->SetValueWithoutNotify(7);
  EXPECT_TRUE(raised.empty());
}

}  // namespace
