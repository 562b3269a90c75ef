/*
 * Reads sectioned settings text into an ordered map of sections and answers typed lookups on it.
 * The file, stream and text readers all end in ReadFromText, where Parse cuts lines into sections
 * and entries. Parse builds a separate map that replaces the stored one only on success, so a
 * failed read leaves earlier sections as they were. Lookups go from GetSection to an entry and
 * then to its values, with number parsing left to TextRecordParsing. Pointers handed out point
 * into the stored data and do not outlive a successful re-read.
 */
#include "chara/dynamics/SectionalDatabase.h"

#include <iterator>
#include <utility>

#include "chara/dynamics/FileUtil.h"
#include "chara/dynamics/TextRecordParsing.h"
#include "platform/text/TextOps.h"

namespace Corvel {
namespace {

using platform::text::Trim;

// Expects a trimmed line, so indented comments count too. A marker later in the line is not looked
// for: "Speed,5 ; fast" keeps "5 ; fast" as its value.
bool IsComment(std::string_view line) {
  return line.starts_with(";") || line.starts_with("#") || line.starts_with("//");
}

// Every character of `separators` splits by itself. Emptiness is tested before trimming: "a,,b"
// gives two pieces, while "a, ,b" gives three with an empty middle one. Dropped pieces shift later
// values down, so positions count only what was kept.
std::vector<std::string> SplitDroppingEmpty(std::string_view line, std::string_view separators) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Runs one step past the end so that the last piece, which no separator follows, is also closed.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && separators.find(line[i]) == std::string_view::npos) continue;
    if (i > start) pieces.emplace_back(Trim(line.substr(start, i - start)));
    start = i + 1;
  }
  return pieces;
}

// The whole read, or nothing when a header is not closed.
std::optional<SectionalDatabase::SectionMap> Parse(std::string_view text, std::string_view separators) {
  SectionalDatabase::SectionMap result;
  // Entries before the first header belong to the section with the empty name, which is stored
  // even if it has none; GetRootSection is therefore non-null after any successful read.
  SectionalDatabase::Section open("");
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // Either character ends a line. "\r\n" yields an extra empty line, which the check below
    // skips, and the step past the end closes a last line without a newline.
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    const std::string_view line = Trim(text.substr(start, i - start));
    start = i + 1;
    if (line.empty() || IsComment(line)) continue;
    if (line.front() == '[') {
      // One bad header fails the whole read: a lone "[", "[Hair", or "[Hair] ; note", since the
      // line must end with the bracket.
      if (line.size() < 2 || line.back() != ']') return std::nullopt;
      std::string name(Trim(line.substr(1, line.size() - 2)));
      std::string openName = open.Name();
      // A section is stored when the next header closes it. Assignment replaces rather than
      // merges: if "[Hair]" occurs twice, the entries of the second remain, in the place of the
      // first.
      result.GetOrAdd(openName) = std::move(open);
      open = SectionalDatabase::Section(std::move(name));
      continue;
    }
    std::vector<std::string> pieces = SplitDroppingEmpty(line, separators);
    // A line of separators only, such as ",,", has no name to make an entry from.
    if (pieces.empty()) continue;
    open.Entries().emplace_back(pieces);
  }
  std::string openName = open.Name();
  result.GetOrAdd(openName) = std::move(open);
  return result;
}

}  // namespace

// --- entries ---------------------------------------------------------------------------------

SectionalDatabase::SectionEntry::SectionEntry(const std::vector<std::string>& pieces) {
  // front() and begin() + 1 below are undefined on an empty list.
  if (pieces.empty()) return;
  name_ = pieces.front();
  values_.assign(pieces.begin() + 1, pieces.end());
}

// Indices here and in the typed getters count values, not pieces: for "Speed,5", index 0 is "5"
// and the name is out of reach.
std::string SectionalDatabase::SectionEntry::GetValue(int index) const {
  return TextRecordParsing::GetString(values_, index);
}
bool SectionalDatabase::SectionEntry::GetBool(int index) const { return TextRecordParsing::GetBool(values_, index); }
bool SectionalDatabase::SectionEntry::TryGetInt(int index, std::int32_t& value) const {
  return TextRecordParsing::GetInt(values_, index, value);
}
bool SectionalDatabase::SectionEntry::TryGetFloat(int index, float& value) const {
  return TextRecordParsing::GetFloat(values_, index, value);
}
bool SectionalDatabase::SectionEntry::TryGetVector3(int startIndex, engine::Vector3& value) const {
  return TextRecordParsing::GetVector3(values_, startIndex, value);
}

std::string SectionalDatabase::SectionEntry::ValuesToString(std::string_view separator) const {
  std::string joined;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (i > 0) joined += separator;
    joined += values_[i];
  }
  return joined;
}

// --- sections --------------------------------------------------------------------------------

const SectionalDatabase::SectionEntry* SectionalDatabase::Section::GetEntry(std::string_view name) const {
  // Entries of one name are all kept and the first answers, whereas a repeated section gives its
  // last. The pointer is into the vector, so adding entries can invalidate it.
  for (const SectionEntry& entry : entries_)
    if (entry.Name() == name) return &entry;
  return nullptr;
}

bool SectionalDatabase::Section::TryGetString(std::string_view name, std::string& value) const {
  const SectionEntry* entry = GetEntry(name);
  // An entry with a name but no values counts as missing, so the getters built on this return
  // their default; `value` is left untouched.
  if (!entry || entry->Values().empty()) return false;
  value = entry->Values().front();
  return true;
}

std::string SectionalDatabase::Section::GetString(std::string_view name, std::string defaultValue) const {
  std::string value;
  return TryGetString(name, value) ? value : defaultValue;
}

bool SectionalDatabase::Section::GetBool(std::string_view name, bool defaultValue) const {
  std::string value;
  if (!TryGetString(name, value)) return defaultValue;
  const std::string lowered = platform::text::ToLowerInvariant(Trim(value));
  // Anything not recognised as false is true, so "no" and "off" are true as well.
  return !(lowered == "0" || lowered == "false");
}

std::int32_t SectionalDatabase::Section::GetInt(std::string_view name, std::int32_t defaultValue) const {
  std::string text;
  std::int32_t value = defaultValue;
  if (TryGetString(name, text) && TextRecordParsing::TryParseInt(text, value)) return value;
  // Returns the default itself, not `value`, so whatever a failed parse may have written there is
  // not passed on.
  return defaultValue;
}

float SectionalDatabase::Section::GetFloat(std::string_view name, float defaultValue) const {
  std::string text;
  float value = defaultValue;
  if (TryGetString(name, text) && TextRecordParsing::TryParseFloat(text, value)) return value;
  return defaultValue;
}

// --- database --------------------------------------------------------------------------------

SectionalDatabase SectionalDatabase::FromText(std::string_view text, std::string_view separators) {
  SectionalDatabase database;
  database.ReadFromText(text, separators);
  return database;
}

// Fixes UTF-8, while ReadFile without an encoding uses kDefaultEncoding.
std::optional<SectionalDatabase> SectionalDatabase::FromFile(const std::string& path) {
  return FromFile(path, DefaultSeparators, Encoding::Utf8);
}

std::optional<SectionalDatabase> SectionalDatabase::FromFile(const std::string& path, std::string_view separators,
                                                             Encoding encoding) {
  SectionalDatabase database;
  if (!database.ReadFile(path, separators, encoding)) return std::nullopt;
  return database;
}

bool SectionalDatabase::ReadFile(const std::string& path) {
  return ReadFile(path, DefaultSeparators, platform::text::kDefaultEncoding);
}
bool SectionalDatabase::ReadFile(const std::string& path, std::string_view separators) {
  return ReadFile(path, separators, platform::text::kDefaultEncoding);
}
bool SectionalDatabase::ReadFile(const std::string& path, Encoding encoding) {
  return ReadFile(path, DefaultSeparators, encoding);
}

bool SectionalDatabase::ReadFile(const std::string& path, std::string_view separators, Encoding encoding) {
  const std::optional<std::string> bytes = FileUtil::ReadAllBytes(path);
  if (!bytes) return false;
  // The encoding is the caller's; only its own byte-order mark is stepped over.
  const std::string text = platform::text::DecodeText(
      {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, encoding, true);
  return ReadFromText(text, separators);
}

bool SectionalDatabase::ReadFromText(std::string_view text, std::string_view separators) {
  std::optional<SectionMap> read = Parse(text, separators);
  if (!read) return false;
  sections = std::move(*read);
  return true;
}

bool SectionalDatabase::ReadFromTextReader(std::istream& reader, std::string_view separators) {
  // Reads from the stream's current position without skipping whitespace, so the line breaks Parse
  // needs survive. The bytes are taken as they are, with no decoding.
  const std::string text((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  if (reader.bad()) return false;
  return ReadFromText(text, separators);
}

SectionalDatabase::Section* SectionalDatabase::GetSection(std::string_view name) {
  // Casting const away is valid because this overload runs only on a non-const database.
  return const_cast<Section*>(std::as_const(*this).GetSection(name));
}

const SectionalDatabase::Section* SectionalDatabase::GetSection(std::string_view name) const {
  auto it = sections.find(std::string(name));
  return it == sections.end() ? nullptr : &it->second;
}

}  // namespace Corvel
