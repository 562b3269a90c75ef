// A listener's functor too large for its handler's own storage: the handler's copy of it lives in
// the engine's pool, and what it captures lives exactly as long as the handler holding it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/actors/PooledFunctor.h"
#include "engine/detail/FramePool.h"

namespace {

using Battle::PooledFunctor;

struct Tally : PooledFunctor {
  std::shared_ptr<int> count;
  void* padding = nullptr;  // past what a handler keeps in place
  void operator()() const { ++*count; }
};

TEST(PooledFunctorTest, AHandlersCopyIsAPoolFrameAndItsCaptureGoesWithTheLastHandler) {
  auto count = std::make_shared<int>(0);
  std::function<void()> handler = Tally{{}, count, nullptr};
  std::function<void()> copy = handler;
  EXPECT_EQ(count.use_count(), 3);
  handler();
  copy();
  EXPECT_EQ(*count, 2);
  const void* where = copy.target<Tally>();
  ASSERT_NE(where, nullptr);
  std::function<void()> moved = std::move(copy);
  EXPECT_EQ(moved.target<Tally>(), where);  // a move keeps the copy where it is
  handler = nullptr;
  EXPECT_EQ(count.use_count(), 2);
  moved = nullptr;
  EXPECT_EQ(count.use_count(), 1);
#ifndef GAME_POOL_BYPASS
  // The freed copy is the frame its size class hands out next.
  void* next = engine::detail::AllocateFrame(sizeof(Tally));
  EXPECT_EQ(next, where);
  engine::detail::FreeFrame(next, sizeof(Tally));
#endif
}

// A lambda wrapped the same way passes its arguments and result through, and its handler copy
// is a pool frame too.
TEST(PooledFunctorTest, APooledLambdaCallsThroughAndItsHandlersCopyIsAPoolFrame) {
  auto count = std::make_shared<int>(0);
  void* padding = nullptr;
  auto lambda = [count, padding](int step, const std::string& tag) {
    *count += step;
    return tag + std::to_string(*count) + (padding ? "" : ".");
  };
  std::function<std::string(int, const std::string&)> handler = Battle::Pooled(lambda);
  EXPECT_EQ(handler(2, "at "), "at 2.");
  EXPECT_EQ(handler(3, "at "), "at 5.");
  using Held = Battle::PooledLambda<decltype(lambda)>;
  const void* where = handler.target<Held>();
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(count.use_count(), 3) << "the lambda here and the handler's copy";
  handler = nullptr;
  EXPECT_EQ(count.use_count(), 2);
#ifndef GAME_POOL_BYPASS
  void* next = engine::detail::AllocateFrame(sizeof(Held));
  EXPECT_EQ(next, where);
  engine::detail::FreeFrame(next, sizeof(Held));
#endif
}

}  // namespace
