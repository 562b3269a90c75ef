/*
 * Checks trimming, case mapping, UTF-8 decoding and UTF-16 conversion against exact byte strings,
 * written as escapes so that the source encoding plays no part. Ill-formed input is included
 * throughout: trimming and case mapping keep stray bytes, while decoding turns them into
 * replacement characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextEncoding.h"
#include "platform/text/TextOps.h"
#include "platform/text/Utf8Decoder.h"

namespace platform::text {
namespace {

// A view of the string's bytes without a copy, so the string must outlive the call that reads it.
std::span<const std::uint8_t> B(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// U+FFFD, the replacement character, in UTF-8.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(TextOpsTest, TrimTakesEveryWhiteSpace) {
  EXPECT_EQ(Trim(" \t\r\n a b \v\f"), "a b");
  EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");           // no-break and ideographic spaces
  EXPECT_EQ(Trim("\xE2\x80\xA8x\xC2\x85"), "x");           // line separator, next line
  EXPECT_EQ(Trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");       // a zero-width space is not white space
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");               // stray bytes are kept
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
}

TEST(TextOpsTest, InvariantCase) {
  EXPECT_EQ(ToLowerInvariant("FALSE \xC3\x89T\xC3\x89"), "false \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(ToUpperInvariant("head\xC3\xA9"), "HEAD\xC3\x89");
  // The literal is split because B is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(ToLowerInvariant("A\xFF" "B"), "a\xFF" "b");
}

TEST(Utf8DecoderTest, IllFormedPartsBecomeReplacements) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\x80", kFffd},
      {"\xC0\xAF", kFffd + kFffd},             // overlong lead: each byte alone
      {"\xE3\x81" "a", kFffd + "a"},           // a cut sequence is one replacement
      {"\xED\xA0\x80", kFffd + kFffd + kFffd}, // an encoded surrogate
      {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xE3\x81", kFffd},                     // flushed at the end
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(B(c.in)), c.out);
}

TEST(Utf8DecoderTest, HoldsASequenceCutBetweenPieces) {
  Utf8Decoder decoder;
  std::string out;
  decoder.Decode(B("a\xF0\x9F"), out);
  EXPECT_EQ(out, "a");
  // Two bytes of a four-byte sequence are held back instead of being replaced, since the rest may
  // follow in the next piece.
  EXPECT_EQ(decoder.PendingBytes(), 2u);
  decoder.Decode(B("\x98"), out);
  decoder.Decode(B("\x80" "b"), out);
  EXPECT_EQ(out, "a\xF0\x9F\x98\x80" "b");
  decoder.Decode(B("\xE3"), out);
  // Drops the held lead byte, so no replacement appears before the c.
  decoder.Reset();
  decoder.Decode(B("c"), out);
  EXPECT_EQ(out, "a\xF0\x9F\x98\x80" "bc");
}

TEST(TextEncodingTest, Utf16BothWays) {
  const std::string text = "A\xC3\xA9\xF0\x9F\x98\x80";
  // U+1F600 becomes the pair D83D DE00, low byte first here. The length is given because the text
  // contains zero bytes.
  EXPECT_EQ(EncodeText(text, TextEncoding::Utf16LE), std::string("A\0\xE9\0\x3D\xD8\x00\xDE", 8));
  EXPECT_EQ(EncodeText(text, TextEncoding::Utf16BE, true), std::string("\xFE\xFF\0A\0\xE9\xD8\x3D\xDE\x00", 10));
  for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
    EXPECT_EQ(DecodeText(B(EncodeText(text, e, true)), e), text);
    EXPECT_EQ(DecodeText(B(EncodeText(text, e, false)), e), text);
  }
  // An unpaired surrogate and an odd last byte.
  EXPECT_EQ(DecodeText(B(std::string("\x00\xD8" "A\0" "B", 5)), TextEncoding::Utf16LE), kFffd + "A" + kFffd);
  // The mark is kept when asked.
  EXPECT_EQ(DecodeText(B("\xEF\xBB\xBF" "x"), TextEncoding::Utf8, false), "\xEF\xBB\xBF" "x");
}

}  // namespace
}  // namespace platform::text
