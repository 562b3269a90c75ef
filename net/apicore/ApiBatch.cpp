#include "net/apicore/ApiBatch.h"

namespace ApiCore {

ApiBatch& ApiBatch::Add(ApiBase& call) {
  calls_.push_back(call.Ref());
  return *this;
}

bool ApiBatch::IsSuccess() const {
  for (const auto& call : calls_) {
    if (!call || !call->IsSuccess()) return false;
  }
  return true;
}

ModelRef ApiBatch::GetResponseData(std::size_t index) const {
  ApiBase* call = At(index);
  if (!call || !call->IsSuccess()) return {};
  return call->ResponseData();
}

void ApiBatch::Dispose() {
  for (const auto& call : calls_) {
    if (call) call->Dispose();
  }
  calls_.clear();
}

RoutineGroup ApiBatch::ToRoutineGroup() const {
  std::vector<RoutineGroup::Waitable> waits;
  for (const auto& call : calls_) {
    if (!call) continue;
    waits.push_back([ref = call] { return ref && ref->KeepWaiting(); });
  }
  return RoutineGroup(std::move(waits));
}

ApiBatch operator+(ApiBase& first, ApiBase& second) {
  ApiBatch batch;
  batch.Add(first).Add(second);
  return batch;
}

ApiBatch& operator+(ApiBatch& batch, ApiBase& call) { return batch.Add(call); }

ApiBatch operator+(ApiBatch&& batch, ApiBase& call) {
  batch.Add(call);
  return std::move(batch);
}

}  // namespace ApiCore
