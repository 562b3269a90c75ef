/*
 * Stores and looks up material values in one map per value kind, keyed by property id. Getters use
 * find rather than operator[], so reading an unset property returns its default without creating
 * an entry that HasProperty would then report. Keywords form a small ordered list without
 * duplicates.
 */
#include "engine/rendering/Material.h"

#include <algorithm>

#include "engine/ui/Texture.h"

namespace engine {

Material::Material(Shader* shader) : Object(shader ? shader->Name() : std::string()), shader_(shader) {}

// The render queue is assigned here because CopyPropertiesFromMaterial leaves it alone, along with
// shader and name.
Material::Material(const Material& source) : Object(source.Name()), shader_(source.shader_) {
  CopyPropertiesFromMaterial(source);
  renderQueue_ = source.renderQueue_;
}

// The material's own values count even without a shader; setting just a texture's offset or scale
// is enough, since that creates its slot.
bool Material::HasProperty(int id) const {
  if (floats_.contains(id) || colors_.contains(id) || vectors_.contains(id) || textures_.contains(id)) return true;
  const Shader* shader = shader_.Get();
  return shader && shader->HasProperty(id);
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0F : it->second;
}

Color Material::GetColor(int id) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? Color::clear : it->second;
}

Vector4 Material::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4::zero : it->second;
}

// Can be null for an existing slot too, when only its offset or scale was set.
Texture* Material::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.texture.Get();
}

Vector2 Material::GetTextureOffset(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Added one by one through EnableKeyword to drop repeats: A, B, A is stored as A, B.
void Material::SetShaderKeywords(std::vector<std::string> keywords) {
  keywords_.clear();
  for (const std::string& k : keywords) EnableKeyword(k);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  if (&other == this) return;
  floats_ = other.floats_;
  colors_ = other.colors_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
}

}  // namespace engine
