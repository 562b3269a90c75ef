/*
 * Checks how a key text is split into name, tag, layer and index, and which scene objects such a
 * key finds. Create only parses; the static finds take the text itself, parse it and search the
 * objects the test has made, logging an error when the text is malformed. Party tags are answered
 * by a service that one test installs halfway through.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/TagManager.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/IPartyCharacters.h"
#include "sequencer/SceneObjectFindKey.h"
#include "tests/support/EngineTest.h"

namespace sequencer {
namespace {

class SceneObjectFindKeyTest : public engine::testing::EngineTest {
 protected:
  // The tag has to be registered with TagManager first, as the caller below does for Enemy.
  static engine::SceneObject* Tagged(const std::string& name, const std::string& tag, int layer) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetTag(tag);
    o->SetLayer(layer);
    return o;
  }
};

TEST_F(SceneObjectFindKeyTest, KeyTextsParseIntoTheirFields) {
  struct Case {
    const char* text;
    std::string name, tag;
    int layer, index;
  };
  // A bare word is a name, and -1 means that no layer or index was given. Spaces around an entry
  // are dropped but those after its colon stay, the last of two equal fields wins, and entries
  // with an unknown field or a second colon count for nothing. Brackets need text before them:
  // tag:[3] is a tag called [3].
  const std::vector<Case> cases{
      {"self", "self", "", -1, -1},
      {"name:self", "self", "", -1, -1},
      {"tag:Enemy[2]", "", "Enemy", -1, 2},
      {"tag:Enemy, layer:8", "", "Enemy", 8, -1},
      {"a:b:c", "", "", -1, -1},
      {"size:3", "", "", -1, -1},
      {"tag: Enemy", "", " Enemy", -1, -1},
      {"  name:Stage/Light  ,, tag:x", "Stage/Light", "x", -1, -1},
      {"name:a, name:b", "b", "", -1, -1},
      {"layerName:UI", "", "", 5, -1},
      {"layerName:Nowhere", "", "", -1, -1},
      {"Name:x", "", "", -1, -1},
      {"tag:[3]", "", "[3]", -1, -1},
      {"layer:8[1]", "", "", 8, 1},
      {"layer:-2", "", "", -2, -1},
  };
  for (const Case& c : cases) {
    auto key = SceneObjectFindKey::Create(c.text);
    ASSERT_TRUE(key) << c.text;
    EXPECT_EQ(key->name, c.name) << c.text;
    EXPECT_EQ(key->tag, c.tag) << c.text;
    EXPECT_EQ(key->layer, c.layer) << c.text;
    EXPECT_EQ(key->index, c.index) << c.text;
  }
  EXPECT_EQ(SceneObjectFindKey::Create("tag:Enemy[2], layer:8")->ToString(),
            "SceneObjectFindKey (name=, tag=Enemy, layer=8, index=2");
}

TEST_F(SceneObjectFindKeyTest, ALayerOrIndexBeyondThirtyTwoBitsIsAFormatErrorThatFindsNothing) {
  // 2147483648 is one more than a signed 32-bit number can hold, and 4294967296 would wrap to 0 if
  // it were cut to 32 bits; its leading zeros must not hide that.
  for (const char* text : {"layer:eight", "layer:2147483648", "tag:Enemy[2147483648]", "layer:", "layer:99999999999999999999",
                           "tag:Enemy[00000000000000000000004294967296]"}) {
    std::string error;
    EXPECT_FALSE(SceneObjectFindKey::Create(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // Drops messages from earlier texts, so a match below comes from this search.
    engine::Debug::ClearMessages();
    EXPECT_EQ(SceneObjectFindKey::FindSceneObject(text), nullptr);
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, text)) << "logged and skipped";
  }
  EXPECT_EQ(SceneObjectFindKey::Create("layer:-2147483648")->layer, -2147483648);
  EXPECT_EQ(SceneObjectFindKey::Create("tag:a[2147483647]")->index, 2147483647);
}

TEST_F(SceneObjectFindKeyTest, NamesFindActiveObjectsAndTagsFilterByLayerAndIndex) {
  engine::TagManager::AddTag("Enemy");
  engine::SceneObject* first = Tagged("first", "Enemy", 0);
  engine::SceneObject* second = Tagged("second", "Enemy", 8);
  engine::SceneObject* third = Tagged("third", "Enemy", 8);
  engine::SceneObject* hidden = engine::SceneObject::Create("hidden");
  hidden->SetActive(false);

  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("second"), second);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("hidden"), nullptr) << "inactive";
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Enemy[0],layer:8"), first) << "index 0 skips the layer";
  // Index 1 counts within the layer: second and third are on 8, so [1] is third, though without
  // the layer it would be second.
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Enemy[1],layer:8"), third);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObjects("tag:Enemy, layer:8"), (std::vector<engine::SceneObject*>{second, third}));
  EXPECT_EQ(SceneObjectFindKey::FindSceneObjects("tag:Enemy"), (std::vector<engine::SceneObject*>{first, second, third}));
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Enemy[5]"), nullptr);
  EXPECT_TRUE(SceneObjectFindKey::FindSceneObjects("layer:8").empty()) << "no name, no tag";
  EXPECT_TRUE(SceneObjectFindKey::FindSceneObjects("tag:Ghost").empty()) << "an undefined tag";
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Ghost[0]"), nullptr);

  auto match = SceneObjectFindKey::Create("tag:Enemy")->Find();
  EXPECT_EQ(match.Count(), 3);
  EXPECT_TRUE(match.Success());
  EXPECT_EQ(match[2], third);
  EXPECT_EQ(match[3], nullptr);
  EXPECT_EQ(match[-1], nullptr);
  // The match was made before this, so the null comes from a check on access; a new search would
  // give second instead.
  engine::DestroyImmediate(first);
  EXPECT_EQ(match.SceneObject(), nullptr) << "a destroyed object counts as absent";
}

class Party : public IPartyCharacters {
 public:
  std::vector<engine::SceneObject*> living;
  std::vector<engine::SceneObject*> LivingCharacterObjects() const override { return living; }
};

TEST_F(SceneObjectFindKeyTest, PartyTagsComeFromTheInstalledPartyAndFallBackToEngineTags) {
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Left"), nullptr) << "no party, no engine tag";
  auto party = std::make_shared<Party>();
  for (const char* n : {"a", "b", "c"}) party->living.push_back(engine::SceneObject::Create(n));
  app::ServiceSlot<IPartyCharacters>::Set(party);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Left"), party->living[0]);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Center"), party->living[1]);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Right"), party->living[2]);
  // The service shares this object, so it sees the emptied list without another Set.
  party->living.clear();
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Left"), nullptr);
}

}  // namespace
}  // namespace sequencer
