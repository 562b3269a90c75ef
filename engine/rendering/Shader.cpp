/*
 * Holds the shader registry, the property-id table and the global values and keywords.
 * PropertyToID turns names into ids, and each kind of value has its own map keyed by id, so one id
 * can hold a float and a colour at once. A world reset empties the shaders, values and keywords
 * but leaves the ids, and DescribeGlobals turns ids back into names for a text dump.
 */
#include "engine/rendering/Shader.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Texture.h"

namespace engine {
namespace {

struct Globals {
  // Held by pointer so that a Shader keeps its address while the vector grows; Create and Find
  // hand that address out.
  std::vector<std::unique_ptr<Shader>> shaders;
  std::unordered_map<int, float> floats;
  std::unordered_map<int, Color> colors;
  std::unordered_map<int, Vector4> vectors;
  std::unordered_map<int, Ref<Texture>> textures;
  std::unordered_map<int, Matrix4x4> matrices;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::set<std::string, std::less<>> keywords;
  std::map<std::string, int, std::less<>> keywordWrites;
};

// Never cleared: ids may sit in static tables that outlive a world.
std::unordered_map<std::string, int>& Ids() {
  static std::unordered_map<std::string, int> ids;
  return ids;
}

Globals& State() {
  static Globals globals;
  // Assigning a fresh Globals destroys the registered shaders, so a Shader pointer must not be
  // kept across a world reset.
  static ResetHookRegistration reset([] { globals = Globals{}; });
  return globals;
}

}  // namespace

Shader* Shader::Create(std::string_view name, std::vector<std::string> properties) {
  // The existing shader keeps its own property list; the one passed in is ignored.
  if (Shader* existing = Find(name)) return existing;
  auto shader = std::make_unique<Shader>(std::string(name));
  shader->properties_ = std::move(properties);
  return State().shaders.emplace_back(std::move(shader)).get();
}

Shader* Shader::Find(std::string_view name) {
  for (const auto& shader : State().shaders)
    if (shader->Name() == name) return shader.get();
  return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
  auto& ids = Ids();
  auto it = ids.find(std::string(name));
  if (it != ids.end()) return it->second;
  // Ids count up from 1 and no name is ever removed, so size + 1 is always unused: with two names
  // known, the next gets 3. No name gets 0.
  const int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

bool Shader::HasProperty(int id) const {
  // Compares ids, not names. A declared name that has no id yet is given one here, so this query
  // can add to the id table.
  return std::any_of(properties_.begin(), properties_.end(),
                     [id](const std::string& p) { return PropertyToID(p) == id; });
}

void Shader::SetGlobalFloat(int id, float value) { State().floats[id] = value; }
float Shader::GetGlobalFloat(int id) {
  // Looked up with find, as in the other getters: operator[] would store a 0 for an unset id,
  // which DescribeGlobals would then list.
  auto it = State().floats.find(id);
  return it == State().floats.end() ? 0.0F : it->second;
}
void Shader::SetGlobalColor(int id, const Color& value) { State().colors[id] = value; }
Color Shader::GetGlobalColor(int id) {
  auto it = State().colors.find(id);
  return it == State().colors.end() ? Color::clear : it->second;
}
void Shader::SetGlobalVector(int id, const Vector4& value) { State().vectors[id] = value; }
Vector4 Shader::GetGlobalVector(int id) {
  auto it = State().vectors.find(id);
  return it == State().vectors.end() ? Vector4::zero : it->second;
}
void Shader::SetGlobalTexture(int id, Texture* value) { State().textures[id] = value; }
Texture* Shader::GetGlobalTexture(int id) {
  auto it = State().textures.find(id);
  return it == State().textures.end() ? nullptr : it->second.Get();
}

void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) { State().matrices[id] = value; }
Matrix4x4 Shader::GetGlobalMatrix(int id) {
  auto it = State().matrices.find(id);
  return it == State().matrices.end() ? Matrix4x4::zero : it->second;
}

std::string Shader::PropertyName(int id) {
  // The table is keyed by name, so going from id to name walks all of it; the cost grows with the
  // number of names.
  for (const auto& [name, value] : Ids())
    if (value == id) return name;
  return {};
}

namespace {
template <class Map, class Fn>
void DescribeEach(std::ostringstream& out, const char* kind, const Map& values, Fn&& describe) {
  // Hash order and id values depend on the order of first use. Sorting by name gives the same text
  // for the same globals.
  std::map<std::string, std::string> sorted;
  for (const auto& [id, value] : values) {
    std::ostringstream text;  // six significant digits: stable across math libraries
    describe(text, value);
    sorted[Shader::PropertyName(id)] = text.str();
  }
  for (const auto& [name, text] : sorted) out << kind << ' ' << name << " = " << text << '\n';
}
}  // namespace

std::string Shader::DescribeGlobals() {
  const Globals& g = State();
  std::ostringstream out;
  // Adding 0 shows -0 as 0.
  DescribeEach(out, "float", g.floats, [](std::ostream& o, float v) { o << v + 0.0F; });
  DescribeEach(out, "color", g.colors, [](std::ostream& o, const Color& v) {
    o << v.r + 0.0F << ' ' << v.g + 0.0F << ' ' << v.b + 0.0F << ' ' << v.a + 0.0F;
  });
  DescribeEach(out, "vector", g.vectors, [](std::ostream& o, const Vector4& v) {
    o << v.x + 0.0F << ' ' << v.y + 0.0F << ' ' << v.z + 0.0F << ' ' << v.w + 0.0F;
  });
  DescribeEach(out, "matrix", g.matrices, [](std::ostream& o, const Matrix4x4& m) {
    // Written row by row on one line, with a space before each number except the first.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) o << (r || c ? " " : "") << m(r, c) + 0.0F;
  });
  DescribeEach(out, "texture", g.textures, [](std::ostream& o, const Ref<Texture>& t) {
    // A texture destroyed after it was set keeps its entry and is listed as null.
    o << (t ? t->Name() : std::string("null"));
  });
  // The set is already in order, so the keywords need no sorting.
  for (const std::string& keyword : g.keywords) out << "keyword " << keyword << '\n';
  return out.str();
}

void Shader::EnableKeyword(std::string_view keyword) {
  ++State().keywordWrites[std::string(keyword)];
  State().keywords.emplace(keyword);
}
int Shader::KeywordWriteCount(std::string_view keyword) {
  auto it = State().keywordWrites.find(keyword);
  return it == State().keywordWrites.end() ? 0 : it->second;
}
void Shader::DisableKeyword(std::string_view keyword) {
  ++State().keywordWrites[std::string(keyword)];
  // Found first and erased by iterator, since erasing by key would need a std::string.
  auto it = State().keywords.find(keyword);
  if (it != State().keywords.end()) State().keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return State().keywords.contains(keyword); }

}  // namespace engine
