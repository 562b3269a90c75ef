#pragma once
#include <memory>
#include <vector>

#include "engine/World.h"
#include "ui/ObjectPool.h"

namespace BaseSystem::UI {

// Reusable lists, one process-wide pool per element type. A borrowed list belongs to the
// borrower until it is released; releasing empties it and puts it back, so every list handed
// out is empty. A world reset starts a fresh pool. Main thread only.
template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() { return Pool().Get(); }
  static void Release(std::vector<T>* list) { Pool().Release(list); }
  static size_t PooledCount() { return static_cast<size_t>(Pool().countInactive()); }

 private:
  using ListObjectPool = ObjectPool<std::vector<T>>;
  static ListObjectPool& Pool() {
    static std::unique_ptr<ListObjectPool> pool = Fresh();
    static engine::ResetHookRegistration reset([] { pool = Fresh(); });
    return *pool;
  }
  static std::unique_ptr<ListObjectPool> Fresh() {
    return std::make_unique<ListObjectPool>(nullptr, [](std::vector<T>& list) { list.clear(); });
  }
};

}  // namespace BaseSystem::UI
