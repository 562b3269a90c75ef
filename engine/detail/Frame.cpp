#include "engine/detail/Frame.h"
#include "engine/rendering/Graphics.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/detail/AnimationPhase.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Clock.h"
#include "engine/detail/Guarded.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/Scheduler.h"
#include "engine/detail/SceneSystem.h"
#include "engine/detail/StepStorage.h"
#include "engine/detail/UpdateLists.h"
#include "engine/physics/TriggerContacts.h"

namespace engine::detail {
namespace {

Event<>& Input() {
  static Event<> event;
  return event;
}

// The token the input event's next handler takes, as it stood when the event was last emptied:
// while it stands so, no handler was added since, and the event has none. Most worlds add none,
// and then the frame reads one number instead of counting the event's handlers.
constinit Event<>::Token inputQuietToken = 1;

// Out of line: most frames raise no input, and the raise's handler walk would otherwise give the
// frame a stack of its own.
[[gnu::noinline]] void RaiseInput(const Event<>& input) { GuardedInvoke(input); }

void RunFixedSteps(Clock& c, UpdateLists& updates, Scheduler& scheduler) {
  // Steps with nothing to call and nothing to resume only move the fixed clock on: nothing runs
  // in them that could give the next one work.
  const bool idle =
      !updates.HasWork(UpdateLists::kFixedUpdate) && !Pending(stepPending.colliders, stepStorage.colliders) &&
      !scheduler.FixedFiled();
  while (c.fixedDeltaTime > 0 && c.fixedTime + c.fixedDeltaTime <= c.time + 1e-9) {
    c.fixedTime += c.fixedDeltaTime;
    ++c.fixedStepCount;
    if (idle) continue;
    c.inFixedStep = true;
    currentDeltaTime = c.fixedDeltaTime;
    updates.Run(UpdateLists::kFixedUpdate);
    if (Pending(stepPending.colliders, stepStorage.colliders)) TriggerContacts::Step();
    scheduler.RunPhase(Phase::Fixed);
    c.inFixedStep = false;
    currentDeltaTime = c.deltaTime;
  }
}

}  // namespace

Event<>& Frame::InputPhase() { return Input(); }

// The frame's hot functions each start a cache line, as the update lists' run does: where the
// code linked before them ends no longer moves an idle frame's time at the same work.
[[gnu::aligned(64)]] void Frame::Step(float frameTime, double realElapsed) {
  Clock& c = TheClock();
  ++c.frameCount;
  c.unscaledDeltaTime = frameTime;
  c.unscaledTime += frameTime;
  c.realtime += realElapsed;
  c.deltaTime = std::min(frameTime, c.maximumDeltaTime) * c.timeScale;
  c.time += c.deltaTime;
  currentDeltaTime = c.deltaTime;

  // Asked for once, behind one guard: they live as long as the program. The update lists and
  // the starts' and frame end's flags have fixed places, so the frame keeps no pointer to them.
  // The lifecycle is made first all the same: the scene system's objects reach it as they are
  // freed at exit, so it must be destroyed after the scene system.
  struct Parts {
    Scheduler& scheduler;
    SceneSystem& scenes;
    const Event<>& input;
  };
  static const Parts parts = (static_cast<void>(Lifecycle::Get()), Parts{Scheduler::Get(), SceneSystem::Get(), Input()});
  UpdateLists& updates = UpdateLists::Get();
  Scheduler& scheduler = parts.scheduler;
  // The steps below that most frames have nothing for are tested here, not called.
  const StepStorage& storage = stepStorage;
  StepPending& pending = stepPending;
  // Sound advances with the frame's real length, whatever the time scale.
  if (pending.SoundOrRenderLog()) [[unlikely]] {
    if (Pending(pending.playingSources, storage.playingSources)) AudioSource::StepAll(c.unscaledDeltaTime);
    if (Pending(pending.renderLog, storage.renderLog)) Graphics::ClearLog();
  }
  // Tested here: the raise is out of line, and most frames have no input handler.
  if (parts.input.NextToken() != inputQuietToken && !parts.input.Empty()) RaiseInput(parts.input);
  Lifecycle::RunStarts();
  RunFixedSteps(c, updates, scheduler);
  Lifecycle::RunStarts();
  updates.Run(UpdateLists::kUpdate);
  scheduler.RunPhase(Phase::Update);
  if (pending.SceneLoadsOrAnimated()) [[unlikely]] {
    if (pending.sceneLoads) {
      if (SceneSystem& scenes = parts.scenes; scenes.LoadsPending())
        scenes.RunAsyncLoads(c.frameCount);
      else
        pending.sceneLoads = false;
    }
    if (Pending(pending.animated, storage.animated)) AnimationPhase::Get().Run();
  }
  updates.Run(UpdateLists::kLateUpdate);
  if (Pending(pending.enabledCameras, storage.enabledCameras)) Graphics::RenderFrame();
  scheduler.RunPhase(Phase::EndOfFrame);
  Lifecycle::EndFrame(c.time);
  if (Pending(pending.assetUnloads, storage.assetUnloads)) Assets::EndOfFrame();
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
  inputQuietToken = Input().NextToken();
  TheClock() = Clock{};
  currentDeltaTime = TheClock().deltaTime;
  ResetInstanceIds();
}

}  // namespace engine::detail
