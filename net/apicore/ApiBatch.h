#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "net/apicore/ApiBase.h"
#include "net/apicore/ApiRef.h"
#include "net/apicore/RoutineGroup.h"

namespace ApiCore {

// Calls run one after another: `co_await (call1 + call2).ToRoutineGroup();`. The batch keeps
// references that turn empty when a call is destroyed; such entries count as unset.
class ApiBatch {
 public:
  ApiBatch() = default;
  ApiBatch& Add(ApiBase& call);

  std::size_t Count() const { return calls_.size(); }
  ApiBase* At(std::size_t index) const { return index < calls_.size() ? calls_[index].Get() : nullptr; }

  // Every call of the batch is successful.
  bool IsSuccess() const;
  explicit operator bool() const { return IsSuccess(); }
  // The reply model of a successful call at that index, else empty.
  ModelRef GetResponseData(std::size_t index) const;
  // The same, when the model's own type is exactly T.
  template <class T>
  std::shared_ptr<T> GetResponseData(std::size_t index) const {
    ModelRef model = GetResponseData(index);
    return model.Type() == typeid(T) ? model.As<T>() : nullptr;
  }

  // Disposes each call, then empties the batch.
  void Dispose();
  RoutineGroup ToRoutineGroup() const;

 private:
  std::vector<ApiRef> calls_;
};

ApiBatch operator+(ApiBase& first, ApiBase& second);
ApiBatch& operator+(ApiBatch& batch, ApiBase& call);
ApiBatch operator+(ApiBatch&& batch, ApiBase& call);

}  // namespace ApiCore
