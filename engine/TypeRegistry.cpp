#include "engine/TypeRegistry.h"

#include <cxxabi.h>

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
// lookup, so the types found are remembered by the address of their type_info, two to a set so
// that two types of one run falling on one set do not keep pushing each other out. Registrations
// are never dropped, so a remembered one stays right; a type not found is not remembered.
const TypeInfo* FindForClone(const std::type_info& type) {
  struct Slot {
    const std::type_info* type = nullptr;
    const TypeInfo* info = nullptr;
  };
  struct Set {
    Slot newer, older;
  };
  // A battle clones a score of kinds: twice as many sets, their addresses folded as the cast memo
  // folds them, keep three of them from meeting in one set and pushing each other out.
  constexpr size_t kSets = 64;
  thread_local std::array<Set, kSets> sets;
  Set& set = sets[detail::TypeSet<kSets>(&type)];
  if (set.newer.type == &type) return set.newer.info;
  if (set.older.type == &type) {
    std::swap(set.newer, set.older);
    return set.newer.info;
  }
  const TypeInfo* info = TypeRegistry::Find(std::type_index(type));
  if (info) {
    set.older = set.newer;
    set.newer = {&type, info};
  }
  return info;
}

// What detail::CloneName makes of an empty name.
constexpr std::string_view kNamelessCopy = "(Clone)";

}  // namespace

std::unique_ptr<Object> CloneAsset(const Object& original) {
  const TypeInfo* type = FindForClone(typeid(original));
  if (!type || !type->createAsset) {
    Debug::LogError("data asset '" + original.Name() + "' cannot be cloned: its type is not registered");
    return nullptr;
  }
  std::unique_ptr<Object> copy = type->createAsset();
  for (const auto& field : type->fields) field.copy(*copy, original);
  if (type->afterRead) type->afterRead(*copy);
  // Most assets are made in code without a name (every actor's states are): their copies' one
  // name is made from a literal of known length, in line, rather than joined anew for each.
  const std::string& name = original.Name();
  copy->SetName(name.empty() ? std::string(kNamelessCopy) : detail::CloneName(name));
  return copy;
}

void CopyValueFields(Component& dst, const Component& src) {
  if (&dst.Type() != &src.Type()) return;
  for (const auto& field : dst.Type().fields)
    if (field.kind == FieldKind::Value) field.copy(dst, src);
}

}  // namespace engine
