#pragma once
// The localizer for tools that want no table: every key stands for itself.
#include "chara/dynamics/ILocalizer.h"

namespace Corvel {

class NullLocalizer : public ILocalizer {
 public:
  std::string Item(std::string_view key) const override { return std::string(key); }
  void AddEntriesFromText(std::string_view /*sourceText*/, char32_t /*separator*/) override {}
};

}  // namespace Corvel
