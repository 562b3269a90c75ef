/*
 * Parses a short key text into a name, tag, layer and index, then looks up the scene objects that
 * fit. Create splits the text at commas and colons, peels a bracketed number off each value and
 * hands the rest to the setter that KeyWords holds for the word. Find then reads the filled key: a
 * name wins outright, otherwise a tag supplies the candidates. The static FindSceneObject and
 * FindSceneObjects chain both halves and log a text that fails to parse. The engine lookups sit in
 * three virtual methods, so a subclass can swap them while Find keeps its order of choice.
 */
#include "sequencer/SceneObjectFindKey.h"

#include <cctype>
#include <functional>
#include <limits>
#include <map>

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/TagManager.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/IPartyCharacters.h"

namespace sequencer {
namespace {

// A 32-bit decimal integer as the platform's integer parse takes it: white space around, an
// optional sign, digits. None for anything else or a value out of range.
std::optional<int32_t> ParseInt32(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign or nothing but white space ends here; a second sign, as in "+-5", fails in the
  // digit loop.
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so a long run of digits stops before the 64-bit sum can overflow.
    // The limit is one above the int32 maximum because "-2147483648" needs that magnitude; without
    // the minus, the same digits are turned down after the sign is applied.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

using Setter = std::function<bool(SceneObjectFindKey&, const std::string&, std::string*)>;

// The table is built on the first call and shared afterwards. std::less<> lets Create look a word
// up by string_view without building a string. Words match exactly, including case.
const std::map<std::string, Setter, std::less<>>& KeyWords() {
  static const std::map<std::string, Setter, std::less<>> table{
      {"name",
       [](SceneObjectFindKey& key, const std::string& value, std::string*) {
         key.name = value;
         return true;
       }},
      {"tag",
       [](SceneObjectFindKey& key, const std::string& value, std::string*) {
         key.tag = value;
         return true;
       }},
      {"layer",
       [](SceneObjectFindKey& key, const std::string& value, std::string* error) {
         auto layer = ParseInt32(value);
         if (!layer) {
           if (error) *error = "layer '" + value + "' is not a 32-bit integer";
           return false;
         }
         key.layer = *layer;
         return true;
       }},
      {"layerName",
       [](SceneObjectFindKey& key, const std::string& value, std::string*) {
         key.SetLayerName(value);
         return true;
       }},
  };
  return table;
}

// Empty stretches are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// The parts are views, so the text has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "^(.+)\[([0-9]+)\]$": the text before the last bracket and the digits inside it.
bool SplitIndex(std::string_view value, std::string_view& before, std::string_view& digits) {
  // Four characters is the shortest form that can match, as in "a[0]".
  if (value.size() < 4 || value.back() != ']') return false;
  // Only the last bracket pair counts: "a[1][2]" leaves "a[1]" before it and "2" as the digits. An
  // empty pair or a bracket at the very front fails the next check, and the value is then used
  // whole.
  const size_t open = value.rfind('[', value.size() - 2);
  if (open == std::string_view::npos || open == 0 || open + 2 >= value.size()) return false;
  digits = value.substr(open + 1, value.size() - open - 2);
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  before = value.substr(0, open);
  return true;
}

}  // namespace

// A null object gives an empty match, so Success() tells found from not found.
SceneObjectFindKey::Match::Match(engine::SceneObject* object) {
  if (object) objects_.emplace_back(object);
}

// Null entries are kept here, so Count() and positions follow the given list; FindSceneObjects
// drops them later.
SceneObjectFindKey::Match::Match(const std::vector<engine::SceneObject*>& objects) {
  objects_.reserve(objects.size());
  for (engine::SceneObject* object : objects) objects_.emplace_back(object);
}

engine::SceneObject* SceneObjectFindKey::Match::operator[](int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return objects_[static_cast<size_t>(i)].Get();
}

std::string SceneObjectFindKey::LayerName() const { return engine::LayerMask::LayerToName(layer); }
void SceneObjectFindKey::SetLayerName(std::string_view layerName) { layer = engine::LayerMask::NameToLayer(layerName); }

// For "tag:Enemy[1], layer:8" the first part sets tag to "Enemy" and index to 1, and the second
// sets layer to 8. A part without a colon is a name. A word given twice keeps its later value, and
// an empty text yields a key with its defaults.
std::optional<SceneObjectFindKey> SceneObjectFindKey::Create(std::string_view text, std::string* error) {
  SceneObjectFindKey key;
  for (std::string_view rawPart : Split(text, ',')) {
    const std::string_view part = TrimSpaces(rawPart);
    if (part.empty()) continue;
    const std::vector<std::string_view> pieces = Split(part, ':');
    std::string_view word;
    std::string_view value;
    if (pieces.size() == 1) {
      word = "name";
      value = pieces[0];
    } else if (pieces.size() == 2) {
      word = pieces[0];
      value = pieces[1];
    } else {
      // A part with two or more colons is passed over without an error, as is an unknown word
      // below.
      continue;
    }
    auto setter = KeyWords().find(word);
    if (setter == KeyWords().end()) continue;
    std::string_view before;
    std::string_view digits;
    if (SplitIndex(value, before, digits)) {
      auto parsed = ParseInt32(digits);
      // The digits are already known to be digits, so only a number too large for 32 bits fails
      // here.
      if (!parsed) {
        if (error) *error = "index '" + std::string(digits) + "' is not a 32-bit integer";
        return std::nullopt;
      }
      if (!setter->second(key, std::string(before), error)) return std::nullopt;
      // The key has one index for all its parts, so the last bracketed value decides it.
      key.index = *parsed;
    } else if (!setter->second(key, std::string(value), error)) {
      return std::nullopt;
    }
  }
  return key;
}

// The order of the tests is the precedence: name, then the party words, then the tag lookup.
SceneObjectFindKey::Match SceneObjectFindKey::Find() const {
  if (!name.empty()) return Match(Find(name));
  std::vector<engine::SceneObject*> candidates;
  if (!tag.empty()) {
    if (const IPartyCharacters* party = app::ServiceSlot<IPartyCharacters>::Get()) {
      const std::vector<engine::SceneObject*> living = party->LivingCharacterObjects();
      engine::SceneObject* picked = nullptr;
      // Kept apart from the pointer so that a null entry in the party list still ends the search
      // with an empty match instead of falling through to the tag lookup.
      bool picks = false;
      if (tag == "Left" && !living.empty()) picked = living.front(), picks = true;
      else if (tag == "Right" && !living.empty()) picked = living.back(), picks = true;
      else if (tag == "Center" && living.size() == 3) picked = living[1], picks = true;
      if (picks) return Match(picked);
    }
    if (index == 0) return Match(FindSceneObjectWithTag(tag));
    candidates = FindSceneObjectsWithTag(tag);
  }
  if (layer >= 0)
    std::erase_if(candidates, [this](engine::SceneObject* o) { return !o || o->Layer() != layer; });
  // A negative index returns the whole list. Otherwise the index counts from zero among the
  // candidates left after the layer filter, so 1 picks the second, and one past the end finds
  // nothing.
  if (index < 0) return Match(candidates);
  if (static_cast<size_t>(index) >= candidates.size()) return Match();
  return Match(candidates[static_cast<size_t>(index)]);
}

std::vector<engine::SceneObject*> SceneObjectFindKey::FindSceneObjects() const {
  std::vector<engine::SceneObject*> out;
  const Match match = Find();
  for (const auto& ref : match.SceneObjects())
    if (ref) out.push_back(ref.Get());
  return out;
}

engine::SceneObject* SceneObjectFindKey::FindSceneObject(std::string_view text) {
  std::string error;
  auto key = Create(text, &error);
  // Both ways Create can fail fill in the error text, so the log line has a reason to show.
  if (!key) {
    engine::Debug::LogError("scene-object key '" + std::string(text) + "': " + error);
    return nullptr;
  }
  return key->FindSceneObject();
}

std::vector<engine::SceneObject*> SceneObjectFindKey::FindSceneObjects(std::string_view text) {
  std::string error;
  auto key = Create(text, &error);
  if (!key) {
    engine::Debug::LogError("scene-object key '" + std::string(text) + "': " + error);
    return {};
  }
  return key->FindSceneObjects();
}

std::string SceneObjectFindKey::ToString() const {
  return "SceneObjectFindKey (name=" + name + ", tag=" + tag + ", layer=" + std::to_string(layer) +
         ", index=" + std::to_string(index);
}

engine::SceneObject* SceneObjectFindKey::Find(const std::string& nameOrPath) const {
  return engine::SceneObject::Find(nameOrPath);
}

engine::SceneObject* SceneObjectFindKey::FindSceneObjectWithTag(const std::string& tagName) const {
  // A lookup without a result becomes null here, and an empty list in the method below, so Find
  // needs no error path.
  return engine::TagManager::FindWithTag(tagName).value_or(nullptr);
}

std::vector<engine::SceneObject*> SceneObjectFindKey::FindSceneObjectsWithTag(const std::string& tagName) const {
  return engine::TagManager::FindObjectsWithTag(tagName).value_or(std::vector<engine::SceneObject*>{});
}

}  // namespace sequencer
