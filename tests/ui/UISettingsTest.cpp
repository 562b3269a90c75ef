/*
 * Checks two sources of shared UI data: the settings object with the common animation curves, and
 * the holder that loads icon sheets over several frames. Some tests read the built-in asset,
 * others point the resource root at a temporary folder, so that they decide which files exist.
 * Missing files must lead to defaults or empty entries, not to a failure. The last tests cover the
 * hand-over of a loaded sprite, where the callback runs first and the release follows in every
 * case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "tests/support/EngineTest.h"
#include "ui/QoUICommonResources.h"
#include "ui/UIGlobalData.h"

namespace {

using BaseSystem::EngineExtensions::ExAnimationCurve;
using BaseSystem::UI::QoUICommonResources;
using BaseSystem::UI::UIGlobalData;

class UIGlobalDataTest : public engine::testing::EngineTest {};

TEST_F(UIGlobalDataTest, TheBuiltInAssetHoldsTheSharedCurves) {
  UIGlobalData* data = UIGlobalData::data();
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(ExAnimationCurve::GetEndTime(data->zoomInPanelScaleX), 0.2F);
  EXPECT_FLOAT_EQ(ExAnimationCurve::GetEndTime(data->commonBoardFadeInCurve), 0.25F);
  EXPECT_FLOAT_EQ(ExAnimationCurve::GetEndTime(data->commonBoardFadeOutCurve), 0.125F);
  EXPECT_FLOAT_EQ(data->commonScaleDownCurve.Evaluate(0.16F), 0.85F);
  EXPECT_FLOAT_EQ(data->zoomInPanelAlpha.Evaluate(0.1F), 0.5F) << "eased in and out";
  EXPECT_FLOAT_EQ(data->deiceEffectSize.Evaluate(0.5F), 1280.0F);
}

TEST_F(UIGlobalDataTest, TheSecondAccessDoesNotLoadAgain) {
  UIGlobalData* first = UIGlobalData::data();
  // The change exists in memory only, so a fresh load would lose it. Still reading 7 after the
  // unload and two frames shows that the same object was kept alive.
  first->decideEffectRPS = 7;
  engine::Resources::UnloadUnusedAssets();
  Step(2);
  EXPECT_EQ(UIGlobalData::data(), first);
  EXPECT_FLOAT_EQ(UIGlobalData::data()->decideEffectRPS, 7.0F);
}

// Resources read from a folder of the test's own.
class ResourceFolderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous = engine::Resources::Root();
    // The process id keeps test processes that run side by side out of each other's folder;
    // leftovers under the same name are removed before it is used.
    folder = std::filesystem::temp_directory_path() / ("ui_settings_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(folder.string());
  }
  // The old root is put back before the folder goes, so the resource root does not point at a
  // deleted folder.
  void TearDown() override {
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(folder);
    EngineTest::TearDown();
  }
  // Writes a small sprite asset; the path is given without its extension, and missing folders are
  // made. The stream is a temporary, so the file is closed and complete when the statement ends.
  void Sprite(const std::string& path) {
    std::filesystem::path file = folder / (path + ".asset");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"type": "engine.Sprite", "fields": {"width": 8, "height": 8}})";
  }
  std::string previous;
  std::filesystem::path folder;
};

// The folder is empty, so the settings asset cannot be found. The second access has to give the
// same object, which means that the defaults are kept like a loaded asset.
TEST_F(ResourceFolderTest, AMissingSettingsAssetFallsBackToTheDefaultsWithALogLine) {
  engine::Debug::ClearMessages();
  UIGlobalData* data = UIGlobalData::data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "UIGlobalData"));
  EXPECT_FLOAT_EQ(ExAnimationCurve::GetEndTime(data->zoomInPanelScaleY), 0.2F);
  EXPECT_EQ(UIGlobalData::data(), data);
}

TEST_F(ResourceFolderTest, TheSheetsLoadOnePerFrameAndAreDone22FramesAfterTheFirst) {
  Sprite("Sprite/QoIconBases/base_0");
  Sprite("Sprite/QoIconBases/base_1");
  Sprite("Sprite/QoIconRarities/r1");
  Sprite("Sprite/QoIconRarities/r2");
  Sprite("sprite/BuffDebuffIcon/attack_up");
  // The sprites have to be on disk before the holder is made, because its first step already reads
  // a sheet.
  auto* holder = engine::SceneObject::Create("OutGameManager")->AddComponent<QoUICommonResources>();
  Step();  // the holder starts: the first step
  // After one step the icon bases are there and the rarities are not, which shows that the sheets
  // are spread over frames.
  EXPECT_EQ(holder->qoIconBases.Length(), 2);
  EXPECT_EQ(holder->rarityTags.Length(), 0);
  EXPECT_FALSE(holder->isLoadDone());
  // One step is done; 21 more make 22, still one short. The single step further down is the 22nd
  // after the first, and only then is loading complete.
  Step(21);
  EXPECT_FALSE(holder->isLoadDone());
  EXPECT_EQ(holder->rarityTags[1]->Name(), holder->rarityTags[0]->Name()) << "one-based, 0 falls back to the first";
  EXPECT_NE(holder->rarityTags[2].Get(), holder->rarityTags[1].Get());
  Step();
  EXPECT_TRUE(holder->isLoadDone());

  // Two parameters share "debuff_success_rate" and two "debuff_resist_rate": 17 names, two icons each.
  EXPECT_EQ(holder->parameterIcons.size(), 34u);
  EXPECT_TRUE(holder->parameterIcons.at("attack_up"));
  // at() throws for an unknown key, so this line also proves that the entry exists and merely
  // holds no sprite.
  EXPECT_FALSE(holder->parameterIcons.at("attack_down")) << "a missing sprite is kept as none";
}

// One shared log records both steps, so their order is checked and not just that they ran. A null
// sprite goes the same way: the callback is told "none" and the release still follows.
TEST(SpriteLoadCompletionTest, TheCallbackGetsTheSpriteThenTheBundleIsGivenBack) {
  engine::Sprite sprite("icon", 4, 4);
  std::vector<std::string> log;
  QoUICommonResources::CompleteSpriteLoad(
      &sprite, [&log](engine::Sprite* s) { log.push_back("callback " + (s ? s->Name() : std::string("none"))); },
      [&log] { log.push_back("release"); });
  QoUICommonResources::CompleteSpriteLoad(
      nullptr, [&log](engine::Sprite* s) { log.push_back(s ? "sprite" : "none"); }, [&log] { log.push_back("release"); });
  EXPECT_EQ(log, (std::vector<std::string>{"callback icon", "release", "none", "release"}));
}

// The release has to run exactly once even when the callback throws, and the exception must still
// reach the caller. Otherwise the bundle would stay held, or the failure would go unnoticed.
TEST(SpriteLoadCompletionTest, AFailingCallbackStillReleasesAndItsFailureIsPassedOn) {
  int releases = 0;
  EXPECT_THROW(QoUICommonResources::CompleteSpriteLoad(
                   nullptr, [](engine::Sprite*) { throw std::runtime_error("screen gone"); }, [&releases] { ++releases; }),
               std::runtime_error);
  EXPECT_EQ(releases, 1);
}

}  // namespace
