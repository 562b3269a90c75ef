#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "net/apicore/ApiModel.h"

namespace ApiCore {

// A model of any type as the framework hands it around (request models to request hooks,
// converted replies to response hooks): the object, its dynamic type, and a checked way back
// to a typed pointer. Empty when there is no model.
class ModelRef {
 public:
  ModelRef() = default;

  template <class T>
  static ModelRef Of(std::shared_ptr<T> model) {
    ModelRef ref;
    if (!model) return ref;
    if constexpr (std::is_polymorphic_v<T>) {
      ref.type_ = &typeid(*model);
      ref.ptr_ = std::shared_ptr<void>(model, dynamic_cast<void*>(model.get()));
    } else {
      ref.type_ = &typeid(T);
      ref.ptr_ = std::shared_ptr<void>(model, static_cast<void*>(const_cast<std::remove_cv_t<T>*>(model.get())));
    }
    if constexpr (std::is_base_of_v<ApiModel, T>) ref.poly_ = const_cast<ApiModel*>(static_cast<const ApiModel*>(model.get()));
    return ref;
  }

  explicit operator bool() const { return ptr_ != nullptr; }
  // The model's own (most derived) type; typeid(void) when empty.
  const std::type_info& Type() const { return type_ ? *type_ : typeid(void); }

  // The model as a U when it is one (its own type, or a base of it for framework models);
  // null otherwise. The pointer shares ownership with this reference.
  template <class U>
  std::shared_ptr<U> As() const {
    if (!ptr_) return nullptr;
    if (*type_ == typeid(U)) return std::shared_ptr<U>(ptr_, static_cast<U*>(ptr_.get()));
    if constexpr (std::is_polymorphic_v<U>) {
      if (poly_) {
        if (U* cast = dynamic_cast<U*>(poly_)) return std::shared_ptr<U>(ptr_, cast);
      }
    }
    return nullptr;
  }
  template <class U>
  bool Is() const {
    return As<U>() != nullptr;
  }

 private:
  std::shared_ptr<void> ptr_;
  const std::type_info* type_ = nullptr;
  ApiModel* poly_ = nullptr;
};

}  // namespace ApiCore
