/*
 * Stores and restores named lighting snapshots of a scene through a tab-separated text file.
 * SaveEntry reads the light objects into an Entry, puts it in the map and rewrites the file;
 * LoadEntry takes an Entry from the map and applies it to the same objects without reading the
 * file. Start fills the map from disk, so lookups before it find nothing from earlier sessions.
 * Parsing and ToString must agree on field order, since fields are known only by position.
 */
#include "chara/lighting/SceneLightingDatabase.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "chara/dynamics/TextRecordParsing.h"
#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "platform/text/NumberFormat.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(SceneLightingDatabase);

namespace {

// One name plus the 50 fields of an Entry: 5 lights x 9 numbers, 4 offset numbers and the
// environment name.
constexpr int kFieldCount = 51;

// The fallback keeps a field in place when formatting fails, so the columns after it do not shift.
std::string Number(float value) { return platform::text::FormatFloat(value, "G").value_or("0"); }

// The caller must have checked that index + count lies within items. On failure out may be partly
// filled and is not to be used.
bool ReadNumbers(const std::vector<std::string>& items, int index, float* out, int count) {
  for (int i = 0; i < count; ++i)
    if (!Corvel::TextRecordParsing::TryParseFloat(items[static_cast<std::size_t>(index + i)], out[i])) return false;
  return true;
}

bool HasLineBreakOrTab(std::string_view text) { return text.find_first_of("\t\r\n") != std::string_view::npos; }

// Lines as a text reader gives them: "\r\n", "\n" or "\r" ends one; a last line end adds none.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Stopping at the end of the text is what keeps a final line break from adding an empty line:
  // "1\n" gives one line, and empty text gives none.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // A "\r\n" pair is skipped as one break. In "a\r\nb" the break is at 1 and the next line
    // starts at 3; in "a\rb" it starts at 2.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// Empty fields are kept, so positions hold: "a\t\tb" gives three fields, and an empty line gives
// one empty field.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool IsBlank(std::string_view line) {
  for (unsigned char c : line)
    if (!(c == ' ' || (c >= '\t' && c <= '\r'))) return false;
  return true;
}

}  // namespace

// --- records -------------------------------------------------------------------------------------

std::optional<SceneLightingDatabase::DirectionalLightInfo> SceneLightingDatabase::DirectionalLightInfo::ParseFromText(
    const std::vector<std::string>& items, int& index) {
  // The negative test must come first, because the cast would turn a negative index into a huge
  // size.
  if (index < 0 || items.size() < static_cast<std::size_t>(index) + EntryCount) return std::nullopt;
  float n[EntryCount];
  if (!ReadNumbers(items, index, n, EntryCount)) return std::nullopt;
  index += EntryCount;
  return DirectionalLightInfo{{n[0], n[1], n[2], n[3]}, {n[4], n[5], n[6], n[7]}, n[8]};
}

std::string SceneLightingDatabase::DirectionalLightInfo::ToString() const {
  const float n[EntryCount] = {orientation.x, orientation.y, orientation.z, orientation.w, color.r,
                               color.g,       color.b,       color.a,       intensity};
  std::string text;
  for (int i = 0; i < EntryCount; ++i) {
    if (i) text += '\t';
    text += Number(n[i]);
  }
  return text;
}

bool SceneLightingDatabase::Entry::AreAnyItemsNull() const {
  return !keyLight || !rimLight || !specularLight1 || !specularLight2 || !shadowLight;
}

std::optional<SceneLightingDatabase::Entry> SceneLightingDatabase::Entry::ParseFromText(
    const std::vector<std::string>& items, int& index) {
  if (index < 0 || items.size() < static_cast<std::size_t>(index) + static_cast<std::size_t>(GetEntryCount()))
    return std::nullopt;
  // Progress is kept in a local copy, so a failure at a later light leaves the caller's index
  // where it was.
  int at = index;
  Entry entry;
  // This order is the file's column order and must match ToString. With index 1, the lights take
  // fields 1 to 45, the offset 46 to 49 and the environment name 50.
  for (auto* light : {&entry.keyLight, &entry.rimLight, &entry.specularLight1, &entry.specularLight2,
                      &entry.shadowLight}) {
    *light = DirectionalLightInfo::ParseFromText(items, at);
    if (!*light) return std::nullopt;
  }
  float offset[4];
  if (!ReadNumbers(items, at, offset, 4)) return std::nullopt;
  at += 4;
  entry.shadowOffset = engine::Vector4(offset[0], offset[1], offset[2], offset[3]);
  entry.environmentName = items[static_cast<std::size_t>(at)];
  index += GetEntryCount();
  return entry;
}

std::string SceneLightingDatabase::Entry::ToString() const {
  std::string text;
  for (const auto* light : {&keyLight, &rimLight, &specularLight1, &specularLight2, &shadowLight}) {
    // Dereferences without a check, so all five lights must be present; SaveEntry tests
    // AreAnyItemsNull before storing an entry.
    text += (*light)->ToString();
    text += '\t';
  }
  for (float n : {shadowOffset.x, shadowOffset.y, shadowOffset.z, shadowOffset.w}) {
    text += Number(n);
    text += '\t';
  }
  // The name comes last with no TAB after it; a trailing one would add an empty field to the
  // record.
  text += environmentName;
  return text;
}

// index_ holds each name's position in items_. Positions stay valid because entries are only
// appended or replaced in place; removing or sorting items would require rebuilding the index.
void SceneLightingDatabase::EntryMap::Set(const std::string& entryName, Entry entry) {
  if (auto found = index_.find(entryName); found != index_.end()) {
    items_[found->second].second = std::move(entry);
    return;
  }
  index_.emplace(entryName, items_.size());
  items_.emplace_back(entryName, std::move(entry));
}

// The pointer leads into items_, so a later Set that adds a name may leave it dangling. Use it at
// once or copy what is needed.
const SceneLightingDatabase::Entry* SceneLightingDatabase::EntryMap::Find(std::string_view entryName) const {
  auto found = index_.find(std::string(entryName));
  return found == index_.end() ? nullptr : &items_[found->second].second;
}

// --- the file ------------------------------------------------------------------------------------

void SceneLightingDatabase::Start() {
  // Cleared first, so a missing or rejected file leaves an empty database.
  entries = EntryMap();
  LoadDatabase();
}

std::string SceneLightingDatabase::GetINIPath() const {
  return engine::Application::PersistentDataPath() + "/LightingDatabase.ini";
}

bool SceneLightingDatabase::LoadDatabase() {
  // Binary mode passes line ends through unchanged; SplitLines handles every kind.
  std::ifstream in(GetINIPath(), std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  return LoadDatabaseFromText(text.str());
}

bool SceneLightingDatabase::LoadDatabaseFromText(std::string_view text) {
  // Drops a UTF-8 byte order mark, which would otherwise stand in front of the version number.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitLines(text);
  // An empty text counts as read, but the current entries stay as they are.
  if (lines.empty()) return true;
  std::int32_t version = 0;
  if (!Corvel::TextRecordParsing::TryParseInt(lines[0], version) || version != DatabaseVersion) return false;
  EntryMap loaded;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (IsBlank(lines[i])) continue;
    const std::vector<std::string> fields = SplitTabs(lines[i]);
    // A line with too few fields rejects the whole text, whereas a bad number further down skips
    // only its own line. Fields past the 51st are ignored.
    if (fields.size() < kFieldCount) return false;
    int index = 1;
    // When a name occurs twice, the later line's values win at the earlier line's place.
    if (std::optional<Entry> entry = Entry::ParseFromText(fields, index)) loaded.Set(fields[0], std::move(*entry));
  }
  entries = std::move(loaded);
  return true;
}

std::string SceneLightingDatabase::BuildDatabaseString() const {
  std::string text = std::to_string(DatabaseVersion) + "\n";
  for (const auto& [entryName, entry] : entries.Items()) {
    text += entryName;
    text += '\t';
    text += entry.ToString();
    text += '\n';
  }
  return text;
}

bool SceneLightingDatabase::SaveDatabase() const {
  const std::string text = BuildDatabaseString();
  const std::filesystem::path path = GetINIPath();
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushed before the test, so that errors from buffered output show up while the old database
    // is still untouched.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      engine::Debug::LogWarning("Lighting database not saved: cannot write " + temporary.string());
      return false;
    }
  }
  std::error_code error;
  // The block above has closed the stream by now, so the complete file is what takes the old one's
  // place. The error_code form reports failure without throwing.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    engine::Debug::LogWarning("Lighting database not saved: cannot replace " + path.string());
    return false;
  }
  return true;
}

// --- snapshots -----------------------------------------------------------------------------------

IEnvironmentChooser* SceneLightingDatabase::Chooser() const {
  // Null both when no component is set and when the one set does not implement the interface;
  // AreLightObjectsValid relies on this.
  return dynamic_cast<IEnvironmentChooser*>(environmentChooser.Get());
}

bool SceneLightingDatabase::AreLightObjectsValid() const {
  return keyLight && rimLight && specularLight1 && specularLight2 && shadowLight && offsetShadowCamera && Chooser();
}

std::optional<SceneLightingDatabase::DirectionalLightInfo> SceneLightingDatabase::GetLightInfo(
    engine::Transform* transform) {
  if (!transform) return std::nullopt;
  engine::SceneObject* object = transform->GetSceneObject();
  // The vivid component is preferred when an object has both. Its intensity is not read; 1 fills
  // that column.
  if (auto* vivid = object->GetComponent<VividColorMultiplyParameter>())
    return DirectionalLightInfo{transform->LocalRotation(), vivid->color, 1.0F};
  if (auto* multiply = object->GetComponent<ColorMultiplyParameter>())
    return DirectionalLightInfo{transform->LocalRotation(), multiply->color, multiply->intensity};
  return std::nullopt;
}

void SceneLightingDatabase::SetLightInfo(engine::Transform* transform, const DirectionalLightInfo& info) {
  if (!transform) return;
  engine::SceneObject* object = transform->GetSceneObject();
  // Unlike GetLightInfo, this does not stop at the first match: an object with both components has
  // both set. One with neither keeps its rotation too.
  if (auto* vivid = object->GetComponent<VividColorMultiplyParameter>()) {
    transform->SetLocalRotation(info.orientation);
    vivid->color = info.color;  // pushed in its next frame; the vivid intensity is not stored
  }
  if (auto* multiply = object->GetComponent<ColorMultiplyParameter>()) {
    transform->SetLocalRotation(info.orientation);
    multiply->color = info.color;
    multiply->intensity = info.intensity;
  }
}

void SceneLightingDatabase::SaveEntry(const std::string& entryName) {
  if (!AreLightObjectsValid()) return;
  Entry entry;
  entry.keyLight = GetLightInfo(keyLight.Get());
  entry.rimLight = GetLightInfo(rimLight.Get());
  entry.specularLight1 = GetLightInfo(specularLight1.Get());
  entry.specularLight2 = GetLightInfo(specularLight2.Get());
  entry.shadowLight = GetLightInfo(shadowLight.Get());
  const engine::Vector2 offset = offsetShadowCamera->shadowOffset;
  // Only x and y carry data; the two zeros fill the remaining columns of the four-number offset.
  entry.shadowOffset = engine::Vector4(offset.x, offset.y, 0, 0);
  entry.environmentName = Chooser()->ActiveEnvironmentName();
  if (entry.AreAnyItemsNull()) {
    engine::Debug::LogWarning("Lighting entry \"" + entryName + "\" not saved: a light has no colour component");
    return;
  }
  // The format has no escaping. A name such as "a\tb" would push "b" into the first number's
  // column, and the record would be skipped on loading.
  if (HasLineBreakOrTab(entryName) || HasLineBreakOrTab(entry.environmentName)) {
    engine::Debug::LogWarning("Lighting entry not saved: its name or environment name holds a TAB or a line break");
    return;
  }
  entries.Set(entryName, std::move(entry));
  // SaveDatabase logs its own failure; the entry stays usable in memory either way.
  SaveDatabase();
}

bool SceneLightingDatabase::LoadEntry(std::string_view entryName) {
  if (!AreLightObjectsValid()) return false;
  const Entry* entry = entries.Find(entryName);
  // The last check before anything in the scene changes, so a false result means no light was
  // touched.
  if (!entry || entry->AreAnyItemsNull()) return false;
  SetLightInfo(keyLight.Get(), *entry->keyLight);
  SetLightInfo(rimLight.Get(), *entry->rimLight);
  SetLightInfo(specularLight1.Get(), *entry->specularLight1);
  SetLightInfo(specularLight2.Get(), *entry->specularLight2);
  SetLightInfo(shadowLight.Get(), *entry->shadowLight);
  offsetShadowCamera->shadowOffset = engine::Vector2(entry->shadowOffset.x, entry->shadowOffset.y);
  // The chooser may be the scene that owns this component; take what is needed first.
  const std::string environmentName = entry->environmentName;
  Chooser()->SetEnvironmentByName(environmentName);
  return true;
}

}  // namespace Chara::Lighting
