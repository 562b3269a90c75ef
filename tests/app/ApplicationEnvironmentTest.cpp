/*
 * Checks how the environment record is read from a JSON recipe in the resources, kept, copied and
 * dumped as text. The fixture gives a test its own resource folder, so a test writes a recipe and
 * then asks for the instance. That order matters, since a record that loaded is kept until the
 * world resets, while a failed load is tried again. The copy and dump tests need no folder and
 * build their records from JSON text or directly.
 */
#include "app/ApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using app::ApplicationEnvironment;

// The flags are all true and the texts are filled in, so a key that is not read shows up against
// an empty record. RecordCipher has no line in the expected dump further down; it shows that an
// extra key does not stop the load.
constexpr const char* kFullRecipe = R"({
  "BuildVersionName": "build-42",
  "AppVersion": "1.2.3",
  "GameServer": {"Name": "Staging", "ApiUrl": "http://127.0.0.1:9000/", "ProtocolVersion": "7",
                 "GMToolUrl": "http://127.0.0.1:9000/gm/"},
  "IsDevelopmentBuild": true,
  "UseDevDebugDirective": true,
  "UseProductionCertification": true,
  "LocalizationIdName": "ja",
  "ScriptCompilationDefines": ["A", "B_C"],
  "RecordCipher": {"Key": "ignored", "IV": "ignored"}
})";

// Points the built-in resources at a folder of the test's own.
class ApplicationEnvironmentTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to be read before SetRoot replaces it. TearDown needs it, and so does the test that
    // loads the built-in recipe.
    savedRoot_ = engine::Resources::Root();
    // The test name keeps the folders of the tests in this fixture apart.
    folder_ = fs::temp_directory_path() /
              ("app_env_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a recipe here, which would spoil the tests that
    // expect none. Removing a folder that does not exist is no error.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    engine::Resources::SetRoot(folder_.string());
  }
  void TearDown() override {
    // The root goes back first, so the resources do not point at a folder that is already deleted.
    engine::Resources::SetRoot(savedRoot_);
    fs::remove_all(folder_);
    EngineTest::TearDown();
  }
  void WriteRecipe(const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the test asks for the instance. A second call replaces the earlier recipe.
    std::ofstream(folder_ / "ApplicationEnvironmentRecipe.json", std::ios::binary) << text;
  }

  fs::path folder_;
  std::string savedRoot_;
};

TEST_F(ApplicationEnvironmentTest, ReadsEveryKey) {
  WriteRecipe(kFullRecipe);
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->BuildVersionName, "build-42");
  EXPECT_EQ(env->AppVersion, "1.2.3");
  // GameServer is optional, so the test stops here rather than dereference an empty one below.
  ASSERT_TRUE(env->GameServer);
  EXPECT_EQ(env->GameServer->Name, "Staging");
  EXPECT_EQ(env->GameServer->ApiUrl, "http://127.0.0.1:9000/");
  EXPECT_EQ(env->GameServer->ProtocolVersion, "7");
  EXPECT_EQ(env->GameServer->GMToolUrl, "http://127.0.0.1:9000/gm/");
  EXPECT_TRUE(env->IsDevelopmentBuild);
  EXPECT_TRUE(env->UseDevDebugDirective);
  EXPECT_TRUE(env->UseProductionCertification);
  EXPECT_EQ(env->LocalizationIdName, "ja");
  EXPECT_EQ(env->ScriptCompilationDefines, (std::vector<std::string>{"A", "B_C"}));
}

// Covers a number for a text, a text for a flag, a null, and a list with a number among its
// strings. The mixed list falls back as a whole: "A" is not kept.
TEST_F(ApplicationEnvironmentTest, MissingAndMistypedKeysTakeDefaults) {
  WriteRecipe(R"({"GameServer": {"Name": 5}, "IsDevelopmentBuild": "yes", "AppVersion": null,
                  "ScriptCompilationDefines": ["A", 1]})");
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  ASSERT_NE(env, nullptr);
  ApplicationEnvironment expected;
  // The recipe does have a GameServer object, only with a bad value inside, so the result holds a
  // server with default values rather than no server.
  expected.GameServer.emplace();
  EXPECT_EQ(*env, expected);
}

// A recipe is usable only if it is a JSON object with a GameServer object in it. The fourth text
// is valid JSON but has no server, the fifth gives a string in its place, and the last one breaks
// off.
TEST_F(ApplicationEnvironmentTest, UnusableRecipesCountAsMissing) {
  const char* texts[] = {
      "",
      "not json",
      "[1, 2]",
      R"({"BuildVersionName": "x"})",
      R"({"GameServer": "http://127.0.0.1/"})",
      R"({"GameServer": {"Name": "cut off")",
  };
  for (const char* text : texts) {
    // Without the reset and the cleared messages, an error logged for one text would satisfy the
    // check for the next.
    engine::World::Reset();
    engine::Debug::ClearMessages();
    WriteRecipe(text);
    EXPECT_EQ(ApplicationEnvironment::Instance(), nullptr) << text;
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "ApplicationEnvironmentRecipe")) << text;
  }
}

// A miss is not remembered: after two failed accesses the recipe is written, and the third access
// finds it without a world reset.
TEST_F(ApplicationEnvironmentTest, MissingResourceIsRetriedOnNextAccess) {
  EXPECT_EQ(ApplicationEnvironment::Instance(), nullptr);
  EXPECT_EQ(ApplicationEnvironment::Instance(), nullptr);
  WriteRecipe(kFullRecipe);
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->BuildVersionName, "build-42");
}

TEST_F(ApplicationEnvironmentTest, LoadedOnceUntilTheWorldResets) {
  WriteRecipe(kFullRecipe);
  const ApplicationEnvironment* first = ApplicationEnvironment::Instance();
  ASSERT_NE(first, nullptr);
  fs::remove(folder_ / "ApplicationEnvironmentRecipe.json");
  // The file is gone by now, so this answer can only come from the instance that was kept.
  EXPECT_EQ(ApplicationEnvironment::Instance(), first);
  engine::World::Reset();
  // The reset drops the instance, and the new attempt finds no file.
  EXPECT_EQ(ApplicationEnvironment::Instance(), nullptr);
}

TEST_F(ApplicationEnvironmentTest, BuiltInDevelopmentRecipeLoads) {
  // SetUp pointed the resources at an empty folder; this returns to the root that was in force
  // before it.
  engine::Resources::SetRoot(savedRoot_);
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  ASSERT_NE(env, nullptr);
  ASSERT_TRUE(env->GameServer);
  EXPECT_FALSE(env->GameServer->ApiUrl.empty());
  EXPECT_FALSE(env->GameServer->ProtocolVersion.empty());
}

TEST(ApplicationEnvironmentCopyTest, DeepCopyTakesEveryValue) {
  const auto source = ApplicationEnvironment::FromJsonText(kFullRecipe);
  ASSERT_TRUE(source);
  ApplicationEnvironment copy;
  copy.DeepCopyFrom(&*source);
  EXPECT_EQ(copy, *source);

  // The copy owns its values: changing the source later leaves it alone.
  ApplicationEnvironment changed = *source;
  ApplicationEnvironment target;
  target.DeepCopyFrom(&changed);
  changed.GameServer->ApiUrl = "http://elsewhere/";
  changed.ScriptCompilationDefines.push_back("C");
  // `source` still has the values that `changed` had when it was copied, so it serves as the
  // expected result.
  EXPECT_EQ(target, *source);
}

TEST(ApplicationEnvironmentCopyTest, SourceWithoutDefinesCopiesAnEmptyList) {
  const auto source = ApplicationEnvironment::FromJsonText(R"({"GameServer": {"Name": "n"}})");
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->ScriptCompilationDefines.empty());
  ApplicationEnvironment target;
  // The old entry shows that an empty source list replaces the target's list instead of being
  // skipped or appended.
  target.ScriptCompilationDefines = {"OLD"};
  target.DeepCopyFrom(&*source);
  EXPECT_TRUE(target.ScriptCompilationDefines.empty());
  ASSERT_TRUE(target.GameServer);
  EXPECT_EQ(target.GameServer->Name, "n");
}

TEST(ApplicationEnvironmentCopyTest, NullSourceChangesNothingAndMissingServerIsCopied) {
  auto target = ApplicationEnvironment::FromJsonText(kFullRecipe);
  ASSERT_TRUE(target);
  const ApplicationEnvironment before = *target;
  target->DeepCopyFrom(nullptr);
  EXPECT_EQ(*target, before);

  // The target has a server from the full recipe and this source has none, so equality requires
  // the copy to clear it.
  ApplicationEnvironment noServer;
  noServer.AppVersion = "9";
  target->DeepCopyFrom(&noServer);
  EXPECT_EQ(*target, noServer);
}

TEST(ApplicationEnvironmentDumpTest, ListsEveryValueInKeyOrder) {
  const auto env = ApplicationEnvironment::FromJsonText(kFullRecipe);
  ASSERT_TRUE(env);
  ::testing::internal::CaptureStdout();
  const std::string quiet = env->DumpToConsole(false);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // The text is compared exactly: server values carry a dotted prefix, flags are written as True,
  // and the two defines are joined by a semicolon.
  EXPECT_EQ(quiet,
            "# ApplicationEnvironment: \n"
            "-BuildVersionName:build-42\n"
            "-AppVersion:1.2.3\n"
            "-GameServer.Name:Staging\n"
            "-GameServer.ApiUrl:http://127.0.0.1:9000/\n"
            "-GemeServer.ProtocolVersion:7\n"
            "-GameServer.GMToolUrl:http://127.0.0.1:9000/gm/\n"
            "-IsDevelopmentBuild:True\n"
            "-UseDevDebugDirective:True\n"
            "-UseProductionCertification:True\n"
            "-LocalizationIdName:ja\n"
            "-ScriptCompilationDefines:A;B_C\n");

  ::testing::internal::CaptureStdout();
  const std::string loud = env->DumpToConsole(true);
  // What is printed is the returned text itself, with no extra line break.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), quiet);
  EXPECT_EQ(loud, quiet);
}

TEST(ApplicationEnvironmentDumpTest, EmptyRecordDumpsEmptyValues) {
  // This record has no GameServer, yet the dump still writes the server lines, with nothing after
  // the colon.
  const ApplicationEnvironment env;
  const std::string text = env.DumpToConsole(false);
  EXPECT_NE(text.find("-GameServer.Name:\n"), std::string::npos);
  EXPECT_NE(text.find("-IsDevelopmentBuild:False\n"), std::string::npos);
  EXPECT_NE(text.find("-ScriptCompilationDefines:\n"), std::string::npos);
}

TEST(ApplicationEnvironmentDefaultTest, ThereIsNoBuiltInDefault) {
  EXPECT_EQ(ApplicationEnvironment::CreateAndSetDefault(), nullptr);
}

}  // namespace
