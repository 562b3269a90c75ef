#pragma once
#include <optional>
#include <typeindex>

namespace foundation {

// Inspector annotation: edits an integer field as a bit mask of an enumeration.
class MaskFieldAttribute {
 public:
  MaskFieldAttribute() = default;
  explicit MaskFieldAttribute(std::type_index type) : type_(type) {}

  const std::optional<std::type_index>& Type() const { return type_; }

 private:
  std::optional<std::type_index> type_;
};

}  // namespace foundation
