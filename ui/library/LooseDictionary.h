#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kp {

class LooseDictionary;
class LooseValue;
using LooseList = std::vector<LooseValue>;

// A value of any kind, as a JSON reader produces it.
class LooseValue {
 public:
  using Variant = std::variant<std::nullptr_t, std::string, bool, int32_t, int64_t, float, double,
                               std::shared_ptr<LooseDictionary>, std::shared_ptr<LooseList>>;

  LooseValue() = default;
  LooseValue(std::nullptr_t) {}  // NOLINT: values convert implicitly, like the reader's
  LooseValue(std::string v) : mValue(std::move(v)) {}  // NOLINT
  LooseValue(const char* v) : mValue(std::string(v)) {}  // NOLINT
  LooseValue(bool v) : mValue(v) {}  // NOLINT
  LooseValue(int32_t v) : mValue(v) {}  // NOLINT
  LooseValue(int64_t v) : mValue(v) {}  // NOLINT
  LooseValue(float v) : mValue(v) {}  // NOLINT
  LooseValue(double v) : mValue(v) {}  // NOLINT
  LooseValue(LooseDictionary v);  // NOLINT
  LooseValue(LooseList v);  // NOLINT

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(mValue); }
  const Variant& Get() const { return mValue; }

 private:
  Variant mValue;
};

// A map from string keys to loose values, in insertion order.
class LooseDictionary {
 public:
  using Entry = std::pair<std::string, LooseValue>;

  // Replaces the value of an existing key in place.
  void Set(std::string key, LooseValue value);
  const LooseValue* Find(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  size_t Count() const { return mEntries.size(); }
  const std::vector<Entry>& Entries() const { return mEntries; }

  // Read from a JSON object as a JSON reader would: integers as 64-bit, other numbers as double.
  // Null for a value that is not an object or that nests deeper than 256 levels. Keys keep the order of the JSON value (an
  // ordered_json keeps the text's order; a plain json sorts its keys).
  static std::shared_ptr<LooseDictionary> FromJson(const nlohmann::json& value);
  static std::shared_ptr<LooseDictionary> FromJson(const nlohmann::ordered_json& value);

 private:
  std::vector<Entry> mEntries;
};

}  // namespace Kp
