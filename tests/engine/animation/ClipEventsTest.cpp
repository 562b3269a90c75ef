// Clip events reach the components of the animator's object that registered their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Reissue.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEventRoute.h"
#include "engine/animation/ClipEvents.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> heard;

enum class Mode : int { Calm = 0, Wild = 2 };

class HitListener : public Behaviour {
 public:
  std::string tag = "hit";
  void OnHit(int power) { heard.push_back(tag + " int " + std::to_string(power)); }
  void OnMode(Mode mode) { heard.push_back(tag + " mode " + std::to_string(static_cast<int>(mode))); }
  void OnStep() { heard.push_back(tag + " step"); }
};

class ScaleListener : public Behaviour {
 public:
  void OnHit(float scale) { heard.push_back("scale float " + std::to_string(scale).substr(0, 4)); }
};

// A type that registered nothing, though it has a member of a registered name.
class Bystander : public Behaviour {
 public:
  void OnHit(int) { heard.push_back("bystander"); }
};

const ClipEventRegistration registration([] {
  ClipEvents::Register("OnHit", &HitListener::OnHit);
  ClipEvents::Register("OnMode", &HitListener::OnMode);
  ClipEvents::Register("OnStep", &HitListener::OnStep);
  ClipEvents::Register("OnHit", &ScaleListener::OnHit);
});

class ClipEventsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    base_.AddState({.name = "Idle", .length = 1, .loop = true});
    base_.AddState({.name = "Swing", .length = 1});
    base_.SetStateMotion(0, "Swing", "Dummy_Swing");
    swing_.SetLength(1);
    swing_.MutableEvents() = {{.time = 0.2F, .functionName = "OnHit", .intParameter = 7, .floatParameter = 1.5F},
                     {.time = 0.4F, .functionName = "OnMode", .intParameter = 2},
                     {.time = 0.6F, .functionName = "Unknown", .intParameter = 1},
                     {.time = 0.8F, .functionName = "OnStep"}};
    over_ = std::make_unique<AnimatorOverrideController>(base_);
    over_->SetClip("Dummy_Swing", &swing_);
    object_ = SceneObject::Create("model");
    animator_ = object_->AddComponent<Animator>();
    animator_->SetRuntimeAnimatorController(over_.get());
  }
  void PlaySwing() {
    animator_->Play("Swing", 0, 0);
    Step(12, 0.1F);
  }

  RuntimeAnimatorController base_{"Base"};
  AnimationClip swing_;
  std::unique_ptr<AnimatorOverrideController> over_;
  SceneObject* object_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(ClipEventsTest, EachRegisteredComponentHearsItsNamesWithTheirArgumentsInClipOrder) {
  object_->AddComponent<HitListener>();
  object_->AddComponent<ScaleListener>();
  object_->AddComponent<Bystander>();
  PlaySwing();
  EXPECT_EQ(heard, (std::vector<std::string>{"hit int 7", "scale float 1.50", "hit mode 2", "hit step"}));
}

TEST_F(ClipEventsTest, OnlyTheAnimatorsOwnObjectAndLiveEnabledComponentsHear) {
  auto* off = object_->AddComponent<HitListener>();
  off->tag = "disabled";
  off->SetEnabled(false);
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(object_->GetTransform(), false);
  child->AddComponent<HitListener>()->tag = "child";
  object_->AddComponent<HitListener>()->tag = "on";
  PlaySwing();
  EXPECT_EQ(heard, (std::vector<std::string>{"on int 7", "on mode 2", "on step"}));
}

TEST_F(ClipEventsTest, ALoopingClipFiresEachPassAndAClipOfAlmostNoLengthStillEndsItsStep) {
  base_.AddState({.name = "Spin", .length = 1, .loop = true});
  base_.SetStateMotion(0, "Spin", "Dummy_Spin");
  AnimationClip spin;
  spin.MutableEvents() = {{.time = 0.05F, .functionName = "OnStep"}};
  auto over = std::make_unique<AnimatorOverrideController>(base_);
  over->SetClip("Dummy_Spin", &spin);
  animator_->SetRuntimeAnimatorController(over.get());
  object_->AddComponent<HitListener>();
  spin.SetLength(0.1F);
  animator_->Play("Spin", 0, 0);
  Step(1, 0.0001F);
  heard.clear();
  Step(1, 0.3F);
  EXPECT_EQ(heard.size(), 3U) << "three passes in one step";
  heard.clear();
  spin.SetLength(1e-30F);
  Step(1, 0.1F);
  EXPECT_LE(heard.size(), 64U);
  animator_->SetRuntimeAnimatorController(over_.get());
}

TEST_F(ClipEventsTest, DeliveringByHandReachesOnlyRegisteredNames) {
  object_->AddComponent<HitListener>();
  EXPECT_EQ(ClipEvents::Deliver(object_, {.functionName = "OnStep"}), 1U);
  EXPECT_EQ(ClipEvents::Deliver(object_, {.functionName = "Unknown"}), 0U);
  EXPECT_EQ(ClipEvents::Deliver(nullptr, {.functionName = "OnStep"}), 0U);
  EXPECT_TRUE(ClipEvents::IsRegistered("OnMode"));
  EXPECT_FALSE(ClipEvents::IsRegistered("onmode"));
  EXPECT_EQ(heard, (std::vector<std::string>{"hit step"}));
}

// A step passes the events in (before, after]; among them, the clip's own order holds, whether
// or not the clip lists them by time.
TEST_F(ClipEventsTest, EachStepPassesItsWindowsEventsInTheClipsOrder) {
  object_->AddComponent<HitListener>();
  struct Case {
    const char* name;
    std::vector<std::pair<float, int>> events;  // time, parameter
    std::vector<std::vector<std::string>> heardBySteps;
  };
  const Case cases[] = {
      {"in time order, two at once",
       {{0.25F, 1}, {0.5F, 2}, {0.5F, 3}, {0.75F, 4}},
       {{"hit int 1"}, {"hit int 2", "hit int 3"}, {"hit int 4"}, {}}},
      {"out of time order",
       {{0.75F, 4}, {0.25F, 1}, {0.5F, 3}, {0.5F, 2}},
       {{"hit int 1"}, {"hit int 3", "hit int 2"}, {"hit int 4"}, {}}},
  };
  for (const Case& c : cases) {
    swing_.MutableEvents().clear();
    for (const auto& [time, parameter] : c.events)
      swing_.MutableEvents().push_back({.time = time, .functionName = "OnHit", .intParameter = parameter});
    animator_->Play("Swing", 0, 0);
    std::vector<std::vector<std::string>> bySteps;
    for (size_t i = 0; i < c.heardBySteps.size(); ++i) {
      heard.clear();
      Step(1, 0.25F);
      bySteps.push_back(heard);
    }
    EXPECT_EQ(bySteps, c.heardBySteps) << c.name;
  }
}

// A clip of many events is searched by halves when its list is in time order: each step hears the
// same window, in the list's order, as when it is not.
TEST_F(ClipEventsTest, ALongClipsStepsHearTheirWindowsWhateverTheListsOrder) {
  object_->AddComponent<HitListener>();
  constexpr int kCount = 40;
  for (const bool reversed : {false, true}) {
    swing_.MutableEvents().clear();
    for (int n = 0; n < kCount; ++n) {
      const int i = reversed ? kCount - 1 - n : n;
      swing_.MutableEvents().push_back({.time = static_cast<float>(i) / kCount, .functionName = "OnHit", .intParameter = i});
    }
    animator_->Play("Swing", 0, 0);
    for (int step = 1; step <= 4; ++step) {
      heard.clear();
      Step(1, 0.25F);
      // (step - 1) / 4 < i / 40 <= step / 4; the event at 0 is never passed.
      std::vector<std::string> expected;
      for (int i = (step - 1) * 10 + 1; i <= step * 10 && i < kCount; ++i) expected.push_back("hit int " + std::to_string(i));
      if (reversed) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(heard, expected) << (reversed ? "reversed" : "in order") << ", step " << step;
    }
  }
}

// Steps much shorter than a looping clip each start where the last one ended: every event is
// heard once a pass, in order, the one at the clip's start as each new pass begins.
TEST_F(ClipEventsTest, SmallStepsOverALoopingClipHearEveryEventOnceAPass) {
  base_.AddState({.name = "Spin", .length = 1, .loop = true});
  base_.SetStateMotion(0, "Spin", "Dummy_Spin");
  AnimationClip spin;
  spin.SetLength(1);
  constexpr int kCount = 40;
  for (int i = 0; i < kCount; ++i)
    spin.MutableEvents().push_back({.time = static_cast<float>(i) / kCount, .functionName = "OnHit", .intParameter = i});
  auto over = std::make_unique<AnimatorOverrideController>(base_);
  over->SetClip("Dummy_Spin", &spin);
  animator_->SetRuntimeAnimatorController(over.get());
  object_->AddComponent<HitListener>();
  animator_->Play("Spin", 0, 0);
  Step(22, 0.11F);  // to 2.42
  std::vector<std::string> expected;
  for (int pass = 0; pass < 3; ++pass)
    for (int i = pass == 0 ? 1 : 0; i < (pass == 2 ? 17 : kCount); ++i) expected.push_back("hit int " + std::to_string(i));
  EXPECT_EQ(heard, expected);
  animator_->SetRuntimeAnimatorController(over_.get());
}

// A list changed between two steps of one pass is read as it is then: replaced in place by as
// many events, or grown by one out of time order.
TEST_F(ClipEventsTest, AStepReadsTheListAsItIsAfterItChangedBetweenSteps) {
  object_->AddComponent<HitListener>();
  auto hits = [](std::vector<std::pair<float, int>> events) {
    std::vector<AnimationEvent> list;
    for (const auto& [time, parameter] : events) list.push_back({.time = time, .functionName = "OnHit", .intParameter = parameter});
    return list;
  };
  const std::vector<AnimationEvent> firstList = hits({{0.2F, 1}, {0.4F, 2}, {0.6F, 3}, {0.8F, 4}});
  swing_.MutableEvents().assign(firstList.begin(), firstList.end());
  animator_->Play("Swing", 0, 0);
  Step(1, 0.3F);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit int 1"}));
  heard.clear();
  const AnimationEvent* before = swing_.Events().data();
  const std::vector<AnimationEvent> secondList = hits({{0.1F, 5}, {0.2F, 6}, {0.35F, 7}, {0.5F, 8}});
  swing_.MutableEvents().assign(secondList.begin(), secondList.end());
  ASSERT_EQ(swing_.Events().data(), before) << "the same room, refilled";
  Step(1, 0.15F);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit int 7"}));
  heard.clear();
  swing_.MutableEvents().push_back({.time = 0.47F, .functionName = "OnHit", .intParameter = 9});
  Step(1, 0.15F);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit int 8", "hit int 9"}));
}

TEST_F(ClipEventsTest, ANameHeardBeforeAnyTypeRegisteredItReachesOneRegisteredLater) {
  class Latecomer : public Behaviour {
   public:
    void OnLater() { heard.push_back("later"); }
  };
  if (ClipEvents::IsRegistered("OnLater")) GTEST_SKIP() << "registered by an earlier run";
  object_->AddComponent<Latecomer>();
  EXPECT_EQ(ClipEvents::Deliver(object_, {.functionName = "OnLater"}), 0U);
  EXPECT_EQ(ClipEvents::Deliver(object_, {.functionName = "OnLater"}), 0U);
  ClipEvents::Register("OnLater", &Latecomer::OnLater);
  EXPECT_EQ(ClipEvents::Deliver(object_, {.functionName = "OnLater"}), 1U);
  EXPECT_EQ(heard, (std::vector<std::string>{"later"}));
}

// A name found once delivers without its text: to every type of the name in registration order,
// also past the fixed number of receivers kept without allocating, and to a type registered
// after the key was found.
TEST_F(ClipEventsTest, AKeyDeliversToTheNamesHandlersWhateverTheEventIsCalled) {
  // Its late registration stays for the process.
  static bool ran = false;
  if (std::exchange(ran, true)) GTEST_SKIP() << "registers a handler for good: once a run";
  EXPECT_FALSE(ClipEvents::Find("Unknown"));
  EXPECT_EQ(ClipEvents::Deliver(object_, ClipEvents::Find("Unknown"), {}), 0U);
  const ClipEvents::Key hit = ClipEvents::Find("OnHit");
  ASSERT_TRUE(hit);
  for (int i = 0; i < 9; ++i) object_->AddComponent<HitListener>()->tag = "h" + std::to_string(i);
  object_->AddComponent<ScaleListener>();
  EXPECT_EQ(ClipEvents::Deliver(object_, hit, {.functionName = "OnStep", .intParameter = 3, .floatParameter = 0.5F}),
            10U);
  ASSERT_EQ(heard.size(), 10U);
  EXPECT_EQ(heard.front(), "h0 int 3");
  EXPECT_EQ(heard[8], "h8 int 3") << "the ninth receiver is not dropped";
  EXPECT_EQ(heard.back(), "scale float 0.50");

  class LateListener : public Behaviour {
   public:
    void OnHit() { heard.push_back("late"); }
  };
  ClipEvents::Register("OnHit", &LateListener::OnHit);
  EXPECT_EQ(ClipEvents::Find("OnHit").index, hit.index);
  auto* late = SceneObject::Create("late");
  late->AddComponent<LateListener>();
  heard.clear();
  EXPECT_EQ(ClipEvents::Deliver(late, hit, {}), 1U);
  EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
}

// Delivery after delivery to one object, its receivers as they are at each: one added, one
// disabled, one destroyed, one on an object deactivated, one replaced.
TEST_F(ClipEventsTest, EachDeliveryReachesTheReceiversTheObjectHasThen) {
  const ClipEvents::Key step = ClipEvents::Find("OnStep");
  auto* first = object_->AddComponent<HitListener>();
  first->tag = "first";
  auto deliver = [&] {
    heard.clear();
    ClipEvents::Deliver(object_, step, {});
    return heard;
  };
  EXPECT_EQ(deliver(), (std::vector<std::string>{"first step"}));
  auto* second = object_->AddComponent<HitListener>();
  second->tag = "second";
  EXPECT_EQ(deliver(), (std::vector<std::string>{"first step", "second step"}));
  first->SetEnabled(false);
  EXPECT_EQ(deliver(), (std::vector<std::string>{"second step"}));
  first->SetEnabled(true);
  DestroyImmediate(second);
  EXPECT_EQ(deliver(), (std::vector<std::string>{"first step"}));
  object_->SetActive(false);
  EXPECT_EQ(deliver(), std::vector<std::string>{});
  object_->SetActive(true);
  EXPECT_EQ(deliver(), (std::vector<std::string>{"first step"}));
  // A change elsewhere leaves this object's receivers as they are.
  SceneObject::Create("elsewhere")->AddComponent<HitListener>()->tag = "elsewhere";
  EXPECT_EQ(deliver(), (std::vector<std::string>{"first step"}));
  // One gone and another in its place, maybe in its memory: only a type that registered hears.
  DestroyImmediate(first);
  object_->AddComponent<Bystander>();
  EXPECT_EQ(deliver(), std::vector<std::string>{});
  object_->AddComponent<HitListener>()->tag = "third";
  EXPECT_EQ(deliver(), (std::vector<std::string>{"third step"}));
}

// A transform that hears a name: it takes the plain one's place.
class StepTransform : public Transform {
 public:
  void OnStep() { heard.push_back("transform step"); }
};
const ClipEventRegistration stepTransformRegistration([] { ClipEvents::Register("OnStep", &StepTransform::OnStep); });

// The receivers kept for an object stand while only other objects change; each way of changing
// the object's own components is seen by the next delivery, made after more changes elsewhere.
TEST_F(ClipEventsTest, EachWayOfChangingTheObjectsComponentsIsHeardAfterChangesElsewhere) {
  const ClipEvents::Key step = ClipEvents::Find("OnStep");
  struct Case {
    const char* what;
    std::function<void(SceneObject&, HitListener&)> change;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject&, HitListener&) {}, {"kept step"}},
      {"a listener added",
       [](SceneObject& o, HitListener&) { o.AddComponent<HitListener>()->tag = "added"; },
       {"kept step", "added step"}},
      {"a bystander added", [](SceneObject& o, HitListener&) { o.AddComponent<Bystander>(); }, {"kept step"}},
      {"the listener destroyed at once", [](SceneObject&, HitListener& l) { DestroyImmediate(&l); }, {}},
      {"the listener destroyed at the frame's end",
       [](SceneObject&, HitListener& l) {
         Destroy(&l);
         Step();
       },
       {}},
      {"the transform replaced", [](SceneObject& o, HitListener&) { o.AddComponent<StepTransform>(); },
       {"transform step", "kept step"}},
      {"a child given a listener",
       [](SceneObject& o, HitListener&) {
         SceneObject* child = SceneObject::Create("child");
         child->GetTransform()->SetParent(o.GetTransform(), false);
         child->AddComponent<HitListener>()->tag = "child";
       },
       {"kept step"}},
      {"the listener replaced by another",
       [](SceneObject& o, HitListener& l) {
         DestroyImmediate(&l);
         o.AddComponent<HitListener>()->tag = "other";
       },
       {"other step"}},
  };
  auto deliver = [&](SceneObject* target) {
    heard.clear();
    ClipEvents::Deliver(target, step, {});
    return heard;
  };
  for (const Case& c : cases) {
    SceneObject* target = SceneObject::Create("target");
    auto* listener = target->AddComponent<HitListener>();
    listener->tag = "kept";
    EXPECT_EQ(deliver(target), std::vector<std::string>{"kept step"}) << c.what;
    SceneObject::Create("elsewhere")->AddComponent<HitListener>();
    EXPECT_EQ(deliver(target), std::vector<std::string>{"kept step"}) << c.what;
    c.change(*target, *listener);
    SceneObject::Create("elsewhere")->AddComponent<Bystander>();
    EXPECT_EQ(deliver(target), c.expected) << c.what;
    EXPECT_EQ(deliver(target), c.expected) << c.what << ", again";
    DestroyImmediate(target);
  }
}

// Hears "OnRouted"; a second handler of the name is registered by the test below. With
// `onward`, its first handler delivers the name again to another object by the same route.
class Router : public Behaviour {
 public:
  std::string tag = "router";
  SceneObject* onward = nullptr;
  ClipEvents::Route* route = nullptr;
  void OnRouted() {
    heard.push_back(tag + " routed");
    if (onward && route) {
      SceneObject* to = std::exchange(onward, nullptr);
      ClipEvents::Deliver(to, ClipEvents::Find("OnRouted"), {}, *route);
    }
  }
  void OnRoutedToo() { heard.push_back(tag + " routed too"); }
};
const ClipEventRegistration routerRegistration([] { ClipEvents::Register("OnRouted", &Router::OnRouted); });

// A route kept from delivery to delivery reaches what the plain delivery reaches, whatever
// changed in between: on the object, elsewhere, in the name's handlers, or in the route itself
// (taken by another object or name, or by a delivery its own handler makes).
TEST_F(ClipEventsTest, ADeliveryByAKeptRouteReachesWhatThePlainDeliveryReaches) {
  const ClipEvents::Key step = ClipEvents::Find("OnStep");
  const ClipEvents::Key hit = ClipEvents::Find("OnHit");
  const ClipEvents::Key routed = ClipEvents::Find("OnRouted");
  struct Case {
    const char* what;
    // Made after the route was kept; returns the object delivered to next.
    std::function<SceneObject*(SceneObject&, HitListener&, ClipEvents::Route&)> change;
    std::vector<std::string> expected;
    ClipEvents::Key key{};  // none: "OnStep"
  };
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject& o, HitListener&, ClipEvents::Route&) { return &o; }, {"kept step"}},
      {"a change elsewhere",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         SceneObject::Create("elsewhere")->AddComponent<HitListener>();
         return &o;
       },
       {"kept step"}},
      {"a listener added",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         o.AddComponent<HitListener>()->tag = "added";
         return &o;
       },
       {"kept step", "added step"}},
      {"a bystander added",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         o.AddComponent<Bystander>();
         return &o;
       },
       {"kept step"}},
      {"the listener disabled",
       [](SceneObject& o, HitListener& l, ClipEvents::Route&) {
         l.SetEnabled(false);
         return &o;
       },
       {}},
      {"the object deactivated",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         o.SetActive(false);
         return &o;
       },
       {}},
      {"the listener destroyed at once",
       [](SceneObject& o, HitListener& l, ClipEvents::Route&) {
         DestroyImmediate(&l);
         return &o;
       },
       {}},
      {"the listener replaced by another",
       [](SceneObject& o, HitListener& l, ClipEvents::Route&) {
         DestroyImmediate(&l);
         o.AddComponent<HitListener>()->tag = "other";
         return &o;
       },
       {"other step"}},
      {"the transform replaced",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         o.AddComponent<StepTransform>();
         return &o;
       },
       {"transform step", "kept step"}},
      {"the object destroyed and another made, maybe in its memory",
       [](SceneObject& o, HitListener&, ClipEvents::Route&) {
         DestroyImmediate(&o);
         SceneObject* made = SceneObject::Create("target");
         made->AddComponent<HitListener>()->tag = "made";
         return made;
       },
       {"made step"}},
      {"another object delivered to by the route",
       [](SceneObject& o, HitListener&, ClipEvents::Route& r) {
         SceneObject* other = SceneObject::Create("other");
         other->AddComponent<HitListener>()->tag = "elsewhere";
         ClipEvents::Deliver(other, ClipEvents::Find("OnStep"), {}, r);
         heard.clear();
         return &o;
       },
       {"kept step"}},
      {"another name delivered by the route",
       [](SceneObject& o, HitListener&, ClipEvents::Route& r) {
         ClipEvents::Deliver(&o, ClipEvents::Find("OnMode"), {.intParameter = 2}, r);
         heard.clear();
         return &o;
       },
       {"kept int 5"},
       hit},
  };
  for (const Case& c : cases) {
    const ClipEvents::Key key = c.key ? c.key : step;
    SceneObject* target = SceneObject::Create("target");
    auto* listener = target->AddComponent<HitListener>();
    listener->tag = "kept";
    ClipEvents::Route route;
    // By the route, then plainly: both must hear the same.
    auto deliver = [&](SceneObject* to) {
      heard.clear();
      const size_t ran = ClipEvents::Deliver(to, key, {.intParameter = 5}, route);
      const std::vector<std::string> byRoute = heard;
      heard.clear();
      EXPECT_EQ(ClipEvents::Deliver(to, key, {.intParameter = 5}), ran) << c.what;
      EXPECT_EQ(heard, byRoute) << c.what;
      return byRoute;
    };
    const std::vector<std::string> first = key.index == step.index ? std::vector<std::string>{"kept step"}
                                                                    : std::vector<std::string>{"kept int 5"};
    EXPECT_EQ(deliver(target), first) << c.what;
    EXPECT_EQ(deliver(target), first) << c.what << ", by the kept route";
    SceneObject* to = c.change(*target, *listener, route);
    EXPECT_EQ(deliver(to), c.expected) << c.what;
    EXPECT_EQ(deliver(to), c.expected) << c.what << ", again";
    DestroyImmediate(to);
  }

  // A handler that delivers by the route again, to another object, and a handler registered
  // for the name after the route was kept.
  SceneObject* first = SceneObject::Create("first");
  SceneObject* second = SceneObject::Create("second");
  auto* router = first->AddComponent<Router>();
  second->AddComponent<Router>()->tag = "second";
  ClipEvents::Route route;
  heard.clear();
  EXPECT_EQ(ClipEvents::Deliver(first, routed, {}, route), ClipEvents::Deliver(first, routed, {}));
  const size_t handlers = heard.size() / 2;  // one, or two on a repeated run
  heard.clear();
  router->route = &route;
  router->onward = second;
  ClipEvents::Deliver(first, routed, {}, route);
  std::vector<std::string> expected{"router routed", "second routed"};
  if (handlers > 1) expected = {"router routed", "second routed", "second routed too", "router routed too"};
  EXPECT_EQ(heard, expected);
  // The route now leads to the second object: a handler more of the name is heard there.
  if (handlers == 1) ClipEvents::Register("OnRouted", &Router::OnRoutedToo);
  for (const char* when : {"the handler just registered", "again"}) {
    heard.clear();
    EXPECT_EQ(ClipEvents::Deliver(second, routed, {}, route), 2U) << when;
    EXPECT_EQ(heard, (std::vector<std::string>{"second routed", "second routed too"})) << when;
  }
}

// Hears "OnEnroll"; when asked, its call registers a second handler of the name.
class Enroller : public Behaviour {
 public:
  bool enrollNext = false;
  void OnEnroll() {
    heard.push_back("enroll");
    if (std::exchange(enrollNext, false)) ClipEvents::Register("OnEnroll", &Enroller::OnEnrollToo);
  }
  void OnEnrollToo() { heard.push_back("enroll too"); }
};
const ClipEventRegistration enrollerRegistration([] { ClipEvents::Register("OnEnroll", &Enroller::OnEnroll); });

// As an animator delivers: by the kept route's one handler straight, else by the route.
std::vector<std::string> DeliverAsAnAnimator(SceneObject* to, ClipEvents::Key key, ClipEvents::Route& route,
                                             bool* straight = nullptr) {
  heard.clear();
  const bool routed = ClipEvents::DeliverRouted(to, key, {.intParameter = 5}, route);
  if (!routed) ClipEvents::Deliver(to, key, {.intParameter = 5}, route);
  if (straight) *straight = routed;
  return heard;
}

// The straight call by a kept route reaches what the plain delivery reaches after whatever
// moved the target or its taker: the route trusts the hierarchy's version for the target's
// life and identity, and the object's components for its taker.
TEST_F(ClipEventsTest, AStraightRoutedCallReachesWhatThePlainDeliveryReaches) {
  const ClipEvents::Key step = ClipEvents::Find("OnStep");
  struct Case {
    const char* what;
    // Made after the route was kept; returns the object delivered to next.
    std::function<SceneObject*(SceneObject&, HitListener&)> change;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject& o, HitListener&) { return &o; }, {"kept step"}},
      {"an object made elsewhere",
       [](SceneObject& o, HitListener&) {
         SceneObject::Create("elsewhere");
         return &o;
       },
       {"kept step"}},
      {"the listener disabled",
       [](SceneObject& o, HitListener& l) {
         l.SetEnabled(false);
         return &o;
       },
       {}},
      {"the object deactivated",
       [](SceneObject& o, HitListener&) {
         o.SetActive(false);
         return &o;
       },
       {}},
      {"the listener destroyed at once",
       [](SceneObject& o, HitListener& l) {
         DestroyImmediate(&l);
         return &o;
       },
       {}},
      {"the object reissued",
       [](SceneObject& o, HitListener&) {
         EXPECT_TRUE(Reissue(o));
         return &o;
       },
       {"kept step"}},
      {"the object destroyed and another made, maybe in its memory",
       [](SceneObject& o, HitListener&) {
         DestroyImmediate(&o);
         SceneObject* made = SceneObject::Create("target");
         made->AddComponent<HitListener>()->tag = "made";
         return made;
       },
       {"made step"}},
  };
  for (const Case& c : cases) {
    SceneObject* target = SceneObject::Create("target");
    auto* listener = target->AddComponent<HitListener>();
    listener->tag = "kept";
    ClipEvents::Route route;
    EXPECT_EQ(DeliverAsAnAnimator(target, step, route), std::vector<std::string>{"kept step"}) << c.what;
    bool straight = false;
    EXPECT_EQ(DeliverAsAnAnimator(target, step, route, &straight), std::vector<std::string>{"kept step"}) << c.what;
    EXPECT_TRUE(straight) << c.what << ": the route was kept";
    SceneObject* to = c.change(*target, *listener);
    for (const char* when : {"after the change", "again"}) {
      EXPECT_EQ(DeliverAsAnAnimator(to, step, route), c.expected) << c.what << ", " << when;
      heard.clear();
      ClipEvents::Deliver(to, step, {.intParameter = 5});
      EXPECT_EQ(heard, c.expected) << c.what << ", " << when << ", plainly";
    }
    DestroyImmediate(to);
  }
}

// A handler registered for the name by the straight call itself is tried after it, on the same
// component, as the plain delivery's walk tries it.
TEST_F(ClipEventsTest, AHandlerRegisteredByAStraightRoutedCallIsTriedAfterIt) {
  const ClipEvents::Key enroll = ClipEvents::Find("OnEnroll");
  SceneObject* target = SceneObject::Create("target");
  auto* enroller = target->AddComponent<Enroller>();
  ClipEvents::Route route;
  const std::vector<std::string> first = DeliverAsAnAnimator(target, enroll, route);
  if (first.size() > 1) GTEST_SKIP() << "registered by an earlier run";
  EXPECT_EQ(first, std::vector<std::string>{"enroll"});
  enroller->enrollNext = true;
  bool straight = false;
  EXPECT_EQ(DeliverAsAnAnimator(target, enroll, route, &straight), (std::vector<std::string>{"enroll", "enroll too"}));
  EXPECT_TRUE(straight);
  EXPECT_EQ(DeliverAsAnAnimator(target, enroll, route), (std::vector<std::string>{"enroll", "enroll too"}));
}

// More objects and names than the kept receivers have room for, delivered to in turns: each
// delivery still reaches its own object's receivers as they are then.
TEST_F(ClipEventsTest, ManyObjectsDeliveredToInTurnsEachReachTheirOwnReceivers) {
  const ClipEvents::Key step = ClipEvents::Find("OnStep");
  const ClipEvents::Key hit = ClipEvents::Find("OnHit");
  constexpr int kObjects = 300;
  std::vector<SceneObject*> objects;
  std::vector<HitListener*> listeners;
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(SceneObject::Create("o" + std::to_string(i)));
    listeners.push_back(objects.back()->AddComponent<HitListener>());
    listeners.back()->tag = std::to_string(i);
  }
  auto expectRound = [&](const std::string& when, auto expected) {
    for (int i = 0; i < kObjects; ++i)
      for (const ClipEvents::Key key : {step, hit}) {
        heard.clear();
        ClipEvents::Deliver(objects[i], key, {.intParameter = 1});
        EXPECT_EQ(heard, expected(i, key.index == step.index ? " step" : " int 1")) << when << ", object " << i;
      }
  };
  auto own = [](int i, const std::string& what) { return std::vector<std::string>{std::to_string(i) + what}; };
  expectRound("first", own);
  expectRound("again", own);
  // A change on a few objects between rounds; the others hear as before.
  listeners[7]->SetEnabled(false);
  DestroyImmediate(listeners[150]);
  objects[299]->AddComponent<HitListener>()->tag = "extra";
  expectRound("after the changes", [&](int i, const std::string& what) {
    if (i == 7 || i == 150) return std::vector<std::string>{};
    if (i == 299) return std::vector<std::string>{"299" + what, "extra" + what};
    return own(i, what);
  });
}

// Two handlers of one name. On the first call of all, the first handler adds another of its kind
// to its object and delivers the name there again; told so, it destroys itself instead.
class Echo : public Behaviour {
 public:
  static inline int calls = 0;
  std::string tag;
  bool destroySelf = false;
  void OnEcho() {
    heard.push_back(tag + " a");
    if (destroySelf) {
      DestroyImmediate(this);
      return;
    }
    if (calls++ > 0) return;
    GetSceneObject()->AddComponent<Echo>()->tag = "added";
    ClipEvents::Deliver(GetSceneObject(), ClipEvents::Find("OnEcho"), {});
  }
  void OnEchoAgain() { heard.push_back(tag + " b"); }
};
const ClipEventRegistration echoRegistration([] {
  ClipEvents::Register("OnEcho", &Echo::OnEcho);
  ClipEvents::Register("OnEcho", &Echo::OnEchoAgain);
});

TEST_F(ClipEventsTest, ALoneReceiverMayDeliverAgainChangingItsObjectOrDestroyItselfInItsHandler) {
  const ClipEvents::Key echo = ClipEvents::Find("OnEcho");
  Echo::calls = 0;
  object_->AddComponent<Echo>()->tag = "first";
  // The nested delivery sees both; the outer one goes on with its own receiver only.
  EXPECT_EQ(ClipEvents::Deliver(object_, echo, {}), 2U);
  EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first a", "first b", "added a", "added b", "first b"}));
  heard.clear();
  EXPECT_EQ(ClipEvents::Deliver(object_, echo, {}), 4U);
  EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first b", "added a", "added b"}));

  SceneObject* lone = SceneObject::Create("lone");
  auto* doomed = lone->AddComponent<Echo>();
  doomed->tag = "doomed";
  doomed->destroySelf = true;
  heard.clear();
  // Gone after its first handler: the second is not called on it.
  EXPECT_EQ(ClipEvents::Deliver(lone, echo, {}), 1U);
  EXPECT_EQ(heard, std::vector<std::string>{"doomed a"});
  heard.clear();
  EXPECT_EQ(ClipEvents::Deliver(lone, echo, {}), 0U);
  EXPECT_TRUE(heard.empty());
}

// On its first hit it empties the playing clip, puts another in its slot and advances a second
// animator by hand: what a receiver may do in the middle of a step.
class Meddler : public Behaviour {
 public:
  AnimationClip* playing = nullptr;
  AnimatorOverrideController* controller = nullptr;
  AnimationClip* replacement = nullptr;
  Animator* other = nullptr;
  void OnHit() {
    if (!playing) return;
    playing->MutableEvents().clear();
    controller->SetClip("Dummy_Swing", replacement);
    other->Advance(0.5F);
    playing = nullptr;
  }
};
const ClipEventRegistration meddlerRegistration([] { ClipEvents::Register("OnHit", &Meddler::OnHit); });

TEST_F(ClipEventsTest, AStepDeliversWhatItPassedWhateverItsReceiversDoAndTheNextPlaysTheNewClip) {
  AnimationClip second;
  second.SetLength(1);
  second.MutableEvents() = {{.time = 0.1F, .functionName = "OnStep"}};
  auto secondController = std::make_unique<AnimatorOverrideController>(base_);
  secondController->SetClip("Dummy_Swing", &second);
  SceneObject* secondObject = SceneObject::Create("second");
  auto* secondAnimator = secondObject->AddComponent<Animator>();
  secondAnimator->SetRuntimeAnimatorController(secondController.get());
  secondAnimator->SetEnabled(false);  // advanced by the meddler only
  secondAnimator->Play("Swing", 0, 0);
  secondObject->AddComponent<HitListener>()->tag = "second";

  AnimationClip replacement;
  replacement.SetLength(1);
  replacement.MutableEvents() = {{.time = 0.7F, .functionName = "OnStep"}};
  object_->AddComponent<HitListener>();
  auto* meddler = object_->AddComponent<Meddler>();
  meddler->playing = &swing_;
  meddler->controller = over_.get();
  meddler->replacement = &replacement;
  meddler->other = secondAnimator;

  animator_->Play("Swing", 0, 0);
  Step(1, 0.15F);
  ASSERT_TRUE(heard.empty());
  Step(1, 0.3F);  // passes the hit and the mode
  EXPECT_EQ(heard, (std::vector<std::string>{"hit int 7", "second step", "hit mode 2"}));
  heard.clear();
  Step(1, 0.3F);  // the replacement's event at 0.7, not the emptied clip's
  EXPECT_EQ(heard, (std::vector<std::string>{"hit step"}));
}

// On its first hit it rewrites every event of the playing clip in place and starts listening to
// the animator itself: neither may change what the step passed.
class Rewriter : public Behaviour {
 public:
  AnimationClip* playing = nullptr;
  Animator* animator = nullptr;
  void OnHit(int power) {
    heard.push_back("rewriter int " + std::to_string(power));
    if (!playing) return;
    for (AnimationEvent& e : playing->MutableEvents()) {
      e.functionName = "Rewritten";
      e.stringParameter = "rewritten";
      e.intParameter = -1;
    }
    animator->AddEventReceiver("OnMode", [](const AnimationEvent& e) {
      heard.push_back("receiver " + e.functionName + " " + e.stringParameter + " " + std::to_string(e.intParameter));
    });
    playing = nullptr;
  }
};
const ClipEventRegistration rewriterRegistration([] { ClipEvents::Register("OnHit", &Rewriter::OnHit); });

TEST_F(ClipEventsTest, EveryHearerOfAStepGetsTheEventsAsTheStepPassedThem) {
  auto* rewriter = object_->AddComponent<Rewriter>();
  rewriter->animator = animator_;
  object_->AddComponent<HitListener>();
  const std::vector<AnimationEvent> original = swing_.Events();
  // Other texts pass first, so that a copy left half made would show them.
  auto play = [&](std::string hitText, std::string modeText) {
    swing_.MutableEvents() = original;
    swing_.MutableEvents()[0].stringParameter = std::move(hitText);
    swing_.MutableEvents()[1].stringParameter = std::move(modeText);
    animator_->Play("Swing", 0, 0);
    Step(1, 0.15F);
    Step(1, 0.3F);  // passes the hit and the mode
  };
  play("stale hit", "stale mode");
  EXPECT_EQ(heard, (std::vector<std::string>{"rewriter int 7", "hit int 7", "hit mode 2"}));

  // The hit's first handler rewrites the clip and adds a receiver of the mode, which then hears
  // the mode as it was passed; the hit's second handler still gets its 7.
  heard.clear();
  rewriter->playing = &swing_;
  play("hit", "calm");
  EXPECT_EQ(heard, (std::vector<std::string>{"rewriter int 7", "hit int 7", "receiver OnMode calm 2", "hit mode 2"}));

  // A receiver of the first event hears all of it.
  heard.clear();
  animator_->AddEventReceiver("OnHit", [](const AnimationEvent& e) {
    heard.push_back("receiver " + e.functionName + " " + e.stringParameter + " " + std::to_string(e.intParameter));
  });
  play("first", "second");
  EXPECT_EQ(heard, (std::vector<std::string>{"receiver OnHit first 7", "rewriter int 7", "hit int 7",
                                             "receiver OnMode second 2", "hit mode 2"}));
}

// A clip asset lists its events in order; members left out keep their defaults.
class ClipEventAssetTest : public testing::EngineTest {};

TEST_F(ClipEventAssetTest, AClipAssetReadsItsEventsInOrderWithEveryParameterKind) {
  const std::string saved = Resources::Root();
  test_support::TempFolder tmp;
  test_support::WriteText(tmp.Path() / "Clips/note.txt", "hello");
  test_support::WriteText(tmp.Path() / "Clips/swing.asset", R"({"type": "engine.AnimationClip", "fields": {
      "length": 2, "events": [
        {"time": 1.5, "functionName": "OnStep"},
        {"time": 0.25, "functionName": "OnHit", "intParameter": -3, "floatParameter": 0.5,
         "stringParameter": "left", "objectReferenceParameter": {"asset": "Clips/note", "kind": "text"}}]}})");
  test_support::WriteText(tmp.Path() / "Clips/bad.asset",
                          R"({"type": "engine.AnimationClip", "fields": {"events": [{"intParameter": "seven"}]}})");
  test_support::WriteText(tmp.Path() / "Clips/wide.asset",
                          R"({"type": "engine.AnimationClip", "fields": {"events": [{"intParameter": 4294967301}]}})");
  Resources::SetRoot(tmp.Path().string());

  Ref<AnimationClip> clip = Resources::Load<AnimationClip>("Clips/swing");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->Events().size(), 2U);
  EXPECT_EQ(clip->Events()[0].functionName, "OnStep");
  EXPECT_EQ(clip->Events()[0].time, 1.5F);
  EXPECT_EQ(clip->Events()[0].intParameter, 0);
  EXPECT_FALSE(clip->Events()[0].objectReferenceParameter);
  const AnimationEvent& hit = clip->Events()[1];
  EXPECT_EQ(hit.time, 0.25F);
  EXPECT_EQ(hit.intParameter, -3);
  EXPECT_EQ(hit.floatParameter, 0.5F);
  EXPECT_EQ(hit.stringParameter, "left");
  auto* note = dynamic_cast<TextAsset*>(hit.objectReferenceParameter.Get());
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Text(), "hello");
  // A member that does not fit keeps its default, and the event stays in its place.
  for (const char* path : {"Clips/bad", "Clips/wide"}) {
    Ref<AnimationClip> odd = Resources::Load<AnimationClip>(path);
    ASSERT_TRUE(odd) << path;
    ASSERT_EQ(odd->Events().size(), 1U);
    EXPECT_EQ(odd->Events()[0].intParameter, 0) << path << ": refused, not cut";
  }
  Resources::SetRoot(saved);
}

}  // namespace
}  // namespace engine
