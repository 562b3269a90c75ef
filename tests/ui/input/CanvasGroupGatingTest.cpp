// A canvas group switches touches off for its whole subtree, however deep, through the event
// system as a tap travels it; the battle windows close the turn interface this way.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/input/InputModuleFixture.h"

namespace ui_testing {
namespace {

// Puts a plain row without an image between the group's panel and the button, so a gate has to
// reach past the group's direct children to stop the tap.
class CanvasGroupGatingTest : public InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    auto* panel = MakeImage("Panel", canvas->GetTransform(), engine::Vector2(400, 400));
    group = Add<engine::CanvasGroup>(panel);
    auto* row = engine::RectTransform::Create("Row", panel->GetTransform());
    row->SetSizeDelta(engine::Vector2(300, 300));
    auto* image = MakeImage("Button", row, engine::Vector2(100, 100));
    button = Add<engine::Button>(image);
    button->onClick().AddListener([this] { ++clicks; });
  }
  // Takes two frames, one for the press and one for the release, and the click can only arrive in
  // the second.
  void Tap() {
    Press(Screen(0, 0));
    Release();
  }
  engine::CanvasGroup* group = nullptr;
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(CanvasGroupGatingTest, AGroupGatesEveryTapOfItsSubtree) {
  struct Case {
    const char* what;
    bool blocksRaycasts;
    bool interactable;
    bool groupEnabled;
    int clicks;
  };
  // The two flags stop a tap in different ways but both leave the count at 0. In the last row both
  // flags are off as well, and the click still arrives because the group itself is disabled.
  const Case cases[] = {
      {"open group", true, true, true, 1},
      {"not blocking: the tap passes through", false, true, true, 0},
      {"not interactable: hit but refused", true, false, true, 0},
      {"a disabled group gates nothing", false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    group->SetBlocksRaycasts(c.blocksRaycasts);
    group->SetInteractable(c.interactable);
    group->SetEnabled(c.groupEnabled);
    // The count carries over between rows, so it is reset before each tap.
    clicks = 0;
    Tap();
    EXPECT_EQ(clicks, c.clicks);
  }
}

// The refused tap must leave nothing behind: after reopening, the count is 1 and not 2.
TEST_F(CanvasGroupGatingTest, ReopeningTheGateLetsTheNextTapThrough) {
  group->SetBlocksRaycasts(false);
  Tap();
  EXPECT_EQ(clicks, 0);
  group->SetBlocksRaycasts(true);
  Tap();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_testing
