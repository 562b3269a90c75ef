/*
 * Stores loosely typed values under string keys and converts parsed JSON into them. FromJson goes
 * through FromJsonObject to the recursive FromJsonValue, which builds nested dictionaries and
 * lists from the inside out; one failure at any depth discards the whole result.
 */
#include "ui/library/LooseDictionary.h"

namespace Kp {

// Defined here because make_shared needs the complete LooseDictionary. Copies of the value share
// the same dictionary rather than duplicating it.
LooseValue::LooseValue(LooseDictionary v) : mValue(std::make_shared<LooseDictionary>(std::move(v))) {}

LooseValue::LooseValue(LooseList v) : mValue(std::make_shared<LooseList>(std::move(v))) {}

void LooseDictionary::Set(std::string key, LooseValue value) {
  for (Entry& entry : mEntries) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  mEntries.emplace_back(std::move(key), std::move(value));
}

// Searches linearly. The pointer refers into the entry vector, so a Set that adds a key can
// invalidate it.
const LooseValue* LooseDictionary::Find(std::string_view key) const {
  for (const Entry& entry : mEntries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

namespace {
// Replies are outside data: nesting is bounded so a hostile one cannot exhaust the stack.
constexpr int kMaxDepth = 256;

template <class Json>
bool FromJsonValue(const Json& value, int depth, LooseValue& out) {
  // The outermost object has depth 0, so a value at depth 256 is still read and one at 257 fails.
  if (depth > kMaxDepth) return false;
  switch (value.type()) {
    case Json::value_t::string: out = LooseValue(value.template get<std::string>()); return true;
    case Json::value_t::boolean: out = LooseValue(value.template get<bool>()); return true;
    case Json::value_t::number_integer: out = LooseValue(value.template get<int64_t>()); return true;
    case Json::value_t::number_unsigned: {
      auto u = value.template get<uint64_t>();
      // 9223372036854775807 still fits int64_t; anything larger becomes a double, which may lose
      // low digits.
      if (u <= static_cast<uint64_t>(INT64_MAX)) out = LooseValue(static_cast<int64_t>(u));
      else out = LooseValue(static_cast<double>(u));
      return true;
    }
    case Json::value_t::number_float: out = LooseValue(value.template get<double>()); return true;
    case Json::value_t::object: {
      LooseDictionary dict;
      for (auto it = value.begin(); it != value.end(); ++it) {
        LooseValue item;
        if (!FromJsonValue(it.value(), depth + 1, item)) return false;
        dict.Set(it.key(), std::move(item));
      }
      out = LooseValue(std::move(dict));
      return true;
    }
    case Json::value_t::array: {
      LooseList list;
      for (const auto& element : value) {
        LooseValue item;
        if (!FromJsonValue(element, depth + 1, item)) return false;
        list.push_back(std::move(item));
      }
      out = LooseValue(std::move(list));
      return true;
    }
    // JSON null lands here, as does any other kind without a case above.
    default: out = LooseValue(nullptr); return true;
  }
}

template <class Json>
std::shared_ptr<LooseDictionary> FromJsonObject(const Json& value) {
  LooseValue converted;
  if (!value.is_object() || !FromJsonValue(value, 0, converted)) return nullptr;
  // The is_object test above guarantees this alternative, so the get cannot throw.
  return std::get<std::shared_ptr<LooseDictionary>>(converted.Get());
}
}  // namespace

std::shared_ptr<LooseDictionary> LooseDictionary::FromJson(const nlohmann::json& value) { return FromJsonObject(value); }

std::shared_ptr<LooseDictionary> LooseDictionary::FromJson(const nlohmann::ordered_json& value) {
  return FromJsonObject(value);
}

}  // namespace Kp
