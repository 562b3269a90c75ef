/*
 * Drives a complete scrolling list inside an engine world and checks what a user of it sees. A
 * test builds the list from a template, sets its public fields, starts it and steps frames; the
 * list then lays out its lines, lends pooled groups to the visible ones and reports their items as
 * pairs of item index and page. Positions, snaps, animations, input, looping and changes made by
 * handlers are checked on top of that. The status tells the states apart: 0 is idle, 1 a running
 * snap, 2 an animation that a press can cancel and -2 one that it can't.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/library/KpScrollTestSupport.h"
#include "ui/input/ExtendedInputModule.h"
#include "ui/library/KpScroll.h"

namespace {

using engine::Vector2;
using Kp::Easing;
using Kp::KpScroll;
using kp_scroll_testing::ScrollTemplate;
// Linear easing keeps the position proportional to the elapsed time, which makes half-way
// positions easy to bound.
constexpr auto kLinear = Easing::EasingTypeKind::EASING_TYPE_LINEAR;
constexpr auto kIn = Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_IN;

class KpScrollTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed resolution gives the mouse and touch points used below, such as (100, 600), the same
    // meaning on every run.
    engine::Screen::SetResolution(1000, 800, true);
  }

  // 25 items, three to a line, 200 x 100 with padding 10, header 20 and footer 30, in a
  // 720 x 400 field.
  void BuildGrid() {
    // The fields are set between Build and Start because initialization lays out the list from
    // them. It runs as a routine, so a frame is stepped before the result is checked.
    list.Build(Vector2(720, 400), Vector2(200, 100));
    list.scroll->Padding = Vector2(10, 10);
    list.scroll->HeaderMargin = 20;
    list.scroll->FooterMargin = 30;
    list.scroll->FixedDirectionItemVal = 3;
    list.scroll->ScrollItemVal = 25;
    list.Start();
    Step();
    ASSERT_TRUE(list.scroll->IsInitialized());
  }

  // Reads the pointer through the template on each call, because one test replaces the whole
  // template while it runs.
  KpScroll* S() const { return list.scroll; }

  ScrollTemplate list;
};

TEST_F(KpScrollTest, GridLayoutAndPool) {
  BuildGrid();
  // 25 items at three to a line make 9 lines, and 9 * 100 + 8 * 10 = 980. The largest position is
  // the content less the field, 1030 - 400 = 630.
  EXPECT_FLOAT_EQ(list.content->SizeDelta().y, 1030);  // 20 + 30 + 980
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 630);
  EXPECT_FLOAT_EQ(S()->GetDefaultSize(), 100);
  // (400 + 10) / 110 is 3 with a remainder: 4, and 2 spare groups.
  const auto objects = S()->GetItemObjectList();
  ASSERT_EQ(objects.size(), 6u);
  ASSERT_EQ(objects[0].size(), 3u);
  EXPECT_EQ(objects[5][2], list.Find("ScrollGroup/ItemGroup/Group5/Item5_2"));
  EXPECT_EQ(list.Find("ScrollGroup/ItemGroup/Group6"), nullptr);
  // Items across the line follow each other by width plus padding.
  EXPECT_FLOAT_EQ(list.Find("ScrollGroup/ItemGroup/Group0/Item0_2")->GetTransform()->LocalPosition().x, 420);

  // 0..400 shows lines 0 to 3 (20..120 up to 350..450), each at minus its start.
  EXPECT_EQ(list.ShownGroups(), (std::vector<std::pair<int, float>>{{0, -20}, {1, -130}, {2, -240}, {3, -350}}));
  // Four lines of three items are reported one item at a time, in ascending order.
  ASSERT_EQ(list.refreshed.size(), 12u);
  EXPECT_EQ(list.refreshed.front(), std::make_pair(0, 0));
  EXPECT_EQ(list.refreshed.back(), std::make_pair(11, 0));

  // At the end the ninth line (900..1000) shows item 24 and two inactive slots.
  list.refreshed.clear();
  S()->SetPosition(630);
  EXPECT_FLOAT_EQ(list.ContentY(), 630);
  // 630..1030 shows lines 5 (570..670) to 8.
  EXPECT_EQ(list.refreshed, (std::vector<std::pair<int, int>>{{15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0},
                                                               {21, 0}, {22, 0}, {23, 0}, {24, 0}}));
  int lastGroup = -1;
  const auto& groups = S()->GetItemGroupManager()->GetItemGroupInfoList();
  for (size_t g = 0; g < groups.size(); ++g)
    if (groups[g].mLockLineIndex == 8) lastGroup = static_cast<int>(g);
  ASSERT_NE(lastGroup, -1);
  EXPECT_FLOAT_EQ(groups[static_cast<size_t>(lastGroup)].mGroup.GetPositionY(), -900);
  std::vector<bool> active;
  for (const auto& item : groups[static_cast<size_t>(lastGroup)].mItemList) active.push_back(item->ActiveSelf());
  // Eight full lines hold items 0 to 23, so item 24 stands alone in the ninth and the other two
  // slots have nothing to show.
  EXPECT_EQ(active, (std::vector<bool>{true, false, false}));
  // Lent groups are shown, free ones hidden.
  for (const auto& info : groups)
    EXPECT_FLOAT_EQ(info.mGroup.GetScaleX(), info.mLockID == -1 ? 0.0F : 1.0F);
}

TEST_F(KpScrollTest, RefreshClampsAndReportsEveryLineAgainWithFreshIds) {
  BuildGrid();
  S()->SetPosition(2000);  // no clamping here
  EXPECT_FLOAT_EQ(S()->GetPosition(), 2000);
  list.refreshed.clear();
  S()->Refresh();
  EXPECT_FLOAT_EQ(S()->GetPosition(), 630);
  EXPECT_EQ(S()->GetItemOffset(), 0);
  EXPECT_EQ(list.refreshed.size(), 10u);
  // Fewer items: the count stays and the position is clamped to the new end.
  S()->SetDisplayItemVal(10, 500);
  EXPECT_EQ(S()->ScrollItemVal, 10);
  // Ten items fill four lines, and 4 * 100 + 3 * 10 = 430. The requested 500 therefore ends at 480
  // - 400 = 80.
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 20 + 30 + 430 - 400.0F);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 80);
}

TEST_F(KpScrollTest, AutomaticItemsPerLineDistributeTheRest) {
  struct Case {
    KpScroll::FixedDirectionRemainSpaceKind kind;
    std::vector<float> xs;
  };
  using Kind = KpScroll::FixedDirectionRemainSpaceKind;
  // Three cells of 200 and two paddings of 20 take 640 of the 720, and a fourth cell doesn't fit.
  // The remaining 80 goes 40 to each edge, 40 to each of the two gaps, 20 to each edge and gap, or
  // nowhere. For the third kind, item 1 starts at 20 + 200 + 20 + 20 = 260.
  for (const Case& c : std::vector<Case>{{Kind::DistributeEdge, {40, 260, 480}},
                                         {Kind::DistributePadding, {0, 260, 520}},
                                         {Kind::DistributeAll, {20, 260, 500}},
                                         {Kind::DistributeNone, {0, 220, 440}}}) {
    // Each case gets an empty world and a new template, so no groups of the case before can be
    // found by name.
    engine::World::Reset();
    list = ScrollTemplate();
    list.Build(Vector2(720, 400), Vector2(200, 100));
    S()->FixedDirectionItemAuto = true;
    S()->FixedDirectionRemainSpace = c.kind;
    S()->Padding = Vector2(20, 0);
    // ResetItems lays out the groups without the list having been started.
    S()->ResetItems();
    EXPECT_EQ(S()->FixedDirectionItemVal, 3);
    std::vector<float> xs;
    for (int j = 0; j < 3; ++j)
      xs.push_back(list.Find("ScrollGroup/ItemGroup/Group0/Item0_" + std::to_string(j))->GetTransform()->LocalPosition().x);
    EXPECT_EQ(xs, c.xs) << static_cast<int>(c.kind);
    EXPECT_EQ(list.Find("ScrollGroup/ItemGroup/Group0/Item0_3"), nullptr);
  }
  // The maximum caps the count and is written back.
  S()->FixedDirectionItemMax = 2;
  // The list of the last case is laid out again here, now with room for three items but a limit of
  // two.
  S()->ResetItems();
  EXPECT_EQ(S()->FixedDirectionItemVal, 2);
}

TEST_F(KpScrollTest, ShortContentCannotScrollHidesTheHandleAndNeverSnaps) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  engine::RectTransform* bar = ScrollTemplate::TopLeftRect("Bar", list.root->GetTransform(), Vector2(10, 400));
  engine::RectTransform* handle = ScrollTemplate::TopLeftRect("Handle", bar, Vector2(10, 40));
  auto* scrollbar = bar->GetSceneObject()->AddComponent<engine::Scrollbar>();
  scrollbar->SetHandleRect(handle);
  S()->ScrollBar = scrollbar;
  S()->AdhesionLineList = {{0, 0}};
  // Two lines of 100 fill only 200 of the 400 field, so there is no distance to scroll.
  S()->ScrollItemVal = 2;
  list.Start();
  Step();
  EXPECT_EQ(list.scrollArea->VerticalScrollbar(), scrollbar);
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 0);
  EXPECT_FALSE(handle->GetSceneObject()->ActiveSelf());
  // 35 is not a snap position. In a list that can scroll, this would start a snap; here the
  // following frames must leave the status at 0.
  S()->SetPosition(35);
  int finished = 0;
  S()->FinishAdhesion.AddListener([&](int, int, KpScroll*) { ++finished; });
  Step(5);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(S()->GetStatus(), 0);
  // Thirty lines are 3000 long, so the list can scroll again and the handle has to come back.
  S()->SetDisplayItemVal(30, 0);
  EXPECT_TRUE(handle->GetSceneObject()->ActiveSelf());
}

TEST_F(KpScrollTest, FittingAndTheAreaThatBringsALineIntoView) {
  BuildGrid();
  S()->SetFittingPosition(5, 0, 0);  // line 5 begins at 570
  EXPECT_FLOAT_EQ(S()->GetPosition(), 570);
  S()->SetFittingPosition(8, 0, 0);  // 900, clamped to the end
  EXPECT_FLOAT_EQ(S()->GetPosition(), 630);
  S()->SetFittingPosition(40, 0, 0);  // outside the list: fitting yields 0
  EXPECT_FLOAT_EQ(S()->GetPosition(), 0);
  EXPECT_FLOAT_EQ(S()->GetScrollDisplayAreaPosition(1), -1);  // 130..230 is in view
  EXPECT_FLOAT_EQ(S()->GetScrollDisplayAreaPosition(4), 160);  // its end 560 at the field's end
  S()->SetPosition(300);
  EXPECT_FLOAT_EQ(S()->GetScrollDisplayAreaPosition(1), 130);
}

TEST_F(KpScrollTest, SpeedZeroDoesNothingAndLimitZeroJumpsThenFinishes) {
  BuildGrid();
  int finished = 0;
  S()->FinishAnimation.AddListener([&](bool flag, KpScroll*) {
    EXPECT_FALSE(flag);
    ++finished;
  });
  // A speed of 0 would never arrive, so the call is ignored: no status, no movement and no finish
  // event.
  S()->PlayAnimationScrollFromSpeed(300, 0, true, kLinear, kIn);
  EXPECT_EQ(S()->GetStatus(), 0);
  Step(3);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 0);
  EXPECT_EQ(finished, 0);

  // The extra argument limits the duration. With 0 the position is reached within the call, but
  // the status stays 2 until later frames raise the finish event.
  S()->PlayAnimationScrollFromSpeed(300, 100, 0, true, kLinear, kIn);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 300);
  EXPECT_EQ(S()->GetStatus(), 2);
  Step(4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(S()->GetStatus(), 0);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 300);
}

TEST_F(KpScrollTest, AnimatedScrollMovesTheLinesAndFinishesOnce) {
  BuildGrid();
  int finished = 0;
  S()->FinishAnimation.AddListener([&](bool, KpScroll*) { ++finished; });
  // The target is clamped before the duration is worked out: 630 / 1260 = 0.5, not 5000 / 1260.
  S()->PlayAnimationScrollFromSpeed(5000, 1260, true, kLinear, kIn);  // clamped to 630: 0.5 s
  EXPECT_EQ(S()->GetStatus(), 2);
  Step(15);
  // The bounds lie around 315, half of the way, to allow for a few frames of difference.
  EXPECT_GT(S()->GetPosition(), 200);
  EXPECT_LT(S()->GetPosition(), 430);
  // Another animation does not start over a running one.
  S()->PlayAnimationScrollFromTime(0, 0.2F, true, kLinear, kIn);
  Step(30);
  // Had the second call replaced the first, the list would have ended at 0. One finish event and
  // position 630 show that it was ignored.
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 630);
  EXPECT_FLOAT_EQ(list.ContentY(), 630);
  EXPECT_FALSE(list.refreshed.empty());
  EXPECT_EQ(list.refreshed.back(), std::make_pair(24, 0));
}

TEST_F(KpScrollTest, PressCancelsACancellableAnimationButNotABlockedOne) {
  BuildGrid();
  int finished = 0;
  S()->FinishAnimation.AddListener([&](bool, KpScroll*) { ++finished; });
  // The fourth argument, true here, allows a press to cancel the animation.
  S()->PlayAnimationScrollFromTime(600, 1, true, kLinear, kIn);
  Step(10);
  engine::Input::SetMousePosition(Vector2(100, 600));
  engine::Input::PressMouseButton(0);
  Step();
  EXPECT_EQ(S()->GetStatus(), 0);
  engine::Input::ReleaseMouseButton(0);
  Step();
  const float stopped = S()->GetPosition();
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 300);
  // The animation would have ended well within these frames, so an unchanged position and no
  // finish event show that it was dropped and not merely paused.
  Step(60);
  EXPECT_FLOAT_EQ(S()->GetPosition(), stopped);
  EXPECT_EQ(finished, 0);

  // With false the animation is blocked against input: the status is -2 and the touch filter is
  // active for as long as it runs.
  S()->PlayAnimationScrollFromTime(0, 0.5F, false, kLinear, kIn);
  EXPECT_EQ(S()->GetStatus(), -2);
  EXPECT_TRUE(list.touchFilter->ActiveSelf());
  Step(5);
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::ReleaseMouseButton(0);
  EXPECT_EQ(S()->GetStatus(), -2);
  // The press has not stopped the animation, so it reaches 0, reports its end and switches the
  // touch filter off again.
  Step(40);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 0);
  EXPECT_FALSE(list.touchFilter->ActiveSelf());
}

// Snapping to the top of the field: lines start at 20 + 110 k.
class KpScrollSnapTest : public KpScrollTest {
 protected:
  void SetUp() override {
    KpScrollTest::SetUp();
    BuildGrid();
    S()->AdhesionLineList = {{0, 0}};
    S()->FinishAdhesion.AddListener([this](int line, int page, KpScroll*) { finished.emplace_back(line, page); });
  }
  std::vector<std::pair<int, int>> finished;
};

TEST_F(KpScrollSnapTest, AFlingThatSlowsToSixtyStartsTheSnap) {
  list.scrollArea->SetVelocity(Vector2(0, 900));
  float before = 0;
  float previous = 0;
  // After the loop, before holds the speed at the start of the frame that began the snap, and
  // previous the speed one frame earlier. Together they bracket the threshold of 60. The frame
  // limit ends the loop if no snap starts.
  for (int frame = 0; frame < 600 && S()->GetStatus() == 0; ++frame) {
    previous = before;
    before = std::fabs(list.scrollArea->Velocity().y);
    Step();
  }
  ASSERT_EQ(S()->GetStatus(), 1);
  EXPECT_LE(before, 60);
  EXPECT_GT(previous, 60);
  // Enough frames for the half second of easing to run out.
  Step(40);
  ASSERT_EQ(finished.size(), 1u);
  const int line = finished[0].first;
  EXPECT_EQ(finished[0].second, 0);
  // The line reached depends on the inertia, so the test takes it from the event and checks only
  // that the position fits it.
  EXPECT_FLOAT_EQ(S()->GetPosition(), 20 + 110.0F * static_cast<float>(line));
  EXPECT_EQ(S()->GetStatus(), 0);
  Step(10);
  EXPECT_EQ(finished.size(), 1u);  // settled: no further check
}

TEST_F(KpScrollSnapTest, ASnapWithinHalfAUnitFinishesAtOnce) {
  S()->SetPosition(130.3F);
  Step();
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(S()->GetStatus(), 0);
  EXPECT_FLOAT_EQ(S()->GetPosition(), 130.3F);
}

TEST_F(KpScrollSnapTest, AHeldPointerHoldsTheSnapBack) {
  engine::Input::SetMousePosition(Vector2(100, 600));
  engine::Input::PressMouseButton(0);
  // The press has to be seen by a frame before the position changes, or the snap could start
  // first.
  Step();
  S()->SetPosition(180);
  Step(5);
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(S()->GetStatus(), 0);
  engine::Input::ReleaseMouseButton(0);
  // The release alone makes the snap due; the position has not changed since the pointer went
  // down.
  Step();
  EXPECT_EQ(S()->GetStatus(), 1);  // 180 is nearest line 1 (130) and the list is still: eased over 0.5 s
  Step(40);
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_FLOAT_EQ(S()->GetPosition(), 130);
}

TEST_F(KpScrollSnapTest, SnapTargetsByTheSnapLines) {
  struct Case {
    std::vector<KpScroll::AdhesionLine> lines;
    float from;
    float to;
    std::pair<int, int> finished;
  };
  for (const Case& c : std::vector<Case>{
           {{{0, 0}}, 180, 130, {1, 0}},
           {{{0, 0}}, 190, 240, {2, 0}},
           {{{1, 1}}, 190, 160, {4, 0}},  // the end of line 4 (560) at the end of the field
           {{{0.5F, 0.5F}}, 100, 90, {2, 0}},  // the middle of line 2 (290) at the middle of the field
           {{{1, 1}, {0, 0}}, 190, 160, {4, 0}},  // both 30 away: the earlier snap line wins
       }) {
    S()->AdhesionLineList = c.lines;
    finished.clear();
    // Setting the position makes a snap due again, even where the case before ended settled.
    S()->SetPosition(c.from);
    Step(40);
    EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{c.finished})) << c.from;
    EXPECT_FLOAT_EQ(S()->GetPosition(), c.to) << c.from;
  }
}

TEST_F(KpScrollTest, InitializationMovesToTheNearestSnap) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  S()->HeaderMargin = 20;
  S()->AdhesionLineList = {{0, 0}};
  S()->ScrollItemVal = 10;
  int finished = 0;
  S()->FinishAdhesion.AddListener([&](int, int, KpScroll*) { ++finished; });
  list.Start();
  Step();
  EXPECT_FLOAT_EQ(S()->GetPosition(), 20);
  Step(10);
  EXPECT_EQ(finished, 0);  // remembered: no snap is due
  EXPECT_EQ(S()->GetStatus(), 0);
}

TEST_F(KpScrollTest, LoopingSnapReportsThePageOfTheFieldPoint) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  S()->ScrollLoop = true;
  S()->Padding = Vector2(0, 10);
  S()->ScrollItemVal = 9;
  S()->AdhesionLineList = {{0, 0}};
  std::vector<std::pair<int, int>> finished;
  S()->FinishAdhesion.AddListener([&](int line, int page, KpScroll*) { finished.emplace_back(line, page); });
  list.Start();
  Step();
  // At -30 the field's start is 960 into page -1; line 0 of page 0 is 30 ahead.
  S()->SetPosition(-30);
  Step(40);
  // The page reported is the one the field point was in when the snap was chosen, -1, although the
  // list comes to rest at 0, where page 0 begins.
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{0, -1}}));
  EXPECT_FLOAT_EQ(S()->GetPosition(), 0);
}

TEST_F(KpScrollTest, MoreLinesInViewThanGroupsLeavesTheSurplusEmpty) {
  // 400 / 100 is 4 without a remainder, and the two spare groups make 6.
  list.Build(Vector2(720, 400), Vector2(200, 100));  // a pool of 6
  list.Start();
  Step();
  list.refreshed.clear();
  S()->SetDisplayItem(std::vector<float>(80, 10.0F), 0);  // 0..400 touches lines 0 to 40
  EXPECT_EQ(list.refreshed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  EXPECT_EQ(S()->GetDisplayManager()->GetDisplayInfoList().size(), 41u);
  EXPECT_TRUE(S()->GetItemGroupManager()->GetFreeIndexList().empty());
  // Lines leaving give their groups to the lines coming in.
  list.refreshed.clear();
  S()->SetPosition(100);  // 100..500: lines 0 to 8 leave, 41 to 50 come in and the first six get groups
  EXPECT_EQ(list.refreshed, (std::vector<std::pair<int, int>>{{41, 0}, {42, 0}, {43, 0}, {44, 0}, {45, 0}, {46, 0}}));
}

TEST_F(KpScrollTest, ADraggedFlingFollowsTheFingerThenSnaps) {
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
  // Real dragging needs the whole input path: a canvas with a raycaster, an event system and an
  // input module.
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  canvas->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
  engine::SceneObject* host = engine::SceneObject::Create("Events");
  host->AddComponent<engine::EventSystem>();
  host->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
  list.Build(Vector2(720, 400), Vector2(200, 100), canvas);
  // The image gives the raycast something to hit over the scroll area.
  list.Find("ScrollGroup")->AddComponent<engine::Image>();
  S()->Padding = Vector2(10, 10);
  S()->HeaderMargin = 20;
  S()->FooterMargin = 30;
  S()->FixedDirectionItemVal = 3;
  S()->ScrollItemVal = 25;
  S()->AdhesionLineList = {{0, 0}};
  std::vector<std::pair<int, int>> finished;
  S()->FinishAdhesion.AddListener([&](int line, int page, KpScroll*) { finished.emplace_back(line, page); });
  list.Start();
  Step();

  engine::Input::BeginTouch(0, Vector2(300, 450));
  Step();
  // The finger moves 160 up in eight steps with a frame after each, so the list sees a drag with a
  // speed and not a single jump.
  for (int i = 1; i <= 8; ++i) {
    engine::Input::MoveTouch(0, Vector2(300, 450 + 20.0F * static_cast<float>(i)));
    Step();
  }
  const float released = S()->GetPosition();
  EXPECT_GT(released, 100);  // the content followed the finger up
  EXPECT_EQ(S()->GetStatus(), 0);  // no snap while the finger is down
  engine::Input::EndTouch(0);
  // Inertia and the snap share these frames; the limit keeps the test from running on if no snap
  // is reported.
  for (int frame = 0; frame < 300 && finished.empty(); ++frame) Step();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_GT(S()->GetPosition(), released);  // carried on by the inertia
  EXPECT_FLOAT_EQ(S()->GetPosition(), 20 + 110.0F * static_cast<float>(finished[0].first));
}

TEST_F(KpScrollTest, LoopingListShowsThePageBeforeTheFirst) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  S()->ScrollLoop = true;
  S()->Padding = Vector2(0, 10);
  S()->ScrollItemVal = 9;  // 9 lines of 100, L = 980 + 10
  list.Start();
  Step();
  // A looping list has no ends, so the scroll area must not hold the content back at its borders.
  EXPECT_EQ(list.scrollArea->GetMovementType(), engine::ScrollRect::MovementType::Unrestricted);
  list.refreshed.clear();
  S()->SetPosition(-150);  // -150..250: lines 8 and 7 of page -1, lines 0 to 2 of page 0
  EXPECT_EQ(list.refreshed, (std::vector<std::pair<int, int>>{{7, -1}, {8, -1}}));
  EXPECT_EQ(list.ShownGroups().size(), 5u);
  for (const auto& [line, y] : list.ShownGroups())
    if (line == 8) EXPECT_FLOAT_EQ(y, 110);  // 880 - 990
}

TEST_F(KpScrollTest, HorizontalListMovesTheContentLeft) {
  list.Build(Vector2(400, 300), Vector2(100, 300));
  // Horizontally a line is a column: 20 of them with 19 gaps are 20 * 100 + 19 * 10 = 2190 long,
  // after a header of 5.
  S()->ScrollDirection = KpScroll::ScrollDirectionKind::HorizontalScroll;
  S()->Padding = Vector2(10, 0);
  S()->HeaderMargin = 5;
  S()->ScrollItemVal = 20;
  list.Start();
  Step();
  EXPECT_TRUE(list.scrollArea->Horizontal());
  EXPECT_FALSE(list.scrollArea->Vertical());
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 5 + 2190 - 400.0F);
  S()->SetPosition(250);
  // The content moves against the position along x, while a vertical list moves its content by
  // plus the position along y.
  EXPECT_FLOAT_EQ(list.ContentX(), -250);
  std::vector<std::pair<int, float>> shown;
  for (const auto& info : S()->GetItemGroupManager()->GetItemGroupInfoList())
    if (info.mLockID != -1) shown.emplace_back(info.mLockLineIndex, info.mGroup.GetPositionX());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::pair<int, float>>{{2, 225}, {3, 335}, {4, 445}, {5, 555}}));
  // The scroll area moving the content is followed through its change event.
  list.content->SetLocalPosition(engine::Vector3(-600, 0, 0));
  Step();
  EXPECT_FLOAT_EQ(S()->GetPosition(), 600);
}

TEST_F(KpScrollTest, LinesOfTheirOwnSizesResizeTheirGroups) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  list.Start();
  Step();
  S()->SetDisplayItem(std::vector<float>{50, 150, 300}, 0);
  EXPECT_EQ(S()->ScrollItemVal, 3);
  // The lines are 50 + 150 + 300 = 500 long, 100 more than the field, and all three touch it at
  // position 0.
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 100);
  const auto& groups = S()->GetItemGroupManager()->GetItemGroupInfoList();
  for (const auto& info : groups) {
    // A free group carries the line -1, which must not be used as an index into the sizes below.
    if (info.mLockID == -1) continue;
    const float expected = std::vector<float>{50, 150, 300}[static_cast<size_t>(info.mLockLineIndex)];
    EXPECT_FLOAT_EQ(info.mGroup.GetHeight(), expected);
    EXPECT_FLOAT_EQ(info.mItemList[0]->GetTransform()->LocalPosition().y, 0);
    // The item is resized together with its group, so it fills a line whose size differs from the
    // template's.
    EXPECT_FLOAT_EQ(Kp::VyGUI(info.mItemList[0].Get()).GetHeight(), expected);
  }
}

TEST_F(KpScrollTest, BeforeInitializationOnlyTheCountIsKept) {
  list.Build(Vector2(720, 400), Vector2(200, 100));
  // Only the count is stored at this point; there is no layout yet that a position could apply to.
  S()->SetDisplayItemVal(42, 100);
  S()->ChangeScrollPosition();
  S()->SetPosition(10);
  EXPECT_EQ(S()->ScrollItemVal, 42);
  EXPECT_FALSE(S()->IsInitialized());
  EXPECT_TRUE(list.refreshed.empty());
  // Initialization then shows the stored count.
  list.Start();
  Step();
  // With no padding or margins set, 42 lines of 100 are 4200 long, which leaves 3800 to scroll.
  EXPECT_FLOAT_EQ(S()->GetMaxPosition(), 42 * 100 - 400.0F);
}

TEST_F(KpScrollTest, ChangingTheTemplateRebuildsThePool) {
  BuildGrid();
  engine::SceneObject* wide = engine::SceneObject::CreateTemplate("Wide");
  auto* rect = wide->AddComponent<engine::RectTransform>();
  rect->SetPivot(Vector2(0, 1));
  rect->SetSizeDelta(Vector2(700, 190));
  // A cell 700 wide leaves no room for a second one in the field of 720.
  S()->FixedDirectionItemVal = 1;
  S()->ChangeScrollItemTemplate(wide);
  Step();  // the old groups go at the end of the frame
  EXPECT_FLOAT_EQ(S()->GetDefaultSize(), 190);
  // (400 + 10) / 200 = 2 remainder 10: 3, plus 2.
  EXPECT_EQ(S()->GetItemObjectList().size(), 5u);
  // Counting the children also shows that the six groups of the old pool are gone from the
  // content.
  EXPECT_EQ(list.Find("ScrollGroup/ItemGroup")->GetTransform()->ChildCount(), 5);
  list.refreshed.clear();
  S()->SetDisplayItemVal(4, 0);
  // Lines of 190 begin at 20, 220 and 420, so only the first two touch 0..400, and each holds one
  // item.
  EXPECT_EQ(list.refreshed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

// Handlers may change the list while it reports: a list that grows when its last item is
// shown, and one whose handler swaps the item template.
TEST_F(KpScrollTest, HandlersMayChangeTheListWhileItReports) {
  BuildGrid();
  // The returned handle is kept so that this listener can be removed before the second half of the
  // test.
  const auto growing = S()->RefreshItem.AddListener([](int index, int, engine::SceneObject*, KpScroll* s) {
    // The handler calls back into the list in the middle of a report. The limit of 600 stops the
    // growth: 25 becomes 325, then 625, and after that the condition is false.
    if (index == s->ScrollItemVal - 1 && s->ScrollItemVal < 600) s->SetDisplayItemVal(s->ScrollItemVal + 300, s->GetPosition());
  });
  // Item 24 is the last of 25 and comes into view here, so the list grows before SetPosition
  // returns.
  S()->SetPosition(630);
  EXPECT_EQ(S()->ScrollItemVal, 325);
  S()->SetPosition(S()->GetMaxPosition());
  EXPECT_EQ(S()->ScrollItemVal, 625);
  S()->SetPosition(S()->GetMaxPosition());
  EXPECT_EQ(S()->ScrollItemVal, 625);
  Step();
  S()->RefreshItem.RemoveListener(growing);

  engine::SceneObject* other = engine::SceneObject::CreateTemplate("Other");
  other->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(200, 100));
  bool swapped = false;
  S()->RefreshItem.AddListener([&](int, int, engine::SceneObject*, KpScroll* s) {
    if (swapped) return;
    // Set before the call, so that reports caused by the change of template return early and do
    // not change it again.
    swapped = true;
    s->ChangeScrollItemTemplate(other);
  });
  // Going back to the start brings new lines into view, which triggers the reports and with them
  // the swap.
  S()->SetPosition(0);
  Step(2);
  EXPECT_TRUE(swapped);
  list.refreshed.clear();
  S()->SetDisplayItemVal(6, 0);
  EXPECT_EQ(list.refreshed.size(), 6u);
  // An item's parent is its group and the group's parent is the content, so the pool handed out is
  // the one that hangs in the list.
  EXPECT_EQ(S()->GetItemObjectList()[0][0]->GetTransform()->Parent()->Parent(), list.content);
}

// A list template written as data: the settings, the item template reference and the scroll
// area's connection to the list all come from the file.
TEST_F(KpScrollTest, ListTemplateReadFromData) {
  // References name objects by their path below the list's root, and an empty path means the root
  // itself. The sizes and margins are those of BuildGrid, so the same results are expected: 630 to
  // scroll and six groups.
  const char* text = R"({
    "name": "List", "position": [0, 800, 0],
    "components": [
      { "type": "engine.RectTransform", "fields": { "pivot": [0, 1], "sizeDelta": [720, 400] } },
      { "type": "Kp.KpScroll", "fields": {
          "ScrollItemTemplate": { "object": "Cell" }, "Padding": [10, 10], "ScrollItemVal": 25,
          "HeaderMargin": 20, "FooterMargin": 30, "FixedDirectionItemVal": 3,
          "AdhesionLineList": [ { "Position": 0, "ItemPivot": 0 } ] } } ],
    "children": [
      { "name": "Cell", "active": false, "components": [
          { "type": "engine.RectTransform",
            "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 100] } } ] },
      { "name": "TouchFilter", "components": [ { "type": "engine.RectTransform" } ] },
      { "name": "ScrollGroup", "components": [
          { "type": "engine.RectTransform",
            "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [720, 400] } },
          { "type": "engine.ScrollRect", "fields": {
              "content": { "object": "ScrollGroup/ItemGroup", "component": "engine.RectTransform" },
              "onValueChanged": [ { "target": { "object": "", "component": "Kp.KpScroll" },
                                    "method": "ChangeScrollPosition" } ] } } ],
        "children": [ { "name": "ItemGroup", "components": [ { "type": "engine.RectTransform",
            "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1] } } ] } ] } ] })";
  engine::SceneObject* stored = engine::Templates::FromJson(nlohmann::json::parse(text), "test");
  ASSERT_NE(stored, nullptr);
  // The copy is what runs. Its references have to lead to its own children, which the pool and the
  // scroll area checked below depend on.
  engine::SceneObject* root = engine::Instantiate(stored);
  ASSERT_NE(root, nullptr);
  auto* scroll = root->GetComponent<KpScroll>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->AdhesionLineList.size(), 1u);
  // The list is initialized by running its routine on the component itself.
  scroll->StartRoutine(scroll->Initialize());
  Step();
  ASSERT_TRUE(scroll->IsInitialized());
  EXPECT_FLOAT_EQ(scroll->GetMaxPosition(), 630);
  EXPECT_FLOAT_EQ(scroll->GetPosition(), 20);  // the first line snapped to the top
  EXPECT_EQ(scroll->GetItemObjectList().size(), 6u);
  // The scroll area moving its content reaches the list through the connection in the file.
  engine::Transform* content = root->GetTransform()->Find("ScrollGroup/ItemGroup");
  content->SetLocalPosition(engine::Vector3(0, 350, 0));
  Step();
  EXPECT_FLOAT_EQ(scroll->GetPosition(), 350);
}

}  // namespace
