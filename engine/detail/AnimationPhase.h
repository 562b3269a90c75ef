#pragma once
// The frame's animation phase: after Update and its routines, before LateUpdate, every
// animation component that is active and enabled advances its states by the frame's time, so
// LateUpdate sees the pose of this frame. Members run in the order they entered; one that
// leaves while the phase runs is skipped, one that enters waits for the next frame.
#include <cstddef>
#include <vector>

namespace engine::detail {

class IAnimated {
 public:
  virtual void AdvanceAnimation() = 0;

 protected:
  ~IAnimated() = default;
};

class AnimationPhase {
 public:
  static AnimationPhase& Get();

  void Enter(IAnimated& animated);
  void Leave(IAnimated& animated);
  void Run();
  size_t Count() const;
  void Reset();

 private:
  std::vector<IAnimated*> members_;
  size_t holes_ = 0;
};

}  // namespace engine::detail
