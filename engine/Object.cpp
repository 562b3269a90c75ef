#include "engine/Object.h"

#include <new>
#include <string>
#include <string_view>

#include "engine/detail/AssetDeaths.h"
#include "engine/detail/Assets.h"
#include "engine/detail/FramePool.h"
#include "engine/detail/Lifecycle.h"

namespace engine {
namespace {
int32_t nextInstanceId = 1;

// A copy's name, the original's followed by "(Clone)", spelled at the end of `name`.
void SpellCloneName(std::string& name, const std::string& original) {
  static constexpr std::string_view kSuffix = "(Clone)";
  name.reserve(name.size() + original.size() + kSuffix.size());
  name.append(original).append(kSuffix);
}
}  // namespace

void detail::ResetInstanceIds() { nextInstanceId = 1; }

int32_t detail::TakeInstanceId() { return nextInstanceId++; }

int32_t detail::TakeInstanceIds(int32_t count) {
  const int32_t first = nextInstanceId;
  nextInstanceId += count;
  return first;
}

void detail::ReturnInstanceId(int32_t id) {
  if (id == nextInstanceId - 1) --nextInstanceId;
}

std::string detail::CloneName(const std::string& original) {
  std::string name;
  SpellCloneName(name, original);
  return name;
}

// Spelled in the copy's own string: no second string is made and its bytes moved in.
void detail::Assets::NameClone(Object& copy, const std::string& original) {
  copy.name_.clear();
  SpellCloneName(copy.name_, original);
}

#ifdef GAME_POOL_BYPASS
void* detail::Link::operator new(std::size_t size) { return ::operator new(size); }
void detail::Link::operator delete(void* link, std::size_t) noexcept { ::operator delete(link); }
#else
void* detail::Link::operator new(std::size_t size) { return detail::AllocateFrame(size); }
void detail::Link::operator delete(void* link, std::size_t size) noexcept { detail::FreeFrame(link, size); }
#endif

// Most components are made nameless: no empty name is made and moved in.
Object::Object() : id_(nextInstanceId++), link_(new detail::Link) {}

Object::Object(std::string name) : name_(std::move(name)), id_(nextInstanceId++), link_(new detail::Link) {}

Object::~Object() {
  // Freed alive: an asset its owner let go.
  if (link_->life != detail::Life::Dead) detail::AssetDied();
  link_->life = detail::Life::Dead;
  if (--link_->refs == 0) delete link_;
}

}  // namespace engine
