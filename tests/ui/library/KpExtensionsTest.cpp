/*
 * Covers the helper functions: scene object lookups, removal and placement, plus small conversions
 * for texts, numbers, lists and loosely typed dictionaries. The scene helpers run on a fixture
 * that can step frames, which matters because ordinary removal takes effect at the end of a frame.
 * The value helpers need no scene and use plain tests. Several checks pin down results that would
 * be easy to change by accident, such as how a 64-bit number is read as an int or what a null
 * argument returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "tests/ui/library/KpFixture.h"
#include "ui/library/BoolExtensions.h"
#include "ui/library/CharExtensions.h"
#include "ui/library/DictionaryExtensions.h"
#include "ui/library/Error.h"
#include "ui/library/IntExtensions.h"
#include "ui/library/ListExtensions.h"
#include "ui/library/SceneObjectExtensions.h"
#include "ui/library/ScriptComponentExtensions.h"
#include "ui/library/StringExtensions.h"

namespace {

namespace SO = Kp::Extensions::SceneObject;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class KpExtensionsTest : public kp_testing::KpTest {};

// Turns objects into names, so a failed comparison prints something readable and the order is
// checked too.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> names;
  for (auto* o : objects) names.push_back(o->Name());
  return names;
}

// Paths start at the topmost object, while lookups are relative to the object passed in. A null
// object gives an empty path or a null result. B is switched off before the lookup to show that
// the search also goes through inactive objects.
TEST_F(KpExtensionsTest, HierarchyPathsAndLookups) {
  SceneObject* a = engine::SceneObject::Create("A");
  SceneObject* b = engine::SceneObject::Create("B");
  SceneObject* c = engine::SceneObject::Create("C");
  b->GetTransform()->SetParent(a->GetTransform());
  c->GetTransform()->SetParent(b->GetTransform());
  EXPECT_EQ(SO::GetHierarcyPath(c), "A/B/C");
  EXPECT_EQ(SO::GetHierarcyPath(a), "A");
  EXPECT_EQ(SO::GetHierarcyPath(nullptr), "");
  b->SetActive(false);
  EXPECT_EQ(SO::FindObject(a, "B/C"), c);
  EXPECT_EQ(SO::FindObject(a, "B/D"), nullptr);
  EXPECT_EQ(SO::FindObject(nullptr, "B"), nullptr);
  EXPECT_EQ(SO::GetParent(c), b);
  EXPECT_EQ(SO::GetParent(a), nullptr);
  EXPECT_EQ(SO::GetRoot(c), a);
  EXPECT_EQ(SO::GetRoot(a), a);
}

// Descendants come depth first, a parent before its children, and the starting object is not
// listed. Without the inactive flag, a switched-off B takes B1 with it, though B1 itself was not
// switched off. For direct children the flag makes no difference, and B is listed either way.
TEST_F(KpExtensionsTest, GetChildrenLeavesOutInactiveSubtreesOnlyWhenWalkingDescendants) {
  SceneObject* root = MakeElement("Root");
  SceneObject* a = MakeElement("A", root);
  MakeElement("A1", a);
  SceneObject* b = MakeElement("B", root);
  MakeElement("B1", b);
  MakeElement("C", root);
  b->SetActive(false);
  EXPECT_EQ(Names(SO::GetChildren(root, true, false)), (std::vector<std::string>{"A", "A1", "C"}));
  EXPECT_EQ(Names(SO::GetChildren(root, true, true)), (std::vector<std::string>{"A", "A1", "B", "B1", "C"}));
  EXPECT_EQ(Names(SO::GetChildren(root, false, false)), (std::vector<std::string>{"A", "B", "C"}));
}

// Code running later in the same frame still sees the removed children and components, unless the
// immediate variant is used. Inactive children are removed as well.
TEST_F(KpExtensionsTest, RemovalIsDeferredToTheEndOfTheFrame) {
  SceneObject* root = MakeElement("Root");
  engine::Ref<SceneObject> child = MakeElement("Child", root);
  engine::Ref<SceneObject> hidden = MakeElement("Hidden", root);
  hidden->SetActive(false);
  SO::RemoveChildren(root, false);
  EXPECT_TRUE(child);
  Step();
  EXPECT_FALSE(child);
  EXPECT_FALSE(hidden);

  SO::GetSafeComponent<engine::Image>(root);
  // Asking again returns the existing component; a second image would make the count below 2.
  EXPECT_EQ(SO::GetSafeComponent<engine::Image>(root), root->GetComponent<engine::Image>());
  EXPECT_EQ(root->GetComponents<engine::Image>().size(), 1U);
  EXPECT_TRUE(SO::HasComponent<engine::Image>(root));
  SO::RemoveComponent<engine::Image>(root);
  EXPECT_TRUE(SO::HasComponent<engine::Image>(root));
  Step();
  EXPECT_FALSE(SO::HasComponent<engine::Image>(root));
  SO::GetSafeComponent<engine::Image>(root);
  SO::RemoveComponentImmediate<engine::Image>(root);
  EXPECT_FALSE(SO::HasComponent<engine::Image>(root));
  SO::RemoveComponent<engine::Image>(root);  // nothing to remove
}

// The nearest match wins: once Mid has an image, the one on Top is no longer returned. Reaching
// the top without a match, or starting from null, gives null.
TEST_F(KpExtensionsTest, FindInParentsWalksUpToTheTop) {
  SceneObject* top = MakeElement("Top");
  SceneObject* mid = MakeElement("Mid", top);
  SceneObject* leaf = MakeElement("Leaf", mid);
  EXPECT_EQ(SO::FindInParents<engine::Image>(leaf), nullptr);
  EXPECT_EQ(SO::FindInParents<engine::Image>(nullptr), nullptr);
  auto* image = top->AddComponent<engine::Image>();
  EXPECT_EQ(SO::FindInParents<engine::Image>(leaf), image);
  auto* near = mid->AddComponent<engine::Image>();
  EXPECT_EQ(SO::FindInParents<engine::Image>(leaf), near);
}

// The parent sits at x = 100. Keeping the world placement leaves x at 10, while keeping the local
// one moves the object along with its new parent to 100 + 10 = 110.
TEST_F(KpExtensionsTest, SetParentKeepsWorldOrLocalPlacement) {
  SceneObject* parent = MakeElement("Parent");
  parent->GetTransform()->SetLocalPosition(Vector3(100, 0, 0));
  SceneObject* kept = MakeElement("Kept");
  kept->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
  SO::SetParent(kept, parent, true);
  EXPECT_EQ(kept->GetTransform()->Position().x, 10);
  SceneObject* local = MakeElement("Local");
  local->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
  SO::SetParent(local, parent, false);
  EXPECT_EQ(local->GetTransform()->Position().x, 110);
}

// The position to convert is passed in and not read from the object. An object without a rect
// transform has no anchors, so its values come back unchanged.
TEST_F(KpExtensionsTest, AnchoredToLocalPositions) {
  SceneObject* plain = engine::SceneObject::Create("Plain");
  EXPECT_EQ(SO::CalcAnchoredPosToLocalPos(plain, 3, 4), Vector2(3, 4));
  SceneObject* parent = MakeElement("Parent", nullptr, Vector2(200, 100));
  SceneObject* child = MakeElement("Child", parent, Vector2(20, 20));
  auto* rect = child->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin(Vector2(0, 0));
  rect->SetAnchorMax(Vector2(0, 0));
  rect->SetAnchoredPosition(Vector2(0, 0));
  // Anchored at the parent's lower-left corner, (-100, -50) from its centre.
  EXPECT_EQ(SO::CalcAnchoredPosToLocalPos(child, 30, 40), Vector2(-70, -10));
  EXPECT_EQ(SO::CalcAnchoredPosToLocalPosX(child, 30), -70);
  EXPECT_EQ(SO::CalcAnchoredPosToLocalPosY(child, 40), -10);
}

// The component versions work on the object the component belongs to. A child that isn't found
// gives an invalid handle, so callers check IsValid before using it.
TEST_F(KpExtensionsTest, ScriptComponentHandles) {
  struct Screen : engine::Behaviour {};
  SceneObject* root = MakeElement("Root");
  MakeElement("Title", root);
  auto* screen = root->AddComponent<Screen>();
  EXPECT_EQ(Kp::Extensions::ScriptComponent::GetGUI(screen).GetSceneObject(), root);
  EXPECT_EQ(Kp::Extensions::ScriptComponent::GetGUI(screen, "Title").GetSceneObject()->Name(), "Title");
  EXPECT_FALSE(Kp::Extensions::ScriptComponent::GetGUI(screen, "Nothing").IsValid());
  EXPECT_EQ(Kp::Extensions::ScriptComponent::FindObject(screen, "Title"), SO::FindObject(root, "Title"));
}

// Colour helpers wrap the text in a tag and leave placeholders such as {0} for later formatting.
// The smallest int is listed because its magnitude, 2,147,483,648, does not fit in an int, so
// formatting must not simply negate it.
TEST(KpValueExtensionsTest, TextsNumbersAndFlags) {
  EXPECT_EQ(Kp::Extensions::String::Red("abc"), "<color=red>abc</color>");
  EXPECT_EQ(Kp::Extensions::String::Magenta("{0}"), "<color=magenta>{0}</color>");
  EXPECT_EQ(Kp::Extensions::String::Coloring("x", "#ff0000"), "<color=#ff0000>x</color>");
  const std::pair<int, const char*> numbers[] = {
      {1234567, "1,234,567"}, {-1000, "-1,000"}, {999, "999"}, {0, "0"}, {INT32_MIN, "-2,147,483,648"}};
  for (auto [n, want] : numbers) EXPECT_EQ(Kp::Extensions::Int::NumberFormat(n), want) << n;
  EXPECT_EQ(Kp::Extensions::Bool::ToInt(true), 1);
  EXPECT_EQ(Kp::Extensions::Bool::ToInt(false), 0);
  EXPECT_TRUE(Kp::Extensions::Char::IsAny(U'b', U"abc"));
  EXPECT_FALSE(Kp::Extensions::Char::IsAny(U'z', U"abc"));
  EXPECT_FALSE(Kp::Extensions::Char::IsAny(U'a', U""));
}

// The fixed seed makes the check that the order changed repeatable, since a shuffle may by chance
// return its input. Sorting the result back to the input shows that no element was lost or
// doubled.
TEST(KpValueExtensionsTest, ShuffleReturnsANewPermutation) {
  engine::Random::InitState(42);
  const std::vector<int> empty;
  EXPECT_TRUE(Kp::Extensions::List::Shuffle(empty).empty());
  EXPECT_EQ(Kp::Extensions::List::Shuffle(std::vector<int>{5}), std::vector<int>{5});
  std::vector<int> input(50);
  for (int i = 0; i < 50; ++i) input[i] = i;
  const std::vector<int> copy = input;
  std::vector<int> shuffled = Kp::Extensions::List::Shuffle(input);
  EXPECT_EQ(input, copy);
  EXPECT_NE(shuffled, input);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, input);
}

// Reading a stored 64-bit integer as int does not truncate it. The expected values are the low
// half XOR the high half: 7 ^ 0 = 7, -1 ^ -1 = 0, and 0x100000002 gives 2 ^ 1 = 3. A stored 32-bit
// value comes back as it is.
TEST(KpValueExtensionsTest, DictionaryReads) {
  // The message log is shared, so it is emptied first; otherwise earlier output would break the
  // check that nothing was logged.
  engine::Debug::ClearMessages();
  Kp::LooseDictionary dict;
  dict.Set("name", "abc");
  dict.Set("none", nullptr);
  dict.Set("flag", true);
  dict.Set("small", int32_t{-1});
  dict.Set("long7", int64_t{7});
  dict.Set("longMinus1", int64_t{-1});
  dict.Set("big", int64_t{0x100000002});
  namespace D = Kp::Extensions::Dictionary;

  EXPECT_TRUE(D::HasKeyAndNotNull(dict, "name", false));
  EXPECT_FALSE(D::HasKeyAndNotNull(dict, "none", true));
  EXPECT_TRUE(engine::Debug::Messages().empty());
  EXPECT_FALSE(D::HasKeyAndNotNull(dict, "missing", false));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Log, "[API] key missing is not exist."));

  EXPECT_EQ(D::Get<std::string>(dict, "name"), "abc");
  EXPECT_EQ(D::Get<std::optional<std::string>>(dict, "none"), std::nullopt);
  EXPECT_TRUE(D::Get<bool>(dict, "flag"));
  EXPECT_EQ(D::Get<int>(dict, "small"), -1);
  EXPECT_EQ(D::Get<int>(dict, "long7"), 7);
  EXPECT_EQ(D::Get<int>(dict, "longMinus1"), 0);
  EXPECT_EQ(D::Get<int>(dict, "big"), 3);
  // An integer read as float gives 0 and a log message, whereas a missing key, or text and flags
  // read as each other, throw.
  EXPECT_EQ(D::Get<float>(dict, "long7"), 0.0F);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Log, "その型は非対応"));

  EXPECT_THROW(D::Get<int>(dict, "missing"), std::logic_error);
  EXPECT_THROW(D::Get<bool>(dict, "name"), std::logic_error);
  EXPECT_THROW(D::Get<std::string>(dict, "flag"), std::logic_error);
}

// Integers from JSON are stored as 64-bit, so -1 reads as 0 here, just as longMinus1 does above. A
// top level that is not an object gives null.
TEST(KpValueExtensionsTest, DictionaryFromJsonReadsIntegersAsLong) {
  auto dict = Kp::LooseDictionary::FromJson(nlohmann::ordered_json::parse(R"({"b":-1,"a":"x","n":null,"o":{"k":[1,2.5]}})"));
  ASSERT_NE(dict, nullptr);
  ASSERT_EQ(dict->Count(), 4U);
  EXPECT_EQ(dict->Entries()[0].first, "b");  // insertion order
  EXPECT_EQ(Kp::Extensions::Dictionary::Get<int>(*dict, "b"), 0);
  EXPECT_FALSE(Kp::Extensions::Dictionary::HasKeyAndNotNull(*dict, "n", true));
  EXPECT_EQ(Kp::LooseDictionary::FromJson(nlohmann::json::array()), nullptr);
  nlohmann::json deep = nlohmann::json::object();
  // Each round wraps the value in another object. 300 levels are more than the conversion accepts,
  // and it returns null instead of a partly filled dictionary.
  for (int i = 0; i < 300; ++i) deep = nlohmann::json{{"k", deep}};
  EXPECT_EQ(Kp::LooseDictionary::FromJson(deep), nullptr);
}

// Placeholders are replaced when arguments are given; a message passed alone keeps its {0} as
// written.
TEST(KpErrorTest, ThrowRaisesTheLibrarysError) {
  EXPECT_THROW(Kp::Error::Throw(), Kp::KpException);
  try {
    Kp::Error::Throw("plain {0}");
  } catch (const Kp::KpException& e) {
    EXPECT_STREQ(e.what(), "plain {0}");
  }
  try {
    Kp::Error::Throw("item {0} of {1}", 3, "list");
  } catch (const Kp::KpException& e) {
    EXPECT_STREQ(e.what(), "item 3 of list");
  }
}

}  // namespace
