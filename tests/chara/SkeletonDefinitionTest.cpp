/*
 * Reads text that maps role keys to bone names and checks the role getters, the spine chain and
 * the list of bones. The text is first turned into an ordered dictionary, in which a repeated key
 * keeps its place but takes the later value. A role without a line reads as an empty name, while
 * empty text or a missing default file gives no definition at all.
 */
#include "chara/dynamics/SkeletonDefinition.h"

#include <gtest/gtest.h>

#include "chara/dynamics/GamePaths.h"
#include "engine/Application.h"
#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::SkeletonDefinition;
using Names = std::vector<std::string>;

// Varies the form on purpose: blanks, a tab, extra pieces on the Neck line, CRLF ends on the spine
// lines, and a final key that is no role.
constexpr const char* kDefinition =
    "Hips hip\n"
    "LeftUpLeg\tl_thigh\n"
    "LeftLeg l_knee\n"
    "LeftFoot l_foot\n"
    "RightUpLeg r_thigh\n"
    "RightLeg r_knee\n"
    "RightFoot r_foot\n"
    "LeftShoulder l_clav\n"
    "LeftArm l_arm\n"
    "LeftForeArm l_elbow\n"
    "LeftHand l_hand\n"
    "RightShoulder r_clav\n"
    "RightArm r_arm\n"
    "RightForeArm r_elbow\n"
    "RightHand r_hand\n"
    "Neck neck extra pieces ignored\n"
    "Head head\n"
    "Spine spine_a\r\n"
    "Spine1 spine_b\r\n"
    "Spine2 spine_c\r\n"
    "Tail tail_0\n";

TEST(SkeletonDefinition, ReadsEveryRole) {
  const auto def = SkeletonDefinition::LoadFromConfiguration(kDefinition);
  ASSERT_TRUE(def.has_value());
  // Keys and getters are easy to mix up: LeftUpLeg gives the upper leg and LeftLeg the lower,
  // LeftArm the upper arm and LeftForeArm the lower.
  const std::pair<std::string, std::string> roles[] = {
      {def->HipBone(), "hip"},         {def->LeftUpperLeg(), "l_thigh"}, {def->LeftLowerLeg(), "l_knee"},
      {def->LeftFoot(), "l_foot"},     {def->RightUpperLeg(), "r_thigh"}, {def->RightLowerLeg(), "r_knee"},
      {def->RightFoot(), "r_foot"},    {def->LeftShoulder(), "l_clav"},  {def->LeftUpperArm(), "l_arm"},
      {def->LeftLowerArm(), "l_elbow"}, {def->LeftHand(), "l_hand"},     {def->RightShoulder(), "r_clav"},
      {def->RightUpperArm(), "r_arm"}, {def->RightLowerArm(), "r_elbow"}, {def->RightHand(), "r_hand"},
      {def->Neck(), "neck"},           {def->Head(), "head"},
  };
  for (const auto& [got, want] : roles) EXPECT_EQ(got, want);
  EXPECT_EQ(def->SpineBones(), (Names{"spine_a", "spine_b", "spine_c"}));
  EXPECT_EQ(def->BottomSpine(), "spine_a");
  EXPECT_EQ(def->TopSpine(), "spine_c");
  // 17 single roles, three spine bones and Tail, in the order of the lines.
  ASSERT_EQ(def->AllBones().size(), 21u);
  EXPECT_EQ(def->AllBones().front(), "hip");
  EXPECT_EQ(def->AllBones().back(), "tail_0");  // not a role, listed all the same
}

TEST(SkeletonDefinition, Spine) {
  // The spine is followed key by key and ends at the first gap, so Spine2 is not reached without
  // Spine1.
  const auto gap = SkeletonDefinition::LoadFromConfiguration("Spine s0\nSpine2 s2\n");
  ASSERT_TRUE(gap.has_value());
  EXPECT_EQ(gap->SpineBones(), (Names{"s0"}));

  const auto none = SkeletonDefinition::LoadFromConfiguration("Head h\n");
  ASSERT_TRUE(none.has_value());
  // The count is 1 even with no spine line, so it cannot tell whether a spine was defined. The
  // empty names can.
  EXPECT_EQ(none->SpineBoneCount(), 1);
  EXPECT_EQ(none->BottomSpine(), "");
  EXPECT_EQ(none->TopSpine(), "");
  EXPECT_EQ(none->HipBone(), "");
}

TEST(SkeletonDefinition, SeparatorsAndRepeats) {
  // Two blanks in a row leave an empty second piece. It is taken as the value, so head_bone is
  // ignored as an extra piece and no bone is listed.
  const auto twoBlanks = SkeletonDefinition::LoadFromConfiguration("Head  head_bone\n");
  ASSERT_TRUE(twoBlanks.has_value());
  EXPECT_EQ(twoBlanks->Head(), "");
  EXPECT_TRUE(twoBlanks->AllBones().empty());

  // Blanks around a line are trimmed, and Neck without a value adds nothing to the bone list.
  const auto tab = SkeletonDefinition::LoadFromConfiguration("  Head\thead_bone  \nNeck\nHead head_2\nHips hip\n");
  ASSERT_TRUE(tab.has_value());
  EXPECT_EQ(tab->Head(), "head_2");  // the later line wins, in the place the key first took
  EXPECT_EQ(tab->Neck(), "");
  EXPECT_EQ(tab->AllBones(), (Names{"head_2", "hip"}));

  EXPECT_FALSE(SkeletonDefinition::LoadFromConfiguration("").has_value());
}

TEST(SkeletonDefinition, Dictionary) {
  const auto dictionary = SkeletonDefinition::BuildDictionaryFromConfiguration("A a\nB b\n");
  EXPECT_EQ(SkeletonDefinition::GetDictionaryItem(dictionary, "B", "?"), "b");
  EXPECT_EQ(SkeletonDefinition::GetDictionaryItem(dictionary, "C", "?"), "?");
}

TEST(SkeletonDefinition, DefaultFileInTheKitFolder) {
  test_support::TempFolder project;
  // The data path is shared by the whole process. It is put back before the first ASSERT below,
  // because a failed ASSERT leaves the test at once and would hand the scratch path to later
  // tests.
  const std::string previous = engine::Application::DataPath();
  engine::Application::SetDataPath((project.Path() / "Assets").string());
  EXPECT_FALSE(SkeletonDefinition::LoadDefaultSkeleton().has_value());
  test_support::WriteText(project.Path() / "Assets" / std::string(Corvel::GamePaths::SkeletonConfigurationDirectory) /
                              "SkeletonDefinition.txt",
                          "Head head\nSpine s\n");
  const auto def = SkeletonDefinition::LoadDefaultSkeleton();
  engine::Application::SetDataPath(previous);
  ASSERT_TRUE(def.has_value());
  EXPECT_EQ(def->Head(), "head");
  EXPECT_EQ(def->AllBones(), (Names{"head", "s"}));
}

}  // namespace
