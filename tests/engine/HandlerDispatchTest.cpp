// Dispatch to the components of an object that implement a handler interface.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/HandlerDispatch.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;

// Checks which components ExecuteOnHandlers calls and what it returns. Each Pinger writes its tag
// to a log owned by the test, so the log gives both the receivers and their order, while the
// returned count also covers a receiver that threw.
class IPing {
 public:
  virtual ~IPing() = default;
  virtual void Ping(std::vector<std::string>& log) = 0;
};

class Pinger : public engine::Behaviour, public IPing {
 public:
  std::string tag;
  bool fail = false;
  void Ping(std::vector<std::string>& log) override {
    // Throws before the push, so a failing receiver leaves no tag in the log.
    if (fail) throw std::runtime_error("ping failed in " + tag);
    log.push_back(tag);
  }
};

class Bystander : public engine::Behaviour {};

class HandlerDispatchTest : public engine::testing::EngineTest {};

TEST_F(HandlerDispatchTest, ReachesActiveEnabledImplementersInComponentOrderPastAFailingOne) {
  SceneObject* o = SceneObject::Create("o");
  auto add = [&](const char* tag) {
    auto* p = o->AddComponent<Pinger>();
    p->tag = tag;
    return p;
  };
  add("a");
  o->AddComponent<Bystander>();
  // Placed ahead of "c", whose tag in the log then proves that the exception did not end the
  // dispatch.
  add("broken")->fail = true;
  add("off")->SetEnabled(false);
  add("c");
  std::vector<std::string> log;
  const size_t count = engine::ExecuteOnHandlers<IPing>(o, [&](IPing& h) { h.Ping(log); });
  // "a", "broken" and "c" make 3; the Bystander is no IPing and adds nothing.
  EXPECT_EQ(count, 3u) << "the disabled one is not a receiver";
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "ping failed in broken"));
}

TEST_F(HandlerDispatchTest, InactiveOrMissingTargetsReachNobody) {
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Pinger>()->tag = "a";
  // The Pinger itself stays enabled, so the zero comes from its object's state.
  o->SetActive(false);
  std::vector<std::string> log;
  EXPECT_EQ(engine::ExecuteOnHandlers<IPing>(o, [&](IPing& h) { h.Ping(log); }), 0u);
  EXPECT_EQ(engine::ExecuteOnHandlers<IPing>(nullptr, [&](IPing& h) { h.Ping(log); }), 0u);
  EXPECT_TRUE(log.empty());
}

}  // namespace
