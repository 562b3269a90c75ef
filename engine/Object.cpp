#include "engine/Object.h"

namespace engine {
namespace {
int32_t nextInstanceId = 1;
}

void detail::ResetInstanceIds() { nextInstanceId = 1; }

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)), id_(nextInstanceId++), link_(new detail::Link) {}

Object::~Object() {
  link_->life = detail::Life::Dead;
  if (--link_->refs == 0) delete link_;
}

}  // namespace engine
