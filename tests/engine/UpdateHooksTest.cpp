// Behaviours that stop being called for one hook while they have nothing to do.
#include "engine/UpdateHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/detail/UpdateLists.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::UpdateHook;

std::vector<std::string> calls;

class Both : public engine::Behaviour {
 public:
  std::string tag;
  // Resumed from this one's Update, before its own run goes on.
  Both* wakes = nullptr;
  // Its LateUpdate resumed from this one's Update.
  Both* wakesLate = nullptr;
  bool suspendInStart = false;

 protected:
  void Start() override {
    if (suspendInStart) engine::SuspendUpdateHook(*this, UpdateHook::Update);
  }
  void Update() override {
    calls.push_back(tag);
    if (wakes) engine::ResumeUpdateHook(*wakes, UpdateHook::Update);
    if (wakesLate) engine::ResumeUpdateHook(*wakesLate, UpdateHook::LateUpdate);
  }
  void LateUpdate() override { calls.push_back("late " + tag); }
};

class UpdateHooksTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
  static Both* Make(const std::string& tag) {
    auto* b = SceneObject::Create(tag)->AddComponent<Both>();
    b->tag = tag;
    return b;
  }
  static std::vector<std::string> Frame() {
    calls.clear();
    Step();
    return calls;
  }
  using V = std::vector<std::string>;
};

TEST_F(UpdateHooksTest, ASuspendedHookIsSkippedAndComesBackInItsPlace) {
  Both* a = Make("a");
  Both* b = Make("b");
  Make("c");
  Step();
  engine::SuspendUpdateHook(*b, UpdateHook::Update);
  EXPECT_TRUE(engine::IsUpdateHookSuspended(*b, UpdateHook::Update));
  EXPECT_FALSE(engine::IsUpdateHookSuspended(*b, UpdateHook::LateUpdate));
  EXPECT_EQ(Frame(), (V{"a", "c", "late a", "late b", "late c"})) << "only the one hook stops";
  // Members coming and going around it make the list close its holes meanwhile.
  engine::DestroyImmediate(a->GetSceneObject());
  std::vector<Both*> passing;
  for (int i = 0; i < 8; ++i) passing.push_back(Make("x" + std::to_string(i)));
  Step();
  for (Both* x : passing) engine::DestroyImmediate(x->GetSceneObject());
  Step();
  EXPECT_TRUE(engine::IsUpdateHookSuspended(*b, UpdateHook::Update));
  EXPECT_EQ(Frame(), (V{"c", "late b", "late c"}));
  engine::ResumeUpdateHook(*b, UpdateHook::Update);
  EXPECT_FALSE(engine::IsUpdateHookSuspended(*b, UpdateHook::Update));
  EXPECT_EQ(Frame(), (V{"b", "c", "late b", "late c"})) << "back in creation order";
}

// Resumed during the run by another member: called in that run when its place is still ahead,
// the next frame when the run has passed it, as a member that was never suspended.
TEST_F(UpdateHooksTest, OneResumedWhileTheListRunsIsCalledWhenItsPlaceComes) {
  struct Case {
    bool wakerFirst;
    V firstFrame;
  };
  for (const Case& c : {Case{true, V{"waker", "sleeper"}}, Case{false, V{"waker"}}}) {
    engine::World::Reset();
    Both* waker = c.wakerFirst ? Make("waker") : nullptr;
    Both* sleeper = Make("sleeper");
    if (!waker) waker = Make("waker");
    Step();
    engine::SuspendUpdateHook(*sleeper, UpdateHook::Update);
    engine::SuspendUpdateHook(*sleeper, UpdateHook::LateUpdate);
    engine::SuspendUpdateHook(*waker, UpdateHook::LateUpdate);
    EXPECT_EQ(Frame(), V{"waker"});
    waker->wakes = sleeper;
    EXPECT_EQ(Frame(), c.firstFrame) << (c.wakerFirst ? "waker first" : "sleeper first");
    waker->wakes = nullptr;
    EXPECT_EQ(Frame(), (c.wakerFirst ? V{"waker", "sleeper"} : V{"sleeper", "waker"}));
  }
}

// A list with nobody left to call is passed over; these make sure it is not passed over while
// somebody is.
TEST_F(UpdateHooksTest, AListIsCalledWheneverOneOfItsMembersCanBe) {
  Both* a = Make("a");
  Both* b = Make("b");
  Step();
  engine::SuspendUpdateHook(*a, UpdateHook::LateUpdate);
  engine::SuspendUpdateHook(*a, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b", "late b"})) << "suspended twice counts once";
  engine::SuspendUpdateHook(*b, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b"}));
  a->wakesLate = b;
  EXPECT_EQ(Frame(), (V{"a", "b", "late b"})) << "resumed from another list, called the same frame";
  a->wakesLate = nullptr;
  engine::ResumeUpdateHook(*b, UpdateHook::LateUpdate);  // already called: no change
  engine::ResumeUpdateHook(*a, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b", "late a", "late b"}));
  // One suspended leaves; the other is still called.
  engine::SuspendUpdateHook(*a, UpdateHook::LateUpdate);
  a->SetEnabled(false);
  EXPECT_EQ(Frame(), (V{"b", "late b"}));
  a->SetEnabled(true);
  EXPECT_EQ(Frame(), (V{"a", "b", "late a", "late b"}));
  // A newcomer that suspends its Update in its Start: only its LateUpdate counts.
  Both* c = Make("c");
  c->suspendInStart = true;
  engine::SuspendUpdateHook(*a, UpdateHook::LateUpdate);
  engine::SuspendUpdateHook(*b, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b", "late c"}));
  engine::SuspendUpdateHook(*c, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b"}));
  engine::ResumeUpdateHook(*c, UpdateHook::LateUpdate);
  EXPECT_EQ(Frame(), (V{"a", "b", "late c"}));
}

TEST_F(UpdateHooksTest, LeavingTheListsEndsTheSuspension) {
  Both* b = Make("b");
  Step();
  engine::SuspendUpdateHook(*b, UpdateHook::Update);
  b->SetEnabled(false);
  EXPECT_FALSE(engine::IsUpdateHookSuspended(*b, UpdateHook::Update));
  b->SetEnabled(true);
  Step();
  EXPECT_EQ(Frame(), (V{"b", "late b"}));
  // Suspended, then gone: its place is only a hole.
  engine::SuspendUpdateHook(*b, UpdateHook::Update);
  engine::DestroyImmediate(b->GetSceneObject());
  EXPECT_EQ(engine::detail::UpdateLists::Get().Count(engine::detail::UpdateLists::kUpdate), 0u);
  EXPECT_EQ(Frame(), V{});
}

TEST_F(UpdateHooksTest, SuspendingBeforeTheStartDoesNothingButTheStartItselfMay) {
  Both* early = Make("early");
  engine::SuspendUpdateHook(*early, UpdateHook::Update);  // not listed yet
  Both* quiet = Make("quiet");
  quiet->suspendInStart = true;
  EXPECT_EQ(Frame(), (V{"early", "late early", "late quiet"}));
  engine::ResumeUpdateHook(*quiet, UpdateHook::Update);
  EXPECT_EQ(Frame(), (V{"early", "quiet", "late early", "late quiet"}));
}

}  // namespace
