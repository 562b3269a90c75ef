/*
 * Reads registered fields from JSON by name and writes them back, for records nested in records,
 * lists of records and references to objects. The type registry finds a field by name, and its
 * reader fills the member, turning reference values into objects through a resolver passed in.
 * Writing takes the opposite callback, from object to JSON, and the result must read back to the
 * same value. A last test clones an object and checks that its records are copies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/RecordList.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"
#include "engine/math/MathJson.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

struct Lens : engine::RecordField<Lens> {
  float focus = 35;
  Vector3 offset{0, 1, 0};
  // Taking self as auto& lets the same list of fields serve a const record being written and a
  // mutable one being read.
  static void VisitFields(auto& self, auto&& field) {
    field("focus", self.focus);
    field("offset", self.offset);
  }
};

class Palette : public engine::Object {
 public:
  int hue = 3;
  static void DescribeFields(auto& f) { f.Field("hue", &Palette::hue); }
};

struct Shot : engine::RecordField<Shot> {
  std::string label = "shot";
  Lens lens;
  engine::Ref<Palette> palette;
  static void VisitFields(auto& self, auto&& field) {
    field("label", self.label);
    field("lens", self.lens);
    field("palette", self.palette);
  }
};

class Reel : public engine::Object {
 public:
  Lens main;
  engine::RecordList<Shot> shots;
  static void DescribeFields(auto& f) {
    f.Field("main", &Reel::main);
    f.Field("shots", &Reel::shots);
  }
};

// Built before main runs, so the registry knows both types by the time a test asks for them.
const engine::TypeRegistration<Palette> paletteType;
const engine::TypeRegistration<Reel> reelType;

class RecordFieldTest : public engine::testing::EngineTest {};

TEST_F(RecordFieldTest, NestedRecordsAndListsReadByNameKeepingDefaultsAndResolveReferences) {
  Palette warm;
  const auto& type = engine::TypeRegistry::Of<Reel>();
  // Knows one name; for anything else it yields null, which makes the read of that reference fail.
  engine::ReferenceResolver resolve = [&](const nlohmann::json& ref) -> engine::Object* {
    return ref == "warm" ? &warm : nullptr;
  };
  Reel reel;
  EXPECT_TRUE(type.FindField("main")->read(reel, nlohmann::json::parse(R"({"focus": 50})"), resolve));
  EXPECT_EQ(reel.main.focus, 50);
  EXPECT_EQ(reel.main.offset, Vector3(0, 1, 0)) << "left out: the record's default";

  // The second element is an empty object, so it still adds a shot, made of defaults and a null
  // reference.
  EXPECT_TRUE(type.FindField("shots")->read(
      reel, nlohmann::json::parse(R"([{"label": "a", "lens": {"offset": [1, 2, 3]}, "palette": "warm"}, {}])"), resolve));
  ASSERT_EQ(reel.shots.size(), 2U);
  EXPECT_EQ(reel.shots[0].lens.offset, Vector3(1, 2, 3));
  EXPECT_EQ(reel.shots[0].lens.focus, 35);
  EXPECT_EQ(reel.shots[0].palette.Get(), &warm);
  EXPECT_EQ(reel.shots[1].label, "shot");
  EXPECT_FALSE(reel.shots[1].palette);

  Reel bad;
  // Three ways to fail: text where a number belongs, an array where a record belongs, and a name
  // the resolver does not know.
  EXPECT_FALSE(type.FindField("main")->read(bad, nlohmann::json::parse(R"({"focus": "far"})"), resolve));
  EXPECT_FALSE(type.FindField("main")->read(bad, nlohmann::json::parse("[1]"), resolve));
  EXPECT_FALSE(type.FindField("shots")->read(bad, nlohmann::json::parse(R"([{"palette": "cold"}])"), resolve))
      << "a reference to nothing";

  // Written back in the same form.
  reel.shots[0].palette = &warm;
  engine::ReferenceWriter write = [&](const engine::Object* o) { return nlohmann::json(o == &warm ? "warm" : "?"); };
  const nlohmann::json shots = reel.shots.WriteField(write);
  EXPECT_EQ(shots[0]["palette"], "warm");
  EXPECT_EQ(shots[0]["lens"]["offset"], nlohmann::json::parse("[1, 2, 3]"));
  // Compares the JSON of a second write, which covers every field of both shots without naming
  // them.
  Reel again;
  EXPECT_TRUE(type.FindField("shots")->read(again, shots, resolve));
  EXPECT_EQ(again.shots.WriteField(write), shots);
}

TEST_F(RecordFieldTest, AClonedAssetOwnsItsNestedRecords) {
  Reel reel;
  reel.main.focus = 10;
  reel.shots.push_back(Shot{});
  std::unique_ptr<Reel> copy = engine::CloneAsset(reel);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->main.focus, 10);
  // Changing the copy must not show in the source, as it would if the list were shared.
  copy->shots[0].label = "changed";
  EXPECT_EQ(reel.shots[0].label, "shot");
}

}  // namespace
