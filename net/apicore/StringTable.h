#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ApiCore {

// A table from text to text that enumerates in insertion order (headers, reply headers).
// Keys compare exactly, or without regard to letter case when made so.
class StringTable {
 public:
  using Entry = std::pair<std::string, std::string>;

  explicit StringTable(bool ignoreCase = false) : ignoreCase_(ignoreCase) {}
  StringTable(std::initializer_list<Entry> entries, bool ignoreCase = false);
  // A copy of `other` whose keys compare as this kind of table does.
  static StringTable CopyOf(const StringTable& other, bool ignoreCase);

  bool IgnoresCase() const { return ignoreCase_; }

  // Adds the entry, or replaces the value of an existing key in its place.
  void Set(std::string key, std::string value);
  // Adds the entry; a key already present is the table's duplicate-key failure
  // (ApiCore::ArgumentException).
  void Add(std::string key, std::string value);
  bool Remove(std::string_view key);
  void Clear() { entries_.clear(); }

  const std::string* Find(std::string_view key) const;
  std::optional<std::string> Get(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  bool operator==(const StringTable& other) const { return entries_ == other.entries_; }

 private:
  bool Matches(std::string_view a, std::string_view b) const;

  bool ignoreCase_;
  std::vector<Entry> entries_;
};

}  // namespace ApiCore
