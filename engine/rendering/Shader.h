#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

// A shader: a name and the properties it declares; nothing is compiled or drawn. Shaders live
// in one registry for the whole world, found by name; global values and keywords are kept
// exactly and read back by code and materials alike.
class Shader : public Object {
 public:
  explicit Shader(std::string name) : Object(std::move(name)) {}

  // --- registry --------------------------------------------------------------------------------
  // Adds a shader of that name (the existing one when there already is one); the registry owns it.
  static Shader* Create(std::string_view name, std::vector<std::string> properties = {});
  // Null when no shader of that name was made.
  static Shader* Find(std::string_view name);

  // --- property ids ----------------------------------------------------------------------------
  // The same name gives the same id for the life of the process, across worlds.
  static int PropertyToID(std::string_view name);

  // The properties the shader declares, in declaration order.
  const std::vector<std::string>& Properties() const { return properties_; }
  bool HasProperty(int id) const;
  void AddProperty(std::string name) { properties_.push_back(std::move(name)); }

  // --- global values and keywords --------------------------------------------------------------
  // An unset global reads as 0, clear, the zero vector or null.
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static float GetGlobalFloat(int id);
  static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
  static void SetGlobalInt(int id, int value) { SetGlobalFloat(id, static_cast<float>(value)); }
  static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
  static int GetGlobalInt(int id) { return static_cast<int>(GetGlobalFloat(id)); }
  static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
  static void SetGlobalColor(int id, const Color& value);
  static void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
  static Color GetGlobalColor(int id);
  static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
  static void SetGlobalVector(int id, const Vector4& value);
  static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
  static Vector4 GetGlobalVector(int id);
  static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
  static void SetGlobalTexture(int id, Texture* value);
  static void SetGlobalTexture(std::string_view name, Texture* value) { SetGlobalTexture(PropertyToID(name), value); }
  static Texture* GetGlobalTexture(int id);
  static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }

  static void SetGlobalMatrix(int id, const Matrix4x4& value);
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { SetGlobalMatrix(PropertyToID(name), value); }
  static Matrix4x4 GetGlobalMatrix(int id);
  static Matrix4x4 GetGlobalMatrix(std::string_view name) { return GetGlobalMatrix(PropertyToID(name)); }

  // The name an id was made from; empty for an id never made.
  static std::string PropertyName(int id);
  // Every global value and enabled keyword, one a line, sorted by kind and name: what the
  // shaders would read. Textures are shown by name.
  static std::string DescribeGlobals();

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);
  // How many times the keyword was enabled or disabled (changing or not) since the world began.
  static int KeywordWriteCount(std::string_view keyword);

 private:
  std::vector<std::string> properties_;
};

}  // namespace engine
