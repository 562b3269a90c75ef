#pragma once
#include <any>
#include <memory>

#include "net/apicore/Api.h"
#include "net/apicore/ApiModel.h"
#include "platform/PooledAllocator.h"

namespace ApiCore {

// Base of the wire models, typed by the model's own class. A model made by Create() becomes
// the current model of its type while caching of the type is on; the readers make every
// model they read that way.
template <class T>
class NetworkModel : public ApiModel, public std::enable_shared_from_this<T> {
 public:
  static std::shared_ptr<T> Create() {
    // Replies make and drop many at a time: from the size-class pool.
    auto model = std::allocate_shared<T>(platform::PooledAllocator<T>{});
    // Readers make every record this way: the cache entry is built only for a cached type.
    if (Caching()) Api<>::SetCacheData(typeid(T), std::any(model));
    return model;
  }

  static bool Caching() { return Api<>::IsCaching(typeid(T)); }
  static void SetCaching(bool on) { Api<>::SetCaching(typeid(T), on); }
  // The cached model of type T, or null.
  static std::shared_ptr<T> Current() { return Api<>::GetCacheData<T>(); }

 protected:
  // This model as shared, or null when it was not made shared (a local copy, say).
  std::shared_ptr<T> Self() { return this->weak_from_this().lock(); }
};

}  // namespace ApiCore
