#include "battle/turn/SpareActionRooms.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/turn/ActionBlock.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {
namespace {

// The rooms are the process's: every test starts from none.
void DrainRooms() {
  while (SpareActionRooms::Take().capacity() > 0) {
  }
}

std::shared_ptr<TurnAction> Plain(const char* name) {
  return std::make_shared<ScriptedTurnAction>(nullptr, TurnActionOrder::CharacterAttackAction, 0, name, nullptr);
}

TEST(SpareActionRoomsTest, ABlockLetsItsActionsGoWhenItGoesAndLeavesItsRoomForTheNextBlock) {
  DrainRooms();
  std::vector<std::weak_ptr<TurnAction>> watched;
  {
    TurnActionList own = SpareActionRooms::Take();
    EXPECT_EQ(own.capacity(), 0u);
    own.reserve(3);
    for (const char* name : {"first", "second", "third"}) {
      own.push_back(Plain(name));
      watched.push_back(own.back());
    }
    ActionBlock block(std::move(own), nullptr);
    EXPECT_EQ(block.name(), "first,second,third,");
    for (const auto& w : watched) EXPECT_EQ(w.use_count(), 1);
  }
  // Gone with the block, as a member list's actions would go: the room keeps none of them.
  for (const auto& w : watched) EXPECT_TRUE(w.expired());

  TurnActionList next = SpareActionRooms::Take();
  EXPECT_TRUE(next.empty());
  EXPECT_GE(next.capacity(), 3u);
  EXPECT_EQ(SpareActionRooms::Take().capacity(), 0u) << "one room was given back, and it is taken";
}

TEST(SpareActionRoomsTest, OnlyEmptiedRoomsAreKeptAndNoMoreThanAFew) {
  DrainRooms();
  // A list that still holds actions is refused: they stay with it.
  TurnActionList full{Plain("kept")};
  std::weak_ptr<TurnAction> kept = full.front();
  SpareActionRooms::Give(std::move(full));
  EXPECT_EQ(full.size(), 1u);
  EXPECT_FALSE(kept.expired());
  EXPECT_EQ(SpareActionRooms::Take().capacity(), 0u);
  // A list with no room is not worth keeping.
  SpareActionRooms::Give(TurnActionList{});
  EXPECT_EQ(SpareActionRooms::Take().capacity(), 0u);

  for (int i = 0; i < 20; ++i) {
    TurnActionList room;
    room.reserve(static_cast<size_t>(i + 1));
    SpareActionRooms::Give(std::move(room));
  }
  int taken = 0;
  while (SpareActionRooms::Take().capacity() > 0) ++taken;
  EXPECT_EQ(taken, 8);
}

// Copies of a block (an all-attack's) hold lists of their own, each given back when it goes.
TEST(SpareActionRoomsTest, ACopiedBlockHoldsItsOwnListAndBothGiveTheirRoomsBack) {
  DrainRooms();
  auto inner = Plain("only");
  std::weak_ptr<TurnAction> watched = inner;
  {
    auto block = std::make_shared<ActionBlock>(TurnActionList{std::move(inner)}, nullptr);
    std::shared_ptr<TurnAction> copy = block->Clone();
    auto* copied = dynamic_cast<ActionBlock*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->actions().size(), 1u);
    EXPECT_NE(copied->actions().data(), block->actions().data());
    EXPECT_EQ(watched.use_count(), 2);
    block.reset();
    EXPECT_FALSE(watched.expired());
  }
  EXPECT_TRUE(watched.expired());
  int taken = 0;
  while (SpareActionRooms::Take().capacity() > 0) ++taken;
  EXPECT_EQ(taken, 2);
}


// A block's name is built in the buffer of a gone block's: each still lists exactly its own
// actions, shorter or longer than the one before, and a copy keeps the name it was made with.
TEST(SpareActionRoomsTest, EachBlockNamesExactlyItsOwnActionsWhateverBlocksWentBefore) {
  struct Case {
    std::vector<const char*> actions;
    const char* name;
  };
  const std::vector<Case> cases = {
      {{"a long first attack", "a long second attack", "a long third attack"},
       "a long first attack,a long second attack,a long third attack,"},
      {{"short"}, "short,"},
      {{"a second block's first attack", "its second"}, "a second block's first attack,its second,"},
      {{"x", "y"}, "x,y,"},
      {{"the last block's one and only attack, longer than any before it"},
       "the last block's one and only attack, longer than any before it,"},
  };
  std::shared_ptr<TurnAction> copy;
  for (size_t round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      TurnActionList own;
      for (const char* name : c.actions) own.push_back(Plain(name));
      auto block = std::make_shared<ActionBlock>(std::move(own), nullptr);
      EXPECT_EQ(block->name(), c.name) << "round " << round;
      if (!copy) copy = block->Clone();
    }
  }
  EXPECT_EQ(copy->name(), cases.front().name);
}

}  // namespace
}  // namespace Battle::testing
