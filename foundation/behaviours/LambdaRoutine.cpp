/*
 * Drives a condition function as an engine coroutine. Each factory stores its function in a fresh
 * LambdaRoutine and hands it to Drive, which loops over MoveNext and awaits the pause left in
 * Current. MoveNext builds the step state on first use and passes it to Check, which calls the
 * function, sets the next pause and decides whether to go on. The function runs before the first
 * pause, so one that stops at once causes none.
 */
#include "foundation/behaviours/LambdaRoutine.h"

#include <stdexcept>

namespace foundation {

engine::Routine LambdaRoutine::Wait(std::function<bool()> next) {
  auto routine = std::make_shared<LambdaRoutine>();
  routine->Set_Wait(std::move(next));
  return Drive(std::move(routine));
}

engine::Routine LambdaRoutine::WaitFrameEnd(std::function<bool()> next) {
  auto routine = std::make_shared<LambdaRoutine>();
  routine->Set_WaitFrameEnd(std::move(next));
  return Drive(std::move(routine));
}

engine::Routine LambdaRoutine::WaitFixedStep(std::function<bool()> next) {
  auto routine = std::make_shared<LambdaRoutine>();
  routine->Set_WaitFixedStep(std::move(next));
  return Drive(std::move(routine));
}

engine::Routine LambdaRoutine::WaitSeconds(std::function<float()> next) {
  auto routine = std::make_shared<LambdaRoutine>();
  routine->Set_WaitSeconds(std::move(next));
  return Drive(std::move(routine));
}

engine::Routine LambdaRoutine::Run(std::shared_ptr<LambdaRoutine> routine) {
  // Run is no coroutine itself, so a null routine throws at the call, not at the first resume.
  if (!routine) throw std::invalid_argument("LambdaRoutine::Run needs a routine");
  return Drive(std::move(routine));
}

// Taken by value: the coroutine frame shares ownership and keeps the functions alive across every
// pause.
engine::Routine LambdaRoutine::Drive(std::shared_ptr<LambdaRoutine> self) {
  while (self->MoveNext()) {
    const Pause& pause = self->Current();
    if (std::holds_alternative<engine::WaitForEndOfFrame>(pause)) {
      co_await engine::WaitForEndOfFrame{};
    } else if (std::holds_alternative<engine::WaitForFixedUpdate>(pause)) {
      co_await engine::WaitForFixedUpdate{};
    } else if (const auto* seconds = std::get_if<engine::WaitForSeconds>(&pause)) {
      co_await engine::WaitForSeconds{seconds->seconds};
    } else {
      co_await engine::WaitForNextFrame{};
    }
  }
}

bool LambdaRoutine::MoveNext() { return Check(Routine()); }

void LambdaRoutine::Reset() { throw std::logic_error("LambdaRoutine does not support Reset"); }

LambdaRoutine::Steps& LambdaRoutine::Routine() {
  if (!routine_) routine_ = std::make_unique<Steps>(ToRoutine());
  return *routine_;
}

LambdaRoutine::Steps LambdaRoutine::ToRoutine() { return Steps{}; }

bool LambdaRoutine::Check(Steps& steps) {
  if (steps.kind == Kind::Unpicked) {
    // The first function set in this order wins for good: with both Wait and WaitSeconds set,
    // WaitSeconds is never called. With none set the routine ends at once, and setting one later
    // does not revive it.
    if (wait_) steps.kind = Kind::Wait;
    else if (waitFrameEnd_) steps.kind = Kind::WaitFrameEnd;
    else if (waitFixedStep_) steps.kind = Kind::WaitFixedStep;
    else if (waitSeconds_) steps.kind = Kind::WaitSeconds;
    else steps.kind = Kind::Finished;
  }
  // Copies: the function may replace itself while it runs.
  bool goOn = false;
  switch (steps.kind) {
    case Kind::Wait:
      if (auto fn = wait_; fn && fn()) {
        current_ = std::monostate{};
        goOn = true;
      }
      break;
    case Kind::WaitFrameEnd:
      if (auto fn = waitFrameEnd_; fn && fn()) {
        current_ = engine::WaitForEndOfFrame{};
        goOn = true;
      }
      break;
    case Kind::WaitFixedStep:
      if (auto fn = waitFixedStep_; fn && fn()) {
        current_ = engine::WaitForFixedUpdate{};
        goOn = true;
      }
      break;
    case Kind::WaitSeconds:
      if (auto fn = waitSeconds_) {
        steps.lastSeconds = fn();
        // Returning 0.5, then 0.25, then 0 gives two pauses and ends; negative values and NaN end
        // it too.
        if (steps.lastSeconds > 0) {
          current_ = engine::WaitForSeconds{steps.lastSeconds};
          goOn = true;
        }
      }
      break;
    case Kind::Unpicked:
    case Kind::Finished:
      break;
  }
  // Also reached when the chosen function was cleared; Finished then sticks, so later checks
  // return false without calling anything.
  if (!goOn) {
    steps.kind = Kind::Finished;
    current_ = std::monostate{};
  }
  return goOn;
}

}  // namespace foundation
