/*
 * Checks template lookup in BattleLauncher and how the launcher and MotionFactory register
 * themselves. Templates come from the slots of the installed BattleAssetBundleSettings: Template
 * returns a fresh copy per call, TemplateOriginal the stored object itself. Lookups that cannot be
 * met return null, and MotionFactory reports an unknown path as a null clip.
 */
#include "battle/resources/BattleLauncher.h"

#include <gtest/gtest.h>

#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/MotionFactory.h"
#include "tests/support/EngineTest.h"

namespace {

using Type = Battle::BattleLauncher::TemplateType;

class BattleLauncherTest : public engine::testing::EngineTest {};

TEST_F(BattleLauncherTest, TemplateCopiesAndOriginalIsTheTemplate) {
  Battle::BattleAssetBundleSettings settings;
  EXPECT_EQ(settings._LAUNCHER_TEMPLATE.size(), 13u);
  EXPECT_EQ(settings._ANNOUNCER_TEMPLATE.size(), 5u);
  engine::SceneObject* line = engine::SceneObject::CreateTemplate("TargetLine");
  engine::Object notAnObject("data");
  settings._LAUNCHER_TEMPLATE[12] = line;
  // A plain engine::Object can sit in a slot, but Template hands out scene objects only, so a slot
  // filled like this has to read as null.
  settings._LAUNCHER_TEMPLATE[3] = &notAnObject;
  EXPECT_EQ(Battle::BattleLauncher::Template(Type::TargetLine), nullptr);  // no settings yet
  Battle::BattleAssetBundleSettings::SetInstance(&settings);

  engine::SceneObject* first = Battle::BattleLauncher::Template(Type::TargetLine);
  engine::SceneObject* second = Battle::BattleLauncher::Template(Type::TargetLine);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, line);
  EXPECT_FALSE(first->IsTemplate());
  EXPECT_EQ(Battle::BattleLauncher::TemplateOriginal(Type::TargetLine), line);
  EXPECT_EQ(Battle::BattleLauncher::TemplateOriginal(Type::TargetLine), line);

  EXPECT_EQ(Battle::BattleLauncher::Template(Type::BurstModeEffect), nullptr);  // not a scene object
  EXPECT_EQ(Battle::BattleLauncher::Template(Type::VoiceChat), nullptr);        // empty slot
  // With 13 launcher slots the valid indices are 0 to 12, so 13 is the first one past the end; -1
  // lies below the range, and 5 is the first past the five announcer slots.
  EXPECT_EQ(Battle::BattleLauncher::Template(static_cast<Type>(13)), nullptr);
  EXPECT_EQ(Battle::BattleLauncher::TemplateOriginal(static_cast<Type>(-1)), nullptr);
  EXPECT_EQ(Battle::BattleLauncher::AnnouncerTemplate(5), nullptr);
}

TEST_F(BattleLauncherTest, LauncherAndFactoriesRegisterWhenTheyWake) {
  engine::SceneObject* holder = engine::SceneObject::Create("battle");
  auto* launcher = holder->AddComponent<Battle::BattleLauncher>();
  auto* motions = holder->AddComponent<Battle::MotionFactory>();
  EXPECT_EQ(Battle::BattleLauncher::Instance(), launcher);
  EXPECT_EQ(Battle::MotionFactory::Instance(), motions);
}

TEST_F(BattleLauncherTest, MotionFactoryUnknownPathAndAsyncWithoutCallback) {
  engine::SceneObject* holder = engine::SceneObject::Create("battle");
  auto* motions = holder->AddComponent<Battle::MotionFactory>();
  EXPECT_EQ(motions->Create("Motion/none_such", nullptr), nullptr);
  // A null callback must be tolerated when nothing is found.
  motions->CreateAsync("Motion/none_such", nullptr, nullptr);
  int called = 0;
  motions->CreateAsync("Motion/none_such", nullptr, [&](const std::string& path, engine::AnimationClip* clip) {
    ++called;
    EXPECT_EQ(path, "Motion/none_such");
    EXPECT_EQ(clip, nullptr);
  });
  // No frame is stepped in between, so for an unknown path the callback runs inside CreateAsync
  // itself.
  EXPECT_EQ(called, 1);
}

}  // namespace
