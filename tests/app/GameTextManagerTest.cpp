/*
 * Checks the table that turns labels into texts. The built-in tables are loaded from the resources
 * first, then a bundle may append more entries, and loading the resources again drops those
 * entries. Labels and texts are parallel lists, so an entry's position matters as well as its
 * name. Failures are soft: an unknown label answers with itself, and a bundle load calls back even
 * when it brought nothing. The fake loader records loads and unloads and can hold back their
 * completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/text/GameTextManager.h"
#include "engine/Debug.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"
#include "ui/MappedText.h"

namespace {

using app::GameTextManager;
using Code = app::GameTextDef::LanguageCode;
using texttest::FakeBundleLoader;
using texttest::Pack;
using texttest::TempResources;

class GameTextManagerTest : public engine::testing::EngineTest {
 protected:
  GameTextManager* Manager() { return GameTextManager::Instance(); }
};

TEST_F(GameTextManagerTest, BuiltInJapaneseTablesLoadFromTheResources) {
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  EXPECT_EQ(texts->GetText("c_ok"), "OK");
  EXPECT_EQ(texts->GetText("c_cancel"), "キャンセル");
  // The second value is padded to three digits, so 7 is shown as 007.
  EXPECT_EQ(texts->GetFormattedString("m_title_version", "1.2.0", 7), "Ver.1.2.0 (007)");
  // IsLoaded speaks of the bundle's entries only; the built-in texts are already in use at this
  // point.
  EXPECT_FALSE(texts->IsLoaded());
  EXPECT_EQ(texts->code(), Code::ja);
  // By now the manager is also the one that mapped UI texts ask for their strings.
  EXPECT_EQ(BaseSystem::UI::MappedText::engine(), texts);
  EXPECT_EQ(texts->GetStringByKey("m_m_hard"), "ハード");
  EXPECT_TRUE(texts->IsExist("m_m_hard"));
}

TEST_F(GameTextManagerTest, UnknownLabelsAnswerWithThemselves) {
  GameTextManager* texts = Manager();
  // Before any load.
  EXPECT_FALSE(texts->IsTextExist("c_ok"));
  EXPECT_EQ(texts->GetText("c_ok"), "c_ok");
  texts->LoadTextDataFromResources(Code::ja);
  // GetText hides a miss by returning the label, so IsTextExist or a null from FindText is how a
  // caller can tell.
  EXPECT_FALSE(texts->IsTextExist("m_no_such_label"));
  EXPECT_EQ(texts->GetText("m_no_such_label"), "m_no_such_label");
  EXPECT_EQ(texts->FindText("m_no_such_label"), nullptr);
}

TEST_F(GameTextManagerTest, FormattingFailsSoftly) {
  TempResources resources;
  // The places follow composite formatting: {0:D3} pads to three digits, and a doubled brace
  // stands for a literal one, so "{{{0}}}" with 1 gives "{1}".
  resources.WriteTables({"one", "three", "padded", "braces"}, {"{1}", "{0}{1}{2}", "No.{0:D3}", "{{{0}}}"});
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  EXPECT_EQ(texts->GetFormattedString("m_absent", 5), "m_absent");
  EXPECT_EQ(texts->GetFormattedString("one", 5), "{1}");  // beyond the one value: unformatted
  // Two values for three places: the whole template comes back untouched rather than partly
  // filled.
  EXPECT_EQ(texts->GetFormattedString("three", "a", "b"), "{0}{1}{2}");
  EXPECT_EQ(texts->GetFormattedString("padded", 7), "No.007");
  EXPECT_EQ(texts->GetFormattedString("braces", 1), "{1}");
}

class GameTextBundleTest : public GameTextManagerTest {
 protected:
  void SetUp() override {
    GameTextManagerTest::SetUp();
    // A thousand built-in entries fill positions 0 to 999, so the first bundle entry stands at
    // position 1000.
    for (int i = 0; i < 1000; ++i) {
      builtInLabels.push_back("m_builtin_" + std::to_string(i));
      builtInTexts.push_back("built-in " + std::to_string(i));
    }
    resources = std::make_unique<TempResources>();
    resources->WriteTables(builtInLabels, builtInTexts);
    loader = std::make_shared<FakeBundleLoader>();
    app::TextServices::SetBundleLoader(loader);
  }
  void TearDown() override {
    // Releasing the folder puts the previous resource root back, which is done before the engine
    // fixture is taken down.
    resources.reset();
    GameTextManagerTest::TearDown();
  }
  // Both lists have to be in the same order, because a label finds its text by position. The text
  // bundle's name carries the language, the label bundle's does not.
  void PutBundles(const std::vector<std::string>& labels, const std::vector<std::string>& texts) {
    loader->Put("gametext/labels", "labels", Pack(labels));
    loader->Put("gametext/text_ja", "text_ja", Pack(texts));
  }

  std::vector<std::string> builtInLabels, builtInTexts;
  std::unique_ptr<TempResources> resources;
  std::shared_ptr<FakeBundleLoader> loader;
};

TEST_F(GameTextBundleTest, BundleLabelsAreAppendedAfterTheBuiltInOnes) {
  PutBundles({"m_new_a", "m_new_b", "m_new_c"}, {"new A", "new B", "new C"});
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  int calls = 0;
  // Unless `deferred` is set, the fake loader finishes within the call, so the result can be
  // checked right after it.
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(texts->IsLoaded());
  EXPECT_EQ(texts->GetText("m_new_b"), "new B");
  EXPECT_EQ(texts->GetText(1001), "new B");  // the second bundle label follows the 1,000 built-in ones
  EXPECT_EQ(texts->GetText("m_builtin_999"), "built-in 999");
  // One load for each table, labels before texts.
  EXPECT_EQ(loader->loads, (std::vector<std::string>{"gametext/labels/labels", "gametext/text_ja/text_ja"}));
  // No text bundle stays loaded.
  EXPECT_EQ(loader->unloads, (std::vector<std::string>{"gametext/labels +deps", "gametext/text_ja +deps"}));

  // A second call answers at once and changes nothing.
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(loader->loads.size(), 2u);
  EXPECT_EQ(texts->TextCount(), 1003u);
  texts->LoadTextDataFromAssetBundle(Code::ja, nullptr);  // an empty callback is allowed
}

TEST_F(GameTextBundleTest, ABundleNeverReplacesABuiltInLabel) {
  // The first label also exists in the built-in tables. It keeps its built-in text, but its bundle
  // pair still takes position 1000, which is why "m_new" is found at 1001.
  PutBundles({"m_builtin_5", "m_new"}, {"replacement", "new"});
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  texts->LoadTextDataFromAssetBundle(Code::ja, nullptr);
  EXPECT_TRUE(texts->IsLoaded());
  EXPECT_EQ(texts->GetText("m_builtin_5"), "built-in 5");
  EXPECT_EQ(texts->GetText("m_new"), "new");
  EXPECT_EQ(texts->GetText(1001), "new");  // positions stay parallel
}

TEST_F(GameTextBundleTest, AfterAReturnToTheTitleBundleLabelsAreGoneUntilAppendedAgain) {
  PutBundles({"m_new"}, {"new"});
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  texts->LoadTextDataFromAssetBundle(Code::ja, nullptr);
  ASSERT_EQ(texts->GetText("m_new"), "new");
  // Starts over from the built-in tables. Clearing the loaded state matters as well, since the
  // next bundle call would otherwise answer at once and append nothing.
  texts->LoadTextDataFromResources(Code::ja);
  EXPECT_FALSE(texts->IsLoaded());
  EXPECT_EQ(texts->GetText("m_new"), "m_new");
  texts->LoadTextDataFromAssetBundle(Code::ja, nullptr);
  EXPECT_EQ(texts->GetText("m_new"), "new");
  // 1,000 built-in entries and one from the bundle, so the second round did not add it twice.
  EXPECT_EQ(texts->TextCount(), 1001u);
}

// A bundle whose asset cannot be read still reports completion; the built-in tables stay.
TEST_F(GameTextBundleTest, AnUnreadableBundleCompletesWithFailureAndKeepsTheBuiltInTables) {
  struct Case {
    const char* name;
    std::function<void(FakeBundleLoader&)> prepare;
  };
  const Case cases[] = {
      {"no label asset", [](FakeBundleLoader& l) { l.Put("gametext/text_ja", "text_ja", Pack({"x"})); }},
      {"no text asset", [](FakeBundleLoader& l) { l.Put("gametext/labels", "labels", Pack({"m_new"})); }},
      {"corrupt text asset",
       [](FakeBundleLoader& l) {
         // The labels are readable in this case, yet they must not be merged without their texts:
         // "m_new" stays unknown and the count stays at 1,000.
         l.Put("gametext/labels", "labels", Pack({"m_new"}));
         l.Put("gametext/text_ja", "text_ja",
               "\x91\xA5"
               "ab");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes first, so that the folder and the loader set up below belong to the fresh world in
    // which the next manager is created.
    engine::World::Reset();
    resources.reset();  // puts the previous root back before the next folder takes over
    resources = std::make_unique<TempResources>();
    resources->WriteTables(builtInLabels, builtInTexts);
    loader = std::make_shared<FakeBundleLoader>();
    app::TextServices::SetBundleLoader(loader);
    c.prepare(*loader);
    GameTextManager* texts = Manager();
    texts->LoadTextDataFromResources(Code::ja);
    int calls = 0;
    // Starts as true so that a callback that did not run cannot pass for one that saw false.
    bool loadedInCallback = true;
    texts->LoadTextDataFromAssetBundle(Code::ja, [&] {
      ++calls;
      // The callback receives no result, so a caller has to ask IsLoaded to learn whether the load
      // worked.
      loadedInCallback = texts->IsLoaded();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loadedInCallback);
    EXPECT_FALSE(texts->IsLoaded());
    EXPECT_EQ(texts->TextCount(), 1000u);
    EXPECT_EQ(texts->GetText("m_builtin_1"), "built-in 1");
    EXPECT_EQ(texts->GetText("m_new"), "m_new");
    // Whatever was taken is given back.
    EXPECT_EQ(loader->unloads.size(), loader->loads.size());
  }
}

TEST_F(GameTextBundleTest, WithoutABundleLoaderTheCallerIsStillCalledBack) {
  // Takes away the loader that SetUp installed. The callback still runs, so a caller waiting for
  // it is not left hanging.
  app::TextServices::SetBundleLoader(nullptr);
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  int calls = 0;
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(texts->IsLoaded());
}

TEST_F(GameTextBundleTest, CallsDuringALoadShareItAndAStaleLoadIsDropped) {
  PutBundles({"m_new"}, {"new"});
  // Nothing finishes until Complete is called, so the second request arrives while the first is
  // still under way.
  loader->deferred = true;
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  int first = 0, second = 0;
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++first; });
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++second; });
  loader->Complete();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(loader->loads.size(), 2u);  // one load of each table
  EXPECT_EQ(texts->GetText("m_new"), "new");

  // The tables are reloaded while a bundle load is under way: its labels are not merged.
  texts->LoadTextDataFromResources(Code::ja);
  int third = 0;
  texts->LoadTextDataFromAssetBundle(Code::ja, [&] { ++third; });
  // Makes the running load stale. Its callback still has to run, but merging its entry would give
  // 1,001 texts instead of the 1,000 expected below.
  texts->LoadTextDataFromResources(Code::ja);
  loader->Complete();
  EXPECT_EQ(third, 1);
  EXPECT_FALSE(texts->IsLoaded());
  EXPECT_EQ(texts->GetText("m_new"), "m_new");
  EXPECT_EQ(texts->TextCount(), 1000u);
}

TEST_F(GameTextManagerTest, TablesThatBreakTheirInvariantsStillGiveEveryLabelItsOwnText) {
  TempResources resources;
  // Three labels but two texts, and a repeated label.
  resources.WriteTables({"a", "b", "a", "c"}, {"A", "B", "A2"});
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  EXPECT_EQ(texts->GetText("a"), "A");  // the first of a repeated label
  EXPECT_EQ(texts->GetText("b"), "B");
  EXPECT_EQ(texts->GetText("c"), "c");  // no text of its own
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "differ in length"));
}

TEST_F(GameTextManagerTest, UnreadableBuiltInTablesLeaveOnlyLabels) {
  TempResources resources;
  resources.Write("Text/labels.bytes", "not msgpack");
  // The texts alone are readable, but without labels nothing could find them, so the count is 0
  // and not 1.
  resources.Write("Text/text_ja.bytes", Pack({"A"}));
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  EXPECT_EQ(texts->GetText("a"), "a");
  EXPECT_EQ(texts->TextCount(), 0u);
  // A language with no built-in table at all.
  texts->LoadTextDataFromResources(Code::ko);
  // The language changes even though no table was found for it.
  EXPECT_EQ(texts->code(), Code::ko);
  EXPECT_EQ(texts->GetText("a"), "a");
}

TEST_F(GameTextManagerTest, ADestroyedManagerIsNoLongerTheMapper) {
  GameTextManager* texts = Manager();
  texts->LoadTextDataFromResources(Code::ja);
  ASSERT_EQ(BaseSystem::UI::MappedText::engine(), texts);
  // The mapped texts refer to the manager by pointer, so destroying it has to clear that pointer
  // or the next lookup would reach a dead object.
  engine::DestroyImmediate(texts->GetSceneObject());
  EXPECT_EQ(BaseSystem::UI::MappedText::engine(), nullptr);
}

}  // namespace
