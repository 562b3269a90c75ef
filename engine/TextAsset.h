#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/Object.h"

namespace engine {

// A text or binary file among the resources or in a bundle.
class TextAsset : public Object {
 public:
  TextAsset() = default;
  TextAsset(std::string name, std::string content) : Object(std::move(name)), content_(std::move(content)) {}
  const std::string& Text() const { return content_; }
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(content_.data()), content_.size()};
  }

 private:
  std::string content_;
};

}  // namespace engine
