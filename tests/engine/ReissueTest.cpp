// Reissuing a living object: the old handles die as if it were destroyed, the object lives on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Reissue.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Its count shows whether the component is still being stepped after a reissue.
class Counter : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class ReissueTest : public engine::testing::EngineTest {};

// Takes references to an object, its component, its transform and its child, reissues the object,
// and checks that the first three are dead while the child's still holds.
TEST_F(ReissueTest, OldRefsToTheObjectAndItsComponentsDieWhileTheObjectAndItsChildrenLiveOn) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* object = SceneObject::Create("pooled");
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(object->GetTransform(), false);
  auto* counter = object->AddComponent<Counter>();
  Step();
  // Taken before the reissue, so they carry the old identities.
  const Ref<SceneObject> oldObject(object);
  const Ref<Counter> oldCounter(counter);
  const Ref<engine::Transform> oldTransform(object->GetTransform());
  const Ref<SceneObject> childRef(child);
  const int32_t objectId = object->GetInstanceID();
  const int32_t counterId = counter->GetInstanceID();

  ASSERT_TRUE(engine::Reissue(*object));
  EXPECT_FALSE(oldObject);
  EXPECT_FALSE(oldCounter);
  EXPECT_FALSE(oldTransform);
  EXPECT_TRUE(childRef) << "children keep their identities";
  EXPECT_NE(object->GetInstanceID(), objectId);
  EXPECT_NE(counter->GetInstanceID(), counterId);
  // The new ids must also differ from one another, not just from the old ones.
  EXPECT_NE(object->GetInstanceID(), counter->GetInstanceID());

  // The object itself is as it was: in its place, with its components, still stepped.
  EXPECT_TRUE(object->IsAlive());
  EXPECT_EQ(object->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(object->GetTransform()->GetChild(0), child->GetTransform());
  // A reference made after the reissue binds to the new identity, so it lives until the object is
  // really destroyed.
  const Ref<Counter> newCounter(counter);
  const int before = counter->updates;
  Step();
  EXPECT_TRUE(newCounter);
  EXPECT_EQ(counter->updates, before + 1);
  // Destruction still reaches the component and the child, so the reissue has not cut the object's
  // links to either.
  engine::Destroy(object);
  Step();
  EXPECT_FALSE(newCounter);
  EXPECT_FALSE(childRef);
}

// Here the object and its transform had no references when first reissued. They must take new ids
// all the same, and references made later must follow the usual rules.
TEST_F(ReissueTest, PartsNobodyHeldTakeNewIdsAndStillDieWithTheObject) {
  SceneObject* object = SceneObject::Create("pooled");
  auto* counter = object->AddComponent<Counter>();
  Step();
  const Ref<Counter> oldCounter(counter);  // the only part held
  const int32_t objectId = object->GetInstanceID();
  const int32_t transformId = object->GetTransform()->GetInstanceID();

  ASSERT_TRUE(engine::Reissue(*object));
  EXPECT_FALSE(oldCounter);
  EXPECT_NE(object->GetInstanceID(), objectId);
  EXPECT_NE(object->GetTransform()->GetInstanceID(), transformId);
  EXPECT_NE(object->GetInstanceID(), object->GetTransform()->GetInstanceID());
  const Ref<SceneObject> newObject(object);
  const Ref<engine::Transform> newTransform(object->GetTransform());
  const Ref<Counter> newCounter(counter);
  EXPECT_TRUE(newObject);
  EXPECT_TRUE(newTransform);

  // Held now, so a second reissue ends these handles in turn.
  ASSERT_TRUE(engine::Reissue(*object));
  EXPECT_FALSE(newObject);
  EXPECT_FALSE(newTransform);
  EXPECT_FALSE(newCounter);
  const Ref<SceneObject> last(object);
  const Ref<engine::Transform> lastTransform(object->GetTransform());
  // After two reissues a real destruction must still end the newest references.
  engine::Destroy(object);
  Step();
  EXPECT_FALSE(last);
  EXPECT_FALSE(lastTransform);
}

// The object and then its parts in their order take the next ids, whether their links were held
// or not, and the next object made takes the one after.
TEST_F(ReissueTest, TheObjectAndItsPartsTakeTheNextIdsInTheirOrder) {
  SceneObject* object = SceneObject::Create("pooled");
  auto* first = object->AddComponent<Counter>();
  auto* second = object->AddComponent<Counter>();
  const Ref<Counter> held(second);
  // Each object made takes ids for itself and its transform.
  auto newest = [](SceneObject* made) {
    return std::max(made->GetInstanceID(), made->GetTransform()->GetInstanceID());
  };
  auto oldest = [](SceneObject* made) {
    return std::min(made->GetInstanceID(), made->GetTransform()->GetInstanceID());
  };
  // Whichever of the probe's two ids is larger is the last one handed out, so the next is one
  // above it.
  const int32_t next = newest(SceneObject::Create("probe")) + 1;

  ASSERT_TRUE(engine::Reissue(*object));
  // With next = n, the object takes n, its transform n + 1 and the two counters n + 2 and n + 3.
  EXPECT_EQ(object->GetInstanceID(), next);
  EXPECT_EQ(object->GetTransform()->GetInstanceID(), next + 1);
  EXPECT_EQ(first->GetInstanceID(), next + 2);
  EXPECT_EQ(second->GetInstanceID(), next + 3);
  // The smaller id of the following object is n + 4, so the reissue used four ids and no more.
  EXPECT_EQ(oldest(SceneObject::Create("after")), next + 4);
}

// Runs once with the whole object marked for destruction and once with just its component. Either
// way the reissue is refused as a whole, so no part ends up with a new identity.
TEST_F(ReissueTest, AnObjectOrComponentOnItsWayToDestructionIsNotReissued) {
  for (bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject);
    SceneObject* object = SceneObject::Create("going");
    auto* counter = object->AddComponent<Counter>();
    const Ref<SceneObject> held(object);
    const int32_t id = object->GetInstanceID();
    if (wholeObject) engine::Destroy(object);
    else engine::Destroy(counter);
    EXPECT_FALSE(engine::Reissue(*object));
    // The destruction is deferred, so the reference is still good until the next step ends.
    EXPECT_TRUE(held) << "nothing changed";
    EXPECT_EQ(object->GetInstanceID(), id);
    Step();
    // When only the component was marked, the object outlives the step and the reference with it.
    EXPECT_EQ(static_cast<bool>(held), !wholeObject);
  }
}

}  // namespace
