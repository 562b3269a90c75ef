#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/detail/FramePool.h"

namespace engine {

template <class T>
class Ref;

namespace detail {
class Lifecycle;
class Assets;

// Where an object is in its life. One state per object: the engine moves it forward only.
enum class Life : uint8_t {
  Alive,
  DestroyQueued,  // Destroy was called; the object still answers until the end of the frame
  Destroying,     // its OnDisable/OnDestroy calls are running; it takes no new children or components
  Dead,           // destroyed: every Ref to it tests false; its memory may outlive this
};

// Shared between an object and every Ref to it, so a Ref can test liveness after the object's
// memory is gone. Single-threaded by design, so the count is a plain integer.
struct Link {
  uint32_t refs = 1;
  Life life = Life::Alive;

  static void* operator new(std::size_t size);
  static void operator delete(void* link, std::size_t size) noexcept;
};

// New worlds number their objects from 1 again.
void ResetInstanceIds();
}  // namespace detail

// Base of scene objects, components and assets.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Effects and UI make and free objects by the dozen a frame: their memory comes from the
  // engine's size-class pool, where freeing is a push onto a list, taken in line.
#ifdef GAME_POOL_BYPASS
  static void* operator new(std::size_t size) { return ::operator new(size); }
  static void operator delete(void* object, std::size_t) noexcept { ::operator delete(object); }
#else
  static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
  static void operator delete(void* object, std::size_t size) noexcept { detail::FreeFrame(object, size); }
#endif

  // A component answers with its object's name, and renaming it renames the object.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const { return id_; }

  // False from the moment the engine has destroyed the object.
  bool IsAlive() const { return link_->life != detail::Life::Dead; }

 protected:
  detail::Life LifeState() const { return link_->life; }
  // Alive, or destroyed later this frame: still a full member of its scene.
  bool IsLiving() const { return link_->life <= detail::Life::DestroyQueued; }

 private:
  template <class T>
  friend class Ref;
  friend class detail::Lifecycle;
  friend class detail::Assets;

  void SetLife(detail::Life life) { link_->life = life; }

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
  Ref(T* object) : ptr_(object), link_(object ? static_cast<const Object*>(object)->link_ : nullptr) {  // NOLINT
    Retain();
  }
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
  T* Get() const { return Live() ? ptr_ : nullptr; }
  explicit operator bool() const { return Live(); }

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
  friend class detail::Assets;

  bool Live() const { return link_ && link_->life != detail::Life::Dead; }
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
