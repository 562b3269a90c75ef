#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/DeploymentSettings.h"
#include "engine/SceneObject.h"
#include "platform/http/HttpClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"
#include "ui/library/KpWebTransfer.h"

namespace kptest {

// A loopback server, plain http to it allowed, and a host object for the routines.
class KpNetworkTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Kp::KpWebTransfer::SetLoopbackHttpAllowedForTests(true);
    host = engine::SceneObject::Create("host");
  }
  void TearDown() override {
    platform::HttpClient::Shared().CancelAll();
    EngineTest::TearDown();
  }

  // Steps frames until the routine ends (at most five seconds of waiting on the network).
  bool RunToEnd(engine::Behaviour& on, engine::Routine routine) {
    engine::RoutineHandle handle = on.StartRoutine(std::move(routine));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (handle.IsRunning() && std::chrono::steady_clock::now() < deadline) {
      platform::HttpClient::Shared().Wait(5);
      Step();
    }
    return !handle.IsRunning();
  }

  test_support::ScriptedServer server;
  engine::SceneObject* host = nullptr;
};

}  // namespace kptest
