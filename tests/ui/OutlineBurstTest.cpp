#include "ui/OutlineBurst.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/OutlineBurstParams.h"

namespace {

using BaseSystem::UI::OutlineBurst;
using engine::Color;
using engine::UIVertex;
using engine::Vector2;

class OutlineBurstTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = MakeImage("Label", MakeCanvas("Canvas")->GetTransform(), Vector2(20, 10));
    plainCount = static_cast<int>(Stream().size());
    outline = image->GetSceneObject()->AddComponent<OutlineBurst>();
  }
  std::vector<UIVertex> Stream() {
    image->SetVerticesDirty();
    std::vector<UIVertex> stream;
    image->Mesh().GetUIVertexStream(stream);
    return stream;
  }
  engine::Image* image = nullptr;
  OutlineBurst* outline = nullptr;
  int plainCount = 0;
};

TEST_F(OutlineBurstTest, ARingOfEightCopiesSitsBeneathTheElement) {
  const std::vector<UIVertex> plain = [&] {
    outline->SetEnabled(false);
    auto s = Stream();
    outline->SetEnabled(true);
    return s;
  }();
  outline->effectParam = {{.count = 8, .degree = 0, .offset = {0, 0}, .color = Color::white, .distance = 2}};
  const std::vector<UIVertex> stream = Stream();
  const size_t n = plain.size();
  ASSERT_EQ(stream.size(), 9 * n);
  for (size_t k = 0; k < 8; ++k) {
    const double angle = k * 2 * 3.14159265358979 / 8;
    for (size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(stream[k * n + i].position.x, plain[i].position.x + 2 * std::cos(angle), 1e-4);
      EXPECT_NEAR(stream[k * n + i].position.y, plain[i].position.y + 2 * std::sin(angle), 1e-4);
    }
  }
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(stream[8 * n + i].position, plain[i].position);  // the element stays last
}

TEST_F(OutlineBurstTest, EmptyRingsAddNothing) {
  outline->effectParam = {{.count = 4, .distance = 1}, {.count = 0, .distance = 3}, {}};
  EXPECT_EQ(static_cast<int>(Stream().size()), 5 * plainCount);
}

TEST_F(OutlineBurstTest, CopiesTakeTheTintTimesTheVertexAlpha) {
  struct Case {
    uint8_t vertexAlpha;
    Color tint;
    uint8_t copyAlpha;
  } cases[] = {{128, Color(1, 0, 0, 1), 128}, {0, Color(1, 0, 0, 1), 0}, {255, Color(0, 0, 1, 0.5F), 128}, {51, Color(0, 1, 0, 0.5F), 25}};
  for (const Case& c : cases) {
    image->SetColor(Color(1, 1, 1, c.vertexAlpha / 255.0F));
    outline->effectParam = {{.count = 1, .color = c.tint, .distance = 1}};
    const std::vector<UIVertex> stream = Stream();
    const engine::Color32 tint(c.tint);
    EXPECT_EQ(stream.front().color.a, c.copyAlpha) << int(c.vertexAlpha);
    EXPECT_EQ(stream.front().color.r, tint.r);
    EXPECT_EQ(stream.back().color.a, c.vertexAlpha);
  }
}

TEST_F(OutlineBurstTest, NamedLooksComeFromTheSharedAsset) {
  ASSERT_NE(BaseSystem::UI::OutlineBurstParams::data(), nullptr);
  outline->SetEffectParams("TabOn");
  ASSERT_FALSE(outline->effectParam.empty());
  EXPECT_GT(static_cast<int>(Stream().size()), plainCount);
  outline->SetEffectParams("NoSuchLook");
  EXPECT_TRUE(outline->effectParam.empty());
  EXPECT_EQ(static_cast<int>(Stream().size()), plainCount);
}

}  // namespace
