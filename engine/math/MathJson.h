#pragma once
// JSON form of the math values in templates, scenes and data assets: arrays of their
// components, the same form the template format uses for a transform's position.
//   Vector2 [x, y]   Vector3 [x, y, z]   Color [r, g, b] or [r, g, b, a] (alpha 1 when left out)
//   Quaternion [x, y, z, w]
// A value of any other shape fails to read with a JSON exception, so the field keeps its value.
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace math_detail {
inline void RequireArray(const nlohmann::json& j, size_t minSize, size_t maxSize, const char* what) {
  if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
    throw nlohmann::json::type_error::create(302, std::string(what) + " must be an array of numbers", &j);
}
}  // namespace math_detail

inline void to_json(nlohmann::json& j, const Vector2& v) { j = nlohmann::json::array({v.x, v.y}); }
inline void from_json(const nlohmann::json& j, Vector2& v) {
  math_detail::RequireArray(j, 2, 2, "Vector2");
  v = {j[0].get<float>(), j[1].get<float>()};
}

inline void to_json(nlohmann::json& j, const Vector3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }
inline void from_json(const nlohmann::json& j, Vector3& v) {
  math_detail::RequireArray(j, 3, 3, "Vector3");
  v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

inline void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }
inline void from_json(const nlohmann::json& j, Color& c) {
  math_detail::RequireArray(j, 3, 4, "Color");
  c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0F};
}

inline void to_json(nlohmann::json& j, const Quaternion& q) { j = nlohmann::json::array({q.x, q.y, q.z, q.w}); }
inline void from_json(const nlohmann::json& j, Quaternion& q) {
  math_detail::RequireArray(j, 4, 4, "Quaternion");
  q = Quaternion(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
}

}  // namespace engine
