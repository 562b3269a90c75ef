#pragma once
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine::testing {

// A fresh world for every test and a deterministic frame driver.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  // Runs `frames` frames of `frameTime` seconds each.
  static void Step(int frames = 1, float frameTime = kFrame) {
    for (int i = 0; i < frames; ++i) FrameDriver::Step(frameTime);
  }
};

}  // namespace engine::testing
