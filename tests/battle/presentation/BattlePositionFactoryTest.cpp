/*
 * Checks how enemy and party places are worked out from the position settings and the enemies'
 * radii. The static adjustment is tested with plain lists, where overlap, size and depth can be
 * traced by hand; the factory component is then tested on top of it, with places read from the
 * fixture's settings and assigned by enemy count and order. The remaining tests cover the
 * component's service slot, which it fills on creation and empties on destruction, and the result
 * without settings.
 */
#include "battle/presentation/BattlePositionFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "engine/SceneObject.h"
#include "tests/battle/presentation/PresentationFixture.h"

namespace Battle::BattlePosition {
namespace {

using engine::Vector3;

// Compares axis by axis with a small tolerance, and adds the case's name so a failure inside a
// loop can be traced to its row.
void ExpectNear(const Vector3& expected, const Vector3& actual, const char* what) {
  EXPECT_NEAR(expected.x, actual.x, 1e-5F) << what;
  EXPECT_NEAR(expected.y, actual.y, 1e-5F) << what;
  EXPECT_NEAR(expected.z, actual.z, 1e-5F) << what;
}

class BattlePositionFactoryTest : public testing::PresentationTest {
 protected:
  // Fills in just the radius and id, with the radius reached through assets and recipe.
  ActorInfo Enemy(float radius, int32_t id = 0) {
    auto recipe = std::make_unique<ActorModelRecipe>();
    recipe->bodyData.rangeRadius = radius;
    ActorInfo info;
    info.assets = std::make_shared<ActorAssets>();
    // This is a plain pointer that does not keep the recipe alive; the fixture does.
    info.assets->recipe = recipe.get();
    info.data.id = id;
    // Moving the unique_ptr leaves the recipe at its address, so the pointer stored above stays
    // valid, also when the vector grows.
    recipes_.push_back(std::move(recipe));
    return info;
  }

 private:
  // Kept until the fixture ends, so an ActorInfo may be used anywhere within its test.
  std::vector<std::unique_ptr<ActorModelRecipe>> recipes_;
};

// Depth is the place's z plus zAxis plus half the radius: "one" gives 8 + 2 + 1.5 = 11.5. Entries
// at the same index in defaults, radii and expected belong to the same enemy.
TEST_F(BattlePositionFactoryTest, AdjustsPairsByTheirRadii) {
  struct Case {
    const char* what;
    std::vector<Vector3> defaults;
    std::vector<float> radii;
    float zAxis;
    std::vector<Vector3> expected;
  };
  // In "three overlapping" the first two are 1 apart where 2 are needed, so the first moves 0.5,
  // from 0 to 0.5. The last two are 1.5 apart, so the third moves 0.25, from -0.5 to -0.75.
  const std::vector<Case> cases = {
      // 1.5 apart, 2 needed: each moves 0.25 away; an overlapping entry does not keep its y.
      {"overlap", {{0.75F, 0.3F, 10}, {-0.75F, 0.3F, 10}}, {1, 1}, 1, {{1.0F, 0, 11.5F}, {-1.0F, 0, 11.5F}}},
      {"far apart", {{3, 0.3F, 10}, {-3, 0.3F, 10}}, {1, 1}, 1, {{3, 0.3F, 11.5F}, {-3, 0.3F, 11.5F}}},
      // The small one stands at the large one's base depth plus its own half radius.
      {"large and small", {{5, 0, 10}, {-5, 0, 12}}, {2, 1}, 0, {{5, 0, 11}, {-5, 0, 10.5F}}},
      {"small first", {{5, 0, 12}, {-5, 0, 10}}, {1, 2}, 0, {{5, 0, 10.5F}, {-5, 0, 11}}},
      // Three: the outer pair is never compared; the middle one keeps x 0 when both pairs overlap.
      {"three overlapping", {{0, 0, 8}, {1, 0, 8}, {-0.5F, 0, 8}}, {1, 1, 1}, 0,
       {{0.5F, 0, 8.5F}, {0, 0, 8.5F}, {-0.75F, 0, 8.5F}}},
      {"one", {{1, 0.5F, 8}}, {3}, 2, {{1, 0.5F, 11.5F}}},
  };
  for (const Case& c : cases) {
    std::vector<ActorInfo> enemies;
    for (float r : c.radii) enemies.push_back(Enemy(r));
    const auto result = BattlePositionFactory::AdjustEnemyPosition(c.defaults, enemies, c.zAxis, false);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the result's
    // size.
    ASSERT_EQ(result.size(), c.expected.size()) << c.what;
    for (size_t k = 0; k < result.size(); ++k) ExpectNear(c.expected[k], result[k], c.what);
  }
}

// The second enemy gets the first place, x 0, and its neighbours get x 6 and -6. Depth is 8 + 1 +
// 0.25 = 9.25 for a radius of 0.5.
TEST_F(BattlePositionFactoryTest, ThreeEnemiesPutTheCentreOneOnTheFirstPlace) {
  BattlePositionFactory* factory = engine::SceneObject::Create("Positions")->AddComponent<BattlePositionFactory>();
  // Fixture: places (0,0,8), (6,0,8), (-6,0,8), zAxis 1; small radii never overlap.
  const std::vector<ActorInfo> three = {Enemy(0.5F, 1), Enemy(0.5F, 2), Enemy(0.5F, 3)};
  const auto plain = factory->MakeEnemy(three, false);
  ASSERT_EQ(plain.size(), 3u);
  ExpectNear({6, 0, 9.25F}, plain[0], "left");
  ExpectNear({0, 0, 9.25F}, plain[1], "centre");
  ExpectNear({-6, 0, 9.25F}, plain[2], "right");

  // Inverted, the last enemy takes the centre and the second moves to x -6; the first keeps its
  // place.
  const auto inverted = factory->MakeEnemy(three, true);
  ASSERT_EQ(inverted.size(), 3u);
  ExpectNear({6, 0, 9.25F}, inverted[0], "inverted 0");
  ExpectNear({-6, 0, 9.25F}, inverted[1], "inverted 1");
  ExpectNear({0, 0, 9.25F}, inverted[2], "inverted 2");

  // A lone enemy stands at y 0.5, while three stand at y 0.
  ExpectNear({0, 0.5F, 9.25F}, factory->MakeEnemy({Enemy(0.5F)}, false).at(0), "one enemy");
  // No enemies and four enemies both give an empty list, so a caller has to check the size before
  // indexing.
  EXPECT_TRUE(factory->MakeEnemy({}, false).empty());
  EXPECT_TRUE(factory->MakeEnemy({Enemy(1), Enemy(1), Enemy(1), Enemy(1)}, false).empty());
  // Every call starts from the asset again: the one-enemy depth is not added twice.
  ExpectNear({0, 0.5F, 9.25F}, factory->MakeEnemy({Enemy(0.5F)}, false).at(0), "one enemy again");
}

// The first flag chooses between the lists: for three it is false and gives z -6, for two and one
// it is true and gives z -2 and -1. Sizes 0 and 4 give an empty list.
TEST_F(BattlePositionFactoryTest, PartyListsBySizeAndDirection) {
  BattlePositionFactory* factory = engine::SceneObject::Create("Positions")->AddComponent<BattlePositionFactory>();
  // An empty party is enough here, since the size is given later to GetPositionList.
  const PositionInfo info = factory->MakeCharacter({});
  EXPECT_EQ(info.GetPositionList(3, false, false), (std::vector<Vector3>{{-4, 0, -6}, {0, 0, -6}, {4, 0, -6}}));
  EXPECT_EQ(info.GetPositionList(2, true, false), (std::vector<Vector3>{{-1.5F, 0, -2}, {1.5F, 0, -2}}));
  EXPECT_EQ(info.GetPositionList(1, true, false), (std::vector<Vector3>{{0, 0, -1}}));
  // The side flag does not change the answer.
  EXPECT_EQ(info.GetPositionList(2, true, true), info.GetPositionList(2, true, false));
  EXPECT_TRUE(info.GetPositionList(4, true, false).empty());
  EXPECT_TRUE(info.GetPositionList(0, false, false).empty());
}

TEST_F(BattlePositionFactoryTest, ServesTheBattleWhileItLives) {
  engine::SceneObject* owner = engine::SceneObject::Create("Positions");
  BattlePositionFactory* factory = owner->AddComponent<BattlePositionFactory>();
  EXPECT_EQ(app::ServiceSlot<IBattlePositionFactory>::Get(), factory);
  // Destroyed at once, so the slot can be checked without stepping a frame.
  engine::DestroyImmediate(owner);
  EXPECT_EQ(app::ServiceSlot<IBattlePositionFactory>::Get(), nullptr);
}

// Adding the presentation alone must create the factory on the same object and fill the service
// slot.
TEST_F(BattlePositionFactoryTest, TheBattlePresentationBringsIt) {
  engine::SceneObject* scene = engine::SceneObject::Create("Presentation");
  scene->AddComponent<Presentation::BattlePresentation>();
  auto* factory = scene->GetComponent<BattlePositionFactory>();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(app::ServiceSlot<IBattlePositionFactory>::Get(), factory);
}

// The place and zAxis fall back to zero, which leaves half the radius as depth: 0 + 0 + 2 / 2 = 1.
// An enemy still gets its place, so the list has one entry.
TEST_F(BattlePositionFactoryTest, MissingSettingsGiveZeroPlaces) {
  // The root is moved before the factory is created, so it does not find the fixture's settings.
  engine::Resources::SetRoot(::testing::TempDir());
  BattlePositionFactory* factory = engine::SceneObject::Create("Positions")->AddComponent<BattlePositionFactory>();
  const auto one = factory->MakeEnemy({Enemy(2)}, false);
  ASSERT_EQ(one.size(), 1u);
  ExpectNear({0, 0, 1}, one[0], "default place");
}

}  // namespace
}  // namespace Battle::BattlePosition
