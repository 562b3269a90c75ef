/*
 * Checks the containers and small helpers that UI code shares. Both pools hand back an element
 * that was released earlier, but only the list pool clears it. The remaining tests cover an array
 * that counts from one, a component singleton that looks an instance up without creating one, and
 * the callback aliases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/ListPool.h"
#include "ui/ObjectPool.h"
#include "ui/SafeArrayBegin1.h"
#include "ui/library/KpCallback.h"
#include "ui/library/KpComponentSingleton.h"

namespace {

using BaseSystem::UI::ListPool;
using BaseSystem::UI::ObjectPool;
using BaseSystem::UI::SafeArrayBegin1;

struct Item {
  int uses = 0;
  bool out = false;
};

TEST(ObjectPoolTest, CountsAndReusesWhatWasGivenBack) {
  std::vector<std::string> log;
  // The two actions write to one log, so the order of calls can be checked as well as their
  // number. They also mark the item, which shows which element they were given.
  ObjectPool<Item> pool([&log](Item& i) { log.push_back("get"), ++i.uses, i.out = true; },
                        [&log](Item& i) { log.push_back("release"), i.out = false; });
  Item* first = pool.Get();
  EXPECT_EQ(pool.countAll(), 1);
  EXPECT_EQ(pool.countActive(), 1);
  EXPECT_EQ(pool.countInactive(), 0);
  EXPECT_TRUE(first->out);
  pool.Release(first);
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countActive(), 0);
  EXPECT_FALSE(first->out);

  Item* again = pool.Get();
  EXPECT_EQ(again, first) << "no new element while one is idle";
  EXPECT_EQ(again->uses, 2);
  EXPECT_EQ(pool.countAll(), 1);
  Item* second = pool.Get();
  EXPECT_NE(second, first);
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"get", "release", "get", "get"}));
}

TEST(ObjectPoolTest, WorksWithoutActions) {
  ObjectPool<std::string> pool;
  std::string* s = pool.Get();
  *s = "kept";
  pool.Release(s);
  EXPECT_EQ(*pool.Get(), "kept") << "only the list pool empties what it takes back";
}

class ListPoolTest : public engine::testing::EngineTest {};

// The pool is reached through static functions, so its idle lists outlive a single call. The exact
// counts below need it to be empty when the test starts.
TEST_F(ListPoolTest, AReleasedListComesBackEmpty) {
  std::vector<int>* list = ListPool<int>::Get();
  list->assign({1, 2, 3});
  ListPool<int>::Release(list);
  EXPECT_EQ(ListPool<int>::PooledCount(), 1u);
  std::vector<int>* next = ListPool<int>::Get();
  EXPECT_EQ(next, list);
  EXPECT_TRUE(next->empty());
  EXPECT_EQ(ListPool<int>::PooledCount(), 0u);
  ListPool<int>::Release(next);
}

TEST(SafeArrayBegin1Test, CountsFromOneAndFallsBackToTheFirst) {
  SafeArrayBegin1<std::string> sheet(std::vector<std::string>{"a", "b", "c"});
  struct Case {
    int index;
    const char* expected;
  };
  // Index 1 is the first element. Indices outside 1 to 3, here 4, 0 and -1, read the first element
  // instead of failing.
  for (const Case& c : {Case{1, "a"}, Case{2, "b"}, Case{3, "c"}, Case{4, "a"}, Case{0, "a"}, Case{-1, "a"}}) {
    EXPECT_EQ(sheet[c.index], c.expected) << "index " << c.index;
  }
  sheet.Set(3, "z");
  // Writing does not share the fallback of reading: index 0 is dropped, and the first element must
  // still be "a" afterwards.
  sheet.Set(0, "dropped");
  EXPECT_EQ(sheet[3], "z");
  EXPECT_EQ(sheet[1], "a");
  EXPECT_EQ(sheet.Length(), 3);
}

class Finder : public Kp::KpComponentSingleton<Finder> {};
ENGINE_REGISTER_TYPE(Finder);

class KpComponentSingletonTest : public engine::testing::EngineTest {};

TEST_F(KpComponentSingletonTest, FindsButNeverCreates) {
  EXPECT_EQ(Finder::Instance(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Finder>(), nullptr) << "no object was made";
  auto* placed = engine::SceneObject::Create("Holder")->AddComponent<Finder>();
  EXPECT_EQ(Finder::Instance(), placed) << "a miss looks again next time";
  // Once the holder is destroyed, Instance() must give null again and not the component it
  // returned before.
  engine::DestroyImmediate(placed->GetSceneObject());
  EXPECT_EQ(Finder::Instance(), nullptr);
}

TEST(KpCallbackTest, CallbacksTakeAndReturnTheirTypes) {
  float seen = 0;
  // Both lambdas capture the same variable by reference, so the value passed to set is visible to
  // get: 1.5 goes in and 3 comes out.
  Kp::KpCallback<float> set = [&seen](float v) { seen = v; };
  Kp::KpReturnCallback<float> get = [&seen] { return seen * 2; };
  set(1.5F);
  EXPECT_FLOAT_EQ(get(), 3.0F);
}

}  // namespace
