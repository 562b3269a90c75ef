/*
 * Checks that a label holding a text key shows the mapped text instead, either in the first Step
 * after it is made, through SetTextByKey, or through Replace. The mapper is static state shared by
 * all labels, so a test either loads the game texts or installs its own mapper. A key that has no
 * text stays visible as it is.
 */
#include <gtest/gtest.h>

#include "app/text/GameTextManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "ui/MappedText.h"

namespace {

using BaseSystem::UI::MappedText;

class MappedTextTest : public engine::testing::EngineTest {
 protected:
  MappedText* Make(const std::string& key) {
    auto* text = engine::SceneObject::Create("label")->AddComponent<MappedText>();
    text->SetText(key);
    return text;
  }
  void InstallTexts() {
    app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
  }
};

TEST_F(MappedTextTest, TheKeyIsReplacedWhenTheTextFirstShows) {
  InstallTexts();
  MappedText* known = Make("c_close");
  MappedText* unknown = Make("m_not_in_the_tables");
  MappedText* empty = Make("");
  EXPECT_EQ(known->GetText(), "c_close");
  Step();
  EXPECT_EQ(known->GetText(), "閉じる");
  EXPECT_EQ(unknown->GetText(), "m_not_in_the_tables");
  EXPECT_EQ(empty->GetText(), "");
  // Labels never swallow touches meant for the buttons under them.
  EXPECT_FALSE(known->RaycastTarget());
  EXPECT_FALSE(unknown->RaycastTarget());
}

TEST_F(MappedTextTest, WithoutAMapperTheKeyStaysUntilOneIsInstalled) {
  // The rest of the test relies on starting without a mapper, so a mapper left behind by another
  // test stops it here.
  ASSERT_EQ(MappedText::engine(), nullptr);
  MappedText* text = Make("c_yes");
  Step();
  EXPECT_EQ(text->GetText(), "c_yes");
  InstallTexts();
  text->SetTextByKey("c_no");
  EXPECT_EQ(text->GetText(), "いいえ");
}

// A mapper that knows a key but has nothing to show for it leaves the key in place.
TEST_F(MappedTextTest, AnEmptyTextLeavesTheKey) {
  struct EmptyMapper : BaseSystem::UI::ITextMapper {
    bool IsExist(std::string_view) const override { return true; }
    std::string GetStringByKey(std::string_view) const override { return {}; }
  } mapper;
  MappedText::SetEngine(&mapper);
  MappedText* text = Make("c_ok");
  text->Replace();
  EXPECT_EQ(text->GetText(), "c_ok");
  // The mapper lives on this function's stack, so the static pointer is cleared before the
  // function returns and the pointer would dangle.
  MappedText::SetEngine(nullptr);
}

}  // namespace
