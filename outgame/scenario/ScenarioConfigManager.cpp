/*
 * Loads the character and emote text tables into storage shared by the process and answers
 * lookups. An emote is searched in its parsed table, while a face's picture path comes from the
 * master data and does not need the character table. Load reads the emotes synchronously, then
 * waits for the character asset. A table has no value until its load succeeds, and a failed load
 * leaves earlier content in place.
 */
#include "outgame/scenario/ScenarioConfigManager.h"

#include "data/master/MasterData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/World.h"
#include "outgame/scenario/ScenarioAssetLoad.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScriptText.h"

namespace OutGame {
namespace {

struct Tables {
  std::optional<std::vector<ScenarioConfigManager::CharaData>> chara;
  std::optional<std::vector<ScenarioConfigManager::EmoteData>> emote;
};

// Shared by every instance, as the tables are.
Tables& T() {
  static Tables tables;
  // Registered once, on the first access, so that a reset empties both tables and lookups find
  // nothing until the next load.
  static engine::ResetHookRegistration reset([] { tables = Tables{}; });
  return tables;
}

// The views point into `text`, which must outlive them. Whatever follows the last CR LF is a line
// too, so "a" plus CR LF gives "a" and an empty line. A lone LF does not split.
std::vector<std::string_view> TableLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace

const std::optional<std::vector<ScenarioConfigManager::CharaData>>& ScenarioConfigManager::Chara() { return T().chara; }
const std::optional<std::vector<ScenarioConfigManager::EmoteData>>& ScenarioConfigManager::Emote() { return T().emote; }

std::string ScenarioConfigManager::GetCharaPath(const std::string& id, int32_t face) {
  auto groups = Master::MasterData::ScenarioCharacters();
  if (!groups) return {};
  const auto group = groups->find(id);
  if (group == groups->end()) return {};
  for (const auto& row : group->second)
    if (row && row->face_id == face) return row->file_path;
  return {};
}

std::optional<ScenarioConfigManager::EmoteData> ScenarioConfigManager::GetEmoteData(const std::string& name) {
  if (!T().emote) return std::nullopt;
  for (const EmoteData& emote : *T().emote)
    if (emote.name == name) return emote;
  return std::nullopt;
}

std::vector<ScenarioConfigManager::CharaData> ScenarioConfigManager::ReadCharaTable(std::string_view text) {
  std::vector<CharaData> rows;
  for (std::string_view line : TableLines(text)) {
    const std::vector<std::string_view> fields = ScenarioScriptText::Split(line);
    CharaData row;
    row.id = std::string(fields[0]);
    // Field 0 is the id, so face n is read from field n + 1. A short row leaves its remaining
    // paths empty; fields past the last face are ignored.
    for (size_t face = 0; face < FACE_COUNT && face + 1 < fields.size(); ++face) row.path[face] = std::string(fields[face + 1]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScenarioConfigManager::EmoteData> ScenarioConfigManager::ReadEmoteTable(std::string_view text) {
  std::vector<EmoteData> rows;
  for (std::string_view line : TableLines(text)) {
    const std::vector<std::string_view> fields = ScenarioScriptText::Split(line);
    // Four fields are needed, so the empty line after a closing CR LF adds no row. A number that
    // does not parse becomes 0 and the row is kept.
    if (fields.size() <= 3) continue;
    rows.push_back({std::string(fields[0]), std::string(fields[1]), ScenarioScriptText::ParseInt(fields[2]).value_or(0),
                    ScenarioScriptText::ParseInt(fields[3]).value_or(0)});
  }
  return rows;
}

engine::Routine ScenarioConfigManager::Load() {
  LoadEmoteData();
  co_await LoadCharaData();
}

void ScenarioConfigManager::LoadEmoteData() {
  engine::Ref<engine::TextAsset> table =
      engine::Resources::Load<engine::TextAsset>(std::string(ScenarioDefine::_RESOURCES_PATH) + _EMOTE_FILE_NAME);
  if (!table) return;
  T().emote = ReadEmoteTable(table->Text());
}

engine::Routine ScenarioConfigManager::LoadCharaData() {
  std::optional<std::string> text;
  co_await LoadScenarioAsset(_CHARA_ASSET_PATH, _CHARA_FILE_NAME, engine::AssetTypeQuery::Of<engine::TextAsset>(),
                             [&text](engine::Object* asset) {
                               // Captured by reference, as `text` lives in this routine's frame
                               // across the wait. An asset of another type leaves it unset, and
                               // the table is then not replaced.
                               if (auto* table = dynamic_cast<engine::TextAsset*>(asset)) text = table->Text();
                             });
  if (!text) co_return;
  T().chara = ReadCharaTable(*text);
}

ENGINE_REGISTER_TYPE(ScenarioConfigManager);

}  // namespace OutGame
