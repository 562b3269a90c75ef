/*
 * Compares the path helpers with fixed expected strings. The purely textual rules run through
 * tables of input and result, while the project and motion paths depend on the application's
 * folders. Those folders are process-wide state, so a test that changes them first saves the old
 * values and later puts them back. The directory tests build small trees in a temporary folder,
 * and listings with several entries are sorted before they are compared as a whole.
 */
#include "chara/dynamics/PathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "chara/dynamics/DirectoryUtil.h"
#include "chara/dynamics/GamePaths.h"
#include "chara/dynamics/ProjectPaths.h"
#include "engine/Application.h"
#include "tests/support/BundleFixtures.h"

namespace {

using Corvel::DirectoryUtil;
using Corvel::GamePaths;
using Corvel::PathUtil;
using Corvel::ProjectPaths;
using Paths = std::vector<std::string>;

// Points the application's folders at a project of the test's own.
class KitFolders : public ::testing::Test {
 protected:
  // The old folders are read before the new ones are set. In the other order TearDown would
  // restore "/proj/Assets" and later tests in the same process would run with it.
  void SetUp() override {
    dataPath = engine::Application::DataPath();
    persistentPath = engine::Application::PersistentDataPath();
    engine::Application::SetDataPath("/proj/Assets");
    engine::Application::SetPersistentDataPath("/data/user");
  }
  // gtest calls this even when a check in the test body has failed, so a failing test does not
  // leak its folders into the next one.
  void TearDown() override {
    engine::Application::SetDataPath(dataPath);
    engine::Application::SetPersistentDataPath(persistentPath);
  }
  std::string dataPath, persistentPath;
};

// Dot segments and double slashes are resolved in the rooted cases: in "/a/b/../c/./d" the ".."
// removes b and the "." vanishes, leaving "/a/c/d". The relative "../x/./y" keeps its segments.
// Climbing above the root stops at "/", and a slash at the end survives.
TEST(PathUtil, NormalizePath) {
  const std::pair<const char*, const char*> cases[] = {
      {"  a\\b\\c.txt ", "a/b/c.txt"},    // relative stays relative
      {"../x/./y", "../x/./y"},
      {"/a/b/../c/./d", "/a/c/d"},
      {"/a//b", "/a/b"},
      {"/a/b/..", "/a"},
      {"/a/b/", "/a/b/"},
      {"/..", "/"},
      {"", ""},
  };
  // All rows share this one check, so the input goes into the message to tell which row failed.
  for (const auto& [in, out] : cases) EXPECT_EQ(PathUtil::NormalizePath(in), out) << in;
}

// A rooted second part replaces the first, and an empty first part adds no slash, or the relative
// "b" would become "/b". The joined path is normalized as well: "/a/b" with "../c" is "/a/b/../c"
// and so "/a/c".
TEST(PathUtil, Combine) {
  EXPECT_EQ(PathUtil::CombinePath("a", "b.txt"), "a/b.txt");
  EXPECT_EQ(PathUtil::CombinePath("a/", "b.txt"), "a/b.txt");
  EXPECT_EQ(PathUtil::CombinePath("a", "/root/b"), "/root/b");
  EXPECT_EQ(PathUtil::CombinePath("", "b"), "b");
  EXPECT_EQ(PathUtil::CombinePath("/a/b", "../c"), "/a/c");
  // Taken from left to right: "/x/y" after two parts, back to "/x" with "..", then "/x/z".
  EXPECT_EQ(PathUtil::CombinePaths({"/x", "y", "..", "z"}), "/x/z");
  EXPECT_EQ(PathUtil::CombinePaths({}), "");
}

// Each replaced character yields one underscore: "../../evil" has four dots and two slashes ahead
// of the name, so six. Dots are replaced only where "." or ".." fills a whole segment, which is
// why "a..b" and "..." stay as they are.
TEST(PathUtil, FileNameComponents) {
  // The pairs hold std::string because one input contains a NUL. Its length of 7 is passed
  // explicitly; built from the bare literal it would end after "nul".
  const std::pair<std::string, std::string> cases[] = {
      // Ordinary names, dots and namespaces included, come back as they are.
      {"chara", "chara"},
      {"ns:chara (1)", "ns:chara (1)"},
      {"...", "..."},
      {"a..b", "a..b"},
      {".hidden", ".hidden"},
      {"", ""},
      // Separators and dot segments do not.
      {"../../evil", "______evil"},
      {"..\\..\\evil", "______evil"},
      {"/evil", "_evil"},
      {"a/./b", "a___b"},
      {".", "_"},
      {"..", "__"},
      {"dir/", "dir_"},
      {std::string("nul\0end", 7), "nul_end"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(PathUtil::ToFileNameComponent(in), out) << in;
}

// Containment is strict and goes by whole segments after dots are resolved. The folder itself is
// not inside, "AutoSaveX" merely shares leading characters, and "/data/AutoSave/a/../../x.csv"
// ends up at "/data/x.csv". A rooted path and a relative one do not match each other, and an empty
// folder name contains nothing.
TEST(PathUtil, InsideAFolder) {
  struct Case {
    const char* folder;
    const char* path;
    bool inside;
  };
  const Case cases[] = {
      {"/data/AutoSave", "/data/AutoSave/x.csv", true},
      {"/data/AutoSave/", "/data/AutoSave/x.csv", true},
      {"/data/AutoSave", "/data/AutoSave/sub/x.csv", true},
      {"/data/AutoSave", "/data/AutoSave/./x.csv", true},
      {"Dynamics/AutoSave", "Dynamics/AutoSave/x.csv", true},
      {"/data/AutoSave", "/data/AutoSave", false},
      {"/data/AutoSave", "/data/AutoSave/.", false},
      {"/data/AutoSave", "/data/AutoSave/../x.csv", false},
      {"/data/AutoSave", "/data/AutoSave/a/../../x.csv", false},
      {"/data/AutoSave", "/data/AutoSaveX/x.csv", false},
      {"/data/AutoSave", "/evil.csv", false},
      {"/data/AutoSave", "data/AutoSave/x.csv", false},
      {"Dynamics/AutoSave", "/Dynamics/AutoSave/x.csv", false},
      {"Dynamics/AutoSave", "../Dynamics/AutoSave/x.csv", false},
      {"", "x.csv", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathUtil::IsInsideFolder(c.folder, c.path), c.inside) << c.folder << " | " << c.path;
}

// The result is what follows a segment named Resources in any case, and the rest keeps its own
// case. The whole segment must match, so "MyResources" counts as absent and gives an empty string.
TEST(PathUtil, ResourcePaths) {
  EXPECT_EQ(PathUtil::PathToResourcePath("Assets/Resources/Chara/a.txt"), "Chara/a.txt");
  EXPECT_EQ(PathUtil::PathToResourcePath("Assets\\RESOURCES\\Chara\\A.txt"), "Chara/A.txt");
  EXPECT_EQ(PathUtil::PathToResourcePath(" Resources/x/y.png "), "x/y.png");
  EXPECT_EQ(PathUtil::PathToResourcePath("Assets/Chara/a.txt"), "");
  EXPECT_EQ(PathUtil::PathToResourcePath("Assets/MyResources/a.txt"), "");
}

// With the data path at "/proj/Assets", a path that already begins with Assets is placed under
// "/proj", and one that does not goes under the data path. The prefix is recognised in either case
// but kept as written, hence "/proj/assets/Chara/a.txt".
TEST_F(KitFolders, AssetAndSystemPaths) {
  EXPECT_EQ(PathUtil::AssetPathToSystemPath("Assets/Chara/a.txt"), "/proj/Assets/Chara/a.txt");
  EXPECT_EQ(PathUtil::AssetPathToSystemPath("assets/Chara/a.txt"), "/proj/assets/Chara/a.txt");
  EXPECT_EQ(PathUtil::AssetPathToSystemPath("Chara/a.txt"), "/proj/Assets/Chara/a.txt");
  EXPECT_EQ(PathUtil::SystemPathToAssetPath("/proj/Assets/Chara/a.txt"), "Assets/Chara/a.txt");
  // The round trip does not return its input: the asset path comes back with the "Assets/" prefix
  // that "Chara/b/c.fbx" lacked.
  EXPECT_EQ(PathUtil::SystemPathToAssetPath(PathUtil::AssetPathToSystemPath("Chara/b/c.fbx")), "Assets/Chara/b/c.fbx");
}

TEST_F(KitFolders, ProjectPaths) {
  EXPECT_EQ(ProjectPaths::GetUserScreenshotPath("shot.png"), "/data/user/Capture/shot.png");
  EXPECT_EQ(ProjectPaths::GetUserScreenshotDirectory(), "/data/user/Capture");
  EXPECT_EQ(ProjectPaths::GetUserDataPath("Dynamics\\AutoSave"), "/data/user/Dynamics/AutoSave");
  EXPECT_EQ(ProjectPaths::GetUserPreferencesPath("p.ini"), "/data/user/p.ini");
  EXPECT_EQ(ProjectPaths::GetUserDataDirectory(), "/data/user");
  EXPECT_EQ(ProjectPaths::GetGameSystemDirectory(), "/proj/Assets/AssetBundles/Character/Common/Corvel/Game");
  EXPECT_EQ(ProjectPaths::GetGameSystemPath("x.txt"), "/proj/Assets/AssetBundles/Character/Common/Corvel/Game/x.txt");
  // The model folder ends in a slash and is absolute, unlike the other directories here, while
  // GetCharaModelPath gives a path without the "Assets" prefix.
  EXPECT_EQ(ProjectPaths::GetCharaModelSystemDirectory(), "/proj/Assets/AssetBundles/Character/Model/");
  EXPECT_EQ(ProjectPaths::GetCharaModelPath("c01/m.fbx"), "AssetBundles/Character/Model/c01/m.fbx");
  EXPECT_EQ(ProjectPaths::GetTextureFilePatterns(),
            (Paths{"*.tga", "*.psd", "*.png", "*.bmp", "*.dxt", "*.jpg", "*.gif"}));
}

// Only the folder that directly holds the model decides the result: for "x\y\F\m.fbx" that is F,
// whatever the file or the upper folders are called.
TEST(GamePaths, MotionFolderIsNamedAfterTheModelsFolder) {
  EXPECT_EQ(GamePaths::GetMotionDirectoryFromModelPath("Assets/AssetBundles/Character/Model/c0101/c0101.fbx"),
            "CorvelExtensions/CorvelOnly/Game/Character/MotionUnique/c0101");
  EXPECT_EQ(GamePaths::GetMotionDirectoryFromModelPath("x\\y\\F\\m.fbx"),
            "CorvelExtensions/CorvelOnly/Game/Character/MotionUnique/F");
}

TEST(GamePaths, MotionPathsOfAModel) {
  test_support::TempFolder project;
  const std::string previous = engine::Application::DataPath();
  engine::Application::SetDataPath((project.Path() / "Assets").string());
  const auto motions = project.Path() / "Assets" / std::string(GamePaths::SourceAnimationDirectory) / "c01";
  test_support::WriteText(motions / "c01@idle.fbx", "");
  test_support::WriteText(motions / "sub" / "c01@run.fbx", "");
  test_support::WriteText(motions / "c01_notes.fbx", "");
  test_support::WriteText(motions / "c01@walk.txt", "");
  // Both queries run while the data path still points at the temporary project. The old value
  // returns before the first check, since no fixture does it for this test.
  Paths found = GamePaths::GetMotionPathsFromModelPath("Assets/Model/c01/c01.fbx");
  // No motion folder exists for c02, which must give an empty list.
  const Paths missing = GamePaths::GetMotionPathsFromModelPath("Assets/Model/c02/c02.fbx");
  engine::Application::SetDataPath(previous);
  std::sort(found.begin(), found.end());
  const std::string base = "Assets/" + std::string(GamePaths::SourceAnimationDirectory) + "/c01/";
  EXPECT_EQ(found, (Paths{base + "c01@idle.fbx", base + "sub/c01@run.fbx"}));
  EXPECT_TRUE(missing.empty());
}

TEST(DirectoryUtil, ListingsAndPatterns) {
  test_support::TempFolder folder;
  const std::string root = folder.Path().string();
  test_support::WriteText(folder.Path() / "a.tga", "");
  test_support::WriteText(folder.Path() / "b.png", "");
  test_support::WriteText(folder.Path() / "sub" / "c.tga", "");
  test_support::WriteText(folder.Path() / "sub" / "deep" / "d.tga", "");
  std::filesystem::create_directories(folder.Path() / "other");

  // The file system guarantees no order, so the result is sorted before the comparison. "sub/deep"
  // must not appear, as this listing covers one level.
  Paths dirs = DirectoryUtil::GetDirectories(root, "*");
  std::sort(dirs.begin(), dirs.end());
  EXPECT_EQ(dirs, (Paths{root + "/other", root + "/sub"}));
  EXPECT_EQ(DirectoryUtil::GetDirectories(root, "s?b"), (Paths{root + "/sub"}));
  EXPECT_EQ(DirectoryUtil::GetFiles(root, "*.tga"), (Paths{root + "/a.tga"}));
  EXPECT_EQ(DirectoryUtil::GetFiles(root, "?.png"), (Paths{root + "/b.png"}));
  EXPECT_TRUE(DirectoryUtil::GetFiles(root, "*.TGA").empty());

  Paths all = DirectoryUtil::GetFilesRecursively(root, "*.tga");
  // Stops the test on a wrong count, because the next check indexes the first element.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], root + "/a.tga");  // the folder's own files come first
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (Paths{root + "/a.tga", root + "/sub/c.tga", root + "/sub/deep/d.tga"}));
}

// Both links lead back to the root, so a walk that followed them blindly would descend through
// "a/up/a/up2" and so on without end. The file must be listed once, under its path without links.
TEST(DirectoryUtil, LinksBackUpAreWalkedOnce) {
  test_support::TempFolder folder;
  const std::string root = folder.Path().string();
  test_support::WriteText(folder.Path() / "a" / "m.tga", "");
  std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "a" / "up");
  std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "a" / "up2");
  EXPECT_EQ(DirectoryUtil::GetFilesRecursively(root, "*.tga"), (Paths{root + "/a/m.tga"}));
}

// The inputs are a missing folder, a plain file, an empty string, a string with a NUL inside and a
// name longer than file systems accept. Each listing must come back empty without throwing, since
// an exception would fail the test.
TEST(DirectoryUtil, FailuresGiveEmptyListings) {
  test_support::TempFolder folder;
  test_support::WriteText(folder.Path() / "file.txt", "");
  const std::string bad[] = {(folder.Path() / "missing").string(), (folder.Path() / "file.txt").string(), "",
                             std::string("a\0b", 3), std::string(5000, 'x')};
  for (const std::string& path : bad) {
    EXPECT_TRUE(DirectoryUtil::GetDirectories(path, "*").empty());
    EXPECT_TRUE(DirectoryUtil::GetFiles(path, "*").empty());
    EXPECT_TRUE(DirectoryUtil::GetFilesRecursively(path, "*").empty());
  }
}

// Success means that the folder exists afterwards, so a second call for the same path also returns
// true. Creating "file/x" fails because its parent is a regular file.
TEST(DirectoryUtil, CreatesFoldersWithTheirParents) {
  test_support::TempFolder folder;
  const std::string nested = (folder.Path() / "a" / "b" / "c").string();
  EXPECT_TRUE(DirectoryUtil::TryToCreateDirectory(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(DirectoryUtil::TryToCreateDirectory(nested));  // already there
  test_support::WriteText(folder.Path() / "file", "");
  EXPECT_FALSE(DirectoryUtil::TryToCreateDirectory((folder.Path() / "file" / "x").string()));
  EXPECT_FALSE(DirectoryUtil::TryToCreateDirectory(""));
  EXPECT_FALSE(DirectoryUtil::TryToCreateDirectory(std::string("a\0b", 3)));
}

// A pattern must cover the whole name, so "?" rejects "ab", and "*" also matches an empty name.
// "?" takes one character and not one byte: the two-byte UTF-8 name matches it.
TEST(DirectoryUtil, NamePatterns) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"c01@idle.fbx", "*@*.fbx", true}, {"c01_idle.fbx", "*@*.fbx", false}, {"a", "*", true},
      {"", "*", true},                   {"ab", "?", false},                 {"\xC3\xA9", "?", true},
      {"aXbXc", "a*b*c", true},          {"abc", "a*b*d", false},            {"a.b", "a?b", true},
  };
  for (const Case& c : cases) EXPECT_EQ(DirectoryUtil::NameMatchesPattern(c.name, c.pattern), c.match) << c.name;
}

}  // namespace
