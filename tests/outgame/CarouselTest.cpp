/*
 * Drives the carousel in fixed frames through paging, drags, automatic advance, hiding and
 * template loading. Make builds one from Options and sends its events and sounds to Note. Act runs
 * an operation and Run steps frames, and both write the state and the noted lines to a trace. The
 * paging cases compare their joined traces with a golden file, while the other tests check values
 * directly. One content object serves all pages: a slide moves it out, reports the new page
 * halfway and moves it in again. Make has to come before Act or Run, because State reads the
 * carousel built last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "outgame/lobby/Carousel.h"
#include "outgame/lobby/CarouselScrollItem.h"
#include "outgame/lobby/ICarouselInterceptor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace {

using engine::Vector2;
using OutGame::Carousel;

// Frames of 1/16 s and a linear half-move of 0.25 s keep every sum exact: four frames a half.
constexpr float kStep = 0.0625F;
// The view (and the content) is 400 x 200, centred on a 1000 x 800 screen.
constexpr float kViewWidth = 400;
// Pointer offsets are added to this point, so an offset of 0 is the middle of the view and 200
// either way is its side edge.
const Vector2 kCentre(500, 400);

struct SoundLog : app::ISystemSoundPlayer {
  std::function<void(const std::string&)> log;
  // Goes through the long form as player 2 without duplicates, so both overloads give the same
  // kind of line.
  void PlaySystemSE(const std::string& name) override { PlaySystemSE(name, 2, false); }
  bool PlaySystemSE(const std::string& name, int player, bool duplicates) override {
    // The callback may be empty, in which case the sound still counts as played.
    if (log) log("sound " + name + " player=" + std::to_string(player) + (duplicates ? " duplicates" : ""));
    return true;
  }
};

// An owner that takes every page change over.
class TakeOver : public engine::Behaviour, public OutGame::ICarouselInterceptor {
 public:
  bool CarouselInterceptor(bool isLeft) override {
    asked.push_back(isLeft);
    return true;
  }
  // One entry for each change asked for, in order; false stands for a move to the next page.
  std::vector<bool> asked;
};

// The defaults give a plain carousel turned by hand. Designated initialisers have to name the
// fields in this order.
struct Options {
  bool isAuto = false;
  float interval = 0;
  bool isLoop = false;
  bool follow = false;
  bool endButton = false;
  bool interceptor = false;
  std::string counterText;
};

class CarouselTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Pointer positions are in screen units, so the resolution has to agree with kCentre.
    engine::Screen::SetResolution(1000, 800, true);
    engine::RectTransform* canvasRect = engine::RectTransform::Create("Canvas");
    canvasRect->GetSceneObject()->AddComponent<engine::Canvas>();
    canvasRect->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
    canvas = canvasRect;
    sound = std::make_shared<SoundLog>();
    // Sounds go into the same list as the page events, so the trace also shows their order among
    // each other.
    sound->log = [this](const std::string& line) { Note(line); };
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
  }

  static engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
    return engine::RectTransform::Create(name, parent)->GetSceneObject()->AddComponent<engine::Button>();
  }

  // Builds the carousel inactive, so that it wakes with its template fields set.
  Carousel* Make(const Options& o) {
    engine::RectTransform* view = engine::RectTransform::Create("Carousel", canvas.Get());
    view->SetSizeDelta(Vector2(kViewWidth, 200));
    engine::SceneObject* object = view->GetSceneObject();
    object->SetActive(false);
    auto* c = object->AddComponent<Carousel>();
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    content->SetSizeDelta(Vector2(kViewWidth, 200));
    content->GetSceneObject()->AddComponent<OutGame::CarouselScrollItem>();
    c->targetRectTransform = content;
    auto* counter = engine::RectTransform::Create("Counter", view)->GetSceneObject()->AddComponent<engine::Text>();
    counter->SetText(o.counterText);
    c->pageCounter = counter;
    c->leftButton = MakeButton("Left", view);
    c->rightButton = MakeButton("Right", view);
    if (o.endButton) c->endButton = MakeButton("End", view);
    c->isAuto = o.isAuto;
    c->autoIntervalTime = o.interval;
    c->isLoop = o.isLoop;
    c->IsFollowSwipe = o.follow;
    // A straight curve over 0.25 s makes a half-move four frames of 1/16 s, each a quarter of the
    // distance.
    c->moveAnimationCurve = engine::AnimationCurve::Linear(0, 0, 0.25F, 1);
    if (o.interceptor) takeOver = object->AddComponent<TakeOver>();
    // The carousel wakes here. The listeners below are added afterwards, so the notes start with
    // what happens from Construct on.
    object->SetActive(true);
    c->onChangeItem().Add([this](int page, engine::SceneObject* content) {
      Note("onChangeItem " + std::to_string(page) + " " + (content ? content->Name() : "null"));
    });
    c->OnMoveStart().Add([this] { Note("OnMoveStart"); });
    c->OnMoveEnd().Add([this] { Note("OnMoveEnd"); });
    // State, Drag and Act use this reference, so they work on the carousel built last.
    carousel = c;
    return c;
  }

  // --- trace --------------------------------------------------------------------------------
  void Note(const std::string& line) { pending.push_back(line); }
  // Starts the frame count again and forgets the last state, so that the first frame of a section
  // is written even if it looks like the end of the section before.
  void Section(const std::string& name) {
    trace += "== " + name + "\n";
    frame = 0;
    lastState.clear();
  }
  // An operation of the test, with what it raised at once.
  void Act(const std::string& what, const std::function<void()>& act) {
    // Runs before its heading is written. What it raises waits in pending and comes out below the
    // heading, after the state.
    act();
    trace += "> " + what + "\n";
    Flush(true);
  }
  // Frames of the fixed time; a frame is written when its state changed or it raised something.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1, kStep);
      // Counted after the step, so the number in the trace is that of frames completed since the
      // section began.
      ++frame;
      Flush(false);
    }
  }
  void Flush(bool always) {
    const std::string state = State();
    // A quiet frame leaves no line, which keeps long waits short: ten idle frames add nothing. Act
    // passes true and gets its line even if nothing changed.
    if (!always && pending.empty() && state == lastState) return;
    char head[32];
    std::snprintf(head, sizeof head, "%4d ", frame);
    trace += head + state + "\n";
    for (const std::string& line : pending) trace += "       " + line + "\n";
    pending.clear();
    lastState = state;
  }
  // Tells a button that was not built (-) from one that is hidden, on or off. Looks at the
  // button's own active flag, not at its parents'.
  static std::string ButtonState(const engine::Ref<engine::Button>& b) {
    if (!b) return "-";
    if (!b->GetSceneObject()->ActiveSelf()) return "hidden";
    return b->Interactable() ? "on" : "off";
  }
  std::string State() const {
    const Carousel* c = carousel.Get();
    char line[160];
    const engine::RectTransform* content = c->targetRectTransform.Get();
    // Two decimals and frame sums that stay exact keep the text the same from run to run. snprintf
    // cuts at the buffer size, and the counter text, whose length a test can choose, is joined
    // outside the buffer.
    std::snprintf(line, sizeof line, "x=%.2f page=%d moving=%d dragging=%d content=%s", static_cast<double>(content->AnchoredPosition().x),
                  c->CurrentPageIndex(), c->IsMoving() ? 1 : 0, c->IsDragging() ? 1 : 0,
                  content->GetSceneObject()->ActiveSelf() ? "shown" : "hidden");
    return std::string(line) + " counter=\"" + c->pageCounter->GetText() + "\" left=" + ButtonState(c->leftButton) +
           " right=" + ButtonState(c->rightButton) + " end=" + ButtonState(c->endButton);
  }

  // --- pointer ------------------------------------------------------------------------------
  engine::PointerEventData At(float dx) {
    // The event has no event system, because the handlers are called directly. Only x varies, as
    // the drags here are horizontal.
    engine::PointerEventData e(nullptr);
    e.SetPosition(Vector2(kCentre.x + dx, kCentre.y));
    return e;
  }
  // A drag from the centre by `distance`, one step a frame, released `release` further on.
  void Drag(float distance, int frames, float release) {
    // The pointer has to enter first: a drag that ends while the carousel takes the pointer to be
    // outside turns no page.
    engine::PointerEventData enter = At(0);
    carousel->OnPointerEnter(enter);
    Act("begin drag", [&] {
      engine::PointerEventData e = At(0);
      carousel->OnBeginDrag(e);
    });
    for (int i = 1; i <= frames; ++i) {
      // Equal steps from the centre: -160 over 40 frames moves 4 units a frame.
      engine::PointerEventData e = At(distance * static_cast<float>(i) / static_cast<float>(frames));
      carousel->OnDrag(e);
      Run(1);
    }
    Act("end drag", [&] {
      // The last stretch comes with the release and no frame between, so its length sets the
      // release speed: 3.125 units in 1/16 s are 50 units a second.
      engine::PointerEventData e = At(distance + release);
      carousel->OnEndDrag(e);
    });
  }

  engine::Ref<engine::RectTransform> canvas;
  engine::Ref<Carousel> carousel;
  engine::Ref<TakeOver> takeOver;
  std::shared_ptr<SoundLog> sound;
  std::vector<std::string> pending;
  std::string trace;
  std::string lastState;
  int frame = 0;
};

// The paging cases as per-frame traces: what each frame raised (page events, moves, sounds) and
// the content's x, page, flags, counter and buttons whenever they change.
TEST_F(CarouselTest, PagingCasesFollowTheirRecordedTraces) {
  std::string all;
  // Saves the section's trace and destroys the carousel at once, so the next section starts with
  // an empty canvas.
  auto finish = [&] {
    all += trace;
    trace.clear();
    if (carousel) engine::DestroyImmediate(carousel->GetSceneObject());
  };

  Section("no pages");
  Make({});
  Act("Construct(0, 0)", [&] { carousel->Construct(0, 0); });
  Act("OnTapRightButton", [&] { carousel->OnTapRightButton(); });
  Run(10);
  // Having no pages still counts as set up.
  EXPECT_TRUE(carousel->IsInitialize());
  finish();

  Section("one page with automatic advance");
  Make({.isAuto = true, .interval = 1});
  EXPECT_TRUE(carousel->isLoop);  // automatic advance wraps...
  Act("Construct(1, 0)", [&] { carousel->Construct(1, 0); });
  EXPECT_FALSE(carousel->isAuto);  // ...but not with one page
  EXPECT_FALSE(carousel->isLoop);
  // 40 frames are 2.5 s, more than two intervals, so an advance that was still on would show in
  // the trace.
  Run(40);
  Drag(-200, 2, -20);
  Run(12);
  finish();

  Section("three pages without loop on the last, with an end button");
  Make({.endButton = true});
  Act("Construct(3, 2)", [&] { carousel->Construct(3, 2); });
  Act("OnTapRightButton", [&] { carousel->OnTapRightButton(); });
  Run(3);
  Act("OnTapLeftButton", [&] { carousel->OnTapLeftButton(); });
  // Four frames are the first half of the slide, so the next tap falls in the middle of the
  // change.
  Run(4);
  Act("OnTapLeftButton while moving", [&] { carousel->OnTapLeftButton(); });
  Run(8);
  finish();

  Section("three pages looping, next from the last");
  Make({.isLoop = true});
  Act("Construct(3, 2)", [&] { carousel->Construct(3, 2); });
  Act("OnTapRightButton", [&] { carousel->OnTapRightButton(); });
  Run(12);
  finish();

  Section("slow drag of 40 % of the view");
  Make({.follow = true});
  Act("Construct(3, 0)", [&] { carousel->Construct(3, 0); });
  // Moves 160 of 400 units and releases without a further step, so the distance alone decides
  // about the page.
  Drag(-0.4F * kViewWidth, 40, 0);
  Run(12);
  finish();

  Section("drag of 20 % released at 50 units/s");
  Make({.follow = true});
  Act("Construct(3, 0)", [&] { carousel->Construct(3, 0); });
  // Only the release speed differs between this section and the next: the last event moves 3.125
  // units here and 6.25 there, after the same 80 units of drag.
  Drag(-0.2F * kViewWidth, 20, -50 * kStep);
  Run(12);
  finish();

  Section("drag of 20 % released at 100 units/s");
  Make({.follow = true});
  Act("Construct(3, 0)", [&] { carousel->Construct(3, 0); });
  Drag(-0.2F * kViewWidth, 20, -100 * kStep);
  Run(12);
  finish();

  Section("automatic advance every 5 s");
  Make({.isAuto = true, .interval = 5});
  Act("Construct(3, 0)", [&] { carousel->Construct(3, 0); });
  // 200 frames are 12.5 s, room for two advances at 5 s each.
  Run(200);
  finish();

  Section("an interceptor that takes every change over");
  Make({.follow = true, .interceptor = true});
  Act("Construct(3, 1)", [&] { carousel->Construct(3, 1); });
  Run(1);
  Act("OnTapRightButton", [&] { carousel->OnTapRightButton(); });
  Drag(-0.4F * kViewWidth, 4, -20);
  Run(8);
  // The tap on the right arrow and the drag to the left each ask once, and both mean the next
  // page.
  EXPECT_EQ(takeOver->asked, (std::vector<bool>{false, false}));
  finish();

  Section("JumpPage(3) from page 0 of 5");
  Make({});
  Act("Construct(5, 0)", [&] { carousel->Construct(5, 0); });
  Act("JumpPage(3)", [&] { carousel->JumpPage(3); });
  Run(12);
  finish();

  // The sections are compared as one text, so a new heading, another line format or another order
  // of events changes the file as much as a change in paging does.
  engine::testing::ExpectGoldenFile(all, std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/carousel_paging.golden.txt");
}

// However the drag ends, the drag is over: otherwise the automatic advance and the spring back
// would stay stopped until another drag happened to end inside the carousel.
TEST_F(CarouselTest, ADragEndedOutsideOrUnmappedStillEndsTheDrag) {
  struct Case {
    const char* name;
    bool inside;
    bool edgeOn;
  };
  for (const Case& k : {Case{"outside", false, false}, Case{"unmapped", true, true}}) {
    SCOPED_TRACE(k.name);
    Carousel* c = Make({.isAuto = true, .interval = 1, .follow = true});
    c->Construct(3, 0);
    engine::PointerEventData press = At(0);
    c->OnBeginDrag(press);
    engine::PointerEventData far = At(-200);
    c->OnDrag(far);
    // The pointer moved by half the view's width, and the content follows it by the same 200
    // units.
    EXPECT_FLOAT_EQ(c->targetRectTransform->AnchoredPosition().x, -kViewWidth / 2);  // held at half the view
    // 2.5 s is well past the interval of 1 s, so the drag itself must be holding the advance back.
    Run(40);  // no advance while dragging
    EXPECT_EQ(c->CurrentPageIndex(), 0);
    EXPECT_FALSE(c->IsMoving());
    // In the other case the pointer never enters, so the carousel takes the release to be outside.
    if (k.inside) c->OnPointerEnter(far);
    // Turned by 90 degrees, the view is seen edge-on and a screen point can no longer be mapped
    // onto its plane.
    if (k.edgeOn) c->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    c->OnEndDrag(far);
    EXPECT_FALSE(c->IsDragging());
    EXPECT_FALSE(c->IsMoving()) << "a drag ended there turns no page";
    // Turned back before the next frame, so that the spring back is measured on an upright view.
    if (k.edgeOn) c->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    Run(1);
    EXPECT_GT(c->targetRectTransform->AnchoredPosition().x, -kViewWidth / 2) << "springs back";
    // 20 more frames are 1.25 s, longer than the interval, so the advance is either sliding by now
    // or has reached page 1.
    Run(20);
    EXPECT_TRUE(c->IsMoving() || c->CurrentPageIndex() == 1) << "the automatic advance runs again";
    engine::DestroyImmediate(c->GetSceneObject());
    // Drops the notes of this case, which the next one would otherwise carry along.
    pending.clear();
  }
}

TEST_F(CarouselTest, SpringBackIsCriticallyDampedFromRestEachFrame) {
  Carousel* c = Make({.follow = true});
  c->Construct(3, 0);
  // Puts the content off its place with no drag under way, which leaves the spring alone to move
  // it.
  c->targetRectTransform->SetAnchoredPosition(Vector2(-100, 0));
  Run(1);
  // One frame at a rate of 20 a second gives x = 1.25. The formula then yields -100 * 2.25 /
  // 3.459, about -65.05. No speed is carried over from an earlier frame, and the divisor is a
  // polynomial close to e to the power x.
  const float x = 20 * kStep;
  const float expected = -100 * (1 + x) / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  EXPECT_FLOAT_EQ(c->targetRectTransform->AnchoredPosition().x, expected);
  EXPECT_EQ(c->CurrentPageIndex(), 0);
}

TEST_F(CarouselTest, PageCountChangesClampTheCurrentPageWithoutASlide) {
  Carousel* c = Make({});
  c->Construct(5, 4);
  c->SetMaxPageCount(0);  // ignored
  EXPECT_EQ(c->MaxPageCount(), 5);
  // Page 4 no longer exists among three pages, so the last valid index, 2, takes its place at
  // once. Adding a page again below does not bring the old index back.
  c->SetMaxPageCount(3);
  EXPECT_EQ(c->MaxPageCount(), 3);
  EXPECT_EQ(c->CurrentPageIndex(), 2);
  EXPECT_FALSE(c->IsMoving());
  c->SetMaxPageCount(4);
  EXPECT_EQ(c->CurrentPageIndex(), 2);
}

TEST_F(CarouselTest, JumpPageIgnoresTheCurrentPageAndPagesOutOfRange) {
  Carousel* c = Make({});
  c->Construct(5, 2);
  // With five pages the valid indexes are 0 to 4, so 5 is the first one past the end, and 2 is the
  // page already shown.
  for (int page : {2, -1, 5}) {
    c->JumpPage(page);
    EXPECT_FALSE(c->IsMoving()) << page;
    EXPECT_EQ(c->CurrentPageIndex(), 2) << page;
  }
  c->JumpPage(0);  // backwards: one slide from page 1 lands on 0
  EXPECT_EQ(c->CurrentPageIndex(), 0);
  EXPECT_TRUE(c->IsMoving());
  // The first note comes from Construct. The index is already 0 when the jump starts, but the page
  // event for 0 waits until the content has left the view.
  EXPECT_EQ(pending, (std::vector<std::string>{"onChangeItem 2 Content", "OnMoveStart"}));
}

TEST_F(CarouselTest, ButtonActivityFollowsTheEnds) {
  struct Case {
    int page;
    bool withEnd;
    bool active;
    const char* expected;  // left, right, end: shown (1) or hidden (0)
  };
  // The first page hides the left arrow and the last hides the right one. With an end button, the
  // last page shows it in place of the right arrow, and the middle page keeps it hidden. Switching
  // the buttons off hides all of them wherever the page is.
  const Case cases[] = {
      {0, false, true, "01-"}, {1, false, true, "11-"}, {2, false, true, "10-"},
      {2, true, true, "101"},  {1, true, true, "110"},  {1, true, false, "000"},
  };
  for (const Case& k : cases) {
    Carousel* c = Make({.endButton = k.withEnd});
    c->Construct(3, k.page);
    c->SetButtonActive(k.active);
    // A minus stands for a button that was not built, so "01-" and "010" are different results.
    auto shown = [](const engine::Ref<engine::Button>& b) { return !b ? '-' : b->GetSceneObject()->ActiveSelf() ? '1' : '0'; };
    const std::string got{shown(c->leftButton), shown(c->rightButton), shown(c->endButton)};
    EXPECT_EQ(got, k.expected) << "page " << k.page << " end " << k.withEnd << " active " << k.active;
    engine::DestroyImmediate(c->GetSceneObject());
  }
}

TEST_F(CarouselTest, ThePageCounterTakesTheTemplateTextAsItsFormat) {
  struct Case {
    const char* templateText;
    const char* expected;
  };
  // {0} is the page counted from 1 and {1} the number of pages, so index 1 of 3 reads 2 and 3. An
  // empty template falls back to the form "2/3", and a format that asks for a third value is shown
  // as it stands.
  for (const Case& k : {Case{"", "2/3"}, Case{"Page {0} of {1}", "Page 2 of 3"}, Case{"{2} broken", "{2} broken"}}) {
    Carousel* c = Make({.counterText = k.templateText});
    c->Construct(3, 1);
    EXPECT_EQ(c->pageCounter->GetText(), k.expected) << k.templateText;
    engine::DestroyImmediate(c->GetSceneObject());
  }
}

TEST_F(CarouselTest, ATemplateCopyKeepsItsSettingsAndPointsIntoTheCopy) {
  Carousel* original = Make({.isLoop = true, .follow = true, .endButton = true});
  // Changed on the finished carousel, so the copy has to take over the current value.
  original->autoDirection = Carousel::Direction::LeftToRight;
  engine::SceneObject* copy = engine::Instantiate(original->GetSceneObject(), canvas.Get(), false);
  auto* c = copy->GetComponent<Carousel>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isLoop);
  EXPECT_TRUE(c->IsFollowSwipe);
  EXPECT_EQ(c->autoDirection, Carousel::Direction::LeftToRight);
  EXPECT_FLOAT_EQ(BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(c->moveAnimationCurve), 0.25F);
  ASSERT_NE(c->targetRectTransform.Get(), nullptr);
  // References inside the copied tree have to point at the copy's own children. Otherwise the copy
  // would slide the content of the original.
  EXPECT_EQ(c->targetRectTransform->GetSceneObject()->Parent(), copy);
  EXPECT_EQ(c->endButton->GetSceneObject()->Parent(), copy);
  // Half the view and half the content, 200 + 200, is the distance at which the content has just
  // left the view.
  EXPECT_FLOAT_EQ(c->dstinationPostion().x, kViewWidth);
  // The arrows reach it from the template's listeners.
  c->Construct(3, 0);
  // Calls the method by its name, as a listener in a template does; true means that the name was
  // found.
  EXPECT_TRUE(engine::EventMethods::Call(*c, "OnTapRightButton"));
  EXPECT_TRUE(c->IsMoving());
  EXPECT_EQ(c->CurrentPageIndex(), 1);
}

TEST_F(CarouselTest, RebuildingKeepsOneDotListenerAndTellsTheItemItsCarousel) {
  Carousel* c = Make({});
  auto* dots = engine::RectTransform::Create("Dots", c->GetTransform())->GetSceneObject()->AddComponent<ui::CarouselDotPageCounter>();
  c->carouselDotPageCounter = dots;
  // The count before the first Construct already includes the listener that Make adds, so the
  // check below looks at the increase.
  const size_t own = c->onChangeItem().Count();
  c->Construct(3, 0);
  c->Construct(4, 1);
  // Two Constructs add one dot listener between them. A second one would update the dots twice on
  // each page change.
  EXPECT_EQ(c->onChangeItem().Count(), own + 1);
  EXPECT_TRUE(c->IsDotPageCounterActive());
  c->SetIsDotPageCounterActive(false);
  EXPECT_FALSE(c->IsDotPageCounterActive());
  auto* item = c->targetRectTransform->GetSceneObject()->GetComponent<OutGame::CarouselScrollItem>();
  // Construct has given the item its carousel, and through it the item can tell whether a slide is
  // running.
  EXPECT_EQ(item->Carousel(), c);
  EXPECT_FALSE(item->IsCarouselMoving());
  c->OnTapRightButton();
  EXPECT_TRUE(item->IsCarouselMoving());
}

}  // namespace

namespace {

// Hiding the carousel stops its slide; shown again it has finished that change instead of
// staying stuck moving with its content off the view.
TEST_F(CarouselTest, ASlideCutShortByHidingIsFinishedWhenShownAgain) {
  struct Case {
    const char* name;
    int framesBeforeHiding;
    std::vector<std::string> reported;  // on showing it again
  };
  // Two frames are half of the way out. Seven frames are past the turn at four, so the page event
  // has already gone out and only the end of the move is left to report.
  const Case cases[] = {
      {"while leaving", 2, {"onChangeItem 1 Content", "OnMoveEnd"}},
      {"while entering", 7, {"OnMoveEnd"}},  // the page was reported before

  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Carousel* c = Make({});
    c->Construct(3, 0);
    pending.clear();
    c->OnTapRightButton();
    Run(k.framesBeforeHiding);
    ASSERT_TRUE(c->IsMoving());
    // Drops what the slide raised before hiding, so that pending holds just the reports made on
    // showing again.
    pending.clear();
    c->GetSceneObject()->SetActive(false);
    c->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(c->IsMoving());
    // The content is back in its place without a frame being run, so the change is finished during
    // the activation itself.
    EXPECT_FLOAT_EQ(c->targetRectTransform->AnchoredPosition().x, 0);
    EXPECT_EQ(c->pageCounter->GetText(), "2/3");
    EXPECT_EQ(pending, k.reported);
    c->OnTapRightButton();
    EXPECT_TRUE(c->IsMoving()) << "the arrows work again";
    engine::DestroyImmediate(c->GetSceneObject());
    pending.clear();
  }
}

TEST_F(CarouselTest, PagesStepSafelyFromAnyIndexAndCount) {
  struct Case {
    bool loop;
    int32_t from;
    bool left;
    int32_t expected;
    bool moves;
  };
  // A plain step from these indexes would overflow int32. With looping, next from the largest
  // gives 0 and previous from the smallest gives 2, the last of three pages. Without looping the
  // index is held at the nearest end, and no slide starts.
  const Case cases[] = {
      {true, INT32_MAX, false, 0, true},
      {true, INT32_MIN, true, 2, true},
      {false, INT32_MAX, false, 2, false},
      {false, INT32_MIN, true, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.from);
    Carousel* c = Make({.isLoop = k.loop});
    c->Construct(3, 0);
    // Sets the extreme index directly, since Construct and JumpPage are not the subject here.
    c->SetCurrentPageIndex(k.from);
    k.left ? c->OnTapLeftButton() : c->OnTapRightButton();
    EXPECT_EQ(c->CurrentPageIndex(), k.expected);
    EXPECT_EQ(c->IsMoving(), k.moves);
    engine::DestroyImmediate(c->GetSceneObject());
  }
  // A count below 0 is no pages.
  Carousel* c = Make({});
  c->Construct(-2, 0);
  EXPECT_EQ(c->MaxPageCount(), 0);
  // With no pages the content is hidden, and the arrow below finds nothing to slide to.
  EXPECT_FALSE(c->targetRectTransform->GetSceneObject()->ActiveSelf());
  c->OnTapRightButton();
  EXPECT_FALSE(c->IsMoving());
}

}  // namespace

namespace {

// A template names the carousel, its settings and the arrows that call it.
TEST_F(CarouselTest, ATemplateCarriesTheCarouselAndItsArrows) {
  // References name an object and the type of the component on it. The arrow's listener names the
  // method as text, and an autoDirection of 0 is LeftToRight, as checked below.
  const auto json = nlohmann::json::parse(R"({
    "name": "Banner",
    "components": [
      {"type": "engine.RectTransform", "fields": {"sizeDelta": [400, 200]}},
      {"type": "OutGame.Carousel", "fields": {
        "targetRectTransform": {"object": "Content", "component": "engine.RectTransform"},
        "rightButton": {"object": "Right", "component": "engine.Button"},
        "isLoop": true, "autoIntervalTime": 3.5, "autoDirection": 0, "IsFollowSwipe": true}}],
    "children": [
      {"name": "Content", "components": [
        {"type": "engine.RectTransform", "fields": {"sizeDelta": [300, 200]}},
        {"type": "OutGame.CarouselScrollItem"}]},
      {"name": "Right", "components": [
        {"type": "engine.RectTransform"},
        {"type": "engine.Button", "fields": {"onClick": [
          {"target": {"object": "", "component": "OutGame.Carousel"}, "method": "OnTapRightButton"}]}}]}]
  })");
  engine::SceneObject* templateRoot = engine::Templates::FromJson(json, "test");
  ASSERT_NE(templateRoot, nullptr);
  // The checks run on an instance, not on the template itself, so its references must have been
  // turned to its own children.
  engine::SceneObject* banner = engine::Instantiate(templateRoot, canvas.Get(), false);
  auto* c = banner->GetComponent<Carousel>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isLoop);
  EXPECT_TRUE(c->IsFollowSwipe);
  EXPECT_FLOAT_EQ(c->autoIntervalTime, 3.5F);
  EXPECT_EQ(c->autoDirection, Carousel::Direction::LeftToRight);
  ASSERT_NE(c->TargetRectTransform(), nullptr);
  EXPECT_EQ(c->TargetRectTransform()->GetSceneObject()->Parent(), banner);
  EXPECT_FLOAT_EQ(c->dstinationPostion().x, 350);  // half the view and half the content
  c->Construct(3, 0);
  // Goes through the button's own listeners, which proves the link from the template. The index is
  // 1 at once, although the slide has only begun.
  c->rightButton->onClick().Invoke();
  EXPECT_EQ(c->CurrentPageIndex(), 1);
}

}  // namespace
