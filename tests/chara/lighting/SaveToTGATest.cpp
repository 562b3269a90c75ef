/*
 * Checks the bytes of uncompressed 32-bit TGA images and the way they reach the disk. The
 * in-memory tests build an image from a colour list or a texture and look at fixed offsets: 18
 * header bytes, then four bytes for each colour. Failures come back as a result holding an error
 * kind, a parameter name and a message, and the file test expects the same kind of result from the
 * writer.
 */
#include "chara/lighting/SaveToTGA.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/rendering/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::SaveToTGA;
using engine::Color32;

class SaveToTGATest : public engine::testing::EngineTest {};

TEST_F(SaveToTGATest, OneRedPixelGivesTheKnownBytes) {
  const std::vector<Color32> red{{255, 0, 0, 255}};
  const SaveToTGA::Result result = SaveToTGA::BuildTGAData(1, 1, &red);
  ASSERT_TRUE(result.Ok());
  // Byte 2 is the image type, 2 for uncompressed true colour. Bytes 12 to 15 hold width and
  // height, low byte first, and byte 16 the 32 bits per pixel. The last four are the red pixel as
  // blue, green, red, alpha.
  EXPECT_EQ(result.bytes, (std::vector<std::uint8_t>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 32, 0, 0, 0, 255, 255}));
}

TEST_F(SaveToTGATest, ArgumentsAreCheckedInOrderWithTheirMessages) {
  const std::vector<Color32> four(4);
  const std::vector<Color32> three(3);
  struct Case {
    int width;
    int height;
    const std::vector<Color32>* colors;
    SaveToTGA::ErrorKind error;
    const char* parameter;
    const char* message;
  };
  // The third case has a bad height and null colours together, and the height must be the one
  // reported. The last needs 2 * 2 = 4 colours and has 3.
  const Case cases[] = {
      {0, 1, &four, SaveToTGA::ErrorKind::OutOfRange, "width", "width must be between 1 and 32767"},
      {32768, 1, &four, SaveToTGA::ErrorKind::OutOfRange, "width", "width must be between 1 and 32767"},
      {1, 0, nullptr, SaveToTGA::ErrorKind::OutOfRange, "height", "height must be must be between 1 and 32767"},
      {1, 1, nullptr, SaveToTGA::ErrorKind::MissingArgument, "colors", "Value cannot be null."},
      {2, 2, &three, SaveToTGA::ErrorKind::InvalidArgument, "colors",
       "colors must contain a number of entries greater than or equal to width times height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const SaveToTGA::Result result = SaveToTGA::BuildTGAData(c.width, c.height, c.colors);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.parameter, c.parameter);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST_F(SaveToTGATest, TheLargestWidthPassesAndEveryGivenColourIsWritten) {
  const std::vector<Color32> wide(32767);
  const SaveToTGA::Result widest = SaveToTGA::BuildTGAData(32767, 1, &wide);
  ASSERT_TRUE(widest.Ok());
  // 32767 is 0x7FFF, stored low byte first.
  EXPECT_EQ(widest.bytes[12], 0xFF);
  EXPECT_EQ(widest.bytes[13], 0x7F);
  const std::vector<Color32> five{{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {10, 20, 30, 40}};
  const SaveToTGA::Result result = SaveToTGA::BuildTGAData(2, 2, &five);
  // All five colours are written although 2x2 needs four: 5 * 4 = 20 bytes after the header.
  ASSERT_EQ(result.bytes.size(), 18u + 20u);
  EXPECT_EQ((std::vector<std::uint8_t>(result.bytes.begin() + 18, result.bytes.begin() + 22)),
            (std::vector<std::uint8_t>{3, 2, 1, 4}));  // blue, green, red, alpha
  EXPECT_EQ((std::vector<std::uint8_t>(result.bytes.end() - 4, result.bytes.end())),
            (std::vector<std::uint8_t>{30, 20, 10, 40}));
}

TEST_F(SaveToTGATest, ATextureIsWrittenFromItsPixelsAndAMissingOneIsRefused) {
  engine::Texture2D texture(2, 1, engine::TextureFormat::RGBA32, false);
  texture.SetPixel32(1, 0, {9, 8, 7, 6});
  const SaveToTGA::Result result = SaveToTGA::BuildTGAData(&texture);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.bytes.size(), 26u);
  // Pixel 1 starts at 18 + 4 = 22, and blue comes first, hence 7.
  EXPECT_EQ(result.bytes[22], 7);
  const SaveToTGA::Result missing = SaveToTGA::BuildTGAData(static_cast<const engine::Texture*>(nullptr));
  EXPECT_EQ(missing.parameter, "texture");
}

TEST_F(SaveToTGATest, FilesAreReplacedAndAClimbingPathOrAFailedWriteIsReported) {
  const auto folder = std::filesystem::temp_directory_path() / "tga_writer_test";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "frame.tga").string();
  // The temporary stream closes at the end of the statement, so the old text is on disk before the
  // image is written. At 39 bytes it is longer than the 22 of the image, so a write that did not
  // truncate would show in the size.
  std::ofstream(path) << "an older and longer file than the image";
  const std::vector<Color32> red{{255, 0, 0, 255}};
  EXPECT_TRUE(SaveToTGA::WriteTGAFile(path, 1, 1, &red).Ok());
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), {}).size(), 22u);

  // The parent folder exists, so only a check of the path itself can make this fail. The next
  // expectation makes sure that nothing was written there.
  const SaveToTGA::Result climbing = SaveToTGA::WriteTGAFile((folder / ".." / "frame.tga").string(), 1, 1, &red);
  EXPECT_EQ(climbing.error, SaveToTGA::ErrorKind::WriteFailed);
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "frame.tga"));
  EXPECT_EQ(SaveToTGA::WriteTGAFile((folder / "no_such" / "frame.tga").string(), 1, 1, &red).error,
            SaveToTGA::ErrorKind::WriteFailed);
  // Bad arguments keep their own error kind when they come through the file writer.
  EXPECT_EQ(SaveToTGA::WriteTGAFile(path, 0, 1, &red).error, SaveToTGA::ErrorKind::OutOfRange);
  std::filesystem::remove_all(folder);
}

}  // namespace
