/*
 * Backs the typed dictionary reads: Get first finds the entry through Lookup, then passes it to
 * the reader for the requested type. HasKeyAndNotNull is the check that does not throw, while the
 * readers throw std::logic_error on a kind they do not accept.
 */
#include "ui/library/DictionaryExtensions.h"

#include <bit>
#include <stdexcept>

namespace Kp::Extensions::Dictionary {

bool HasKeyAndNotNull(const LooseDictionary& dict, std::string_view key, bool isNullable) {
  const LooseValue* value = dict.Find(key);
  // A missing key and a stored null count the same here.
  if (value && !value->IsNull()) return true;
  if (!isNullable) engine::Debug::Log("[API] key " + std::string(key) + " is not exist.");
  return false;
}

namespace detail {

const LooseValue& Lookup(const LooseDictionary& dict, std::string_view key) {
  const LooseValue* value = dict.Find(key);
  if (!value) throw std::logic_error("dictionary has no key " + std::string(key));
  return *value;
}

std::optional<std::string> GetString(const LooseValue& value) {
  if (value.IsNull()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&value.Get())) return *s;
  throw std::logic_error("dictionary value is not a string");
}

bool GetBool(const LooseValue& value) {
  if (auto* b = std::get_if<bool>(&value.Get())) return *b;
  throw std::logic_error("dictionary value is not a bool");
}

namespace {
// XORs the upper and lower halves: 0x0000000100000002 gives 1 ^ 2 = 3, and a 64-bit -1 gives 0.
int32_t Fold(uint64_t bits) { return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32)); }
}  // namespace

// Only a stored int32_t comes back unchanged. The result depends on the stored kind: -1 gives -1
// as int32_t but 0 as int64_t.
int32_t GetIntHash(const LooseValue& value) {
  const LooseValue::Variant& v = value.Get();
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* l = std::get_if<int64_t>(&v)) return Fold(static_cast<uint64_t>(*l));
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  // This takes the bit pattern and does not convert the number: 1.0F gives 1065353216, not 1.
  if (auto* f = std::get_if<float>(&v)) return std::bit_cast<int32_t>(*f);
  if (auto* d = std::get_if<double>(&v)) return Fold(std::bit_cast<uint64_t>(*d));
  if (auto* s = std::get_if<std::string>(&v)) {
    // FNV-1a: any fixed hash serves, nothing relies on its value.
    uint32_t h = 2166136261U;
    // Reading bytes as unsigned keeps those above 127 from sign-extending, and the unsigned
    // multiplication wraps by definition.
    for (unsigned char c : *s) h = (h ^ c) * 16777619U;
    return static_cast<int32_t>(h);
  }
  throw std::logic_error("dictionary value has no integer hash");
}

}  // namespace detail

}  // namespace Kp::Extensions::Dictionary
