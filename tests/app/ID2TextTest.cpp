/*
 * Checks how ID2Text turns keys and dates into display text, first against the Japanese tables
 * loaded from resources and then with DateTime values alone.
 */
#include <gtest/gtest.h>

#include "app/text/GameTextManager.h"
#include "app/text/ID2Text.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::DateTime;
using QoTextExtentions::ID2Text;

class ID2TextTest : public engine::testing::EngineTest {};

TEST_F(ID2TextTest, KeysGiveTheirTexts) {
  app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  EXPECT_EQ(ID2Text::ToText("c_whet"), "まで");
  // A key with no text comes back as itself, so only IsTextExist can tell the two cases apart.
  EXPECT_EQ(ID2Text::ToText("m_unknown"), "m_unknown");
  EXPECT_TRUE(ID2Text::IsTextExist("c_whet"));
  EXPECT_FALSE(ID2Text::IsTextExist("m_unknown"));
  const DateTime received = *DateTime::FromParts(2021, 4, 5, 6, 7);
  EXPECT_EQ(ID2Text::ToFormattedString("m_present_received_at", ID2Text::ToText(received)),
            "受取日時 2021/04/05 06:07");
}

TEST_F(ID2TextTest, DatesInTheGamesForm) {
  const DateTime midnight = *DateTime::FromParts(2020, 1, 1);
  EXPECT_EQ(ID2Text::ToText(midnight), "2020/01/01 00:00");
  // With the flag set the shown time falls just before the given one, so midnight on 1 January
  // rolls back over day, month and year to 23:59.
  EXPECT_EQ(ID2Text::ToText(midnight, true), "2019/12/31 23:59");
  EXPECT_EQ(ID2Text::ToText(midnight, false), "2020/01/01 00:00");
  EXPECT_EQ(ID2Text::ToTextWithSecond(*DateTime::FromParts(2020, 1, 2, 3, 4, 5)), "2020/01/02 03:04:05");
  // An empty optional stays empty instead of becoming an empty string.
  EXPECT_EQ(ID2Text::ToText(std::optional<DateTime>(), true), std::nullopt);
  EXPECT_EQ(ID2Text::ToText(std::optional<DateTime>(midnight), true), "2019/12/31 23:59");
  // The value's own wall clock is shown, whatever its kind.
  const DateTime local = *DateTime::FromParts(2020, 1, 1, 9, 0, 0, 0, platform::DateTimeKind::Local, 540);
  EXPECT_EQ(ID2Text::ToText(local), "2020/01/01 09:00");
}

}  // namespace
