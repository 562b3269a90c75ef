#pragma once
// Reads a group asset (data/master/FORMAT.md) straight from its MessagePack bytes into the
// group's row lists: each row array is fed to the field reader as a record filled by position,
// in the row type's declaration (stored) order.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Fields.h"
#include "platform/WireReader.h"

namespace Master {

// The untyped reader: feeds `reader` the events of one group document. Empty on success,
// else why the bytes are no group document.
std::string ReadGroupInto(std::span<const uint8_t> bytes, platform::WireReader& reader);

namespace group_detail {

bool SameIgnoringCase(std::string_view a, std::string_view b);

// Reads a document of the shape the builder writes (a map of table names to arrays of row
// arrays, scalar and list columns) straight into the row types, many rows of one type at a
// time. Anything else, and any value a column refuses, makes it give up: the caller then reads
// the whole document again through the events, which read the rest or say why.
class Rows {
 public:
  explicit Rows(std::span<const uint8_t> bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  template <class Group>
  bool Read(Group& group);

 private:
  template <class Group, std::size_t... I>
  bool NamedTable(Group& group, std::string_view name, std::index_sequence<I...>);
  template <class L>
  bool Table(L& list);
  template <class R>
  bool Row(R& row, std::uint64_t columns);
  template <class R, std::size_t I>
  static bool Column(Rows& in, R& row);
  template <class M>
  bool Value(M& member);
  template <class M>
  bool List(M& member, std::uint64_t count);
  bool Skip(int depth);

  std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }
  bool Number(int bytes, std::uint64_t& v) {
    if (Left() < static_cast<std::size_t>(bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p_[i];
    p_ += bytes;
    return true;
  }
  bool Text(std::uint64_t n, std::string_view& text) {
    if (Left() < n) return false;
    text = {reinterpret_cast<const char*>(p_), static_cast<std::size_t>(n)};
    p_ += n;
    return true;
  }
  // An array's element count after its lead byte; false for anything but an array.
  bool ArrayCount(std::uint64_t& n) {
    if (p_ == end_) return false;
    const unsigned lead = *p_++;
    if (lead >= 0x90 && lead <= 0x9f) {
      n = lead & 0x0f;
      return true;
    }
    if (lead == 0xdc) return Number(2, n);
    if (lead == 0xdd) return Number(4, n);
    return false;
  }
  // Room for the elements announced, as far as the bytes can hold them (one byte each at least).
  template <class V>
  void Reserve(V& list, std::uint64_t n) {
    constexpr std::uint64_t kMostAhead = 1024;
    list.reserve(static_cast<std::size_t>(std::min(n, kMostAhead)));
  }

  const uint8_t* p_;
  const uint8_t* end_;
  int sinkTarget_ = 0;
  // Takes the failures of the members' own conversions, which only mean "give up" here.
  platform::WireReader sink_ = platform::WireReader::Into(sinkTarget_);
};

template <class M>
bool Rows::Value(M& member) {
  using S = platform::wire_detail::Slot<M>;
  void* const s = &member;
  if (p_ == end_) return false;
  const unsigned lead = *p_++;
  if (lead <= 0x7f) return S::UInt(s, lead, sink_);
  if (lead >= 0xe0) return S::Int(s, static_cast<signed char>(lead), sink_);
  if (lead >= 0x90 && lead <= 0x9f) return List(member, lead & 0x0f);
  std::uint64_t v = 0;
  std::string_view text;
  if (lead >= 0xa0 && lead <= 0xbf) return Text(lead & 0x1f, text) && S::Text(s, text, sink_);
  switch (lead) {
    case 0xc0: return S::Null(s, sink_);
    case 0xc2: return S::Bool(s, false, sink_);
    case 0xc3: return S::Bool(s, true, sink_);
    case 0xca: return Number(4, v) && S::Float(s, static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(v))), sink_);
    case 0xcb: return Number(8, v) && S::Float(s, std::bit_cast<double>(v), sink_);
    case 0xcc: return Number(1, v) && S::UInt(s, v, sink_);
    case 0xcd: return Number(2, v) && S::UInt(s, v, sink_);
    case 0xce: return Number(4, v) && S::UInt(s, v, sink_);
    case 0xcf: return Number(8, v) && S::UInt(s, v, sink_);
    case 0xd0: return Number(1, v) && S::Int(s, static_cast<std::int8_t>(v), sink_);
    case 0xd1: return Number(2, v) && S::Int(s, static_cast<std::int16_t>(v), sink_);
    case 0xd2: return Number(4, v) && S::Int(s, static_cast<std::int32_t>(v), sink_);
    case 0xd3: return Number(8, v) && S::Int(s, static_cast<std::int64_t>(v), sink_);
    case 0xd9: return Number(1, v) && Text(v, text) && S::Text(s, text, sink_);
    case 0xda: return Number(2, v) && Text(v, text) && S::Text(s, text, sink_);
    case 0xdb: return Number(4, v) && Text(v, text) && S::Text(s, text, sink_);
    case 0xdc: return Number(2, v) && List(member, v);
    case 0xdd: return Number(4, v) && List(member, v);
    default: return false;  // maps, binary data, extensions: the events' to read or refuse
  }
}

template <class M>
bool Rows::List(M& member, std::uint64_t count) {
  if constexpr (platform::IsVector<M>::value) {
    if (count > Left()) return false;
    member.clear();
    Reserve(member, count);
    for (std::uint64_t i = 0; i < count; ++i) {
      if (!Value(member.emplace_back())) return false;
    }
    return true;
  } else {
    return false;
  }
}

template <class R, std::size_t I>
bool Rows::Column(Rows& in, R& row) {
  static constexpr auto field = std::get<I>(R::Fields());
  using Owner = typename std::decay_t<decltype(field)>::OwnerType;
  return in.Value(field.Get(static_cast<Owner&>(row)));
}

template <class R>
bool Rows::Row(R& row, std::uint64_t columns) {
  constexpr std::size_t kFields = std::tuple_size_v<decltype(R::Fields())>;
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    using Reader = bool (*)(Rows&, R&);
    static constexpr Reader kColumns[] = {&Column<R, I>..., nullptr};
    for (std::uint64_t i = 0; i < columns; ++i) {
      // Columns beyond the row type's are skipped.
      if (i < kFields ? !kColumns[i](*this, row) : !Skip(0)) return false;
    }
    return true;
  }(std::make_index_sequence<kFields>{});
}

template <class L>
bool Rows::Table(L& list) {
  if constexpr (platform::IsVector<L>::value && platform::wire_detail::IsShared<typename L::value_type>::value) {
    using R = typename L::value_type::element_type;
    // Rows that are made or finished their own way go through the events.
    if constexpr (!platform::Described<R> || platform::HasCreate<R> || platform::HasAfterRead<R>) {
      return false;
    } else {
      std::uint64_t count = 0;
      if (!ArrayCount(count) || count > Left()) return false;
      list.clear();
      Reserve(list, count);
      for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t columns = 0;
        if (!ArrayCount(columns)) return false;
        auto& row = list.emplace_back(std::make_shared<R>());
        if (!Row(*row, columns)) return false;
      }
      return true;
    }
  } else {
    return false;
  }
}

template <class Group, std::size_t... I>
bool Rows::NamedTable(Group& group, std::string_view name, std::index_sequence<I...>) {
  static const auto fields = Group::Fields();
  bool known = false;
  bool ok = false;
  ((!known && std::get<I>(fields).name == name ? (known = true, ok = Table(std::get<I>(fields).Get(group))) : false), ...);
  if (known) return ok;
  // A table named in another case is the events' to match.
  if ((SameIgnoringCase(std::get<I>(fields).name, name) || ...)) return false;
  return Skip(0);
}

template <class Group>
bool Rows::Read(Group& group) {
  if constexpr (platform::HasAfterRead<Group>) {
    return false;
  } else {
    if (p_ == end_) return false;
    const unsigned lead = *p_++;
    std::uint64_t count = 0;
    if (lead >= 0x80 && lead <= 0x8f) count = lead & 0x0f;
    else if (lead == 0xde ? !Number(2, count) : lead == 0xdf ? !Number(4, count) : true) return false;
    constexpr std::size_t kTables = std::tuple_size_v<decltype(Group::Fields())>;
    for (std::uint64_t i = 0; i < count; ++i) {
      if (p_ == end_) return false;
      const unsigned key = *p_++;
      std::uint64_t n = 0;
      if (key >= 0xa0 && key <= 0xbf) n = key & 0x1f;
      else if (key == 0xd9 ? !Number(1, n) : key == 0xda ? !Number(2, n) : key == 0xdb ? !Number(4, n) : true) return false;
      std::string_view name;
      if (!Text(n, name) || !NamedTable(group, name, std::make_index_sequence<kTables>{})) return false;
    }
    return p_ == end_;
  }
}

}  // namespace group_detail

// Reads a whole group; on failure `group` is left partly filled and the reason is returned.
template <platform::Described Group>
std::string ReadGroup(std::span<const uint8_t> bytes, Group& group) {
  if (group_detail::Rows(bytes).Read(group)) return {};
  auto reader = platform::WireReader::Into(group);
  return ReadGroupInto(bytes, reader);
}

}  // namespace Master
