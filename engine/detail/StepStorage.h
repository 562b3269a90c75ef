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

// A byte per such step, set where its storage takes an entry and cleared by the frame where it
// finds that storage empty: a clear byte is an empty storage, so a frame that has nothing for
// these steps reads a byte for each instead of a pointer and the storage's two ends.
struct StepPending {
  bool playingSources = false;
  bool renderLog = false;
  bool colliders = false;
  bool sceneLoads = false;  // SceneSystem::LoadsPending
  bool animated = false;
  bool enabledCameras = false;
  bool assetUnloads = false;
};

inline constinit StepPending stepPending;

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

// Whether the step has entries to work on; a pending byte whose storage it finds empty is cleared.
template <class T>
bool Pending(bool& pending, const T* storage) {
  if (!pending) [[likely]]
    return false;
  if (!NothingIn(storage)) return true;
  pending = false;
  return false;
}

}  // namespace engine::detail
