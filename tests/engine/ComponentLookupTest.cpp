// Finding a component by type answers from the object's recent lookups; every change of the
// components and every death shows at once.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual int Word() const = 0;
};

class Quiet : public engine::Behaviour {};
class Loud : public engine::Behaviour, public Speaker {
 public:
  int Word() const override { return word; }
  int word = 1;
};

template <int N>
class Absent : public engine::Behaviour {};

// Many kinds behind one interface, the interface after a base with data of its own, so that a
// wrong offset or a kind mixed up with another shows in the word.
struct Padding {
  virtual ~Padding() = default;
  long pad[3] = {};
};
template <int N>
class Talker : public engine::Behaviour, public Padding, public Speaker {
 public:
  int Word() const override { return N; }
};
// Two speakers in one object: neither is the answer.
class Echo : public Speaker {
 public:
  int Word() const override { return -1; }
};
class Twice : public Loud, public Echo {};
class LouderStill : public Loud {};

// Kinds for additions: behaviours that count their wakes, one of them with its behaviour after
// another base, and plain components, which never wake.
int wakes = 0;
template <int N>
class Waking : public engine::Behaviour {
 protected:
  void Awake() override { ++wakes; }
};
template <int N>
class WakingBehind : public Padding, public engine::Behaviour {
 protected:
  void Awake() override { ++wakes; }
};
template <int N>
class Inert : public engine::Component {};
// Kinds that only the test of the cast memo's numbering adds.
template <int N>
class FirstCast : public engine::Component {};

class ComponentLookupTest : public engine::testing::EngineTest {
 protected:
  // Every Talker<N> of the object, and the interfaces, each against the first alive match in
  // order as GetComponents finds it without the object's remembered answers.
  template <class T>
  static void ExpectFirst(SceneObject* object, const char* what, int step) {
    const std::vector<T*> all = object->GetComponents<T>();
    EXPECT_EQ(object->GetComponent<T>(), all.empty() ? nullptr : all.front()) << what << ", step " << step;
  }
  template <int... N>
  static void ExpectEveryTalker(std::integer_sequence<int, N...>, SceneObject* object, int step, bool reversed) {
    using Ask = void (*)(SceneObject*, const char*, int);
    const std::array<Ask, sizeof...(N)> asks{&ExpectFirst<Talker<N>>...};
    for (size_t i = 0; i < asks.size(); ++i) asks[reversed ? asks.size() - 1 - i : i](object, "talker", step);
    ExpectFirst<Speaker>(object, "speaker", step);
    ExpectFirst<Padding>(object, "padding", step);
    ExpectFirst<engine::Behaviour>(object, "behaviour", step);
    ExpectFirst<Loud>(object, "loud", step);
    ExpectFirst<LouderStill>(object, "louder", step);
  }
  template <int... N>
  static void AskAbsent(std::integer_sequence<int, N...>, SceneObject* object) {
    ([object] { EXPECT_EQ(object->GetComponent<Absent<N>>(), nullptr); }(), ...);
  }
};

TEST_F(ComponentLookupTest, AnAnswerFollowsEveryAdditionRemovalAndDeath) {
  SceneObject* object = SceneObject::Create("object");
  EXPECT_EQ(object->GetComponent<Loud>(), nullptr);
  EXPECT_EQ(object->GetComponent<Speaker>(), nullptr);

  Loud* first = object->AddComponent<Loud>();
  EXPECT_EQ(object->GetComponent<Loud>(), first) << "an addition replaces a remembered absence";
  // Through an interface the answer is the same object, offset and all.
  ASSERT_EQ(object->GetComponent<Speaker>(), static_cast<Speaker*>(first));
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 1);

  Loud* second = object->AddComponent<Loud>();
  second->word = 2;
  EXPECT_EQ(object->GetComponent<Loud>(), first) << "the first in order still answers";

  engine::Destroy(first);  // deferred: it answers until the frame's end
  EXPECT_EQ(object->GetComponent<Loud>(), first);
  Step();
  EXPECT_EQ(object->GetComponent<Loud>(), second);
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 2);

  engine::DestroyImmediate(second);
  EXPECT_EQ(object->GetComponent<Loud>(), nullptr);
  EXPECT_EQ(object->GetComponent<Speaker>(), nullptr);
  EXPECT_NE(object->GetComponent<engine::Transform>(), nullptr);
}

// A remembered absence outlasts the additions of other kinds and gives way to one of its kind,
// however far behind the absence it was added and whatever base it is found through; a removal
// followed by an addition, which leaves the count as it was, is seen too.
TEST_F(ComponentLookupTest, AnAbsenceHoldsThroughOtherAdditionsAndGivesWayToItsKindOrAChangeOfParts) {
  struct Case {
    const char* name;
    int othersBefore;  // parts of other kinds added after the absence was remembered
    int othersAfter;   // and after the part of the kind
  };
  for (const Case c : {Case{"next", 0, 0}, Case{"after one", 1, 2}, Case{"after many", 20, 3}}) {
    SceneObject* object = SceneObject::Create(c.name);
    object->AddComponent<Quiet>();
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(object->GetComponent<Speaker>(), nullptr) << c.name;
      EXPECT_EQ(object->GetComponent<Talker<3>>(), nullptr) << c.name;
    }
    std::vector<engine::Component*> others;
    for (int i = 0; i < c.othersBefore; ++i) {
      others.push_back(object->AddComponent<Inert<1>>());
      EXPECT_EQ(object->GetComponent<Speaker>(), nullptr) << c.name << ", other " << i;
    }
    EXPECT_EQ(object->GetComponent<Talker<3>>(), nullptr) << c.name;
    auto* talker = object->AddComponent<Talker<3>>();
    for (int i = 0; i < c.othersAfter; ++i) object->AddComponent<Inert<2>>();
    ASSERT_EQ(object->GetComponent<Speaker>(), static_cast<Speaker*>(talker)) << c.name;
    EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 3) << c.name;
    EXPECT_EQ(object->GetComponent<Talker<3>>(), talker) << c.name;
    EXPECT_EQ(object->GetComponent<Inert<1>>(), others.empty() ? nullptr : others.front()) << c.name;

    // The absence of a second kind, then one part out and one of that kind in: the same count.
    EXPECT_EQ(object->GetComponent<Loud>(), nullptr) << c.name;
    const size_t parts = object->Components().size();
    engine::DestroyImmediate(object->GetComponent<Quiet>());
    Loud* loud = object->AddComponent<Loud>();
    ASSERT_EQ(object->Components().size(), parts) << c.name;
    EXPECT_EQ(object->GetComponent<Loud>(), loud) << c.name;
    EXPECT_EQ(object->GetComponent<Quiet>(), nullptr) << c.name;
    EXPECT_EQ(object->GetComponent<Speaker>(), static_cast<Speaker*>(talker)) << c.name << ": the first speaker still";
  }
}

TEST_F(ComponentLookupTest, ManyTypesAskedInTurnAllAnswerRight) {
  SceneObject* object = SceneObject::Create("object");
  Loud* loud = object->AddComponent<Loud>();
  Quiet* quiet = object->AddComponent<Quiet>();
  // More kinds than the object remembers: the oldest answers are looked up again.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(object->GetComponent<Loud>(), loud);
    EXPECT_EQ(object->GetComponent<Quiet>(), quiet);
    EXPECT_EQ(object->GetComponent<Speaker>(), loud);
    EXPECT_EQ(object->GetComponent<engine::Behaviour>(), loud);
    EXPECT_EQ(object->GetComponent<engine::Transform>(), object->GetTransform());
    AskAbsent(std::make_integer_sequence<int, 14>{}, object);
  }
  // A transform replaced in place answers as the new one.
  auto* rect = object->AddComponent<engine::RectTransform>();
  EXPECT_EQ(object->GetComponent<engine::Transform>(), rect);
  EXPECT_EQ(object->GetComponent<engine::RectTransform>(), rect);
}

TEST_F(ComponentLookupTest, AnInterfaceAnswersForMoreKindsThanAreRememberedEachAtItsOwnOffset) {
  std::vector<std::pair<SceneObject*, Speaker*>> objects;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (
        [&] {
          SceneObject* object = SceneObject::Create("talker");
          object->AddComponent<Quiet>();
          objects.emplace_back(object, static_cast<Speaker*>(object->AddComponent<Talker<N>>()));
        }(),
        ...);
  }(std::make_integer_sequence<int, 40>{});
  SceneObject* all = SceneObject::Create("all");
  Loud* loud = all->AddComponent<Loud>();
  Talker<7>* seven = all->AddComponent<Talker<7>>();
  SceneObject* twice = SceneObject::Create("twice");
  Twice* both = twice->AddComponent<Twice>();
  for (int round = 0; round < 3; ++round) {
    for (size_t i = 0; i < objects.size(); ++i) {
      Speaker* found = objects[i].first->GetComponent<Speaker>();
      ASSERT_EQ(found, objects[i].second) << "kind " << i << ", round " << round;
      EXPECT_EQ(found->Word(), static_cast<int>(i));
      EXPECT_EQ(objects[i].first->GetComponent<Loud>(), nullptr);
      EXPECT_NE(objects[i].first->GetComponent<Padding>(), nullptr);
    }
    const std::vector<Speaker*> speakers = all->GetComponents<Speaker>();
    ASSERT_EQ(speakers.size(), 2u);
    EXPECT_EQ(speakers[0], static_cast<Speaker*>(loud));
    EXPECT_EQ(speakers[1], static_cast<Speaker*>(seven));
    EXPECT_EQ(twice->GetComponent<Speaker>(), nullptr) << "an ambiguous base is no answer";
    EXPECT_EQ(twice->GetComponent<Loud>(), static_cast<Loud*>(both));
    EXPECT_EQ(twice->GetComponent<Echo>()->Word(), -1);
  }
}

// One object with more kinds than it remembers answers, asked in both orders between changes:
// each answer must be the first alive match whichever kinds were remembered or pushed out.
TEST_F(ComponentLookupTest, AnObjectOfManyKindsAnswersLikeAFreshSearchThroughEveryChange) {
  constexpr auto kKinds = std::make_integer_sequence<int, 40>{};
  SceneObject* object = SceneObject::Create("crowd");
  std::vector<engine::Behaviour*> talkers;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (talkers.push_back(object->AddComponent<Talker<N>>()), ...);
  }(kKinds);
  int step = 0;
  auto check = [&] {
    ++step;
    for (bool reversed : {false, true, false}) ExpectEveryTalker(kKinds, object, step, reversed);
  };
  check();
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 0);

  // A disabled component is still found.
  talkers[0]->SetEnabled(false);
  talkers[17]->SetEnabled(false);
  check();
  EXPECT_EQ(object->GetComponent<Talker<17>>(), talkers[17]);

  // A derived kind answers for its base, and the base ahead of it keeps answering.
  auto* louder = object->AddComponent<LouderStill>();
  check();
  EXPECT_EQ(object->GetComponent<Loud>(), static_cast<Loud*>(louder));
  auto* loud = object->AddComponent<Loud>();
  check();
  EXPECT_EQ(object->GetComponent<Loud>(), static_cast<Loud*>(louder));
  engine::DestroyImmediate(louder);
  check();
  EXPECT_EQ(object->GetComponent<Loud>(), loud);
  EXPECT_EQ(object->GetComponent<LouderStill>(), nullptr);

  // The first speaker goes: the next one answers for the interface.
  engine::DestroyImmediate(talkers[0]);
  check();
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 1);
  EXPECT_EQ(object->GetComponent<Talker<0>>(), nullptr);

  // Deferred: the doomed one answers until the frame's end, then its next match does.
  engine::Destroy(talkers[1]);
  check();
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 1);
  Step();
  check();
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 2);

  // Added again at the end: found for its own kind, not ahead of the others for the interface.
  auto* again = object->AddComponent<Talker<0>>();
  check();
  EXPECT_EQ(object->GetComponent<Talker<0>>(), again);
  EXPECT_EQ(object->GetComponent<Speaker>()->Word(), 2);
}

// Whether an added component is a behaviour decides its whole life; an object of many kinds, made
// again and again, must be told right for every kind each time, whatever was asked before.
TEST_F(ComponentLookupTest, EveryAddedKindIsTreatedAsWhatItIsHoweverManyKindsCameBefore) {
  constexpr int kKinds = 90;
  for (int round = 0; round < 3; ++round) {
    wakes = 0;
    SceneObject* object = SceneObject::Create("many");
    std::vector<engine::Component*> added;
    [&]<int... N>(std::integer_sequence<int, N...>) {
      ((added.push_back(object->AddComponent<Waking<N>>()), added.push_back(object->AddComponent<Inert<N>>()),
        added.push_back(object->AddComponent<WakingBehind<N>>())),
       ...);
    }(std::make_integer_sequence<int, kKinds>{});
    EXPECT_EQ(wakes, 2 * kKinds) << "round " << round;
    const std::vector<engine::Behaviour*> behaviours = object->GetComponents<engine::Behaviour>();
    ASSERT_EQ(behaviours.size(), static_cast<size_t>(2 * kKinds));
    for (size_t i = 0, b = 0; i < added.size(); ++i) {
      if (i % 3 == 1) continue;
      EXPECT_EQ(static_cast<engine::Component*>(behaviours[b]), added[i]) << "kind " << i / 3 << ", round " << round;
      EXPECT_TRUE(behaviours[b]->IsActiveAndEnabled()) << "kind " << i / 3 << ", round " << round;
      ++b;
    }
    // A behaviour disabled and enabled again is still one; a plain component has no such life.
    auto* behind = object->GetComponent<WakingBehind<kKinds - 1>>();
    behind->SetEnabled(false);
    EXPECT_FALSE(behind->IsActiveAndEnabled());
    behind->SetEnabled(true);
    EXPECT_TRUE(behind->IsActiveAndEnabled());
    engine::DestroyImmediate(object);
  }
}

// A kind asked about at run time: how to ask for it and to add it, the type the memos key it by,
// the set of the object's memo it goes to, and the component that must answer.
struct Question {
  engine::Component* (*ask)(SceneObject*);
  engine::Component* (*add)(SceneObject*);
  const std::type_info* type;
  size_t (*set)();
  engine::Component* expected;
};
template <class T>
engine::Component* AskFor(SceneObject* object) {
  return object->GetComponent<T>();
}
template <class T>
engine::Component* AddTo(SceneObject* object) {
  return object->AddComponent<T>();
}

// The object's memo: sixteen sets of two kinds.
constexpr size_t kObjectSets = 16;
template <class T>
size_t SetOf() {
  return engine::detail::AskedKindSet<T, kObjectSets>();
}

// The kinds of the questions that share a set of the object's memo, for the sets of three or more.
std::vector<std::vector<Question*>> CrowdedSets(std::vector<Question>& questions) {
  std::map<size_t, std::vector<Question*>> bySet;
  for (Question& q : questions) bySet[q.set()].push_back(&q);
  std::vector<std::vector<Question*>> crowded;
  for (auto& [set, kinds] : bySet)
    if (kinds.size() >= 3) crowded.push_back(kinds);
  return crowded;
}

// Talker kinds on the object and as many absent kinds asked about: more than the memo holds, so
// that some sets have three kinds or more (pigeonhole: 80 kinds, 32 places).
template <int... N>
std::vector<Question> TalkersAndAbsences(std::integer_sequence<int, N...>, SceneObject* object) {
  std::vector<Question> questions;
  ((questions.push_back({&AskFor<Talker<N>>, &AddTo<Talker<N>>, &typeid(Talker<N>), &SetOf<Talker<N>>,
                         AddTo<Talker<N>>(object)}),
    questions.push_back({&AskFor<Absent<N>>, &AddTo<Absent<N>>, &typeid(Absent<N>), &SetOf<Absent<N>>, nullptr})),
   ...);
  return questions;
}

// Within one set: two kinds held, a third in (the older goes), the one pushed out asked again,
// every kind of the set in turn the first.
void AskAroundEachSet(const std::vector<std::vector<Question*>>& crowded, SceneObject* object, const char* when) {
  for (const auto& kinds : crowded)
    for (size_t i = 0; i < kinds.size(); ++i) {
      const Question* a = kinds[i];
      const Question* b = kinds[(i + 1) % kinds.size()];
      const Question* c = kinds[(i + 2) % kinds.size()];
      int turn = 0;
      for (const Question* q : {a, b, a, b, c, a, c, b, b, a}) {
        EXPECT_EQ(q->ask(object), q->expected) << when << ": " << q->type->name() << ", turn " << turn;
        ++turn;
      }
    }
}

TEST_F(ComponentLookupTest, KindsOfOneSetPushEachOtherOutAndEachIsFoundAgainRight) {
  SceneObject* object = SceneObject::Create("crowd");
  std::vector<Question> questions = TalkersAndAbsences(std::make_integer_sequence<int, 40>{}, object);
  const auto crowded = CrowdedSets(questions);
  ASSERT_FALSE(crowded.empty());
  AskAroundEachSet(crowded, object, "at first");

  // A remembered absence, pushed out or not, gives way to the kind's addition; a removal in a
  // set's other way shows too.
  for (const auto& kinds : crowded) {
    Question* absent = nullptr;
    Question* present = nullptr;
    for (Question* q : kinds) (q->expected ? present : absent) = q;
    if (absent) absent->expected = absent->add(object);
    if (present) {
      engine::DestroyImmediate(present->expected);
      present->expected = nullptr;
    }
  }
  AskAroundEachSet(crowded, object, "after additions and removals");
}

// An object being destroyed answers with its parts while their OnDestroy calls run; once they are
// dead, what it remembered must not answer any more.
std::vector<std::vector<Question*>>* witnessed = nullptr;
class Witness : public engine::Behaviour {
 protected:
  void OnDestroy() override { AskAroundEachSet(*witnessed, GetSceneObject(), "during the destruction"); }
};

TEST_F(ComponentLookupTest, AnObjectAnswersWithItsPartsWhileTheyAreDestroyedAndWithNoneOnceTheyAreDead) {
  SceneObject* object = SceneObject::Create("doomed");
  object->AddComponent<Witness>();
  std::vector<Question> questions = TalkersAndAbsences(std::make_integer_sequence<int, 40>{}, object);
  auto crowded = CrowdedSets(questions);
  ASSERT_FALSE(crowded.empty());
  witnessed = &crowded;
  AskAroundEachSet(crowded, object, "before");
  engine::DestroyImmediate(object);
  witnessed = nullptr;
  // Its memory lasts until the frame's end; its remembered parts are dead.
  for (Question& q : questions) q.expected = nullptr;
  AskAroundEachSet(crowded, object, "after");
}

// A kind whose other base comes ahead of its behaviour: the interface sits below the component
// in memory. Found on one object, it must be found again on the next of its kind, which answers
// from the cast's memo instead of a cast.
TEST_F(ComponentLookupTest, AnInterfaceAheadOfTheComponentIsFoundOnEveryObjectOfItsKind) {
  std::vector<WakingBehind<0>*> parts;
  for (int i = 0; i < 3; ++i) parts.push_back(SceneObject::Create("behind")->AddComponent<WakingBehind<0>>());
  for (WakingBehind<0>* part : parts) {
    ASSERT_LT(reinterpret_cast<char*>(static_cast<Padding*>(part)),
              reinterpret_cast<char*>(static_cast<engine::Component*>(part)));
    EXPECT_EQ(part->GetComponent<Padding>(), static_cast<Padding*>(part));
    const std::vector<Padding*> all = part->GetSceneObject()->GetComponents<Padding>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], static_cast<Padding*>(part));
  }
}

// The cast memo keeps two dynamic types a set for each type asked through. Hundreds of kinds
// behind one base and another, a derived kind asked through its base, a base ambiguous in one of
// them: every answer as dynamic_cast's, in any order of asking.
TEST_F(ComponentLookupTest, ACastRememberedByKindAnswersAsDynamicCastForEveryBaseAndOrder) {
  SceneObject* object = SceneObject::Create("many");
  [&]<int... N>(std::integer_sequence<int, N...>) {
    ((object->AddComponent<Talker<N>>(), object->AddComponent<Waking<N>>(), object->AddComponent<Inert<N>>(),
      object->AddComponent<WakingBehind<N>>()),
     ...);
  }(std::make_integer_sequence<int, 40>{});
  object->AddComponent<Loud>();
  object->AddComponent<LouderStill>();
  object->AddComponent<Twice>();
  object->AddComponent<Quiet>();
  std::vector<engine::Component*> parts;
  for (engine::Component* c : object->Components()) parts.push_back(c);
  ASSERT_EQ(parts.size(), 165u);

  auto expectAll = [&](auto* asked, size_t stride) {
    using T = std::remove_pointer_t<decltype(asked)>;
    for (int round = 0; round < 2; ++round)
      for (size_t i = 0, at = 0; i < parts.size(); ++i, at = (at + stride) % parts.size()) {
        engine::Component& part = *parts[at];
        EXPECT_EQ(engine::detail::ComponentAs<T>(&part), dynamic_cast<T*>(&part))
            << typeid(T).name() << " of " << typeid(part).name() << ", stride " << stride;
      }
  };
  // Strides prime to the count: every part once a round, in three orders.
  for (size_t stride : {size_t{1}, size_t{164}, size_t{7}}) {
    expectAll(static_cast<Speaker*>(nullptr), stride);
    expectAll(static_cast<Padding*>(nullptr), stride);
    expectAll(static_cast<engine::Behaviour*>(nullptr), stride);
    expectAll(static_cast<Loud*>(nullptr), stride);
    expectAll(static_cast<Echo*>(nullptr), stride);
  }
  EXPECT_EQ(object->GetComponents<Loud>().size(), 3u) << "Loud, LouderStill and Twice";
  EXPECT_EQ(object->GetComponents<Echo>().size(), 1u);
  EXPECT_EQ(object->GetComponents<Speaker>().size(), 42u) << "the talkers, Loud and LouderStill, not Twice";
}

// A kind's set of the cast memo is numbered at its first cast, so kinds first cast one after
// another each take a set of their own however the linker placed their type_info; a set once
// given stays, and an unattached component still answers.
TEST_F(ComponentLookupTest, KindsFirstCastTogetherTakeSetsOfTheirOwnInTheCastMemo) {
  constexpr size_t kCastSets = 32;  // as in ComponentAs
  SceneObject* object = SceneObject::Create("first casts");
  std::vector<engine::Component*> parts;
  [&]<int... N>(std::integer_sequence<int, N...>) {
    (parts.push_back(object->AddComponent<FirstCast<N>>()), ...);
  }(std::make_integer_sequence<int, 16>{});
  auto setOf = [](engine::Component* part) {
    const engine::Component& c = *part;
    return engine::detail::CastSet<kCastSets>(c, &typeid(c));
  };
  std::set<size_t> sets;
  std::vector<size_t> given;
  for (engine::Component* part : parts) {
    EXPECT_EQ(engine::detail::ComponentAs<Speaker>(part), nullptr);
    given.push_back(setOf(part));
    sets.insert(given.back());
  }
  EXPECT_EQ(sets.size(), parts.size()) << "some kinds first cast together share a set";
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(setOf(parts[i]), given[i]);
    EXPECT_EQ(engine::detail::ComponentAs<engine::Component>(parts[i]), parts[i]);
  }
  Loud loose;
  EXPECT_EQ(loose.TypeIfAttached(), nullptr);
  EXPECT_EQ(engine::detail::ComponentAs<Speaker>(&loose), static_cast<Speaker*>(&loose));
  EXPECT_EQ(engine::detail::ComponentAs<Quiet>(&loose), nullptr);
}

}  // namespace
