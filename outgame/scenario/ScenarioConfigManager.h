#pragma once
// Which picture belongs to a scenario character's face, from the master table; and a loader of
// the character and emote text tables with lookups over them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace OutGame {

class ScenarioConfigManager : public engine::Behaviour {
 public:
  static constexpr const char* _CHARA_FILE_NAME = "scenario_chara";
  static constexpr const char* _EMOTE_FILE_NAME = "scenario_emote";
  static constexpr size_t FACE_COUNT = 14;

  struct CharaData {
    std::string id;
    std::array<std::string, FACE_COUNT> path;
  };
  struct EmoteData {
    std::string name;
    std::string path;
    int32_t speed = 0;
    int32_t loop = 0;
  };

  // The picture of a face: the first row of the group with that face; empty when none.
  static std::string GetCharaPath(const std::string& id, int32_t face);
  static std::optional<EmoteData> GetEmoteData(const std::string& name);

  engine::Routine Load();
  void LoadEmoteData();
  engine::Routine LoadCharaData();

  // The two text tables: lines at CR LF (an empty line still counts), fields at commas, untrimmed.
  static std::vector<CharaData> ReadCharaTable(std::string_view text);
  static std::vector<EmoteData> ReadEmoteTable(std::string_view text);

  static const std::optional<std::vector<CharaData>>& Chara();
  static const std::optional<std::vector<EmoteData>>& Emote();

  const std::string& charaAssetPath() const { return _CHARA_ASSET_PATH; }
  void SetCharaAssetPath(std::string path) { _CHARA_ASSET_PATH = std::move(path); }

  static void DescribeFields(auto& f) { f.Field("_CHARA_ASSET_PATH", &ScenarioConfigManager::_CHARA_ASSET_PATH); }

 private:
  std::string _CHARA_ASSET_PATH;
};

}  // namespace OutGame
