#include "platform/WireReader.h"

#include <algorithm>
#include <charconv>
#include <msgpack.hpp>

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

}  // namespace

const FieldSlot* RecordInfo::Find(std::string_view key, std::size_t& hint, bool& exact) const {
  const std::size_t count = fields.size();
  exact = false;
  if (count == 0) return nullptr;
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t i = hint + n;
    if (i >= count) i -= count;
    if (fields[i].name == key) {
      hint = i + 1 < count ? i + 1 : 0;
      exact = true;
      return &fields[i];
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
  frames_.reserve(8);
  frames_.push_back(Frame(FrameKind::Root));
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
      slot = top.pending->address(top.target, top.pending->info);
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
  return &(*container)[top.captureKey];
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

#define WIRE_SCALAR(call, captured)                 \
  Frame& top = frames_.back();                      \
  if (top.kind == FrameKind::Skip) return true;     \
  if (top.kind == FrameKind::Capture) return CaptureValue(captured); \
  void* slot;                                       \
  const SlotOps* ops;                               \
  if (!Target(slot, ops)) {                         \
    if (!error_.empty()) return false;              \
    ValueDone();                                    \
    return true;                                    \
  }                                                 \
  if (!(call)) return false;                        \
  ValueDone();                                      \
  return true;

bool WireReader::boolean(bool value) { WIRE_SCALAR(ops->onBool(slot, value, *this), value) }
bool WireReader::number_integer(std::int64_t value) { WIRE_SCALAR(ops->onInt(slot, value, *this), value) }
bool WireReader::number_unsigned(std::uint64_t value) { WIRE_SCALAR(ops->onUInt(slot, value, *this), value) }
bool WireReader::number_float(double value, const std::string&) { WIRE_SCALAR(ops->onFloat(slot, value, *this), value) }
bool WireReader::string(std::string& value) { WIRE_SCALAR(ops->onString(slot, value, *this), std::move(value)) }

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
    frames_.push_back(Frame(FrameKind::Skip));
    frames_.back().depth = 1;
    return true;
  }
  return ops->onObject(slot, *this);
}

bool WireReader::key(std::string& name) {
  Frame& top = frames_.back();
  switch (top.kind) {
    case FrameKind::Skip:
      return true;
    case FrameKind::Capture:
      top.captureKey = std::move(name);
      return true;
    case FrameKind::Record: {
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

bool WireReader::end_object() {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    if (--top.depth > 0) return true;
    frames_.pop_back();
    ValueDone();
    return true;
  }
  if (top.kind == FrameKind::Capture) {
    frames_.pop_back();
    if (frames_.back().kind != FrameKind::Capture) ValueDone();
    return true;
  }
  if (top.kind != FrameKind::Record) return Fail("the end of an object here", "value");
  void* record = top.target;
  auto afterRead = top.record->afterRead;
  frames_.pop_back();
  if (afterRead) afterRead(record);
  ValueDone();
  return true;
}

bool WireReader::start_array(std::size_t) {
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
    frames_.push_back(Frame(FrameKind::Skip));
    frames_.back().depth = 1;
    return true;
  }
  return ops->onArray(slot, *this);
}

bool WireReader::end_array() {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    if (--top.depth > 0) return true;
    frames_.pop_back();
    ValueDone();
    return true;
  }
  if (top.kind == FrameKind::Capture) {
    frames_.pop_back();
    if (frames_.back().kind != FrameKind::Capture) ValueDone();
    return true;
  }
  if (top.kind != FrameKind::List) return Fail("the end of an array here", "value");
  frames_.pop_back();
  ValueDone();
  return true;
}

bool WireReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
  if (error_.empty()) error_ = error.what();
  return false;
}

void WireReader::PushRecord(void* record, const wire_detail::RecordInfo& info) {
  Frame frame(FrameKind::Record);
  frame.target = record;
  frame.record = &info;
  frames_.push_back(std::move(frame));
}

void WireReader::PushList(void* list, const wire_detail::ListInfo& info) {
  Frame frame(FrameKind::List);
  frame.target = list;
  frame.list = &info;
  frames_.push_back(std::move(frame));
}

void WireReader::PushCapture(nlohmann::ordered_json* value) {
  Frame frame(FrameKind::Capture);
  frame.target = value;
  frames_.push_back(std::move(frame));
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

// Walks the encoded value without building it: counts no input of `most` bytes could hold
// (an element takes a byte at least, a map entry two) and nesting beyond kMaxDepth fail.
struct SizeCheck : msgpack::null_visitor {
  explicit SizeCheck(std::uint32_t most) : most(most) {}
  std::uint32_t most;
  int depth = 0;
  bool failed = false;
  std::string why;

  bool Refuse(const char* reason) {
    failed = true;
    why = reason;
    return false;
  }
  bool start_array(std::uint32_t count) {
    if (count > most) return Refuse("an array longer than the data");
    if (++depth > kMaxDepth) return Refuse("nesting deeper than 256");
    return true;
  }
  bool end_array() {
    --depth;
    return true;
  }
  bool start_map(std::uint32_t count) {
    if (count > most / 2) return Refuse("a map longer than the data");
    if (++depth > kMaxDepth) return Refuse("nesting deeper than 256");
    return true;
  }
  bool end_map() {
    --depth;
    return true;
  }
};

// The timestamp extension: 32-bit seconds, 64-bit (30-bit nanoseconds, 34-bit seconds) or
// 96-bit (32-bit nanoseconds, signed 64-bit seconds). False for any other size and for
// nanoseconds of a whole second or more.
bool ReadTimestamp(const unsigned char* d, std::uint32_t size, std::int64_t& seconds, std::uint32_t& nanos) {
  auto be = [&](int from, int count) {
    std::uint64_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | d[from + i];
    return v;
  };
  nanos = 0;
  if (size == 4) {
    seconds = static_cast<std::int64_t>(be(0, 4));
  } else if (size == 8) {
    std::uint64_t v = be(0, 8);
    nanos = static_cast<std::uint32_t>(v >> 34);
    seconds = static_cast<std::int64_t>(v & 0x3ffffffffULL);
  } else if (size == 12) {
    nanos = static_cast<std::uint32_t>(be(0, 4));
    seconds = static_cast<std::int64_t>(be(4, 8));
  } else {
    return false;
  }
  return nanos < 1'000'000'000;
}

// Hands the encoded value to the reader as it is parsed, without building it: the value was
// checked whole before (SizeCheck), so every count is one the input holds. A false from the
// reader stops the parse; the reader keeps why.
class ReaderDriver : public msgpack::null_visitor {
 public:
  explicit ReaderDriver(WireReader& reader) : r_(reader) {}

  bool visit_nil() { return inKey_ ? BadKey() : r_.null(); }
  bool visit_boolean(bool v) { return inKey_ ? BadKey() : r_.boolean(v); }
  bool visit_positive_integer(std::uint64_t v) {
    if (!inKey_) return r_.number_unsigned(v);
    key_ = std::to_string(v);
    return r_.key(key_);
  }
  bool visit_negative_integer(std::int64_t v) {
    if (!inKey_) return r_.number_integer(v);
    key_ = std::to_string(v);
    return r_.key(key_);
  }
  bool visit_float32(float v) { return visit_float64(v); }
  bool visit_float64(double v) {
    static const std::string kNoText;
    return inKey_ ? BadKey() : r_.number_float(v, kNoText);
  }
  bool visit_str(const char* v, std::uint32_t size) {
    if (inKey_) {
      key_.assign(v, size);  // keys reuse one buffer
      return r_.key(key_);
    }
    std::string text(v, size);
    return r_.string(text);
  }
  bool visit_bin(const char*, std::uint32_t) { return inKey_ ? BadKey() : r_.Fail("binary data", "value"); }
  bool visit_ext(const char* v, std::uint32_t size) {
    if (inKey_) return BadKey();
    // The first byte is the extension's type, the rest its data.
    if (size == 0 || static_cast<signed char>(v[0]) != -1) return r_.Fail("a MessagePack extension", "value");
    std::int64_t seconds = 0;
    std::uint32_t nanos = 0;
    if (!ReadTimestamp(reinterpret_cast<const unsigned char*>(v + 1), size - 1, seconds, nanos))
      return r_.Fail("a malformed timestamp", "value");
    return r_.timestamp(seconds, nanos);
  }
  bool start_array(std::uint32_t count) { return inKey_ ? BadKey() : r_.start_array(count); }
  bool end_array() { return r_.end_array(); }
  bool start_map(std::uint32_t count) { return inKey_ ? BadKey() : r_.start_object(count); }
  bool start_map_key() {
    inKey_ = true;
    return true;
  }
  bool end_map_key() {
    inKey_ = false;
    return true;
  }
  bool end_map() { return r_.end_object(); }

 private:
  bool BadKey() { return r_.Fail("a map key that is neither text nor integer", "value"); }

  WireReader& r_;
  bool inKey_ = false;
  std::string key_;
};

}  // namespace

WireReadResult ReadMsgPackInto(std::span<const std::uint8_t> bytes, WireReader& reader) {
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  // The whole value is checked first: once it is known to be there, every count the reader is
  // handed is one the input holds, and a truncated or lying value fills no record at all.
  const std::uint32_t most = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size(), 0xffffffff));
  try {
    std::size_t offset = 0;
    SizeCheck check(most);
    if (!msgpack::parse(data, bytes.size(), offset, check) || check.failed) {
      return {false, "malformed MessagePack: " + (check.failed ? check.why : std::string("incomplete or invalid data"))};
    }
    if (offset != bytes.size()) return {false, "MessagePack data goes on after its value"};
    offset = 0;
    ReaderDriver driver(reader);
    msgpack::parse(data, bytes.size(), offset, driver);
  } catch (const std::exception& e) {
    return {false, std::string("malformed MessagePack: ") + e.what()};
  }
  return reader.Result();
}

}  // namespace platform
