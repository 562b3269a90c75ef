/*
 * These tests load and unload scenes through SceneManager, then check which objects survive, which
 * scene is active and what the asynchronous operations report. The fixture registers three scenes
 * that each build one object named after the scene, so finding "A-root" tells whether A is loaded.
 * References held in Ref turn false once their object is destroyed, which lets a test ask about an
 * object after its scene has gone. Direct loads take effect within the call, while asynchronous
 * operations need Step to advance frames before they report completion.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;

class SceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"A", "B", "C"})
      SceneManager::RegisterScene(name, [name](engine::Scene&) { SceneObject::Create(std::string(name) + "-root"); });
  }
};

TEST_F(SceneTest, SingleLoadReplacesEveryOtherSceneButThePersistentOne) {
  SceneManager::LoadScene("A");
  Ref<SceneObject> a = SceneObject::Find("A-root");
  Ref<SceneObject> kept = SceneObject::Create("kept");
  // Moved out of A before the single load of C, which is what saves it: A-root and B-root go with
  // their scenes, while kept stays.
  engine::DontDestroyOnLoad(kept.Get());
  ASSERT_TRUE(a);
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "A") << "an additive load leaves the active scene";
  EXPECT_TRUE(SceneObject::Find("B-root"));
  SceneManager::LoadScene("C");
  EXPECT_FALSE(a);
  EXPECT_EQ(SceneObject::Find("B-root"), nullptr);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->GetScene()->Name(), "DontDestroyOnLoad");
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "C");
}

// The object itself, one of its components or its transform moves the root object; a child,
// or a part of one, stays where it is.
TEST_F(SceneTest, DontDestroyOnLoadMovesTheRootGivenAsItselfOrAsAPart) {
  enum class Given { Object, Transform, ChildObject, ChildTransform };
  for (Given given : {Given::Object, Given::Transform, Given::ChildObject, Given::ChildTransform}) {
    // Adds the case number, 0 to 3, to a failure message, since all four cases share the same
    // checks.
    SCOPED_TRACE(static_cast<int>(given));
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform());
    // The casts to engine::Object* give the branches a common type; SceneObject* and the transform
    // pointer would not convert to each other.
    engine::Object* target = given == Given::Object           ? static_cast<engine::Object*>(root)
                             : given == Given::Transform      ? root->GetTransform()
                             : given == Given::ChildObject    ? static_cast<engine::Object*>(child)
                                                              : child->GetTransform();
    engine::DontDestroyOnLoad(target);
    const bool moved = given == Given::Object || given == Given::Transform;
    // For the two child cases the root must still be in the active scene, where Create put it.
    // Nothing is split in any case: the next check finds the child under the same parent.
    EXPECT_EQ(root->GetScene()->Name(), moved ? "DontDestroyOnLoad" : SceneManager::GetActiveScene()->Name());
    EXPECT_EQ(child->Parent(), root);
    engine::DestroyImmediate(root);
  }
}

TEST_F(SceneTest, AsyncLoadHeldAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("A");
  // Has to be set before the first Step, or the load could activate during that frame.
  op->SetAllowSceneActivation(false);
  EXPECT_FALSE(op->IsDone());
  Step(3);
  // Three frames pass and progress stays at 0.9, with nothing of the scene built yet.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(SceneObject::Find("A-root"), nullptr);
  op->SetAllowSceneActivation(true);
  // One frame after activation is allowed, the scene is built, progress reads 1.0 and no error is
  // set.
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_FALSE(op->Error());
  EXPECT_NE(SceneObject::Find("A-root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFinishesWithAnErrorInsteadOfHanging) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  bool completed = false;
  // Subscribed before Step, because the operation completes during that frame, even when it fails.
  op->Completed += [&](engine::AsyncOperation&) { completed = true; };
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  // An assertion that stops the test, since the next line dereferences the error.
  ASSERT_TRUE(op->Error());
  EXPECT_NE(op->Error()->find("Nowhere"), std::string::npos);
  // The direct load reports the same failure through its return value.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST_F(SceneTest, UnloadingASceneDestroysItsObjects) {
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  Ref<SceneObject> b = SceneObject::Find("B-root");
  auto op = SceneManager::UnloadSceneAsync("B");
  // The objects are destroyed within the unload call itself, before any frame passes; the
  // operation is checked as done only after Step.
  EXPECT_FALSE(b);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::GetSceneByName("B"), nullptr);
}

TEST_F(SceneTest, SceneLoadedEventReportsTheMode) {
  std::vector<std::string> loaded;
  SceneManager::SceneLoaded() += [&](engine::Scene& s, LoadSceneMode m) {
    loaded.push_back(s.Name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
  };
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  EXPECT_EQ(loaded, (std::vector<std::string>{"A:single", "B:additive"}));
}

TEST_F(SceneTest, AnObjectMovedUnderAParentInAnotherSceneGoesWithThatScene) {
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  // New objects go to the active scene, which is still A after the additive load of B.
  Ref<SceneObject> sheet = SceneObject::Create("sheet");
  Ref<SceneObject> child = SceneObject::Create("child");
  child->GetTransform()->SetParent(sheet->GetTransform(), false);
  ASSERT_EQ(sheet->GetScene()->Name(), "A");
  Ref<SceneObject> b = SceneObject::Find("B-root");
  sheet->GetTransform()->SetParent(b->GetTransform(), false);
  EXPECT_EQ(sheet->GetScene()->Name(), "B");
  // Only the sheet was given a new parent, yet its child changes scene with it, so the whole
  // subtree moves.
  EXPECT_EQ(child->GetScene()->Name(), "B");

  // Back under a root of the first scene before the second goes: it survives the unload.
  Ref<SceneObject> a = SceneObject::Find("A-root");
  sheet->GetTransform()->SetParent(a->GetTransform(), false);
  SceneManager::UnloadSceneAsync("B");
  Step();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->GetScene()->Name(), "A");

  // Left in a scene that goes, it goes too.
  SceneManager::LoadScene("C", LoadSceneMode::Additive);
  // The sheet now belongs to C, so unloading C destroys it together with its child, while A-root
  // remains because A was never unloaded.
  sheet->GetTransform()->SetParent(SceneObject::Find("C-root")->GetTransform(), false);
  SceneManager::UnloadSceneAsync("C");
  Step();
  EXPECT_FALSE(sheet);
  EXPECT_FALSE(child);
  EXPECT_TRUE(a);
}

}  // namespace
