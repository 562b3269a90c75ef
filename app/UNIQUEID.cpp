/*
 * Hands out running numbers from one process-wide counter, the first being 1, and writes them into
 * an identifier's low 32 bits.
 */
#include "app/UNIQUEID.h"

#include "engine/World.h"

namespace app {
namespace {

std::uint32_t& Counter() {
  static std::uint32_t counter = 0;
  static engine::ResetHookRegistration reset([] { counter = 0; });
  return counter;
}

}  // namespace

std::uint64_t UNIQUEID::Update() {
  const std::uint32_t next = ++Counter();
  uniqueId = (uniqueId & ~MASK_ID) | next;
  return uniqueId;
}

std::uint32_t UNIQUEID::flashId() { return Counter(); }

}  // namespace app
