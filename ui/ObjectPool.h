#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace BaseSystem::UI {

// Recycles elements of T. Get hands out an idle element, or a new one when none is idle;
// Release gives one back. The pool owns every element it created, so an element a borrower
// forgets is freed with the pool. Releasing an element twice, or one that did not come from
// this pool, is the caller's error; the pool does not check. Main thread only.
template <class T>
  requires std::default_initializable<T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  T* Get() {
    T* element;
    if (!m_Stack.empty()) {
      element = m_Stack.back();
      m_Stack.pop_back();
    } else {
      _created.push_back(std::make_unique<T>());
      element = _created.back().get();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!element) return;
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

  int countAll() const { return static_cast<int>(_created.size()); }
  int countActive() const { return countAll() - countInactive(); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }

 private:
  std::vector<T*> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  std::vector<std::unique_ptr<T>> _created;
};

}  // namespace BaseSystem::UI
