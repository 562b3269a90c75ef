#pragma once
// Round-trips an object through bytes (nothing stores or sends them). The format is a
// MessagePack array of the type's name and the object, so that reading the bytes back as
// another type fails instead of reinterpreting them. T needs MSGPACK_DEFINE or an adaptor,
// and a default constructor.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include <msgpack.hpp>

namespace Utility {

template <class T>
class BinarySerializer {
 public:
  // Hands back the whole growing buffer, like a memory stream's: it can be longer than the
  // data, and the spare tail is zero.
  static std::vector<uint8_t> Serialize(const T& data) {
    std::vector<uint8_t> bytes;
    Writer writer{bytes};
    msgpack::packer<Writer> packer(writer);
    packer.pack_array(2);
    packer.pack(std::string(typeid(T).name()));
    packer.pack(data);
    bytes.resize(bytes.capacity());
    return bytes;
  }

  // The object stored in the bytes; nullopt when they are malformed or hold another type.
  static std::optional<T> Deserialize(std::span<const uint8_t> buffer) {
    try {
      // No count may claim more elements than the bytes could hold: the reader would reserve
      // room for them before finding out (a damaged length asked for gigabytes).
      const std::size_t most = std::min<std::size_t>(buffer.size(), 0xffffffffu);
      const msgpack::unpack_limit limit(most, most / 2, most, most, most, kMaxDepth);
      const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(buffer.data()),
                                                            buffer.size(), nullptr, nullptr, limit);
      const msgpack::object& stored = handle.get();
      if (stored.type != msgpack::type::ARRAY || stored.via.array.size != 2) return std::nullopt;
      const msgpack::object& typeName = stored.via.array.ptr[0];
      if (typeName.type != msgpack::type::STR || typeName.as<std::string>() != typeid(T).name()) {
        return std::nullopt;
      }
      return stored.via.array.ptr[1].as<T>();
    } catch (const msgpack::unpack_error&) {
      return std::nullopt;
    } catch (const msgpack::type_error&) {
      return std::nullopt;
    }
  }

 private:
  static constexpr std::size_t kMaxDepth = 256;

  struct Writer {
    std::vector<uint8_t>& bytes;
    void write(const char* data, std::size_t size) {
      bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + size);
    }
  };
};

}  // namespace Utility
