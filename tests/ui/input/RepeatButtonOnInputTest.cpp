#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "tests/ui/input/InputModuleFixture.h"
#include "ui/SinkButtonRepeat.h"

namespace {

using engine::Vector2;

// A held repeat button under the real input module. The module clears the selection at the
// press and selects the press object only from the interval repeats on, so the repeats at the
// press and after the wait click nothing; then one click per interval, and the release's own.
class RepeatButtonOnInputTest : public ui_testing::InputModuleTest {};

TEST_F(RepeatButtonOnInputTest, HoldingClicksOncePerRepeat) {
  engine::Image* image = MakeImage("Plus", canvas->GetSceneObject()->GetTransform(), Vector2(200, 100));
  auto* button = image->GetSceneObject()->AddComponent<BaseSystem::UI::SinkButtonRepeat>();
  button->SetTargetGraphic(image);
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  Frame(3);

  Press(Screen(0, 0));
  EXPECT_EQ(clicks, 0);
  Frame(70);  // past the repeat wait
  EXPECT_EQ(clicks, 0);
  Frame(10);  // one interval more
  EXPECT_EQ(clicks, 1);
  Frame(13);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(button->isPress());
  Release();
  EXPECT_FALSE(button->isPress());
  EXPECT_EQ(clicks, 3);
}

}  // namespace
