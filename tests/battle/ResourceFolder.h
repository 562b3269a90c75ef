/*
 * Points the engine's resource root at a fresh temporary folder for the lifetime of one object, so
 * a test can write just the assets it needs. Construction remembers the old root and destruction
 * puts it back before deleting the folder.
 */
#pragma once
// Built-in resources read from a folder of the test's own, for missing or altered assets.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"

namespace battletest {

class ResourceFolder {
 public:
  explicit ResourceFolder(const std::string& tag) {
    previous_ = engine::Resources::Root();
    // The process id keeps test processes running side by side out of each other's folders; within
    // one process the tag has to differ.
    folder_ = std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::Resources::SetRoot(folder_.string());
  }
  ~ResourceFolder() {
    engine::Resources::SetRoot(previous_);
    std::filesystem::remove_all(folder_);
  }
  // A copy would restore the root and delete the folder a second time, while the other object
  // still uses it.
  ResourceFolder(const ResourceFolder&) = delete;
  ResourceFolder& operator=(const ResourceFolder&) = delete;

  void Write(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path file = folder_ / relativePath;
    // Nested paths work without preparation, and writing the same path again replaces the old
    // text.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteEnvironment(bool development) {
    Write("ApplicationEnvironmentRecipe.json",
          std::string(R"({"GameServer": {"Name": "t"}, "IsDevelopmentBuild": )") + (development ? "true" : "false") +
              "}");
  }

 private:
  std::string previous_;
  std::filesystem::path folder_;
};

}  // namespace battletest
