/*
 * Tests a store of named lighting snapshots kept as a tab-separated text file under the persistent
 * data path. Saving reads five lights, the shadow camera's offset and the active environment from
 * the scene, adds them to the entries and writes the whole file. Loading an entry pushes the same
 * values back and asks the chooser for the environment by name. The fixture gives each test a
 * fresh folder, and MakeScene wires up a complete scene whose database reads the file when it
 * starts.
 */
#include "chara/lighting/SceneLightingDatabase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/ShadowCamera.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "tests/chara/lighting/RecordingEnvironmentChooser.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace Chara::Lighting {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using Database = SceneLightingDatabase;

// Reads in binary mode, so comparisons see the bytes as they are on disk, line ends included.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line of the file: a name, five lights of nine numbers, the offset and an environment.
std::string Line(const std::string& name, const std::string& firstNumber = "0.5", const std::string& environment = "Day") {
  // The field count is 1 + 5 * 9 + 4 + 1 = 51. Each light has four orientation numbers, four
  // colour numbers (1, 0.5, 0.25, 1) and the intensity 0.75. Only the first light takes
  // firstNumber, which is its orientation x.
  std::string line = name;
  for (int light = 0; light < 5; ++light)
    line += "\t" + (light == 0 ? firstNumber : std::string("0")) + "\t0\t0\t1\t1\t0.5\t0.25\t1\t0.75";
  return line + "\t-1\t1\t0\t0\t" + environment;
}

// Owns the temporary folder and builds the scene. A test that needs a file at startup must call
// Write before MakeScene, because the database loads while MakeScene steps.
class SceneLightingDatabaseTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "lighting-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer it is given, so the string must be writable, and
    // afterwards it holds the real folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // Set before a test creates a database, so the real data folder is not read or written.
    engine::Application::SetPersistentDataPath(folder_.string());
    // HasMessage should find only what this test logged.
    engine::Debug::ClearMessages();
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path File() const { return folder_ / "LightingDatabase.ini"; }
  // Binary mode keeps CR LF as given, and the temporary stream has closed the file by the time
  // this returns.
  void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

  // Makes an object with the given colour component and returns its transform, which is how the
  // database refers to a light.
  template <class Colour>
  engine::Transform* Light(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<Colour>();
    return object->GetTransform();
  }

  // The five lights as a character scene has them, the offset camera and the chooser.
  Database* MakeScene() {
    SceneObject* holder = SceneObject::Create("Lighting Database");
    // Kept inactive while the references are filled in, so the database does not wake with half of
    // them null. Activating it and stepping one frame then runs its start with everything in
    // place.
    holder->SetActive(false);
    auto* db = holder->AddComponent<Database>();
    db->keyLight = Light<VividColorMultiplyParameter>("Key Light");
    db->rimLight = Light<ColorMultiplyParameter>("Rim Light");
    db->specularLight1 = Light<VividColorMultiplyParameter>("Specular Light");
    db->specularLight2 = Light<VividColorMultiplyParameter>("Specular Light 2");
    db->shadowLight = Light<ColorMultiplyParameter>("Shadow Light");
    SceneObject* shadow = SceneObject::Create("Offset Shadow Camera");
    shadow->SetActive(false);
    db->offsetShadowCamera = shadow->AddComponent<Corvel::OffsetShadowCamera>();
    chooser_ = SceneObject::Create("Chooser")->AddComponent<testing::RecordingEnvironmentChooser>();
    db->environmentChooser = chooser_;
    holder->SetActive(true);
    Step();
    return db;
  }

  std::filesystem::path folder_;
  testing::RecordingEnvironmentChooser* chooser_ = nullptr;
};

TEST_F(SceneLightingDatabaseTest, SavedSnapshotsMatchTheGoldenFileAndReadBackTheSame) {
  Database* db = MakeScene();
  db->keyLight->SetLocalEulerAngles({16.8F, 15.5F, 0});
  db->keyLight->GetSceneObject()->GetComponent<VividColorMultiplyParameter>()->color = Color(0.66667F, 0.5F, 0.25F, 0);
  auto* rim = db->rimLight->GetSceneObject()->GetComponent<ColorMultiplyParameter>();
  rim->color = Color(1, 0.9F, 0.8F, 1);
  rim->intensity = 1.25F;
  db->shadowLight->SetLocalEulerAngles({32, 8, 0});
  db->offsetShadowCamera->shadowOffset = engine::Vector2(-1.5F, 0.75F);
  chooser_->active = "Studio";
  db->SaveEntry("Default");
  // The second snapshot differs in light, offset and environment, so values carried over from the
  // first would show in the golden file.
  rim->intensity = 0.1F;
  db->offsetShadowCamera->shadowOffset = engine::Vector2(2, -3);
  chooser_->active = "";
  db->SaveEntry("Night light");

  const std::string saved = Slurp(File());
  engine::testing::ExpectGoldenFile(saved, std::string(GAME_SOURCE_DIR) + "/tests/chara/data/LightingDatabase.ini");
  // Saving goes through a file with this name, which must not be left behind.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "LightingDatabase.ini.tmp"));

  SceneObject* reader = SceneObject::Create("reader");
  // This database has no lights assigned: reading the file and writing it out as text needs only
  // the entries.
  auto* again = reader->AddComponent<Database>();
  Step();  // loads at start
  ASSERT_EQ(again->entries.Size(), 2u);
  // The text must survive a read and a write byte for byte, so the number format has to be exact
  // enough to read back.
  EXPECT_EQ(again->BuildDatabaseString(), saved);
  const Database::Entry* night = again->entries.Find("Night light");
  ASSERT_NE(night, nullptr);
  // The two-part offset is stored as four numbers, the last two zero.
  EXPECT_EQ(night->shadowOffset, engine::Vector4(2, -3, 0, 0));
  EXPECT_FLOAT_EQ(night->rimLight->intensity, 0.1F);
  EXPECT_EQ(night->environmentName, "");
}

TEST_F(SceneLightingDatabaseTest, FileShapes) {
  struct Case {
    const char* what;
    std::string text;
    bool loads;
    std::size_t entries;
  };
  // Two kinds of bad line are told apart: too few fields reject the whole text, while an
  // unreadable number drops that line and the load still succeeds. Blank lines and spaces around
  // the version are accepted, and so is a text with no lines at all.
  const Case cases[] = {
      {"version 2", "2\n" + Line("A") + "\n", false, 0},
      {"version line only", "1\n", true, 0},
      {"empty file", "", true, 0},
      {"version with blanks", " 1 \n" + Line("A") + "\n", true, 1},
      {"not a version", "one\n" + Line("A") + "\n", false, 0},
      {"CR LF line ends and blank lines", "1\r\n\r\n" + Line("A") + "\r\n   \r\n" + Line("B") + "\r\n", true, 2},
      {"a short line fails the whole load", "1\n" + Line("A") + "\nB\t1\t2\n", false, 0},
      {"an unreadable number loses its line only", "1\n" + Line("A", "x") + "\n" + Line("B") + "\n", true, 1},
      {"fields past the 51st are ignored", "1\n" + Line("A") + "\textra\tmore\n", true, 1},
      {"a byte-order mark", "\xEF\xBB\xBF" "1\n" + Line("A") + "\n", true, 1},
  };
  for (const Case& c : cases) {
    // A new database for each case, so the entry count owes nothing to the case before.
    Database* db = SceneObject::Create("db")->AddComponent<Database>();
    EXPECT_EQ(db->LoadDatabaseFromText(c.text), c.loads) << c.what;
    EXPECT_EQ(db->entries.Size(), c.entries) << c.what;
  }
}

TEST_F(SceneLightingDatabaseTest, AFailedLoadKeepsTheEntriesItHad) {
  Database* db = SceneObject::Create("db")->AddComponent<Database>();
  ASSERT_TRUE(db->LoadDatabaseFromText("1\n" + Line("Kept") + "\n"));
  // "New" is well formed and comes before the short line, so it must not reach the entries until
  // the whole text has been accepted.
  EXPECT_FALSE(db->LoadDatabaseFromText("1\n" + Line("New") + "\nshort\n"));
  EXPECT_FALSE(db->LoadDatabaseFromText("2\n"));
  EXPECT_FALSE(db->LoadDatabase());  // no file
  EXPECT_NE(db->entries.Find("Kept"), nullptr);
  EXPECT_EQ(db->entries.Find("New"), nullptr);
  EXPECT_TRUE(db->LoadDatabaseFromText(""));
  EXPECT_NE(db->entries.Find("Kept"), nullptr);  // no lines at all: unchanged
  EXPECT_TRUE(db->LoadDatabaseFromText("1\n"));
  EXPECT_EQ(db->entries.Size(), 0u);  // a version line alone: an empty map
}

TEST_F(SceneLightingDatabaseTest, TheLaterOfTwoSameNamesWinsAndIsSavedOnceWhereFirstAdded) {
  Write("1\n" + Line("A", "0.1") + "\n" + Line("B") + "\n" + Line("A", "0.2") + "\n");
  Database* db = MakeScene();
  ASSERT_EQ(db->entries.Size(), 2u);
  // A holds 0.1 from the first line and then 0.2 from the third, which replaces the value but not
  // the place in the order.
  EXPECT_FLOAT_EQ(db->entries.Find("A")->keyLight->orientation.x, 0.2F);
  db->SaveEntry("C");
  const std::string saved = Slurp(File());
  // Offset 2 is right after the version line "1\n", so A is still the first entry.
  EXPECT_EQ(saved.find("A\t0.2\t"), 2u);
  EXPECT_EQ(saved.find("A\t0.1"), std::string::npos);
  EXPECT_LT(saved.find("\nB\t"), saved.find("\nC\t"));
}

TEST_F(SceneLightingDatabaseTest, AVividLightIsStoredWithIntensityOneAndRestoredWithoutIt) {
  Database* db = MakeScene();
  auto* key = db->keyLight->GetSceneObject()->GetComponent<VividColorMultiplyParameter>();
  key->color = Color(0.2F, 0.4F, 0.6F, 1);
  key->vividLightIntensity = 0.6F;
  const Quaternion turned = Quaternion::Euler(10, 20, 30);
  db->keyLight->SetLocalRotation(turned);
  db->SaveEntry("Snap");
  // The component's 0.6 is not stored: a vivid light is saved with 1, and that is why loading
  // below must leave vividLightIntensity at 0.3.
  EXPECT_EQ(db->entries.Find("Snap")->keyLight->intensity, 1.0F);

  // Moves the scene away from the snapshot, so each value checked below must come from the load.
  key->color = Color::black;
  key->vividLightIntensity = 0.3F;
  db->keyLight->SetLocalRotation(Quaternion::identity);
  db->offsetShadowCamera->shadowOffset = engine::Vector2(5, 5);
  chooser_->asked.clear();
  EXPECT_TRUE(db->LoadEntry("Snap"));
  EXPECT_EQ(key->color, Color(0.2F, 0.4F, 0.6F, 1));
  EXPECT_EQ(key->vividLightIntensity, 0.3F);
  EXPECT_EQ(db->keyLight->LocalRotation(), turned);
  // The offset was not set before saving, so the component's initial (-1, 1) comes back in place
  // of (5, 5).
  EXPECT_EQ(db->offsetShadowCamera->shadowOffset, engine::Vector2(-1, 1));
  // An empty environment name is still passed on to the chooser, once.
  EXPECT_EQ(chooser_->asked, std::vector<std::string>{""});
  EXPECT_FALSE(db->LoadEntry("snap"));  // names are exact
}

TEST_F(SceneLightingDatabaseTest, RestoringALightWithBothComponentsSetsBoth) {
  Database* db = MakeScene();
  // The light already has a ColorMultiplyParameter from MakeScene, so it now carries both kinds.
  db->shadowLight->GetSceneObject()->AddComponent<VividColorMultiplyParameter>();
  ASSERT_TRUE(db->LoadDatabaseFromText("1\n" + Line("A") + "\n"));
  chooser_->asked.clear();
  ASSERT_TRUE(db->LoadEntry("A"));
  auto* multiply = db->shadowLight->GetSceneObject()->GetComponent<ColorMultiplyParameter>();
  auto* vivid = db->shadowLight->GetSceneObject()->GetComponent<VividColorMultiplyParameter>();
  EXPECT_EQ(multiply->color, Color(1, 0.5F, 0.25F, 1));
  // Only the multiply component takes the stored intensity; the vivid one takes just the colour.
  EXPECT_EQ(multiply->intensity, 0.75F);
  EXPECT_EQ(vivid->color, Color(1, 0.5F, 0.25F, 1));
  EXPECT_EQ(chooser_->asked, std::vector<std::string>{"Day"});
}

TEST_F(SceneLightingDatabaseTest, RefusedSnapshotsLeaveTheFileAlone) {
  Database* db = MakeScene();
  db->SaveEntry("Good");
  const std::string before = Slurp(File());

  // A tab or a line break inside a name would split the entry's line when the file is read, so
  // such names are refused and not kept in memory either.
  for (const char* name : {"Tab\tname", "Line\nbreak", "Return\r"}) {
    db->SaveEntry(name);
    EXPECT_EQ(db->entries.Find(name), nullptr);
  }
  // The environment name goes into the same line, so it falls under the same rule as the entry
  // name.
  chooser_->active = "Forged\t1";
  db->SaveEntry("Environment");
  EXPECT_EQ(db->entries.Find("Environment"), nullptr);
  chooser_->active = "";

  // Removed at once and not at the end of the frame, so the save that follows already finds a
  // light without a colour.
  engine::DestroyImmediate(db->shadowLight->GetSceneObject()->GetComponent<ColorMultiplyParameter>());
  db->SaveEntry("No colour");
  EXPECT_EQ(db->entries.Find("No colour"), nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "no colour component"));
  EXPECT_EQ(Slurp(File()), before);

  // The chooser counts as one of the required references: without it even the stored "Good" cannot
  // be applied.
  db->environmentChooser = nullptr;
  EXPECT_FALSE(db->AreLightObjectsValid());
  EXPECT_FALSE(db->LoadEntry("Good"));
}

TEST_F(SceneLightingDatabaseTest, AWriteThatFailsIsLoggedAndKeepsTheOldFile) {
  Database* db = MakeScene();
  db->SaveEntry("Good");
  const std::string before = Slurp(File());
  // A folder with the temporary file's name makes opening it fail. The old file is replaced only
  // after a successful write, so it must be unchanged.
  std::filesystem::create_directory(folder_ / "LightingDatabase.ini.tmp");  // cannot be opened as a file
  db->SaveEntry("Second");
  EXPECT_EQ(Slurp(File()), before);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "Lighting database not saved"));
}

}  // namespace
}  // namespace Chara::Lighting
