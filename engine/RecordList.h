#pragma once
// Serialized lists of plain records (button styles, rig rules, limits, look bones, legs). A
// record lists its fields once:
//
//   struct Leg {
//     engine::Ref<engine::Transform> hip;
//     float weight = 1;
//     static void VisitFields(auto& self, auto&& field) {
//       field("hip", self.hip);
//       field("weight", self.weight);
//     }
//   };
//
// In JSON a list is an array of objects keyed by field name; a field may be another record, a
// reference, a self-serialized field (a reference list, another record list) or a plain value.
// Fields left out keep their defaults; a value that does not fit leaves the field as it was.
// Records and lists write back the same form (WriteRecord, WriteField).
// Instantiate gives the copy its own records, re-pointed into the copied hierarchy.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

#include "engine/JsonNumbers.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/math/MathJson.h"

namespace engine {

namespace record_detail {

template <class T>
concept Record = requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

template <class T>
bool ReadRecord(T& record, const nlohmann::json& value, const ReferenceResolver& resolve);

template <class M>
bool ReadMember(M& member, const nlohmann::json& value, const ReferenceResolver& resolve) {
  if constexpr (detail::IsRef<M>::value) {
    using Target = typename detail::IsRef<M>::Target;
    if (value.is_null()) {
      member.Reset();
      return true;
    }
    Target* target = resolve ? dynamic_cast<Target*>(resolve(value)) : nullptr;
    member = target;
    return target != nullptr;
  } else if constexpr (Record<M>) {
    return ReadRecord(member, value, resolve);
  } else if constexpr (SelfSerializedField<M>) {
    return member.ReadField(value, resolve);
  } else {
    if (!FitsJson<M>(value)) return false;
    try {
      member = value.get<M>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
}

template <class T>
bool ReadRecord(T& record, const nlohmann::json& value, const ReferenceResolver& resolve) {
  if (!value.is_object()) return false;
  bool allRead = true;
  T::VisitFields(record, [&](const char* name, auto& member) {
    if (auto it = value.find(name); it != value.end()) allRead &= ReadMember(member, *it, resolve);
  });
  return allRead;
}

// Turns a referenced engine object back into the JSON that names it (null for none).
using ReferenceWriter = std::function<nlohmann::json(const Object* target)>;

template <class T>
nlohmann::json WriteRecord(const T& record, const ReferenceWriter& write);

template <class M>
nlohmann::json WriteMember(const M& member, const ReferenceWriter& write) {
  if constexpr (detail::IsRef<M>::value) {
    const Object* target = member.Get();
    return target && write ? write(target) : nlohmann::json();
  } else if constexpr (Record<M>) {
    return WriteRecord(member, write);
  } else if constexpr (requires { member.WriteField(write); }) {
    return member.WriteField(write);
  } else {
    return nlohmann::json(member);
  }
}

// The record's fields by name, in their order: the form ReadRecord reads.
template <class T>
nlohmann::json WriteRecord(const T& record, const ReferenceWriter& write) {
  nlohmann::json out = nlohmann::json::object();
  T::VisitFields(const_cast<T&>(record),
                 [&](const char* name, const auto& member) { out[name] = WriteMember(member, write); });
  return out;
}

template <class T>
void RemapRecord(T& record, const ReferenceRemap& remap) {
  T::VisitFields(record, [&](const char*, auto& member) {
    using M = std::decay_t<decltype(member)>;
    if constexpr (detail::IsRef<M>::value) {
      using Target = typename detail::IsRef<M>::Target;
      if (Object* original = member.Get()) member = dynamic_cast<Target*>(remap(original));
    } else if constexpr (Record<M>) {
      RemapRecord(member, remap);
    } else if constexpr (SelfSerializedField<M>) {
      member.RemapField(remap);
    }
  });
}

}  // namespace record_detail

using record_detail::ReferenceWriter;

// A record kept by value as a field of a component or data asset: a nested settings block.
// Derive from it (`struct Camera : engine::RecordField<Camera>`) to be listed with Field();
// members left out of the JSON keep the record's defaults.
template <class Derived>
struct RecordField {
  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    return record_detail::ReadRecord(static_cast<Derived&>(*this), value, resolve);
  }
  void CopyField(const Derived& src) { static_cast<Derived&>(*this) = src; }
  void RemapField(const ReferenceRemap& remap) { record_detail::RemapRecord(static_cast<Derived&>(*this), remap); }
  nlohmann::json WriteField(const ReferenceWriter& write) const {
    return record_detail::WriteRecord(static_cast<const Derived&>(*this), write);
  }
};

// Records kept by value.
template <class T>
class RecordList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    if (!value.is_array()) return false;
    RecordList read;
    bool allRead = true;
    for (const auto& item : value) allRead &= record_detail::ReadRecord(read.emplace_back(), item, resolve);
    *this = std::move(read);
    return allRead;
  }
  void CopyField(const RecordList& src) { *this = src; }
  nlohmann::json WriteField(const ReferenceWriter& write) const {
    nlohmann::json out = nlohmann::json::array();
    for (const T& record : *this) out.push_back(record_detail::WriteRecord(record, write));
    return out;
  }
  void RemapField(const ReferenceRemap& remap) {
    for (T& record : *this) record_detail::RemapRecord(record, remap);
  }
};

// Records shared by reference, so a list built from them keeps seeing later edits; an empty
// slot stays empty.
template <class T>
class SharedRecordList : public std::vector<std::shared_ptr<T>> {
 public:
  using std::vector<std::shared_ptr<T>>::vector;

  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    if (!value.is_array()) return false;
    SharedRecordList read;
    bool allRead = true;
    for (const auto& item : value) {
      auto record = std::make_shared<T>();
      allRead &= record_detail::ReadRecord(*record, item, resolve);
      read.push_back(std::move(record));
    }
    *this = std::move(read);
    return allRead;
  }
  // The copy's own records: editing one never reaches the other's.
  void CopyField(const SharedRecordList& src) {
    SharedRecordList copy;
    copy.reserve(src.size());
    for (const auto& record : src) copy.push_back(record ? std::make_shared<T>(*record) : nullptr);
    *this = std::move(copy);
  }
  void RemapField(const ReferenceRemap& remap) {
    for (const auto& record : *this)
      if (record) record_detail::RemapRecord(*record, remap);
  }
};

}  // namespace engine
