#pragma once
// A localizer over a key-to-text table read from "key<separator>text" lines.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "chara/dynamics/ILocalizer.h"

namespace Corvel {

class LocalizationMap : public ILocalizer {
 public:
  using Map = std::unordered_map<std::string, std::string>;

  // The map is shared, not copied; it may be null.
  explicit LocalizationMap(std::shared_ptr<Map> inMap) : map(std::move(inMap)) {}

  static LocalizationMap ParseFromText(std::string_view sourceText, char32_t separator);

  // "<key>" for a key the table does not hold.
  std::string Item(std::string_view key) const override;
  // Later lines replace earlier ones; lines without a key or a text are ignored.
  void AddEntriesFromText(std::string_view sourceText, char32_t separator) override;

 private:
  std::shared_ptr<Map> map;
};

}  // namespace Corvel
