#pragma once
// Reads and writes the colour of a light object through the first component that can carry it:
// a colour-source component or an engine light, in component order; otherwise white and 1.
#include <memory>

#include "chara/lighting/IColorSource.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Light.h"

namespace Chara::Lighting {

class ColorSource {
 public:
  class NullColorSource : public IColorSource {
   public:
    engine::Color GetColor() override { return engine::Color::white; }
    float GetIntensity() override { return 1.0F; }
    void SetColor(const engine::Color&) override {}
    void SetIntensity(float) override {}
  };

  class SceneLightColorSource : public IColorSource {
   public:
    explicit SceneLightColorSource(engine::Light* light) : light(light) {}
    engine::Color GetColor() override;
    float GetIntensity() override;
    void SetColor(const engine::Color& newColor) override;
    void SetIntensity(float newIntensity) override;

    engine::Ref<engine::Light> light;
  };

  explicit ColorSource(engine::SceneObject* rootObject) { FindColorSourceComponent(rootObject); }

  void FindColorSourceComponent(engine::SceneObject* rootObject);

  engine::Color GetColor() { return Source().GetColor(); }
  float GetIntensity() { return Source().GetIntensity(); }
  void SetColor(const engine::Color& newColor) { Source().SetColor(newColor); }
  void SetIntensity(float newIntensity) { Source().SetIntensity(newIntensity); }

  static engine::Color GetColor(engine::SceneObject* rootObject) { return ColorSource(rootObject).GetColor(); }
  static float GetIntensity(engine::SceneObject* rootObject) { return ColorSource(rootObject).GetIntensity(); }
  static void SetColor(engine::SceneObject* rootObject, const engine::Color& newColor) {
    ColorSource(rootObject).SetColor(newColor);
  }
  static void SetIntensity(engine::SceneObject* rootObject, float newIntensity) {
    ColorSource(rootObject).SetIntensity(newIntensity);
  }

  // The chosen source; a component found earlier reads as the null source once it is destroyed.
  IColorSource& Source();

 private:
  std::shared_ptr<IColorSource> owned_;       // the null or light source
  engine::Ref<engine::Component> component_;  // a colour-source component
  IColorSource* componentSource_ = nullptr;
  NullColorSource null_;
};

}  // namespace Chara::Lighting
