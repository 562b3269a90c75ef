#pragma once
// A cursor over brace-structured text: words split by white space, double-quoted words,
// numbers, 3D vectors, "name count {" blocks and the header line of the legacy text
// animations. The position is a byte offset into the UTF-8 text. A word that starts like a
// number but is not one makes the read fail (an empty optional, or false from the block and
// header readers); every read moves past what it consumed, also when it fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Corvel {

class CustomTextParser {
 public:
  CustomTextParser() = default;
  explicit CustomTextParser(std::string text) { SetSource(std::move(text)); }

  void SetSource(std::string text);
  void Clear();
  std::int32_t TextIndex() const { return textIndex; }
  void SetTextIndex(std::int32_t index) { textIndex = index; }
  const std::string& SourceText() const { return sourceText; }

  bool SkipWhitespace() { return SkipWhitespace(sourceText, textIndex); }
  std::string GetNextWord() { return GetNextWord(sourceText, textIndex); }
  std::string GetNextQuotedWord() { return GetNextQuotedWord(sourceText, textIndex); }
  std::optional<std::int32_t> GetNextInt() { return GetNextInt(sourceText, textIndex); }
  std::optional<float> GetNextFloat() { return GetNextFloat(sourceText, textIndex); }

  // Whether the position is still inside the text after the white space.
  static bool SkipWhitespace(std::string_view text, std::int32_t& position);
  // The characters up to the next white space; empty at the end of the text.
  static std::string GetNextWord(std::string_view text, std::int32_t& position);
  // A "..." word (no escapes; an unclosed one runs to the end), or a plain word.
  static std::string GetNextQuotedWord(std::string_view text, std::int32_t& position);
  // 0 for a word that does not start with a digit or '-'; empty for a malformed number.
  static std::optional<std::int32_t> GetNextInt(std::string_view text, std::int32_t& position);
  static std::optional<float> GetNextFloat(std::string_view text, std::int32_t& position);

  std::optional<engine::Vector3> GetNextVector3();
  bool SkipNextOpenBrace();
  bool SkipNextCloseBrace();
  // "name count {".
  bool ReadBlockCount(std::string_view inBlockName, std::int32_t& outCount);
  // "name {".
  bool ReadBlockHeader(std::string_view inBlockName);
  // "name count { x y z ... }"; `outVerts` is set only on success.
  bool ReadVectorList(std::string_view inBlockName, std::optional<std::vector<engine::Vector3>>& outVerts);
  // name "<anim>" duration <frames> frameRate <rate>; outputs 0 and 30 unless it succeeds.
  bool ReadAnimHeader(std::string_view inName, std::int32_t& outFrameCount, float& outFrameRate);

 private:
  std::string sourceText;
  std::int32_t textIndex = 0;
};

}  // namespace Corvel
