/*
 * Turns the raw text of a script into the command list that is run, and holds the field rules for
 * that text. Prepare works in a fixed order: it replaces words, drops lines that start with "#",
 * then walks the rest once to collect points and sounds and to rewrite a text line that a choice
 * follows. SplitLines comes before it and trims the fields; ParseInt and ParseFloat read single
 * number fields strictly. Fields are separated by commas with no escaping, so a comma put into a
 * value shifts the fields after it.
 */
#include "outgame/scenario/ScenarioScriptText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/TextOps.h"

namespace OutGame::ScenarioScriptText {
namespace {

constexpr std::string_view LINE_BREAK = "\r\n";

std::string Join(const std::vector<std::string_view>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += fields[i];
  }
  return out;
}

// Replaces every occurrence, ordinal; the scan goes on after each replacement, so a
// replacement that contains its own word does not loop.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty word would be found again and again at the same position, so the loop below would
  // never end.
  if (from.empty()) return false;
  size_t at = text.find(from);
  if (at == std::string::npos) return false;
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (at != std::string::npos) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
    at = text.find(from, start);
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
  return true;
}

// The fields of a line that a player reads: the name may go there and nowhere else.
bool IsReadableField(const std::vector<std::string_view>& fields, size_t index) {
  const std::string_view command = fields[0];
  if (command == "text" || command == "text_choice") return index == 2 || index == 3;
  // Every second field from index 2 on: in "choice,a,Yes,b,No" these are Yes at 2 and No at 4.
  if (command == "choice") return index >= 2 && index % 2 == 0;
  if (command == "open_object" && fields.size() > 1) {
    if (fields[1] == "newchara_cutin") return index == 2;
    return index == 2 || index == 3;
  }
  return false;
}

// The name row: field by field, only in readable fields.
bool ReplaceNameInLine(std::string& line, std::string_view from, std::string_view name) {
  if (line.find(from) == std::string::npos) return false;
  const std::vector<std::string_view> fields = Split(line);
  std::vector<std::string> out;
  out.reserve(fields.size());
  bool changed = false;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string field(fields[i]);
    if (IsReadableField(fields, i)) changed |= ReplaceAll(field, from, name);
    out.push_back(std::move(field));
  }
  if (!changed) return false;
  std::string joined;
  for (size_t i = 0; i < out.size(); ++i) {
    if (i) joined += ',';
    joined += out[i];
  }
  line = std::move(joined);
  return true;
}

void ScanTag(std::string_view message, std::string_view tag, std::vector<std::string>& list) {
  size_t from = 0;
  while (true) {
    const size_t at = message.find(tag, from);
    if (at == std::string_view::npos) return;
    // With "<voice=a1>Hi" and the tag "<voice=", the name starts at 7 and the close is at 9, which
    // gives "a1". An unclosed tag ends the scan.
    const size_t close = message.find('>', at);
    if (close == std::string_view::npos) return;
    const size_t nameStart = at + tag.size();
    // A ">" inside the tag itself ("<bgm>") gives an empty name, as the text between says.
    list.emplace_back(nameStart <= close ? message.substr(nameStart, close - nameStart) : std::string_view{});
    from = close;
  }
}

}  // namespace

// The views point into the caller's line and go stale when it changes. Empty fields are kept, so
// "a,,b" gives three and an empty line gives one empty field; callers may therefore read fields[0]
// without a size check.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(LINE_BREAK, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      // Trimming here lets later code compare fields exactly, so "text , a" and "text,a" are the
      // same command. Only CR LF ends a line; blank lines are dropped, but a line of commas alone
      // is kept.
      std::vector<std::string_view> fields = Split(piece);
      for (std::string_view& field : fields) field = platform::text::Trim(field);
      std::string line = Join(fields);
      if (!line.empty()) lines.push_back(std::move(line));
    }
    if (end == text.size()) break;
    start = end + LINE_BREAK.size();
  }
  return lines;
}

std::string Replacement(const ScenarioReplaceRow& row, const ScenarioReader& reader) {
  switch (static_cast<ScenarioReplaceSpecialID>(row.special_id)) {
    case ScenarioReplaceSpecialID::Normal:
      return row.to;
    case ScenarioReplaceSpecialID::UserName:
      return reader.isLoggedIn ? SanitiseUserName(reader.name) : row.from;
    // With "he,she" a male reader gets "he" and a female one "she"; a value without a comma serves
    // everyone. For an unknown gender or a signed-out reader the word is put back unchanged.
    case ScenarioReplaceSpecialID::UserGender: {
      const size_t comma = row.to.find(',');
      if (comma == std::string::npos) return row.to;
      const GameDefine::GenderType gender = reader.isLoggedIn ? reader.gender : GameDefine::GenderType::Unknown;
      if (gender == GameDefine::GenderType::Male) return row.to.substr(0, comma);
      if (gender == GameDefine::GenderType::Female) {
        const size_t next = row.to.find(',', comma + 1);
        return row.to.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
      }
      return row.from;
    }
  }
  return row.from;
}

std::vector<size_t> ReplaceWords(std::vector<std::string>& lines, const std::vector<ScenarioReplaceRow>& rows,
                                 ScenarioReplaceSpecialID special, const ScenarioReader& reader) {
  std::vector<const ScenarioReplaceRow*> kind;
  std::vector<std::string> replacements;
  // Replacements are worked out once per row, in step with kind, so index r means the same row in
  // both. Rows apply in order and see earlier results: with A to B and then B to C, A ends as C.
  for (const ScenarioReplaceRow& row : rows) {
    if (row.special_id != static_cast<int32_t>(special) || row.from.empty()) continue;
    kind.push_back(&row);
    replacements.push_back(Replacement(row, reader));
  }
  std::vector<size_t> changed;
  if (kind.empty()) return changed;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (line.empty()) continue;
    bool lineChanged = false;
    for (size_t r = 0; r < kind.size(); ++r) {
      if (special == ScenarioReplaceSpecialID::UserName)
        lineChanged |= ReplaceNameInLine(line, kind[r]->from, replacements[r]);
      else
        lineChanged |= ReplaceAll(line, kind[r]->from, replacements[r]);
    }
    if (lineChanged) changed.push_back(i);
  }
  return changed;
}

void ReplaceWords(std::vector<std::string>& lines, const std::vector<ScenarioReplaceRow>& rows,
                  const ScenarioReader& reader) {
  // Normal rows go first, so a name or gender word that they put in is still replaced by the later
  // passes.
  for (ScenarioReplaceSpecialID kind :
       {ScenarioReplaceSpecialID::Normal, ScenarioReplaceSpecialID::UserName, ScenarioReplaceSpecialID::UserGender})
    ReplaceWords(lines, rows, kind, reader);
}

void CheckLoadAudio(const std::vector<std::string_view>& fields, ScenarioPreloadLists& lists) {
  if (fields.empty()) return;
  const std::string_view command = fields[0];
  if (command == "bgm" && fields.size() >= 2) {
    lists.music.emplace_back(fields[1]);
  } else if ((command == "sound" || command == "sound_loop") && fields.size() >= 2) {
    lists.sounds.emplace_back(fields[1]);
  } else if (command == "voice" && fields.size() >= 2) {
    lists.voices.emplace_back(fields[1]);
  } else if (command == "text" && fields.size() >= 4) {
    ScanTag(fields[3], "<bgm=", lists.music);
    ScanTag(fields[3], "<sound=", lists.sounds);
    ScanTag(fields[3], "<voice=", lists.voices);
  } else if (command == "open_object" && fields.size() >= 2 && fields[1] == "newchara_cutin") {
    lists.sounds.emplace_back("SCENARIO/SE_SCENARIO_RESULT");
    if (fields.size() >= 9 && !fields[8].empty()) lists.voices.emplace_back(fields[8]);
  }
}

void AddPoint(ScenarioPointList& points, std::string_view name, std::string_view line) {
  // The first line with a given name wins; a later one is ignored.
  for (const auto& [key, value] : points)
    if (key == name) return;
  points.emplace_back(std::string(name), std::string(line));
}

PreparedScenarioScript Prepare(std::vector<std::string> lines, const std::vector<ScenarioReplaceRow>& rows,
                               const ScenarioReader& reader) {
  PreparedScenarioScript script;
  // Words are replaced before the filter, so a line that begins with "#" only after replacement is
  // dropped too.
  ReplaceWords(lines, rows, reader);
  for (std::string& line : lines)
    if (line.empty() || line[0] != '#') script.commandList.push_back(std::move(line));

  std::string_view lastCommand;
  size_t lastPosition = 0;
  std::vector<std::string_view> fields;
  for (size_t i = 0; i < script.commandList.size(); ++i) {
    fields = Split(script.commandList[i]);
    // A line with an empty command is passed over without touching lastCommand, so a text and its
    // choice still count as adjacent across it.
    if (fields[0].empty()) continue;
    if (fields[0] == "point" && fields.size() == 2) AddPoint(script.pointDictionary, fields[1], script.commandList[i]);
    CheckLoadAudio(fields, script.preload);
    // The rewrite happens after this line's scan, so the earlier line's views are not read again.
    if (fields[0] == "choice" && lastCommand == "text") {
      // For example "text,1,Hero,Hi" before "choice,1,Yes" becomes "text_choice,1,Hero,Hi". Its
      // inline audio tags were collected while it was still "text", since CheckLoadAudio does not
      // scan text_choice. The command starts the line, so find returns 0.
      std::string& text = script.commandList[lastPosition];
      text.replace(text.find("text"), 4, "text_choice");
    }
    lastCommand = fields[0] == "text" ? std::string_view("text") : fields[0];
    lastPosition = i;
  }
  for (const char* sound : SYSTEM_SOUNDS) script.preload.sounds.emplace_back(sound);
  return script;
}

// A comma would add a field to the script line and angle brackets could form a tag, so both are
// dropped: "A,B<C>" becomes "ABC". A backslash followed by n goes as a pair, while a lone
// backslash stays.
std::string SanitiseUserName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == ',' || c == '<' || c == '>' || c < 0x20 || c == 0x7F) continue;
    if (c == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
      ++i;
      continue;
    }
    // C1 controls, U+0080..U+009F, are C2 80..C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(name[i + 1]) >= 0x80) {
      ++i;
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

std::optional<int32_t> ParseInt(std::string_view field) {
  // from_chars takes no leading "+", so it is removed here; the second check refuses "+-5", which
  // would otherwise read as -5.
  if (!field.empty() && field[0] == '+') {
    field.remove_prefix(1);
    if (field.empty() || field[0] == '-') return std::nullopt;
  }
  if (field.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be used: "12a" fails the end check, and 3000000000 fails with a range
  // error.
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view field) {
  bool negative = false;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  bool digits = false;
  // Only digits and one dot pass, which keeps out the exponents, "inf" and "nan" that from_chars
  // would accept. ".5" and "5." are valid; "1.2.3" and "." are not.
  for (size_t i = 0, points = 0; i < field.size(); ++i) {
    if (field[i] >= '0' && field[i] <= '9') {
      digits = true;
    } else if (field[i] != '.' || ++points > 1) {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace OutGame::ScenarioScriptText
