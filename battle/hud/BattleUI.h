#pragma once
// The HUD element bound to one target: a panel, icon or row. Binding runs the element's whole
// set-up again, so a panel can be moved to another actor freely.
#include <cstdint>
#include <type_traits>

#include "engine/Object.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle {
class Actor;
}

namespace Battle::Hud {

namespace detail {
// Engine objects are held as Ref, so a destroyed target reads as none; other targets by value.
template <class T>
struct TargetSlot {
  T value{};
  T Get() const { return value; }
  void Set(T v) { value = std::move(v); }
};
template <class U>
  requires std::is_base_of_v<engine::Object, U>
struct TargetSlot<U*> {
  engine::Ref<U> value;
  U* Get() const { return value.Get(); }
  void Set(U* v) { value = v; }
};
}  // namespace detail

template <class T>
class BattleUI : public foundation::CachedBehaviour {
 public:
  using Target = T;

  // ChangeTarget runs while the old target is still bound, so an element can see both.
  void Initialize(T target, int32_t index) {
    ChangeTarget(target);
    target_.Set(target);
    index_ = index;
    Initialize();
  }

  T target() const { return target_.Get(); }
  void SetTarget(T target) { target_.Set(std::move(target)); }
  // The slot the element was bound with; -1 where the position does not matter.
  int32_t index() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }

 protected:
  virtual void Initialize() {}
  virtual void ChangeTarget(T /*nextTarget*/) {}

 private:
  detail::TargetSlot<T> target_;
  int32_t index_ = -1;
};

}  // namespace Battle::Hud
