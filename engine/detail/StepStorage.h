#pragma once
// Where the frame finds, without a call, that a step of it has nothing to do: the storage each
// such step works on, recorded where it lives when it is first made. A step whose storage is
// not made yet has nothing to do either. Only engine sources include this.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // The frame's steps that run back to back keep their bytes side by side: a frame tests each
  // pair as one number, and most frames find both clear.
  bool playingSources = false;
  bool renderLog = false;
  bool sceneLoads = false;  // SceneSystem::LoadsPending
  bool animated = false;
  bool colliders = false;
  bool enabledCameras = false;
  bool assetUnloads = false;

  bool SoundOrRenderLog() const { return EitherOfPairAt(0); }
  bool SceneLoadsOrAnimated() const { return EitherOfPairAt(2); }
  // Whether either byte of the pair at `at` is set.
  bool EitherOfPairAt(size_t at) const {
    uint16_t both;
    std::memcpy(&both, reinterpret_cast<const unsigned char*>(this) + at, sizeof both);
    return both != 0;
  }
};
static_assert(offsetof(StepPending, playingSources) == 0);
static_assert(offsetof(StepPending, renderLog) == offsetof(StepPending, playingSources) + 1);
static_assert(offsetof(StepPending, sceneLoads) == 2 && offsetof(StepPending, animated) == 3);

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
