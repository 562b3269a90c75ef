#pragma once
#include <memory>
#include <vector>

#include "engine/World.h"

namespace BaseSystem::UI {

// Reusable lists, one process-wide pool per element type. A borrowed list belongs to the
// borrower until it is released; releasing clears it and puts it back. Main thread only.
template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() {
    auto& pool = Pool();
    if (pool.empty()) return new std::vector<T>();
    std::vector<T>* list = pool.back().release();
    pool.pop_back();
    return list;
  }
  static void Release(std::vector<T>* list) {
    if (!list) return;
    list->clear();
    Pool().emplace_back(list);
  }
  static size_t PooledCount() { return Pool().size(); }

 private:
  static std::vector<std::unique_ptr<std::vector<T>>>& Pool() {
    static std::vector<std::unique_ptr<std::vector<T>>> pool;
    static engine::ResetHookRegistration reset([] { pool.clear(); });
    return pool;
  }
};

}  // namespace BaseSystem::UI
