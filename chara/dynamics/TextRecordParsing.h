#pragma once
// Line-oriented records of the kit's text files: each line trimmed, split at separator
// characters into trimmed items, with a whole-line comment prefix; typed getters on the items.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Corvel {

class TextRecordParsing {
 public:
  class Record {
   public:
    Record() = default;
    explicit Record(std::vector<std::string> items) : items(std::move(items)) {}

    int Count() const { return static_cast<int>(items.size()); }
    const std::vector<std::string>& Items() const { return items; }
    std::string GetString(int index) const { return TextRecordParsing::GetString(items, index); }
    bool GetBool(int index) const { return TextRecordParsing::GetBool(items, index); }
    bool TryGetInt(int index, std::int32_t& value) const { return TextRecordParsing::GetInt(items, index, value); }
    bool TryGetFloat(int index, float& value) const { return TextRecordParsing::GetFloat(items, index, value); }
    bool TryGetVector3(int startIndex, engine::Vector3& value) const {
      return TextRecordParsing::GetVector3(items, startIndex, value);
    }

   private:
    std::vector<std::string> items;
  };

  // Empty when the file cannot be read.
  static std::vector<Record> ParseTextRecordsFromFile(const std::string& sourcePath, std::string_view entrySeparators,
                                                      std::string_view commentPrefix);
  // Splits at every line feed and every carriage return (so CR LF leaves an empty line between).
  static std::vector<Record> ParseTextRecordsFromText(std::string_view sourceText, std::string_view entrySeparators,
                                                      std::string_view commentPrefix);
  static std::vector<Record> ParseTextRecordsFromLines(const std::vector<std::string>& sourceLines,
                                                       std::string_view entrySeparators, std::string_view commentPrefix);
  static bool LineIsCommentedOut(std::string_view trimmedLine, std::string_view commentPrefix);

  // The item, or the empty text outside the list.
  static std::string GetString(const std::vector<std::string>& items, int index);
  // False for an empty item, "0" or "false" (trimmed, any case) and outside the list.
  static bool GetBool(const std::vector<std::string>& items, int index);
  static bool GetInt(const std::vector<std::string>& items, int index, std::int32_t& value);
  static bool GetFloat(const std::vector<std::string>& items, int index, float& value);
  // Items startIndex..startIndex+2 as x, y, z.
  static bool GetVector3(const std::vector<std::string>& items, int startIndex, engine::Vector3& value);

  // The kit's number rules: optional blanks, an optional sign, decimal digits (a real number
  // also a fraction and an exponent). Out of range or malformed fails and leaves `value` as it is.
  static bool TryParseInt(std::string_view text, std::int32_t& value);
  static bool TryParseFloat(std::string_view text, float& value);
};

}  // namespace Corvel
