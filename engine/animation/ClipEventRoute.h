#pragma once
// The routed delivery of ClipEvents, in line for the few that deliver by a kept route: an
// animator's step passing a heard event is mostly this call.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/HierarchyVersion.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationGeneration.h"
#include "engine/animation/ClipEvents.h"

namespace engine {

inline bool ClipEvents::DeliverRouted(SceneObject* target, Key key, const AnimationEvent& event, Route& route,
                                      bool& contained) {
  // A route with a handler was kept for a registered name: the key is one. The count of all
  // handlers stands for the name's (names only gain handlers).
  if (!(route.invoke && route.index == key.index && route.target == target && route.handlers == handlerCount_))
    return false;
  // While the hierarchy's version is the one the route last held at, the target is the live
  // object of then, under the same id: every destruction and reissue moves the version on.
  if (const uint64_t version = HierarchyVersion(); route.version != version) {
    if (!(IsAlive(target) && route.targetId == target->GetInstanceID()) || target->SubtreeVersion() > route.version)
      return false;
    route.version = version;
  }
  // As Receives asks, the component found alive.
  const Component* c = route.component.Get();
  if (!c || (route.behaviour >= 0 &&
             !reinterpret_cast<const Behaviour*>(reinterpret_cast<const char*>(c) + route.behaviour)
                  ->IsActiveAndEnabled())) {
    contained = true;
    return true;
  }
  // A contained handler registers none and delivers nothing: the route and the numbers need no
  // keeping. A log of what it threw reaches anything.
  if (route.contained) {
#ifndef NDEBUG
    const uint64_t generation = detail::AnimationGeneration();
    const size_t before = handlerCount_;
#endif
    try {
      route.invoke(route.self, route.member, event);
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
      return true;
    } catch (...) {
      Debug::LogException("unknown exception");
      return true;
    }
#ifndef NDEBUG
    if (detail::AnimationGeneration() != generation || handlerCount_ != before) ReachedOut(key);
#endif
    contained = true;
    return true;
  }
  // Held apart from the route, which a handler's delivery may take over; the numbers, for any
  // handler registered by the call.
  const Ref<Component> held = route.component;
  const uint64_t takers = route.takers;
  const size_t known = route.entries;
  const size_t handlers = route.handlers;
  const float time = event.time;
  const int intParameter = event.intParameter;
  const float floatParameter = event.floatParameter;
  // As Guarded runs it, written out: the call is most of a delivery.
  try {
    route.invoke(route.self, route.member, event);
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
  if (handlerCount_ != handlers) [[unlikely]]
    RunAdded(held, takers, static_cast<size_t>(key.index), known, time, intParameter, floatParameter);
  return true;
}

}  // namespace engine
