/*
 * Checks pixel reads and writes on textures held in CPU memory, the copy out of the active render
 * texture, and PNG encoding. Pixel lists run row by row, so index x + y * width is the pixel at
 * (x, y). Coordinates outside the picture are tolerated, while lists of the wrong size are
 * refused. The PNG test decodes the encoded bytes again and compares them with the input list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "platform/image/PngEncoder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PngDecode.h"

namespace engine {
namespace {

class TexturePixelsTest : public testing::EngineTest {};

TEST_F(TexturePixelsTest, PixelsStartClearAndAreSetWholeOrOneByOne) {
  Texture2D texture(2, 2, TextureFormat::RGBA32, false);
  EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(4, Color32()));
  const std::vector<Color32> four{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  EXPECT_TRUE(texture.SetPixels32(four));
  EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));  // not the picture's size
  // The refused list of three must leave the earlier four pixels in place.
  EXPECT_EQ(texture.GetPixels32(), four);
  EXPECT_EQ(texture.GetPixel32(0, 1), Color32(9, 10, 11, 12));  // rows from the bottom
  texture.SetPixel32(1, 1, {255, 255, 255, 255});
  texture.SetPixel32(2, 0, {255, 0, 0, 255});  // outside: ignored
  EXPECT_EQ(texture.GetPixel32(1, 1), Color32(255, 255, 255, 255));
  EXPECT_EQ(texture.GetPixel32(-1, 0), Color32());
  texture.Apply(false, false);
  EXPECT_EQ(texture.ApplyCount(), 1);
  EXPECT_EQ(texture.MipmapCount(), 1);
  // The chain halves down to one pixel: 8x4, 4x2, 2x1, 1x1, hence four levels.
  EXPECT_EQ(Texture2D(8, 4, TextureFormat::ARGB32, true).MipmapCount(), 4);
}

TEST_F(TexturePixelsTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
  RenderTexture target(3, 2, 24);
  target.SetPixel32(2, 1, {10, 20, 30, 200});
  Texture2D copy(3, 2, TextureFormat::ARGB32, false);
  EXPECT_FALSE(copy.ReadPixels(Rect(0, 0, 3, 2), 0, 0, false));  // the screen holds no CPU pixels
  RenderTexture::SetActive(&target);
  // Source x starts at 1, so source (2, 1) lands at (1, 1) in the copy. Column 2 of the copy would
  // need source column 3, which a target three wide does not have, so it reads clear.
  EXPECT_TRUE(copy.ReadPixels(Rect(1, 0, 3, 2), 0, 0, false));  // one column runs past the source
  EXPECT_EQ(copy.GetPixel32(1, 1), Color32(10, 20, 30, 200));
  EXPECT_EQ(copy.GetPixel32(2, 1), Color32());
}

TEST_F(TexturePixelsTest, TheActiveTargetReadsNullOnceDestroyed) {
  auto target = std::make_unique<RenderTexture>(1, 1, 0);
  RenderTexture::SetActive(target.get());
  EXPECT_EQ(RenderTexture::Active(), target.get());
  // The unique_ptr still owns the memory here, so Active() has to go by the destroyed state.
  DestroyImmediate(target.get());
  EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(TexturePixelsTest, PngEncodingKeepsEveryPixelAndTheRowOrder) {
  // The blue pixel has zero alpha, so an encoder that multiplied colour by alpha would lose it and
  // fail the comparison.
  const std::vector<Color32> pixels{{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4},
                                    {9, 9, 9, 9},     {200, 100, 50, 25}};
  const auto png = platform::image::EncodePng(3, 2, pixels);
  ASSERT_TRUE(png);
  // A PNG signature is eight bytes with the letters from index 1 on, so the size is asserted
  // before a byte is read.
  ASSERT_GE(png->size(), 8u);
  EXPECT_EQ((*png)[1], 'P');
  const auto decoded = testing::DecodePng(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->pixels, pixels);
}

TEST_F(TexturePixelsTest, PngEncodingRefusesASizeThatDoesNotFitThePixels) {
  EXPECT_FALSE(platform::image::EncodePng(0, 1, {}));
  EXPECT_FALSE(platform::image::EncodePng(2, 2, std::vector<Color32>(3)));
}

}  // namespace
}  // namespace engine
