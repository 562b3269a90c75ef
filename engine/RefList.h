#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"

namespace engine {

// A serialized field holding a list of references to engine objects: in JSON an array of
// references (null for an empty slot), re-pointed into the copy by Instantiate like a single
// reference. A reference that cannot be resolved leaves an empty slot.
template <class T>
class RefList : public std::vector<Ref<T>> {
 public:
  using std::vector<Ref<T>>::vector;

  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    if (!value.is_array()) return false;
    RefList read;
    bool allRead = true;
    for (const auto& item : value) {
      if (item.is_null()) {
        read.emplace_back();
        continue;
      }
      T* target = resolve ? dynamic_cast<T*>(resolve(item)) : nullptr;
      allRead &= target != nullptr;
      read.emplace_back(target);
    }
    *this = std::move(read);
    return allRead;
  }
  void CopyField(const RefList& src) { *this = src; }
  void RemapField(const ReferenceRemap& remap) {
    for (auto& ref : *this)
      if (Object* original = ref.Get()) ref = dynamic_cast<T*>(remap(original));
  }
};

}  // namespace engine
