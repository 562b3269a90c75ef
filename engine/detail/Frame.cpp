#include "engine/detail/Frame.h"
#include "engine/rendering/Graphics.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/detail/AnimationPhase.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Clock.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/Scheduler.h"
#include "engine/detail/SceneSystem.h"
#include "engine/detail/UpdateLists.h"
#include "engine/physics/TriggerContacts.h"

namespace engine::detail {
namespace {

Event<>& Input() {
  static Event<> event;
  return event;
}

void RunFixedSteps(Clock& c, UpdateLists& updates, Scheduler& scheduler) {
  while (c.fixedDeltaTime > 0 && c.fixedTime + c.fixedDeltaTime <= c.time + 1e-9) {
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedStepCount;
    c.inFixedStep = true;
    updates.Run(UpdateLists::kFixedUpdate);
    TriggerContacts::Step();
    scheduler.RunPhase(Phase::Fixed);
    c.inFixedStep = false;
  }
}

}  // namespace

Clock& TheClock() {
  static Clock clock;
  return clock;
}

Event<>& Frame::InputPhase() { return Input(); }

void Frame::Step(float frameTime, double realElapsed) {
  Clock& c = TheClock();
  ++c.frameCount;
  c.unscaledDeltaTime = frameTime;
  c.unscaledTime += frameTime;
  c.realtime += realElapsed;
  c.deltaTime = std::min(frameTime, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;

  Lifecycle& lifecycle = Lifecycle::Get();
  UpdateLists& updates = UpdateLists::Get();
  Scheduler& scheduler = Scheduler::Get();
  // Sound advances with the frame's real length, whatever the time scale.
  AudioSource::StepAll(c.unscaledDeltaTime);
  Graphics::ClearLog();
  // Tested here: the raise is out of line, and most frames have no input handler.
  if (const Event<>& input = Input(); !input.Empty()) GuardedInvoke(input);
  lifecycle.RunStarts();
  RunFixedSteps(c, updates, scheduler);
  lifecycle.RunStarts();
  updates.Run(UpdateLists::kUpdate);
  scheduler.RunPhase(Phase::Update);
  SceneSystem::Get().RunAsyncLoads(c.frameCount);
  AnimationPhase::Get().Run();
  updates.Run(UpdateLists::kLateUpdate);
  Graphics::RenderFrame();
  c.inEndOfFrame = true;
  scheduler.RunPhase(Phase::EndOfFrame);
  c.inEndOfFrame = false;
  lifecycle.QueueDue(c.time);
  lifecycle.RunDeferredDestruction();
  lifecycle.CollectGraveyard();
  Assets::EndOfFrame();
}

void Frame::ResetWorld() {
  // Routines first: their locals may still point at objects.
  Scheduler::Get().Reset();
  Lifecycle& lifecycle = Lifecycle::Get();
  lifecycle.MarkAllDead();
  UpdateLists::Get().Reset();
  SceneSystem::Get().Reset();
  lifecycle.Reset();
  AnimationPhase::Get().Reset();
  Input().Clear();
  TheClock() = Clock{};
  ResetInstanceIds();
}

}  // namespace engine::detail
