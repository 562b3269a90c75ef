#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"

namespace engine {

struct Rect;

// A picture's size in pixels, with a CPU copy of its pixels (bottom row first, left to right
// within a row; transparent black until written); nothing is drawn. Made by code or read as a
// data asset.
class Texture : public Object {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }

  // --- CPU pixels ------------------------------------------------------------------------------
  // Width x height colours.
  std::vector<Color32> GetPixels32() const;
  // Refused (false) unless it holds exactly width x height colours.
  bool SetPixels32(std::span<const Color32> pixels);
  // Transparent black outside the picture.
  Color32 GetPixel32(int x, int y) const;
  // Ignored outside the picture.
  void SetPixel32(int x, int y, const Color32& color);
  // Sends the pixels to the graphics device.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int ApplyCount() const { return applyCount_; }
  bool IsReadable() const { return readable_; }
  // Copies the area of the active render texture into this one with its lower left corner at
  // (destX, destY); the parts outside either picture are skipped. False without an active one.
  bool ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  static void DescribeFields(auto& f) {
    f.Field("width", &Texture::width_);
    f.Field("height", &Texture::height_);
  }

 private:
  void EnsurePixels() const;

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<Color32> pixels_;
  int applyCount_ = 0;
  bool readable_ = true;
};

}  // namespace engine
