#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/ListenerEvent.h"

namespace Battle::testing {
namespace {

// Listeners come and go all battle long; these check that the survivors keep their order, that
// what a removed listener held goes with it, and that changes made during a raise count from the
// next one.

using Event = ListenerEvent<int>;

struct Probe {
  char name = '?';
  std::string* log = nullptr;
  // Run the first time it is heard, inside the raise.
  std::string during;
  std::function<void(const std::string&)> run;
  void Hear(int) {
    *log += name;
    if (!during.empty()) {
      const std::string steps = std::move(during);
      during.clear();
      run(steps);
    }
  }
  void Other(int) { *log += static_cast<char>(name - 'a' + 'A'); }
};

// Plays a script of steps on one event of probes `a`..`h`:
//   x   adds x's Hear     -x  removes x's Hear     +x  adds x's Other     ~x  removes x's Other
//   *x  adds x's held listener (hearing as Hear)     /x  removes it by its last ticket
//   ^x  adds x's Hear once, with a ticket             %x  removes it by that ticket
//   !   raises, logging the names heard, raises apart by '|'
struct Script {
  Event event;
  std::string log;
  std::map<char, Probe> probes;
  std::map<char, Event::Ticket> held;
  std::map<char, Event::Ticket> once;

  explicit Script(const std::map<char, std::string>& during) {
    for (char c = 'a'; c <= 'h'; ++c) {
      Probe& p = probes[c];
      p.name = c;
      p.log = &log;
      if (auto it = during.find(c); it != during.end()) p.during = it->second;
      p.run = [this](const std::string& steps) { Play(steps); };
    }
  }
  void Play(const std::string& steps) {
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
      if (step == "!") {
        if (!log.empty()) log += '|';
        event.Invoke(0);
        continue;
      }
      const char op = step.size() == 2 ? step[0] : ' ';
      Probe* p = &probes.at(step.back());
      switch (op) {
        case ' ': event.Add(p, &Probe::Hear); break;
        case '-': event.Remove(p, &Probe::Hear); break;
        case '+': event.Add(p, &Probe::Other); break;
        case '~': event.Remove(p, &Probe::Other); break;
        case '*': held[p->name] = event.AddHeld(p, [p](int v) { p->Hear(v); }); break;
        case '/':
          if (auto it = held.find(p->name); it != held.end()) event.Remove(it->second);
          break;
        case '^': once[p->name] = event.AddOnce(p, &Probe::Hear); break;
        case '%':
          if (auto it = once.find(p->name); it != once.end()) event.Remove(it->second);
          break;
        default: FAIL() << "bad step " << step;
      }
    }
  }
};

TEST(ListenerEventChurnTest, SurvivorsKeepTheirOrderThroughAddsAndRemoves) {
  struct Case {
    const char* name;
    const char* script;
    std::map<char, std::string> during;
    const char* heard;
    size_t count;
  };
  const Case cases[] = {
      {"the same listener twice goes with one removal", "a b a ! -a !", {}, "aba|b", 1},
      {"another operation of the same object stays", "a +a b ! -a !", {}, "aAb|Ab", 2},
      {"a key never added removes nothing", "a b ~a -c ~g -g !", {}, "ab", 2},
      {"removed from the middle, then filled past the first room", "a b c d -b e f g h !", {}, "acdefgh", 7},
      {"removed at the end and added again", "a b c -c c ! -c -b b !", {}, "abc|ab", 2},
      {"all removed, then one added", "a b c -b -a -c d !", {}, "d", 1},
      {"a removed slot left in the middle twice over", "a b c d -b -c e f -a g !", {}, "defg", 4},
      {"a command's listeners come and go around the resident ones",
       "a b h ! c ! -c h d ! -d -h -h ! e f g !",
       {},
       "abh|abhc|abhhd|ab|abefg",
       5},
      {"one removed by an earlier one is not heard, nor after", "a b c ! !", {{'a', "-b"}}, "ac|ac", 2},
      {"one removed by a later one was heard, and not after", "a b c ! !", {{'c', "-a"}}, "abc|bc", 2},
      {"one removing itself and added again comes last", "a b c ! !", {{'a', "-a a"}}, "abc|bca", 3},
      {"one added during a raise is heard from the next", "a b ! !", {{'a', "c"}}, "ab|abc", 3},
      {"the last one removed and added again during a raise", "a b c ! !", {{'a', "-c c"}}, "ab|abc", 3},
      {"removed during a raise, then the room filled after it", "a b c d ! e f g !", {{'b', "-c"}}, "abd|abdefg", 6},
      {"added and removed in the same raise", "a b ! !", {{'a', "c d -c"}}, "ab|abd", 3},
      {"a nested raise hears those the outer one added", "a b c ! !", {{'a', "d"}, {'b', "!"}}, "ab|abcdc|abcd", 4},
      {"cleared of all but one during a raise", "a b c ! !", {{'b', "-a -c -b d"}}, "ab|d", 1},
  };
  for (const Case& c : cases) {
    Script script(c.during);
    script.Play(c.script);
    EXPECT_EQ(script.log, c.heard) << c.name;
    EXPECT_EQ(script.event.Count(), c.count) << c.name;
    // A copy holds the same survivors in the same order.
    Event copy(script.event);
    script.log.clear();
    copy.Invoke(0);
    std::string again;
    std::swap(again, script.log);
    script.event.Invoke(0);
    EXPECT_EQ(again, script.log) << c.name;
  }
}

// Whatever a removed listener held, its owner or the state its handler captured, goes at its
// removal between raises, even when others stand after it; during a raise, when the raise ends.
TEST(ListenerEventChurnTest, WhatARemovedListenerHeldGoesWithItsRemoval) {
  struct Held {
    std::string* log;
    char name;
    void Hear(int) { *log += name; }
  };
  std::string log;
  Event event;
  auto owned = std::make_shared<Held>(Held{&log, 'o'});
  std::weak_ptr<Held> ownedWatch = owned;
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> capturedWatch = captured;
  Held first{&log, 'f'}, last{&log, 'l'};
  event.Add(&first, &Held::Hear);
  const Event::Key ownedKey = event.Add(std::move(owned), &Held::Hear);
  const Event::Key handlerKey = event.Add([&log, captured](int) { log += 'h'; });
  captured.reset();
  event.Add(&last, &Held::Hear);
  event.Invoke(0);
  EXPECT_EQ(log, "fohl");

  event.Remove(ownedKey);
  EXPECT_TRUE(ownedWatch.expired()) << "freed at once, though a listener stands after it";
  event.Remove(handlerKey);
  EXPECT_TRUE(capturedWatch.expired()) << "the handler's state goes at once too";
  log.clear();
  event.Invoke(0);
  EXPECT_EQ(log, "fl");

  // Removed from the middle during a raise: kept to the raise's end, then let go.
  auto late = std::make_shared<Held>(Held{&log, 'm'});
  std::weak_ptr<Held> lateWatch = late;
  Event::Key lateKey{};
  Event raised;
  raised.Add([&](int) {
    raised.Remove(lateKey);
    EXPECT_FALSE(lateWatch.expired()) << "still held by the raise under way";
  });
  lateKey = raised.Add(std::move(late), &Held::Hear);
  raised.Add(&last, &Held::Hear);
  log.clear();
  raised.Invoke(0);
  EXPECT_EQ(log, "l");
  EXPECT_TRUE(lateWatch.expired()) << "let go when the raise ended";
  EXPECT_EQ(raised.Count(), 2u);
}

// An object kept alive by its listeners and removing them by their tickets: between raises it
// goes at once, from the middle as well; from inside a raise of one of its events (as a wait
// that leaves both of its events when either fires) the other event lets go at once and the
// raised one at the raise's end, and neither calls it again.
TEST(ListenerEventChurnTest, AnOwnedListenerRemovedByItsTicketGoesWithWhatItHeld) {
  struct Waiter {
    std::string* log;
    char name;
    Event* events[2] = {nullptr, nullptr};
    Event::Ticket tickets[2];
    void Hear(int) {
      *log += name;
      for (int i = 0; i < 2; ++i)
        if (events[i]) events[i]->Remove(tickets[i]);
    }
  };
  struct Plain {
    std::string* log;
    char name;
    void Hear(int) { *log += name; }
  };
  std::string log;
  Plain first{&log, 'f'}, last{&log, 'l'};

  // Between raises.
  Event event;
  event.Add(&first, &Plain::Hear);
  auto owned = std::make_shared<Waiter>(Waiter{&log, 'o'});
  std::weak_ptr<Waiter> ownedWatch = owned;
  const Event::Ticket ownedTicket = event.AddOnce(std::move(owned), &Waiter::Hear);
  event.Add(&last, &Plain::Hear);
  event.Invoke(0);
  EXPECT_EQ(log, "fol");
  event.Remove(ownedTicket);
  EXPECT_TRUE(ownedWatch.expired()) << "freed at once, though a listener stands after it";
  log.clear();
  event.Invoke(0);
  EXPECT_EQ(log, "fl");

  // From inside a raise, on both of its events, either of which may fire.
  for (int fired = 0; fired < 2; ++fired) {
    Event both[2];
    auto waiter = std::make_shared<Waiter>(Waiter{&log, 'w'});
    std::weak_ptr<Waiter> watch = waiter;
    Waiter& w = *waiter;
    for (int i = 0; i < 2; ++i) {
      both[i].Add(&first, &Plain::Hear);
      w.events[i] = &both[i];
    }
    w.tickets[0] = both[0].AddOnce(waiter, &Waiter::Hear);
    w.tickets[1] = both[1].AddOnce(std::move(waiter), &Waiter::Hear);
    for (Event& e : both) e.Add(&last, &Plain::Hear);
    bool heldDuringRaise = false;
    both[fired].Add([&](int) { heldDuringRaise = !watch.expired(); });
    log.clear();
    both[fired].Invoke(0);
    EXPECT_EQ(log, "fwl") << fired;
    EXPECT_TRUE(heldDuringRaise) << "the raise under way still holds it: " << fired;
    EXPECT_TRUE(watch.expired()) << "let go by both once the raise ended: " << fired;
    for (Event& e : both) {
      log.clear();
      e.Invoke(0);
      EXPECT_EQ(log, "fl") << fired;
      EXPECT_EQ(e.Count(), &e == &both[fired] ? 3u : 2u) << fired;
    }
  }

  // Added during a raise and removed in the same raise: never called, let go at its end.
  Event raised;
  std::weak_ptr<Waiter> lateWatch;
  Event::Ticket lateTicket{};
  raised.Add([&](int) {
    auto late = std::make_shared<Waiter>(Waiter{&log, 'm'});
    lateWatch = late;
    lateTicket = raised.AddOnce(std::move(late), &Waiter::Hear);
    raised.Remove(lateTicket);
    EXPECT_FALSE(lateWatch.expired()) << "still held by the raise under way";
  });
  raised.Add(&last, &Plain::Hear);
  log.clear();
  raised.Invoke(0);
  EXPECT_EQ(log, "l");
  EXPECT_TRUE(lateWatch.expired()) << "let go when the raise ended";
  EXPECT_EQ(raised.Count(), 2u);
}

// An action's listeners leave by their tickets inside the raise that ends its script, most of
// them holding nothing: what the others held goes at the raise's end and in their order (the
// listeners first, then one added during the raise), whichever kinds left, and what one that
// left before the raise held went with it then.
TEST(ListenerEventChurnTest, WhatListenersLeavingInARaiseHeldGoesAtItsEndInTheirOrder) {
  struct Mark {
    Mark(std::string* freed, char name) : freed(freed), name(name) {}
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
    ~Mark() { *freed += name; }
    std::string* freed;
    char name;
  };
  struct Listener {
    std::string* log;
    char name;
    std::shared_ptr<Mark> mark;
    std::function<void()> during;
    void Hear(int) {
      *log += name;
      if (during) std::exchange(during, nullptr)();
    }
  };
  struct Case {
    bool ownedHolds, handlerHolds, addedHolds;
    const char* released;
  };
  const Case cases[] = {{true, true, true, "OHA"},
                        {false, true, false, "H"},
                        {true, false, true, "OA"},
                        {false, false, false, ""}};
  for (const Case& c : cases) {
    std::string log, freed;
    Event event;
    // A listener holding a mark if `holds`, by its object or by a handler; else a plain one.
    std::vector<std::unique_ptr<Listener>> plain;
    const auto add = [&](char name, bool holds, bool handler) {
      auto made = std::make_unique<Listener>(Listener{&log, name});
      if (holds) made->mark = std::make_shared<Mark>(&freed, static_cast<char>(name - 'a' + 'A'));
      if (!holds) {
        plain.push_back(std::move(made));
        return event.AddOnce(plain.back().get(), &Listener::Hear);
      }
      if (handler) {
        Listener* holder = made.get();
        std::shared_ptr<Mark> mark = std::move(made->mark);
        plain.push_back(std::move(made));
        return event.AddHeld(holder, [holder, mark](int v) { holder->Hear(v); });
      }
      return event.AddOnce(std::shared_ptr<Listener>(std::move(made)), &Listener::Hear);
    };
    const Event::Ticket first = add('l', false, false);
    const Event::Ticket gone = add('g', true, false);
    const Event::Ticket quiet = add('q', false, false);
    const Event::Ticket owned = add('o', c.ownedHolds, false);
    const Event::Ticket handler = add('h', c.handlerHolds, true);
    add('z', false, false);
    event.Remove(gone);
    EXPECT_EQ(freed, "G") << "one leaving between raises lets go at once";

    std::string freedDuring;
    plain.front()->during = [&] {
      for (const Event::Ticket& t : {first, quiet, owned, handler}) event.Remove(t);
      const Event::Ticket added = add('a', c.addedHolds, false);
      event.Remove(added);
      freedDuring = freed;
    };
    event.Invoke(0);
    EXPECT_EQ(log, "lz") << c.released;
    EXPECT_EQ(freedDuring, "G") << "the raise under way keeps them: " << c.released;
    EXPECT_EQ(freed, std::string("G") + c.released);
    log.clear();
    event.Invoke(0);
    EXPECT_EQ(log, "z") << c.released;
    EXPECT_EQ(event.Count(), 1u) << c.released;
  }
}

// A hold let go as a raise settles may use the event again: raise it, add listeners or remove
// them. The others removed in that raise still let go of theirs once each and in their order,
// and the listeners left keep their own order.
TEST(ListenerEventChurnTest, AReleaseUsingTheEventAsARaiseSettlesLetsTheOthersGoInOrder) {
  struct Owner {
    std::string* log = nullptr;
    std::string* freed = nullptr;
    char name = '?';
    std::function<void()> onRelease;
    ~Owner() {
      *freed += static_cast<char>(name - 'a' + 'A');
      if (onRelease) onRelease();
    }
    void Hear(int) { *log += name; }
  };
  struct Plain {
    std::string* log;
    char name;
    std::function<void()> during;
    void Hear(int) {
      *log += name;
      if (during) std::exchange(during, nullptr)();
    }
  };
  struct Env {
    Event event;
    std::string log;
    Plain* r;
    Event::Ticket p, z;
    void AddPlain(int n) {
      for (int i = 0; i < n; ++i) event.Add([this](int) { log += 'n'; });
    }
  };
  struct Case {
    const char* name;
    std::function<void(Env&)> release;
    const char* heard;
    const char* after;
    size_t count;
  };
  const Case cases[] = {
      // The trim settling the inner raise would take the last one's slot before the outer
      // settling reached it, and the listener added after would take its place.
      {"raises, where one removes a plain listener, then adds one",
       [](Env& e) {
         e.r->during = [&e] { e.event.Remove(e.p); };
         e.event.Invoke(0);
         e.event.Add([&e](int) { e.log += 'n'; });
       },
       "krpzkrz", "krzn", 4},
      {"adds past the room, which closes up", [](Env& e) { e.AddPlain(3); }, "krpz", "krpznnn", 7},
      {"adds past the room twice, which closes up, then grows", [](Env& e) { e.AddPlain(5); }, "krpz", "krpznnnnn", 9},
      {"removes a plain listener, leaving removed ones last", [](Env& e) { e.event.Remove(e.z); }, "krpz", "krp", 3},
      {"clears the event", [](Env& e) { e.event.Clear(); }, "krpz", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string freed;
    auto env = std::make_unique<Env>();
    Env& e = *env;
    Plain k{&e.log, 'k'}, r{&e.log, 'r'}, p{&e.log, 'p'}, z{&e.log, 'z'};
    e.r = &r;
    std::vector<std::weak_ptr<Owner>> watches;
    const auto owned = [&](char name) {
      auto owner = std::make_shared<Owner>();
      owner->log = &e.log;
      owner->freed = &freed;
      owner->name = name;
      watches.push_back(owner);
      return e.event.AddOnce(std::move(owner), &Owner::Hear);
    };
    e.event.AddOnce(&k, &Plain::Hear);
    e.event.AddOnce(&r, &Plain::Hear);
    const Event::Ticket o = owned('o');
    e.p = e.event.AddOnce(&p, &Plain::Hear);
    const Event::Ticket m = owned('m');
    e.z = e.event.AddOnce(&z, &Plain::Hear);
    const Event::Ticket l = owned('l');
    watches.front().lock()->onRelease = [&] { c.release(e); };
    k.during = [&] {
      for (const Event::Ticket& t : {o, m, l}) e.event.Remove(t);
    };

    e.event.Invoke(0);
    EXPECT_EQ(e.log, c.heard);
    EXPECT_EQ(freed, "OML") << "all at the raise's end, in order";
    for (const auto& w : watches) EXPECT_TRUE(w.expired());
    e.log.clear();
    e.event.Invoke(0);
    EXPECT_EQ(e.log, c.after);
    EXPECT_EQ(e.event.Count(), c.count);
    env.reset();
    EXPECT_EQ(freed, "OML") << "none let go twice";
  }
}

// A handler's captured state lives in its listener's record, whether it fits the function's
// own buffer or not: it must come through the moves of a growing list and of gaps being closed
// up, be copied with the event, and go exactly at its listener's removal (at the raise's end for
// one removed during a raise, itself included).
TEST(ListenerEventChurnTest, AHandlersCaptureLivesExactlyAsLongAsItsListener) {
  struct Padding {
    std::array<char, 96> bytes{};
  };
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "a capture too big for the function's buffer" : "a small capture");
    std::string log;
    std::vector<std::weak_ptr<char>> watches;
    std::vector<Event::Key> keys;
    auto event = std::make_unique<Event>();
    const auto add = [&](char name) {
      auto state = std::make_shared<char>(name);
      watches.push_back(state);
      if (big)
        keys.push_back(event->Add([&log, state, pad = Padding{}](int) { log += static_cast<char>(*state + pad.bytes[0]); }));
      else
        keys.push_back(event->Add([&log, state](int) { log += *state; }));
    };
    const auto holders = [&](size_t i) { return watches[i].use_count(); };

    for (char c = 'a'; c <= 't'; ++c) add(c);  // past the first rooms: moved while growing
    event->Invoke(0);
    EXPECT_EQ(log, "abcdefghijklmnopqrst");
    for (size_t i = 0; i < watches.size(); ++i) EXPECT_EQ(holders(i), 1) << i;
    {
      const Event copy = *event;
      EXPECT_EQ(holders(0), 2);
      EXPECT_EQ(holders(19), 2);
    }
    EXPECT_EQ(holders(0), 1) << "the copy let its own go";

    for (size_t i = 0; i < 19; i += 2) {
      event->Remove(keys[i]);
      EXPECT_TRUE(watches[i].expired()) << "removed between raises: gone at once " << i;
      EXPECT_FALSE(watches[i + 1].expired()) << i + 1;
    }
    // Up to the room left, then one more: the gaps are closed up and the survivors moved.
    for (char c = 'A'; c <= 'M'; ++c) add(c);
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprtABCDEFGHIJKLM");

    // During a raise: one removes itself and reads its capture after, another a later listener.
    const size_t self = watches.size();
    Event::Key selfKey{};
    auto selfState = std::make_shared<char>('s');
    watches.push_back(selfState);
    selfKey = event->Add([&, selfState](int) {
      event->Remove(selfKey);
      event->Remove(keys[32]);  // 'M', heard already
      EXPECT_FALSE(watches[self].expired()) << "running: kept to the raise's end";
      EXPECT_FALSE(watches[32].expired()) << "removed during the raise: kept to its end";
      log += *selfState;
    });
    selfState.reset();
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprtABCDEFGHIJKLMs");
    EXPECT_TRUE(watches[self].expired());
    EXPECT_TRUE(watches[32].expired());
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprtABCDEFGHIJKL");

    event->Remove(keys[1]);
    event.reset();
    for (size_t i = 0; i < watches.size(); ++i) EXPECT_TRUE(watches[i].expired()) << "gone with the event " << i;
  }
}

// A holder's listener, removed by its ticket, behaves as a keyed listener would that only the
// holder ever registers: the same scripts, written both ways, hear the same.
TEST(ListenerEventChurnTest, AHoldersListenerRemovedByItsTicketActsAsItsOnlyKeyedOne) {
  struct Case {
    const char* name;
    const char* script;  // in the held form: *x adds x's held listener, /x removes it
    std::map<char, std::string> during;
  };
  const Case cases[] = {
      {"removed from the middle, then filled past the first room", "*a *b *c *d /b *e *f *g *h !", {}},
      {"removed at the end and added again", "*a *b *c /c *c ! /c /b *b !", {}},
      {"among keyed listeners", "a *b c *d ! /b -c *b ! /d /b !", {}},
      {"removed twice, or never added", "*a /a /a /b *c !", {}},
      {"one removed by an earlier one is not heard, nor after", "*a *b *c ! !", {{'a', "/b"}}},
      {"one removed by a later one was heard, and not after", "*a *b *c ! !", {{'c', "/a"}}},
      {"one removing itself and added again comes last", "*a *b *c ! ! /a !", {{'a', "/a *a"}}},
      {"one added during a raise is heard from the next", "*a *b ! ! /c !", {{'a', "*c"}}},
      {"the last one removed and added again during a raise", "*a *b *c ! ! /c !", {{'a', "/c *c"}}},
      {"removed during a raise, then the room filled after it", "*a *b *c *d ! *e *f *g ! /f !", {{'b', "/c"}}},
      {"added and removed in the same raise", "*a *b ! !", {{'a', "*c *d /c"}}},
      {"added during a raise, removed during the next", "*a *b ! ! ! /b !", {{'a', "*c"}, {'b', "/c"}}},
      {"a nested raise hears those the outer one added", "*a *b *c ! ! /d !", {{'a', "*d"}, {'b', "!"}}},
      {"cleared of all but one during a raise", "*a *b *c ! !", {{'b', "/a /c /b *d"}}},
  };
  const auto keyed = [](std::string script) {
    for (char& c : script)
      if (c == '*') c = ' ';
      else if (c == '/') c = '-';
    return script;
  };
  // The same scripts with an object's own operation added once and removed by its ticket.
  const auto once = [](std::string script) {
    for (char& c : script)
      if (c == '*') c = '^';
      else if (c == '/') c = '%';
    return script;
  };
  for (const Case& c : cases) {
    std::map<char, std::string> during;
    for (const auto& [name, steps] : c.during) during[name] = keyed(steps);
    Script plain(during);
    plain.Play(keyed(c.script));
    Script held(c.during);
    held.Play(c.script);
    EXPECT_EQ(held.log, plain.log) << c.name;
    EXPECT_EQ(held.event.Count(), plain.event.Count()) << c.name;
    std::map<char, std::string> onceDuring;
    for (const auto& [name, steps] : c.during) onceDuring[name] = once(steps);
    Script operation(onceDuring);
    operation.Play(once(c.script));
    EXPECT_EQ(operation.log, plain.log) << "once: " << c.name;
    EXPECT_EQ(operation.event.Count(), plain.event.Count()) << "once: " << c.name;
    // A keyed removal still takes a listener added once, and the stale ticket then finds nothing.
    operation.Play("-a %a ^a !");
    plain.Play("-a -a a !");
    EXPECT_EQ(operation.log, plain.log) << "once, then keyed: " << c.name;
  }
}

// Held listeners come and go among keyed ones on a long list, so that its gaps are closed up
// under the tickets: each removal still takes exactly its own listener.
TEST(ListenerEventChurnTest, TicketsFindTheirListenersThroughClosedUpLists) {
  struct Target {
    std::vector<int>* heard;
    int id;
    void Hear(int) { heard->push_back(id); }
  };
  std::vector<int> heard;
  std::vector<Target> keyedTargets;
  for (int i = 1; i <= 4; ++i) keyedTargets.push_back({&heard, i});
  constexpr int kHolders = 60;
  std::array<char, kHolders> holders{};
  std::array<std::optional<Event::Ticket>, kHolders> tickets;
  std::mt19937 rng(81);
  Event event;
  std::vector<int> model;  // +id for a keyed listener, 1000 + holder for a held one
  for (int step = 0; step < 20000; ++step) {
    const uint32_t roll = rng();
    const int h = static_cast<int>((roll >> 4) % kHolders);
    switch (roll % 16) {
      case 0: {
        Target& t = keyedTargets[(roll >> 4) % keyedTargets.size()];
        event.Add(&t, &Target::Hear);
        model.push_back(t.id);
        break;
      }
      case 1: {
        Target& t = keyedTargets[(roll >> 4) % keyedTargets.size()];
        event.Remove(&t, &Target::Hear);
        std::erase(model, t.id);
        break;
      }
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
        // Linked again, as a trigger does: its old listener goes first.
        if (tickets[h]) {
          event.Remove(*tickets[h]);
          std::erase(model, 1000 + h);
        }
        tickets[h] = event.AddHeld(&holders[h], [&heard, h](int) { heard.push_back(1000 + h); });
        model.push_back(1000 + h);
        break;
      case 8:
      case 9:
      case 10:
      case 11:
      case 12:
      case 13:
        if (tickets[h]) event.Remove(*std::exchange(tickets[h], std::nullopt));
        std::erase(model, 1000 + h);
        break;
      default:
        heard.clear();
        event.Invoke(0);
        ASSERT_EQ(heard, model) << "step " << step;
        ASSERT_EQ(event.Count(), model.size()) << "step " << step;
        break;
    }
  }
}

// The capture of a held listener lives exactly as long as the listener, through the moves of a
// growing list and of gaps being closed up, and to the end of a raise that removed it.
TEST(ListenerEventChurnTest, AHeldListenersCaptureLivesExactlyAsLongAsItsListener) {
  struct Padding {
    std::array<char, 96> bytes{};
  };
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "a capture too big for the function's buffer" : "a small capture");
    std::string log;
    std::vector<std::weak_ptr<char>> watches;
    std::vector<Event::Ticket> tickets;
    std::array<char, 64> holders{};
    auto event = std::make_unique<Event>();
    const auto add = [&](char name) {
      auto state = std::make_shared<char>(name);
      watches.push_back(state);
      const void* holder = &holders[tickets.size()];
      if (big)
        tickets.push_back(
            event->AddHeld(holder, [&log, state, pad = Padding{}](int) { log += static_cast<char>(*state + pad.bytes[0]); }));
      else
        tickets.push_back(event->AddHeld(holder, [&log, state](int) { log += *state; }));
    };

    for (char c = 'a'; c <= 't'; ++c) add(c);
    event->Invoke(0);
    EXPECT_EQ(log, "abcdefghijklmnopqrst");
    for (size_t i = 0; i < watches.size(); ++i) EXPECT_EQ(watches[i].use_count(), 1) << i;

    for (size_t i = 0; i < 19; i += 2) {
      event->Remove(tickets[i]);
      EXPECT_TRUE(watches[i].expired()) << "removed between raises: gone at once " << i;
      EXPECT_FALSE(watches[i + 1].expired()) << i + 1;
    }
    for (char c = 'A'; c <= 'M'; ++c) add(c);  // the gaps closed up: the tickets' slots are behind
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprtABCDEFGHIJKLM");
    event->Remove(tickets[19]);  // 't', moved towards the front
    EXPECT_TRUE(watches[19].expired());
    EXPECT_FALSE(watches[17].expired());

    // During a raise: one removes itself and reads its capture after, another a later listener.
    const size_t self = watches.size();
    auto selfState = std::make_shared<char>('s');
    watches.push_back(selfState);
    Event::Ticket selfTicket{};
    selfTicket = event->AddHeld(&holders[self], [&, selfState](int) {
      event->Remove(selfTicket);
      event->Remove(tickets[32]);  // 'M', heard already
      EXPECT_FALSE(watches[self].expired()) << "running: kept to the raise's end";
      EXPECT_FALSE(watches[32].expired()) << "removed during the raise: kept to its end";
      log += *selfState;
    });
    selfState.reset();
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprABCDEFGHIJKLMs");
    EXPECT_TRUE(watches[self].expired());
    EXPECT_TRUE(watches[32].expired());
    log.clear();
    event->Invoke(0);
    EXPECT_EQ(log, "bdfhjlnprABCDEFGHIJKL");

    event.reset();
    for (size_t i = 0; i < watches.size(); ++i) EXPECT_TRUE(watches[i].expired()) << "gone with the event " << i;
  }
}

// Random churn between raises against the plainest model: a list in order of adding, from which
// a removal takes every registration of the key.
TEST(ListenerEventChurnTest, RandomChurnMatchesAPlainList) {
  struct Target {
    std::vector<int>* heard;
    int id;
    void Hear(int) { heard->push_back(id); }
    void Other(int) { heard->push_back(-id); }
  };
  std::vector<int> heard;
  std::vector<Target> targets;
  for (int i = 1; i <= 6; ++i) targets.push_back({&heard, i});
  std::mt19937 rng(54);
  Event event;
  std::vector<int> model;  // +id for Hear, -id for Other
  for (int step = 0; step < 4000; ++step) {
    const uint32_t roll = rng();
    Target& t = targets[roll % targets.size()];
    const bool other = (roll >> 8) % 2 == 1;
    const int entry = other ? -t.id : t.id;
    switch ((roll >> 12) % 8) {
      case 0:
      case 1:
      case 2:
        other ? event.Add(&t, &Target::Other) : event.Add(&t, &Target::Hear);
        model.push_back(entry);
        break;
      case 3:
      case 4:
      case 5:
        other ? event.Remove(&t, &Target::Other) : event.Remove(&t, &Target::Hear);
        std::erase(model, entry);
        break;
      case 6:
        event.RemoveAllOf(&t);
        std::erase_if(model, [&](int e) { return e == t.id || e == -t.id; });
        break;
      default:
        heard.clear();
        event.Invoke(0);
        ASSERT_EQ(heard, model) << "step " << step;
        ASSERT_EQ(event.Count(), model.size()) << "step " << step;
        break;
    }
  }
  event.Clear();
  heard.clear();
  event.Invoke(0);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Battle::testing
