/*
 * Checks the widget effects in two ways: effects that edit vertices are read back from the
 * graphic's rebuilt mesh, and components that drive a colour or sprite are read from the graphic
 * after stepping frames. The fixture provides an image of 200 by 100 centred on its origin, so its
 * corners lie at x -100 and 100 and y -50 and 50. Where a test changes an effect's field directly
 * after adding it, it marks the vertices dirty or toggles the effect before reading the mesh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/AlphaGradation.h"
#include "ui/ColorLerp.h"
#include "ui/ColorMultiply.h"
#include "ui/InteractiveColor.h"
#include "ui/InteractiveColorChildren.h"
#include "ui/ListPool.h"
#include "ui/MirrorImage.h"
#include "ui/VanishTopToBottom.h"

namespace {

using engine::Color;
using engine::Image;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// The alpha of the (first) vertex at a local position.
int AlphaAt(const engine::VertexHelper& mesh, Vector2 at) {
  // Positions must match exactly, which works because the tests ask for corners and text edges at
  // whole numbers. Corners repeated in a triangle list are settled by the first match.
  for (const UIVertex& v : mesh.Vertices())
    if (v.position.x == at.x && v.position.y == at.y) return v.color.a;
  // Lies outside the 0 to 255 range of an alpha, so a missing vertex cannot pass for a transparent
  // one.
  return -1;
}

class WidgetEffectsTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    image = MakeImage("Image", canvas->GetTransform(), Vector2(200, 100));
  }
  template <class C>
  C* Add(engine::Component* on) {
    // Puts the effect on the same object as the given component, so it acts on that object's
    // graphic.
    return on->GetSceneObject()->AddComponent<C>();
  }
  engine::Canvas* canvas = nullptr;
  Image* image = nullptr;
};

TEST_F(WidgetEffectsTest, AlphaGradationBlendsTheFourCornerAlphas) {
  Add<BaseSystem::UI::AlphaGradation>(image);
  const auto& mesh = image->Mesh();
  // The plain image has four vertices; its two triangles need three each.
  ASSERT_EQ(mesh.CurrentVertCount(), 6);  // rebuilt as a triangle list
  EXPECT_EQ(AlphaAt(mesh, Vector2(-100, 50)), 255);
  // Equal alphas sit on opposite corners, so a swap of left and right or of top and bottom would
  // show up.
  EXPECT_EQ(AlphaAt(mesh, Vector2(100, 50)), 128);
  EXPECT_EQ(AlphaAt(mesh, Vector2(-100, -50)), 128);
  EXPECT_EQ(AlphaAt(mesh, Vector2(100, -50)), 255);
  EXPECT_EQ(mesh.Vertices()[0].color.r, 255);  // colour untouched

  // The centre of the top edge, on a text whose quads give vertices there.
  auto* rt = engine::RectTransform::Create("Label", canvas->GetTransform());
  rt->SetSizeDelta(Vector2(20, 10));
  auto* text = rt->GetSceneObject()->AddComponent<engine::Text>();
  text->SetFontSize(10);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetText("ab");  // two quads of 5 x 10 spanning x -5..5
  Add<BaseSystem::UI::AlphaGradation>(text);
  // Halfway between the top corners, 255 on the left and 128 on the right. The two letters meet at
  // x 0, which is why a vertex exists there.
  EXPECT_EQ(AlphaAt(text->Mesh(), Vector2(0, 5)), 191);
}

TEST_F(WidgetEffectsTest, VanishTopToBottomFadesDownwards) {
  auto* vanish = Add<BaseSystem::UI::VanishTopToBottom>(image);
  vanish->baseAlpha = 200;
  // Writing the field does not pass through the graphic, so the mesh is marked for rebuilding by
  // hand.
  image->SetVerticesDirty();
  EXPECT_EQ(AlphaAt(image->Mesh(), Vector2(-100, 50)), 200);
  EXPECT_EQ(AlphaAt(image->Mesh(), Vector2(-100, -50)), 0);
  // A quarter of the height above the bottom: a text line there.
  auto* rt = engine::RectTransform::Create("Lines", canvas->GetTransform());
  rt->SetSizeDelta(Vector2(10, 40));
  auto* text = rt->GetSceneObject()->AddComponent<engine::Text>();
  text->SetFontSize(10);
  text->SetText("a\na\na\na");  // lines at y 20..10..0..-10..-20
  Add<BaseSystem::UI::VanishTopToBottom>(text)->baseAlpha = 200;
  // The line edge at -10 is 10 above the bottom of a text 40 high: a quarter of 200 is 50.
  EXPECT_EQ(AlphaAt(text->Mesh(), Vector2(-5, -10)), 50);
}

TEST_F(WidgetEffectsTest, DegenerateMeshesKeepTheirAlphas) {
  // With no width there is no horizontal span to blend across. The effect must then leave the
  // alphas as they are, here 0.5 of 255 rounded to 128. The flat image below is the same case for
  // height.
  image->GetRectTransform()->SetSizeDelta(Vector2(0, 100));
  image->SetColor(Color(1, 1, 1, 0.5F));
  Add<BaseSystem::UI::AlphaGradation>(image);
  for (const UIVertex& v : image->Mesh().Vertices()) EXPECT_EQ(v.color.a, 128);
  auto* flat = MakeImage("Flat", canvas->GetTransform(), Vector2(100, 0));
  Add<BaseSystem::UI::VanishTopToBottom>(flat);
  for (const UIVertex& v : flat->Mesh().Vertices()) EXPECT_EQ(v.color.a, 255);
}

TEST_F(WidgetEffectsTest, ColorMultiplyKeepsTheVertexAlpha) {
  // An alpha of 0 here would make the image vanish if it were multiplied in; the vertex keeps 255
  // while 0.5 turns red and blue into 128.
  Add<BaseSystem::UI::ColorMultiply>(image)->color = Color(0.5F, 0.5F, 0.5F, 0);
  image->SetVerticesDirty();
  const UIVertex& v = image->Mesh().Vertices()[0];
  EXPECT_EQ(v.color.r, 128);
  EXPECT_EQ(v.color.b, 128);
  EXPECT_EQ(v.color.a, 255);
}

TEST_F(WidgetEffectsTest, EffectsLeaveTheMeshWhileDisabledAndBorrowFromThePool) {
  auto* effect = Add<BaseSystem::UI::ColorMultiply>(image);
  effect->color = Color::black;
  effect->SetEnabled(false);
  // Four vertices mean the original quad, not the six of a rebuilt triangle list.
  EXPECT_EQ(image->Mesh().CurrentVertCount(), 4);
  EXPECT_EQ(image->Mesh().Vertices()[0].color.r, 255);
  // No dirty call follows, so enabling has to trigger the rebuild itself.
  effect->SetEnabled(true);
  EXPECT_EQ(image->Mesh().Vertices()[0].color.r, 0);
  // The working list has been handed back after use. A list that was kept would leave the pool
  // short, and one taken anew for each rebuild would let it grow.
  EXPECT_EQ(BaseSystem::UI::ListPool<UIVertex>::PooledCount(), 1u);
}

TEST_F(WidgetEffectsTest, ColorLerpThereAndBack) {
  auto* lerp = Add<BaseSystem::UI::ColorLerp>(image);
  lerp->_REVERSAL = true;
  std::vector<float> reds;
  for (int i = 0; i < 9; ++i) {
    // Quarter seconds and the resulting fractions are exact in binary, so the readings can be
    // compared without a tolerance.
    Step(1, 0.25F);
    reds.push_back(image->GetColor().r);
  }
  // Frame colours are computed before the clock advances: 0, 0.25, ... s into the cycle.
  EXPECT_EQ(reds, (std::vector<float>{0, 0.25F, 0.5F, 0.75F, 1, 0.75F, 0.5F, 0.25F, 0}));
}

TEST_F(WidgetEffectsTest, ColorLerpOneWayJumpsBackAtTheWrap) {
  Add<BaseSystem::UI::ColorLerp>(image);
  std::vector<float> reds;
  for (int i = 0; i < 10; ++i) {
    Step(1, 0.25F);
    reds.push_back(image->GetColor().r);
  }
  // One way, the climb takes two seconds, so a quarter second adds 0.125. The ninth reading, at
  // exactly two seconds, still shows 1, and the next is already 0.125 into the new cycle.
  EXPECT_EQ(reds, (std::vector<float>{0, 0.125F, 0.25F, 0.375F, 0.5F, 0.625F, 0.75F, 0.875F, 1, 0.125F}));
}

TEST_F(WidgetEffectsTest, ColorLerpWithoutAGraphicSwitchesItselfOff) {
  auto* lerp = engine::SceneObject::Create("Bare")->AddComponent<BaseSystem::UI::ColorLerp>();
  // It turns itself off as it is added, before any frame runs.
  EXPECT_FALSE(lerp->Enabled());
}

TEST_F(WidgetEffectsTest, InteractiveColorFollowsItsTargetsFlag) {
  auto* button = MakeImage("Button", canvas->GetTransform(), Vector2(100, 40))->GetSceneObject()->AddComponent<engine::Button>();
  engine::ColorBlock colors;
  colors.disabledColor = Color(0.5F, 0.5F, 0.5F, 1);
  button->SetColors(colors);
  image->SetColor(Color(1, 0.5F, 1, 1));
  // Template data sets the target before the component wakes.
  engine::SceneObject* tmpl = engine::SceneObject::CreateTemplate("Tinted");
  tmpl->AddComponent<engine::RectTransform>();
  tmpl->AddComponent<Image>()->SetColor(Color(1, 0.5F, 1, 1));
  // The copy made by Instantiate receives this target along with the other template data.
  tmpl->AddComponent<BaseSystem::UI::InteractiveColor>()->_TARGET = button;
  auto* tinted = engine::Instantiate(tmpl, canvas->GetTransform())->GetComponent<Image>();
  EXPECT_EQ(tinted->GetColor(), Color(1, 0.5F, 1, 1));
  button->SetInteractable(false);
  Step();
  // The disabled colour is multiplied into the graphic's own colour: green 0.5 times 0.5 gives
  // 0.25. Enabling the button again has to bring back the original, not a twice-tinted colour.
  EXPECT_EQ(tinted->GetColor(), Color(0.5F, 0.25F, 0.5F, 1));
  button->SetInteractable(true);
  Step();
  EXPECT_EQ(tinted->GetColor(), Color(1, 0.5F, 1, 1));
}

TEST_F(WidgetEffectsTest, InteractiveColorWithoutTargetOrGraphicChangesNothing) {
  auto* untargeted = Add<BaseSystem::UI::InteractiveColor>(image);
  untargeted->SetColor();
  // Calls both forms directly and then steps, so neither an explicit call nor the frame update may
  // touch the colour.
  untargeted->SetColor(false);
  Step(2);
  EXPECT_EQ(image->GetColor(), Color::white);
}

TEST_F(WidgetEffectsTest, InteractiveColorChildrenRestoresTheFirstSeenColours) {
  auto* buttonImage = MakeImage("Button", canvas->GetTransform(), Vector2(100, 40));
  buttonImage->SetColor(Color(0.9F, 0.9F, 0.9F, 1));
  auto* button = buttonImage->GetSceneObject()->AddComponent<engine::Button>();
  auto* label = MakeImage("Label", buttonImage->GetTransform(), Vector2(50, 20));
  label->SetColor(Color(0.2F, 0.4F, 0.6F, 1));
  // Placed below the label rather than the button, so the tint has to reach grandchildren too.
  auto* icon = MakeImage("Icon", label->GetTransform(), Vector2(10, 10));
  icon->SetColor(Color(1, 0, 0, 1));
  buttonImage->GetSceneObject()->AddComponent<BaseSystem::UI::InteractiveColorChildren>();

  button->SetInteractable(false);
  Step();
  Color disabled = button->Colors().disabledColor;
  EXPECT_EQ(label->GetColor(), Color(0.2F, 0.4F, 0.6F, 1) * disabled);
  EXPECT_EQ(icon->GetColor(), Color(1, 0, 0, 1) * disabled);
  EXPECT_EQ(buttonImage->GetColor(), Color(0.9F, 0.9F, 0.9F, 1));  // the own graphic is left alone
  button->SetInteractable(true);
  Step();
  // Exact equality is intended: the colours have to come from remembered values, as dividing the
  // tint back out could leave rounding errors.
  EXPECT_EQ(label->GetColor().r, 0.2F);
  EXPECT_EQ(label->GetColor().b, 0.6F);
  EXPECT_EQ(icon->GetColor().r, 1.0F);
}

TEST_F(WidgetEffectsTest, MirrorImageShowsTheSourceSpriteFromItsFirstFrame) {
  engine::Sprite a("a", 10, 10);
  engine::Sprite b("b", 10, 10);
  image->SetSprite(&a);
  auto* mirrorRt = engine::RectTransform::Create("Mirror", canvas->GetTransform());
  auto* mirror = mirrorRt->GetSceneObject()->AddComponent<BaseSystem::UI::MirrorImage>();
  mirror->SetSourceImage(image);  // set after waking, as a copy's routine does
  Step();
  EXPECT_EQ(mirror->GetSprite(), &a);
  // The mirror must follow a later change of the source as well, one frame after it happens.
  image->SetSprite(&b);
  Step();
  EXPECT_EQ(mirror->GetSprite(), &b);
}

}  // namespace
