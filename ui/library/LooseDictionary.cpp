#include "ui/library/LooseDictionary.h"

namespace Kp {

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

const LooseValue* LooseDictionary::Find(std::string_view key) const {
  for (const Entry& entry : mEntries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

namespace {
// Depth is bounded by nlohmann's own parser; a value built by code recurses as deep as it is.
template <class Json>
LooseValue FromJsonValue(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return LooseValue(value.template get<std::string>());
    case Json::value_t::boolean: return LooseValue(value.template get<bool>());
    case Json::value_t::number_integer: return LooseValue(value.template get<int64_t>());
    case Json::value_t::number_unsigned: {
      auto u = value.template get<uint64_t>();
      if (u <= static_cast<uint64_t>(INT64_MAX)) return LooseValue(static_cast<int64_t>(u));
      return LooseValue(static_cast<double>(u));
    }
    case Json::value_t::number_float: return LooseValue(value.template get<double>());
    case Json::value_t::object: {
      LooseDictionary dict;
      for (auto it = value.begin(); it != value.end(); ++it) dict.Set(it.key(), FromJsonValue(it.value()));
      return LooseValue(std::move(dict));
    }
    case Json::value_t::array: {
      LooseList list;
      for (const auto& item : value) list.push_back(FromJsonValue(item));
      return LooseValue(std::move(list));
    }
    default: return LooseValue(nullptr);
  }
}

template <class Json>
std::shared_ptr<LooseDictionary> FromJsonObject(const Json& value) {
  if (!value.is_object()) return nullptr;
  LooseValue converted = FromJsonValue(value);
  return std::get<std::shared_ptr<LooseDictionary>>(converted.Get());
}
}  // namespace

std::shared_ptr<LooseDictionary> LooseDictionary::FromJson(const nlohmann::json& value) { return FromJsonObject(value); }

std::shared_ptr<LooseDictionary> LooseDictionary::FromJson(const nlohmann::ordered_json& value) {
  return FromJsonObject(value);
}

}  // namespace Kp
