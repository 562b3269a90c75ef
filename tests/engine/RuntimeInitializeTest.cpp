/*
 * Three callbacks registered as static objects each append one letter to a shared string, and the
 * test runs the two load phases in turn to see which callbacks each phase calls, and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/RuntimeInitialize.h"

namespace {

// A function-local static is built on first use, so it is ready for a callback at any time.
std::string& Trace() {
  static std::string trace;
  return trace;
}

void First() { Trace() += "a"; }
void Second() { Trace() += "b"; }
void Late() { Trace() += "L"; }

const engine::RuntimeInitializeOnLoadMethod first(&First, engine::RuntimeInitializeLoadType::BeforeSceneLoad);
// No load type is given here, and the test expects this callback in the AfterSceneLoad phase.
const engine::RuntimeInitializeOnLoadMethod late(&Late);
const engine::RuntimeInitializeOnLoadMethod second(&Second, engine::RuntimeInitializeLoadType::BeforeSceneLoad);

TEST(RuntimeInitialize, EachPhaseRunsItsOwnMethodsInRegistrationOrder) {
  Trace().clear();
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::BeforeSceneLoad);
  // Other registrations of the binary (the game's own) run too; only ours leave a trace.
  EXPECT_EQ(Trace(), "ab");
  engine::RuntimeInitialize::Run(engine::RuntimeInitializeLoadType::AfterSceneLoad);
  EXPECT_EQ(Trace(), "abL");
}

}  // namespace
