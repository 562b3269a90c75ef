// Behaviours that stop being called for one hook while they have nothing to do.
#include "engine/UpdateHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Reissue.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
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

// A world reset from inside an Update (a hard return to the title) frees every behaviour and the
// lists themselves: the run under way ends there, whether it walks place by place or by its awake
// bits, in one word of places or over several, and the next world's frames run as usual.
class Resetter : public engine::Behaviour {
 public:
  static inline bool armed = false;

 protected:
  void Update() override {
    if (!armed) return;
    armed = false;
    calls.push_back("reset");
    engine::World::Reset();  // frees this behaviour too: nothing of it is read after
  }
};

TEST_F(UpdateHooksTest, AWorldResetInsideAnUpdateEndsTheRunUnderWay) {
  struct Case {
    const char* walk;
    int sleepers;  // mostly suspended members make the run go by its awake bits
  };
  for (const Case& c : {Case{"place by place", 0}, Case{"by awake bits", 12}, Case{"by awake bits over words", 100}}) {
    engine::World::Reset();
    std::vector<Both*> sleepers;
    for (int i = 0; i < c.sleepers; ++i) sleepers.push_back(Make("s" + std::to_string(i)));
    Make("before");
    SceneObject::Create("resetter")->AddComponent<Resetter>();
    Make("after");
    Step();
    for (Both* s : sleepers) engine::SuspendUpdateHook(*s, UpdateHook::Update);
    Resetter::armed = true;
    EXPECT_EQ(Frame(), (V{"before", "reset"})) << c.walk;
    Make("next world");
    EXPECT_EQ(Frame(), (V{"next world", "late next world"})) << c.walk;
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

class Plain : public engine::Component {};

// Waits for its object's subtree to change: called once after each change, then suspended.
class Watcher : public engine::Behaviour {
 public:
  std::string tag;
  // Changed from this one's Update, before it waits.
  std::function<void()> change;

 protected:
  void Update() override {
    calls.push_back(tag);
    if (change) std::exchange(change, nullptr)();
    engine::SuspendUpdateUntilSubtreeChanges(*this);
  }
};

// Every change of the subtree wakes the watcher, made anywhere below it and by any way the
// hierarchy changes; what leaves the subtree as it is does not. Woken once, it waits again.
TEST_F(UpdateHooksTest, AWatcherIsCalledOnceAfterEachChangeOfItsSubtreeAndOnlyThen) {
  struct Case {
    const char* what;
    std::function<void(SceneObject& holder, SceneObject& child, SceneObject& grandchild, SceneObject& other)> change;
    bool wakes;
  };
  using O = SceneObject&;
  const Case cases[] = {
      {"a child made under it", [](O h, O, O, O) { SceneObject::Create("new")->GetTransform()->SetParent(h.GetTransform(), false); }, true},
      {"a component on a grandchild", [](O, O, O g, O) { g.AddComponent<Plain>(); }, true},
      {"a grandchild destroyed", [](O, O, O g, O) { engine::DestroyImmediate(&g); }, true},
      {"a child moved out", [](O, O c, O, O) { c.GetTransform()->SetParent(nullptr, false); }, true},
      {"a grandchild moved up under it", [](O h, O, O g, O) { g.GetTransform()->SetParent(h.GetTransform(), false); }, true},
      {"an object moved in from elsewhere", [](O, O, O g, O o) { o.GetTransform()->GetChild(0)->SetParent(g.GetTransform(), false); }, true},
      {"a grandchild hidden", [](O, O, O g, O) { g.SetActive(false); }, true},
      {"its object reissued", [](O h, O, O, O) { engine::Reissue(h); }, true},
      {"a child moved", [](O, O c, O, O) { c.GetTransform()->SetLocalPosition({1, 2, 3}); }, false},
      {"a child made elsewhere", [](O, O, O, O o) { SceneObject::Create("new")->GetTransform()->SetParent(o.GetTransform(), false); }, false},
      {"a grandchild hidden elsewhere", [](O, O, O, O o) { o.GetTransform()->GetChild(0)->GetSceneObject()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    engine::World::Reset();
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetParent(holder->GetTransform(), false);
    SceneObject* grandchild = SceneObject::Create("grandchild");
    grandchild->GetTransform()->SetParent(child->GetTransform(), false);
    SceneObject* other = SceneObject::Create("other");
    SceneObject::Create("below other")->GetTransform()->SetParent(other->GetTransform(), false);
    auto* w = holder->AddComponent<Watcher>();
    w->tag = "w";
    Step();
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*w, UpdateHook::Update)) << c.what;
    EXPECT_EQ(Frame(), V{}) << c.what;
    c.change(*holder, *child, *grandchild, *other);
    EXPECT_EQ(Frame(), c.wakes ? V{"w"} : V{}) << c.what;
    EXPECT_EQ(Frame(), V{}) << c.what << ": waiting again";
    // And the next change is seen as well.
    SceneObject::Create("later")->GetTransform()->SetParent(holder->GetTransform(), false);
    EXPECT_EQ(Frame(), V{"w"}) << c.what << ": the next change";
  }
}

// Woken from an Update during the run: called in that run when its place is still ahead, else
// the next frame, as a watcher that was called every frame would have found the change. All the
// watchers of an object wake; a watcher's object destroyed leaves its watch for the next one.
TEST_F(UpdateHooksTest, WatchersWakeWhereTheirPlacesComeAndOutliveNoObject) {
  for (const bool changerFirst : {true, false}) {
    engine::World::Reset();
    Watcher* changer = nullptr;
    auto makeChanger = [&] {
      changer = SceneObject::Create("changer")->AddComponent<Watcher>();
      changer->tag = "changer";
    };
    if (changerFirst) makeChanger();
    SceneObject* holder = SceneObject::Create("holder");
    auto* first = holder->AddComponent<Watcher>();
    first->tag = "first";
    auto* second = holder->AddComponent<Watcher>();
    second->tag = "second";
    if (!changerFirst) makeChanger();
    Step();
    EXPECT_EQ(Frame(), V{});
    changer->change = [holder] { SceneObject::Create("new")->GetTransform()->SetParent(holder->GetTransform(), false); };
    engine::ResumeUpdateHook(*changer, UpdateHook::Update);
    if (changerFirst) {
      EXPECT_EQ(Frame(), (V{"changer", "first", "second"}));
    } else {
      EXPECT_EQ(Frame(), V{"changer"});
      EXPECT_EQ(Frame(), (V{"first", "second"}));
    }
    EXPECT_EQ(Frame(), V{});
    // The object goes while watched; a new one takes a watch of its own.
    engine::DestroyImmediate(holder);
    Step();
    SceneObject* next = SceneObject::Create("next");
    auto* w = next->AddComponent<Watcher>();
    w->tag = "next";
    EXPECT_EQ(Frame(), V{"next"});
    EXPECT_EQ(Frame(), V{});
    next->AddComponent<Both>()->tag = "both";
    EXPECT_EQ(Frame(), (V{"next", "both", "late both"}));
    EXPECT_EQ(Frame(), (V{"both", "late both"}));
  }
}

// A watcher destroyed alone changes its object's subtree, which wakes the object's other
// watchers. An object destroyed with its parent takes its watch along: the place goes to the
// next object watched, and the watchers left elsewhere wake for their own changes only.
TEST_F(UpdateHooksTest, AWatchGoesWithADestroyedSubtreeAndWakesTheRestWhenOneWatcherGoes) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* a = child->AddComponent<Watcher>();
  a->tag = "a";
  auto* b = child->AddComponent<Watcher>();
  b->tag = "b";
  auto* onParent = parent->AddComponent<Watcher>();
  onParent->tag = "parent";
  SceneObject* other = SceneObject::Create("other");
  auto* o = other->AddComponent<Watcher>();
  o->tag = "o";
  Step();
  EXPECT_EQ(Frame(), V{});
  engine::DestroyImmediate(a);
  EXPECT_EQ(Frame(), (V{"b", "parent"})) << "the child's subtree changed, and so the parent's";
  EXPECT_EQ(Frame(), V{});
  engine::DestroyImmediate(parent);
  EXPECT_EQ(Frame(), V{});
  SceneObject* next = SceneObject::Create("next");
  auto* n = next->AddComponent<Watcher>();
  n->tag = "n";
  EXPECT_EQ(Frame(), V{"n"});
  EXPECT_EQ(Frame(), V{});
  SceneObject::Create("under next")->GetTransform()->SetParent(next->GetTransform(), false);
  EXPECT_EQ(Frame(), V{"n"});
  SceneObject::Create("under other")->GetTransform()->SetParent(other->GetTransform(), false);
  EXPECT_EQ(Frame(), V{"o"});
  EXPECT_EQ(Frame(), V{});
}

// Three watchers of one object: each woken once by a change, a disabled one not, one enabled
// again waiting from its next call; the first to have asked destroyed alone wakes the others,
// and the watch taken again after that wakes them as before.
TEST_F(UpdateHooksTest, WatchersOfOneObjectWakeOnceEachWhateverOrderTheyWaitIn) {
  SceneObject* holder = SceneObject::Create("holder");
  std::vector<Watcher*> w;
  for (int i = 0; i < 3; ++i) {
    w.push_back(holder->AddComponent<Watcher>());
    w.back()->tag = "w" + std::to_string(i);
  }
  auto change = [holder] { SceneObject::Create("new")->GetTransform()->SetParent(holder->GetTransform(), false); };
  Step();
  EXPECT_EQ(Frame(), V{});
  // Asking again while waiting changes nothing.
  engine::SuspendUpdateUntilSubtreeChanges(*w[1]);
  engine::SuspendUpdateUntilSubtreeChanges(*w[0]);
  change();
  EXPECT_EQ(Frame(), (V{"w0", "w1", "w2"}));
  EXPECT_EQ(Frame(), V{});
  w[1]->SetEnabled(false);
  change();
  EXPECT_EQ(Frame(), (V{"w0", "w2"}));
  EXPECT_EQ(Frame(), V{});
  w[1]->SetEnabled(true);
  EXPECT_EQ(Frame(), V{"w1"});
  EXPECT_EQ(Frame(), V{});
  // w0 asked first of the three now waiting (then w2, then w1); they are called in the update
  // order, whatever the order they waited in.
  engine::DestroyImmediate(w[0]);
  EXPECT_EQ(Frame(), (V{"w1", "w2"}));
  EXPECT_EQ(Frame(), V{});
  change();
  EXPECT_EQ(Frame(), (V{"w1", "w2"}));
  EXPECT_EQ(Frame(), V{});
}

// A seeded course over many members (several words of places): from their Updates, members
// suspend, resume, disable, enable and destroy others, ahead of the run and behind it, and make
// new ones. Every frame's calls are compared with a plain model of the list: creation order,
// a member called when the run reaches it if it is listed and not suspended then, one that
// enters during a run called from the next.
namespace course {

enum class Act { None, Suspend, Resume, Disable, Enable, Destroy, Create };

uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

struct Plan {
  Act act = Act::None;
  size_t target = 0;
};

// What the member `id` does when called in frame `frame`, among `count` made so far.
Plan PlanOf(int frame, size_t id, size_t count, uint64_t seed) {
  const uint64_t h = Mix(seed ^ Mix(static_cast<uint64_t>(frame) * 1000003u + id));
  const uint64_t roll = h % 100;
  Plan plan;
  plan.target = static_cast<size_t>((h >> 16) % count);
  if (roll < 40) plan.act = Act::None;
  else if (roll < 58) plan.act = Act::Suspend;
  else if (roll < 78) plan.act = Act::Resume;
  else if (roll < 86) plan.act = Act::Disable;
  else if (roll < 95) plan.act = Act::Enable;
  else if (roll < 97) plan.act = Act::Destroy;
  else plan.act = Act::Create;
  return plan;
}

class Mover;
struct World {
  std::vector<Mover*> movers;  // by id, null once destroyed
  std::vector<int> madeIn;     // the frame each was made in
  std::vector<size_t> called;
  int frame = 0;
  uint64_t seed = 0;
  Mover* Make();
};
World* world = nullptr;

class Mover : public engine::Behaviour {
 public:
  size_t id = 0;

 protected:
  void Update() override;
};

Mover* World::Make() {
  auto* m = SceneObject::Create("m")->AddComponent<Mover>();
  m->id = movers.size();
  movers.push_back(m);
  madeIn.push_back(frame);
  return m;
}

void Mover::Update() {
  World& w = *world;
  w.called.push_back(id);
  const Plan plan = PlanOf(w.frame, id, w.movers.size(), w.seed);
  if (plan.act == Act::Create) {
    w.Make();
    return;
  }
  Mover* t = w.movers[plan.target];
  if (!t || w.madeIn[plan.target] >= w.frame) return;  // gone, or not started yet
  switch (plan.act) {
    case Act::Suspend: engine::SuspendUpdateHook(*t, UpdateHook::Update); break;
    case Act::Resume: engine::ResumeUpdateHook(*t, UpdateHook::Update); break;
    case Act::Disable: t->SetEnabled(false); break;
    case Act::Enable: t->SetEnabled(true); break;
    case Act::Destroy:
      if (t == this) break;
      w.movers[plan.target] = nullptr;
      engine::DestroyImmediate(t->GetSceneObject());
      break;
    default: break;
  }
}

struct Model {
  struct Member {
    bool alive = true, enabled = true, suspended = false;
    int from = 0;  // the first frame whose run may call it
    int madeIn = 0;
  };
  std::vector<Member> members;
  uint64_t seed = 0;
  int suspends = 0, resumesAhead = 0, reenabled = 0, destroyed = 0, made = 0;

  void Make(int frame) { members.push_back({true, true, false, frame + 1, frame}); }
  std::vector<size_t> Run(int frame) {
    std::vector<size_t> called;
    const size_t listed = members.size();  // those made in this run wait for the next
    for (size_t id = 0; id < listed; ++id) {
      const Member& m = members[id];
      if (!m.alive || !m.enabled || m.suspended || m.from > frame) continue;
      called.push_back(id);
      const Plan plan = PlanOf(frame, id, members.size(), seed);
      if (plan.act == Act::Create) {
        Make(frame);
        ++made;
        continue;
      }
      Member& t = members[plan.target];
      if (!t.alive || t.madeIn >= frame) continue;
      switch (plan.act) {
        case Act::Suspend:
          if (t.enabled && !t.suspended) {
            t.suspended = true;
            ++suspends;
          }
          break;
        case Act::Resume:
          if (t.enabled && t.suspended) {
            t.suspended = false;
            if (plan.target > id) ++resumesAhead;
          }
          break;
        case Act::Disable:
          t.enabled = false;
          t.suspended = false;
          break;
        case Act::Enable:
          if (!t.enabled) {
            t.enabled = true;
            t.from = frame + 1;
            ++reenabled;
          }
          break;
        case Act::Destroy:
          if (plan.target == id) break;
          t.alive = false;
          ++destroyed;
          break;
        default: break;
      }
    }
    return called;
  }
};

}  // namespace course

TEST_F(UpdateHooksTest, ManyMembersSuspendingAndWakingEachOtherAreCalledAsAPlainWalkWouldCallThem) {
  for (uint64_t seed : {3u, 17u}) {
    engine::World::Reset();
    course::World w;
    w.seed = seed;
    course::world = &w;
    course::Model model;
    model.seed = seed;
    for (int i = 0; i < 150; ++i) {
      w.Make();
      model.Make(0);
    }
    size_t most = 0;
    for (int frame = 1; frame <= 400; ++frame) {
      // Now and then from outside, between frames: most members put to rest, or all woken, so
      // that the list runs nearly all awake at times and mostly asleep at others.
      if (frame % 50 == 0) {
        const bool rest = frame % 100 == 0;
        for (size_t id = 0; id < w.movers.size(); ++id) {
          // Those made in the last frame start in this one: not listed yet, they cannot rest.
          if (!w.movers[id] || w.madeIn[id] >= frame - 1 || (rest && id % 5 == 0)) continue;
          if (rest)
            engine::SuspendUpdateHook(*w.movers[id], UpdateHook::Update);
          else
            engine::ResumeUpdateHook(*w.movers[id], UpdateHook::Update);
          course::Model::Member& m = model.members[id];
          if (m.enabled) m.suspended = rest;
        }
      }
      w.frame = frame;
      w.called.clear();
      Step();
      const std::vector<size_t> expected = model.Run(frame);
      ASSERT_EQ(w.called, expected) << "seed " << seed << ", frame " << frame;
      most = std::max(most, w.movers.size());
    }
    course::world = nullptr;
    EXPECT_GT(most, 190u) << "past three words of places";
    EXPECT_GT(model.suspends, 500);
    EXPECT_GT(model.resumesAhead, 200) << "resumed ahead of the run, called in it";
    EXPECT_GT(model.reenabled, 100);
    EXPECT_GT(model.destroyed, 50);
  }
}

}  // namespace
