#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
class Runtime;
// Shared between an object and every Ref to it; the object clears `alive` when it dies.
// Single-threaded by design, so the count is a plain integer.
struct Link {
  uint32_t refs = 1;
  bool alive = true;
};
}  // namespace detail

// Base of scene objects, components and assets.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A component answers with its object's name, and renaming it renames the object.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const { return id_; }

  // False from the moment the engine has destroyed the object.
  bool IsAlive() const { return link_->alive; }

  detail::Link* LinkForRef() const { return link_; }

 protected:
  friend class detail::Runtime;
  // Called by the engine when the object is destroyed; the memory may outlive this.
  void MarkDead() { link_->alive = false; }

 private:
  std::string name_;
  int32_t id_;
  detail::Link* link_;
};

// A stored reference to an engine object. It tests false once the object is destroyed,
// even while the object's memory is still held somewhere.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, like a pointer
  Ref(T* object) : ptr_(object), link_(object ? object->LinkForRef() : nullptr) { Retain(); }  // NOLINT
  Ref(const Ref& other) : ptr_(other.ptr_), link_(other.link_) { Retain(); }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), link_(other.link_) {
    other.ptr_ = nullptr;
    other.link_ = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  ~Ref() { Release(); }

  Ref& operator=(const Ref& other) {
    if (this != &other) {
      Ref copy(other);
      Swap(copy);
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Release();
      ptr_ = other.ptr_;
      link_ = other.link_;
      other.ptr_ = nullptr;
      other.link_ = nullptr;
    }
    return *this;
  }

  // The object, or nullptr once it is destroyed.
  T* Get() const { return link_ && link_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return link_ && link_->alive; }

  // Dereferencing a destroyed object is a programming error.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  void Reset() {
    Release();
    ptr_ = nullptr;
    link_ = nullptr;
  }

  // A destroyed object compares equal to null, as the engine's own objects do.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;

  T* Checked() const {
    T* p = Get();
    if (!p) throw std::logic_error("engine object used after it was destroyed, or null");
    return p;
  }
  void Retain() {
    if (link_) ++link_->refs;
  }
  void Release() {
    if (link_ && --link_->refs == 0) delete link_;
  }
  void Swap(Ref& other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(link_, other.link_);
  }

  T* ptr_ = nullptr;
  detail::Link* link_ = nullptr;
};

// Liveness test for a raw pointer parameter.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

}  // namespace engine
