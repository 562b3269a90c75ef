#pragma once
// A process-wide store of one object per type; it survives scene changes. The battle keeps its
// description, its result and its rewards here.
#include <memory>
#include <unordered_map>

namespace Battle {

class SharedObject {
 public:
  SharedObject() = delete;

  template <class T>
  static std::shared_ptr<T> Get() {
    return Get<T>(nullptr);
  }
  // What is stored under T; else the default, which is stored when it is not null.
  template <class T>
  static std::shared_ptr<T> Get(std::shared_ptr<T> defaultValue) {
    auto& map = objects();
    auto it = map.find(Key<T>());
    if (it != map.end()) return std::static_pointer_cast<T>(it->second);
    if (defaultValue) map.emplace(Key<T>(), defaultValue);
    return defaultValue;
  }
  template <class T>
  static std::shared_ptr<T> GetOrCreate() {
    if (std::shared_ptr<T> found = Get<T>()) return found;
    auto created = std::make_shared<T>();
    Set<T>(created);
    return created;
  }
  // A null value is ignored: it neither stores nor removes.
  template <class T>
  static void Set(std::shared_ptr<T> value) {
    if (value) objects()[Key<T>()] = std::move(value);
  }
  template <class T>
  static bool Release() {
    return objects().erase(Key<T>()) > 0;
  }
  static void ResetStatic() { objects().clear(); }

 private:
  // Keyed by the exact type it was stored under, so a stored object is always of that type. The
  // key is an address each type owns, so a look-up hashes a pointer and not the type's name.
  template <class T>
  static constexpr char kKeyOf = 0;
  template <class T>
  static const void* Key() {
    return &kKeyOf<T>;
  }
  static std::unordered_map<const void*, std::shared_ptr<void>>& objects();
};

}  // namespace Battle
