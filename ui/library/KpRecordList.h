#pragma once
// A serialized list of plain settings records (the style entries of buttons and toggles).
// A record lists its fields once:
//
//   struct Pair {
//     engine::Ref<engine::Sprite> Image;
//     engine::Color Color = engine::Color::white;
//     static void VisitFields(auto& self, auto&& field) {
//       field("Image", self.Image);
//       field("Color", self.Color);
//     }
//   };
//
// In JSON a list is an array of objects keyed by field name; a field may be another record,
// a reference (resolved like any reference field) or a plain value. Fields left out keep
// their defaults; a value that does not fit leaves the field as it was.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/math/MathJson.h"

namespace Kp {

namespace detail {
template <class T>
concept KpRecord = requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

template <class T>
bool ReadRecord(T& record, const nlohmann::json& value, const engine::ReferenceResolver& resolve);

template <class M>
bool ReadMember(M& member, const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
  if constexpr (engine::detail::IsRef<M>::value) {
    using Target = typename engine::detail::IsRef<M>::Target;
    if (value.is_null()) {
      member.Reset();
      return true;
    }
    Target* target = resolve ? dynamic_cast<Target*>(resolve(value)) : nullptr;
    member = target;
    return target != nullptr;
  } else if constexpr (KpRecord<M>) {
    return ReadRecord(member, value, resolve);
  } else {
    if (!engine::FitsJson<M>(value)) return false;
    try {
      member = value.get<M>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
}

template <class T>
bool ReadRecord(T& record, const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
  if (!value.is_object()) return false;
  bool allRead = true;
  T::VisitFields(record, [&](const char* name, auto& member) {
    if (auto it = value.find(name); it != value.end()) allRead &= ReadMember(member, *it, resolve);
  });
  return allRead;
}

template <class T>
void RemapRecord(T& record, const engine::ReferenceRemap& remap) {
  T::VisitFields(record, [&](const char*, auto& member) {
    using M = std::decay_t<decltype(member)>;
    if constexpr (engine::detail::IsRef<M>::value) {
      using Target = typename engine::detail::IsRef<M>::Target;
      if (engine::Object* original = member.Get()) member = dynamic_cast<Target*>(remap(original));
    } else if constexpr (KpRecord<M>) {
      RemapRecord(member, remap);
    }
  });
}
}  // namespace detail

template <class T>
class KpRecordList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
    if (!value.is_array()) return false;
    KpRecordList read;
    bool allRead = true;
    for (const auto& item : value) {
      T record;
      allRead &= detail::ReadRecord(record, item, resolve);
      read.push_back(std::move(record));
    }
    *this = std::move(read);
    return allRead;
  }
  void CopyField(const KpRecordList& src) { *this = src; }
  void RemapField(const engine::ReferenceRemap& remap) {
    for (T& record : *this) detail::RemapRecord(record, remap);
  }
};

}  // namespace Kp
