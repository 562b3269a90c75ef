#pragma once
// Named snapshots of a character scene's five light objects, the offset drop-shadow direction
// and the lighting environment, kept in "LightingDatabase.ini": version line "1", then one line
// per snapshot of 51 TAB-separated fields (name, five lights of nine numbers, four offset
// numbers, environment name). Loaded at start, rewritten whenever a snapshot is stored.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chara/lighting/IEnvironmentChooser.h"
#include "chara/lighting/OffsetShadowCamera.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Chara::Lighting {

class SceneLightingDatabase : public engine::Behaviour {
 public:
  static constexpr int DatabaseVersion = 1;

  struct DirectionalLightInfo {
    static constexpr int EntryCount = 9;
    engine::Quaternion orientation;
    engine::Color color;
    float intensity = 0;

    // Nine numbers from items[index]; the index moves past them on success.
    static std::optional<DirectionalLightInfo> ParseFromText(const std::vector<std::string>& items, int& index);
    std::string ToString() const;
  };

  struct Entry {
    std::optional<DirectionalLightInfo> keyLight;
    std::optional<DirectionalLightInfo> rimLight;
    std::optional<DirectionalLightInfo> specularLight1;
    std::optional<DirectionalLightInfo> specularLight2;
    std::optional<DirectionalLightInfo> shadowLight;
    engine::Vector4 shadowOffset;
    std::string environmentName;

    static int GetEntryCount() { return 50; }
    bool AreAnyItemsNull() const;
    // Fifty fields from items[index]; the index moves past them on success.
    static std::optional<Entry> ParseFromText(const std::vector<std::string>& items, int& index);
    // Only for an entry without missing lights.
    std::string ToString() const;
  };

  // Names in the order they were first added; a replaced entry keeps its place.
  class EntryMap {
   public:
    void Set(const std::string& entryName, Entry entry);
    const Entry* Find(std::string_view entryName) const;
    const std::vector<std::pair<std::string, Entry>>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }

   private:
    std::vector<std::pair<std::string, Entry>> items_;
    std::unordered_map<std::string, std::size_t> index_;
  };

  engine::Ref<engine::Transform> keyLight;
  engine::Ref<engine::Transform> rimLight;
  engine::Ref<engine::Transform> specularLight1;
  engine::Ref<engine::Transform> specularLight2;
  engine::Ref<engine::Transform> shadowLight;
  engine::Ref<Corvel::OffsetShadowCamera> offsetShadowCamera;
  // A component implementing IEnvironmentChooser.
  engine::Ref<engine::Component> environmentChooser;
  EntryMap entries;

  bool LoadDatabase();
  // The whole reading of a file's text; false leaves the entries unchanged.
  bool LoadDatabaseFromText(std::string_view text);
  // Writes a temporary file beside the database and renames it over the old one.
  bool SaveDatabase() const;
  std::string BuildDatabaseString() const;
  std::string GetINIPath() const;

  bool LoadEntry(std::string_view entryName);
  // Refused, with a log line, when a light has no colour component or a name holds TAB, CR or LF.
  void SaveEntry(const std::string& entryName);
  bool AreLightObjectsValid() const;

  static std::optional<DirectionalLightInfo> GetLightInfo(engine::Transform* transform);
  static void SetLightInfo(engine::Transform* transform, const DirectionalLightInfo& info);

  static void DescribeFields(auto& f) {
    f.Field("keyLight", &SceneLightingDatabase::keyLight);
    f.Field("rimLight", &SceneLightingDatabase::rimLight);
    f.Field("specularLight1", &SceneLightingDatabase::specularLight1);
    f.Field("specularLight2", &SceneLightingDatabase::specularLight2);
    f.Field("shadowLight", &SceneLightingDatabase::shadowLight);
    f.Field("offsetShadowCamera", &SceneLightingDatabase::offsetShadowCamera);
    f.Field("environmentChooser", &SceneLightingDatabase::environmentChooser);
  }

 protected:
  void Start() override;

 private:
  IEnvironmentChooser* Chooser() const;
};

}  // namespace Chara::Lighting
