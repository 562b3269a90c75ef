#include "platform/text/MessagePackStrings.h"

#include <msgpack.hpp>
#include <sstream>

namespace platform::text {
namespace {

// Accepts one top-level array and str values directly inside it; anything else stops the parse.
struct StringArrayVisitor : msgpack::null_visitor {
  std::vector<std::string>* out = nullptr;
  std::size_t available = 0;  // bytes in the input, to cap what a lying header can reserve
  int depth = 0;
  bool failed = false;

  bool visit_str(const char* data, uint32_t size) {
    if (depth != 1) return false;
    out->emplace_back(data, size);
    return true;
  }
  bool start_array(uint32_t count) {
    if (depth != 0) return false;
    ++depth;
    out->reserve(std::min<std::size_t>(count, available));
    return true;
  }
  bool end_array() {
    --depth;
    return true;
  }
  bool visit_nil() { return false; }
  bool visit_boolean(bool) { return false; }
  bool visit_positive_integer(uint64_t) { return false; }
  bool visit_negative_integer(int64_t) { return false; }
  bool visit_float32(float) { return false; }
  bool visit_float64(double) { return false; }
  bool visit_bin(const char*, uint32_t) { return false; }
  bool visit_ext(const char*, uint32_t) { return false; }
  bool start_map(uint32_t) { return false; }
  void parse_error(size_t, size_t) { failed = true; }
  void insufficient_bytes(size_t, size_t) { failed = true; }
};

}  // namespace

std::optional<std::vector<std::string>> DecodeStringArray(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  std::vector<std::string> strings;
  StringArrayVisitor visitor;
  visitor.out = &strings;
  visitor.available = bytes.size();
  std::size_t offset = 0;
  bool parsed = false;
  try {
    parsed = msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, visitor);
  } catch (const std::exception&) {
    // The library reports some malformed sizes by throwing; for us they are just bad data.
    return std::nullopt;
  }
  if (!parsed || visitor.failed || offset != bytes.size()) return std::nullopt;
  return strings;
}

std::string EncodeStringArray(std::span<const std::string> strings) {
  std::stringstream buffer;
  msgpack::packer<std::stringstream> packer(buffer);
  packer.pack_array(static_cast<uint32_t>(strings.size()));
  for (const std::string& s : strings) {
    packer.pack_str(static_cast<uint32_t>(s.size()));
    packer.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
  }
  return buffer.str();
}

}  // namespace platform::text
