/*
 * Drives UI animations frame by frame and compares the element's position, size, scale, rotation,
 * colour or alpha with hand-computed values. An Info object carries duration, delay, curve, ending
 * and finish event; a VyGUI handle turns it into a KpAnimation component on the element, and Step
 * then advances the scene by frames of 1/60 s unless told otherwise. What happens at the end of a
 * pass depends on the ending: the component destroys itself, pauses, loops or runs back. Frame
 * counts usually leave a frame or more of slack, because summed float frame times may land just
 * short of the duration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "tests/ui/library/KpFixture.h"
#include "ui/library/KpAnimation.h"
#include "ui/library/VyGUI.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Kp::KpAnimation;
using Kp::VyGUI;
using Info = VyGUI::VyGUIAnimationInfo;
using End = KpAnimation::EndAnimationProcKind;

// Gives each test a fresh element and a handle to it; tests that need a second animated object
// make their own.
class KpAnimationTest : public kp_testing::KpTest {
 protected:
  void SetUp() override {
    KpTest::SetUp();
    element = MakeElement("Element");
    gui = VyGUI(element);
  }
  engine::SceneObject* element = nullptr;
  VyGUI gui;
};

TEST_F(KpAnimationTest, MoveToYFromTheCurrentValueForOneSecondThenDestroysItself) {
  gui.SetPosition(3, 40);
  // The animation is held through a Ref because the component destroys itself when done; the Ref
  // then tests false, where a raw pointer would dangle.
  engine::Ref<KpAnimation> anim = gui.AnimMoveToY(100, Info());
  EXPECT_TRUE(gui.IsAnimation());
  EXPECT_EQ(gui.GetPositionY(), 40);  // untouched until the component first runs
  // Half of the one-second pass: 40 + 0.5 * (100 - 40) = 70.
  Step(30);
  EXPECT_NEAR(gui.GetPositionY(), 70, 0.01);
  EXPECT_EQ(gui.GetPositionX(), 3);
  Step(31);
  EXPECT_EQ(gui.GetPositionY(), 100);
  EXPECT_FALSE(anim);
  EXPECT_FALSE(gui.IsAnimation());
}

// The -7 set beforehand lies outside the animated range of 0 to 60, so any write by the animation
// shows up as a change.
TEST_F(KpAnimationTest, DelayLeavesTheElementUntouchedAndNeverWritesTheExactStart) {
  gui.SetPositionX(-7);
  Info info(1, 0.5F);
  gui.AnimMoveX(0, 60, info);
  int unwritten = 0;
  // The limit of 100 ends the loop even if the animation does not write at all. A delay of 0.5 s
  // is 30 frames, and rounding may add one more.
  while (gui.GetPositionX() == -7 && unwritten < 100) {
    Step();
    if (gui.GetPositionX() == -7) ++unwritten;
  }
  EXPECT_GE(unwritten, 30);
  EXPECT_LE(unwritten, 31);
  // The first value written is already one frame into the pass.
  EXPECT_NEAR(gui.GetPositionX(), 1, 0.01);
}

// The pass lasts 30 frames. When the listener runs, the element still shows the frame before,
// about 50 * 29 / 30 = 48.3, and the exact 50 is written afterwards. A listener that needs the
// final value can't read it from the element.
TEST_F(KpAnimationTest, FinishEventComesBeforeTheFinalWrite) {
  Info info(0.5F, 0);
  std::vector<float> heard;
  info.mFinishAnimation.AddListener([&] { heard.push_back(gui.GetPositionX()); });
  engine::Ref<KpAnimation> anim = gui.AnimMoveX(0, 50, info);
  Step(29);
  EXPECT_TRUE(heard.empty());
  Step(2);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_LT(heard[0], 50);
  EXPECT_GT(heard[0], 45);
  EXPECT_EQ(gui.GetPositionX(), 50);
  EXPECT_FALSE(anim);
  Step(5);
  EXPECT_EQ(heard.size(), 1U);
}

// A paused ending keeps the component alive, so it can be resumed, but it no longer counts as a
// running animation. The back curve overshoots to about 20 + 60 * 1.1 = 86 on the way, so an exact
// 80 shows that the end value itself is written. The front variant returns to the start value, 20.
TEST_F(KpAnimationTest, OneShotEndings) {
  struct Case {
    End end;
    float want;
  };
  const Case cases[] = {{End::END_ANIM_PAUSE, 80}, {End::END_ANIM_FRONT_PAUSE, 20}};
  for (const Case& c : cases) {
    engine::SceneObject* obj = MakeElement("One");
    VyGUI one(obj);
    Info info(0.25F, 0);
    info.mEndAnimationProc = c.end;
    info.mEasingTypeKind = Kp::Easing::EasingTypeKind::EASING_TYPE_BACK;
    info.mEasingInOutTypeKind = Kp::Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_OUT;
    engine::Ref<KpAnimation> anim = one.AnimWidth(20, 80, info);
    Step(20);
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->IsPause);
    EXPECT_EQ(one.GetWidth(), c.want) << static_cast<int>(c.end);
    EXPECT_FALSE(one.IsAnimation());
    // Resuming an ended one-shot ends it again at once.
    anim->IsPause = false;
    EXPECT_TRUE(one.IsAnimation());
    Step();
    EXPECT_TRUE(anim->IsPause);
    EXPECT_EQ(one.GetWidth(), c.want);
  }
}

// A pass is 15 frames, so the highest value shown is about 100 * 14 / 15 = 93.3. The frame that
// completes the pass already writes the start value, which is why a drop in x lands exactly on 0.
// Looping does not raise the finish event.
TEST_F(KpAnimationTest, LoopWithoutIntervalNeverShowsTheEndValue) {
  Info info(0.25F, 0);
  info.mEndAnimationProc = End::END_ANIM_LOOP;
  bool finished = false;
  info.mFinishAnimation.AddListener([&] { finished = true; });
  gui.AnimMoveX(0, 100, info);
  float highest = 0;
  int restarts = 0;
  float last = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    float x = gui.GetPositionX();
    highest = std::max(highest, x);
    if (x < last) {
      EXPECT_EQ(x, 0);
      ++restarts;
    }
    last = x;
  }
  EXPECT_LT(highest, 100);
  EXPECT_GT(highest, 90);
  EXPECT_GE(restarts, 3);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(gui.IsAnimation());
}

// Going out takes 30 frames, the hold 12, the way back 30 and the second hold 12. The 100 frames
// therefore take in both holds and stop partway through the next pass out, before a third one.
TEST_F(KpAnimationTest, ReverseHoldsAtEachEndForTheLoopInterval) {
  Info info(0.5F, 0);
  info.mEndAnimationProc = End::END_ANIM_REVERCE;
  info.mLoopInterval = 0.2F;
  gui.AnimMoveX(0, 100, info);
  std::vector<float> xs;
  for (int i = 0; i < 100; ++i) {
    Step();
    xs.push_back(gui.GetPositionX());
  }
  // Runs of frames on exactly one value: the hold at the end, then the hold at the start.
  std::vector<std::pair<float, int>> runs;
  for (size_t i = 0; i < xs.size(); ++i) {
    if (xs[i] != 100 && xs[i] != 0) continue;
    // A run is open whenever the previous frame had the same end value, so back() has an element
    // here. The first frame is already past 0 and opens no run.
    if (i > 0 && xs[i - 1] == xs[i]) runs.back().second++;
    else runs.emplace_back(xs[i], 1);
  }
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[0].first, 100);
  EXPECT_EQ(runs[1].first, 0);
  for (const auto& [value, frames] : runs) {
    // About 0.2 s of whole frames held, plus the turning frame.
    EXPECT_GE(frames, 12) << value;
    EXPECT_LE(frames, 14) << value;
  }
}

TEST_F(KpAnimationTest, ReverseAppliesTheCurveToTheReversedProgressAndReverseLoopReversesTheValue) {
  struct Case {
    End end;
    float wantBackAtQuarter;
  };
  // InQuad, a quarter of the way back: ease(0.75) or 1 - ease(0.25).
  const Case cases[] = {{End::END_ANIM_REVERCE, 0.5625F}, {End::END_ANIM_REVERCE_LOOP, 0.9375F}};
  for (const Case& c : cases) {
    VyGUI one(MakeElement("One"));
    Info info(1, 0);
    info.mEndAnimationProc = c.end;
    info.mEasingTypeKind = Kp::Easing::EasingTypeKind::EASING_TYPE_QUAD;
    one.AnimMoveX(0, 100, info);
    // Frames of 1/64 s sum exactly: the 64th reaches T and turns, 16 more go a quarter back.
    Step(64 + 16, 1.0F / 64);
    EXPECT_NEAR(one.GetPositionX(), 100 * c.wantBackAtQuarter, 1e-3) << static_cast<int>(c.end);
  }
}

// With the anchors on opposite corners, the displayed size is the parent's size plus the size
// delta, here 200 + 0. The start is taken from the displayed 200 but written as a delta.
TEST_F(KpAnimationTest, SizeFromAStretchedElementStartsAtItsDisplayedSizeButWritesSizeDeltas) {
  engine::SceneObject* parent = MakeElement("Parent", nullptr, Vector2(200, 100));
  engine::SceneObject* child = MakeElement("Child", parent, Vector2(0, 0));
  VyGUI stretched(child);
  stretched.SetMinAnchors(Vector2(0, 0));
  stretched.SetMaxAnchors(Vector2(1, 1));
  stretched.SetSize(Vector2(0, 0));
  ASSERT_EQ(stretched.GetSize().x, 200);
  engine::Ref<KpAnimation> anim = stretched.AnimSizeTo(Vector2(400, 100), Info(1, 0));
  Step();
  EXPECT_EQ(anim->FromVector2Parameter.x, 200);
  EXPECT_EQ(anim->FromVector2Parameter.y, 100);
  auto* rect = stretched.GetRectTransform();
  // One frame gives 200 + (400 - 200) / 60 = 203.33 as the delta; the parent's 200 comes on top,
  // so 403.33 is displayed.
  EXPECT_NEAR(rect->SizeDelta().x, 200 + 200.0F / 60, 1e-3);
  EXPECT_NEAR(stretched.GetSize().x, 400 + 200.0F / 60, 1e-3);
}

// The animation covers x and y and takes z from the element on each write, so a depth changed
// halfway, from 3 to 5, survives to the end.
TEST_F(KpAnimationTest, ScaleKeepsTheDepthScaleOfEachFrame) {
  gui.SetScale(Vector3(1, 1, 3));
  gui.AnimScale(Vector2(1, 1), Vector2(2, 4), Info(1, 0));
  Step(30);
  EXPECT_EQ(gui.GetRectTransform()->LocalScale().z, 3);
  EXPECT_NEAR(gui.GetScaleY(), 2.5, 0.01);
  gui.SetScale(Vector3(gui.GetScaleX(), gui.GetScaleY(), 5));
  Step(40);
  EXPECT_EQ(gui.GetRectTransform()->LocalScale().z, 5);
  EXPECT_EQ(gui.GetScale().x, 2);
  EXPECT_EQ(gui.GetScale().y, 4);
}

TEST_F(KpAnimationTest, RotateTurnsAboutZ) {
  gui.AnimRotate(Vector3(0, 0, 0), Vector3(0, 0, 90), Info(0.5F, 0));
  Step(15);
  EXPECT_NEAR(gui.GetRotateZ(), 45, 0.5);
  Step(20);
  EXPECT_NEAR(gui.GetRotateZ(), 90, 1e-3);
  EXPECT_NEAR(gui.GetRotateX(), 0, 1e-3);
}

// A start value taken from the element needs an image or text to read, while given values need
// none. That is why the first animation pauses and the second keeps running.
TEST_F(KpAnimationTest, ColorWithoutImageOrText) {
  // From the element: nothing to read, so it pauses at once.
  engine::Ref<KpAnimation> fromElement = gui.AnimImageColorTo(engine::Color(1, 0, 0, 1), Info());
  Step();
  ASSERT_TRUE(fromElement);
  EXPECT_TRUE(fromElement->IsPause);
  // Given values: it runs and writes nothing.
  engine::Ref<KpAnimation> given = gui.AnimImageColor(engine::Color(0, 0, 0, 1), engine::Color(1, 0, 0, 1), Info(0.1F, 0));
  // Three of the six frames, so the animation is still under way when it is checked.
  Step(3);
  EXPECT_TRUE(given);
  EXPECT_FALSE(given->IsPause);

  // With an image the colour is written.
  auto* image = element->AddComponent<engine::Image>();
  VyGUI withImage(element);
  withImage.AnimImageColor(engine::Color(0, 0, 0, 1), engine::Color(1, 0, 0, 0), Info(0.5F, 0));
  Step(40);
  EXPECT_EQ(image->GetColor().r, 1);
  EXPECT_EQ(image->GetColor().a, 0);
}

// The back curve goes above 1 on its way, so a highest alpha of exactly 1 shows the clamp.
// Animations started from one Info refer to the same event, so one listener is called once for
// each of the two.
TEST_F(KpAnimationTest, FadeIsClampedAndOneInfoSharesItsFinishEvent) {
  Info info(0.25F, 0);
  info.mEasingTypeKind = Kp::Easing::EasingTypeKind::EASING_TYPE_BACK;
  info.mEasingInOutTypeKind = Kp::Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_OUT;
  int finished = 0;
  engine::Ref<KpAnimation> fade = gui.AnimFade(0, 1, info);
  VyGUI other(MakeElement("Other"));
  other.AnimMoveX(0, 10, info);
  info.mFinishAnimation.AddListener([&] { ++finished; });  // added after the start: still heard
  EXPECT_TRUE(fade->FinishAnimationEvent.SameEvent(info.mFinishAnimation));
  float highest = 0;
  for (int i = 0; i < 20; ++i) {
    Step();
    highest = std::max(highest, gui.GetAlpha());
  }
  EXPECT_EQ(highest, 1);
  EXPECT_EQ(finished, 2);
}

// Resetting leaves the pause flag alone. On a running animation the start value is written at
// once, before the next frame; the frame after that gives about 10 + 10 / 15 = 10.67.
TEST_F(KpAnimationTest, ResetAnimationRestartsAfterTheCallerClearsThePause) {
  Info info(0.25F, 0);
  info.mEndAnimationProc = End::END_ANIM_PAUSE;
  engine::Ref<KpAnimation> anim = gui.AnimMoveX(10, 20, info);
  Step(20);
  ASSERT_TRUE(anim->IsPause);
  anim->ResetAnimation();
  EXPECT_TRUE(anim->IsPause);
  EXPECT_EQ(gui.GetPositionX(), 20);  // paused: the start is not written
  anim->IsPause = false;
  anim->ResetAnimation();
  EXPECT_EQ(gui.GetPositionX(), 10);
  Step();
  EXPECT_GT(gui.GetPositionX(), 10);
  EXPECT_LT(gui.GetPositionX(), 20);
}

// Starters taking two axes are read back through y, so a y that was dropped or swapped with x
// would show. Each pass is 12 frames, and 15 are stepped.
TEST_F(KpAnimationTest, EveryStarterDrivesItsOwnProperty) {
  struct Case {
    const char* name;
    std::function<void(VyGUI&, const Info&)> start;
    std::function<float(VyGUI&)> read;
    float want;
  };
  const Case cases[] = {
      {"MoveTo", [](VyGUI& g, const Info& i) { g.AnimMoveTo(Vector2(5, 6), i); }, [](VyGUI& g) { return g.GetPositionY(); }, 6},
      {"MoveX", [](VyGUI& g, const Info& i) { g.AnimMoveX(1, 7, i); }, [](VyGUI& g) { return g.GetPositionX(); }, 7},
      {"MoveToY", [](VyGUI& g, const Info& i) { g.AnimMoveToY(8, i); }, [](VyGUI& g) { return g.GetPositionY(); }, 8},
      {"ScaleTo", [](VyGUI& g, const Info& i) { g.AnimScaleTo(Vector2(2, 3), i); }, [](VyGUI& g) { return g.GetScaleY(); }, 3},
      {"ScaleToX", [](VyGUI& g, const Info& i) { g.AnimScaleToX(4, i); }, [](VyGUI& g) { return g.GetScaleX(); }, 4},
      {"ScaleY", [](VyGUI& g, const Info& i) { g.AnimScaleY(0, 5, i); }, [](VyGUI& g) { return g.GetScaleY(); }, 5},
      {"SizeTo", [](VyGUI& g, const Info& i) { g.AnimSizeTo(Vector2(30, 40), i); }, [](VyGUI& g) { return g.GetHeight(); }, 40},
      {"WidthTo", [](VyGUI& g, const Info& i) { g.AnimWidthTo(50, i); }, [](VyGUI& g) { return g.GetWidth(); }, 50},
      {"Height", [](VyGUI& g, const Info& i) { g.AnimHeight(10, 60, i); }, [](VyGUI& g) { return g.GetHeight(); }, 60},
      {"RotateTo", [](VyGUI& g, const Info& i) { g.AnimRotateTo(Vector3(0, 0, 30), i); }, [](VyGUI& g) { return g.GetRotateZ(); }, 30},
      {"RotateToX", [](VyGUI& g, const Info& i) { g.AnimRotateToX(20, i); }, [](VyGUI& g) { return g.GetRotateX(); }, 20},
      {"RotateY", [](VyGUI& g, const Info& i) { g.AnimRotateY(0, 25, i); }, [](VyGUI& g) { return g.GetRotateY(); }, 25},
      {"RotateToZ", [](VyGUI& g, const Info& i) { g.AnimRotateToZ(45, i); }, [](VyGUI& g) { return g.GetRotateZ(); }, 45},
      {"FadeTo", [](VyGUI& g, const Info& i) { g.AnimFadeTo(0.25F, i); }, [](VyGUI& g) { return g.GetAlpha(); }, 0.25F},
      {"Fade", [](VyGUI& g, const Info& i) { g.AnimFade(1, 0.5F, i); }, [](VyGUI& g) { return g.GetAlpha(); }, 0.5F},
  };
  for (const Case& c : cases) {
    VyGUI one(MakeElement(c.name));
    c.start(one, Info(0.2F, 0));
    Step(15);
    EXPECT_NEAR(c.read(one), c.want, 1e-3) << c.name;
    EXPECT_FALSE(one.IsAnimation()) << c.name;
  }
}

// The fields are set from JSON instead of an Info, with enums stored as numbers. The template
// stays an original; its instantiated copy is what gets animated.
TEST_F(KpAnimationTest, SettingsPlacedInSceneDataDriveTheElement) {
  auto node = nlohmann::json::parse(R"({
    "name": "Placed",
    "components": [ { "type": "engine.RectTransform" },
                    { "type": "Kp.KpAnimation", "fields": {
                        "AnimationTime": 0.5, "DelayTime": -1, "AnimationType": 8,
                        "EasingType": 2, "EasingInOutType": 1, "EndAnimationProc": 2,
                        "FromFloatParameter": 10, "ToFloatParameter": 30 } } ] })");
  engine::SceneObject* original = engine::Templates::FromJson(node, "test");
  ASSERT_NE(original, nullptr);
  VyGUI placed(engine::Instantiate(original));
  Step();
  // A negative delay counts as none: one frame into an OutQuad pass over the height.
  float p = 1.0F / 30;
  // One frame is 1/60 of a second out of 0.5, so p = 1/30 and the height is 10 + 20 * 0.0656 =
  // 11.31.
  EXPECT_NEAR(placed.GetHeight(), 10 + 20 * (-p * (p - 2)), 1e-3);
  Step(30);
  EXPECT_EQ(placed.GetHeight(), 30);
  EXPECT_FALSE(placed.IsAnimation());
}

// Deletion is deferred, so within the same frame the animations still exist and still count as
// running.
TEST_F(KpAnimationTest, DeleteAllAnimationRemovesThemAtTheEndOfTheFrame) {
  gui.AnimMoveX(0, 10, Info());
  gui.AnimMoveY(0, 10, Info());
  Step();
  gui.DeleteAllAnimation();
  EXPECT_TRUE(gui.IsAnimation());
  Step();
  EXPECT_FALSE(gui.IsAnimation());
  EXPECT_TRUE(element->GetComponents<KpAnimation>().empty());
}

}  // namespace
