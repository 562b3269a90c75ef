#pragma once
#include <cstdint>
#include <string>

namespace app {

// A 64-bit identifier packing a master kind (bits 56-63), a type (48-55), an index (32-47)
// and a running number (0-31). All ones means no identifier.
class UNIQUEID {
 public:
  static constexpr std::uint64_t TAMA = 0x0100000000000000ull;
  static constexpr std::uint64_t EFFECT = 0x0200000000000000ull;
  static constexpr std::uint64_t ROULETTE = 0x0300000000000000ull;
  static constexpr std::uint64_t PLAYER = 0x0400000000000000ull;
  static constexpr std::uint64_t ENEMY = 0x0500000000000000ull;
  static constexpr std::uint64_t UI = 0x0600000000000000ull;
  static constexpr std::uint64_t UIEFFECT = 0x0700000000000000ull;
  static constexpr std::uint64_t ITEM = 0x0800000000000000ull;
  static constexpr std::uint64_t PIN = 0x1000000000000000ull;
  static constexpr std::uint64_t OTHER = 0x8000000000000000ull;
  static constexpr std::uint64_t MASK_MASTER = 0xFF00000000000000ull;
  static constexpr std::uint64_t MASK_TYPE = 0x00FF000000000000ull;
  static constexpr std::uint64_t MASK_INDEX = 0x0000FFFF00000000ull;
  static constexpr std::uint64_t MASK_ID = 0x00000000FFFFFFFFull;
  static constexpr std::uint64_t NONE = ~0ull;

  UNIQUEID() = default;
  explicit UNIQUEID(std::uint64_t id) : uniqueId(id) {}
  static UNIQUEID Create(std::uint64_t id) { return UNIQUEID(id); }

  static constexpr std::uint64_t TYPEBIT(std::uint64_t type) { return type << 48; }
  static constexpr std::uint64_t INDEXBIT(std::int32_t index) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)) << 32;
  }

  std::uint64_t num() const { return uniqueId; }
  std::uint8_t master() const { return static_cast<std::uint8_t>(uniqueId >> 56); }
  std::uint8_t type() const { return static_cast<std::uint8_t>(uniqueId >> 48); }
  std::uint32_t id() const { return static_cast<std::uint32_t>(uniqueId & MASK_ID); }
  std::uint16_t index() const { return static_cast<std::uint16_t>((uniqueId & MASK_INDEX) >> 32); }
  // Only the low 16 bits are kept, so a large index cannot reach the type bits.
  void SetIndex(std::uint32_t value) {
    uniqueId = (uniqueId & ~MASK_INDEX) | (static_cast<std::uint64_t>(value & 0xFFFFu) << 32);
  }

  // Takes the next running number of the process into the running-number bits.
  std::uint64_t Update();
  // The running numbers handed out so far; a world reset starts them again.
  static std::uint32_t flashId();

  // Comparisons where an object may be missing (null): it counts as all ones.
  static bool IsEqual(const UNIQUEID* a, std::uint64_t b) { return (a ? a->uniqueId : NONE) == b; }
  static bool IsEqual(const UNIQUEID* a, const UNIQUEID* b) {
    return (a ? a->uniqueId : NONE) == (b ? b->uniqueId : NONE);
  }
  friend bool operator==(const UNIQUEID& a, std::uint64_t b) { return a.uniqueId == b; }
  friend bool operator==(const UNIQUEID& a, const UNIQUEID& b) { return a.uniqueId == b.uniqueId; }
  friend std::uint64_t operator&(const UNIQUEID& a, const UNIQUEID& b) { return a.uniqueId & b.uniqueId; }
  friend std::uint64_t operator&(const UNIQUEID& a, std::uint64_t b) { return a.uniqueId & b; }

  bool Equals(const UNIQUEID* other) const { return other && other->uniqueId == uniqueId; }
  std::int32_t GetHashCode() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(uniqueId)); }
  std::string ToString() const { return std::to_string(uniqueId); }

  std::uint64_t uniqueId = NONE;
};

}  // namespace app
