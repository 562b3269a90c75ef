/*
 * Runs transform, canvas and widget helpers inside a live UI scene and checks what they leave
 * behind. The component tests build scene objects, add the component and set it up; where the work
 * happens per frame or destruction is deferred, they call Step to advance frames before checking.
 * Static helpers are called directly, mostly with the result checked at once. The
 * selected-animation test also registers a lobby service, which supplies the template for the
 * animated copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "foundation/behaviours/ActiveChildSwitcher.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "foundation/widgets/ExCanvas.h"
#include "foundation/transform/ExRectTransform.h"
#include "ui/ExSelectable.h"
#include "foundation/transform/ExTransform.h"
#include "foundation/transform/HoldTransform.h"
#include "foundation/widgets/IndexedButton.h"
#include "foundation/transform/KeepOnFloor.h"
#include "foundation/transform/MimicTransform.h"
#include "foundation/transform/TransformAnchor.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/MirrorImage.h"

namespace {

using BaseSystem::EngineExtensions::ExTransform;
using BaseSystem::Utility::TransformAnchor;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class TransformHelpersTest : public engine::testing::UiTest {};

// An anchor whose smoothed point starts at the origin and is expected at (10, 0, 0).
TransformAnchor* AnchorWithGap(float velocity) {
  SceneObject* target = SceneObject::Create("Target");
  target->GetTransform()->SetPosition(Vector3(10, 0, 0));
  SceneObject* cam = SceneObject::Create("Camera");
  auto* anchor = cam->AddComponent<TransformAnchor>();  // no target: the point is 1 ahead
  // Without the two extra arguments the smoothed point stays where it was, which leaves the gap
  // for the following steps to close.
  anchor->SetAnchorTarget(target->GetTransform());
  anchor->SetVelocityFactor(velocity);
  return anchor;
}

TEST_F(TransformHelpersTest, TheAnchorPointClosesItsShareOfTheGapPerSixtiethOfASecond) {
  TransformAnchor* anchor = AnchorWithGap(0.5F);
  // Starts at (0, 0, 1), one unit ahead; expected (10, 0, 0).
  Step(1, 1.0F / 60);
  // A factor of 0.5 halves the gap in 1/60 second: x goes 0, 5, 7.5 and z goes from 1 to 0.5.
  EXPECT_NEAR(anchor->actualAnchorPosition().x, 5, 1e-4);
  EXPECT_NEAR(anchor->actualAnchorPosition().z, 0.5F, 1e-4);
  Step(1, 1.0F / 60);
  EXPECT_NEAR(anchor->actualAnchorPosition().x, 7.5F, 1e-4);

  TransformAnchor* slow = AnchorWithGap(0.5F);
  // The share grows in proportion to the frame time: 0.5 * (1/30) * 60 = 1 closes the whole gap,
  // where compounding two half steps would stop at 7.5.
  Step(1, 1.0F / 30);
  EXPECT_NEAR(slow->actualAnchorPosition().x, 10, 1e-4);
}

TEST_F(TransformHelpersTest, SetAnchorTargetCanFitTheDistanceAndJumpAtOnce) {
  SceneObject* target = SceneObject::Create("Head");
  target->GetTransform()->SetPosition(Vector3(0, 3, 4));
  SceneObject* cam = SceneObject::Create("FaceCamera");
  cam->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* anchor = cam->AddComponent<TransformAnchor>();
  anchor->SetAnchorOffset(Vector3(0, 0, 1));
  // The offset has to be set first, because the jump places the point during this call. The fitted
  // distance is measured to the target itself: sqrt(3^2 + 4^2) = 5. The 90 degree turn carries the
  // offset (0, 0, 1) to (1, 0, 0), which is added to (0, 3, 4).
  anchor->SetAnchorTarget(target->GetTransform(), true, true);
  EXPECT_NEAR(anchor->distance(), 5, 1e-5);
  EXPECT_EQ(anchor->actualAnchorPosition(), Vector3(1, 3, 4));  // offset turned with the camera
  // Out-of-range settings are clamped and not rejected: a distance of 0 becomes kMinDistance and a
  // factor of 3 becomes 1.
  anchor->SetDistance(0);
  EXPECT_EQ(anchor->distance(), TransformAnchor::kMinDistance);
  anchor->SetVelocityFactor(3);
  EXPECT_EQ(anchor->velocityFactor(), 1);
}

TEST_F(TransformHelpersTest, MoveModeStaysTheDistanceBehindThePointItFaces) {
  TransformAnchor* anchor = AnchorWithGap(1);
  anchor->positionSetting().anchorMode = TransformAnchor::PositionSetting::AnchorMode::Move;
  anchor->rotationSetting().anchorMode = TransformAnchor::RotationSetting::AnchorMode::LookAt;
  anchor->SetDistance(2);
  // With a factor of 1 the point covers the gap in this one step, so the camera's place can be
  // checked against the final point.
  Step(1, 1.0F / 60);
  EXPECT_EQ(anchor->actualAnchorPosition(), Vector3(10, 0, 0));
  EXPECT_NEAR(Vector3::Distance(anchor->GetTransform()->Position(), Vector3(10, 0, 0)), 2, 1e-4);
  // Resets both the transform and the smoothed point; the point returns to one unit ahead of the
  // origin, not to the target.
  anchor->ResetTransformOnAwake();
  EXPECT_EQ(anchor->GetTransform()->Position(), Vector3::zero);
  EXPECT_EQ(anchor->actualAnchorPosition(), Vector3(0, 0, 1));
}

TEST_F(TransformHelpersTest, MimicCopiesTheFlaggedAxesAndInverses) {
  SceneObject* target = SceneObject::Create("Target");
  target->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  target->GetTransform()->SetLocalScale(Vector3(2, 4, 8));
  SceneObject* copy = SceneObject::Create("Copy");
  copy->GetTransform()->SetLocalPosition(Vector3(7, 8, 9));
  auto* mimic = copy->AddComponent<Utility::MimicTransform>();
  mimic->_target = target->GetTransform();
  mimic->_mimicPosition = Utility::XYZFlags::Y;
  mimic->_inverseScale = true;
  Step();
  // The Y flag takes just the 2 from the target and leaves 7 and 9 alone. The inverse scale is the
  // reciprocal per axis: 1/2, 1/4, 1/8.
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(7, 2, 9));
  EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(0.5F, 0.25F, 0.125F));
  // The negated position wins over the flags: the Y flag is still set, yet three axes are written
  // and y is -2, not 2.
  mimic->_subPosition = true;
  Step();
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(-1, -2, -3));
}

TEST_F(TransformHelpersTest, HoldPinsValuesWithTheRotationWinningOverTheAngles) {
  SceneObject* o = SceneObject::Create("Held");
  auto* hold = o->AddComponent<foundation::HoldTransform>();
  hold->_holdAngle = true;
  hold->_afterAngle = Vector3(0, 45, 0);
  hold->_holdRotation = true;
  hold->_afterRotation = Quaternion::Euler(0, 90, 0);
  hold->_holdScale = true;
  hold->_afterScale = Vector3(2, 2, 2);
  // Changed after the component is set up, so the step has to overwrite the 5s to show that the
  // value is held.
  o->GetTransform()->SetLocalScale(Vector3(5, 5, 5));
  Step();
  EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TransformHelpersTest, KeepOnFloorHoldsTheHeightAndTurn) {
  SceneObject* o = SceneObject::Create("Walker");
  o->GetTransform()->SetPosition(Vector3(0, 1, 0));
  o->AddComponent<foundation::KeepOnFloor>();
  // Lets the component run at height 1 before the object is moved; that height is the one it later
  // restores, while x and z stay free.
  Step();
  o->GetTransform()->SetPosition(Vector3(3, 7, 4));
  o->GetTransform()->SetEulerAngles(Vector3(10, 20, 30));
  Step();
  EXPECT_EQ(o->GetTransform()->Position(), Vector3(3, 1, 4));
  EXPECT_EQ(o->GetTransform()->Rotation(), Quaternion::identity);
}

TEST_F(TransformHelpersTest, TheSwitcherShowsOneChildAndWraps) {
  SceneObject* root = SceneObject::Create("Tabs");
  std::vector<SceneObject*> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(SceneObject::Create("Child"));
    children.back()->GetTransform()->SetParent(root->GetTransform());
  }
  // The children are parented before the component is added, because adding it already leaves
  // child 0 as the one shown.
  auto* switcher = root->AddComponent<BaseSystem::Utility::ActiveChildSwitcher>();
  EXPECT_TRUE(children[0]->ActiveSelf());
  EXPECT_FALSE(children[1]->ActiveSelf());
  switcher->SetActiveChild(2);
  // One past index 2 of three children wraps to 0.
  switcher->SwitchActiveChild();
  EXPECT_EQ(switcher->activeIndex(), 0);
  EXPECT_TRUE(children[0]->ActiveSelf());
  EXPECT_FALSE(children[2]->ActiveSelf());
}

TEST_F(TransformHelpersTest, TheIndexedButtonCyclesItsSprites) {
  engine::Sprite a("a", 1, 1), b("b", 1, 1), c("c", 1, 1);
  auto* canvas = MakeCanvas("Canvas");
  engine::Image* image = MakeImage("Cycle", canvas->GetTransform(), Vector2(50, 50));
  auto* button = image->GetSceneObject()->AddComponent<engine::Button>();
  auto* indexed = image->GetSceneObject()->AddComponent<Utility::IndexedButton>();
  std::vector<int> raised;
  indexed->onClick().AddListener([&](int i) { raised.push_back(i); });
  indexed->SetSelected(0);
  EXPECT_EQ(indexed->selected(), -1);  // no sprites yet
  indexed->sourceImages() = {&a, &b, &c};
  indexed->SetSelected(2);
  EXPECT_EQ(image->GetSprite(), &c);
  // A click moves from 2 past the end to 0 and raises the event. The earlier SetSelected calls
  // raised nothing, so the list holds one entry.
  button->onClick().Invoke();
  EXPECT_EQ(indexed->selected(), 0);
  EXPECT_EQ(raised, (std::vector<int>{0}));
  EXPECT_EQ(image->GetSprite(), &a);
  // Too large an index is clamped to the last sprite; wrapping would give 7 % 3 = 1.
  indexed->SetSelected(7);
  EXPECT_EQ(indexed->selected(), 2);
  EXPECT_EQ(indexed->sprite(), &c);
}

TEST_F(TransformHelpersTest, FindFirstRecursiveSearchesInPreOrderFromTheNodeItself) {
  SceneObject* root = SceneObject::Create("joint_Head");
  SceneObject* a = SceneObject::Create("A");
  a->GetTransform()->SetParent(root->GetTransform());
  SceneObject* deep = SceneObject::Create("joint_Jaw");
  deep->GetTransform()->SetParent(a->GetTransform());
  deep->SetActive(false);
  SceneObject* b = SceneObject::Create("joint_Jaw");
  b->GetTransform()->SetParent(root->GetTransform());
  EXPECT_EQ(ExTransform::FindFirstRecursive(root->GetTransform(), "joint_Head"), root->GetTransform());
  // Pre-order visits A and its subtree before the sibling b, so the deeper match is returned, and
  // being inactive doesn't hide it. The lookup for "joint" below shows that the whole name must
  // match.
  EXPECT_EQ(ExTransform::FindFirstRecursive(root->GetTransform(), "joint_Jaw"), deep->GetTransform());
  EXPECT_EQ(ExTransform::FindFirstRecursive(root->GetTransform(), static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(ExTransform::FindFirstRecursive(nullptr, "A"), nullptr);
  EXPECT_EQ(ExTransform::FindFirstRecursive(root->GetTransform(), "joint"), nullptr);

  ExTransform::DestroyChildren(root->GetTransform());
  EXPECT_EQ(root->GetTransform()->ChildCount(), 2);  // at the end of the frame
  Step();
  EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
}

TEST_F(TransformHelpersTest, RectAndCanvasShorthands) {
  auto* canvas = MakeCanvas("Canvas");
  auto* rt = engine::RectTransform::Create("Panel", canvas->GetTransform());
  rt->SetAnchoredPosition(Vector2(10, 20));
  BaseSystem::EngineExtensions::ExRectTransform::SetAnchoredPositionY(rt, -5);
  BaseSystem::EngineExtensions::ExRectTransform::SetSizeDeltaX(rt, 300);
  EXPECT_EQ(rt->AnchoredPosition(), Vector2(10, -5));
  EXPECT_EQ(rt->SizeDelta(), Vector2(300, 100));
  ExTransform::SetX(rt, 1);
  EXPECT_EQ(rt->LocalPosition().x, 1);

  canvas->SetScaleFactor(2);
  // The result is relative to the panel, which SetX and SetAnchoredPositionY have put at (1, -5):
  // 50 - 1 = 49 and 0 - (-5) = 5.
  Vector2 local = BaseSystem::EngineExtensions::ExCanvas::PointerPositionToCanvasPosition(canvas, rt, Vector2(600, 400));
  EXPECT_EQ(local, Vector2(49, 5));  // canvas point (50, 0) seen from the panel at (1, -5)
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  EXPECT_EQ(BaseSystem::EngineExtensions::ExCanvas::PointerPositionToCanvasPosition(canvas, rt, Vector2(600, 400)),
            Vector2::zero);

  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 1, 1.5F, 3);
  EXPECT_EQ(BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(curve), 1.5F);
  EXPECT_EQ(BaseSystem::EngineExtensions::ExAnimationCurve::GetEndValue(curve), 3);
}

// A lobby that makes its "MirrorImage" template and hosts routines.
struct Lobby : app::ILobbyServices {
  engine::Ref<engine::Behaviour> host;
  engine::Ref<SceneObject> mirrorTemplate;
  bool IsLoadingShown() const override { return false; }
  SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override {
    return name == "MirrorImage" ? engine::Instantiate(mirrorTemplate.Get(), parent) : nullptr;
  }
  engine::Transform* OverlayCanvas() override { return nullptr; }
  engine::Behaviour* RoutineHost() override { return host.Get(); }
};

class Host : public engine::Behaviour {};

TEST_F(TransformHelpersTest, TheSelectedAnimationGrowsAndFadesAMirrorForHalfASecond) {
  auto lobby = std::make_shared<Lobby>();
  lobby->host = SceneObject::Create("OutGameManager")->AddComponent<Host>();
  SceneObject* tmpl = SceneObject::CreateTemplate("MirrorImage");
  tmpl->AddComponent<engine::RectTransform>();
  tmpl->AddComponent<BaseSystem::UI::MirrorImage>();
  lobby->mirrorTemplate = tmpl;
  // The service is registered before the animation starts, since the mirror copy is made from the
  // lobby's template.
  app::ServiceSlot<app::ILobbyServices>::Set(lobby);

  engine::Sprite icon("icon", 10, 10);
  auto* canvas = MakeCanvas("Canvas");
  engine::Image* image = MakeImage("Press", canvas->GetTransform(), Vector2(80, 80));
  image->SetSprite(&icon);
  auto* button = image->GetSceneObject()->AddComponent<engine::Button>();
  BaseSystem::EngineExtensions::ExSelectable::StartSelectedAnimation(button, button, 0.5F);
  ASSERT_EQ(image->GetTransform()->ChildCount(), 1);
  auto* mirror = image->GetTransform()->GetChild(0)->GetComponent<BaseSystem::UI::MirrorImage>();
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->sourceImage(), image);

  Step(1, 0.125F);  // t = 0.125
  EXPECT_EQ(mirror->GetSprite(), &icon);
  // At 0.125 of 0.5 seconds the fade is a quarter done: (0.7, 0.7, 0.5) has become (0.525, 0.525,
  // 0.375). The scale is x = 1.05625 and y = 1.0625, so the copy grows a little slower in width.
  EXPECT_EQ(mirror->GetColor(), engine::Color::Lerp(engine::Color(0.7F, 0.7F, 0.5F, 1), engine::Color::black, 0.25F));
  EXPECT_EQ(mirror->GetTransform()->LocalScale(), Vector3(1 + 0.9F * 0.125F * 0.5F, 1 + 0.0625F, 1));
  Step(2, 0.125F);  // t = 0.375
  EXPECT_EQ(image->GetTransform()->ChildCount(), 1);
  Step(1, 0.125F);  // t reaches 0.5: the copy goes at the end of that frame
  EXPECT_EQ(image->GetTransform()->ChildCount(), 0);

  engine::Image* plain = nullptr;
  auto* noImage = SceneObject::Create("NoImage")->AddComponent<engine::Button>();
  noImage->SetTargetGraphic(plain);
  BaseSystem::EngineExtensions::ExSelectable::StartSelectedAnimation(noImage, noImage);
  // A button without a target graphic leaves no routine running on the host, and neither does the
  // finished animation.
  EXPECT_EQ(lobby->host->RunningRoutineCount(), 0u);
}

TEST(TransformAnchorSettingsTest, ReadFromJsonAndRefuseModesNoIntegerHolds) {
  const auto position = nlohmann::json::parse(R"({"anchorMode": 1, "distance": 2.5})").get<TransformAnchor::PositionSetting>();
  EXPECT_EQ(position.anchorMode, TransformAnchor::PositionSetting::AnchorMode::Move);
  EXPECT_FLOAT_EQ(position.distance, 2.5f);
  // A missing key is no error; the mode falls back to Off.
  EXPECT_EQ(nlohmann::json::parse("{}").get<TransformAnchor::RotationSetting>().anchorMode,
            TransformAnchor::RotationSetting::AnchorMode::Off);
  // Converting a floating-point value that the integer type can't hold is undefined behaviour in
  // C++, so such a number has to be refused before any cast. The negative extreme is tried on
  // RotationSetting.
  EXPECT_THROW(nlohmann::json::parse(R"({"anchorMode": 1e300})").get<TransformAnchor::PositionSetting>(),
               nlohmann::json::type_error);
  EXPECT_THROW(nlohmann::json::parse(R"({"anchorMode": -1e300})").get<TransformAnchor::RotationSetting>(),
               nlohmann::json::type_error);
}

}  // namespace
