#pragma once
// Trigger contacts of sphere colliders, found at every fixed step: when a sphere marked as a
// trigger starts to overlap another sphere, the behaviours on the trigger's object that handle
// trigger entry are told of the other collider (its object and position are read from it).
// Only spheres touch spheres; both must be enabled and on active objects.
#include <cstddef>

namespace engine {

class Collider;
class SphereCollider;

class ITriggerEnterHandler {
 public:
  virtual ~ITriggerEnterHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
};

class TriggerContacts {
 public:
  static void Register(SphereCollider* collider);
  static void Unregister(SphereCollider* collider);
  // Called by the frame at each fixed step, after the fixed updates.
  static void Step();
  static size_t ContactCount();
};

}  // namespace engine
