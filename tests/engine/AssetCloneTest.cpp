/*
 * Checks that CloneAsset makes an independent object of the original's dynamic type, with its
 * described fields copied and "(Clone)" added to its name. The types here supply what cloning
 * works from: DescribeFields names the members to copy, and a TypeRegistration makes the type
 * known. A type without registration yields null and an error message. Scene objects copied with
 * Instantiate are held to the same naming rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <utility>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

class Tune : public engine::Object {
 public:
  float tempo = 1;
  std::vector<int> notes;
  engine::Ref<engine::Object> cover;
  int scratch = 0;  // not serialized
  // Only members named here reach a copy; scratch is missing from the list, so a copy has its
  // initial 0.
  static void DescribeFields(auto& f) {
    f.Field("tempo", &Tune::tempo);
    f.Field("notes", &Tune::notes);
    f.Field("cover", &Tune::cover);
  }
};

class LoudTune : public Tune {
 public:
  int volume = 5;
  static void DescribeFields(auto& f) {
    // The base fields must be described explicitly. Without this call a LoudTune copy would get
    // its volume but keep the initial tempo, notes and cover.
    Tune::DescribeFields(f);
    f.Field("volume", &LoudTune::volume);
  }
};

// Has no registration below, which is what makes cloning it fail.
class Unregistered : public engine::Object {};

// Made with a name of its own, which a copy's name replaces.
class PresetTune : public engine::Object {
 public:
  PresetTune() : engine::Object("a preset named as it is made") {}
  int bars = 4;
  static void DescribeFields(auto& f) { f.Field("bars", &PresetTune::bars); }
};

// Namespace-scope constants, constructed before the tests run, so the three types are registered
// by the time one is cloned.
const engine::TypeRegistration<Tune> tuneType;
const engine::TypeRegistration<LoudTune> loudType;
const engine::TypeRegistration<PresetTune> presetType;

// Many kinds of one shape, told apart by their type and the value they carry.
template <int N>
class Kind : public engine::Object {
 public:
  // A copy of the right type whose field was not copied shows -1, distinct from the -2 that
  // ValueAsKind gives for a wrong type.
  int value = -1;
  static void DescribeFields(auto& f) { f.Field("value", &Kind::value); }
};

// Registers the kinds, then creates them in sequence order and gives kind N the value N * 3. The
// sequence must count up from 0, because the downcast relies on kinds[N] being a Kind<N>.
template <int... N>
std::vector<std::unique_ptr<engine::Object>> OneOfEachKind(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<engine::Object>> kinds;
  (engine::TypeRegistry::Of<Kind<N>>(), ...);
  (kinds.push_back(std::make_unique<Kind<N>>()), ...);
  (static_cast<void>(static_cast<Kind<N>&>(*kinds[N]).value = N * 3), ...);
  return kinds;
}

// The value an object of Kind<n> carries; -2 when it is of another type.
template <int... N>
int ValueAsKind(const engine::Object& object, int n, std::integer_sequence<int, N...>) {
  int value = -2;
  // The fold stops at the first kind that matches both the number and the exact type. The trailing
  // "true" keeps the result independent of the value read: kind 0 carries 0, which would otherwise
  // count as no match.
  static_cast<void>(((N == n && typeid(object) == typeid(Kind<N>) &&
                      (value = static_cast<const Kind<N>&>(object).value, true)) ||
                     ...));
  return value;
}

using AssetCloneTest = engine::testing::EngineTest;

TEST_F(AssetCloneTest, ACloneIsAPrivateCopyOfTheSerializedFieldsOfTheDynamicType) {
  // Owned by the test for its whole length, so the object both tunes refer to is still alive when
  // the references are compared.
  auto cover = std::make_unique<Tune>();
  LoudTune original;
  original.SetName("theme");
  original.tempo = 2;
  original.notes = {1, 2};
  original.cover = cover.get();
  original.volume = 9;
  original.scratch = 7;
  // CloneAsset sees only a Tune here, so it has to find LoudTune from the object itself.
  const Tune& asBase = original;

  std::unique_ptr<Tune> copy = engine::CloneAsset(asBase);
  ASSERT_TRUE(copy);
  auto* loud = dynamic_cast<LoudTune*>(copy.get());
  ASSERT_NE(loud, nullptr) << "the copy has the original's own type";
  EXPECT_EQ(loud->Name(), "theme(Clone)");
  EXPECT_EQ(loud->tempo, 2);
  EXPECT_EQ(loud->volume, 9);
  EXPECT_EQ(loud->notes, (std::vector<int>{1, 2}));
  EXPECT_EQ(loud->cover.Get(), cover.get()) << "references still name what the original names";
  EXPECT_EQ(loud->scratch, 0);

  loud->notes.push_back(3);
  loud->tempo = 4;
  EXPECT_EQ(original.notes, (std::vector<int>{1, 2})) << "the copy is private";
  EXPECT_EQ(original.tempo, 2);
}

// A copy's name is the original's at the time of the copy plus "(Clone)", for names that
// fit in place and names that do not; it is the copy's own from then on, whichever is renamed.
TEST_F(AssetCloneTest, ACopyIsNamedAfterTheOriginalAtTheTimeAndKeepsItsOwnName) {
  // The last name is built with an explicit length of 10, which keeps the zero byte inside it; the
  // mark must follow all ten bytes, not the first three.
  const std::string names[] = {"", "a", "12345678", "123456789", "a state asset with a long name", "\xc3\xa9t\xc3\xa9",
                               std::string("nul\0inside", 10)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Tune asset;
    asset.SetName(name);
    engine::SceneObject* object = engine::SceneObject::Create(name);

    std::unique_ptr<Tune> assetCopy = engine::CloneAsset(asset);
    engine::SceneObject* objectCopy = engine::Instantiate(object);
    ASSERT_TRUE(assetCopy);
    ASSERT_NE(objectCopy, nullptr);
    EXPECT_EQ(assetCopy->Name(), name + "(Clone)");
    EXPECT_EQ(objectCopy->Name(), name + "(Clone)");

    asset.SetName("renamed");
    object->SetName("renamed");
    EXPECT_EQ(assetCopy->Name(), name + "(Clone)");
    EXPECT_EQ(objectCopy->Name(), name + "(Clone)");

    // Taken before assetCopy is renamed, so it builds on the name that already has one mark and
    // ends up with two.
    std::unique_ptr<Tune> copyOfCopy = engine::CloneAsset(*assetCopy);
    EXPECT_EQ(copyOfCopy->Name(), name + "(Clone)(Clone)");
    assetCopy->SetName("own");
    objectCopy->SetName("own");
    EXPECT_EQ(assetCopy->Name(), "own");
    EXPECT_EQ(objectCopy->Name(), "own");
    EXPECT_EQ(copyOfCopy->Name(), name + "(Clone)(Clone)");
    EXPECT_EQ(asset.Name(), "renamed");
    EXPECT_EQ(object->Name(), "renamed");
  }
}

TEST_F(AssetCloneTest, ACopyOfATypeNamedAsItIsMadeTakesOnlyTheOriginalsNamePlusCloneMark) {
  const std::string names[] = {"", "b", "a preset renamed to something longer than it was"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    PresetTune original;
    original.SetName(name);
    original.bars = 8;
    std::unique_ptr<PresetTune> copy = engine::CloneAsset(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), name + "(Clone)");
    EXPECT_EQ(copy->bars, 8);
  }
  PresetTune unnamed;
  // The original still has its constructor's name, and the copy must show that name once with one
  // mark.
  EXPECT_EQ(engine::CloneAsset(unnamed)->Name(), "a preset named as it is made(Clone)");
}

// More kinds than the remembered types can hold side by side, cloned in turn and in other
// orders: each copy is of its original's own type, with its fields.
TEST_F(AssetCloneTest, ManyKindsClonedInAnyOrderEachCopyTheirOwnType) {
  using Kinds = std::make_integer_sequence<int, 96>;
  std::vector<std::unique_ptr<engine::Object>> originals = OneOfEachKind(Kinds{});
  const int count = static_cast<int>(originals.size());
  for (int round = 0; round < 4; ++round)
    for (int i = 0; i < count; ++i) {
      // Even rounds advance by 7, which shares no factor with 96, so each kind comes up once:
      // round 0 goes 0, 7, 14 and wraps from 91 to 2. Odd rounds run from 95 down to 0.
      const int n = round % 2 == 0 ? (i * 7 + round) % count : count - 1 - i;
      SCOPED_TRACE(testing::Message() << "round " << round << " kind " << n);
      std::unique_ptr<engine::Object> copy = engine::CloneAsset(*originals[n]);
      ASSERT_TRUE(copy);
      EXPECT_EQ(ValueAsKind(*copy, n, Kinds{}), n * 3);
    }
}

TEST_F(AssetCloneTest, FreeingACloneDestroysItAtOnce) {
  Tune original;
  std::unique_ptr<Tune> copy = engine::CloneAsset(original);
  engine::Ref<Tune> ref(copy.get());
  EXPECT_TRUE(ref);
  // No frame step follows: the reference must turn false as soon as the owner releases the copy.
  copy.reset();
  EXPECT_FALSE(ref);
}

TEST_F(AssetCloneTest, AnUnregisteredTypeGivesNullAndALogLine) {
  Unregistered original;
  // Clears earlier messages so that the error found below can only come from this clone.
  engine::Debug::ClearMessages();
  EXPECT_EQ(engine::CloneAsset(static_cast<const engine::Object&>(original)), nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "cannot be cloned"));
}

}  // namespace
