/*
 * Keeps text entries in a flat vector searched from the front, so a lookup, insertion or removal
 * takes time in proportion to the size. Set, Add, Remove and Find all compare through Matches, so
 * the case rule fixed at construction governs them alike and no two stored keys ever match each
 * other.
 */
#include "net/apicore/StringTable.h"

#include "net/apicore/SystemExceptions.h"

namespace ApiCore {

StringTable::StringTable(std::initializer_list<Entry> entries, bool ignoreCase) : ignoreCase_(ignoreCase) {
  for (const auto& [key, value] : entries) Set(key, value);
}

StringTable StringTable::CopyOf(const StringTable& other, bool ignoreCase) {
  StringTable copy(ignoreCase);
  // Going through Set merges keys that differ only in case when the copy ignores it: "Accept"=a
  // followed by "ACCEPT"=b ends as the single entry "Accept"=b.
  for (const auto& [key, value] : other) copy.Set(key, value);
  return copy;
}

bool StringTable::Matches(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  if (!ignoreCase_) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Folds ASCII letters only, whatever the locale; other bytes must be equal.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

void StringTable::Set(std::string key, std::string value) {
  for (auto& entry : entries_) {
    if (Matches(entry.first, key)) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

void StringTable::Add(std::string key, std::string value) {
  if (Contains(key)) throw ArgumentException("An item with the same key has already been added. Key: " + key);
  entries_.emplace_back(std::move(key), std::move(value));
}

bool StringTable::Remove(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (Matches(it->first, key)) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

const std::string* StringTable::Find(std::string_view key) const {
  for (const auto& entry : entries_) {
    // The pointer leads into the vector, so a later Set, Add, Remove or Clear may invalidate it.
    if (Matches(entry.first, key)) return &entry.second;
  }
  return nullptr;
}

std::optional<std::string> StringTable::Get(std::string_view key) const {
  if (const std::string* value = Find(key)) return *value;
  return std::nullopt;
}

}  // namespace ApiCore
