#include "engine/FrameDriver.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/detail/Frame.h"

namespace engine {

Event<>& FrameDriver::InputPhase() { return detail::Frame::InputPhase(); }

void FrameDriver::Step(float frameTime) { detail::Frame::Step(frameTime, frameTime); }

void FrameDriver::RunRealtime(int64_t frames, const std::function<bool()>& keepRunning) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int64_t i = 0; i < frames; ++i) {
    if (keepRunning && !keepRunning()) break;
    int fps = Application::TargetFrameRate();
    if (fps > 0) {
      auto target = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(target);
    }
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    detail::Frame::Step(static_cast<float>(elapsed), elapsed);
  }
}

}  // namespace engine
