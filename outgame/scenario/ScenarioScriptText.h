#pragma once
// The scenario script as text: splitting the asset into command lines, the word replacement
// of the master table, and the preparation that removes comments, records labels, pairs text
// lines with their choices and collects the audio the script names. Pure functions over
// strings, so that the manager, the tutorial window, the tests and the fuzz target share them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameDefine.h"

namespace OutGame {

enum class ScenarioReplaceSpecialID : int32_t { Normal = 0, UserName = 1, UserGender = 2 };

// One row of the replacement table, in table order.
struct ScenarioReplaceRow {
  std::string from;
  std::string to;
  int32_t special_id = 0;
};

// Who reads the script: the player's name and gender when signed in.
struct ScenarioReader {
  bool isLoggedIn = false;
  std::string name;
  GameDefine::GenderType gender = GameDefine::GenderType::Unknown;
};

// The music, sound and voice names a script plays, in order, duplicates kept.
struct ScenarioPreloadLists {
  std::vector<std::string> music;
  std::vector<std::string> sounds;
  std::vector<std::string> voices;
};

// Label name to its label line; the first line of a name wins.
using ScenarioPointList = std::vector<std::pair<std::string, std::string>>;

struct PreparedScenarioScript {
  std::vector<std::string> commandList;
  ScenarioPointList pointDictionary;
  ScenarioPreloadLists preload;
};

namespace ScenarioScriptText {

inline constexpr const char* SYSTEM_SOUNDS[] = {
    "SCENARIO/SE_SCENARIO_SYS_BALLOON",       "SCENARIO/SE_SCENARIO_SYS_CHOICES_OPEN",
    "SCENARIO/SE_SCENARIO_SYS_CHOICES_SELECT", "SCENARIO/SE_SCENARIO_SYS_MESSAGE_SKIP",
    "SCENARIO/SE_SCENARIO_SYS_SCREEN_SKIP",
};

// Every comma separates; no quoting, nothing trimmed.
std::vector<std::string_view> Split(std::string_view line);

// The asset's text as command lines: broken only at CR LF, fields trimmed and joined with
// single commas, empty pieces and pieces that trim to nothing dropped.
std::vector<std::string> SplitLines(std::string_view text);

// The replacement word of one row for this reader.
std::string Replacement(const ScenarioReplaceRow& row, const ScenarioReader& reader);

// Applies the rows of one kind to every line in place; returns the positions of the lines
// that changed.
std::vector<size_t> ReplaceWords(std::vector<std::string>& lines, const std::vector<ScenarioReplaceRow>& rows,
                                 ScenarioReplaceSpecialID special, const ScenarioReader& reader);
// The three kinds in order.
void ReplaceWords(std::vector<std::string>& lines, const std::vector<ScenarioReplaceRow>& rows,
                  const ScenarioReader& reader);

// Adds the audio names of one split line.
void CheckLoadAudio(const std::vector<std::string_view>& fields, ScenarioPreloadLists& lists);

// Records a label unless the name is recorded already.
void AddPoint(ScenarioPointList& points, std::string_view name, std::string_view line);

// The whole preparation of loaded lines; the system sounds close the sound list.
PreparedScenarioScript Prepare(std::vector<std::string> lines, const std::vector<ScenarioReplaceRow>& rows,
                               const ScenarioReader& reader);

// The player's name as it may enter a script: only as literal text of fields a player reads,
// so without the characters that would add fields, tags or lines.
std::string SanitiseUserName(std::string_view name);

// Invariant-form numbers of script fields; nothing when the field does not parse.
std::optional<int32_t> ParseInt(std::string_view field);
std::optional<float> ParseFloat(std::string_view field);

}  // namespace ScenarioScriptText

}  // namespace OutGame
