#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "ui/IOutOfWindowAttachable.h"

namespace BaseSystem::UI {

// Joins the window on the same object to the dim backdrop: attaches it when its state stream
// reports Opening and detaches it when it reports Closing. Disabled while attached, it removes
// the window (and the dim) at once.
class OutOfWindowAttacher : public engine::Behaviour {
 public:
  static constexpr float ATTACH_TIME = 0.25F;
  static constexpr float DETACH_TIME = 0.125F;

  bool isAttached() const { return _isAttached; }

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  engine::Routine StartAsync() override;
  void OnDisable() override;
  void OnApplicationQuit() override { _isAttached = false; }

 private:
  static engine::Routine Follow(engine::Ref<OutOfWindowAttacher> self);
  IOutOfWindowAttachable* Target() const { return _targetOwner ? _targetWindow : nullptr; }
  void OnState(WindowState state);

  IOutOfWindowAttachable* _targetWindow = nullptr;
  engine::Ref<engine::Object> _targetOwner;
  bool _isAttached = false;
};

}  // namespace BaseSystem::UI
