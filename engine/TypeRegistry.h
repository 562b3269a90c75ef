#pragma once
// Serialized fields of component and data-asset types. One description per type serves
// three jobs: reading templates, scenes and data assets from JSON, cloning (Instantiate),
// and copying value fields by name between two components of one type.
//
// A type lists its fields once, next to them:
//
//   class Mover : public engine::Behaviour {
//    public:
//     float speed = 1;
//     engine::Ref<engine::Transform> target;
//     static void DescribeFields(auto& f) {
//       f.Field("speed", &Mover::speed);
//       f.Field("target", &Mover::target);
//     }
//   };
//
// A derived type that adds fields calls its base's DescribeFields first. The full type name
// is the C++ qualified name with "." for "::" (BaseSystem::SceneChanger gives
// "BaseSystem.SceneChanger") unless the type declares `static constexpr const char* kTypeName`.
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/JsonNumbers.h"
#include "engine/Object.h"

namespace engine {

class Component;
class SceneObject;

enum class FieldKind {
  Value,      // plain value types: numbers, booleans, enumerations, vectors, colours
  Data,       // owned data of reference-like types: texts, arrays, lists
  Reference,  // a reference to another engine object (engine::Ref)
};

// Turns a reference written in JSON into the object it names (see the template format).
using ReferenceResolver = std::function<Object*(const nlohmann::json& reference)>;
// Maps an original object to its copy, or returns it unchanged when it was not copied.
using ReferenceRemap = std::function<Object*(Object* original)>;

struct FieldDesc {
  std::string name;
  FieldKind kind;
  std::function<void(Object& dst, const Object& src)> copy;
  // False when the JSON value does not fit the field; the field keeps its value then.
  std::function<bool(Object& dst, const nlohmann::json& value, const ReferenceResolver& resolve)> read;
  std::function<void(Object& obj, const ReferenceRemap& remap)> remap;  // references only
};

struct TypeInfo {
  std::string fullName;
  std::type_index type;
  std::vector<FieldDesc> fields;
  std::function<Component*(SceneObject&)> addComponent;  // components
  std::function<std::unique_ptr<Object>()> createAsset;  // data assets
  // Data assets: `void OnAfterRead()`, run once every field is read or copied (a load, a bundle
  // read, CloneAsset), for state derived from the stored fields.
  std::function<void(Object&)> afterRead;
  uint8_t hooks = 0;  // behaviours: the per-frame hooks the type overrides (detail::HookBit)
  // Behaviours: lower runs LateUpdate earlier, creation order within one priority. A type sets
  // it with `static constexpr int8_t kLateUpdatePriority`.
  int8_t lateUpdatePriority = 0;
  // Components: which set of the cast memo (detail::ComponentAs) this type's components use,
  // numbered at the first cast of one; kUncast until then.
  static constexpr uint32_t kUncast = UINT32_MAX;
  mutable std::atomic<uint32_t> castSet{kUncast};

  const FieldDesc* FindField(std::string_view name) const;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
std::string DemangledName(const std::type_info& type);
}  // namespace detail

// A field type that reads, copies and re-points itself: an event whose listeners, set in the
// template data, name objects and methods (see ui/UIEvent.h). Copying takes only what is
// serialized.
template <class M>
concept SelfSerializedField = requires(M& m, const M& src, const nlohmann::json& j, const ReferenceResolver& resolve,
                                       const ReferenceRemap& remap) {
  { m.ReadField(j, resolve) } -> std::convertible_to<bool>;
  m.CopyField(src);
  m.RemapField(remap);
};

template <class T>
class FieldBuilder {
 public:
  explicit FieldBuilder(TypeInfo& info) : info_(info) {}

  template <class Owner, class M>
    requires std::is_base_of_v<Owner, T>
  void Field(std::string name, M Owner::*member) {
    FieldDesc desc;
    desc.name = std::move(name);
    if constexpr (SelfSerializedField<M>) {
      desc.kind = FieldKind::Data;
      desc.read = [member](Object& dst, const nlohmann::json& value, const ReferenceResolver& resolve) {
        return (static_cast<T&>(dst).*member).ReadField(value, resolve);
      };
      desc.remap = [member](Object& obj, const ReferenceRemap& remap) { (static_cast<T&>(obj).*member).RemapField(remap); };
      desc.copy = [member](Object& dst, const Object& src) {
        (static_cast<T&>(dst).*member).CopyField(static_cast<const T&>(src).*member);
      };
      info_.fields.push_back(std::move(desc));
      return;
    } else if constexpr (detail::IsRef<M>::value) {
      using Target = typename detail::IsRef<M>::Target;
      desc.kind = FieldKind::Reference;
      desc.remap = [member](Object& obj, const ReferenceRemap& remap) {
        auto& ref = static_cast<T&>(obj).*member;
        if (Object* original = ref.Get()) ref = dynamic_cast<Target*>(remap(original));
      };
      desc.read = [member](Object& dst, const nlohmann::json& value, const ReferenceResolver& resolve) {
        auto& ref = static_cast<T&>(dst).*member;
        if (value.is_null()) {
          ref.Reset();
          return true;
        }
        Target* target = dynamic_cast<Target*>(resolve ? resolve(value) : nullptr);
        ref = target;
        return target != nullptr;
      };
    } else {
      desc.kind = std::is_trivially_copyable_v<M> ? FieldKind::Value : FieldKind::Data;
      desc.read = [member](Object& dst, const nlohmann::json& value, const ReferenceResolver&) {
        if (!FitsJson<M>(value)) return false;
        try {
          M parsed = value.get<M>();
          static_cast<T&>(dst).*member = std::move(parsed);
          return true;
        } catch (const nlohmann::json::exception&) {
          return false;
        }
      };
    }
    desc.copy = [member](Object& dst, const Object& src) {
      static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
    };
    info_.fields.push_back(std::move(desc));
  }

 private:
  TypeInfo& info_;
};

template <class T>
concept HasDescribeFields = requires(FieldBuilder<T>& f) { T::DescribeFields(f); };
template <class T>
concept HasTypeName = requires { T::kTypeName; };

class TypeRegistry {
 public:
  // The type's description, made on first use. Kept per C++ type, not looked up by name or
  // type_index: two types of one name (in anonymous namespaces of two files) each keep their own.
  template <class T>
  static const TypeInfo& Of() {
    static const TypeInfo& info = Build<T>();
    return info;
  }
  // The first type registered under that name.
  static const TypeInfo* Find(std::string_view fullName);
  // The registered description of that C++ type; null when it was never registered.
  static const TypeInfo* Find(std::type_index type);

 private:
  template <class T>
  static const TypeInfo& Build();
  static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

template <class T>
std::string FullTypeName() {
  return TypeRegistry::Of<T>().fullName;
}

// Copies the value fields (not texts, lists or references) of src onto dst; both must be of
// the same type.
void CopyValueFields(Component& dst, const Component& src);

// A private copy of a data asset of a registered type: a new asset of the original's own type
// with every serialized field copied (references still point at what the original names),
// named after the original plus "(Clone)". The copy is owned by the caller and stays out of the
// resource store; freeing it destroys it at once. Null (logged) when the type is unregistered.
std::unique_ptr<Object> CloneAsset(const Object& original);

template <class T>
  requires std::is_base_of_v<Object, T>
std::unique_ptr<T> CloneAsset(const T& original) {
  TypeRegistry::Of<T>();
  std::unique_ptr<Object> copy = CloneAsset(static_cast<const Object&>(original));
  if (auto* typed = dynamic_cast<T*>(copy.get())) {
    copy.release();
    return std::unique_ptr<T>(typed);
  }
  return nullptr;
}

// Registers T at static-initialisation time so that it can be named from JSON.
template <class T>
struct TypeRegistration {
  TypeRegistration() { TypeRegistry::Of<T>(); }
};

}  // namespace engine
