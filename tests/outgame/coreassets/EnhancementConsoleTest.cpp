// The enhancement console's counting by fc levels and by buddy items: the values it shows, its
// button states through a walk in each mode, the item maximum and fc that buys nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/EnhancementConsole.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "tests/support/GoldenFile.h"

namespace coreassets_test {
namespace {

using OutGame::CoreAssets::EnhancementConsole;

class EnhancementConsoleTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    engine::SceneObject* object = engine::RectTransform::Create("EnhancementConsole")->GetSceneObject();
    object->AddComponent<engine::CanvasGroup>();
    console = object->AddComponent<EnhancementConsole>();
    EnhancementConsole::References r;
    auto button = [&](const char* name) { return Child(name)->AddComponent<engine::Button>(); };
    auto text = [&](const char* name) { return Child(name)->AddComponent<engine::Text>(); };
    r.title = text("Title");
    r.explanation = text("Explanation");
    r.plus = button("Plus");
    r.minus = button("Minus");
    r.max = button("Max");
    r.reset = button("Reset");
    r.number = text("Number");
    r.box1Name = text("Box1Name");
    r.box1Value = text("Box1Value");
    r.box2Name = text("Box2Name");
    r.box2Value = text("Box2Value");
    r.decide = button("Decide");
    r.cancel = button("Cancel");
    console->SetReferences(r);
  }
  engine::SceneObject* Child(const char* name) {
    return engine::RectTransform::Create(name, console->GetTransform())->GetSceneObject();
  }
  std::string Row(const std::string& step) const {
    const auto& r = console->references();
    auto on = [](engine::Selectable* s) { return s->Interactable() ? '+' : '.'; };
    std::ostringstream out;
    out << step << " | number " << r.number->GetText() << " level " << console->newLevel() << " fc "
        << console->consumptionFc() << " exp " << console->produceExp() << " | " << r.box1Value->GetText() << " / "
        << r.box2Value->GetText() << " | plus " << on(r.plus) << " minus " << on(r.minus) << " max " << on(r.max)
        << " reset " << on(r.reset) << " decide " << on(r.decide) << '\n';
    return out.str();
  }
  static std::string Golden(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tests/net/golden/coreassets/" + name + ".txt";
  }

  EnhancementConsole* console = nullptr;
};

// A buddy at level 10 of 12 with fc for exactly level 11 (25 experience at 10 per fc: 3 fc):
// plus and max reach 11 with nothing left and then stop; minus and reset go back to nothing.
TEST_F(EnhancementConsoleTest, FcModeWalk) {
  SetCurrency(3, 0);
  auto buddy = std::make_shared<CoreAssetContent>(OwnBuddy("b", 40, 10, 12), Cond::None);
  console->SetParams(buddy, false, 0);
  std::string table = Row("filled");
  console->OnClickPlusMinus(1);
  table += Row("plus");
  console->OnClickPlusMinus(-1);
  table += Row("minus");
  console->OnClickMax();
  table += Row("max");
  console->OnClickReset();
  table += Row("reset");
  engine::testing::ExpectGoldenFile(table, Golden("console_fc"));
  EXPECT_EQ(console->references().box1Name->GetText(), "m_cae_consumption_fc");
  EXPECT_EQ(console->references().box2Name->GetText(), "m_cae_balance");
}

// 50 items of 10 experience held by a buddy two levels (50 experience) below its limit: max
// uses the fewest items that reach the limit without wasting a whole one.
TEST_F(EnhancementConsoleTest, ItemModeWalk) {
  growth->buddyExpItemPoint = 10;
  SetCurrency(0, 50);
  auto buddy = std::make_shared<CoreAssetContent>(OwnBuddy("b", 40, 48, 50), Cond::None);
  console->SetParams(buddy, true, 50);
  std::string table = Row("filled");
  console->OnClickPlusMinus(1);
  table += Row("plus");
  console->OnClickMax();
  table += Row("max");
  console->OnClickPlusMinus(-1);
  table += Row("minus");
  console->OnClickReset();
  table += Row("reset");
  engine::testing::ExpectGoldenFile(table, Golden("console_item"));
  EXPECT_EQ(console->number(), 0);
  EXPECT_EQ(console->consumptionFc(), 0);
}

// Large amounts show with thousands separators; fc worth no experience buys nothing and
// never divides.
TEST_F(EnhancementConsoleTest, SeparatorsAndFcThatBuysNothing) {
  SetCurrency(1234567, 0);
  auto weapon = std::make_shared<CoreAssetContent>(OwnWeapon("w", 500, 1, 10), Cond::None);
  console->SetParams(weapon, false, 0);
  EXPECT_EQ(console->references().box2Value->GetText(), "1,234,567");
  EXPECT_EQ(console->references().title->GetText(), "m_cae_soulbrand_fc");
  EXPECT_TRUE(console->references().plus->Interactable());

  growth->soulbrandEnhancementExpPerFc = 0;
  console->SetParams(weapon, false, 0);
  EXPECT_EQ(EnhancementConsole::GetConsumptionFC(*weapon, 5), 0);
  EXPECT_FALSE(console->references().plus->Interactable());
  EXPECT_FALSE(console->references().max->Interactable());
  console->OnClickMax();
  EXPECT_EQ(console->number(), 0);
  EXPECT_EQ(console->consumptionFc(), 0);
  EXPECT_FALSE(console->references().decide->Interactable());
}

// The item maximum by sum equals the search down from the items held, over levels, carried
// experience, item sizes and holdings, the level limit reached or not.
TEST_F(EnhancementConsoleTest, ItemMaximumBySumEqualsTheSearch) {
  struct Case {
    int32_t level, limit, exp, point, held;
  };
  const Case cases[] = {{48, 50, 0, 10, 50}, {48, 50, 5, 10, 50}, {48, 50, 0, 7, 50}, {1, 80, 0, 10, 9999},
                        {1, 80, 24, 1000, 3},  {50, 50, 0, 10, 20}, {50, 50, 15, 10, 20}, {10, 12, 0, 25, 2},
                        {10, 12, 0, 1, 0},     {10, 12, 0, 0, 5},   {10, 12, 0, -5, 5}};
  for (const Case& c : cases) {
    auto buddy = OwnBuddy("b" + std::to_string(c.level) + "_" + std::to_string(c.held), 40, c.level, c.limit);
    buddy->exp = c.exp;
    EXPECT_EQ(EnhancementConsole::MaxItems(*buddy, c.limit, c.held, c.point),
              EnhancementConsole::MaxItemsBySearch(*buddy, c.limit, c.held, c.point))
        << c.level << "/" << c.limit << " exp " << c.exp << " point " << c.point << " held " << c.held;
  }
}

}  // namespace
}  // namespace coreassets_test
