/*
 * Tests the listener events on their own first, then the parts of an actor that use them. The
 * event tests fix the rules for order, removal, ownership and changes made while a raise is under
 * way, mostly by comparing a log of calls with the exact expected order. The actor tests then
 * check motion starts and ends, idle motions chosen by ailment and the order of ailments. The last
 * group plays motions on a real animator, stepping frames until they end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/BattleConfig.h"
#include "engine/animation/AnimatorControllerCopy.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Two operations on one object let a test tell removal by object alone from removal by object and
// operation.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnEvent() { log->push_back(name); }
  void OnOther() { log->push_back(name + " other"); }
};

TEST(ListenerEventTest, ListenersRunInOrderAndRemovalDropsEveryMatchingRegistration) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  ListenerEvent<> event;
  event.Add(&a, &Listener::OnEvent);
  event.Add(&b, &Listener::OnEvent);
  event.Add(&a, &Listener::OnEvent);
  event.Add(&a, &Listener::OnOther);
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "a other"}));

  log.clear();
  // One Remove drops both registrations of a's OnEvent, while its OnOther stays, since object and
  // operation must both match.
  event.Remove(&a, &Listener::OnEvent);
  event.Remove(&b, &Listener::OnOther);  // never added: ignored
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a other"}));
}

struct Tally {
  int total = 0;
  void Take(const int& v) { total += v; }
};

// A copy holds the listeners as they are: an object's operation as well as a plain handler.
TEST(ListenerEventTest, ACopyCallsTheSameOperationsAndHandlersAndRemovesOnItsOwn) {
  Tally tally;
  int plain = 0;
  ListenerEvent<const int&> event;
  event.Add(&tally, &Tally::Take);
  event.Add([&](const int& v) { plain += v; });
  // Copy and original share the objects but not the registrations. Raises of 2 and 3 bring both
  // totals to 5; once the copy has dropped the tally, its 4 reaches plain alone and the original's
  // 1 reaches both, giving 6 and 10.
  ListenerEvent<const int&> copy(event);
  copy.Invoke(2);
  event.Invoke(3);
  EXPECT_EQ(tally.total, 5);
  EXPECT_EQ(plain, 5);
  copy.Remove(&tally, &Tally::Take);
  copy.Invoke(4);
  event.Invoke(1);
  EXPECT_EQ(tally.total, 6);
  EXPECT_EQ(plain, 10);
}

// An owned listener keeps its object as a handler holding it would: while it is registered, through
// the raise that removes it, in a copy of the event, and no longer than the event.
TEST(ListenerEventTest, AnOwnedListenerKeepsItsObjectJustAsLongAsTheEventKeepsIt) {
  struct Once {
    ListenerEvent<int>* event = nullptr;
    ListenerEvent<int>::Key key{};
    std::vector<int>* seen = nullptr;
    void Take(int v) {
      event->Remove(key);
      seen->push_back(v);  // still alive here: the raise under way holds it
    }
  };
  std::vector<int> seen;
  ListenerEvent<int> event;
  auto once = std::make_shared<Once>();
  once->event = &event;
  once->seen = &seen;
  std::weak_ptr<Once> watch = once;
  once->key = event.Add(once, &Once::Take);
  // From here the event is the sole owner, and the weak pointer shows when it lets go.
  once.reset();
  ASSERT_FALSE(watch.expired()) << "the event keeps it";
  {
    ListenerEvent<int> copy(event);
    // The temporary from lock() keeps the object alive until Remove has returned, so the key can
    // be read from the very object being let go.
    event.Remove(watch.lock()->key);
    EXPECT_FALSE(watch.expired()) << "the copy keeps it";
  }
  EXPECT_TRUE(watch.expired()) << "removed and the copy gone";

  auto owned = std::make_shared<Once>();
  owned->event = &event;
  owned->seen = &seen;
  watch = owned;
  // owned is empty after the move, so the key is stored through this plain pointer, which stays
  // good because the event holds the object.
  Once* raw = owned.get();
  raw->key = event.Add(std::move(owned), &Once::Take);
  event.Add([&](int v) { seen.push_back(10 * v); });
  event.Invoke(1);
  EXPECT_TRUE(watch.expired()) << "it removed itself in the raise, and went when the raise ended";
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));

  auto kept = std::make_shared<Tally>();
  std::weak_ptr<Tally> keptWatch = kept;
  {
    ListenerEvent<const int&> scoped;
    scoped.Add(std::move(kept), &Tally::Take);
    scoped.Invoke(5);
    EXPECT_EQ(keptWatch.lock()->total, 5);
  }
  EXPECT_TRUE(keptWatch.expired()) << "no longer than the event";
}

// A raise calls the listeners it started with, less those removed. Raise 1 calls first (1), which
// adds late, then the second (10), which removes first; late has to wait. Raise 2 gives 20 from
// the second and -2 from late.
TEST(ListenerEventTest, ChangesDuringARaiseCountFromTheNextRaise) {
  ListenerEvent<int> event;
  std::vector<int> seen;
  ListenerEvent<int>::Key late{};
  const auto first = event.Add([&](int v) {
    seen.push_back(v);
    late = event.Add([&](int w) { seen.push_back(-w); });
  });
  event.Add([&](int v) {
    seen.push_back(v * 10);
    event.Remove(first);
  });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20, -2}));
  event.Remove(late);
  event.Clear();
  EXPECT_TRUE(event.Empty());
}

// A listener removed while the event is raised is not called after its removal: one that an
// earlier listener removes, or whose owner an earlier listener frees, stays silent.
TEST(ListenerEventTest, AListenerRemovedDuringARaiseIsNotCalledLaterInIt) {
  ListenerEvent<int> event;
  std::vector<std::string> seen;
  auto owner = std::make_unique<std::string>("owner");
  // Declared ahead of the first listener, which removes by this key although it is assigned only
  // when the next listener is added.
  ListenerEvent<int>::Key freed{};
  event.Add([&](int) {
    seen.push_back("first");
    event.Remove(freed);
    // With the owner gone, a call to the removed listener would dereference a null pointer.
    owner.reset();
  });
  freed = event.Add([&](int) { seen.push_back(*owner); });
  event.Add([&](int) { seen.push_back("third"); });
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(event.Count(), 2u);

  // Cleared in a raise: nothing after the clearing listener runs, and nothing is left.
  ListenerEvent<> cleared;
  int calls = 0;
  cleared.Add([&] {
    ++calls;
    cleared.Clear();
  });
  cleared.Add([&] { ++calls; });
  cleared.Invoke();
  cleared.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(cleared.Empty());
}

// One added during a raise is called by a raise nested in a later listener, as by every later
// raise; an event its own listener destroys ends the raise safely.
TEST(ListenerEventTest, NestedRaisesSeeListenersAddedAndAnEventMayGoDuringItsRaise) {
  ListenerEvent<int> event;
  std::vector<int> seen;
  bool added = false;
  event.Add([&](int v) {
    seen.push_back(v);
    if (!added) {
      added = true;
      event.Add([&](int w) { seen.push_back(100 + w); });
    }
  });
  event.Add([&](int v) {
    if (v == 1) event.Invoke(2);
  });
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
  seen.clear();
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{3, 103}));

  auto owned = std::make_unique<ListenerEvent<>>();
  int after = 0;
  // Destroying the event differs from Clear: the listener that follows is still called in this
  // raise, so after becomes 1.
  owned->Add([&] { owned.reset(); });
  owned->Add([&] { ++after; });
  owned->Invoke();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(after, 1) << "the listeners of the raise under way still run";
}

// An event replaced (moved or copied over) or destroyed by a listener of a raise nested in
// another: both raises walk the old listeners to their end, the old ones are freed once, and
// the event left afterwards holds only what replaced them.
TEST(ListenerEventTest, AnEventReplacedOrDestroyedInANestedRaiseEndsBothRaisesSafely) {
  enum class Fate { MovedOver, CopiedOver, Destroyed };
  for (Fate fate : {Fate::MovedOver, Fate::CopiedOver, Fate::Destroyed}) {
    auto event = std::make_unique<ListenerEvent<const int&>>();
    ListenerEvent<const int&> replacement;
    std::vector<int> seen;
    replacement.Add([&](int v) { seen.push_back(1000 + v); });
    auto kept = std::make_shared<Tally>();
    std::weak_ptr<Tally> keptWatch = kept;
    event->Add(std::move(kept), &Tally::Take);
    event->Add([&](int v) {
      seen.push_back(v);
      if (v == 1) event->Invoke(2);
    });
    event->Add([&](int v) {
      seen.push_back(10 + v);
      if (v != 2) return;
      switch (fate) {
        case Fate::MovedOver: *event = std::move(replacement); break;
        case Fate::CopiedOver: *event = replacement; break;
        case Fate::Destroyed: event.reset(); break;
      }
    });
    event->Add([&](int v) { seen.push_back(20 + v); });
    event->Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 12, 22, 11, 21})) << static_cast<int>(fate);
    EXPECT_TRUE(keptWatch.expired()) << "the old listeners are let go " << static_cast<int>(fate);
    if (fate == Fate::Destroyed) {
      EXPECT_EQ(event, nullptr);
      continue;
    }
    seen.clear();
    event->Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1003})) << static_cast<int>(fate);
  }
}

class ActorEventsTest : public ActorFixture {};

// Play drops finish listeners without calling them, but calls the change listeners once and
// forgets them. Whoever wants to hear a motion's end must therefore add the listener after the
// Play that starts it.
TEST_F(ActorEventsTest, StartingAMotionDropsTheListenersOfTheOldOne) {
  Actor* actor = Make(Data(ActorType::Zako));
  ActorAnimation* anime = actor->anime();
  ActorEvents* events = actor->events();
  int finished = 0, changed = 0;
  anime->Play(MotionState::Damage);
  events->onAnimationFinish().Add([&] { ++finished; });
  events->onAnimationChangeOnce().Add([&] { ++changed; });
  anime->Play(MotionState::Idle);
  anime->FinishMotion();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(changed, 1);
  anime->Play(MotionState::Run);
  EXPECT_EQ(changed, 1);

  events->onAnimationFinish().Add([&] { ++finished; });
  anime->FinishMotion();
  // The second call finds the motion already ended and raises nothing.
  anime->FinishMotion();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(anime->isEnd());
}

// The start flag is set by Play and gone after one frame, and lastNormalizedTime takes the start
// time of 0.25 at once. Under playLock, Play leaves both the motion and the flag as they were.
TEST_F(ActorEventsTest, ThePlayLockBlocksPlaysAndTheStartFlagClearsAtLateUpdate) {
  Actor* actor = Make(Data(ActorType::Zako));
  ActorAnimation* anime = actor->anime();
  Step();
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.25f, 0.1f);
  EXPECT_TRUE(anime->playedImmediatelyAfter());
  EXPECT_EQ(anime->lastNormalizedTime(), 0.25f);
  Step();
  EXPECT_FALSE(anime->playedImmediatelyAfter());
  anime->playLock = true;
  anime->Play(MotionState::Run);
  EXPECT_EQ(anime->currentState(), MotionState::Damage);
  EXPECT_FALSE(anime->playedImmediatelyAfter());
}

TEST_F(ActorEventsTest, TheIdleMotionFollowsTheAilments) {
  Actor* hero = Make(Data(ActorType::Player));
  Actor* slime = Make(Data(ActorType::Zako));
  struct Case {
    StatusAilments held;
    MotionState character;
    MotionState enemy;
  };
  // Stun outranks Sleep, and Sleep outranks Brake. Confusion acts like Stun, which shows as the
  // Stun motion on characters and as Down on enemies.
  for (const Case& c : {Case{StatusAilments::None, MotionState::Idle, MotionState::Idle},
                        Case{StatusAilments::Confusion, MotionState::Stun, MotionState::Down},
                        Case{StatusAilments::Sleep | StatusAilments::Stun, MotionState::Stun, MotionState::Down},
                        Case{StatusAilments::Sleep | StatusAilments::Brake, MotionState::Sleep, MotionState::Sleep},
                        Case{StatusAilments::Brake, MotionState::Down, MotionState::Down}}) {
    // Each case has to replace the ailments of the one before: Stun left over from the third would
    // hide Sleep in the fourth.
    hero->status()->SetStatusAilments(c.held);
    slime->status()->SetStatusAilments(c.held);
    EXPECT_EQ(hero->anime()->GetIdleMotionState(), c.character) << static_cast<int>(c.held);
    EXPECT_EQ(slime->anime()->GetIdleMotionState(), c.enemy) << static_cast<int>(c.held);
  }
}

// The list keeps repeats in order of arrival. After Poison, Stun, Poison, one removal of Poison
// takes out the earliest entry and leaves Stun, Poison.
TEST_F(ActorEventsTest, TheStatusKeepsTheOrderInWhichAilmentsArrived) {
  Actor* actor = Make(Data(ActorType::Zako));
  ActorEvents* events = actor->events();
  for (StatusAilments s : {StatusAilments::Poison, StatusAilments::Stun, StatusAilments::Poison}) {
    StatusAilmentEffectInfo info;
    info.status = s;
    events->onAddStatusAilment().Invoke(info);
  }
  StatusAilmentEffectInfo removed;
  removed.status = StatusAilments::Poison;
  events->onRemoveStatusAilment().Invoke(removed);
  removed.status = StatusAilments::Sleep;  // not held: nothing
  events->onRemoveStatusAilment().Invoke(removed);
  EXPECT_EQ(actor->status()->statusAilmentsOrderList,
            (std::vector<StatusAilments>{StatusAilments::Stun, StatusAilments::Poison}));
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

// Gives actors a real animator on a small controller, in which Idle loops and Damage runs out, so
// both kinds of motion end can be tested. The animator member points at the model made last.
class ActorAnimatorTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    controller = std::make_unique<engine::RuntimeAnimatorController>("Character");
    controller->AddState({"Idle", 2.0f, true, 1.0f, ""});
    controller->AddState({"Damage", 1.0f, false, 1.0f, ""});
    controller->AddParameter({"B_DeadLoop", engine::AnimatorControllerParameterType::Bool, 0, 0, false});
  }
  // An actor whose model carries an animator running a private copy of the controller.
  Actor* WithModel() {
    Actor* actor = Make(Data(ActorType::Zako));
    auto* model = engine::SceneObject::Create("model");
    model->GetTransform()->SetParent(actor->GetTransform());
    auto* animator = model->AddComponent<engine::Animator>();
    // The animator is handed a plain pointer, so this vector has to keep the copy for as long as
    // the animator uses it. When the vector grows, the owning pointers move but the controllers
    // stay where they are.
    copies.push_back(engine::CopyController(*controller));
    animator->SetRuntimeAnimatorController(copies.back().get());
    actor->anime()->Initialize(model->GetTransform());
    this->animator = animator;
    return actor;
  }
  std::unique_ptr<engine::RuntimeAnimatorController> controller;
  std::vector<std::unique_ptr<engine::RuntimeAnimatorController>> copies;
  engine::Animator* animator = nullptr;
};

// The finish listener is added after Play, which would otherwise drop it. The later Play of Idle
// does drop it, so the count stays at 1 while the new motion runs.
TEST_F(ActorAnimatorTest, AMotionPlaysOnTheModelsAnimatorAndEndsOnce) {
  Actor* actor = WithModel();
  ActorAnimation* anime = actor->anime();
  int finished = 0;
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  actor->events()->onAnimationFinish().Add([&] { ++finished; });
  EXPECT_FALSE(anime->isEnd());  // the animator enters it at its next evaluation
  Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Damage"));
  EXPECT_FALSE(anime->isEnd());
  Step(70);
  EXPECT_TRUE(anime->isEnd());
  EXPECT_EQ(finished, 1);
  Step(5);
  EXPECT_EQ(finished, 1);

  // Play without times takes its transition from this setting, so the next play fades and the
  // animator is still in transition one frame later.
  BattleConfig::Instance()->defaultTransitionDuration = 0.1f;
  anime->Play(MotionState::Idle);  // the configured default transition: a fade
  EXPECT_FALSE(anime->isEnd());  // the ended Damage is still current until the next evaluation
  Step(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(finished, 1);
  Step(300);
  EXPECT_TRUE(anime->isEnd());  // a looping motion has ended once it has run a pass
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Nothing to watch between an ended motion and the next play: both hooks rest meanwhile.
TEST_F(ActorAnimatorTest, AnEndedMotionRestsItsHooksUntilTheNextPlay) {
  Actor* actor = WithModel();
  ActorAnimation* anime = actor->anime();
  const auto rests = [anime](engine::UpdateHook hook) { return engine::IsUpdateHookSuspended(*anime, hook); };
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  Step(72);
  ASSERT_TRUE(anime->isEnd());
  EXPECT_TRUE(rests(engine::UpdateHook::Update));
  EXPECT_TRUE(rests(engine::UpdateHook::LateUpdate));
  int finished = 0;
  anime->Play(MotionState::Damage, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  actor->events()->onAnimationFinish().Add([&] { ++finished; });
  EXPECT_FALSE(rests(engine::UpdateHook::Update));
  EXPECT_FALSE(rests(engine::UpdateHook::LateUpdate));
  Step();
  EXPECT_FALSE(anime->playedImmediatelyAfter());
  EXPECT_FALSE(anime->isEnd());
  Step(70);
  EXPECT_TRUE(anime->isEnd());
  EXPECT_EQ(finished, 1) << "the replayed motion ends once, as before";
}

TEST_F(ActorAnimatorTest, FlagsGoToTheAnimatorsAndEachActorKeepsItsOwnController) {
  Actor* first = WithModel();
  // Saved now, because making the second model overwrites the animator member.
  engine::Animator* firstAnimator = animator;
  WithModel();
  first->anime()->SetBool(ActorAnimation::Flag::B_DeadLoop, true);
  EXPECT_TRUE(firstAnimator->GetBool("B_DeadLoop"));
  EXPECT_FALSE(animator->GetBool("B_DeadLoop"));
  EXPECT_NE(firstAnimator->GetRuntimeAnimatorController(), animator->GetRuntimeAnimatorController());
  EXPECT_EQ(controller->Layers().size(), copies[0]->Layers().size());
}

}  // namespace
}  // namespace Battle::testing
