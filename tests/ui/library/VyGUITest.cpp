/*
 * Exercises the VyGUI handle, a wrapper that binds to one scene object and forwards calls to the
 * components found on it. The tests build small trees through the fixture, act through the handle
 * and then read the result back from the engine objects, so a wrong answer in the handle's own
 * getters would not hide a wrong write. They cover binding, placement, hit tests, child order,
 * click listeners, text wrapping and the wait for animations. Work the engine puts off, such as
 * removing children or playing an animation, shows only after Step has run frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/library/KpFixture.h"
#include "ui/library/SceneObjectExtensions.h"
#include "ui/library/VyGUI.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Kp::VyGUI;

class VyGUITest : public kp_testing::KpTest {};

// Failing lookups give an unbound handle instead of an error, so callers must ask IsValid.
// "Child/Deeper" checks that a path whose first part exists still fails when its second part does
// not.
TEST_F(VyGUITest, UnboundHandles) {
  EXPECT_FALSE(VyGUI(nullptr).IsValid());
  engine::SceneObject* root = MakeElement("Root");
  MakeElement("Child", root);
  EXPECT_FALSE(VyGUI(root, "Missing").IsValid());
  EXPECT_FALSE(VyGUI(root).GetGUI("Child/Deeper").IsValid());
  // An object made straight from Create cannot be bound, unlike one from MakeElement. The refused
  // bind must also leave the object as it was, hence the check that no CanvasGroup was added.
  engine::SceneObject* plain = engine::SceneObject::Create("Plain");
  EXPECT_FALSE(VyGUI(plain).IsValid());
  EXPECT_EQ(plain->GetComponent<engine::CanvasGroup>(), nullptr);

  // A bound handle keeps its element when asked to bind one it cannot.
  VyGUI bound(root, "Child");
  ASSERT_TRUE(bound.IsValid());
  bound.SetSceneObject(plain);
  bound.SetSceneObject(nullptr);
  EXPECT_EQ(bound.GetSceneObject()->Name(), "Child");
  // Copying a handle binds the copy to the same element. The next line starts a child lookup from
  // another handle instead of from a scene object.
  EXPECT_EQ(VyGUI(bound).GetSceneObject(), bound.GetSceneObject());
  EXPECT_TRUE(VyGUI(VyGUI(root), "Child").IsValid());

  // A destroyed element leaves the handle unbound.
  engine::DestroyImmediate(bound.GetSceneObject());
  // The handle still refers to the destroyed element here, so IsValid has to notice the
  // destruction itself. IsCollide must answer false in that state and not reach into the dead
  // object.
  EXPECT_FALSE(bound.IsValid());
  EXPECT_FALSE(bound.IsCollide(Vector2(0, 0)));
}

// Binding looks up the components once they are on the object, so Image and Button are added
// before the handle is made. A component that is absent reads as null, as Text does here.
TEST_F(VyGUITest, BindingLooksUpTheComponentsAndAddsACanvasGroup) {
  engine::SceneObject* obj = MakeElement("Element");
  auto* image = obj->AddComponent<engine::Image>();
  auto* button = obj->AddComponent<engine::Button>();
  VyGUI gui(obj);
  ASSERT_TRUE(gui.IsValid());
  EXPECT_EQ(gui.GetImageComponent(), image);
  EXPECT_EQ(gui.GetButtonComponent(), button);
  EXPECT_EQ(gui.GetTextComponent(), nullptr);
  EXPECT_EQ(gui.GetRectTransform(), obj->GetComponent<engine::RectTransform>());
  ASSERT_NE(obj->GetComponent<engine::CanvasGroup>(), nullptr);
  // The group that binding adds starts fully opaque, so merely wrapping an element does not change
  // how it looks.
  EXPECT_EQ(gui.GetAlpha(), 1);
  // A second handle reuses the group.
  VyGUI again(obj);
  EXPECT_EQ(obj->GetComponents<engine::CanvasGroup>().size(), 1U);
}

TEST_F(VyGUITest, SetAlphaClamps) {
  VyGUI gui(MakeElement("Element"));
  // Pairs of given and expected alpha: 1.5 is cut to 1, -0.2 is raised to 0, and 0.25 passes
  // unchanged. A float holds 0.25 exactly, which is why plain equality works for it.
  const std::pair<float, float> cases[] = {{1.5F, 1}, {-0.2F, 0}, {0.25F, 0.25F}};
  for (auto [given, want] : cases) {
    gui.SetAlpha(given);
    EXPECT_EQ(gui.GetAlpha(), want) << given;
  }
}

TEST_F(VyGUITest, PositionsKeepDepthZero) {
  engine::SceneObject* parent = MakeElement("Parent");
  parent->GetTransform()->SetLocalPosition(Vector3(100, 50, 0));
  VyGUI gui(MakeElement("Element", parent));
  // Depth 5 is put in by hand so that the reset shows: SetPositionX replaces x, keeps y at 2 and
  // brings z back to 0. It is put in again below because the first setter has already cleared it.
  gui.GetRectTransform()->SetLocalPosition(Vector3(1, 2, 5));
  gui.SetPositionX(30);
  EXPECT_EQ(gui.GetRectTransform()->LocalPosition(), Vector3(30, 2, 0));
  gui.GetRectTransform()->SetLocalPosition(Vector3(1, 2, 5));
  gui.SetPosition(Vector2(7, 8));
  EXPECT_EQ(gui.GetRectTransform()->LocalPosition(), Vector3(7, 8, 0));
  // Root positions add the parent's offset: (7, 8) under a parent at (100, 50) gives (107, 58).
  EXPECT_EQ(gui.GetRootPosition(), Vector2(107, 58));
  // Setting a root coordinate works backwards through the parent: root y 0 minus the parent's 50
  // gives local y -50. The x value must not move, locally 7 and 107 from the root.
  gui.SetRootPositionY(0);
  EXPECT_EQ(gui.GetPosition(), Vector2(7, -50));
  EXPECT_EQ(gui.GetRootPositionX(), 107);
}

TEST_F(VyGUITest, RectanglesAndPivotOffsets) {
  engine::SceneObject* parent = MakeElement("Parent", nullptr, Vector2(400, 400));
  VyGUI gui(MakeElement("Element", parent, Vector2(200, 100)));
  gui.SetPosition(10, 20);
  // Offsets are measured from the element's own pivot, which starts in the centre. For a size of
  // 200 by 100, the corner (0, 1) lies at (0 - 0.5) * 200 = -100 and (1 - 0.5) * 100 = 50.
  EXPECT_EQ(gui.GetPivotPosition(Vector2(0, 1)), Vector2(-100, 50));
  // The position (10, 20) plus that corner offset (-100, 50) gives (-90, 70), so y here is the top
  // edge and not the bottom one.
  engine::Rect fromParent = gui.GetRectFromParent();
  EXPECT_EQ(fromParent.x, -90);
  EXPECT_EQ(fromParent.y, 70);
  EXPECT_EQ(fromParent.width, 200);
  EXPECT_EQ(fromParent.height, 100);
  gui.SetPivot(Vector2(0, 0));
  // With the pivot in the lower left corner the opposite corner is the full size away, and the
  // rectangle's left edge falls at 0.
  EXPECT_EQ(gui.GetPivotPosition(Vector2(1, 1)), Vector2(200, 100));
  engine::Rect r = gui.GetRect();
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.width, 200);

  // Stretching: the displayed size follows the parent, the size delta is what is set.
  gui.SetMinAnchors(Vector2(0, 0));
  gui.SetMaxAnchors(Vector2(1, 1));
  // The arguments run left, top, right, bottom, so the minimum offset takes the first and last,
  // and the maximum offset the third and second. In the 400 by 400 parent the width is 400 + (-30
  // - 10) = 360 and the height 400 + (-20 - 40) = 340.
  gui.SetStretchPosition(10, -20, -30, 40);
  EXPECT_EQ(gui.GetMinOffset(), Vector2(10, 40));
  EXPECT_EQ(gui.GetMaxOffset(), Vector2(-30, -20));
  EXPECT_EQ(gui.GetSize(), Vector2(360, 340));
  // On a stretched axis the value set is a difference from the parent's width: 400 - 100 = 300 is
  // what GetWidth reports, while the size delta keeps -100.
  gui.SetWidth(-100);
  EXPECT_EQ(gui.GetWidth(), 300);
  EXPECT_EQ(gui.GetRectTransform()->SizeDelta().x, -100);
}

TEST_F(VyGUITest, RotationAndScaleComponents) {
  VyGUI gui(MakeElement("Element"));
  // Z is set before X to show that changing one angle keeps the other. The comparison allows a
  // small tolerance for rounding.
  gui.SetRotateZ(30);
  gui.SetRotateX(10);
  EXPECT_NEAR(gui.GetRotateZ(), 30, 1e-3);
  EXPECT_NEAR(gui.GetRotateX(), 10, 1e-3);
  gui.SetScale(Vector3(2, 3, 4));
  gui.SetScaleY(5);
  EXPECT_EQ(gui.GetRectTransform()->LocalScale(), Vector3(2, 5, 4));
  EXPECT_EQ(gui.GetScale(), Vector2(2, 5));
}

// The element is 100 by 50 and centred on (200, 100), so it covers x from 150 to 250 and y from 75
// to 125. Points exactly on those limits count as hits, and a tenth of a unit beyond them does
// not.
TEST_F(VyGUITest, HitTestIncludesTheEdgesAndNeedsTheOwnActiveFlag) {
  engine::SceneObject* obj = MakeElement("Element", nullptr, Vector2(100, 50));
  VyGUI gui(obj);
  gui.SetPosition(200, 100);
  struct Case {
    Vector2 at;
    bool want;
  };
  const Case cases[] = {
      {{200, 100}, true}, {{150, 75}, true},  {{250, 125}, true},  {{150, 125}, true},
      {{149.9F, 100}, false}, {{200, 125.1F}, false}, {{0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(gui.IsCollide(c.at), c.want) << c.at.x << "," << c.at.y;
  gui.SetActive(false);
  EXPECT_FALSE(gui.IsCollide(Vector2(200, 100)));
  // The extension function tests the rectangle alone, so it still reports a hit on the inactive
  // object. The active check belongs to the handle.
  EXPECT_TRUE(Kp::Extensions::SceneObject::IsCollideSceneObject(obj, Vector2(200, 100)));
}

TEST_F(VyGUITest, ActivityIsTheOwnFlag) {
  engine::SceneObject* parent = MakeElement("Parent");
  VyGUI gui(MakeElement("Element", parent));
  // Switching off the parent hides the element on screen, yet IsActive still answers true because
  // it reads the element's own flag and not the state inherited from above.
  parent->SetActive(false);
  EXPECT_TRUE(gui.IsActive());
  gui.SetActive(false);
  EXPECT_FALSE(gui.IsActive());
  gui.SetActive(true);
  EXPECT_TRUE(gui.IsActive());
}

TEST_F(VyGUITest, HierarchyMoves) {
  engine::SceneObject* root = MakeElement("Root");
  engine::SceneObject* list = MakeElement("List", root);
  engine::SceneObject* a = MakeElement("A", list);
  MakeElement("B", list);
  engine::SceneObject* c = MakeElement("C", list);
  c->SetActive(false);
  VyGUI gui(a);
  gui.SetPosition(5, 6);
  // The move makes A the last child of List: A, B, C becomes B, C, A. The inactive C is still
  // listed, and A's local position survives the move.
  gui.SetMostNearDepthLayer();
  std::vector<std::string> names;
  for (auto* child : VyGUI(list).GetChildren()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(gui.GetPosition(), Vector2(5, 6));
  EXPECT_EQ(gui.GetParent(), list);
  EXPECT_EQ(gui.GetParentGUI().GetSceneObject(), list);
  EXPECT_FALSE(VyGUI(root).GetParentGUI().IsValid());

  // Directly under a top-level object there is no grandparent: nothing moves.
  VyGUI top(MakeElement("Top"));
  engine::SceneObject* first = MakeElement("First", top.GetSceneObject());
  MakeElement("Second", top.GetSceneObject());
  VyGUI(first).SetMostNearDepthLayer();
  EXPECT_EQ(top.GetChildren().front(), first);

  // Found below, inactive ones included.
  EXPECT_EQ(VyGUI(root).FindObject("List/C"), c);
  EXPECT_TRUE(VyGUI(root).GetGUI("List/C").IsValid());

  // AddChild takes C away from List, which leaves B and A there. That is why the count below is 2
  // until the frame ends.
  VyGUI(root).AddChild(c);
  EXPECT_EQ(c->Parent(), root);
  VyGUI(list).RemoveChildren();
  EXPECT_EQ(list->Children().size(), 2U);  // deferred to the end of the frame
  Step();
  EXPECT_EQ(list->Children().size(), 0U);
}

TEST_F(VyGUITest, SetOnClickEventReplacesEveryListener) {
  engine::SceneObject* obj = MakeElement("Button");
  auto* button = obj->AddComponent<engine::Button>();
  auto* listener = obj->AddComponent<engine::CanvasGroup>();  // any object serves as a target
  // One persistent and one runtime listener are planted because the engine keeps the two kinds
  // apart. SetOnClickEvent has to drop both, so the persistent count must be 0 and oldCalls must
  // stay 0.
  button->onClick().AddPersistentListener(listener, "NoSuchMethod");
  int oldCalls = 0;
  button->onClick().AddListener([&] { ++oldCalls; });
  VyGUI gui(obj);
  std::vector<std::string> heard;
  gui.SetOnClickEvent(VyGUI::NonArgCallback([&] { heard.push_back("first"); }));
  gui.SetOnClickEvent(VyGUI::NonArgCallback([&] { heard.push_back("second"); }));
  EXPECT_EQ(button->onClick().GetPersistentEventCount(), 0);
  button->onClick().Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  EXPECT_EQ(oldCalls, 0);

  // The extra argument is stored with the callback and handed over at each click. The
  // GUIArgCallback form further down receives a handle to the clicked element instead.
  gui.SetOnClickEvent([&](int id) { heard.push_back(std::to_string(id)); }, 7);
  button->onClick().Invoke();
  gui.SetOnClickEvent([&](std::string s) { heard.push_back(s); }, std::string("tag"));
  button->onClick().Invoke();
  gui.SetOnClickEvent(VyGUI::GUIArgCallback([&](VyGUI g) { heard.push_back(g.GetSceneObject()->Name()); }));
  button->onClick().Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "7", "tag", "Button"}));
  gui.ClearOnClickEvent();
  button->onClick().Invoke();
  // Still four entries: the click after clearing reached no listener.
  EXPECT_EQ(heard.size(), 4U);
}

TEST_F(VyGUITest, ImageAndTextOperations) {
  engine::SceneObject* obj = MakeElement("Label");
  auto* text = obj->AddComponent<engine::Text>();
  VyGUI gui(obj);
  // The integer overload writes the number as decimal text, sign included.
  gui.SetText(-1234);
  EXPECT_EQ(gui.GetText(), "-1234");
  gui.SetText("abc");
  EXPECT_EQ(text->GetText(), "abc");
  gui.ClearText();
  EXPECT_EQ(gui.GetText(), "");
  gui.SetFontSize(30);
  EXPECT_EQ(text->FontSize(), 30);
  gui.SetTextColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(gui.GetTextColor(), engine::Color(1, 0, 0, 1));

  engine::SceneObject* pic = MakeElement("Picture");
  pic->AddComponent<engine::Image>();
  VyGUI image(pic);
  engine::Sprite sprite("icon", 32, 32);
  image.SetImage(&sprite);
  EXPECT_EQ(image.GetImage(), &sprite);
  image.SetImageColor(engine::Color(0, 1, 0, 0.5F));
  EXPECT_EQ(image.GetImageColor(), engine::Color(0, 1, 0, 0.5F));
}

// One wrapping example. The name becomes the last part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct WrapCase {
  const char* name;
  const char* text;
  float width;
  const char* want;
};

class VyGUIWrapTest : public kp_testing::KpTest, public ::testing::WithParamInterface<WrapCase> {};

// Font size 20: a Latin character is 10 wide, a Japanese one 20.
TEST_P(VyGUIWrapTest, Wraps) {
  const WrapCase& c = GetParam();
  engine::Text* text = MakeText("Label", c.width, c.text);
  VyGUI gui(text->GetSceneObject());
  // After wrapping, the line breaks are part of the text itself and the overflow mode is switched
  // to Overflow, so the component does not break the lines a second time.
  gui.WrapHorizontalText();
  EXPECT_EQ(text->GetText(), c.want);
  EXPECT_EQ(text->HorizontalOverflow(), engine::HorizontalWrapMode::Overflow);
}

// Two cases traced: "Hello " takes 60 of 80 and "world" would bring it to 110, so the word moves
// down whole and the space stays behind. In "abcdefghij" four letters take 40 of 45 and a fifth
// would make 50, so the word is cut after every fourth letter. The full stop and the small tsu may
// stick out past the width, 80 against 60, because they may not begin a line.
INSTANTIATE_TEST_SUITE_P(
    Lines, VyGUIWrapTest,
    ::testing::Values(
        WrapCase{"LatinWordMovesWhole", "Hello world", 80, "Hello \nworld"},
        WrapCase{"LongWordBrokenWhereItOverflows", "abcdefghij", 45, "abcd\nefgh\nij"},
        WrapCase{"LettersAndDigitsAreTwoWords", "abc123", 50, "abc\n123"},
        WrapCase{"NoLineStartsWithASpace", "ab cd", 20, "ab\ncd"},
        WrapCase{"FullStopHangsAtTheLineEnd", "\u3042\u3044\u3046\u3002\u3048", 60,
                 "\u3042\u3044\u3046\u3002\n\u3048"},
        WrapCase{"SmallTsuHangsAtTheLineEnd", "\u304B\u304D\u304F\u3063\u3068", 60,
                 "\u304B\u304D\u304F\u3063\n\u3068"},
        WrapCase{"OpeningBracketMovesToTheNextLine", "\u3042\u3044\u300C\u3046", 60,
                 "\u3042\u3044\n\u300C\u3046"},
        WrapCase{"WhiteSpaceTrimmedAtBothEnds", "\u3042\u3044\u3046\u3000", 60, "\u3042\u3044\u3046"},
        WrapCase{"JapaneseBreaksAnywhere", "\u3042\u3044\u3046\u3048\u304A", 40,
                 "\u3042\u3044\n\u3046\u3048\n\u304A"}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// When nothing needs breaking, the overflow mode stays at Wrap too; switching it is part of an
// actual rewrap.
TEST_F(VyGUITest, WrapLeavesATextThatFitsOrIsEmptyAlone) {
  for (const char* s : {"fits", ""}) {
    engine::Text* text = MakeText("Label", 100, s);
    VyGUI(text->GetSceneObject()).WrapHorizontalText();
    EXPECT_EQ(text->GetText(), s);
    EXPECT_EQ(text->HorizontalOverflow(), engine::HorizontalWrapMode::Wrap);
  }
}

TEST_F(VyGUITest, CheckCharListHoldsTheThirtyTwoCharacters) {
  // The list is a UTF-32 string, so its size counts whole characters and not bytes. The opening
  // bracket is absent because it is allowed to begin a line.
  const std::u32string& list = VyGUI::CheckCharList();
  EXPECT_EQ(list.size(), 32U);
  EXPECT_EQ(list.front(), U'\u3001');
  EXPECT_EQ(list.back(), U'\u3087');
  EXPECT_NE(list.find(U'?'), std::u32string::npos);
  EXPECT_EQ(list.find(U'\u300C'), std::u32string::npos);
}

TEST_F(VyGUITest, WaitAnimationEndsWhenTheLastAnimationIsGone) {
  // The handle cannot run a routine itself, so a bare Behaviour hosts it. The host's count of
  // running routines then tells whether the wait has finished.
  struct Host : engine::Behaviour {};
  engine::SceneObject* obj = MakeElement("Element");
  auto* host = obj->AddComponent<Host>();
  VyGUI gui(obj);
  gui.AnimMoveToX(10, VyGUI::VyGUIAnimationInfo(0.25F, 0));
  engine::RoutineHandle wait = host->StartRoutine(gui.WaitAnimation());
  EXPECT_EQ(host->RunningRoutineCount(), 1U);
  // The move lasts 0.25 s, so the wait is still pending after ten steps and gone after twenty,
  // with the element at its target.
  Step(10);
  EXPECT_EQ(host->RunningRoutineCount(), 1U);
  Step(10);
  EXPECT_EQ(host->RunningRoutineCount(), 0U);
  EXPECT_EQ(gui.GetPositionX(), 10);
}

}  // namespace
