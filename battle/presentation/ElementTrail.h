#pragma once
// The element colour of a weapon trail: the template's trail is made under this component when it
// wakes; when it starts, the trail named "Afterimage_color" takes the colour of the weapon's
// element, and the element's extra effect, if any, is added.
#include <cstdint>

#include "app/GameDefine.h"
#include "engine/Behaviour.h"
#include "engine/RecordList.h"
#include "engine/SceneObject.h"
#include "engine/math/Color.h"

namespace Battle::Effect {

// The trail kinds by element and strength; kept for the templates, read by nothing.
enum class TrailType : int32_t {
  NeutralLow = 0,
  NeutralMiddle = 1,
  NeutralHigh = 2,
  FireLow = 3,
  FireMiddle = 4,
  FireHigh = 5,
  IceLow = 6,
  IceMiddle = 7,
  IceHigh = 8,
  ThunderLow = 9,
  ThunderMiddle = 10,
  ThunderHigh = 11,
  GodLow = 12,
  GodMiddle = 13,
  GodHigh = 14,
};

class ElementTrail : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.ElementTrail";
  static constexpr const char* kColorTrailName = "Afterimage_color";

  struct TrailInfo {
    GameDefine::ElementType _type = GameDefine::ElementType::None;
    engine::Color _color = engine::Color::white;
    engine::Ref<engine::SceneObject> _effect;
    static void VisitFields(auto& self, auto&& field) {
      field("_type", self._type);
      field("_color", self._color);
      field("_effect", self._effect);
    }
  };

  // One white entry without effect per element, None to God.
  ElementTrail();

  engine::Ref<engine::SceneObject> _TRAIL_TEMPLATE;
  engine::RecordList<TrailInfo> _ELEMENT_INFO;

  static void DescribeFields(auto& f) {
    f.Field("_TRAIL_TEMPLATE", &ElementTrail::_TRAIL_TEMPLATE);
    f.Field("_ELEMENT_INFO", &ElementTrail::_ELEMENT_INFO);
  }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Battle::Effect
