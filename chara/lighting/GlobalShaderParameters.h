/*
 * Declares behaviours whose settings sit in public fields, so a name or value can be changed
 * between frames and is there for the next Update to use. The two single-value classes describe
 * just their parameter name as a field and keep the property id or position as plain run-time
 * state. The list class holds one optional vector per value kind, which lets a whole kind be
 * absent rather than empty.
 */
#pragma once
// Free global shader values pushed every frame: a light's direction, a point's position, and
// lists of named booleans, floats, colours, vectors and textures.
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Texture.h"

namespace Chara::Lighting {

class GlobalShaderDirectionParameter : public engine::Behaviour {
 public:
  std::string parameterName = "_KeyLightDir";
  int directionProperty = 0;

  static void DescribeFields(auto& f) { f.Field("parameterName", &GlobalShaderDirectionParameter::parameterName); }

 protected:
  void Start() override;
  void Update() override;
};

class GlobalShaderPositionParameter : public engine::Behaviour {
 public:
  std::string parameterName = "PointLightPos";
  engine::Vector4 mPos;

  static void DescribeFields(auto& f) { f.Field("parameterName", &GlobalShaderPositionParameter::parameterName); }

 protected:
  void Update() override;
};

class GlobalShaderParameters : public engine::Behaviour {
 public:
  struct BoolParameter {
    std::string name;
    bool value = false;
  };
  struct FloatParameter {
    std::string name;
    float value = 0;
  };
  struct ColorParameter {
    std::string name;
    engine::Color color;
  };
  struct VectorParameter {
    std::string name;
    engine::Vector4 value;
  };
  struct TextureParameter {
    // Has to be declared, because the two-argument constructor below suppresses the implicit
    // default one.
    TextureParameter() = default;
    // Takes the name by value and moves it in; inside the initialisers the bracketed name is the
    // argument, not the member.
    TextureParameter(std::string name, engine::Texture* texture) : name(std::move(name)), texture(texture) {}
    std::string name;
    engine::Ref<engine::Texture> texture;
  };

  // An absent list is skipped.
  std::optional<std::vector<BoolParameter>> boolParameters;
  std::optional<std::vector<FloatParameter>> floatParameters;
  std::optional<std::vector<ColorParameter>> colorParameters;
  std::optional<std::vector<VectorParameter>> vectorParameters;
  std::optional<std::vector<TextureParameter>> textureParameters;
  // Starts engaged, with a name but no texture, whereas the five lists above start absent.
  std::optional<TextureParameter> brdfSpecularLookup = TextureParameter("_SpecularBRDFMap", nullptr);

 protected:
  void Update() override;
};

}  // namespace Chara::Lighting
