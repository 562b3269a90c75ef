#pragma once
// Where the frame finds, without a call, that a step of it has nothing to do: the storage each
// such step works on, recorded where it lives when it is first made. A step whose storage is
// not made yet has nothing to do either. Only engine sources include this.
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {
class AsyncOperation;
class AudioSource;
class Camera;
class SphereCollider;
struct RenderRecord;
}  // namespace engine

namespace engine::detail {
class IAnimated;
}

namespace engine::detail {

struct StepStorage {
  const std::vector<Ref<AudioSource>>* playingSources = nullptr;
  const std::vector<RenderRecord>* renderLog = nullptr;
  const std::vector<Camera*>* enabledCameras = nullptr;
  const std::vector<std::shared_ptr<AsyncOperation>>* assetUnloads = nullptr;
  const std::vector<SphereCollider*>* colliders = nullptr;
  const std::vector<IAnimated*>* animated = nullptr;
};

inline constinit StepStorage stepStorage;

// Made as a function-local static next to the storage it records.
struct StorageRecord {
  template <class T>
  StorageRecord(const T*& where, const T& storage) {
    where = &storage;
  }
};

template <class T>
bool NothingIn(const T* storage) {
  return !storage || storage->empty();
}

}  // namespace engine::detail
