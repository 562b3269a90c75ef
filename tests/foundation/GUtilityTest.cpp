/*
 * Checks the GUtility helpers for searching and parenting transforms, Unix time, colour text and
 * swapping. The transform tests build small trees with Child and expect a depth-first,
 * parent-before-children search. The time tests install a ManualDeviceClock first, because the
 * conversion to and from local time depends on the device's offset from UTC. Failed searches give
 * null and unreadable colours give transparent black, so neither is reported by an exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "foundation/transform/GUtility.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using Utility::GUtility;

SceneObject* Child(SceneObject* parent, const char* name) {
  SceneObject* child = SceneObject::Create(name);
  // Passing false keeps the child's local pose instead of its world pose.
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

class GUtilityTest : public engine::testing::EngineTest {};

TEST_F(GUtilityTest, SearchTransformIsDepthFirstAndCaseSensitive) {
  SceneObject* root = SceneObject::Create("joint_Root");
  SceneObject* jointHead = Child(root, "joint_Head");
  SceneObject* head = Child(root, "head");
  Transform* r = root->GetTransform();
  // joint_Head is visited first but has a capital H, so the search goes on to its sibling.
  EXPECT_EQ(GUtility::SearchTransform(r, "head", false), head->GetTransform());
  EXPECT_EQ(GUtility::SearchTransform(r, "Head", false), jointHead->GetTransform());
  EXPECT_EQ(GUtility::SearchTransform(r, "", false), r) << "every name contains the empty text";
  EXPECT_EQ(GUtility::SearchTransform(r, "joint", false), r);
  // With the last argument true the whole name has to match; joint_Hea is only a part of
  // joint_Head.
  EXPECT_EQ(GUtility::SearchTransform(r, "joint_Hea", true), nullptr);
  EXPECT_EQ(GUtility::SearchTransform(r, "joint_Head", true), jointHead->GetTransform());
  EXPECT_EQ(GUtility::SearchTransform(nullptr, "head", false), nullptr);
}

TEST_F(GUtilityTest, SearchTransformFinishesASubtreeBeforeTheNextSiblingAndSeesInactiveNodes) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* arm = Child(root, "arm");
  SceneObject* hand = Child(arm, "hand_L");
  // hand_R is nearer to the root than hand_L, so a breadth-first search would find it first.
  // Depth-first, the subtree of arm is finished before it is reached.
  Child(root, "hand_R");
  arm->SetActive(false);
  EXPECT_EQ(GUtility::SearchTransform(root->GetTransform(), "hand", false), hand->GetTransform());
}

TEST_F(GUtilityTest, SetParentZeroTransformResetsTheLocalPose) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetLocalPosition({5, 5, 5});
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  SceneObject* item = SceneObject::Create("item");
  item->GetTransform()->SetLocalPosition({1, 2, 3});
  item->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  item->GetTransform()->SetLocalScale({3, 3, 3});
  GUtility::SetParentZeroTransform(item->GetTransform(), parent->GetTransform());
  EXPECT_EQ(item->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(item->GetTransform()->LocalPosition(), engine::Vector3::zero);
  EXPECT_EQ(item->GetTransform()->LocalRotation(), engine::Quaternion::identity);
  EXPECT_EQ(item->GetTransform()->LocalScale(), engine::Vector3::one);
  // The local position is zero, so the parent's scale of 2 has nothing to stretch and the item
  // sits exactly at the parent's (5, 5, 5).
  EXPECT_EQ(item->GetTransform()->Position(), (engine::Vector3{5, 5, 5}));
}

TEST_F(GUtilityTest, UnixTimeUsesTheDeviceWallClock) {
  // The offset is in minutes: 540 puts the device nine hours ahead of UTC, hence 09:00 at second 0
  // below.
  platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>(platform::DateTime::UnixEpoch(), 540));
  EXPECT_EQ(GUtility::UNIX_EPOCH, platform::DateTime::FromUnixSeconds(0));

  const platform::DateTime local = GUtility::FromUnixTime(0);
  EXPECT_EQ(local.Kind(), platform::DateTimeKind::Local);
  EXPECT_EQ(local.ToIso8601(), "1970-01-01T09:00:00+09:00");

  // Negative seconds are times before 1970; the last value is 365 days before the epoch.
  for (int64_t seconds : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{1700000000}, int64_t{-86400 * 365}})
    EXPECT_EQ(GUtility::ToUnixTime(GUtility::FromUnixTime(seconds)), seconds) << seconds;

  // Seconds beyond the dates there are give the first or the last one.
  EXPECT_EQ(GUtility::FromUnixTime(INT64_MAX).Year(), 9999);
  EXPECT_EQ(GUtility::FromUnixTime(INT64_MIN).Year(), 1);

  // An unspecified time is read as the device's wall clock, a UTC one as it is.
  const auto wall = platform::DateTime::FromParts(1970, 1, 1, 9, 0, 0);
  ASSERT_TRUE(wall);
  // 09:00 on the wall less the nine-hour offset is midnight UTC, second 0.
  EXPECT_EQ(GUtility::ToUnixTime(*wall), 0);
  const auto utc = platform::DateTime::FromParts(1970, 1, 1, 9, 0, 0, 0, platform::DateTimeKind::Utc);
  // The same clock reading marked as UTC gets no offset, so it is nine hours after the epoch,
  // 32400 seconds.
  EXPECT_EQ(GUtility::ToUnixTime(*utc), 9 * 3600);
}

TEST_F(GUtilityTest, ToUnixTimeTruncatesTowardZero) {
  platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>());
  const platform::DateTime epoch = platform::DateTime::UnixEpoch();
  const int64_t halfSecond = platform::DateTime::kTicksPerSecond / 2;
  // Three half seconds are 1.5 s and give 1. The mirrored case below, -1.5 s, gives -1, where
  // rounding down would give -2.
  EXPECT_EQ(GUtility::ToUnixTime(platform::DateTime(epoch.Ticks() + 3 * halfSecond, platform::DateTimeKind::Utc)), 1);
  EXPECT_EQ(GUtility::ToUnixTime(platform::DateTime(epoch.Ticks() - 3 * halfSecond, platform::DateTimeKind::Utc)), -1);
}

TEST_F(GUtilityTest, ParseHtmlStringGivesTransparentBlackForTextThatDoesNotParse) {
  const engine::Color halfRed = GUtility::ParseHtmlString("#FF000080");
  EXPECT_FLOAT_EQ(halfRed.r, 1.0f);
  EXPECT_FLOAT_EQ(halfRed.g, 0.0f);
  EXPECT_FLOAT_EQ(halfRed.b, 0.0f);
  // The last two digits are alpha: hexadecimal 80 is 128 of 255.
  EXPECT_FLOAT_EQ(halfRed.a, 128.0f / 255.0f);

  EXPECT_EQ(GUtility::ParseHtmlString("red"), engine::Color::red);
  EXPECT_EQ(GUtility::ParseHtmlString("#0F0"), engine::Color::green);
  // These fail for different reasons: hex digits without the #, an unknown name, no text, too few
  // digits, and characters that are not hex digits.
  for (const char* text : {"FF0000", "nocolour", "", "#12", "#GGGGGG"}) {
    const engine::Color parsed = GUtility::ParseHtmlString(text);
    EXPECT_EQ(parsed, engine::Color(0, 0, 0, 0)) << text;
    EXPECT_FLOAT_EQ(parsed.a, 0.0f) << text;
  }
}

TEST_F(GUtilityTest, SwapExchangesValues) {
  std::string a = "left";
  std::string b = "right";
  GUtility::Swap(a, b);
  EXPECT_EQ(a, "right");
  EXPECT_EQ(b, "left");
}

}  // namespace
