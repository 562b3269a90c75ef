#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace game_test {

using engine::Ref;
using engine::SceneObject;

int awakeCount = 0;

class Linked : public engine::Behaviour {
 public:
  int number = 0;
  std::string label;
  std::vector<int> list;
  engine::Ref<SceneObject> target;
  engine::Ref<Linked> peer;

  static void DescribeFields(auto& f) {
    f.Field("number", &Linked::number);
    f.Field("label", &Linked::label);
    f.Field("list", &Linked::list);
    f.Field("target", &Linked::target);
    f.Field("peer", &Linked::peer);
  }

 protected:
  void Awake() override { ++awakeCount; }
};
ENGINE_REGISTER_TYPE(Linked);

class InstantiateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    awakeCount = 0;
  }
};

TEST_F(InstantiateTest, FullTypeNameComesFromTheQualifiedName) {
  EXPECT_EQ(engine::FullTypeName<Linked>(), "game_test.Linked");
  EXPECT_EQ(engine::TypeRegistry::Find("game_test.Linked"), &engine::TypeRegistry::Of<Linked>());
}

TEST_F(InstantiateTest, DeepCopyRemapsInternalReferencesAndKeepsExternalOnes) {
  SceneObject* outside = SceneObject::Create("outside");
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(root->GetTransform());
  child->SetActive(false);
  Linked* rootLink = root->AddComponent<Linked>();
  Linked* childLink = child->AddComponent<Linked>();
  rootLink->number = 7;
  rootLink->label = "seven";
  rootLink->list = {1, 2};
  rootLink->target = child;
  rootLink->peer = childLink;
  childLink->target = outside;
  awakeCount = 0;

  SceneObject* copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "root(Clone)");
  EXPECT_EQ(awakeCount, 1) << "Awake ran inside the call, only for the active part";
  ASSERT_EQ(copy->Children().size(), 1u);
  SceneObject* copiedChild = copy->Children()[0];
  EXPECT_EQ(copiedChild->Name(), "child");
  EXPECT_FALSE(copiedChild->ActiveSelf());
  Linked* copyLink = copy->GetComponent<Linked>();
  EXPECT_EQ(copyLink->number, 7);
  EXPECT_EQ(copyLink->label, "seven");
  EXPECT_EQ(copyLink->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(copyLink->target.Get(), copiedChild);
  EXPECT_EQ(copyLink->peer.Get(), copiedChild->GetComponent<Linked>());
  EXPECT_EQ(copiedChild->GetComponent<Linked>()->target.Get(), outside);
}

TEST_F(InstantiateTest, ComponentFormReturnsTheMatchingComponentUnderTheParent) {
  SceneObject* parent = SceneObject::Create("parent");
  Linked* original = SceneObject::Create("thing")->AddComponent<Linked>();
  Linked* copy = engine::Instantiate(original, parent->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->GetSceneObject()->Parent(), parent);
}

TEST_F(InstantiateTest, CopyValueFieldsCarriesPlainValuesOnly) {
  Linked* a = SceneObject::Create("a")->AddComponent<Linked>();
  Linked* b = SceneObject::Create("b")->AddComponent<Linked>();
  a->number = 3;
  a->label = "text";
  a->target = a->GetSceneObject();
  engine::CopyValueFields(*b, *a);
  EXPECT_EQ(b->number, 3);
  EXPECT_EQ(b->label, "");
  EXPECT_FALSE(b->target);
}

TEST_F(InstantiateTest, TemplatesBuiltByCodeNeverWakeUntilCopied) {
  engine::Templates::Register("Things/Widget", [](SceneObject& root) {
    root.AddComponent<Linked>()->number = 42;
    SceneObject::CreateTemplate("part", &root);
  });
  SceneObject* widget = engine::Templates::Get("Things/Widget");
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->IsTemplate());
  EXPECT_EQ(awakeCount, 0);
  Step();
  EXPECT_EQ(engine::FindObjectOfType<Linked>(), nullptr) << "templates are outside every scene";
  SceneObject* live = engine::Instantiate(widget);
  EXPECT_EQ(awakeCount, 1);
  EXPECT_EQ(live->GetComponent<Linked>()->number, 42);
  EXPECT_EQ(live->Children().size(), 1u);
}

class ResourcesTest : public engine::testing::EngineTest {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Text");
    std::filesystem::create_directories(dir / "Prefabs");
    Write("Text/b.bytes", "bee");
    Write("Text/a.txt", "ay");
    Write("Settings.json", R"({"k": 1})");
    Write("Prefabs/Widget.prefab", R"({
      "name": "Widget",
      "components": [{"type": "game_test.Linked", "fields": {"number": 5, "label": "five", "target": {"object": "Body"},
                      "peer": {"object": "Body", "component": "game_test.Linked"}}}],
      "children": [{"name": "Body", "active": false, "position": [1, 2, 3],
                    "components": [{"type": "game_test.Linked", "fields": {"number": 6}}]}]
    })");
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(dir.string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::string previousRoot;
};

TEST_F(ResourcesTest, TextAssetsLoadByPathWithoutExtension) {
  auto settings = engine::Resources::Load<engine::TextAsset>("Settings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Text(), R"({"k": 1})");
  EXPECT_EQ(settings.Get(), engine::Resources::Load<engine::TextAsset>("Settings").Get()) << "cached";
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("Missing"));
  EXPECT_FALSE(engine::Resources::Load<engine::TextAsset>("../etc/passwd"));
}

TEST_F(ResourcesTest, LoadAllIsOrderedByName) {
  auto texts = engine::Resources::LoadAll<engine::TextAsset>("Text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->Text(), "ay");
  EXPECT_EQ(texts[1]->Text(), "bee");
}

TEST_F(ResourcesTest, TemplateFileReadsFieldsAndReferences) {
  auto widget = engine::Resources::Load<SceneObject>("Prefabs/Widget");
  ASSERT_TRUE(widget);
  SceneObject* live = engine::Instantiate(widget.Get());
  Linked* top = live->GetComponent<Linked>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->number, 5);
  EXPECT_EQ(top->label, "five");
  SceneObject* body = live->Children()[0];
  EXPECT_EQ(top->target.Get(), body);
  EXPECT_EQ(top->peer.Get(), body->GetComponent<Linked>());
  EXPECT_EQ(body->GetComponent<Linked>()->number, 6);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(body->GetTransform()->LocalPosition() == engine::Vector3(1, 2, 3));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsReferencedOnes) {
  auto kept = engine::Resources::Load<engine::TextAsset>("Text/a");
  engine::Resources::Load<engine::TextAsset>("Text/b");
  auto op = engine::Resources::UnloadUnusedAssets();
  EXPECT_EQ(engine::Resources::CachedAssetCount(), 2u) << "decided at the end of the frame";
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(engine::Resources::CachedAssetCount(), 1u);
  EXPECT_TRUE(op->IsDone());
}

}  // namespace game_test

namespace game_test {

// Types that only JSON names must still be registered: the engine is linked whole.
TEST(TypeRegistration, EngineTypesNamedOnlyFromDataAreRegistered) {
  for (const char* name : {"engine.CanvasScaler", "engine.RectTransform", "foundation.NestedTemplate"})
    EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}

}  // namespace game_test
