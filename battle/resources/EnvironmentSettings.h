/*
 * Groups the lighting values into four records, each with defaults that stand until stored data
 * replaces them. Every record lists its members through VisitFields, and the outer class lists the
 * four records in the same way, so ReadField can read the whole tree in one go. The setup methods
 * then apply one record each and change none of the stored values.
 */
#pragma once
// A map's lighting: fog, the global shader colours, the kit's key, specular and rim lights and
// the shadow light. Stored inside the map recipe.
#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/RenderSettings.h"

namespace Battle {

class EnvironmentSettings {
 public:
  struct FogInfo {
    bool fog = false;
    // Written as byte values over 255, which gives about 0.58, 0.65 and 0.52.
    engine::Color fogColor{149.0f / 255.0f, 167.0f / 255.0f, 133.0f / 255.0f, 1.0f};
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    // In exponential squared fog the share of scene colour left is exp(-(density * distance)^2):
    // at 250 units 0.004 * 250 is 1, so about 37% is left.
    float fogDensity = 0.004f;
    // Taking self as auto lets one list serve both const and changeable objects. A new member must
    // be added here too, or it is not visited.
    static void VisitFields(auto& self, auto&& field) {
      field("fog", self.fog);
      field("fogColor", self.fogColor);
      field("fogMode", self.fogMode);
      field("fogDensity", self.fogDensity);
    }
  };
  struct ShaderInfo {
    engine::Color _BaseCol{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color _HiLightCol{0.5f, 0.5f, 0.5f, 1.0f};
    float _HiLightPower = 1.0f;
    float _RimPower = 1.0f;
    engine::Color _IndirectCol{0.5f, 0.5f, 0.5f, 1.0f};
    float _IndirectPower = 0.0f;
    static void VisitFields(auto& self, auto&& field) {
      field("_BaseCol", self._BaseCol);
      field("_HiLightCol", self._HiLightCol);
      field("_HiLightPower", self._HiLightPower);
      field("_RimPower", self._RimPower);
      field("_IndirectCol", self._IndirectCol);
      field("_IndirectPower", self._IndirectPower);
    }
  };
  struct ZVShaderInfo {
    engine::Vector3 _KeyLightEularAngles{0, 0, 0};
    engine::Color _KeyLightColor{0.66667f, 0.66667f, 0.66667f, 0.0f};
    // This light's intensity starts at 0, as do the specular and rim ones. ZVShaderSetup writes
    // these values whether or not they were stored, so a record without them sets the lights to 0
    // and does not keep the scene's own values.
    float _KeyLightIntensity = 0.0f;
    engine::Color _SpecularLightColor{0.66667f, 0.66667f, 0.66667f, 0.0f};
    float _SpecularLightIntensity = 0.0f;
    engine::Vector3 _RimLightEularAngles{0, 0, 0};
    engine::Color _RimLightColor{1, 1, 1, 1};
    float _RimLightIntensity = 0.0f;
    static void VisitFields(auto& self, auto&& field) {
      // The key strings, spelling included, have to match the stored data, so renaming a member
      // must not change its key.
      field("_KeyLightEularAngles", self._KeyLightEularAngles);
      field("_KeyLightColor", self._KeyLightColor);
      field("_KeyLightIntensity", self._KeyLightIntensity);
      field("_SpecularLightColor", self._SpecularLightColor);
      field("_SpecularLightIntensity", self._SpecularLightIntensity);
      field("_RimLightEularAngles", self._RimLightEularAngles);
      field("_RimLightColor", self._RimLightColor);
      field("_RimLightIntensity", self._RimLightIntensity);
    }
  };
  struct ShadowInfo {
    // Euler angles in degrees: 70 about x and 30 about y.
    engine::Vector3 _DirectionalLightEularAngles{70, 30, 0};
    float _DirectionalLightStrength = 0.8f;
    static void VisitFields(auto& self, auto&& field) {
      field("_DirectionalLightEularAngles", self._DirectionalLightEularAngles);
      field("_DirectionalLightStrength", self._DirectionalLightStrength);
    }
  };

  FogInfo _fogInfo;
  ShaderInfo _shaderInfo;
  ZVShaderInfo _zvShaderInfo;
  ShadowInfo _shadowInfo;

  void FogSetup() const;
  void ShaderSetup() const;
  void ZVShaderSetup() const;
  void ShadowSetup() const;
  // Gives every post-effect component of the loaded scenes the profile, or none while screen
  // effects are off in the options.
  static void PostEffectSetup(engine::Object* profile);

  // Each field here is itself a record with its own VisitFields, which makes the data nested:
  // fogDensity lies under _fogInfo.
  static void VisitFields(auto& self, auto&& field) {
    field("_fogInfo", self._fogInfo);
    field("_shaderInfo", self._shaderInfo);
    field("_zvShaderInfo", self._zvShaderInfo);
    field("_shadowInfo", self._shadowInfo);
  }
  // Read as one record inside the recipe's data.
  bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
    return engine::record_detail::ReadRecord(*this, value, resolve);
  }
  // Plain assignment is a full copy, since the members are all values and nothing is shared with
  // the source.
  void CopyField(const EnvironmentSettings& src) { *this = src; }
  // Nothing to do while the records hold only numbers, colours and vectors; a member that refers
  // to an engine object would need remapping here.
  void RemapField(const engine::ReferenceRemap&) {}
};

}  // namespace Battle
