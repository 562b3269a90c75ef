/*
 * Builds battle recipes in memory, turns them into a BattleInfo with Make, and compares the result
 * with what went in. The checks cover the order and kind of the party, the ids of buddies and
 * their entity records, the order of rounds, and which entries carry assets. Recipes are made
 * through the fixture, which owns them, so a test links them with plain pointers. Several tests
 * call Make twice on one recipe, because Make also writes into the recipe's own data and a second
 * run has to give the same answer.
 */
#include "battle/resources/BattleInfoRecipe.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/EngineTest.h"

namespace {

using Battle::ActorType;

class BattleInfoRecipeTest : public engine::testing::EngineTest {
 protected:
  // The fixture keeps ownership and hands out a raw pointer. It stays valid until the test ends,
  // since growth of the vector moves the unique_ptrs and not the objects they hold.
  template <class T>
  T* Asset(const std::string& name) {
    owned_.push_back(std::make_unique<T>());
    owned_.back()->SetName(name);
    return static_cast<T*>(owned_.back().get());
  }
  // The smallest recipe with a map: party, buddies and rounds are left empty, so a test fills in
  // just the part it checks.
  Battle::BattleInfoRecipe* Recipe() {
    auto* recipe = Asset<Battle::BattleInfoRecipe>("battle");
    auto* map = Asset<Battle::MapInfoRecipe>("map");
    map->mapId = "m001";
    recipe->map = map;
    return recipe;
  }
  std::vector<std::unique_ptr<engine::Object>> owned_;
};

TEST_F(BattleInfoRecipeTest, PartyKeepsOrderDropsMissingAndWritesKinds) {
  struct Case {
    bool player, npc1, npc2;
    std::vector<ActorType> kinds;
  };
  const Case cases[] = {
      {true, false, false, {ActorType::Player}},
      {false, false, true, {ActorType::NonPlayer}},
      {true, true, true, {ActorType::Player, ActorType::NonPlayer, ActorType::NonPlayer}},
      {false, false, false, {}},
  };
  for (const Case& c : cases) {
    Battle::BattleInfoRecipe* recipe = Recipe();
    // A switched-off slot becomes null. With only npc2 on, the party has one entry of kind
    // NonPlayer, so empty slots leave no gap.
    auto make = [&](bool on, int64_t id) -> Battle::ActorInfoRecipe* {
      if (!on) return nullptr;
      auto* actor = Asset<Battle::ActorInfoRecipe>("a");
      actor->data.id = id;
      return actor;
    };
    recipe->player = make(c.player, 1);
    recipe->npc1 = make(c.npc1, 2);
    recipe->npc2 = make(c.npc2, 3);
    std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
    ASSERT_EQ(info->characters.size(), c.kinds.size());
    for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(info->characters[i].data.type, c.kinds[i]);
    if (c.npc2) {
      EXPECT_EQ(info->characters.back().data.id, 3);
      // The kind is written into the recipe's own data.
      EXPECT_EQ(recipe->npc2->data.type, ActorType::NonPlayer);
    }
    ASSERT_EQ(info->maps.size(), 1u);
    EXPECT_EQ(info->maps[0].resourceID, "m001");
    EXPECT_EQ(info->id, 0);
  }
}

// Both slots point at one recipe, and Make writes the kind into that recipe's data. Each entry
// therefore has to be a copy taken before the next slot's kind is written; a shared record would
// show NonPlayer twice.
TEST_F(BattleInfoRecipeTest, SameRecipeInTwoSlotsGetsEachSlotsKind) {
  Battle::BattleInfoRecipe* recipe = Recipe();
  auto* actor = Asset<Battle::ActorInfoRecipe>("a");
  recipe->player = actor;
  recipe->npc1 = actor;
  std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
  ASSERT_EQ(info->characters.size(), 2u);
  EXPECT_EQ(info->characters[0].data.type, ActorType::Player);
  EXPECT_EQ(info->characters[1].data.type, ActorType::NonPlayer);
}

TEST_F(BattleInfoRecipeTest, BuddiesGetPositionIdsAndOwnedRecords) {
  Battle::BattleInfoRecipe* recipe = Recipe();
  const int64_t masterIds[] = {501, 502, 503};
  for (int64_t id : masterIds) {
    auto* buddy = Asset<Battle::BuddyInfoRecipe>("b");
    buddy->assets = std::make_shared<Battle::SkillAssets>();
    buddy->assets->buddyID = id;
    // 999 must not survive: the entry's id becomes its position (0, 1, 2), while the entity record
    // takes its master id from assets->buddyID (501, 502, 503).
    buddy->data.id = 999;
    recipe->buddies.emplace_back(buddy);
  }
  for (int pass = 0; pass < 2; ++pass) {  // a second Make rewrites the same way
    std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
    ASSERT_EQ(info->buddies.size(), 3u);
    ASSERT_EQ(info->entityBuddies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(info->buddies[i].data.id, static_cast<int64_t>(i));
      EXPECT_EQ(info->buddies[i].assets.get(), recipe->buddies[i]->assets.get());
      EXPECT_EQ(info->entityBuddies[i]->mst_buddy_id, masterIds[i]);
      EXPECT_EQ(info->entityBuddies[i]->vitality, 10000);
      EXPECT_EQ(info->entityBuddies[i]->attack, 10000);
      EXPECT_EQ(info->entityBuddies[i]->defense, 10000);
    }
  }
}

TEST_F(BattleInfoRecipeTest, BundleBuddyKeepsItsMasterIdForItsRecord) {
  Battle::BattleInfoRecipe* recipe = Recipe();
  auto* buddy = Asset<Battle::BuddyInfoRecipe>("b");
  buddy->assetBundle = true;
  buddy->assets = std::make_shared<Battle::SkillAssets>();
  // With assetBundle set, the assets are withheld and the master id comes from data.id instead.
  // The entry gets position 0 while the record gets 777, and the second pass shows that the first
  // Make did not lose the 777.
  buddy->data.id = 777;
  recipe->buddies.emplace_back(buddy);
  for (int pass = 0; pass < 2; ++pass) {
    std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
    ASSERT_EQ(info->entityBuddies.size(), 1u);
    EXPECT_EQ(info->buddies[0].assets, nullptr);
    EXPECT_EQ(info->buddies[0].data.id, 0);
    EXPECT_EQ(info->entityBuddies[0]->mst_buddy_id, 777);
  }
}

TEST_F(BattleInfoRecipeTest, EntriesTakeAssetsUnlessFromBundles) {
  auto* actor = Asset<Battle::ActorInfoRecipe>("a");
  actor->assets = std::make_shared<Battle::ActorAssets>();
  actor->data.id = 42;
  EXPECT_EQ(actor->Make()->assets, actor->assets);
  actor->assetBundle = true;
  std::shared_ptr<Battle::ActorInfo> bundled = actor->Make();
  EXPECT_EQ(bundled->assets, nullptr);
  EXPECT_EQ(bundled->data.id, 42);

  auto* map = Asset<Battle::MapInfoRecipe>("m");
  map->mapId = "x";
  map->assets = std::make_shared<Battle::MapAssets>();
  map->assetBundle = true;
  EXPECT_EQ(map->Make()->assets, nullptr);
  EXPECT_EQ(map->Make()->resourceID, "x");
}

TEST_F(BattleInfoRecipeTest, RoundsKeepOrderAndEmptyRoundsStayEmpty) {
  Battle::BattleInfoRecipe* recipe = Recipe();
  std::shared_ptr<Battle::BattleInfo> none = recipe->Make();
  EXPECT_TRUE(none->rounds.empty());

  for (int r = 0; r < 2; ++r) {
    auto* round = Asset<Battle::RoundInfoRecipe>("r");
    for (int e = 0; e < r + 1; ++e) {
      auto* enemy = Asset<Battle::ActorInfoRecipe>("e");
      // Round 0 holds enemy 0 and round 1 holds enemies 10 and 11, so finding 11 at
      // rounds[1].enemies[1] proves both orders.
      enemy->data.id = r * 10 + e;
      round->enemies.emplace_back(enemy);
    }
    recipe->rounds.emplace_back(round);
  }
  recipe->assets = std::make_shared<Battle::BattleAssets>();
  std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
  ASSERT_EQ(info->rounds.size(), 2u);
  ASSERT_EQ(info->rounds[1].enemies.size(), 2u);
  EXPECT_EQ(info->rounds[1].enemies[1].data.id, 11);
  EXPECT_TRUE(info->rounds[0].bgm.empty());
  EXPECT_EQ(info->assets, recipe->assets);
}

TEST_F(BattleInfoRecipeTest, MissingMapGivesNoMapsInsteadOfFailing) {
  auto* recipe = Asset<Battle::BattleInfoRecipe>("nomap");
  std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
  EXPECT_TRUE(info->maps.empty());
}

}  // namespace
