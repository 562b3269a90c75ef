#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// The tags objects may carry: the engine's own ("Untagged", "Respawn", "Finish", "EditorOnly",
// "MainCamera", "Player", "GameController") and those the project adds (its tag settings).
// Searching for any other tag fails (FindWithTag, FindObjectsWithTag here; SceneObject::FindWithTag
// takes any tag).
class TagManager {
 public:
  static bool IsDefined(std::string_view tag);
  // False for an empty or already defined tag. A world reset forgets the project's tags.
  static bool AddTag(std::string tag);

  // The first active object with the tag or null; no value (a failure) for an undefined tag.
  static std::optional<SceneObject*> FindWithTag(std::string_view tag);
  // Every active object with the tag, in scene order; no value for an undefined tag.
  static std::optional<std::vector<SceneObject*>> FindObjectsWithTag(std::string_view tag);
};

}  // namespace engine
