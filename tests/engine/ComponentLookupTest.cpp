// Finding a component by type answers from the object's recent lookups; every change of the
// components and every death shows at once.
#include <gtest/gtest.h>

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

class ComponentLookupTest : public engine::testing::EngineTest {
 protected:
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

}  // namespace
