// engine::Event: the order of its handlers, and what changes to them while it is raised do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace {

using Log = std::vector<std::string>;

// A listener that removes its handler when it goes, as a behaviour does in OnDestroy.
struct Listener {
  Listener(engine::Event<>& event, Log& log, std::string name) : event(event), log(log), name(std::move(name)) {
    token = event.Add([this] { this->log.push_back(this->name); });
  }
  ~Listener() { event.Remove(token); }
  engine::Event<>& event;
  Log& log;
  std::string name;
  engine::Event<>::Token token;
};

TEST(EventTest, HandlersRunInTheOrderTheyWereAdded) {
  engine::Event<int> event;
  std::vector<int> seen;
  const auto first = event.Add([&](int v) { seen.push_back(v); });
  event += [&](int v) { seen.push_back(10 * v); };
  event.Invoke(1);
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  event(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(event.Count(), 1u);
}

// Handlers removed between raises, from the front, middle and back, leave the others in their
// order, those added later after them, and their counts right; copies and moves of the event
// carry the same handlers. What a removed handler holds is let go at its removal.
TEST(EventTest, RemovalsBetweenRaisesKeepTheOrderOfTheRest) {
  engine::Event<> event;
  Log log;
  std::vector<engine::Event<>::Token> tokens;
  for (int i = 0; i < 10; ++i)
    tokens.push_back(event.Add([&log, i] { log.push_back(std::to_string(i)); }));
  auto held = std::make_shared<int>(0);
  const auto holder = event.Add([held] {});
  EXPECT_EQ(held.use_count(), 2);
  EXPECT_TRUE(event.Remove(holder));
  EXPECT_EQ(held.use_count(), 1);
  for (int i : {0, 4, 9, 5}) EXPECT_TRUE(event.Remove(tokens[i]));
  EXPECT_FALSE(event.Remove(tokens[4]));
  EXPECT_EQ(event.Count(), 6u);
  event += [&] { log.push_back("late"); };
  for (int i : {1, 2}) EXPECT_TRUE(event.Remove(tokens[i]));
  EXPECT_EQ(event.Count(), 5u);
  event.Invoke();
  EXPECT_EQ(log, (Log{"3", "6", "7", "8", "late"}));
  EXPECT_TRUE(event.Remove(tokens[7]));

  const Log expected{"3", "6", "8", "late"};
  engine::Event<> copy(event);
  engine::Event<> moved(std::move(event));
  for (engine::Event<>* e : {&copy, &moved}) {
    log.clear();
    EXPECT_EQ(e->Count(), 4u);
    e->Invoke();
    EXPECT_EQ(log, expected);
  }
  for (auto t : tokens) moved.Remove(t);
  EXPECT_EQ(moved.Count(), 1u);
  moved.Clear();
  EXPECT_TRUE(moved.Empty());
}

// A seeded course of additions and removals, between raises and from inside them, over lists
// full of holes at every place: each removal finds its handler (or reports a token that names
// none), and every raise calls the live handlers in the order they were added. With
// `oldestInTen`, that many removals in ten take the oldest handler, as handlers mostly go in
// the order they came, so the holes gather at the front; with `changerLast`, the handler that
// changes the list from inside a raise is added again at the end each round, so that the front
// is not always a live handler.
void SeededCourse(uint64_t seed, uint64_t oldestInTen, bool changerLast) {
  engine::Event<> event;
  std::vector<std::pair<engine::Event<>::Token, int>> model;  // live, in the order added
  std::vector<engine::Event<>::Token> issued;
  std::vector<int> called;
  uint64_t state = seed;
  auto roll = [&](uint64_t n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state % n;
  };
  int next = 0;
  engine::Event<>::Token changer = 0;
  auto add = [&] {
    const int id = next++;
    const auto token = event.Add([&called, id] { called.push_back(id); });
    issued.push_back(token);
    model.emplace_back(token, id);
  };
  auto removeOne = [&] {
    if (issued.empty()) return;
    engine::Event<>::Token token;
    if (roll(10) < oldestInTen && !model.empty()) token = model.front().first;
    else token = roll(8) == 0 ? std::max(issued.back(), changer) + 1 + roll(3) : issued[roll(issued.size())];
    const auto live = std::find_if(model.begin(), model.end(), [token](const auto& m) { return m.first == token; });
    EXPECT_EQ(event.Remove(token), live != model.end()) << "token " << token;
    if (live != model.end()) model.erase(live);
  };
  // From inside a raise: removals leave holes that stay until the raise ends, and additions
  // wait apart.
  auto change = [&] {
    for (int i = 0, n = static_cast<int>(roll(6)); i < n; ++i) roll(3) == 0 ? add() : removeOne();
  };
  changer = event.Add(change);
  for (int round = 0; round < 400; ++round) {
    for (int i = 0, n = static_cast<int>(roll(12)); i < n; ++i) roll(5) < 2 ? add() : removeOne();
    if (changerLast) {
      ASSERT_TRUE(event.Remove(changer));
      changer = event.Add(change);
    }
    called.clear();
    const size_t before = model.size();
    std::vector<std::pair<engine::Event<>::Token, int>> kept = model;
    event.Invoke();
    // Called: those live when the raise began, less those the changer removed before their
    // turn (all of them when it runs first; none when it runs last).
    std::vector<int> expected;
    for (const auto& [token, id] : kept)
      if (changerLast ||
          std::any_of(model.begin(), model.end(), [token](const auto& m) { return m.first == token; }))
        expected.push_back(id);
    ASSERT_EQ(called, expected) << "round " << round << ", " << before << " live";
    ASSERT_EQ(event.Count(), model.size() + 1) << "round " << round;
  }
  EXPECT_TRUE(event.Remove(changer));
  EXPECT_EQ(event.Count(), model.size());
  EXPECT_GT(next, 600);
}

TEST(EventTest, RemovalsFindTheirHandlersAmongHolesOnASeededCourse) {
  struct Case {
    uint64_t oldestInTen;
    bool changerLast;
  };
  for (const Case c : {Case{0, false}, Case{8, false}, Case{8, true}, Case{10, true}}) {
    SCOPED_TRACE(testing::Message() << "oldest " << c.oldestInTen << " in ten, changer last " << c.changerLast);
    SeededCourse(0x2545f4914f6cdd1dull, c.oldestInTen, c.changerLast);
  }
}

// Handlers that stay, then many that come and go: whatever the order the churning ones are
// removed in (the order they came, the reverse, shuffled, every other then the rest, with new
// ones added halfway), each removal finds its own handler once, a second removal of the same
// token finds nothing, and a raise after each step calls the live ones in the order they came.
// From inside a raise, removals in the order they came keep the later ones from being called.
TEST(EventTest, RemovalsInAnyOrderFindTheirOwnHandlersAndKeepTheRestInOrder) {
  enum class Order { AsAdded, Reverse, Shuffled, EveryOtherFirst, FromInsideARaise };
  struct Case {
    const char* name;
    Order order;
    bool addHalfway;
  };
  const Case cases[] = {{"as added", Order::AsAdded, false},
                        {"as added, more added halfway", Order::AsAdded, true},
                        {"reverse", Order::Reverse, false},
                        {"shuffled", Order::Shuffled, true},
                        {"every other first", Order::EveryOtherFirst, false},
                        {"from inside a raise", Order::FromInsideARaise, false}};
  constexpr int kStaying = 10;
  constexpr int kChurning = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Event<> event;
    std::vector<int> called;
    std::vector<std::pair<engine::Event<>::Token, int>> live;  // in the order added
    int next = 0;
    auto add = [&] {
      const int id = next++;
      live.emplace_back(event.Add([&called, id] { called.push_back(id); }), id);
      return live.back().first;
    };
    auto removeOne = [&](engine::Event<>::Token token) {
      EXPECT_TRUE(event.Remove(token)) << "token " << token;
      EXPECT_FALSE(event.Remove(token)) << "token " << token << " again";
      std::erase_if(live, [token](const auto& l) { return l.first == token; });
    };
    // Filed first, it acts once when armed; counted apart from the live ones.
    bool armed = false;
    std::vector<engine::Event<>::Token> order;
    engine::Event<>::Token remover = 0;
    if (c.order == Order::FromInsideARaise)
      remover = event.Add([&] {
        if (!std::exchange(armed, false)) return;
        for (size_t i = 0; i < kChurning / 2; ++i) removeOne(order[i]);
      });
    for (int i = 0; i < kStaying; ++i) add();
    std::vector<engine::Event<>::Token> churning;
    for (int i = 0; i < kChurning; ++i) churning.push_back(add());
    order = churning;
    if (c.order == Order::Reverse) std::reverse(order.begin(), order.end());
    if (c.order == Order::Shuffled) {
      uint32_t seed = 7;
      for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[(seed = seed * 1664525u + 1013904223u) % i]);
    }
    if (c.order == Order::EveryOtherFirst) {
      std::vector<engine::Event<>::Token> odd, even;
      for (size_t i = 0; i < order.size(); ++i) (i % 2 ? odd : even).push_back(order[i]);
      order = even;
      order.insert(order.end(), odd.begin(), odd.end());
    }
    auto expectLive = [&](const std::string& when) {
      called.clear();
      event.Invoke();
      std::vector<int> expected;
      for (const auto& [token, id] : live) expected.push_back(id);
      ASSERT_EQ(called, expected) << when;
      ASSERT_EQ(event.Count(), live.size() + (remover ? 1 : 0)) << when;
    };
    if (c.order == Order::FromInsideARaise) {
      // The first handler removes the first half of the churning ones, in the order they came,
      // while the event is raised: they are not called, the rest are, and the raise after sees
      // only those left.
      called.clear();
      armed = true;
      event.Invoke();
      std::vector<int> expected;
      for (int i = 0; i < kStaying; ++i) expected.push_back(i);
      for (int i = kStaying + kChurning / 2; i < kStaying + kChurning; ++i) expected.push_back(i);
      EXPECT_EQ(called, expected);
      expectLive("after the raise");
      for (size_t i = kChurning / 2; i < order.size(); ++i) removeOne(order[i]);
      expectLive("all churning ones gone");
      EXPECT_TRUE(event.Remove(remover));
      continue;
    }
    const size_t halfway = order.size() / 2;
    for (size_t i = 0; i < order.size(); ++i) {
      removeOne(order[i]);
      expectLive("after removal " + std::to_string(i));
      if (c.addHalfway && i == halfway) {
        for (int k = 0; k < 5; ++k) order.push_back(add());
        expectLive("after the additions");
      }
    }
    ASSERT_EQ(live.size(), static_cast<size_t>(kStaying));
    for (int i = 0; i < kStaying; ++i) EXPECT_EQ(live[static_cast<size_t>(i)].second, i);
  }
}

// A removal starts looking just past the entry the last one found. Whatever moved the entries
// since (a clear, a copy or move, the holes dropped, additions), each removal still finds its
// own handler once and no other, and tokens never filed are found nowhere.
TEST(EventTest, RemovalsAfterTheListChangedUnderTheLastOneFound) {
  enum class Change { None, Clear, CopiedFrom, MovedFrom, CopyAssigned, HolesDropped, AddedMore };
  struct Case {
    const char* name;
    Change change;
    std::vector<int> removals;  // indices of the handlers added, in removal order
  };
  const Case cases[] = {
      {"the next one, then one just before it", Change::None, {3, 4, 2, 5, 1}},
      {"the one past the near ones", Change::None, {0, 6, 1, 7}},
      {"after a clear", Change::Clear, {2, 0, 1}},
      {"in a copy", Change::CopiedFrom, {4, 5, 6, 3}},
      {"in a moved-to event", Change::MovedFrom, {4, 5, 0}},
      {"in a copy-assigned event", Change::CopyAssigned, {6, 7, 2}},
      {"after the holes were dropped", Change::HolesDropped, {7, 6, 5, 11}},
      {"after more were added", Change::AddedMore, {11, 10, 12, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto event = std::make_unique<engine::Event<>>();
    std::vector<int> called;
    std::vector<engine::Event<>::Token> tokens;
    std::vector<int> live;
    auto add = [&](engine::Event<>& e) {
      const int id = static_cast<int>(tokens.size());
      tokens.push_back(e.Add([&called, id] { called.push_back(id); }));
      live.push_back(id);
    };
    for (int i = 0; i < 10; ++i) add(*event);
    // Set the place a removal starts from to the middle of the list.
    EXPECT_TRUE(event->Remove(tokens[8]));
    EXPECT_TRUE(event->Remove(tokens[9]));
    std::erase(live, 8);
    std::erase(live, 9);
    switch (c.change) {
      case Change::None: break;
      case Change::Clear:
        event->Clear();
        live.clear();
        tokens.clear();
        for (int i = 0; i < 3; ++i) add(*event);
        break;
      case Change::CopiedFrom: event = std::make_unique<engine::Event<>>(*event); break;
      case Change::MovedFrom: event = std::make_unique<engine::Event<>>(std::move(*event)); break;
      case Change::CopyAssigned: {
        auto other = std::make_unique<engine::Event<>>();
        other->Add([] {});
        *other = *event;
        event = std::move(other);
        break;
      }
      case Change::HolesDropped:
        for (int i = 0; i < 4; ++i) {
          EXPECT_TRUE(event->Remove(tokens[static_cast<size_t>(i)]));
          std::erase(live, i);
        }
        for (int i = 0; i < 2; ++i) add(*event);
        break;
      case Change::AddedMore:
        for (int i = 0; i < 3; ++i) add(*event);
        break;
    }
    const engine::Event<>::Token unknown = tokens.back() + 100;
    for (int r : c.removals) {
      const engine::Event<>::Token token = tokens[static_cast<size_t>(r)];
      const bool wasLive = std::find(live.begin(), live.end(), r) != live.end();
      EXPECT_EQ(event->Remove(token), wasLive) << "handler " << r;
      EXPECT_FALSE(event->Remove(token)) << "handler " << r << " again";
      EXPECT_FALSE(event->Remove(unknown));
      std::erase(live, r);
      called.clear();
      event->Invoke();
      EXPECT_EQ(called, live) << "after removing " << r;
      EXPECT_EQ(event->Count(), live.size());
    }
  }
}

// A handler removed while the event is raised is not called after its removal: not when an
// earlier handler removes it, not when an earlier one frees its owner (whose destructor
// removes it), not after a Clear.
TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAfterwards) {
  struct Case {
    const char* name;
    Log raised;  // by the raise in which `a` acts
    size_t left;  // handlers counted right after `a` acted
  };
  const Case cases[] = {{"removed", {"a", "c"}, 2}, {"owner freed", {"a", "c"}, 2}, {"cleared", {"a"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Event<> event;
    Log log;
    std::unique_ptr<Listener> b;
    const std::string what = c.name;
    size_t left = 0;
    bool acted = false;
    event += [&] {
      log.push_back("a");
      if (std::exchange(acted, true)) return;
      if (what == "removed") event.Remove(b->token);
      if (what == "owner freed") b.reset();
      if (what == "cleared") event.Clear();
      left = event.Count();
    };
    b = std::make_unique<Listener>(event, log, "b");
    event += [&] { log.push_back("c"); };
    event.Invoke();
    EXPECT_EQ(log, c.raised);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(event.Count(), c.left);
    log.clear();
    event.Invoke();
    EXPECT_EQ(log, c.left == 0 ? Log{} : (Log{"a", "c"}));
  }
}

// Whatever the handler running does to itself, it finishes its call.
TEST(EventTest, AHandlerThatRemovesItselfFinishesItsCall) {
  engine::Event<> event;
  Log log;
  engine::Event<>::Token self = 0;
  auto note = std::make_shared<std::string>("self");
  self = event.Add([&, note] {
    event.Remove(self);
    log.push_back(*note);  // its captures are still there
  });
  event += [&] { log.push_back("next"); };
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(log, (Log{"self", "next", "next"}));
}

// A handler made holding the token its Add is to return takes itself off with it, whether it was
// added between raises among holes or during a raise; a copy's handlers hold the same tokens.
TEST(EventTest, AHandlerMadeWithTheNextTokenTakesItselfOffWithIt) {
  engine::Event<> event;
  engine::Event<>* raised = &event;  // where a handler takes itself off: the event that called it
  Log log;
  const auto once = [&](const std::string& name) {
    const engine::Event<>::Token token = raised->NextToken();
    const engine::Event<>::Token added = raised->Add([&, name, token] {
      log.push_back(name);
      EXPECT_TRUE(raised->Remove(token)) << name;
    });
    EXPECT_EQ(added, token) << name;
  };
  const auto plain = [&](const std::string& name) { return event.Add([&log, name] { log.push_back(name); }); };
  plain("p");
  const auto hole = plain("hole");
  once("a");
  bool addLate = true;
  event += [&] {
    log.push_back("q");
    if (std::exchange(addLate, false)) once("late");
  };
  EXPECT_TRUE(event.Remove(hole));
  once("b");
  event.Invoke();
  EXPECT_EQ(log, (Log{"p", "a", "q", "b"}));
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (Log{"p", "q", "late"}));
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (Log{"p", "q"}));

  once("c");
  engine::Event<> copy = event;
  raised = &copy;
  log.clear();
  copy.Invoke();
  copy.Invoke();
  EXPECT_EQ(log, (Log{"p", "q", "c", "p", "q"}));
  raised = &event;
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (Log{"p", "q", "c"}));
  EXPECT_EQ(event.Count(), 2u);
  EXPECT_EQ(copy.Count(), 2u);
}

// A handler added while the event is raised is called from the next raise on, a raise nested
// in the handlers included; one added and removed again is never called.
TEST(EventTest, AHandlerAddedDuringARaiseIsCalledFromTheNextRaise) {
  engine::Event<int> event;
  Log log;
  bool added = false;
  event += [&](int depth) {
    log.push_back("first " + std::to_string(depth));
    if (!added) {
      added = true;
      event += [&](int d) { log.push_back("late " + std::to_string(d)); };
      const auto gone = event.Add([&](int) { log.push_back("gone"); });
      EXPECT_TRUE(event.Remove(gone));
      EXPECT_EQ(event.Count(), 2u);
      event.Invoke(depth + 1);
    }
  };
  event.Invoke(0);
  EXPECT_EQ(log, (Log{"first 0", "first 1", "late 1"}));
  log.clear();
  event.Invoke(0);
  EXPECT_EQ(log, (Log{"first 0", "late 0"}));
}

// A handler may destroy the event it was called by (its owner goes) or put a fresh one in its
// place: the raise stops there, and the handler finishes its call.
TEST(EventTest, AnEventDestroyedOrReplacedByItsOwnHandlerEndsTheRaise) {
  struct Owner {
    engine::Event<> changed;
  };
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "replaced");
    auto owner = std::make_unique<Owner>();
    auto log = std::make_shared<Log>();
    owner->changed += [&owner, log, destroyed] {
      if (destroyed)
        owner.reset();
      else
        owner->changed = engine::Event<>();
      log->push_back("gone");  // its captures are still there
    };
    owner->changed += [log] { log->push_back("later"); };
    owner->changed.Invoke();
    EXPECT_EQ(*log, (Log{"gone"}));
    if (destroyed) continue;
    EXPECT_TRUE(owner->changed.Empty());
    owner->changed += [log] { log->push_back("fresh"); };
    owner->changed.Invoke();
    EXPECT_EQ(*log, (Log{"gone", "fresh"}));
  }
}

// An exception out of a handler leaves the raise, and the event as it should be after it.
TEST(EventTest, AnExceptionOutOfAHandlerLeavesTheEventUsable) {
  engine::Event<> event;
  Log log;
  engine::Event<>::Token dropped = 0;
  event += [&] {
    event.Remove(dropped);
    throw std::runtime_error("handler failure");
  };
  dropped = event.Add([&] { log.push_back("dropped"); });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_EQ(event.Count(), 1u);
  event.Clear();
  event += [&] { log.push_back("kept"); };
  event.Invoke();
  EXPECT_EQ(log, (Log{"kept"}));
}

}  // namespace
