#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {

// A picture's size in pixels; nothing is stored or drawn. Made by code or read as a data asset.
class Texture : public Object {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }

  static void DescribeFields(auto& f) {
    f.Field("width", &Texture::width_);
    f.Field("height", &Texture::height_);
  }

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
