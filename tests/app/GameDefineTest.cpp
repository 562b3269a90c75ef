/*
 * Pins down the game-wide constants, lookup functions, flag operators and document links. The
 * lookups are checked as tables, with values outside the known range added to fix the fallback
 * answer. The links and the original screen size are shared state that code can change at run
 * time, so their tests use the engine fixture, and a world reset is what brings the defaults back.
 */
#include "app/GameDefine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/World.h"
#include "engine/math/ColorUtility.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace GameDefine;

// The inputs are plain numbers cast to the enum, so that the table can also try 4 and -1, which
// have no weakness.
TEST(GameDefineTest, WeakPhysicsElementFollowsTheCycleAndOthersGiveNone) {
  struct Case {
    int32_t type;
    PhysicsElementType weak;
  };
  const Case cases[] = {
      {0, PhysicsElementType::None},  {1, PhysicsElementType::Penetration}, {2, PhysicsElementType::Crush},
      {3, PhysicsElementType::Slash}, {4, PhysicsElementType::None},        {-1, PhysicsElementType::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GAMEDEFINE::GetWeakPhysicsElementType(static_cast<PhysicsElementType>(c.type)), c.weak)
        << "type " << c.type;
}

// The level is not a multiple of the stage: stages 1 to 3 add five each, but stage 4 jumps from 15
// to 25. A stage outside 1 to 4 gives 0.
TEST(GameDefineTest, CharacterGrowUpLevelByStage) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 5}, {2, 10}, {3, 15}, {4, 25}, {5, 0}, {-1, 0}, {100, 0}};
  for (const auto& [grow, level] : cases) EXPECT_EQ(SYSTEM::CharacterGrowUpLevel(grow), level) << "stage " << grow;
}

// The two shield forms have no offset, which is also the answer for the terminator and for a
// number that is no form, so a zero offset does not tell an unknown form from a known one.
TEST(GameDefineTest, WeaponFormOffsets) {
  struct Case {
    SoulbrandType form;
    float x;
    float y;
  };
  const Case cases[] = {
      {SoulbrandType::Short, -0.1f, -0.15f},    {SoulbrandType::Long, -0.2f, -0.25f},
      {SoulbrandType::Buster, -0.3f, -0.25f},   {SoulbrandType::Hammer, -0.25f, -0.15f},
      {SoulbrandType::Spear, -0.2f, -0.3f},     {SoulbrandType::Scythe, -0.2f, 0.1f},
      {SoulbrandType::Scissors, -0.2f, 0.0f},   {SoulbrandType::Drill, -0.1f, 0.0f},
      {SoulbrandType::Sniper, -0.15f, -0.05f},  {SoulbrandType::Assault, -0.1f, 0.1f},
      {SoulbrandType::Blast, -0.1f, 0.1f},      {SoulbrandType::Shotgun, -0.1f, -0.05f},
      {SoulbrandType::Bow, -0.1f, 0.1f},        {SoulbrandType::Cannon, -0.1f, 0.0f},
      {SoulbrandType::Buckler, 0.0f, 0.0f},     {SoulbrandType::BowShield, 0.0f, 0.0f},
      {SoulbrandType::_Terminator, 0.0f, 0.0f}, {static_cast<SoulbrandType>(999), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    const engine::Vector3 offset = SYSTEM::OffsetPosBySoulbrandType(c.form);
    // The form is printed as a number because 999 has no name to show.
    EXPECT_FLOAT_EQ(offset.x, c.x) << "form " << static_cast<int32_t>(c.form);
    EXPECT_FLOAT_EQ(offset.y, c.y) << "form " << static_cast<int32_t>(c.form);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
  }
}

TEST(GameDefineTest, SceneNamesByScene) {
  // NONE shares its empty name with _Length and with -1, so an empty result means there is no
  // scene to load, whatever the reason.
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::NONE), "");
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::BATTLE), "SceneBattle");
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::TITLE), "SceneTitle");
  // The scene name cannot be built from the enumerator: MY_PAGE belongs to "SceneBaseCamp".
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::MY_PAGE), "SceneBaseCamp");
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::MISSION), "SceneMission");
  EXPECT_EQ(GAMEDEFINE::SceneName(GAMESCENE::_Length), "");
  EXPECT_EQ(GAMEDEFINE::SceneName(static_cast<GAMESCENE>(-1)), "");
}

TEST(GameDefineTest, SinglePrecisionConstants) {
  // Compared exactly, because the constant is the decimal cut to seven places and lies just below
  // 1/30. Replacing it with 1.0f / 30.0f would change the value and fail the next check.
  EXPECT_EQ(GAMEDEFINE::ONE_FRAME_TIME_30FPS, 0.0333333f);
  EXPECT_LT(GAMEDEFINE::ONE_FRAME_TIME_30FPS, 1.0f / 30.0f);
  EXPECT_EQ(GAMEDEFINE::ONE_FRAME_TIME_60FPS, 0.0166667f);
  EXPECT_EQ(GAMEDEFINE::PI, 3.14159265f);
  EXPECT_EQ(GAMEDEFINE::TWO_PI, 6.28318531f);
  EXPECT_EQ(GAMEDEFINE::PI_2, 1.57079633f);
  EXPECT_EQ(SYSTEM::FadeTimeFast, 0.2f);
  EXPECT_EQ(SYSTEM::FadeTimeSlow, 0.8f);
}

TEST(GameDefineTest, CanvasPriorityByCanvasType) {
  // The canvas type is stored in one byte, and its value is used directly as the index into
  // CanvasPriority. Enumerators and priorities therefore have to stay in the same order.
  static_assert(sizeof(SYSTEM::CanvasType) == 1);
  EXPECT_EQ(SYSTEM::CanvasPriority[static_cast<size_t>(SYSTEM::CanvasType::OutGame)], 600);
  EXPECT_EQ(SYSTEM::CanvasPriority[static_cast<size_t>(SYSTEM::CanvasType::Dialog)], 700);
  EXPECT_EQ(SYSTEM::CanvasPriority[static_cast<size_t>(SYSTEM::CanvasType::Common)], 800);
  EXPECT_EQ(SYSTEM::CanvasPriority[static_cast<size_t>(SYSTEM::CanvasType::Assert)], 900);
  // Holds only while _Length stays the last enumerator; a new canvas type needs a priority of its
  // own.
  EXPECT_EQ(SYSTEM::CanvasPriority.size(), static_cast<size_t>(SYSTEM::CanvasType::_Length));
}

// Each of these colours exists twice, as a value and as an HTML code. Parsing the code and
// comparing it with the value catches a change made to only one of them.
TEST(GameDefineTest, ParameterColourCodesMatchTheirColours) {
  const std::pair<engine::Color32, std::string_view> cases[] = {
      {SYSTEM::RiseParameterColor, SYSTEM::RiseParameterColorCode},
      {SYSTEM::FallParameterColor, SYSTEM::FallParameterColorCode},
      {SYSTEM::UnchangedParameterColor, SYSTEM::UnchangedParameterColorCode},
  };
  for (const auto& [colour, code] : cases) {
    engine::Color parsed;
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString(code, parsed)) << code;
    // The parser fills an engine::Color, so the result is converted to Color32 before the
    // comparison.
    EXPECT_EQ(engine::Color32(parsed), colour) << code;
  }
  EXPECT_EQ(SYSTEM::RiseParameterColor, engine::Color32(240, 150, 0, 255));
  EXPECT_EQ(SYSTEM::FallParameterColor, engine::Color32(0, 160, 250, 255));
}

TEST(GameDefineTest, MonsterRoleStatusIsAFlagSet) {
  const MonsterRoleStatus bossFill = MonsterRoleStatus::Boss | MonsterRoleStatus::Fill;
  // 20 is 16 + 4, the bits of both flags joined.
  EXPECT_EQ(static_cast<int32_t>(bossFill), 20);
  EXPECT_TRUE(HasFlags(bossFill, MonsterRoleStatus::Boss));
  EXPECT_TRUE(HasFlags(bossFill, bossFill));
  // HasFlags asks whether all the given bits are set. Normal has no bits, as the XOR at the end
  // shows, so this is true even for a boss; use == to ask for Normal.
  EXPECT_TRUE(HasFlags(bossFill, MonsterRoleStatus::Normal));
  // Boss is set but Ignore is not, and one missing flag is enough for a false answer.
  EXPECT_FALSE(HasFlags(bossFill, MonsterRoleStatus::Boss | MonsterRoleStatus::Ignore));
  MonsterRoleStatus status = bossFill;
  status &= ~MonsterRoleStatus::Boss;
  EXPECT_EQ(status, MonsterRoleStatus::Fill);
  status ^= MonsterRoleStatus::Fill;
  EXPECT_EQ(status, MonsterRoleStatus::Normal);
}

class DocumentLinksTest : public engine::testing::EngineTest {};

TEST_F(DocumentLinksTest, FullReplyReplacesEveryLink) {
  // The arguments are the terms, the privacy policy, the document base address, the help version
  // and the store address. The base brings its own trailing slash. The manual combines it with the
  // version: base, then "help/", "3" and "/index.html".
  GAMEDEFINE::ApplyDocumentLinks("https://docs.test/tos", "https://docs.test/privacy", "https://docs.test/", "3",
                                 "https://store.test/app");
  EXPECT_EQ(GAMEDEFINE::URL_TERMS_OF_SERVICE, "https://docs.test/tos");
  EXPECT_EQ(GAMEDEFINE::URL_PRIVACY_POLICY, "https://docs.test/privacy");
  EXPECT_EQ(GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW, "https://docs.test/info/google/commerce.html");
  EXPECT_EQ(GAMEDEFINE::URL_FUND_SETTLEMENT_LAW, "https://docs.test/info/google/settlement.html");
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, "https://docs.test/help/3/index.html");
  EXPECT_EQ(GAMEDEFINE::URL_APP_STORE, "https://store.test/app");
}

TEST_F(DocumentLinksTest, EmptyValuesKeepTheirLinks) {
  // An empty text stands for a value that was not given, so the link is left alone instead of
  // being blanked.
  GAMEDEFINE::ApplyDocumentLinks("", "", "", "7", "");
  EXPECT_EQ(GAMEDEFINE::URL_TERMS_OF_SERVICE, GAMEDEFINE::DEFAULT_URL_TERMS_OF_SERVICE);
  EXPECT_EQ(GAMEDEFINE::URL_PRIVACY_POLICY, GAMEDEFINE::DEFAULT_URL_PRIVACY_POLICY);
  EXPECT_EQ(GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW,
            GAMEDEFINE::DEFAULT_URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW);
  EXPECT_EQ(GAMEDEFINE::URL_FUND_SETTLEMENT_LAW, GAMEDEFINE::DEFAULT_URL_FUND_SETTLEMENT_LAW);
  // A help version alone is not enough for the help pages.
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, GAMEDEFINE::DEFAULT_URL_MANUAL);
  EXPECT_EQ(GAMEDEFINE::URL_APP_STORE, GAMEDEFINE::DEFAULT_URL_APP_STORE);
}

TEST_F(DocumentLinksTest, DocumentAddressWithoutHelpVersionKeepsTheHelpPages) {
  // The base address is enough for the law pages, whose paths are fixed. The manual's path
  // contains the help version, so it cannot be built and keeps its default.
  GAMEDEFINE::ApplyDocumentLinks("", "", "https://docs.test/", "", "");
  EXPECT_EQ(GAMEDEFINE::URL_FUND_SETTLEMENT_LAW, "https://docs.test/info/google/settlement.html");
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, GAMEDEFINE::DEFAULT_URL_MANUAL);
}

TEST_F(DocumentLinksTest, WorldResetRestoresTheDefaultsAndScreenSize) {
  // Both links checked below are changed here first: the terms directly, the manual through base
  // and version. Otherwise the reset would have nothing to undo.
  GAMEDEFINE::ApplyDocumentLinks("https://docs.test/tos", "", "https://docs.test/", "1", "");
  GAMEDEFINE::OriginalScreenWidth = 2400.0f;
  GAMEDEFINE::OriginalScreenHeight = 1080.0f;
  engine::World::Reset();
  EXPECT_EQ(GAMEDEFINE::URL_TERMS_OF_SERVICE, GAMEDEFINE::DEFAULT_URL_TERMS_OF_SERVICE);
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, GAMEDEFINE::DEFAULT_URL_MANUAL);
  EXPECT_EQ(GAMEDEFINE::OriginalScreenWidth, 0.0f);
  EXPECT_EQ(GAMEDEFINE::OriginalScreenHeight, 0.0f);
}

}  // namespace
