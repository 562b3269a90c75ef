/*
 * Drives watches and properties through scripted changes and compares what subscribers recorded
 * with an exact list, so order counts as much as content. Watches and delays move only with
 * frames: a test changes a component's field, calls Step, and the frame clock samples the value
 * and runs timers that are due. Properties need no frames, because SetValue has told its
 * subscribers by the time it returns. Subscribers write into captured vectors, and the use count
 * of a shared token shows when the functions that captured it are released.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/reactive/FrameClock.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::reactive::ObserveEveryValueChanged;
using platform::reactive::ReactiveProperty;

// A component with one public field, used both as the thing being watched and as an owner whose
// destruction ends the subscriptions tied to it.
class Holder : public engine::Behaviour {
 public:
  int value = 0;
};

class ReactiveTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The base SetUp has to run first, since the object is created in the world it prepares.
    holder = engine::SceneObject::Create("Holder")->AddComponent<Holder>();
  }
  // Not owned by the fixture. A test that destroys the object must not read through this pointer
  // afterwards.
  Holder* holder = nullptr;
  // Values in the order delivered. The lambdas reach it through the captured fixture.
  std::vector<int> seen;
};

TEST_F(ReactiveTest, AWatchDeliversTheCurrentValueAtOnceThenEachChangeOncePerFrame) {
  // The returned handle is dropped on the spot and the watch still delivers below, so letting go
  // of a handle does not end a subscription.
  ObserveEveryValueChanged(holder, [h = holder] { return h->value; }).Subscribe([this](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{0}));
  holder->value = 1;
  holder->value = 2;  // only the value at the sample counts
  Step();
  // A frame with an unchanged value. The watch compares with its last sample, so 2 is not
  // delivered a second time.
  Step();
  holder->value = 3;
  Step();
  // 0 comes at subscription, 1 is overwritten before any sample, 2 comes from the first frame,
  // nothing from the second, and 3 from the third.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
}

TEST_F(ReactiveTest, ASubscriptionEndsWithTheObjectItIsTiedTo) {
  auto* other = engine::SceneObject::Create("Subscriber")->AddComponent<Holder>();
  auto sub = ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
                 .Subscribe([this](int v) { seen.push_back(v); });
  // The subscription is tied to a different object from the one it watches, so the holder lives on
  // and a later change could still be heard if the tie did not work.
  sub.AddTo(other);
  engine::DestroyImmediate(other->GetSceneObject());
  holder->value = 5;
  Step(2);
  // The 5 was set after the subscriber's object went, so two frames add nothing to the first 0.
  EXPECT_EQ(seen, (std::vector<int>{0}));
  EXPECT_TRUE(sub.IsDisposed());
}

TEST_F(ReactiveTest, TheWatchStopsWhenTheWatchedObjectGoes) {
  // The sampler tests the reference before reading it. If it ran on after the object was gone, it
  // would give -1, and that would show up in the list as a second entry.
  engine::Ref<Holder> ref = holder;
  ObserveEveryValueChanged(holder, [ref] { return ref ? ref->value : -1; }).Subscribe([this](int v) {
    seen.push_back(v);
  });
  engine::Destroy(holder->GetSceneObject());
  Step(3);
  EXPECT_EQ(seen, (std::vector<int>{0}));
}

// The starting 0 is refused by the filter, so it never reaches the mapping or the delay, and only
// the 4 set later is on its way.
TEST_F(ReactiveTest, FiltersMapsAndDelaysOnTheScaledClock) {
  std::vector<std::string> out;
  ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
      .Where([](int v) { return v > 0; })
      .Select([](int v) { return "v" + std::to_string(v); })
      .Delay(0.5F)
      .Subscribe([&](const std::string& s) { out.push_back(s); });
  holder->value = 4;
  Step();  // sampled here; due 0.5 s later
  // At half scale each frame adds half its length to the clock that the delay follows. With frames
  // of 1/60 s, 59 of them add about 0.49 s and the 60th reaches 0.5 s. On an unscaled clock the
  // value would already be out after about 30 frames.
  engine::Time::SetTimeScale(0.5F);
  Step(59);
  EXPECT_TRUE(out.empty());
  Step(1);
  EXPECT_EQ(out, (std::vector<std::string>{"v4"}));
}

TEST_F(ReactiveTest, DisposingDropsDelayedValues) {
  auto sub = ObserveEveryValueChanged(holder, [h = holder] { return h->value; })
                 .Delay(0.1F, true)
                 .Subscribe([this](int v) { seen.push_back(v); });
  // The first value goes through the delay as well, so at this point the 0 is still waiting and
  // nothing has been delivered.
  sub.Dispose();
  // Twenty frames of 1/60 s make about 0.33 s, well beyond the 0.1 s delay, so a timer that still
  // delivered would be noticed.
  Step(20);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ReactiveTest, APropertyTellsItsValueAtOnceAndEachChange) {
  ReactiveProperty<int> p(7);
  auto sub = p.Subscribe([this](int v) { seen.push_back(v); });
  // Equal to the current value, so no change is told. Only SetValueAndForceNotify tells an equal
  // value.
  p.SetValue(7);
  p.SetValue(8);
  sub.Dispose();
  p.SetValue(9);
  EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

// A change is told to those subscribed when it began, in order, each with the value as it stands
// when told; one ended meanwhile is not told, one added meanwhile only from the next change on.
TEST_F(ReactiveTest, AChangeIsToldToThoseSubscribedWhenItBeganUnlessTheyEndedMeanwhile) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> told;
  // Both handles are declared ahead of the first subscriber because its lambda captures them by
  // reference and assigns or ends them during a change.
  platform::reactive::Subscription second;
  platform::reactive::Subscription late;
  auto first = p.Subscribe([&](int v) {
    told.push_back("first " + std::to_string(v));
    if (v == 1) {
      second.Dispose();
      // Subscribing in the middle of a change tells the current value at once, from within
      // Subscribe.
      late = p.Subscribe([&](int w) { told.push_back("late " + std::to_string(w)); });
    }
    if (v == 3) p.SetValue(4);  // a change told while another is
  });
  second = p.Subscribe([&](int v) { told.push_back("second " + std::to_string(v)); });
  auto third = p.Subscribe([&](int v) { told.push_back("third " + std::to_string(v)); });
  // Drops the three first values told at subscription, so that the lists below hold changes only.
  told.clear();

  p.SetValue(1);
  // "late 1" stands before "third 1" because it comes from the Subscribe call inside the first
  // subscriber's turn. The running change does not tell it again, and the second subscriber, ended
  // in that same turn, is passed over.
  EXPECT_EQ(told, (std::vector<std::string>{"first 1", "late 1", "third 1"}));
  told.clear();
  p.SetValue(2);
  EXPECT_EQ(told, (std::vector<std::string>{"first 2", "third 2", "late 2"}));
  told.clear();
  p.SetValue(3);
  // The first subscriber answers 3 by setting 4. That inner change runs to its end and tells
  // first, third and late the 4. The outer change then goes on with third and late, which read the
  // value as it now stands, so each hears 4 twice and neither hears 3.
  EXPECT_EQ(told, (std::vector<std::string>{"first 3", "first 4", "third 4", "late 4", "third 4", "late 4"}));
  told.clear();
  third.Dispose();
  // The value is already 4 here, so a plain SetValue would tell nobody.
  p.SetValueAndForceNotify(4);
  EXPECT_EQ(told, (std::vector<std::string>{"first 4", "late 4"}));
}

// A property is reached three ways: its own Subscribe, its observable, and a chain on that
// observable. Each way sees the current value at once, then each change; one ended while a
// change is told (by hand or with the object it was tied to) hears nothing more of it.
TEST_F(ReactiveTest, EveryWayToAPropertyHearsTheSameAndEndsMidChange) {
  using platform::reactive::Subscription;
  using Subscribe = Subscription (*)(ReactiveProperty<int>&, std::function<void(const int&)>);
  // Lambdas without captures convert to plain function pointers, which lets every way share one
  // table type. The function is taken as std::function so that the same subscriber can be passed
  // to each.
  const std::vector<std::pair<std::string, Subscribe>> ways = {
      {"own", [](ReactiveProperty<int>& p, std::function<void(const int&)> f) { return p.Subscribe(std::move(f)); }},
      {"observable",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) { return p.AsObservable().Subscribe(std::move(f)); }},
      {"filtered",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) {
         return p.AsObservable().Where([](const int&) { return true; }).Subscribe(std::move(f));
       }},
      {"chain",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) {
         return p.AsObservable().Where([](const int&) { return true; }).Select([](int v) { return v; }).Subscribe(
             std::move(f));
       }},
      {"twice filtered",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) {
         // Both filters accept every value used below, because the property starts at 1 and only
         // goes up. Starting from 0 would make this way lose its first value and differ from the
         // others.
         return p.AsObservable()
             .Where([](const int&) { return true; })
             .Where([](const int& v) { return v > 0; })
             .Subscribe(std::move(f));
       }},
  };
  for (const auto& [name, subscribe] : ways) {
    SCOPED_TRACE(name);
    ReactiveProperty<int> p(1);
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<Holder>();
    std::vector<std::string> told;
    // Declared before the first subscriber, which ends this handle from inside its own call.
    Subscription byHand;
    Subscription tied;
    auto first = subscribe(p, [&](const int& v) {
      told.push_back("first " + std::to_string(v));
      // The first subscriber is told before the other two, so what it ends here is ended before
      // its turn in the same change.
      if (v == 3) byHand.Dispose();
      if (v == 4) engine::DestroyImmediate(owner->GetSceneObject());
    });
    byHand = subscribe(p, [&](const int& v) { told.push_back("by hand " + std::to_string(v)); });
    tied = subscribe(p, [&](const int& v) { told.push_back("tied " + std::to_string(v)); });
    // Only this handle depends on the owner, so destroying the owner at 4 leaves the first
    // subscriber alone.
    tied.AddTo(owner);
    p.SetValue(2);
    p.SetValue(3);
    p.SetValue(4);
    p.SetValue(5);
    // At 3 the subscriber ended by hand is already missing, at 4 the tied one is too, and 5
    // reaches the first subscriber alone.
    EXPECT_EQ(told, (std::vector<std::string>{"first 1", "by hand 1", "tied 1", "first 2", "by hand 2", "tied 2", "first 3",
                                              "tied 3", "first 4", "first 5"}));
    EXPECT_FALSE(first.IsDisposed());
    EXPECT_TRUE(byHand.IsDisposed());
    EXPECT_TRUE(tied.IsDisposed());
  }
}

// Filters on a property pass only what they accept, the first value included, and one that
// ends its own subscription keeps that value from its subscriber.
TEST_F(ReactiveTest, AFilterOnAPropertyPassesWhatItAcceptsAndMayEndItsSubscription) {
  ReactiveProperty<int> p(2);
  std::vector<std::string> told;
  // Declared apart from its subscription because the filter refers to it. The filter first runs
  // inside Subscribe, before the handle is assigned, but the value is 2 then and the handle is
  // left alone.
  platform::reactive::Subscription ending;
  auto even = p.AsObservable().Where([](const int& v) { return v % 2 == 0; }).Subscribe([&](int v) {
    told.push_back("even " + std::to_string(v));
  });
  ending = p.AsObservable()
               .Where([&](const int& v) {
                 // The filter still returns true after ending the subscription. The value is held
                 // back because the subscription is checked again between the filter and the
                 // subscriber, which is why "any 5" is absent below.
                 if (v == 5) ending.Dispose();
                 return true;
               })
               .Subscribe([&](int v) { told.push_back("any " + std::to_string(v)); });
  auto odd = p.AsObservable()
                 .Where([](const int& v) { return v % 2 != 0; })
                 .Where([](const int& v) { return v > 1; })
                 .Subscribe([&](int v) { told.push_back("odd " + std::to_string(v)); });
  p.SetValue(3);
  p.SetValue(4);
  p.SetValue(5);
  p.SetValue(6);
  // By value: 2 passes even and any, 3 passes any and odd, 4 passes even and any, 5 passes odd
  // only, as the other subscription ends on it, and 6 passes even only.
  EXPECT_EQ(told, (std::vector<std::string>{"even 2", "any 2", "any 3", "odd 3", "even 4", "any 4", "odd 5", "even 6"}));
  EXPECT_TRUE(ending.IsDisposed());
  EXPECT_FALSE(even.IsDisposed());
  EXPECT_FALSE(odd.IsDisposed());
}

// A subscriber's function is let go when the property drops it (ended, at the next change) or
// when the property goes, even while its handle is kept; a property that has gone tells a new
// subscriber nothing.
TEST_F(ReactiveTest, APropertyLetsGoOfTheFunctionsItDropsWhileTheHandlesRemain) {
  // Each stored function holds a copy of this pointer, so the use count tells how many functions
  // are still alive.
  auto token = std::make_shared<int>(0);
  platform::reactive::Subscription plain;
  platform::reactive::Subscription chained;
  // Optional so that it can be declared outside the block and filled inside it, and so outlive the
  // property.
  std::optional<platform::reactive::Observable<int>> stale;
  {
    ReactiveProperty<int> p(0);
    stale = p.AsObservable();
    plain = p.Subscribe([token](int) {});
    chained = p.AsObservable().Where([token](const int&) { return true; }).Subscribe([token](int) {});
    auto ended = p.Subscribe([token](int) {});
    // At least five holders: this variable, the plain subscriber, the filter, the subscriber
    // behind the filter, and the one about to be ended. The later checks compare with the measured
    // count instead of a fixed one.
    EXPECT_GE(token.use_count(), 5);
    const long before = token.use_count();
    // Ending only marks the subscription. Its function stays in the property until a real change
    // clears it out.
    ended.Dispose();
    p.SetValueAndForceNotify(0);  // a forced change drops nothing
    EXPECT_EQ(token.use_count(), before);
    p.SetValue(1);
    EXPECT_EQ(token.use_count(), before - 1) << "the ended subscriber's function goes with the change";
  }
  EXPECT_EQ(token.use_count(), 1) << "a gone property keeps no function";
  // IsDisposed reports whether the subscription was ended, not whether the property still exists,
  // so a handle stays undisposed after its property has gone.
  EXPECT_FALSE(plain.IsDisposed());
  auto late = stale->Subscribe([this](int v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(late.IsDisposed());
}

// However many subscribers a property has (its list grows past the first), and whichever of the
// property, the handles and an observable of it goes last, every function is let go once all
// are gone, and a property made next (in the blocks just freed) hears only its own.
TEST_F(ReactiveTest, APropertysBlocksGoWithTheLastOfItsPropertyHandlesAndObservables) {
  // Names the part that is kept until last. The other two are released before it in each round.
  enum class Last { Property, Handles, Observable };
  for (const int count : {1, 2, 5, 17})
    for (const Last last : {Last::Property, Last::Handles, Last::Observable}) {
      SCOPED_TRACE(::testing::Message() << count << " subscribers, last " << static_cast<int>(last));
      auto token = std::make_shared<int>(0);
      std::vector<int> heard;
      auto p = std::make_unique<ReactiveProperty<int>>(1);
      std::vector<platform::reactive::Subscription> handles;
      // Subscriber i records i * 100 + v, so an entry names both the subscriber and the value.
      // With 17 subscribers the last entry after the change to 2 is 1602.
      for (int i = 0; i < count; ++i)
        handles.push_back(p->Subscribe([token, &heard, i](int v) { heard.push_back(i * 100 + v); }));
      std::optional<platform::reactive::Observable<int>> observable = p->AsObservable();
      p->SetValue(2);
      // Two entries each, one at subscription and one for the change.
      ASSERT_EQ(heard.size(), static_cast<size_t>(2 * count));
      EXPECT_EQ(heard.back(), (count - 1) * 100 + 2);
      // One copy of the token per stored function, plus the local one.
      EXPECT_EQ(token.use_count(), count + 1);
      if (last != Last::Property) p.reset();
      if (last != Last::Handles) handles.clear();
      if (last != Last::Observable) observable.reset();
      size_t told = 2 * static_cast<size_t>(count);
      if (last == Last::Property) {
        p->SetValue(3);  // dropping a handle does not end its subscription
        told += static_cast<size_t>(count);
        p.reset();
      } else if (last == Last::Handles) {
        for (auto& h : handles) EXPECT_FALSE(h.IsDisposed());
        handles.clear();
      } else {
        // The property is already gone, so this subscriber is told nothing. A call would add a
        // negative entry and upset the size check below.
        auto late = observable->Subscribe([&heard](int v) { heard.push_back(-v); });
        observable.reset();
      }
      EXPECT_EQ(token.use_count(), 1);
      EXPECT_EQ(heard.size(), told);

      std::vector<int> fresh;
      // Made right after everything was released, so it may be given the same memory. Its
      // subscribers must hear 7, 17, 8 and 18, and the old list must not grow.
      ReactiveProperty<int> next(7);
      auto a = next.Subscribe([&fresh](int v) { fresh.push_back(v); });
      auto b = next.Subscribe([&fresh](int v) { fresh.push_back(10 + v); });
      next.SetValue(8);
      EXPECT_EQ(fresh, (std::vector<int>{7, 17, 8, 18}));
      EXPECT_EQ(heard.size(), told);
    }
}

// Scripts of subscribing, ending and changing, some of it done by a subscriber or by the owner's
// reaction while a change is told, each played through every way to the property: all hear
// the same, in order. "+a" subscribes a, "-a" ends it, "=n" changes the value, "!n" forces it,
// "R" sets the reaction; "a@n" lists what a does when told n ("r@n" for the reaction).
TEST_F(ReactiveTest, SubscribingAndEndingAroundAChangeKeepTheOrderAndTellOnlyThoseThereWhenItBegan) {
  using platform::reactive::Subscription;
  // One script: the steps to run in order, what each subscriber does in return, keyed as "a@1",
  // and the full record expected, first values included.
  struct Case {
    std::string name;
    std::vector<std::string> steps;
    std::map<std::string, std::vector<std::string>> acts;
    std::vector<std::string> told;
  };
  // When the reaction subscribes b at 1, the record is a0, r1, b1, a1: the reaction goes first, b
  // hears 1 from its own Subscribe, and a hears it from the change, which does not tell b again.
  // When the reaction sets 2 at 1, the record is a0, r1, r2, a2, a2, because the inner change
  // tells a and the outer one then tells it the value as it stands.
  const std::vector<Case> cases = {
      {"in subscription order", {"+a", "+b", "+c", "=1"}, {}, {"a0", "b0", "c0", "a1", "b1", "c1"}},
      {"the last ended, then one more", {"+a", "+b", "-b", "=1", "+c", "=2"}, {}, {"a0", "b0", "a1", "c1", "a2", "c2"}},
      {"all ended, then a fresh one", {"+a", "+b", "-a", "-b", "=1", "+c", "=2"}, {}, {"a0", "b0", "c1", "c2"}},
      {"the first ended", {"+a", "+b", "-a", "=1", "+c", "=2"}, {}, {"a0", "b0", "b1", "c1", "b2", "c2"}},
      {"the first and a middle one ended",
       {"+a", "+b", "+c", "+d", "-a", "-c", "=1", "+e", "=2"},
       {},
       {"a0", "b0", "c0", "d0", "b1", "d1", "e1", "b2", "d2", "e2"}},
      {"a forced change drops nothing",
       {"+a", "+b", "-b", "!1", "+c", "=2", "+d", "=3"},
       {},
       {"a0", "b0", "a1", "c1", "a2", "c2", "d2", "a3", "c3", "d3"}},
      {"ends itself while told", {"+a", "+b", "=1", "=2"}, {{"a@1", {"-a"}}}, {"a0", "b0", "a1", "b1", "b2"}},
      {"ends the last and adds one while told",
       {"+a", "+b", "=1", "=2", "+d", "=3"},
       {{"a@1", {"-b", "+c"}}},
       {"a0", "b0", "a1", "c1", "a2", "c2", "d2", "a3", "c3", "d3"}},
      {"a change told while another is",
       {"+a", "+b", "=1"},
       {{"a@1", {"=2"}}},
       {"a0", "b0", "a1", "a2", "b2", "b2"}},
      {"the reaction first, not told at once",
       {"R", "+a", "=1", "=2"},
       {{"r@1", {"+b"}}},
       {"a0", "r1", "b1", "a1", "r2", "a2", "b2"}},
      {"the reaction ends a subscriber", {"+a", "+b", "R", "=1", "=2"}, {{"r@1", {"-a"}}}, {"a0", "b0", "r1", "b1", "r2", "b2"}},
      {"the reaction changes the value", {"R", "+a", "=1"}, {{"r@1", {"=2"}}}, {"a0", "r1", "r2", "a2", "a2"}},
      {"the reaction on a forced change", {"R", "+a", "!0"}, {}, {"a0", "r0", "a0"}},
      {"changes before anybody subscribes", {"R", "=1", "!1", "+a", "=2"}, {}, {"r1", "r1", "a1", "r2", "a2"}},
      {"the reaction subscribes the first", {"R", "=1", "=2"}, {{"r@1", {"+a"}}}, {"r1", "a1", "r2", "a2"}},
      {"the reaction changes the value before anybody subscribes",
       {"R", "=1", "+a"},
       {{"r@1", {"=2"}}},
       {"r1", "r2", "a2"}},
  };
  using Way = Subscription (*)(ReactiveProperty<int>&, std::function<void(const int&)>);
  const std::vector<std::pair<std::string, Way>> ways = {
      {"own", [](ReactiveProperty<int>& p, std::function<void(const int&)> f) { return p.Subscribe(std::move(f)); }},
      {"observable",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) { return p.AsObservable().Subscribe(std::move(f)); }},
      {"chain",
       [](ReactiveProperty<int>& p, std::function<void(const int&)> f) {
         return p.AsObservable().Select([](int v) { return v; }).Subscribe(std::move(f));
       }},
  };
  for (const auto& [wayName, way] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(wayName + ": " + c.name);
      ReactiveProperty<int> p(0);
      std::map<std::string, Subscription> subscriptions;
      std::vector<std::string> told;
      // Declared empty and filled further down, because running a step can call act and act runs
      // steps in turn.
      std::function<void(const std::string&)> run;
      const auto act = [&](const std::string& who, int v) {
        // Subscribers without an entry for this value do nothing, so a script lists only the
        // reactions it needs.
        const auto it = c.acts.find(who + "@" + std::to_string(v));
        if (it != c.acts.end())
          for (const std::string& step : it->second) run(step);
      };
      // React takes a plain function and an untyped pointer, so its lambda cannot capture. This
      // carries what the lambda needs through that pointer.
      struct Context {
        std::vector<std::string>* told;
        const std::function<void(const std::string&, int)>* act;
      };
      // The lambda's own type cannot be written in Context, so it is wrapped in a type that can.
      const std::function<void(const std::string&, int)> actFn = act;
      Context context{&told, &actFn};
      run = [&](const std::string& step) {
        // The subscriber's name for "+" and "-", the number for "=" and "!", and empty for "R".
        const std::string rest = step.substr(1);
        switch (step[0]) {
          case '+':
            // The name is captured by copy because the step's local is gone when later changes
            // arrive. The handle reaches the map only after the first value has been told, so a
            // script can make a subscriber end itself only at a later value.
            subscriptions[rest] = way(p, [&, rest](const int& v) {
              told.push_back(rest + std::to_string(v));
              act(rest, v);
            });
            break;
          case '-':
            subscriptions[rest].Dispose();
            break;
          case '=':
            p.SetValue(std::stoi(rest));
            break;
          case '!':
            p.SetValueAndForceNotify(std::stoi(rest));
            break;
          case 'R':
            p.React(
                [](void* owner, const int& v) {
                  auto* ctx = static_cast<Context*>(owner);
                  ctx->told->push_back("r" + std::to_string(v));
                  (*ctx->act)("r", v);
                },
                &context);
            break;
          default:
            FAIL() << "unknown step " << step;
        }
      };
      for (const std::string& step : c.steps) run(step);
      EXPECT_EQ(told, c.told);
    }
  }
}

// An owner's reaction may end the property it reacts to and still read the value it was told,
// with or without subscribers, for small values and large.
template <class T>
void ReactionThatEndsItsProperty(const T& start, const T& next, bool subscribed) {
  struct Owner {
    std::unique_ptr<ReactiveProperty<T>> property;
    std::vector<T> told;
  } owner;
  owner.property = std::make_unique<ReactiveProperty<T>>(start);
  owner.property->React(
      [](void* self, const T& value) {
        auto* o = static_cast<Owner*>(self);
        // Destroys the property while its SetValue is still running. The value is read on the next
        // line, so the reference must not point into storage that goes with the property.
        o->property.reset();
        o->told.push_back(value);
      },
      &owner);
  std::vector<T> heard;
  platform::reactive::Subscription sub;
  if (subscribed) sub = owner.property->Subscribe([&heard](const T& v) { heard.push_back(v); });
  owner.property->SetValue(next);
  EXPECT_EQ(owner.property, nullptr);
  EXPECT_EQ(owner.told, std::vector<T>{next});
  // The subscriber still hears the new value although the reaction ended the property before its
  // turn.
  EXPECT_EQ(heard, subscribed ? (std::vector<T>{start, next}) : std::vector<T>{});
}

TEST_F(ReactiveTest, AReactionThatEndsItsPropertyStillReadsTheValueItWasTold) {
  for (const bool subscribed : {false, true}) {
    SCOPED_TRACE(subscribed ? "subscribed" : "alone");
    ReactionThatEndsItsProperty<int>(1, 2, subscribed);
    // Forty characters are too long for the usual in-place string buffer, so the text lives on the
    // heap and a value released too early would be read from freed memory.
    ReactionThatEndsItsProperty<std::string>(std::string(40, 'a'), std::string(40, 'b'), subscribed);
  }
}

// A subscriber that throws at the current value is not kept, whichever way it came.
TEST_F(ReactiveTest, ASubscriberThatThrowsAtTheFirstValueIsNotKept) {
  ReactiveProperty<int> p(0);
  int calls = 0;
  const auto throwing = [&calls](int) {
    ++calls;
    throw std::runtime_error("first value refused");
  };
  // The exception passes out of Subscribe to the caller, so no handle comes back through which the
  // subscriber could be ended.
  EXPECT_THROW(p.Subscribe(throwing), std::runtime_error);
  EXPECT_THROW(p.AsObservable().Subscribe(throwing), std::runtime_error);
  EXPECT_THROW(p.AsObservable().Where([](const int&) { return true; }).Subscribe(throwing), std::runtime_error);
  EXPECT_EQ(calls, 3);
  // A subscriber that had been kept would be called here and raise the count above 3.
  p.SetValue(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(ReactiveTest, AFreshWorldForgetsEverySubscription) {
  // The sampler returns a constant and touches no object, so it does not depend on the holder,
  // which belongs to the world being reset.
  ObserveEveryValueChanged(holder, [] { return 1; }).Subscribe([this](int v) { seen.push_back(v); });
  engine::World::Reset();
  Step(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // A constant never counts as a change, so the list alone could not tell a forgotten watch from a
  // quiet one. The clock's pending count does.
  EXPECT_EQ(platform::reactive::FrameClock::PendingCount(), 0u);
}

// A sampler or timer that throws ends its own call, logged; the others due in that frame run,
// and the frame goes on.
TEST_F(ReactiveTest, ASamplerOrTimerThatThrowsEndsOnlyItsOwnCall) {
  using platform::reactive::FrameClock;
  // Starts from an empty log so that the messages found below come from this test.
  engine::Debug::ClearMessages();
  std::vector<std::string> ran;
  FrameClock::AddSampler([&] {
    ran.push_back("first sampler");
    throw std::runtime_error("sampler failure");
    // Never reached, but it gives the lambda the bool result a sampler needs, where true asks to
    // be kept for the next frame.
    return true;
  });
  FrameClock::AddSampler([&] {
    ran.push_back("second sampler");
    return true;
  });
  // With no delay the timer is due in the very next frame, after that frame's samplers have run.
  FrameClock::AddTimer(0, false, [&] {
    ran.push_back("first timer");
    throw std::runtime_error("timer failure");
  });
  FrameClock::AddTimer(0, false, [&] { ran.push_back("second timer"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first sampler", "second sampler", "first timer", "second timer"}));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "sampler failure"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "timer failure"));
  ran.clear();
  Step();
  // The timers ran once and are gone as well, so only the sampler that returned true is left.
  EXPECT_EQ(ran, (std::vector<std::string>{"second sampler"})) << "the sampler that threw is not kept";
}

}  // namespace
