#pragma once
#include <functional>
#include <memory>
#include <variant>

#include "engine/Routine.h"

namespace foundation {

// Turns a condition function into a routine: it checks the function, pauses (a frame, to the
// end of the frame, to the next fixed step, or for the seconds the function returns) and checks
// again, until the function says to stop.
//
//   host->StartRoutine(LambdaRoutine::Wait([&] { return !door.IsOpen(); }));
//
// A hand-made LambdaRoutine reads its functions at every check, so a function replaced while
// it runs applies from the next check; which kind of function applies is fixed at the first.
class LambdaRoutine {
 public:
  // What a step asks to wait for; monostate is a plain pause of one frame.
  using Pause = std::variant<std::monostate, engine::WaitForEndOfFrame, engine::WaitForFixedUpdate,
                             engine::WaitForSeconds>;

  static engine::Routine Wait(std::function<bool()> next);
  static engine::Routine WaitFrameEnd(std::function<bool()> next);
  static engine::Routine WaitFixedStep(std::function<bool()> next);
  static engine::Routine WaitSeconds(std::function<float()> next);

  void Set_Wait(std::function<bool()> next) { wait_ = std::move(next); }
  void Set_WaitFrameEnd(std::function<bool()> next) { waitFrameEnd_ = std::move(next); }
  void Set_WaitFixedStep(std::function<bool()> next) { waitFixedStep_ = std::move(next); }
  void Set_WaitSeconds(std::function<float()> next) { waitSeconds_ = std::move(next); }

  // Runs a hand-made LambdaRoutine on the engine's routine runner.
  static engine::Routine Run(std::shared_ptr<LambdaRoutine> routine);

  // --- stepping by hand ---------------------------------------------------------------------
  // One check: false once the routine has ended (and on every later call), else true with the
  // pause to make in Current().
  bool MoveNext();
  const Pause& Current() const { return current_; }
  // Not supported: a programming error (std::logic_error).
  [[noreturn]] void Reset();

 private:
  enum class Kind { Unpicked, Wait, WaitFrameEnd, WaitFixedStep, WaitSeconds, Finished };

  // The built routine: which function applies, and whether it has ended.
  struct Steps {
    Kind kind = Kind::Unpicked;
    float lastSeconds = 0;
  };

  Steps& Routine();
  static Steps ToRoutine();
  bool Check(Steps& steps);
  static engine::Routine Drive(std::shared_ptr<LambdaRoutine> self);

  std::function<bool()> wait_;
  std::function<bool()> waitFrameEnd_;
  std::function<bool()> waitFixedStep_;
  std::function<float()> waitSeconds_;
  std::unique_ptr<Steps> routine_;
  Pause current_;
};

}  // namespace foundation
