#pragma once
// Turns a text key of the kit's tools into the text of the current language.
#include <string>
#include <string_view>

namespace Corvel {

class ILocalizer {
 public:
  virtual ~ILocalizer() = default;
  // The text of a key (the indexer).
  virtual std::string Item(std::string_view key) const = 0;
  // Adds the "key<separator>text" lines of a table text.
  virtual void AddEntriesFromText(std::string_view sourceText, char32_t separator) = 0;
};

}  // namespace Corvel
