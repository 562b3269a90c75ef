/*
 * Turns the bytes of one group document into calls on a field reader, for documents that the
 * direct Rows reader gives up on. ReadGroupInto lets msgpack walk the bytes; GroupVisitor keeps a
 * stack of open containers to tell tables from rows, passes the events on, and holds the reason
 * when it refuses one. Skip and SameIgnoringCase serve Rows instead, for stepping over unknown
 * tables and surplus columns and for spotting table names that differ in case.
 */
#include "data/master/MasterGroupReader.h"

#include <algorithm>
#include <msgpack.hpp>

namespace Master {
namespace {

// Root, table and row take three levels, which leaves 29 for what a column holds.
constexpr std::size_t kMaxDepth = 32;

// Turns the parser's events into the field reader's, rows (arrays) into keyed records.
class GroupVisitor : public msgpack::null_visitor {
 public:
  explicit GroupVisitor(platform::WireReader& reader) : reader_(reader) {}

  bool visit_nil() { return reader_.null(); }
  bool visit_boolean(bool v) { return Key() ? reader_.boolean(v) : Fail("a bool as a key"); }
  bool visit_positive_integer(uint64_t v) {
    // The reader takes keys as text, so an integer key is passed on as its digits: 7 becomes "7".
    if (InKey()) return KeyNumber(std::to_string(v));
    return reader_.number_unsigned(v);
  }
  bool visit_negative_integer(int64_t v) {
    if (InKey()) return KeyNumber(std::to_string(v));
    return reader_.number_integer(v);
  }
  bool visit_float32(float v) { return Key() ? reader_.number_float(v, kNoText) : Fail("a float as a key"); }
  bool visit_float64(double v) { return Key() ? reader_.number_float(v, kNoText) : Fail("a float as a key"); }
  // Texts are read where they lie in the group's bytes: a text column copies once.
  bool visit_str(const char* p, uint32_t n) {
    const std::string_view text(p, n);
    if (InKey()) return reader_.key(text);
    return reader_.text(text);
  }
  bool visit_bin(const char*, uint32_t) { return Fail("binary data"); }
  bool visit_ext(const char*, uint32_t) { return Fail("an extension value"); }

  bool start_array(uint32_t n) {
    if (InKey()) return Fail("an array as a key");
    Kind kind = Kind::Other;
    // The place in the document decides the kind: in {"a": [[1, [2, 3]]]} the outer array is a
    // Table, [1, [2, 3]] a Row and [2, 3] Other. Arrays inside a nested map are Other too, since
    // just the outermost map is Root.
    if (!stack_.empty() && stack_.back().kind == Kind::Root) kind = Kind::Table;
    else if (!stack_.empty() && stack_.back().kind == Kind::Table) kind = Kind::Row;
    if (!Push(kind)) return false;
    // A row is a record of its columns; everything else stays a list.
    return kind == Kind::Row ? reader_.start_object(n) : reader_.start_array(n);
  }
  bool start_array_item() {
    Frame& top = stack_.back();
    if (top.kind != Kind::Row) return true;
    // Columns beyond the row type's are skipped.
    return reader_.position(top.index++);
  }
  bool end_array() {
    const Kind kind = stack_.back().kind;
    stack_.pop_back();
    return kind == Kind::Row ? reader_.end_object() : reader_.end_array();
  }

  bool start_map(uint32_t n) {
    if (InKey()) return Fail("a map as a key");
    if (!Push(stack_.empty() ? Kind::Root : Kind::Other)) return false;
    return reader_.start_object(n);
  }
  bool start_map_key() {
    stack_.back().inKey = true;
    return true;
  }
  bool end_map_key() {
    stack_.back().inKey = false;
    return true;
  }
  bool end_map() {
    stack_.pop_back();
    return reader_.end_object();
  }

  void parse_error(size_t, size_t) { error_ = "not MessagePack"; }
  void insufficient_bytes(size_t, size_t) { error_ = "the data ends early"; }

  const std::string& Error() const { return error_; }

 private:
  enum class Kind : uint8_t { Root, Table, Row, Other };
  struct Frame {
    Kind kind;
    bool inKey = false;
    std::size_t index = 0;
  };

  bool InKey() const { return !stack_.empty() && stack_.back().inKey; }
  // True while a value is expected, the opposite of InKey.
  bool Key() const { return !InKey(); }
  bool KeyNumber(std::string key) {
    // Kept in a member so that the view given to the reader still has its text after this call
    // returns.
    text_ = std::move(key);
    return reader_.key(std::string_view(text_));
  }
  bool Push(Kind kind) {
    if (stack_.size() >= kMaxDepth) return Fail("values nested too deep");
    stack_.push_back(Frame{kind});
    return true;
  }
  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }

  static inline const std::string kNoText;
  platform::WireReader& reader_;
  std::vector<Frame> stack_;
  std::string text_;
  std::string error_;
};

}  // namespace

namespace group_detail {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c; };
  // The size test comes first and keeps std::equal inside b. ASCII letters alone are folded; other
  // bytes must match exactly.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
         });
}

// Scalars, texts and arrays of them, a few deep; anything else is the events' to walk.
bool Rows::Skip(int depth) {
  if (p_ == end_) return false;
  const unsigned lead = *p_++;
  if (lead <= 0x7f || lead >= 0xe0) return true;
  std::uint64_t n = 0;
  std::string_view text;
  // The low five bits are the length: 0xa3 is followed by 3 bytes of text.
  if (lead >= 0xa0 && lead <= 0xbf) return Text(lead & 0x1f, text);
  if (lead >= 0x90 && lead <= 0x9f) {
    n = lead & 0x0f;
  } else {
    switch (lead) {
      case 0xc0: case 0xc2: case 0xc3: return true;
      case 0xca: return Number(4, n);
      case 0xcb: return Number(8, n);
      case 0xcc: case 0xd0: return Number(1, n);
      case 0xcd: case 0xd1: return Number(2, n);
      case 0xce: case 0xd2: return Number(4, n);
      case 0xcf: case 0xd3: return Number(8, n);
      case 0xd9: return Number(1, n) && Text(n, text);
      case 0xda: return Number(2, n) && Text(n, text);
      case 0xdb: return Number(4, n) && Text(n, text);
      case 0xdc: if (!Number(2, n)) return false; break;
      case 0xdd: if (!Number(4, n)) return false; break;
      default: return false;
    }
  }
  // Depth starts at 0, so eight nested arrays pass and a ninth is refused. An element takes at
  // least one byte, so a count of 1000 with 10 bytes left fails before the loop.
  if (depth >= 8 || n > Left()) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!Skip(depth + 1)) return false;
  }
  return true;
}

}  // namespace group_detail

std::string ReadGroupInto(std::span<const uint8_t> bytes, platform::WireReader& reader) {
  if (bytes.empty()) return "no data";
  GroupVisitor visitor(reader);
  std::size_t offset = 0;
  bool parsed = false;
  try {
    parsed = msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, visitor);
  } catch (const std::exception& e) {
    return std::string("not MessagePack: ") + e.what();
  }
  // The order matters: a refused value stops the parse and leaves parsed false as well, so testing
  // that first would report an early end instead of the real reason.
  if (!reader.Error().empty()) return reader.Error();
  if (!visitor.Error().empty()) return visitor.Error();
  if (!parsed || !reader.Complete()) return "the data ends early";
  // The parse leaves offset behind the first complete value: a 10-byte document followed by 2 more
  // bytes gives 10 against a size of 12 and is refused.
  if (offset != bytes.size()) return "bytes after the group";
  return {};
}

}  // namespace Master
