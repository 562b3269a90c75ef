/*
 * Sets global shader values by enum member: the member's number indexes a table of property ids,
 * and the setter passes the id found there to the shader. Each table is built once, on the first
 * call that needs it.
 */
#include "foundation/rendering/ShaderDefines.h"

#include "engine/rendering/Shader.h"

namespace foundation {

namespace {

// An id outside the table is a programming error of the caller; it is ignored.
template <class Id>
int IdOf(const std::vector<int>& table, Id id) {
  // A negative id turns into a huge unsigned number, so the one comparison below rejects both
  // ends.
  const auto index = static_cast<size_t>(id);
  // Zero stands for no property and makes the setters skip the call. FloatID::_Length is 3, the
  // table's size, and so ends here.
  return index < table.size() ? table[index] : 0;
}

}  // namespace

const std::vector<int>& ShaderDefines::_floatIDs() {
  // The order must follow FloatID: _RimPower is 1 and picks the second entry.
  static const std::vector<int> ids{engine::Shader::PropertyToID("_HiLightPower"), engine::Shader::PropertyToID("_RimPower"),
                                    engine::Shader::PropertyToID("_IndirectPower")};
  return ids;
}

const std::vector<int>& ShaderDefines::_colorIDs() {
  // Kept in the order of ColorID for the same reason.
  static const std::vector<int> ids{engine::Shader::PropertyToID("_BaseCol"), engine::Shader::PropertyToID("_HiLightCol"),
                                    engine::Shader::PropertyToID("_IndirectCol")};
  return ids;
}

const std::vector<int>& ShaderDefines::_vectorIDs() {
  static const std::vector<int> ids;
  return ids;
}

void ShaderDefines::SetGlobalFloat(FloatID id, float value) {
  if (const int property = IdOf(_floatIDs(), id)) engine::Shader::SetGlobalFloat(property, value);
}

void ShaderDefines::SetGlobalColor(ColorID id, const engine::Color& value) {
  if (const int property = IdOf(_colorIDs(), id)) engine::Shader::SetGlobalColor(property, value);
}

void ShaderDefines::SetGlobalVector(VectorID id, const engine::Vector4& value) {
  if (const int property = IdOf(_vectorIDs(), id)) engine::Shader::SetGlobalVector(property, value);
}

}  // namespace foundation
