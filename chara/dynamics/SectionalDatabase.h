#pragma once
// INI-like settings text: "[name]" sections of entry lines (a name, then values split at
// separator characters), with whole-line comments (";", "#", "//"). Read only.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "platform/text/TextEncoding.h"

namespace Corvel {

class SectionalDatabase {
 public:
  static constexpr std::string_view DefaultSeparators = "\t,";
  using Encoding = platform::text::TextEncoding;

  class SectionEntry {
   public:
    SectionEntry() = default;
    // The pieces of a line: the first the name, the rest the values.
    explicit SectionEntry(const std::vector<std::string>& pieces);
    SectionEntry(std::string name, std::vector<std::string> values)
        : name_(std::move(name)), values_(std::move(values)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<std::string>& Values() const { return values_; }
    void SetValues(std::vector<std::string> values) { values_ = std::move(values); }

    // The empty text outside the list.
    std::string GetValue(int index) const;
    // False for an empty value (unlike Section::GetBool).
    bool GetBool(int index) const;
    bool TryGetInt(int index, std::int32_t& value) const;
    bool TryGetFloat(int index, float& value) const;
    bool TryGetVector3(int startIndex, engine::Vector3& value) const;
    std::string ValuesToString(std::string_view separator) const;

   private:
    std::string name_;
    std::vector<std::string> values_;
  };

  class Section {
   public:
    Section() = default;
    explicit Section(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<SectionEntry>& Entries() const { return entries_; }
    std::vector<SectionEntry>& Entries() { return entries_; }
    void SetEntries(std::vector<SectionEntry> entries) { entries_ = std::move(entries); }

    // The first entry of that exact name, or null.
    const SectionEntry* GetEntry(std::string_view name) const;
    std::string GetString(std::string_view name, std::string defaultValue) const;
    bool TryGetString(std::string_view name, std::string& value) const;
    bool TryGetEntryFirstValue(std::string_view name, std::string& value) const { return TryGetString(name, value); }
    // True for any first value but "0" and "false" (trimmed, any case), the empty one included.
    bool GetBool(std::string_view name, bool defaultValue) const;
    std::int32_t GetInt(std::string_view name, std::int32_t defaultValue) const;
    float GetFloat(std::string_view name, float defaultValue) const;

   private:
    std::string name_;
    std::vector<SectionEntry> entries_;
  };

  using SectionMap = Master::OrderedMap<std::string, Section>;

  SectionalDatabase() = default;

  // Read from the text; unread (no sections) when the read fails.
  static SectionalDatabase FromText(std::string_view text, std::string_view separators = DefaultSeparators);
  static std::optional<SectionalDatabase> FromFile(const std::string& path);
  static std::optional<SectionalDatabase> FromFile(const std::string& path, std::string_view separators,
                                                   Encoding encoding);

  bool ReadFile(const std::string& path);
  bool ReadFile(const std::string& path, std::string_view separators);
  bool ReadFile(const std::string& path, Encoding encoding);
  bool ReadFile(const std::string& path, std::string_view separators, Encoding encoding);
  bool ReadFromText(std::string_view text, std::string_view separators = DefaultSeparators);
  bool ReadFromTextReader(std::istream& reader, std::string_view separators = DefaultSeparators);

  Section* GetSection(std::string_view name);
  const Section* GetSection(std::string_view name) const;
  Section* GetRootSection() { return GetSection(""); }
  const Section* GetRootSection() const { return GetSection(""); }
  // Sections in the order their names first occurred.
  const SectionMap& Sections() const { return sections; }

 private:
  SectionMap sections;
};

}  // namespace Corvel
