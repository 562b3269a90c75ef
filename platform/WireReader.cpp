#include "platform/WireReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace platform {

namespace wire_detail {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + ('a' - 'A'));
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + ('a' - 'A'));
    if (x != y) return false;
  }
  return true;
}

// The first min(n, 8) bytes at p as one number, without a call for a variable size.
std::uint64_t Word(const char* p, std::size_t n) {
  if (n >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  if (n >= 4) {  // two loads that overlap when n < 8
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    return lo | (std::uint64_t{hi} << 32);
  }
  if (n == 0) return 0;
  // First, middle and last byte: all three bytes of 3, the two of 2 (twice), the one of 1.
  const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
  return byte(0) | byte(n / 2) | byte(n - 1);
}

// Names are short: compared a word at a time here, rather than through a call to memcmp.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  std::size_t n = a.size();
  for (; n >= 8; n -= 8, x += 8, y += 8) {
    if (Word(x, 8) != Word(y, 8)) return false;
  }
  return n == 0 || Word(x, n) == Word(y, n);
}

// Field names of one record mostly differ in their length, their first or their last bytes
// ("level", "level_limit"; "sub_user_weapon_id1", "sub_user_weapon_id2"), so those make the hash.
std::uint32_t NameHash(std::string_view name) {
  const std::size_t n = name.size();
  const std::uint64_t head = Word(name.data(), n);
  const std::uint64_t tail = n > 8 ? Word(name.data() + n - 8, 8) : 0;
  std::uint64_t h = (head * 0x9e3779b97f4a7c15ULL) ^ (tail * 0xc2b2ae3d27d4eb4fULL) ^ n;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h ^ (h >> 15));
}

}  // namespace

FieldSlot::FieldSlot(std::string_view n, void* (*a)(void*, const void*), const void* i, const SlotOps* o)
    : name(n), address(a), info(i), ops(o), head(Word(n.data(), n.size())), tail(n.size() > 8 ? Word(n.data() + n.size() - 8, 8) : 0) {}

[[gnu::always_inline]] inline bool FieldSlot::Named(std::string_view key) const {
  const std::size_t n = key.size();
  if (n != name.size() || Word(key.data(), n) != head) return false;
  if (n <= 8) return true;
  if (Word(key.data() + n - 8, 8) != tail) return false;
  return n <= 16 || SameName(name, key);
}

void RecordInfo::IndexNames() {
  byName_.clear();
  std::size_t size = 4;
  while (size < 2 * fields.size()) size *= 2;
  std::vector<std::uint32_t> table(size, 0);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::size_t at = NameHash(fields[i].name) & (size - 1);
    while (table[at] != 0) {
      if (SameName(fields[table[at] - 1].name, fields[i].name)) return;  // a shared name: no index
      at = (at + 1) & (size - 1);
    }
    table[at] = static_cast<std::uint32_t>(i + 1);
  }
  byName_ = std::move(table);
}

const FieldSlot* RecordInfo::Find(std::string_view key, std::size_t& hint, bool& exact) const {
  const std::size_t count = fields.size();
  exact = false;
  if (count == 0) return nullptr;
  auto found = [&](std::size_t i) {
    hint = i + 1 < count ? i + 1 : 0;
    exact = true;
    return &fields[i];
  };
  // Names are unique when indexed, so the one found is the one a scan from the hint finds.
  if (fields[hint].Named(key)) return found(hint);
  // A reply that leaves a field out names the one after it next.
  if (hint + 1 < count && fields[hint + 1].Named(key)) return found(hint + 1);
  if (!byName_.empty()) {
    const std::size_t mask = byName_.size() - 1;
    for (std::size_t at = NameHash(key) & mask; byName_[at] != 0; at = (at + 1) & mask) {
      if (fields[byName_[at] - 1].Named(key)) return found(byName_[at] - 1);
    }
  } else {
    for (std::size_t n = 1; n < count; ++n) {
      std::size_t i = hint + n;
      if (i >= count) i -= count;
      if (fields[i].Named(key)) return found(i);
    }
  }
  for (const auto& field : fields) {
    if (EqualsIgnoringCase(field.name, key)) return &field;
  }
  return nullptr;
}

std::string IntegerText(std::int64_t value) { return std::to_string(value); }
std::string UnsignedText(std::uint64_t value) { return std::to_string(value); }

std::string FloatText(double value) {
  // Shortest text that reads back to the same value.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace wire_detail

using wire_detail::SlotOps;

WireReader::WireReader(void* root, const SlotOps& ops) : root_(root), rootOps_(&ops) {
  frames_.swap(SpareFrames());
  frames_.reserve(8);
  frames_.push_back(Frame(FrameKind::Root));
}

WireReader::~WireReader() {
  // A moved-from reader holds no room; a reader made while another was alive may hold more.
  std::vector<Frame>& spare = SpareFrames();
  if (frames_.capacity() > spare.capacity()) {
    frames_.clear();
    frames_.swap(spare);
  }
}

std::vector<WireReader::Frame>& WireReader::SpareFrames() {
  thread_local std::vector<Frame> spare;
  return spare;
}

bool WireReader::Target(void*& slot, const SlotOps*& ops) {
  Frame& top = frames_.back();
  switch (top.kind) {
    case FrameKind::Root:
      if (finished_) return Fail("a second value", rootOps_->typeName);
      slot = root_;
      ops = rootOps_;
      return true;
    case FrameKind::Record:
      if (top.skipNext || !top.pending) return false;
      slot = top.pending->In(top.target);
      ops = top.pending->ops;
      return true;
    case FrameKind::List:
      slot = top.list->append(top.target);
      ops = top.list->element;
      return true;
    case FrameKind::Skip:
    case FrameKind::Capture:
      return false;
  }
  return false;
}

void WireReader::ValueDone() {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Root) {
    finished_ = true;
  } else if (top.kind == FrameKind::Record) {
    top.pending = nullptr;
    top.skipNext = false;
  }
}

nlohmann::ordered_json* WireReader::CaptureSlot() {
  Frame& top = frames_.back();
  auto* container = static_cast<nlohmann::ordered_json*>(top.target);
  if (container->is_array()) {
    container->push_back(nullptr);
    return &container->back();
  }
  return &(*container)[top.Extra().captureKey];
}

bool WireReader::CaptureValue(nlohmann::ordered_json value) {
  *CaptureSlot() = std::move(value);
  return true;
}

bool WireReader::null() {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) return true;
  if (top.kind == FrameKind::Capture) return CaptureValue(nullptr);
  void* slot;
  const SlotOps* ops;
  if (!Target(slot, ops)) {
    if (!error_.empty()) return false;
    ValueDone();
    return true;
  }
  if (!ops->onNull(slot, *this)) return false;
  ValueDone();
  return true;
}

// A field of a record is the commonest place a value goes: taken first, without the switches.
// False only when the field refused the value (the path then still names the field).
template <class Call>
[[gnu::always_inline]] inline bool WireReader::IntoField(Frame& top, Call&& call) {
  const wire_detail::FieldSlot* field = top.pending;
  if (top.skipNext || !field) {
    top.pending = nullptr;
    top.skipNext = false;
    return true;
  }
  if (!call(field->ops, field->In(top.target))) return false;
  top.pending = nullptr;
  return true;
}

#define WIRE_SCALAR(call, captured)                                          \
  Frame& top = frames_.back();                                               \
  if (top.kind == FrameKind::Record) {                                       \
    return IntoField(top, [&](const SlotOps* ops, void* slot) { return call; }); \
  }                                                                          \
  if (top.kind == FrameKind::Skip) return true;                              \
  if (top.kind == FrameKind::Capture) return CaptureValue(captured);         \
  void* slot;                                                                \
  const SlotOps* ops;                                                        \
  if (!Target(slot, ops)) {                                                  \
    if (!error_.empty()) return false;                                       \
    ValueDone();                                                             \
    return true;                                                             \
  }                                                                          \
  if (!(call)) return false;                                                 \
  ValueDone();                                                               \
  return true;

bool WireReader::boolean(bool value) { WIRE_SCALAR(ops->onBool(slot, value, *this), value) }
bool WireReader::number_integer(std::int64_t value) { WIRE_SCALAR(ops->onInt(slot, value, *this), value) }
bool WireReader::number_unsigned(std::uint64_t value) { WIRE_SCALAR(ops->onUInt(slot, value, *this), value) }
bool WireReader::number_float(double value, const std::string&) { WIRE_SCALAR(ops->onFloat(slot, value, *this), value) }
bool WireReader::string(std::string& value) { WIRE_SCALAR(ops->onString(slot, value, *this), std::move(value)) }
bool WireReader::text(std::string_view value) { WIRE_SCALAR(ops->onText(slot, value, *this), std::string(value)) }

#undef WIRE_SCALAR

bool WireReader::timestamp(std::int64_t seconds, std::uint32_t nanoseconds) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) return true;
  if (top.kind == FrameKind::Record && (top.skipNext || !top.pending)) {
    ValueDone();
    return true;
  }
  std::string_view type = "value";
  if (top.kind == FrameKind::Record) type = top.pending->ops->typeName;
  else if (top.kind == FrameKind::List) type = top.list->element->typeName;
  else if (top.kind == FrameKind::Root) type = rootOps_->typeName;
  const std::optional<DateTime> at = DateTime::FromUnixSeconds(seconds);
  if (!at) return Fail("a timestamp outside the date-time range", type);
  std::string text = DateTime(at->Ticks() + nanoseconds / 100, DateTimeKind::Utc).ToIso8601();
  return string(text);
}

bool WireReader::binary(binary_t&) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) return true;
  return Fail("binary data", "value");
}

bool WireReader::start_object(std::size_t) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    ++top.depth;
    return true;
  }
  if (top.kind == FrameKind::Capture) {
    nlohmann::ordered_json* child = CaptureSlot();
    *child = nlohmann::ordered_json::object();
    PushCapture(child);
    return true;
  }
  void* slot;
  const SlotOps* ops;
  if (!Target(slot, ops)) {
    if (!error_.empty()) return false;
    frames_.emplace_back(FrameKind::Skip).depth = 1;
    return true;
  }
  return ops->onObject(slot, *this);
}

bool WireReader::key(std::string& name) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Capture) {
    top.Extra().captureKey = std::move(name);
    return true;
  }
  return key(std::string_view(name));
}

// Keys mostly come in declaration order: the field after the last one matched is tried first,
// then the one after it (a reply that leaves a field out names that one next), as Find does.
[[gnu::always_inline]] inline bool WireReader::KeyInOrder(Frame& top, std::string_view name) {
  const auto& fields = top.record->fields;
  std::size_t index = top.hint;
  if (index >= fields.size()) return false;
  if (!fields[index].Named(name)) [[unlikely]] {
    if (++index >= fields.size() || !fields[index].Named(name)) return false;
  }
  top.hint = index + 1 < fields.size() ? index + 1 : 0;
  // The next key's field, on its way in while this value is read.
  __builtin_prefetch(&fields[top.hint]);
  top.MarkExact(index);
  top.pending = &fields[index];
  top.skipNext = false;
  return true;
}

bool WireReader::key(std::string_view name) {
  Frame& top = frames_.back();
  switch (top.kind) {
    case FrameKind::Skip:
      return true;
    case FrameKind::Capture:
      top.Extra().captureKey.assign(name);
      return true;
    case FrameKind::Record: {
      if (KeyInOrder(top, name)) return true;
      bool exact = false;
      const wire_detail::FieldSlot* field = top.record->Find(name, top.hint, exact);
      if (field) {
        // The exact key wins over one differing in case, whichever of them comes first.
        const auto index = static_cast<std::size_t>(field - top.record->fields.data());
        if (exact) top.MarkExact(index);
        else if (top.IsExact(index)) field = nullptr;
      }
      top.pending = field;
      top.skipNext = field == nullptr;
      return true;
    }
    default:
      return Fail("a key outside an object", "value");
  }
}

bool WireReader::position(std::size_t index) {
  Frame& top = frames_.back();
  switch (top.kind) {
    case FrameKind::Skip:
      return true;
    case FrameKind::Record:
      top.pending = index < top.record->fields.size() ? &top.record->fields[index] : nullptr;
      top.skipNext = top.pending == nullptr;
      return true;
    default:
      return Fail("a column outside a row", "value");
  }
}

bool WireReader::start_array(std::size_t elements) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    ++top.depth;
    return true;
  }
  if (top.kind == FrameKind::Capture) {
    nlohmann::ordered_json* child = CaptureSlot();
    *child = nlohmann::ordered_json::array();
    PushCapture(child);
    return true;
  }
  void* slot;
  const SlotOps* ops;
  if (!Target(slot, ops)) {
    if (!error_.empty()) return false;
    frames_.emplace_back(FrameKind::Skip).depth = 1;
    return true;
  }
  // JSON tells no count (the largest size). A MessagePack count is checked against the input
  // before a reply is read, but a master group's is not: room is made for a bounded number only.
  constexpr std::size_t kMostAhead = 1024;
  elementsAhead_ = elements == static_cast<std::size_t>(-1) ? 0 : std::min(elements, kMostAhead);
  const bool ok = ops->onArray(slot, *this);
  elementsAhead_ = 0;
  return ok;
}

bool WireReader::EndPassedOver() {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    if (--top.depth > 0) return true;
    frames_.pop_back();
    ValueDone();
    return true;
  }
  if (top.kind != FrameKind::Capture) return false;
  frames_.pop_back();
  if (frames_.back().kind != FrameKind::Capture) ValueDone();
  return true;
}

bool WireReader::end_array() {
  if (EndPassedOver()) return true;
  if (frames_.back().kind != FrameKind::List) return Fail("the end of an array here", "value");
  frames_.pop_back();
  ValueDone();
  return true;
}

bool WireReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
  if (error_.empty()) error_ = error.what();
  return false;
}

// Frames are made in place: one is pushed for every record and list of the reply.
void WireReader::PushRecord(void* record, const wire_detail::RecordInfo& info) {
  Frame& frame = frames_.emplace_back(FrameKind::Record);
  frame.target = record;
  frame.record = &info;
}

void WireReader::PushList(void* list, const wire_detail::ListInfo& info) {
  Frame& frame = frames_.emplace_back(FrameKind::List);
  frame.target = list;
  frame.list = &info;
}

void WireReader::PushCapture(nlohmann::ordered_json* value) {
  Frame& frame = frames_.emplace_back(FrameKind::Capture);
  frame.target = value;
}

std::string WireReader::Path() const {
  std::string path;
  for (const Frame& frame : frames_) {
    if (frame.kind == FrameKind::Record && frame.pending) {
      if (!path.empty()) path += '.';
      path += frame.pending->name;
    } else if (frame.kind == FrameKind::List) {
      std::size_t size = frame.list->size(frame.target);
      path += '[';
      path += std::to_string(size == 0 ? 0 : size - 1);
      path += ']';
    }
  }
  return path;
}

bool WireReader::Fail(std::string_view what, std::string_view type) {
  if (error_.empty()) {
    error_ = "cannot read ";
    error_ += what;
    error_ += " as ";
    error_ += type;
    std::string path = Path();
    if (!path.empty()) {
      error_ += " at '";
      error_ += path;
      error_ += "'";
    }
  }
  return false;
}

WireReadResult WireReader::Result() const {
  if (!error_.empty()) return {false, error_};
  if (!finished_) return {false, "the reply ended before its value did"};
  return {};
}

WireReadResult ReadJsonInto(std::string_view text, WireReader& reader) {
  bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader, nlohmann::json::input_format_t::json, true);
  WireReadResult result = reader.Result();
  if (!ok && result.ok) result = {false, "malformed JSON"};
  return result;
}

namespace {

constexpr int kMaxDepth = 256;

// The big-endian unsigned number of `count` bytes at p.
std::uint64_t BigEndian(const unsigned char* p, int count) {
  // Only these sizes occur; a load and a swap each rather than a loop over bytes.
  if constexpr (std::endian::native == std::endian::little) {
    switch (count) {
      case 1:
        return p[0];
      case 2:
        return (std::uint64_t{p[0]} << 8) | p[1];
      case 4: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return __builtin_bswap32(v);
      }
      case 8: {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return __builtin_bswap64(v);
      }
      default:
        break;
    }
  }
  std::uint64_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | p[i];
  return v;
}

// What follows each lead byte, for walking a value without reading it.
struct LeadInfo {
  enum Kind : std::uint8_t { kDone, kSkip, kBody, kExt, kArray, kMap, kBad };
  Kind kind = kBad;
  std::uint8_t n = 0;  // kSkip: bytes; kBody, kExt: bytes of the length; kArray, kMap: of the
                       // count, 0 when the lead byte holds it
};

constexpr std::array<LeadInfo, 256> MakeLeadTable() {
  std::array<LeadInfo, 256> t{};
  using K = LeadInfo::Kind;
  for (int b = 0x00; b <= 0x7f; ++b) t[b] = {K::kDone, 0};  // positive fixint
  for (int b = 0x80; b <= 0x8f; ++b) t[b] = {K::kMap, 0};
  for (int b = 0x90; b <= 0x9f; ++b) t[b] = {K::kArray, 0};
  for (int b = 0xa0; b <= 0xbf; ++b) t[b] = {K::kSkip, static_cast<std::uint8_t>(b & 0x1f)};  // fixstr
  for (int b = 0xe0; b <= 0xff; ++b) t[b] = {K::kDone, 0};  // negative fixint
  t[0xc0] = t[0xc2] = t[0xc3] = {K::kDone, 0};              // nil, false, true
  t[0xc4] = t[0xd9] = {K::kBody, 1};                        // bin 8, str 8
  t[0xc5] = t[0xda] = {K::kBody, 2};
  t[0xc6] = t[0xdb] = {K::kBody, 4};
  t[0xc7] = {K::kExt, 1};
  t[0xc8] = {K::kExt, 2};
  t[0xc9] = {K::kExt, 4};
  t[0xca] = {K::kSkip, 4};  // float 32
  t[0xcb] = {K::kSkip, 8};
  t[0xcc] = t[0xd0] = {K::kSkip, 1};  // uint 8, int 8
  t[0xcd] = t[0xd1] = {K::kSkip, 2};
  t[0xce] = t[0xd2] = {K::kSkip, 4};
  t[0xcf] = t[0xd3] = {K::kSkip, 8};
  t[0xd4] = {K::kSkip, 2};  // fixext: the type byte and the data
  t[0xd5] = {K::kSkip, 3};
  t[0xd6] = {K::kSkip, 5};
  t[0xd7] = {K::kSkip, 9};
  t[0xd8] = {K::kSkip, 17};
  t[0xdc] = {K::kArray, 2};
  t[0xdd] = {K::kArray, 4};
  t[0xde] = {K::kMap, 2};
  t[0xdf] = {K::kMap, 4};
  return t;  // 0xc1 is never used: kBad
}

constexpr std::array<LeadInfo, 256> kLeads = MakeLeadTable();

// Walks one encoded value without reading it, so that nothing is read from a value that is not
// all there: counts no input of `most` bytes could hold (an element takes a byte at least, a
// map entry two) and nesting beyond kMaxDepth are refused, the first fault in data order wins.
class MsgPackCheck {
 public:
  MsgPackCheck(const unsigned char* data, std::size_t size)
      : p_(data), end_(data + size), most_(static_cast<std::uint32_t>(std::min<std::size_t>(size, 0xffffffff))) {}

  // False when the value is incomplete, malformed or refused (`Refused()` then tells why).
  bool Value() {
    // Values still to come in the innermost open container (`here`, kept in a register) and in
    // each one around it; the bottom one is the value itself.
    std::uint64_t outer[kMaxDepth];
    int depth = 0;
    std::uint64_t here = 1;
    // A small integer or a short text (every key of a record) that starts before `roomy` lies
    // whole in the input, whatever its length: a run of them is walked without bounds checks.
    const unsigned char* const roomy = end_ - p_ > kShortest ? end_ - kShortest : p_;
    for (;;) {
      while (here != 0 && p_ < roomy) {
        const unsigned lead = *p_;
        if (lead < 0x80 || lead >= 0xe0) {
          ++p_;
        } else if ((lead & 0xe0) == 0xa0) {
          p_ += 1 + (lead & 0x1f);
        } else {
          break;
        }
        --here;
      }
      while (here == 0) {
        if (depth == 0) return true;
        here = outer[--depth];
      }
      --here;
      if (p_ == end_) return false;
      const unsigned lead = *p_++;
      // The commonest leads first, without the table's jump: small integers, and short texts
      // (every key of a record).
      if (lead < 0x80 || lead >= 0xe0) continue;
      if ((lead & 0xe0) == 0xa0) {
        if (!Skip(lead & 0x1f)) return false;
        continue;
      }
      if (lead < 0xa0) {  // small maps (every record) and arrays
        if (!Open(lead < 0x90, lead & 0x0f, outer, depth, here)) return false;
        continue;
      }
      const LeadInfo info = kLeads[lead];
      std::uint64_t n = 0;
      if (info.kind == LeadInfo::kSkip) {  // the other numbers
        if (!Skip(info.n)) return false;
        continue;
      }
      switch (info.kind) {
        case LeadInfo::kDone:
          break;
        case LeadInfo::kSkip:
          if (!Skip(info.n)) return false;
          break;
        case LeadInfo::kBody:
        case LeadInfo::kExt:
          if (!Number(info.n, n) || !Skip(n + (info.kind == LeadInfo::kExt ? 1 : 0))) return false;
          break;
        case LeadInfo::kArray:
        case LeadInfo::kMap: {
          if (info.n == 0) n = lead & 0x0f;
          else if (!Number(info.n, n)) return false;
          if (!Open(info.kind == LeadInfo::kMap, n, outer, depth, here)) return false;
          break;
        }
        case LeadInfo::kBad:
          return false;
      }
    }
  }
  bool AtEnd() const { return p_ == end_; }
  const char* Refused() const { return refused_; }

 private:
  // The most a fixint or fixstr takes: the lead and 31 bytes of text.
  static constexpr std::ptrdiff_t kShortest = 32;

  // A map or array of n entries begins: its values come before the rest of the one around it.
  [[gnu::always_inline]] bool Open(bool map, std::uint64_t n, std::uint64_t* outer, int& depth, std::uint64_t& here) {
    if (map ? n > most_ / 2 : n > most_) return Refuse(map ? "a map longer than the data" : "an array longer than the data");
    if (depth + 1 > kMaxDepth) return Refuse("nesting deeper than 256");
    outer[depth++] = here;
    here = map ? 2 * n : n;
    return true;
  }
  bool Skip(std::uint64_t count) {
    if (static_cast<std::uint64_t>(end_ - p_) < count) return false;
    p_ += count;
    return true;
  }
  bool Number(int bytes, std::uint64_t& n) {
    if (end_ - p_ < bytes) return false;
    n = BigEndian(p_, bytes);
    p_ += bytes;
    return true;
  }
  bool Refuse(const char* why) {
    refused_ = why;
    return false;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  std::uint32_t most_;
  const char* refused_ = nullptr;
};

// The timestamp extension: 32-bit seconds, 64-bit (30-bit nanoseconds, 34-bit seconds) or
// 96-bit (32-bit nanoseconds, signed 64-bit seconds). False for any other size and for
// nanoseconds of a whole second or more.
bool ReadTimestamp(const unsigned char* d, std::uint64_t size, std::int64_t& seconds, std::uint32_t& nanos) {
  nanos = 0;
  if (size == 4) {
    seconds = static_cast<std::int64_t>(BigEndian(d, 4));
  } else if (size == 8) {
    std::uint64_t v = BigEndian(d, 8);
    nanos = static_cast<std::uint32_t>(v >> 34);
    seconds = static_cast<std::int64_t>(v & 0x3ffffffffULL);
  } else if (size == 12) {
    nanos = static_cast<std::uint32_t>(BigEndian(d, 4));
    seconds = static_cast<std::int64_t>(BigEndian(d + 4, 8));
  } else {
    return false;
  }
  return nanos < 1'000'000'000;
}

}  // namespace

// The operations of the commonest members, known once (null until then: the table is used).
const SlotOps* const kInt32Ops = &wire_detail::OpsFor<std::int32_t>();
const SlotOps* const kTextOps = &wire_detail::OpsFor<std::string>();
const SlotOps* const kDateTimeOps = &wire_detail::OpsFor<std::optional<DateTime>>();

// Hands a value MsgPackCheck passed to the reader as it is walked, without building it: every
// length and count is one the input holds. A false from the reader stops the walk; the reader
// keeps why.
class wire_detail::MsgPackDriver {
 public:
  MsgPackDriver(WireReader& reader, const unsigned char* data) : r_(reader), p_(data) {}

  bool Value() {
    const unsigned lead = *p_++;
    if (lead <= 0x7f) return UInt(lead);
    if (lead >= 0xe0) return Int(static_cast<signed char>(lead));
    if (lead <= 0x8f) return Map(lead & 0x0f);
    if (lead <= 0x9f) return Array(lead & 0x0f);
    if (lead <= 0xbf) return Text(lead & 0x1f);
    switch (lead) {
      case 0xc0: return r_.null();
      case 0xc2: return Bool(false);
      case 0xc3: return Bool(true);
      case 0xc4: case 0xc5: case 0xc6: return r_.Fail("binary data", "value");
      case 0xc7: case 0xc8: case 0xc9: {
        const std::uint64_t n = Length(lead == 0xc7 ? 1 : lead == 0xc8 ? 2 : 4);
        return Extension(n);
      }
      case 0xca: {
        const auto bits = static_cast<std::uint32_t>(Number(4));
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return Float(v);
      }
      case 0xcb: {
        const std::uint64_t bits = Number(8);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return Float(v);
      }
      case 0xcc: return UInt(Number(1));
      case 0xcd: return UInt(Number(2));
      case 0xce: return UInt(Number(4));
      case 0xcf: return UInt(Number(8));
      // Signed encodings stay signed whatever their value, as MessagePack readers hand them on.
      case 0xd0: return Int(static_cast<std::int8_t>(Number(1)));
      case 0xd1: return Int(static_cast<std::int16_t>(Number(2)));
      case 0xd2: return Int(static_cast<std::int32_t>(Number(4)));
      case 0xd3: return Int(static_cast<std::int64_t>(Number(8)));
      case 0xd4: return Extension(1);
      case 0xd5: return Extension(2);
      case 0xd6: return Extension(4);
      case 0xd7: return Extension(8);
      case 0xd8: return Extension(16);
      case 0xd9: return Text(Length(1));
      case 0xda: return Text(Length(2));
      case 0xdb: return Text(Length(4));
      case 0xdc: return Array(Length(2));
      case 0xdd: return Array(Length(4));
      case 0xde: return Map(Length(2));
      default: return Map(Length(4));  // 0xdf; MsgPackCheck let no other through
    }
  }

  // The end of the record on top, for end_object too: its frame goes, then its hook runs.
  [[gnu::always_inline]] static bool EndRecord(WireReader& r) {
    WireReader::Frame& top = r.frames_.back();
    void* record = top.target;
    auto afterRead = top.record->afterRead;
    r.frames_.pop_back();
    if (afterRead) afterRead(record);
    r.ValueDone();
    return true;
  }

 private:
  using Frame = WireReader::Frame;
  using FrameKind = WireReader::FrameKind;

  // Scalars for a field of the record being read go straight to the field. The commonest
  // members are filled by a call the compiler sees (the one their table holds), not through it.
  [[gnu::always_inline]] bool UInt(std::uint64_t v) {
    Frame& top = r_.frames_.back();
    if (top.kind != FrameKind::Record) return r_.number_unsigned(v);
    return UIntInto(top, v);
  }
  [[gnu::always_inline]] bool UIntInto(Frame& top, std::uint64_t v) {
    return r_.IntoField(top, [&](const SlotOps* ops, void* slot) {
      return ops == kInt32Ops ? wire_detail::Slot<std::int32_t>::UInt(slot, v, r_) : ops->onUInt(slot, v, r_);
    });
  }
  bool Int(std::int64_t v) {
    Frame& top = r_.frames_.back();
    if (top.kind != FrameKind::Record) return r_.number_integer(v);
    return r_.IntoField(top, [&](const SlotOps* ops, void* slot) { return ops->onInt(slot, v, r_); });
  }
  bool Bool(bool v) {
    Frame& top = r_.frames_.back();
    if (top.kind != FrameKind::Record) return r_.boolean(v);
    return r_.IntoField(top, [&](const SlotOps* ops, void* slot) { return ops->onBool(slot, v, r_); });
  }

  std::uint64_t Number(int bytes) {
    const std::uint64_t v = BigEndian(p_, bytes);
    p_ += bytes;
    return v;
  }
  std::uint64_t Length(int bytes) { return Number(bytes); }
  bool Float(double v) {
    static const std::string kNoText;
    return r_.number_float(v, kNoText);
  }
  bool Text(std::uint64_t n) {
    // Read where it lies: a text member copies it once, a date-time only reads it.
    const std::string_view value(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    Frame& top = r_.frames_.back();
    if (top.kind != FrameKind::Record) return r_.text(value);
    return TextInto(top, value);
  }
  [[gnu::always_inline]] bool TextInto(Frame& top, std::string_view value) {
    return r_.IntoField(top, [&](const SlotOps* ops, void* slot) {
      if (ops == kTextOps) return wire_detail::Slot<std::string>::Text(slot, value, r_);
      if (ops == kDateTimeOps) return wire_detail::Slot<std::optional<DateTime>>::Text(slot, value, r_);
      return ops->onText(slot, value, r_);
    });
  }
  // `size` counts the data after the type byte.
  bool Extension(std::uint64_t size) {
    const unsigned char* data = p_;
    p_ += size + 1;
    if (static_cast<signed char>(data[0]) != -1) return r_.Fail("a MessagePack extension", "value");
    std::int64_t seconds = 0;
    std::uint32_t nanos = 0;
    if (!ReadTimestamp(data + 1, size, seconds, nanos)) return r_.Fail("a malformed timestamp", "value");
    return r_.timestamp(seconds, nanos);
  }
  bool Array(std::uint64_t count) { return r_.start_array(count) && Elements(count); }
  // The elements and the end of an array start_array (or its like) has taken.
  bool Elements(std::uint64_t count) {
    // Every element finds the same kind of frame on top: a value pops what it pushed.
    const bool list = r_.frames_.back().kind == FrameKind::List;
    for (std::uint64_t i = 0; i < count; ++i) {
      // Most lists hold records: a small map is started here, as start_object starts one
      // for a list's element, without going through Value().
      const unsigned lead = *p_;
      if ((lead & 0xf0) == 0x80) {
        ++p_;
        if (list) {
          Frame& top = r_.frames_.back();
          void* slot = top.list->append(top.target);
          if (!top.list->element->onObject(slot, r_) || !Entries(lead & 0x0f)) return false;
        } else if (!Map(lead & 0x0f)) {
          return false;
        }
      } else if (!Value()) {
        return false;
      }
    }
    return r_.end_array();
  }
  bool Map(std::uint64_t count) { return r_.start_object(count) && Entries(count); }
  // The entries and the end of a map start_object (or its like) has taken.
  bool Entries(std::uint64_t count) {
    // Every entry finds the same kind of frame on top: a key pushes none, and a container
    // value pops what it pushed.
    if (r_.frames_.back().kind == FrameKind::Record) [[likely]] return RecordEntries(count) && EndRecord(r_);
    for (std::uint64_t i = 0; i < count; ++i) {
      if (!OtherKey() || !Value()) return false;  // a key outside a record names no field
    }
    return r_.end_object();
  }
  // The entries of the record on top. Its fields, the record and the read position stay in
  // locals: a key in declaration order (or the one after it) with a small number, a short
  // text, null or a bool is read here, and a small map or array started here, without Value()
  // and without finding the frame again. p_ is brought up to date before any call that reads it, and the frame is
  // found again after any call that may push one (the stack may move).
  // The frame's `pending` is set only for a call that may fail or read it, so that the path
  // names the field; each entry starts with it null and `skipNext` false, as every value
  // leaves them.
  [[gnu::always_inline]] bool RecordEntries(std::uint64_t count) {
    Frame* top = &r_.frames_.back();
    const FieldSlot* const fields = top->record->fields.data();
    const std::size_t size = top->record->fields.size();
    void* const target = top->target;
    const unsigned char* p = p_;
    for (; count != 0; --count) {
      const unsigned lead = *p;
      bool inOrder = false;
      std::size_t index = top->hint;
      if ((lead & 0xe0) == 0xa0 && index < size) [[likely]] {
        // As KeyInOrder: the field after the last one matched, then the one after that.
        const std::string_view name(reinterpret_cast<const char*>(p + 1), lead & 0x1f);
        if (fields[index].Named(name) || (++index < size && fields[index].Named(name))) [[likely]] {
          const std::size_t next = index + 1 < size ? index + 1 : 0;
          top->hint = next;
          __builtin_prefetch(&fields[next]);
          top->MarkExact(index);
          p += 1 + name.size();
          inOrder = true;
        }
      }
      if (!inOrder) [[unlikely]] {
        p_ = p;
        if (!OtherKey() || !Value()) return false;
        top = &r_.frames_.back();
        p = p_;
        continue;
      }
      const FieldSlot* const field = &fields[index];
      const unsigned v = *p;
      if (v <= 0x7f) {
        ++p;
        if (!UIntField(*top, *field, target, v)) return false;
      } else if ((v & 0xe0) == 0xa0) {
        const std::string_view value(reinterpret_cast<const char*>(p + 1), v & 0x1f);
        p += 1 + value.size();
        if (!TextField(*top, *field, target, value)) return false;
      } else if (v == 0xcc || v == 0xcd || v == 0xce) {
        const int bytes = 1 << (v - 0xcc);
        const std::uint64_t n = BigEndian(p + 1, bytes);
        p += 1 + bytes;
        if (!UIntField(*top, *field, target, n)) return false;
      } else if (v == 0xc0 || v == 0xc2 || v == 0xc3) {
        ++p;
        top->pending = field;
        void* slot = field->In(target);
        if (!(v == 0xc0 ? field->ops->onNull(slot, r_) : field->ops->onBool(slot, v == 0xc3, r_))) return false;
        top->pending = nullptr;
      } else {
        // A small map or array is started as start_object or start_array starts one for a
        // field, anything else by Value(); the end of the value clears `pending`.
        top->pending = field;
        if ((v & 0xf0) == 0x80) {
          p_ = p + 1;
          if (!field->ops->onObject(field->In(target), r_) || !Entries(v & 0x0f)) return false;
        } else if ((v & 0xf0) == 0x90) {
          // As start_array: a small count is always one to make room for.
          p_ = p + 1;
          r_.elementsAhead_ = v & 0x0f;
          const bool ok = field->ops->onArray(field->In(target), r_);
          r_.elementsAhead_ = 0;
          if (!ok || !Elements(v & 0x0f)) return false;
        } else {
          p_ = p;
          if (!Value()) return false;
        }
        top = &r_.frames_.back();
        p = p_;
      }
    }
    p_ = p;
    return true;
  }
  // A number for `field`, whose key was just read. An int32 member takes one that fits without
  // a call; any other goes through the member's operations, which may refuse it.
  [[gnu::always_inline]] bool UIntField(Frame& top, const FieldSlot& field, void* target, std::uint64_t v) {
    void* slot = field.In(target);
    if (field.ops == kInt32Ops && v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      *static_cast<std::int32_t*>(slot) = static_cast<std::int32_t>(v);
      return true;
    }
    top.pending = &field;
    if (!field.ops->onUInt(slot, v, r_)) return false;
    top.pending = nullptr;
    return true;
  }
  // A text member copies the text and never refuses it; a date-time or any other member may.
  [[gnu::always_inline]] bool TextField(Frame& top, const FieldSlot& field, void* target, std::string_view value) {
    void* slot = field.In(target);
    if (field.ops == kTextOps) return wire_detail::Slot<std::string>::Text(slot, value, r_);
    top.pending = &field;
    const bool ok = field.ops == kDateTimeOps ? wire_detail::Slot<std::optional<DateTime>>::Text(slot, value, r_)
                                              : field.ops->onText(slot, value, r_);
    if (ok) top.pending = nullptr;
    return ok;
  }
  // Map keys are text or integers (read as their decimal text); a short text naming the field
  // after the last one matched, the commonest key by far, is taken by RecordEntries.
  [[gnu::noinline]] bool OtherKey() {
    const unsigned lead = *p_++;
    if (lead >= 0xa0 && lead <= 0xbf) return KeyText(lead & 0x1f);
    if (lead == 0xd9 || lead == 0xda || lead == 0xdb) return KeyText(Length(lead == 0xd9 ? 1 : lead == 0xda ? 2 : 4));
    if (lead <= 0x7f || (lead >= 0xcc && lead <= 0xcf)) {
      key_ = std::to_string(lead <= 0x7f ? lead : Number(1 << (lead - 0xcc)));
      return r_.key(std::string_view(key_));
    }
    if (lead >= 0xe0 || (lead >= 0xd0 && lead <= 0xd3)) {
      std::int64_t v = static_cast<signed char>(lead);
      if (lead == 0xd0) v = static_cast<std::int8_t>(Number(1));
      else if (lead == 0xd1) v = static_cast<std::int16_t>(Number(2));
      else if (lead == 0xd2) v = static_cast<std::int32_t>(Number(4));
      else if (lead == 0xd3) v = static_cast<std::int64_t>(Number(8));
      key_ = std::to_string(v);
      return r_.key(std::string_view(key_));
    }
    --p_;
    return r_.Fail("a map key that is neither text nor integer", "value");
  }
  bool KeyText(std::uint64_t n) {
    const std::string_view name(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return r_.key(name);
  }

  WireReader& r_;
  const unsigned char* p_;
  std::string key_;
};

bool WireReader::end_object() {
  if (EndPassedOver()) return true;
  if (frames_.back().kind != FrameKind::Record) return Fail("the end of an object here", "value");
  return wire_detail::MsgPackDriver::EndRecord(*this);
}

WireReadResult ReadMsgPackInto(std::span<const std::uint8_t> bytes, WireReader& reader) {
  // The whole value is checked first: once it is known to be there, every count the reader is
  // handed is one the input holds, and a truncated or lying value fills no record at all.
  MsgPackCheck check(bytes.data(), bytes.size());
  if (!check.Value()) {
    return {false, std::string("malformed MessagePack: ") + (check.Refused() ? check.Refused() : "incomplete or invalid data")};
  }
  if (!check.AtEnd()) return {false, "MessagePack data goes on after its value"};
  try {
    wire_detail::MsgPackDriver(reader, bytes.data()).Value();
  } catch (const std::exception& e) {
    return {false, std::string("malformed MessagePack: ") + e.what()};
  }
  return reader.Result();
}

}  // namespace platform
