/*
 * Reads "key<separator>text" lines into a shared table and looks texts up in it. ParseFromText
 * starts with an empty table and hands the text to AddEntriesFromText, which can be called again
 * to add more.
 */
#include "chara/dynamics/LocalizationMap.h"

#include "platform/text/TextOps.h"
#include "platform/text/Utf8Decoder.h"

namespace Corvel {

LocalizationMap LocalizationMap::ParseFromText(std::string_view sourceText, char32_t separator) {
  LocalizationMap localizer(std::make_shared<Map>());
  localizer.AddEntriesFromText(sourceText, separator);
  return localizer;
}

std::string LocalizationMap::Item(std::string_view key) const {
  if (map) {
    auto it = map->find(std::string(key));
    if (it != map->end()) return it->second;
  }
  return "<" + std::string(key) + ">";
}

void LocalizationMap::AddEntriesFromText(std::string_view sourceText, char32_t separator) {
  if (!map) map = std::make_shared<Map>();
  std::string mark;
  platform::text::AppendUtf8(mark, separator);
  std::size_t start = 0;
  // The loop runs one past the last character so that a final line without a line break is still
  // stored. A "\r\n" pair yields an extra empty line, which holds no separator and is skipped.
  for (std::size_t i = 0; i <= sourceText.size(); ++i) {
    if (i < sourceText.size() && sourceText[i] != '\n' && sourceText[i] != '\r') continue;
    const std::string_view line = platform::text::Trim(sourceText.substr(start, i - start));
    start = i + 1;
    // The first separator splits the line: with '=', "a=b=c" gives key "a" and text "b=c".
    const std::size_t at = line.find(mark);
    if (at == std::string_view::npos) continue;
    const std::string_view key = platform::text::Trim(line.substr(0, at));
    const std::string_view text = platform::text::Trim(line.substr(at + mark.size()));
    if (key.empty() || text.empty()) continue;
    (*map)[std::string(key)] = std::string(text);
  }
}

}  // namespace Corvel
