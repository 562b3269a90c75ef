/*
 * Checks FileUtil against real files in a temporary folder: guessing the encoding from the first
 * bytes, reading text and lines as UTF-8 whatever the file held, and writing with or without a
 * byte order mark. Write puts exact bytes on disk, so the reading tests do not depend on the
 * writing code. Failures show up as return values, such as the given default, an empty result or
 * false.
 */
#include "chara/dynamics/FileUtil.h"

#include <gtest/gtest.h>

#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::FileUtil;
using Encoding = FileUtil::Encoding;

class FileUtilTest : public ::testing::Test {
 protected:
  // Takes a std::string and not a C string, since UTF-16 samples contain zero bytes; such callers
  // pass the length explicitly.
  std::string Write(const std::string& name, const std::string& bytes) {
    const auto path = folder.Path() / name;
    test_support::WriteText(path, bytes);
    return path.string();
  }
  test_support::TempFolder folder;
};

TEST_F(FileUtilTest, DetectsEncodingFromTheFirstBytes) {
  struct Case {
    std::string bytes;
    Encoding expected;
  };
  // Literals such as the first are split because A after a hex escape would be read as another hex
  // digit. FF FE 00 00 is also the UTF-32 little-endian mark, but it counts as UTF-16 here. The
  // fallback passed below is Utf16BE, so a Utf8 result proves that a header matched.
  const Case cases[] = {
      {"\xEF\xBB\xBF" "A", Encoding::Utf8},
      {"\xFF\xFE", Encoding::Utf16LE},
      {std::string("\xFF\xFE\0\0", 4), Encoding::Utf16LE},
      {"\xFE\xFF", Encoding::Utf16BE},
      {"<?xml version", Encoding::Utf8},
      {std::string("<\0a\0", 4), Encoding::Utf16LE},
      {"<", Encoding::Utf16LE},  // the missing second byte reads as 0
      {std::string("\0<\0a", 4), Encoding::Utf16BE},
      {"<a>", Encoding::Utf16BE},  // no header matches: the default
      {"", Encoding::Utf16BE},
  };
  for (const Case& c : cases) {
    const std::string path = Write("f.txt", c.bytes);
    EXPECT_EQ(FileUtil::TryToDetectEncoding(path, Encoding::Utf16BE), c.expected) << c.bytes;
  }
  EXPECT_EQ(FileUtil::TryToDetectEncoding((folder.Path() / "missing").string(), Encoding::Utf16LE), Encoding::Utf16LE);
  EXPECT_EQ(FileUtil::TryToDetectEncoding((folder.Path() / "missing").string()), Encoding::Utf8);
}

TEST_F(FileUtilTest, ReadsTextWithoutItsMark) {
  EXPECT_EQ(FileUtil::ReadAllText(Write("bom.txt", "\xEF\xBB\xBF" "A")), "A");
  // After the mark come 41 00 and E9 00, the code points U+0041 and U+00E9; the latter becomes the
  // two bytes C3 A9 in UTF-8.
  EXPECT_EQ(FileUtil::ReadAllText(Write("le.txt", std::string("\xFF\xFE" "A\0\xE9\0", 6))), "A\xC3\xA9");
  // Big-endian without a mark, found by its leading less-than sign.
  EXPECT_EQ(FileUtil::ReadAllText(Write("be.txt", std::string("\0<\0b\0>", 6))), "<b>");
  EXPECT_EQ(FileUtil::ReadAllText(Write("plain.txt", "caf\xC3\xA9")), "caf\xC3\xA9");
  // FF cannot occur in UTF-8, so it is replaced by U+FFFD, the bytes EF BF BD, and reading goes on
  // behind it.
  EXPECT_EQ(FileUtil::ReadAllText(Write("bad.txt", "a\xFF" "b")), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(FileUtil::ReadAllText((folder.Path() / "missing").string()), "");
  EXPECT_EQ(FileUtil::ReadAllText(folder.Path().string()), "");
}

// CRLF, LF and a lone CR each end one line, and an end at the very end of the text adds no empty
// line. Blank lines in front of text are kept.
TEST_F(FileUtilTest, ReadsLines) {
  const std::string path = Write("lines.txt", "a\r\nb\nc\rd\r\n");
  EXPECT_EQ(FileUtil::ReadAllLines(path), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(FileUtil::ReadAllLines(Write("blank.txt", "\n\nx")), (std::vector<std::string>{"", "", "x"}));
  EXPECT_TRUE(FileUtil::ReadAllLines((folder.Path() / "missing").string()).empty());
}

TEST_F(FileUtilTest, FirstBytes) {
  const std::string path = Write("short.bin", "\x01\x02");
  // The result has the requested length, filled up with zeros, so a caller cannot tell a short or
  // missing file from one that holds zeros.
  EXPECT_EQ(FileUtil::ReadFirstBytesOfFile(path, 4), (std::vector<std::uint8_t>{1, 2, 0, 0}));
  EXPECT_EQ(FileUtil::ReadFirstBytesOfFile((folder.Path() / "missing").string(), 3), (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_TRUE(FileUtil::ReadFirstBytesOfFile(path, -1).empty());

  const std::vector<std::uint8_t> buffer{1, 2};
  const std::vector<std::uint8_t> longer{1, 2, 3};
  // An empty header matches anything, while one longer than the buffer is a plain mismatch and
  // must not read past its end.
  EXPECT_TRUE(FileUtil::CheckIfBufferStartsWithHeader(buffer, {}));
  EXPECT_TRUE(FileUtil::CheckIfBufferStartsWithHeader(buffer, std::vector<std::uint8_t>{1}));
  EXPECT_FALSE(FileUtil::CheckIfBufferStartsWithHeader(buffer, longer));
  EXPECT_FALSE(FileUtil::CheckIfBufferStartsWithHeader(buffer, std::vector<std::uint8_t>{2}));
}

TEST_F(FileUtilTest, WritesWithoutAMarkUnlessAnEncodingIsGiven) {
  const std::string path = (folder.Path() / "out.txt").string();
  ASSERT_TRUE(FileUtil::WriteAllText(path, "A\xC3\xA9"));
  EXPECT_EQ(test_support::ReadAll(path), "A\xC3\xA9");
  ASSERT_TRUE(FileUtil::WriteAllText(path, "B"));  // replaced, not appended
  EXPECT_EQ(test_support::ReadAll(path), "B");
  ASSERT_TRUE(FileUtil::WriteAllText(path, "A", Encoding::Utf16LE));
  EXPECT_EQ(test_support::ReadAll(path), std::string("\xFF\xFE" "A\0", 4));
  EXPECT_EQ(FileUtil::ReadAllText(path), "A");
  // U+1F600 lies above FFFF and needs a surrogate pair: minus 10000 hex it is F600, whose upper
  // ten bits give D83D and lower ten DE00, high byte first.
  ASSERT_TRUE(FileUtil::WriteAllText(path, "\xF0\x9F\x98\x80", Encoding::Utf16BE));
  EXPECT_EQ(test_support::ReadAll(path), std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6));
  EXPECT_EQ(FileUtil::ReadAllText(path), "\xF0\x9F\x98\x80");

  // Parent folders are not created, so a path into a missing one fails like a folder or an empty
  // path does.
  EXPECT_FALSE(FileUtil::WriteAllText((folder.Path() / "no" / "such" / "x.txt").string(), "x"));
  EXPECT_FALSE(FileUtil::WriteAllText(folder.Path().string(), "x"));
  EXPECT_FALSE(FileUtil::WriteAllText("", "x"));
}

}  // namespace
