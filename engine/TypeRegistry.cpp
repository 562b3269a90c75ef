#include "engine/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Lifecycle.h"

namespace engine {
namespace {

// Types register once per process, usually during static initialisation; the registry is
// not part of the world and survives resets.
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

namespace detail {
std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}
}  // namespace detail

const FieldDesc* TypeInfo::FindField(std::string_view name) const {
  for (const auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
  auto it = R().byName.find(std::string(fullName));
  return it == R().byName.end() ? nullptr : it->second;
}


TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  TypeInfo* raw = info.get();
  R().types.push_back(std::move(info));
  R().byName.emplace(raw->fullName, raw);
  R().byType.emplace(raw->type, raw);
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto it = R().byType.find(type);
  return it == R().byType.end() ? nullptr : it->second;
}

namespace {

// Clones come in runs of a few types (an actor's states); hashing the type's name is most of a
// lookup, so the types found are remembered by the address of their type_info, four to a set, so
// that the few types of one run falling on one set do not push each other out. A hit moves
// nothing: a set only changes when a type is first met, the newest going first and the oldest
// out. A type_info is two pointers, so the fold drops four bits: type_infos side by side go to
// sets side by side. Registrations are never dropped, so a remembered one stays right; a type
// not found is not remembered. Whether the type's objects are components (which rename their
// scene object) is remembered with it: it is one answer for one dynamic type.
struct CloneType {
  const TypeInfo* info = nullptr;
  bool component = false;
};

CloneType FindForClone(const Object& original) {
  struct Slot {
    const std::type_info* type = nullptr;
    CloneType found;
  };
  constexpr size_t kSets = 64;
  constexpr size_t kWays = 4;
  thread_local std::array<std::array<Slot, kWays>, kSets> sets;
  const std::type_info& type = typeid(original);
  const auto bits = reinterpret_cast<std::uintptr_t>(&type);
  std::array<Slot, kWays>& set = sets[((bits >> 4) ^ (bits >> 10)) & (kSets - 1)];
  for (const Slot& slot : set)
    if (slot.type == &type) return slot.found;
  const CloneType found{TypeRegistry::Find(std::type_index(type)), dynamic_cast<const Component*>(&original) != nullptr};
  if (found.info) {
    std::move_backward(set.begin(), set.end() - 1, set.end());
    set[0] = {&type, found};
  }
  return found;
}

}  // namespace

std::unique_ptr<Object> CloneAsset(const Object& original) {
  const auto [type, component] = FindForClone(original);
  if (!type || !type->createAsset) {
    Debug::LogError("data asset '" + original.Name() + "' cannot be cloned: its type is not registered");
    return nullptr;
  }
  std::unique_ptr<Object> copy = type->createAsset();
  for (const auto& field : type->fields) field.copy(*copy, original);
  if (type->afterRead) type->afterRead(*copy);
  // A plain asset's name is set in place; a component's goes through its own SetName.
  if (component) copy->SetName(detail::CloneName(original.Name()));
  else detail::Assets::NameClone(*copy, original.Name());
  return copy;
}

void CopyValueFields(Component& dst, const Component& src) {
  if (&dst.Type() != &src.Type()) return;
  for (const auto& field : dst.Type().fields)
    if (field.kind == FieldKind::Value) field.copy(dst, src);
}

}  // namespace engine
