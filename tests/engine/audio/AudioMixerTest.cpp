/*
 * Checks how a mixer builds its tree of groups from slash-separated paths, searches it, and is
 * read from an asset file. The first tests work on a mixer in memory, where adding a path also
 * makes its missing parents. The asset tests write files into a temporary resource root and load
 * them by name, ending with a template whose source must point into the same mixer that a direct
 * load returns.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;

// Keeps the order of the groups, so comparisons cover order as well as content, and a failure
// prints paths, not pointers.
std::vector<std::string> Paths(const std::vector<AudioMixerGroup*>& groups) {
  std::vector<std::string> out;
  for (auto* g : groups) out.push_back(g->Path());
  return out;
}

TEST(AudioMixerTest, GroupsAreFoundByPathAndBelowIt) {
  AudioMixer mixer("Mix");
  // Makes Master and Master/BGM on the way. With the two groups added below, that comes to the
  // five found by the empty path.
  mixer.AddGroup("Master/BGM/Movie");
  mixer.AddGroup("Master/BGMX");
  mixer.AddGroup("Master/SE");
  // Master/BGMX begins with the same letters but isn't below Master/BGM, so matching has to go by
  // whole path parts.
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("Master/BGM")),
            (std::vector<std::string>{"Master/BGM", "Master/BGM/Movie"}));
  EXPECT_EQ(mixer.FindMatchingGroups("").size(), 5u);
  EXPECT_TRUE(mixer.FindMatchingGroups("Master/Voice").empty());
  EXPECT_EQ(mixer.OutputAudioMixerGroup()->Path(), "Master");
  EXPECT_EQ(mixer.FindGroup("Master/BGM/Movie")->Parent(), mixer.FindGroup("Master/BGM"));
  EXPECT_EQ(mixer.AddGroup("Master/SE"), mixer.FindGroup("Master/SE"));  // no second one
}

TEST(AudioMixerTest, RefusesEmptyPartsAndASecondRoot) {
  AudioMixer mixer("Mix");
  mixer.AddGroup("Master");
  for (const char* path : {"", "Other", "Master//BGM", "Master/", "/Master"})
    EXPECT_EQ(mixer.AddGroup(path), nullptr) << path;
  // Still only Master: a refused path leaves no group behind, not even for its valid first part.
  EXPECT_EQ(mixer.GroupCount(), 1u);
}

class AudioMixerAssetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = engine::Resources::Root();
    engine::Resources::SetRoot(tmp_.Path().string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(saved_);
    EngineTest::TearDown();
  }
  test_support::TempFolder tmp_;
  std::string saved_;
};

TEST_F(AudioMixerAssetTest, ReadsGroupsWithVolumesSkippingEntriesOutOfOrder) {
  // In an asset a parent must come before its child: Master/SE/Loud is dropped because Master/SE
  // follows it. The path 3 isn't text, and the second Master/BGM doesn't reset the volume of 0.25.
  test_support::WriteText(tmp_.Path() / "Mix.asset", R"({"type": "engine.AudioMixer", "fields": {"groups": [
      {"path": "Master"}, {"path": "Master/BGM", "volume": 0.25}, {"path": "Master/SE/Loud"},
      {"path": 3}, {"path": "Master/BGM"}, {"path": "Master/SE"}]}})");
  auto mixer = engine::Resources::Load<AudioMixer>("Mix");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(Paths(mixer->FindMatchingGroups("")), (std::vector<std::string>{"Master", "Master/BGM", "Master/SE"}));
  EXPECT_FLOAT_EQ(mixer->FindGroup("Master/BGM")->Volume(), 0.25f);
}

TEST_F(AudioMixerAssetTest, TemplateRoutesItsSourceToAGroupOfTheMixerAsset) {
  test_support::WriteText(
      tmp_.Path() / "Mix.asset",
      R"({"type": "engine.AudioMixer", "fields": {"groups": [{"path": "Master"}, {"path": "Master/SE"}]}})");
  test_support::WriteText(tmp_.Path() / "Speaker.prefab",
                          R"({"name": "Speaker", "components": [{"type": "engine.AudioSource",
      "fields": {"loop": true, "volume": 0.5, "outputAudioMixerGroup":
        {"asset": "Mix", "kind": "data", "type": "engine.AudioMixer", "group": "Master/SE"}}}]})");
  engine::SceneObject* templ = engine::Templates::Get("Speaker");
  ASSERT_NE(templ, nullptr);
  engine::SceneObject* copy = engine::Instantiate(templ);
  auto* source = copy->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  auto mixer = engine::Resources::Load<AudioMixer>("Mix");
  // Compares pointers, so it holds only if the template's reference and this load reach the same
  // mixer object, and if the copied source keeps the group itself.
  EXPECT_EQ(source->OutputAudioMixerGroup(), mixer->FindGroup("Master/SE"));
}

}  // namespace
