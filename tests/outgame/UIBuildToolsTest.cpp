#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/UIBuildTools.h"
#include "tests/support/EngineTest.h"

namespace {

using OutGame::UIBuildTools;

class Row : public engine::Behaviour {};
ENGINE_REGISTER_TYPE(Row);

class UIBuildToolsTest : public engine::testing::EngineTest {
 protected:
  // The template's position (7, 8, 9) and the parent's layer 5 are deliberately not defaults: a
  // clone that kept its pose or its own layer would fail the checks.
  void SetUp() override {
    EngineTest::SetUp();
    parent = engine::SceneObject::Create("List");
    parent->SetLayer(5);
    original = engine::SceneObject::CreateTemplate("Row");
    original->AddComponent<Row>();
    original->GetTransform()->SetLocalPosition(engine::Vector3(7, 8, 9));
  }
  engine::SceneObject* Child(const std::string& name) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Row>();
    return child;
  }
  static std::vector<std::string> Names(const std::vector<Row*>& rows) {
    std::vector<std::string> names;
    for (Row* r : rows) names.push_back(r->GetSceneObject()->Name());
    return names;
  }
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* original = nullptr;
};

TEST_F(UIBuildToolsTest, AddChildZeroesThePoseAndTakesTheParentsLayer) {
  // With the parent at x = 100, a child at local zero is not at world zero, so the test tells the
  // two apart.
  parent->GetTransform()->SetPosition(engine::Vector3(100, 0, 0));
  Row* row = UIBuildTools::AddChild<Row>(parent, original);
  ASSERT_NE(row, nullptr);
  engine::Transform* t = row->GetSceneObject()->GetTransform();
  EXPECT_EQ(t->Parent(), parent->GetTransform());
  EXPECT_EQ(t->LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(t->LocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(row->GetSceneObject()->Layer(), 5);
}

TEST_F(UIBuildToolsTest, SizeFitterDropsTheFirstOrAddsClones) {
  for (const char* name : {"a", "b", "c", "d", "e"}) Child(name);
  // A grandchild carrying a row is never counted.
  engine::SceneObject* deep = engine::SceneObject::Create("deep");
  // If this nested row counted, there would be six rows instead of five and a different number
  // would be dropped.
  deep->GetTransform()->SetParent(engine::SceneObject::Find("List/a")->GetTransform());
  deep->AddComponent<Row>();

  // Five rows cut to three: a and b go from the front, and the survivors keep their order.
  std::vector<Row*> rows = UIBuildTools::SizeFitter<Row>(parent, original, 3);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"c", "d", "e"}));
  // The returned list is already correct before this step; the parent's child count is only read
  // after it.
  Step();
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 3);

  // Growing from three to five keeps the existing rows and appends two clones behind them.
  rows = UIBuildTools::SizeFitter<Row>(parent, original, 5);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"c", "d", "e", "Row(Clone)", "Row(Clone)"}));
}

TEST_F(UIBuildToolsTest, AddChildImageShowsTheSprite) {
  engine::Sprite sprite("icon", 10, 10);
  engine::Image* image = UIBuildTools::AddChildImage(parent, &sprite);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetSprite(), &sprite);
  EXPECT_NE(dynamic_cast<engine::RectTransform*>(image->GetSceneObject()->GetTransform()), nullptr);
  EXPECT_EQ(image->GetSceneObject()->Layer(), 5);
  // A path with no sprite still yields an image, only with a null sprite, which is why the result
  // can be dereferenced here.
  EXPECT_EQ(UIBuildTools::AddChildImage(parent, "Sprite/Nowhere")->GetSprite(), nullptr);
}

TEST(UIBuildToolsFormatTest, IdsArePaddedToThreeDigits) {
  EXPECT_EQ(UIBuildTools::ThreeDigits(7), "007");
  EXPECT_EQ(UIBuildTools::ThreeDigits(42), "042");
  EXPECT_EQ(UIBuildTools::ThreeDigits(1234), "1234");
  // The sign does not count towards the three digits, and longer numbers such as 1234 are not cut.
  EXPECT_EQ(UIBuildTools::ThreeDigits(-7), "-007");
}

class BuiltInSpriteTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous = engine::Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's folder;
    // remove_all clears what an earlier run with the same id left.
    folder = std::filesystem::temp_directory_path() / ("build_tools_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Resources::SetRoot(folder.string());
  }
  // The old root is restored before the folder is deleted, so the resource root never names a
  // missing folder here.
  void TearDown() override {
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(folder);
    EngineTest::TearDown();
  }
  // Takes a resource path without its extension. Directories are created first because ofstream
  // does not create them, and the temporary stream closes at the end of its statement, so the file
  // is complete before a lookup.
  void Sprite(const std::string& path) {
    std::filesystem::path file = folder / (path + ".asset");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"type": "engine.Sprite", "fields": {"width": 8, "height": 8}})";
  }
  std::string previous;
  std::filesystem::path folder;
};

TEST_F(BuiltInSpriteTest, LookUpsUseTheirPathsAndStandIns) {
  Sprite("Sprite/Persona/icon_007");
  Sprite("Sprite/Persona/icon_dammy");
  Sprite("Sprite/Accessary/anklet_icon_012");
  Sprite("Sprite/Accessary/necklace_icon_dammy");
  EXPECT_EQ(UIBuildTools::GetPersonaSprite(7), engine::Resources::Load<engine::Sprite>("Sprite/Persona/icon_007").Get());
  EXPECT_EQ(UIBuildTools::GetPersonaSprite(8), engine::Resources::Load<engine::Sprite>("Sprite/Persona/icon_dammy").Get());
  EXPECT_EQ(UIBuildTools::GetAccessaryIconSprite(UIBuildTools::AccessaryType::Anklet, 12),
            engine::Resources::Load<engine::Sprite>("Sprite/Accessary/anklet_icon_012").Get());
  EXPECT_EQ(UIBuildTools::GetAccessaryIconSprite(static_cast<UIBuildTools::AccessaryType>(5), 12),
            engine::Resources::Load<engine::Sprite>("Sprite/Accessary/anklet_icon_012").Get())
      << "any other type uses the anklet paths";
  EXPECT_EQ(UIBuildTools::GetAccessaryIconSprite(UIBuildTools::AccessaryType::Necklace, 3),
            engine::Resources::Load<engine::Sprite>("Sprite/Accessary/necklace_icon_dammy").Get());
  EXPECT_EQ(UIBuildTools::GetCharacterIconSprite(1), nullptr);
}

}  // namespace
