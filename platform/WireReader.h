#pragma once
// Reads server replies (JSON or MessagePack) straight into described records (see Fields.h),
// without building a document tree first.
//
// Rules, the same for both formats:
// - a key fills the field of exactly that name, else the first field whose name differs only in
//   letter case; when both stand in one object the exact key wins, whichever comes first (a
//   record held by value keeps what the other key filled and the exact key did not); keys
//   without a field are skipped with everything under them;
// - fields whose key is absent keep the values the record was constructed with;
// - null into a plain number or bool is a conversion failure; null into std::optional, text,
//   a list, a shared record or an untyped value leaves it empty;
// - integers must fit their member (a float with an integral value counts as one); floats take
//   any number; text takes text and numbers (written as decimal text);
// - date-times (platform::DateTime) are ISO 8601 text; MessagePack timestamps read as that text;
// - records held by std::shared_ptr are made by `T::Create()` when the type offers one, else
//   from the pool (PooledAllocator.h);
// - a record's `OnAfterRead()` runs once it and everything nested in it are read, so nested
//   records run theirs first, in the order they stand in the reply. A failure stops the read:
//   nothing after it is read and no later hook runs.
// - nlohmann::ordered_json members take any value as it stands, keys in reply order.
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Fields.h"
#include "platform/PooledAllocator.h"

namespace platform {

struct WireReadResult {
  bool ok = true;
  std::string error;  // why the read failed, with the path of the value: "message.weapons[3].level"
  explicit operator bool() const { return ok; }
};

// Records held by shared pointer that want a say in how they are made (to register themselves,
// for example) declare `static std::shared_ptr<T> Create()`.
template <class T>
concept HasCreate = requires {
  { T::Create() } -> std::convertible_to<std::shared_ptr<T>>;
};

class WireReader;

namespace wire_detail {

// How one place that takes a value (a field, a list element, the root) handles each event.
struct SlotOps {
  std::string_view typeName;
  bool (*onNull)(void* slot, WireReader& reader);
  bool (*onBool)(void* slot, bool value, WireReader& reader);
  bool (*onInt)(void* slot, std::int64_t value, WireReader& reader);
  bool (*onUInt)(void* slot, std::uint64_t value, WireReader& reader);
  bool (*onFloat)(void* slot, double value, WireReader& reader);
  bool (*onString)(void* slot, std::string& value, WireReader& reader);
  // Text the caller keeps (MessagePack texts stay in their bytes): read without a copy first.
  bool (*onText)(void* slot, std::string_view value, WireReader& reader);
  bool (*onObject)(void* slot, WireReader& reader);
  bool (*onArray)(void* slot, WireReader& reader);
};

// One cache line each, so that a key is matched against its field without a trip to the
// field's name: a name of up to 16 bytes is all in `head` and `tail`.
struct alignas(64) FieldSlot {
  FieldSlot(std::string_view n, void* (*a)(void*, const void*), const void* i, const SlotOps* o);
  std::string_view name;
  void* (*address)(void* owner, const void* info);
  const void* info;  // the FieldInfo
  const SlotOps* ops;
  std::uint64_t head = 0;  // the first min(size, 8) bytes of the name
  std::uint64_t tail = 0;  // the last 8 bytes of a name longer than 8, else 0
  // Where the member lies in the record, when that is known without a call (a field declared
  // on the record's type or a plain base of it); else -1, and `address` finds it.
  std::ptrdiff_t offset = -1;
  void* In(void* owner) const { return offset >= 0 ? static_cast<char*>(owner) + offset : address(owner, info); }
  // Whether `key` is this field's name, exactly.
  bool Named(std::string_view key) const;
};

struct RecordInfo {
  std::vector<FieldSlot> fields;
  void (*afterRead)(void* record) = nullptr;
  // The field for a key: exact name first, then the first one equal without regard to case
  // (`exact` tells which). `hint` is where the previous key matched; replies usually follow
  // declaration order.
  const FieldSlot* Find(std::string_view key, std::size_t& hint, bool& exact) const;
  // Builds the look-up of exact names, once all fields are in.
  void IndexNames();

 private:
  // Open addressing on the hash of each name: a field's index + 1, 0 for a free place. Empty
  // when two fields share a name (Find then scans from the hint, as for unhashed records).
  std::vector<std::uint32_t> byName_;
};

struct ListInfo {
  void* (*append)(void* list);
  std::size_t (*size)(const void* list);
  const SlotOps* element;
};

class MsgPackDriver;

}  // namespace wire_detail

// The event sink both formats feed. Its member names follow nlohmann's SAX interface, so the
// JSON parser drives it directly; the MessagePack walker calls the same members.
class WireReader {
 public:
  using binary_t = nlohmann::json::binary_t;

  template <class T>
  static WireReader Into(T& target);

  WireReader(WireReader&&) = default;
  WireReader& operator=(WireReader&&) = default;
  ~WireReader();

  bool null();
  bool boolean(bool value);
  bool number_integer(std::int64_t value);
  bool number_unsigned(std::uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  // The same for text the caller keeps.
  bool text(std::string_view value);
  // The MessagePack timestamp extension, read as ISO 8601 text; converted only when a slot
  // takes it, and a failure when it lies outside the date-time range.
  bool timestamp(std::int64_t seconds, std::uint32_t nanoseconds);
  bool binary(binary_t& value);
  bool start_object(std::size_t elements);
  bool key(std::string& name);
  // The same for a key the caller keeps (MessagePack keys stay in their bytes).
  bool key(std::string_view name);
  // Array-positional records: the next value fills the field at this place of the record's
  // declaration order; places beyond its fields are skipped like unknown keys.
  bool position(std::size_t index);
  bool end_object();
  bool start_array(std::size_t elements);
  bool end_array();
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error);

  // Whether a whole value was read without failure.
  bool Complete() const { return error_.empty() && finished_; }
  const std::string& Error() const { return error_; }
  WireReadResult Result() const;

  // --- used by the slot operations ------------------------------------------------------
  bool Fail(std::string_view what, std::string_view type);
  void PushRecord(void* record, const wire_detail::RecordInfo& info);
  void PushList(void* list, const wire_detail::ListInfo& info);
  void PushCapture(nlohmann::ordered_json* value);
  // How many elements the array being started holds, when the format tells and the input
  // vouches for it; else 0. Bounded, so that a list claiming much cannot make a list take much.
  std::size_t ElementsAhead() const { return elementsAhead_; }

 private:
  enum class FrameKind : std::uint8_t { Root, Record, List, Skip, Capture };
  struct Frame {
    explicit Frame(FrameKind k) : kind(k) {}
    [[gnu::always_inline]] void MarkExact(std::size_t i) {
      if (i < 64) [[likely]]
        exactMask |= std::uint64_t{1} << i;
      else
        MarkExactPast64(i);
    }
    void MarkExactPast64(std::size_t i) {
      auto& more = Extra().exactMore;
      if (more.size() <= i - 64) more.resize(i - 63);
      more[i - 64] = true;
    }
    bool IsExact(std::size_t i) const {
      return i < 64 ? (exactMask >> i) & 1 : extra && i - 64 < extra->exactMore.size() && extra->exactMore[i - 64];
    }
    // What few frames need, apart, so that a frame is small and cheap to make and drop.
    struct Rare {
      std::vector<bool> exactMore;  // Record: fields past the 64th filled under their exact key
      std::string captureKey;       // Capture (object): key of the next value
    };
    Rare& Extra() {
      if (!extra) extra = std::make_unique<Rare>();
      return *extra;
    }
    FrameKind kind;
    void* target = nullptr;
    const wire_detail::RecordInfo* record = nullptr;
    const wire_detail::ListInfo* list = nullptr;
    const wire_detail::FieldSlot* pending = nullptr;  // Record: the field the next value fills
    bool skipNext = false;                             // Record: the next value has no field
    std::size_t hint = 0;                              // Record: where the last key matched
    std::uint64_t exactMask = 0;                       // Record: fields filled under their exact key
    std::size_t depth = 0;                             // Skip: open containers
    std::unique_ptr<Rare> extra;
  };

  WireReader(void* root, const wire_detail::SlotOps& ops);
  // The frame stack of the last reader done on this thread, kept for the next one: a read
  // then allocates no stack of its own.
  static std::vector<Frame>& SpareFrames();

  // Where the next value goes: the slot and its operations, or none to skip it.
  // Returns false when the value must be skipped (unknown key) or cannot be taken.
  bool Target(void*& slot, const wire_detail::SlotOps*& ops);
  void ValueDone();
  // The end of a container inside a skipped or captured value: closes it and returns true;
  // false when the container being ended is one the reader fills.
  bool EndPassedOver();
  bool CaptureValue(nlohmann::ordered_json value);
  nlohmann::ordered_json* CaptureSlot();
  std::string Path() const;
  // The commonest events, a key in declaration order and a scalar for a record's field, taken
  // where they come in: the MessagePack walker calls these without a call (WireReader.cpp).
  bool KeyInOrder(Frame& top, std::string_view name);
  template <class Call>
  bool IntoField(Frame& top, Call&& call);

  friend class wire_detail::MsgPackDriver;

  std::vector<Frame> frames_;
  std::string error_;
  bool finished_ = false;
  std::size_t elementsAhead_ = 0;
  void* root_;
  const wire_detail::SlotOps* rootOps_;
};

// Reads one JSON text (UTF-8, a byte-order mark allowed) into `target`.
template <class T>
WireReadResult ReadJson(std::string_view text, T& target);
// Reads one MessagePack value into `target`. Maps need text or integer keys; the timestamp
// extension reads as ISO 8601 text; other extensions and binary values fail, and so does a
// value that is incomplete, nests deeper than 256 or counts more elements than the bytes hold.
template <class T>
WireReadResult ReadMsgPack(std::span<const std::uint8_t> bytes, T& target);

// The untyped forms the templates above use.
WireReadResult ReadJsonInto(std::string_view text, WireReader& reader);
WireReadResult ReadMsgPackInto(std::span<const std::uint8_t> bytes, WireReader& reader);

// ------------------------------------------------------------------------------------------
namespace wire_detail {

using platform::IsOptional;
using platform::IsVector;
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
const SlotOps& OpsFor();

// Defaults: every event is a conversion failure of the slot's type. S is the slot itself.
template <class S>
struct SlotBase {
  static bool Null(void*, WireReader& r) { return r.Fail("null", Name()); }
  static bool Bool(void*, bool, WireReader& r) { return r.Fail("a bool", Name()); }
  static bool Int(void*, std::int64_t, WireReader& r) { return r.Fail("an integer", Name()); }
  static bool UInt(void*, std::uint64_t, WireReader& r) { return r.Fail("an integer", Name()); }
  static bool Float(void*, double, WireReader& r) { return r.Fail("a float", Name()); }
  static bool String(void*, std::string&, WireReader& r) { return r.Fail("text", Name()); }
  // Slots that read text only as a std::string get one.
  static bool Text(void* s, std::string_view v, WireReader& r) {
    std::string owned(v);
    return S::String(s, owned, r);
  }
  static bool Object(void*, WireReader& r) { return r.Fail("an object", Name()); }
  static bool Array(void*, WireReader& r) { return r.Fail("an array", Name()); }
  static std::string_view Name() { return S::Name(); }
};

template <class T>
struct Slot;

template <>
struct Slot<bool> : SlotBase<Slot<bool>> {
  static std::string_view Name() { return "bool"; }
  static bool Bool(void* s, bool v, WireReader&) {
    *static_cast<bool*>(s) = v;
    return true;
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Slot<T> : SlotBase<Slot<T>> {
  static std::string_view Name() {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) == 1) return "int8";
      else if constexpr (sizeof(T) == 2) return "int16";
      else if constexpr (sizeof(T) == 4) return "int32";
      else return "int64";
    } else {
      if constexpr (sizeof(T) == 1) return "uint8";
      else if constexpr (sizeof(T) == 2) return "uint16";
      else if constexpr (sizeof(T) == 4) return "uint32";
      else return "uint64";
    }
  }
  static bool Null(void*, WireReader& r) { return r.Fail("null", Name()); }
  static bool Int(void* s, std::int64_t v, WireReader& r) {
    if constexpr (std::is_signed_v<T>) {
      if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return r.Fail("an integer out of range", Name());
    } else {
      if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return r.Fail("an integer out of range", Name());
    }
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
  static bool UInt(void* s, std::uint64_t v, WireReader& r) {
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return r.Fail("an integer out of range", Name());
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
  static bool Float(void* s, double v, WireReader& r) {
    // 3.0 is an integer written as a float; 3.5 is not.
    if (!std::isfinite(v) || std::trunc(v) != v) return r.Fail("a float", Name());
    // The bound above is the first value past the top, exact as a double even for 64 bits.
    constexpr double kBeyond = std::is_signed_v<T> ? -static_cast<double>(std::numeric_limits<T>::min())
                                                   : 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
    if (v < static_cast<double>(std::numeric_limits<T>::min()) || v >= kBeyond) return r.Fail("a float out of range", Name());
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct Slot<T> : SlotBase<Slot<T>> {
  static std::string_view Name() { return sizeof(T) == 4 ? "float32" : "float64"; }
  static bool Null(void*, WireReader& r) { return r.Fail("null", Name()); }
  static bool Int(void* s, std::int64_t v, WireReader&) {
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
  static bool UInt(void* s, std::uint64_t v, WireReader&) {
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
  static bool Float(void* s, double v, WireReader&) {
    *static_cast<T*>(s) = static_cast<T>(v);
    return true;
  }
};

template <class T>
  requires std::is_enum_v<T>
struct Slot<T> : SlotBase<Slot<T>> {
  using U = std::underlying_type_t<T>;
  static std::string_view Name() { return Slot<U>::Name(); }
  static bool Null(void*, WireReader& r) { return r.Fail("null", Name()); }
  static bool Int(void* s, std::int64_t v, WireReader& r) {
    U u{};
    if (!Slot<U>::Int(&u, v, r)) return false;
    *static_cast<T*>(s) = static_cast<T>(u);
    return true;
  }
  static bool UInt(void* s, std::uint64_t v, WireReader& r) {
    U u{};
    if (!Slot<U>::UInt(&u, v, r)) return false;
    *static_cast<T*>(s) = static_cast<T>(u);
    return true;
  }
  static bool Float(void* s, double v, WireReader& r) {
    U u{};
    if (!Slot<U>::Float(&u, v, r)) return false;
    *static_cast<T*>(s) = static_cast<T>(u);
    return true;
  }
};

std::string IntegerText(std::int64_t value);
std::string UnsignedText(std::uint64_t value);
std::string FloatText(double value);

template <>
struct Slot<std::string> : SlotBase<Slot<std::string>> {
  static std::string_view Name() { return "text"; }
  static bool Null(void* s, WireReader&) {
    static_cast<std::string*>(s)->clear();
    return true;
  }
  // Copied, not taken over: the parser's buffer keeps its room for the texts after it (most are
  // date-times, which only read it), and the member needs a buffer of its own either way.
  static bool String(void* s, std::string& v, WireReader&) {
    static_cast<std::string*>(s)->assign(v);
    return true;
  }
  static bool Text(void* s, std::string_view v, WireReader&) {
    // Most texts of a reply are empty (every model's error_message): no call for those.
    if (v.empty()) static_cast<std::string*>(s)->clear();
    else static_cast<std::string*>(s)->assign(v);
    return true;
  }
  static bool Int(void* s, std::int64_t v, WireReader&) {
    *static_cast<std::string*>(s) = IntegerText(v);
    return true;
  }
  static bool UInt(void* s, std::uint64_t v, WireReader&) {
    *static_cast<std::string*>(s) = UnsignedText(v);
    return true;
  }
  static bool Float(void* s, double v, WireReader&) {
    *static_cast<std::string*>(s) = FloatText(v);
    return true;
  }
};

template <>
struct Slot<DateTime> : SlotBase<Slot<DateTime>> {
  static std::string_view Name() { return "date-time"; }
  static bool String(void* s, std::string& v, WireReader& r) { return Text(s, v, r); }
  static bool Text(void* s, std::string_view v, WireReader& r) {
    auto parsed = DateTime::ParseIso8601(v);
    if (!parsed) return r.Fail("text that is no date-time", Name());
    *static_cast<DateTime*>(s) = *parsed;
    return true;
  }
};

template <class T>
struct Slot<std::optional<T>> : SlotBase<Slot<std::optional<T>>> {
  using Self = std::optional<T>;
  static std::string_view Name() { return Slot<T>::Name(); }
  static Self& Of(void* s) { return *static_cast<Self*>(s); }
  static bool Null(void* s, WireReader&) {
    Of(s).reset();
    return true;
  }
  // Empty text is no value for an optional date-time, as the servers write it.
  static bool String(void* s, std::string& v, WireReader& r) {
    if constexpr (std::is_same_v<T, DateTime>) {
      if (v.empty()) {
        Of(s).reset();
        return true;
      }
    }
    return Slot<T>::String(&Of(s).emplace(), v, r) || (Of(s).reset(), false);
  }
  static bool Text(void* s, std::string_view v, WireReader& r) {
    if constexpr (std::is_same_v<T, DateTime>) {
      if (v.empty()) {
        Of(s).reset();
        return true;
      }
    }
    return Slot<T>::Text(&Of(s).emplace(), v, r) || (Of(s).reset(), false);
  }
  static bool Bool(void* s, bool v, WireReader& r) { return Slot<T>::Bool(&Of(s).emplace(), v, r) || (Of(s).reset(), false); }
  static bool Int(void* s, std::int64_t v, WireReader& r) { return Slot<T>::Int(&Of(s).emplace(), v, r) || (Of(s).reset(), false); }
  static bool UInt(void* s, std::uint64_t v, WireReader& r) {
    return Slot<T>::UInt(&Of(s).emplace(), v, r) || (Of(s).reset(), false);
  }
  static bool Float(void* s, double v, WireReader& r) { return Slot<T>::Float(&Of(s).emplace(), v, r) || (Of(s).reset(), false); }
  static bool Object(void* s, WireReader& r) { return Slot<T>::Object(&Of(s).emplace(), r); }
  static bool Array(void* s, WireReader& r) { return Slot<T>::Array(&Of(s).emplace(), r); }
};

template <class E, class A>
struct Slot<std::vector<E, A>> : SlotBase<Slot<std::vector<E, A>>> {
  static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
  using Self = std::vector<E, A>;
  static std::string_view Name() { return "list"; }
  static bool Null(void* s, WireReader&) {
    static_cast<Self*>(s)->clear();
    return true;
  }
  static bool Array(void* s, WireReader& r) {
    static const ListInfo info{
        [](void* list) -> void* { return &static_cast<Self*>(list)->emplace_back(); },
        [](const void* list) { return static_cast<const Self*>(list)->size(); },
        &OpsFor<E>(),
    };
    Self& list = *static_cast<Self*>(s);
    list.clear();
    list.reserve(r.ElementsAhead());
    r.PushList(s, info);
    return true;
  }
};

template <Described T>
const RecordInfo& RecordInfoFor();

template <Described T>
struct Slot<T> : SlotBase<Slot<T>> {
  static std::string_view Name() { return "record"; }
  // A record held by value has nowhere to keep "no record": it keeps its values.
  static bool Null(void*, WireReader&) { return true; }
  static bool Object(void* s, WireReader& r) {
    r.PushRecord(s, RecordInfoFor<T>());
    return true;
  }
};

template <class T>
struct Slot<std::shared_ptr<T>> : SlotBase<Slot<std::shared_ptr<T>>> {
  static_assert(Described<T> || std::is_same_v<T, nlohmann::ordered_json>, "shared members hold described records");
  using Self = std::shared_ptr<T>;
  static std::string_view Name() { return Slot<T>::Name(); }
  static bool Null(void* s, WireReader&) {
    static_cast<Self*>(s)->reset();
    return true;
  }
  static bool Object(void* s, WireReader& r) {
    Self& p = *static_cast<Self*>(s);
    if constexpr (HasCreate<T>) p = T::Create();
    else p = std::allocate_shared<T>(PooledAllocator<T>{});
    return Slot<T>::Object(p.get(), r);
  }
};

template <>
struct Slot<nlohmann::ordered_json> : SlotBase<Slot<nlohmann::ordered_json>> {
  using Self = nlohmann::ordered_json;
  static std::string_view Name() { return "value"; }
  static bool Null(void* s, WireReader&) {
    *static_cast<Self*>(s) = nullptr;
    return true;
  }
  static bool Bool(void* s, bool v, WireReader&) {
    *static_cast<Self*>(s) = v;
    return true;
  }
  static bool Int(void* s, std::int64_t v, WireReader&) {
    *static_cast<Self*>(s) = v;
    return true;
  }
  static bool UInt(void* s, std::uint64_t v, WireReader&) {
    *static_cast<Self*>(s) = v;
    return true;
  }
  static bool Float(void* s, double v, WireReader&) {
    *static_cast<Self*>(s) = v;
    return true;
  }
  static bool String(void* s, std::string& v, WireReader&) {
    *static_cast<Self*>(s) = std::move(v);
    return true;
  }
  static bool Text(void* s, std::string_view v, WireReader&) {
    *static_cast<Self*>(s) = std::string(v);
    return true;
  }
  static bool Object(void* s, WireReader& r) {
    *static_cast<Self*>(s) = Self::object();
    r.PushCapture(static_cast<Self*>(s));
    return true;
  }
  static bool Array(void* s, WireReader& r) {
    *static_cast<Self*>(s) = Self::array();
    r.PushCapture(static_cast<Self*>(s));
    return true;
  }
};

template <class T>
const SlotOps& OpsFor() {
  using S = Slot<T>;
  static const SlotOps ops{S::Name(), &S::Null, &S::Bool, &S::Int, &S::UInt, &S::Float, &S::String, &S::Text, &S::Object, &S::Array};
  return ops;
}

// A field declared on T, or on a base that a member pointer of T can reach (not a virtual one),
// lies at a fixed place in every T: under the Itanium C++ ABI (the one of gcc and clang) a
// pointer to a data member of T holds that offset. -1 otherwise.
template <class T, class Info>
std::ptrdiff_t MemberOffset(const Info& field) {
#if defined(__GNUC__) || defined(__clang__)
  using Member = typename Info::MemberType;
  using Owner = typename Info::OwnerType;
  if constexpr (std::is_convertible_v<Member Owner::*, Member T::*> && sizeof(Member T::*) == sizeof(std::ptrdiff_t)) {
    const Member T::*own = field.member;
    return own ? std::bit_cast<std::ptrdiff_t>(own) : -1;
  }
#endif
  return -1;
}

// The owner is a T; a field may be declared on one of T's bases.
template <class T, class Info>
void* FieldAddress(void* owner, const void* info) {
  const auto& field = *static_cast<const Info*>(info);
  T& record = *static_cast<T*>(owner);
  return &field.Get(static_cast<typename Info::OwnerType&>(record));
}

template <class T, class Info>
void AddField(std::vector<FieldSlot>& out, const Info& field) {
  out.push_back(FieldSlot{field.name, &FieldAddress<T, Info>, &field, &OpsFor<typename Info::MemberType>()});
  out.back().offset = MemberOffset<T>(field);
}

template <Described T>
const RecordInfo& RecordInfoFor() {
  static const auto fields = T::Fields();
  static const RecordInfo info = [] {
    RecordInfo made;
    std::apply([&](const auto&... field) { (AddField<T>(made.fields, field), ...); }, fields);
    if constexpr (HasAfterRead<T>) made.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterRead(); };
    made.IndexNames();
    return made;
  }();
  return info;
}

}  // namespace wire_detail

template <class T>
WireReader WireReader::Into(T& target) {
  return WireReader(&target, wire_detail::OpsFor<T>());
}

template <class T>
WireReadResult ReadJson(std::string_view text, T& target) {
  auto reader = WireReader::Into(target);
  return ReadJsonInto(text, reader);
}

template <class T>
WireReadResult ReadMsgPack(std::span<const std::uint8_t> bytes, T& target) {
  auto reader = WireReader::Into(target);
  return ReadMsgPackInto(bytes, reader);
}

}  // namespace platform
