/*
 * Converts colours between RGB and HSV. RGBToHSV picks the strongest channel and hands the other
 * two to the helper in a fixed order; HSVToRGB splits the hue circle into six sectors and fills
 * the channels by sector.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

void RGBToHSVHelper(float offset, float dominant, float colorOne, float colorTwo, float& h,
                    float& s, float& v) {
  v = dominant;
  if (v == 0.0F) {
    s = 0.0F;
    h = 0.0F;
    return;
  }
  float smallest = colorOne > colorTwo ? colorTwo : colorOne;
  float diff = v - smallest;
  if (diff != 0.0F) {
    s = diff / v;
    h = offset + (colorOne - colorTwo) / diff;
  } else {
    s = 0.0F;
    h = offset + (colorOne - colorTwo);
  }
  // offset is the dominant channel's place on a circle of 6. Red's side can fall below 0: (1, 0,
  // 0.5) gives -0.5 / 6, wrapped to about 0.917.
  h /= 6.0F;
  if (h < 0.0F) h += 1.0F;
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result = white;
  if (s == 0.0F) {
    result.r = result.g = result.b = v;
    return result;
  }
  if (v == 0.0F) {
    result.r = result.g = result.b = 0.0F;
    return result;
  }
  result.r = result.g = result.b = 0.0F;
  float scaled = h * 6.0F;
  // Hue 0.5 scales to 3, so sector 3 and t = 0; with s = v = 1 the result is (0, 1, 1).
  int sector = math_detail::TruncateToInt32(std::floor(scaled));
  float t = scaled - static_cast<float>(sector);
  float p = v * (1.0F - s);
  float q = v * (1.0F - s * t);
  float u = v * (1.0F - s * (1.0F - t));
  switch (sector) {
    case 0:
      result.r = v;
      result.g = u;
      result.b = p;
      break;
    case 1:
      result.r = q;
      result.g = v;
      result.b = p;
      break;
    case 2:
      result.r = p;
      result.g = v;
      result.b = u;
      break;
    case 3:
      result.r = p;
      result.g = q;
      result.b = v;
      break;
    case 4:
      result.r = u;
      result.g = p;
      result.b = v;
      break;
    case 5:
      result.r = v;
      result.g = p;
      result.b = q;
      break;
    // Hue 1 lands here with t = 0 and matches sector 0; a hue just below 0 is sector -1 and
    // matches 5.
    case 6:
      result.r = v;
      result.g = u;
      result.b = p;
      break;
    case -1:
      result.r = v;
      result.g = p;
      result.b = q;
      break;
    default: break;
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  // The tests are strict, so ties go to red first, then to green.
  if (rgb.b > rgb.g && rgb.b > rgb.r) {
    RGBToHSVHelper(4.0F, rgb.b, rgb.r, rgb.g, h, s, v);
  } else if (rgb.g > rgb.r) {
    RGBToHSVHelper(2.0F, rgb.g, rgb.b, rgb.r, h, s, v);
  } else {
    RGBToHSVHelper(0.0F, rgb.r, rgb.g, rgb.b, h, s, v);
  }
}

}  // namespace engine
