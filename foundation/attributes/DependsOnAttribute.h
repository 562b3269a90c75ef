#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

namespace foundation {

// Inspector annotation: shows a field only while the property at PropertyPath has Value (or
// any of Values); Not inverts the test. The game itself does nothing with it.
class DependsOnAttribute {
 public:
  enum class HideMode { DontDisplay = 0, Disable = 1 };

  explicit DependsOnAttribute(std::string propertyPath) : propertyPath_(std::move(propertyPath)) {}

  const std::string& PropertyPath() const { return propertyPath_; }
  const std::any& Value() const { return value_; }
  void SetValue(std::any value) { value_ = std::move(value); }
  const std::vector<std::any>& Values() const { return values_; }
  void SetValues(std::vector<std::any> values) { values_ = std::move(values); }
  bool Not() const { return not_; }
  void SetNot(bool value) { not_ = value; }
  HideMode Mode() const { return mode_; }
  void SetMode(HideMode mode) { mode_ = mode; }
  int IndentLevel() const { return indentLevel_; }
  void SetIndentLevel(int level) { indentLevel_ = level; }

  // Shorthands for the inverted tests.
  const std::any& NotEquals() const { return value_; }
  void SetNotEquals(std::any value) {
    value_ = std::move(value);
    not_ = true;
  }
  const std::vector<std::any>& NotContains() const { return values_; }
  void SetNotContains(std::vector<std::any> values) {
    values_ = std::move(values);
    not_ = true;
  }

 private:
  std::string propertyPath_;
  std::any value_ = true;
  std::vector<std::any> values_;
  bool not_ = false;
  HideMode mode_ = HideMode::DontDisplay;
  int indentLevel_ = 0;
};

}  // namespace foundation
