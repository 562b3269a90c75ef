/*
 * Checks which source the deployment settings come from: the file named by an environment variable
 * or, in a development build, the dummies in the resources. A test first writes the recipe that
 * states the kind of build, then looks values up.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/DeploymentSettings.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using app::DeploymentSettings;

// The recipe needs a GameServer object, since one without it counts as missing and the build flag
// would not be read.
void WriteEnvironment(texttest::TempResources& resources, bool development) {
  resources.Write("ApplicationEnvironmentRecipe.json",
                  nlohmann::json{{"GameServer", {{"Name", "t"}}}, {"IsDevelopmentBuild", development}}.dump());
}

class DeploymentSettingsTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise reach the tests that run
    // later.
    unsetenv(DeploymentSettings::kPathVariable);
    EngineTest::TearDown();
  }
};

TEST_F(DeploymentSettingsTest, ADevelopmentBuildFallsBackToTheBuiltInDummies) {
  texttest::TempResources resources;
  WriteEnvironment(resources, true);
  resources.Write("DevelopmentDeploymentSettings.json", R"({"Attribution": {"appToken": "dummy"}})");
  EXPECT_EQ(DeploymentSettings::Text("Attribution", "appToken"), "dummy");
  // A missing key reads as an empty text, while a missing section is reported as absent.
  EXPECT_EQ(DeploymentSettings::Text("Attribution", "missing"), "");
  EXPECT_FALSE(DeploymentSettings::Section("Nothing"));
}

TEST_F(DeploymentSettingsTest, AReleaseBuildHasNoneWithoutTheFile) {
  texttest::TempResources resources;
  WriteEnvironment(resources, false);
  resources.Write("DevelopmentDeploymentSettings.json", R"({"Attribution": {"appToken": "dummy"}})");
  // The dummies are in the resources here too, so it is the build kind alone that keeps them out.
  EXPECT_FALSE(DeploymentSettings::Section("Attribution"));
}

TEST_F(DeploymentSettingsTest, TheFileNamedByTheVariableWinsAndABrokenOneGivesNothing) {
  texttest::TempResources resources;
  WriteEnvironment(resources, true);
  resources.Write("DevelopmentDeploymentSettings.json", R"({"Attribution": {"appToken": "dummy"}})");
  const auto path = std::filesystem::temp_directory_path() / ("deploy_" + std::to_string(::getpid()) + ".json");
  std::ofstream(path) << R"({"Attribution": {"appToken": "real"}})";
  setenv(DeploymentSettings::kPathVariable, path.c_str(), 1);
  EXPECT_EQ(DeploymentSettings::Text("Attribution", "appToken"), "real");
  // The same path now holds broken JSON. The empty answer shows that the file is read again and
  // that a development build does not fall back to "dummy" when the named file is bad.
  std::ofstream(path) << "{not json";
  EXPECT_EQ(DeploymentSettings::Text("Attribution", "appToken"), "");
  std::filesystem::remove(path);
}

}  // namespace
