#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Texture.h"

namespace engine {


// A material: its shader, property values by id (or by name, through Shader::PropertyToID) and
// keywords, kept exactly; nothing is drawn. Made by code and owned by it (a renderer owns the
// instances it makes). An unset property reads as 0, clear, the zero vector or null; a texture's
// offset reads as (0, 0) and its scale as (1, 1) until set.
class Material : public Object {
 public:
  explicit Material(Shader* shader = nullptr);
  // A copy of every value and keyword, under the source's name.
  explicit Material(const Material& source);
  Material& operator=(const Material&) = delete;

  Shader* GetShader() const { return shader_.Get(); }
  void SetShader(Shader* shader) { shader_ = shader; }

  // Set on this material, or declared by its shader.
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  // --- values ----------------------------------------------------------------------------------
  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  void SetColor(int id, const Color& value) { colors_[id] = value; }
  void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
  void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }

  void SetTexture(int id, Texture* value) { textures_[id].texture = value; }
  void SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
  Texture* GetTexture(int id) const;
  Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  void SetTextureOffset(int id, const Vector2& offset) { textures_[id].offset = offset; }
  void SetTextureOffset(std::string_view name, const Vector2& offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
  }
  Vector2 GetTextureOffset(int id) const;
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
  void SetTextureScale(int id, const Vector2& scale) { textures_[id].scale = scale; }
  void SetTextureScale(std::string_view name, const Vector2& scale) {
    SetTextureScale(Shader::PropertyToID(name), scale);
  }
  Vector2 GetTextureScale(int id) const;
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }

  // "_Color" and "_MainTex".
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& value) { SetColor("_Color", value); }
  Texture* MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture* value) { SetTexture("_MainTex", value); }
  Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& value) { SetTextureOffset("_MainTex", value); }
  Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& value) { SetTextureScale("_MainTex", value); }

  // --- keywords --------------------------------------------------------------------------------
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // In the order they were first enabled.
  const std::vector<std::string>& ShaderKeywords() const { return keywords_; }
  void SetShaderKeywords(std::vector<std::string> keywords);

  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Takes every value and keyword of the other material; keeps this one's shader and name.
  void CopyPropertiesFromMaterial(const Material& other);

 private:
  struct TextureSlot {
    Ref<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };

  Ref<Shader> shader_;
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, Vector4> vectors_;
  std::map<int, TextureSlot> textures_;
  std::vector<std::string> keywords_;
  int renderQueue_ = -1;
};

}  // namespace engine
