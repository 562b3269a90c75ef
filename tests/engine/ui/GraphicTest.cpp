/*
 * Checks how graphics build their meshes, how they avoid needless rebuilds, and how images and
 * text measure themselves. Mesh() hands out up-to-date geometry, and RebuildCount shows whether a
 * rebuild was needed for it. A mesh effect on the same object rewrites the vertices during a
 * rebuild, and switching it on or off has to mark the graphic for another. Other tests cover
 * partly filled images, sprite sizes, the renderer's fading tint and text widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Reissue.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using engine::VertexHelper;

// Records the stream it is handed and halves every alpha.
class HalfAlpha : public engine::BaseMeshEffect {
 public:
  // Goes up even while the effect is disabled, because the graphic calls it all the same; the
  // IsActive check below keeps the mesh unchanged then.
  int calls = 0;
  std::vector<engine::UIVertex> seen;
  void ModifyMesh(VertexHelper& vh) override {
    ++calls;
    if (!IsActive()) return;
    // Taken before the loop, so it holds the vertices as they came in, with their full alpha.
    vh.GetUIVertexStream(seen);
    // Goes over the mesh's own four vertices rather than the six in the stream, so a corner shared
    // by both triangles is halved once.
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
      engine::UIVertex v;
      vh.PopulateUIVertex(v, i);
      // Whole-number division: 255 / 2 is the 127 the tests look for.
      v.color.a = static_cast<uint8_t>(v.color.a / 2);
      vh.SetUIVertex(v, i);
    }
  }
};

class GraphicTest : public engine::testing::UiTest {};

TEST_F(GraphicTest, TheMeshIsTheRectAsOneQuadOfTheColour) {
  auto* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50));
  image->SetColor(engine::Color(1, 0, 0, 1));
  const VertexHelper& mesh = image->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  // The rectangle lies around its centre, so 100 x 50 runs from (-50, -25) at vertex 0 to (50, 25)
  // at vertex 2.
  EXPECT_EQ(mesh.Vertices()[0].position, Vector3(-50, -25, 0));
  EXPECT_EQ(mesh.Vertices()[2].position, Vector3(50, 25, 0));
  EXPECT_EQ(mesh.Vertices()[1].color.r, 255);
  // Two triangles share the diagonal from 0 to 2, which is why the quad has six entries as a
  // triangle list.
  EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(GraphicTest, MeshEffectsRewriteTheStreamAtEveryRebuild) {
  auto* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50));
  auto* effect = image->GetSceneObject()->AddComponent<HalfAlpha>();
  EXPECT_EQ(image->Mesh().Vertices()[0].color.a, 127);
  EXPECT_EQ(effect->seen.size(), 6u);  // as a triangle list
  int rebuilds = image->RebuildCount();
  (void)image->Mesh();
  EXPECT_EQ(image->RebuildCount(), rebuilds);  // nothing changed

  image->GetRectTransform()->SetSizeDelta(Vector2(10, 10));
  EXPECT_EQ(image->Mesh().Vertices()[2].position, Vector3(5, 5, 0));
  effect->SetEnabled(false);
  EXPECT_EQ(image->Mesh().Vertices()[0].color.a, 255);
  // One call each for the first build, the resize and the switch-off.
  EXPECT_EQ(effect->calls, 3);
}

// Switching a mesh effect marks the object's first graphic as it stands at that moment: one added
// after an effect that found none, one that took the place of a destroyed one, the same one
// after the object took new identities.
TEST_F(GraphicTest, AMeshEffectMarksTheGraphicItsObjectHasAtTheTime) {
  struct Case {
    const char* name;
    // Leaves the object with the effect and the graphic it now has.
    Image* (*change)(engine::SceneObject& object, Image* image);
  };
  const Case cases[] = {
      {"a graphic added after the effect found none",
       [](engine::SceneObject& object, Image* image) {
         // The effect is switched while the object has no graphic. If it kept that null, it would
         // never mark the image added next.
         engine::DestroyImmediate(image);
         object.GetComponent<HalfAlpha>()->SetEnabled(false);
         object.GetComponent<HalfAlpha>()->SetEnabled(true);  // finds none
         return object.AddComponent<Image>();
       }},
      {"a graphic that took a destroyed one's place",
       [](engine::SceneObject& object, Image* image) {
         // The effect is not switched between the two images, so a pointer it had kept would still
         // lead to the destroyed one.
         engine::DestroyImmediate(image);
         return object.AddComponent<Image>();
       }},
      {"the object reissued",
       [](engine::SceneObject& object, Image* image) {
         EXPECT_TRUE(engine::Reissue(object));
         return image;
       }},
      {"nothing", [](engine::SceneObject&, Image* image) { return image; }},
  };
  auto* canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50));
    engine::SceneObject& object = *image->GetSceneObject();
    auto* effect = object.AddComponent<HalfAlpha>();
    // Switching once before the change gives the effect a chance to remember this image, so that a
    // stale reference would show in the loop below.
    effect->SetEnabled(false);
    effect->SetEnabled(true);  // has found the first image
    image = c.change(object, image);
    ASSERT_NE(image, nullptr);
    // Reading the mesh also settles any rebuild still due, so the counts below start from an
    // up-to-date mesh.
    EXPECT_EQ(image->Mesh().Vertices()[0].color.a, 127);
    for (const bool enabled : {false, true}) {
      const int rebuilds = image->RebuildCount();
      effect->SetEnabled(enabled);
      EXPECT_EQ(image->Mesh().Vertices()[0].color.a, enabled ? 127 : 255) << enabled;
      // No rebuild would mean the switch marked the wrong graphic or none. The count is read after
      // Mesh(), so a rebuild put off until then is included.
      EXPECT_EQ(image->RebuildCount(), rebuilds + 1) << enabled;
    }
  }
}

TEST_F(GraphicTest, FilledImagesDrawTheirShare) {
  auto* canvas = MakeCanvas("Canvas");
  engine::Sprite sprite("icon", 64, 32);
  Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50));
  image->SetSprite(&sprite);
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25F);
  // A quarter of 100 is 25, so the fill runs from the left edge at -50 to -25. From origin 1 it
  // starts at the right edge, and its left side is at 50 - 25 = 25.
  EXPECT_EQ(image->Mesh().Vertices()[2].position, Vector3(-25, 25, 0));
  image->SetFillOrigin(1);
  EXPECT_EQ(image->Mesh().Vertices()[0].position, Vector3(25, -25, 0));
  // A negative amount is clamped to 0, and an empty fill gives no vertices at all rather than a
  // quad without width.
  image->SetFillAmount(-3);
  EXPECT_EQ(image->FillAmount(), 0);
  EXPECT_EQ(image->Mesh().CurrentVertCount(), 0);

  // The fill is still 0 here, so the native and preferred sizes must come from the sprite and not
  // from what is drawn.
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(64, 32));
  EXPECT_EQ(image->PreferredWidth(), 64);
}

TEST_F(GraphicTest, NativeSizeFollowsTheOverrideSpriteUntilItIsCleared) {
  auto* canvas = MakeCanvas("Canvas");
  engine::Sprite icon("icon", 64, 32);
  engine::Sprite card("card", 300, 420);
  Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(512, 512));
  image->SetSprite(&icon);
  image->SetOverrideSprite(&card);
  EXPECT_EQ(image->ActiveSprite(), &card);
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(300, 420));
  // Clearing the override brings back the icon, so the override must not have replaced the sprite
  // set before it.
  image->SetOverrideSprite(nullptr);
  EXPECT_EQ(image->ActiveSprite(), &icon);
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(64, 32));
}

TEST_F(GraphicTest, RendererTintFadesOnItsClock) {
  auto* canvas = MakeCanvas("Canvas");
  Image* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50));
  image->CrossFadeColor(engine::Color(0, 0, 0, 0), 0.5F, true, false);
  Step(15, 1.0F / 60);  // a quarter second
  engine::Color mid = image->CanvasRendererColor();
  // Half of the 0.5 seconds has passed, so red is halfway from 1 to 0.
  EXPECT_NEAR(mid.r, 0.5F, 1e-3);
  EXPECT_EQ(mid.a, 1);  // alpha left out
  // Runs to 0.75 seconds, past the end of the fade, where the tint must rest on its target and not
  // overshoot.
  Step(30, 1.0F / 60);
  EXPECT_NEAR(image->CanvasRendererColor().r, 0, 1e-6);
  EXPECT_EQ(image->GetColor(), engine::Color::white);  // the graphic's own colour is untouched
}

TEST(TextMeasureTest, AdvancesAreHalfTheFontSizeAndWholeForWideCharacters) {
  struct Case {
    std::string text;
    bool rich;
    float width;
  };
  const Case cases[] = {
      {"abcd", true, 40},              // 4 x 10
      {"日本", true, 40},               // 2 x 20
      {"ＡA", true, 30},                // a full-width letter is wide
      {"<b>ab</b>", true, 20},         // tags take no room
      {"<b>ab</b>", false, 90},        // shown as they are
      {"<blink>", true, 70},           // not a rich-text tag
      {"ab\nabcdef", true, 60},        // the longest line
  };
  for (const Case& c : cases) {
    // Tags are dropped before lines are split and measured. With rich text off, the nine
    // characters of "<b>ab</b>" count in full, 9 x 10 = 90.
    auto visible = Text::VisibleCharacters(c.text, c.rich);
    float widest = 0;
    // A width of 0 sets no wrap limit here, so only the newline splits text: "ab" is 20 wide,
    // "abcdef" 60.
    for (const auto& line : Text::Lines(visible, 20, 0)) widest = std::max(widest, Text::LineWidth(line, 20));
    EXPECT_EQ(widest, c.width) << c.text;
  }
}

TEST_F(GraphicTest, TextPreferredSizeWrapsAtTheRectWidth) {
  auto* canvas = MakeCanvas("Canvas");
  auto* rt = engine::RectTransform::Create("Label", canvas->GetTransform());
  rt->SetSizeDelta(Vector2(50, 100));
  auto* text = rt->GetSceneObject()->AddComponent<Text>();
  text->SetFontSize(10);
  text->SetText("abcdefghijkl");  // 12 x 5 = 60 wide
  // The preferred width ignores wrapping and may exceed the rectangle's 50. The height does count
  // wrapped lines, here 10 and 2 characters, so two lines of 10.
  EXPECT_EQ(text->PreferredWidth(), 60);
  EXPECT_EQ(text->PreferredHeight(), 20);  // wraps after 10 characters
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->PreferredHeight(), 10);
  text->SetText("a b");
  EXPECT_EQ(text->Mesh().CurrentVertCount(), 8);  // the space has no quad
}

TEST(TextMeasureTest, MalformedUtf8BecomesReplacementCharacters) {
  // The byte ff cannot occur in UTF-8, and e3 opens a three-byte sequence that ends early. Each of
  // the three bad bytes gets its own replacement character, so the cut-off pair gives two, not
  // one.
  auto visible = Text::VisibleCharacters(std::string("a\xff\xe3\x81", 4), false);
  EXPECT_EQ(visible, (std::u32string{U'a', U'\uFFFD', U'\uFFFD', U'\uFFFD'}));
}

}  // namespace
