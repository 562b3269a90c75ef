#pragma once
#include <string>
#include <string_view>

namespace BaseSystem::UI {

// Turns label keys of mapped texts into the texts to show.
class ITextMapper {
 public:
  virtual ~ITextMapper() = default;
  virtual bool IsExist(std::string_view key) const = 0;
  virtual std::string GetStringByKey(std::string_view key) const = 0;
};

}  // namespace BaseSystem::UI
