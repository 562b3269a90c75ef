/*
 * FindColorSourceComponent settles on one source, and the accessors reach it through Source. A
 * component source is only referenced, while the light wrapper and the null source are owned here.
 */
#include "chara/lighting/ColorSource.h"

namespace Chara::Lighting {

engine::Color ColorSource::SceneLightColorSource::GetColor() {
  return light ? light->GetColor() : engine::Color::white;
}

float ColorSource::SceneLightColorSource::GetIntensity() { return light ? light->Intensity() : 1.0F; }

void ColorSource::SceneLightColorSource::SetColor(const engine::Color& newColor) {
  if (light) light->SetColor(newColor);
}

void ColorSource::SceneLightColorSource::SetIntensity(float newIntensity) {
  if (light) light->SetIntensity(newIntensity);
}

void ColorSource::FindColorSourceComponent(engine::SceneObject* rootObject) {
  // Clearing all three first keeps a repeated search from mixing an old component with a new
  // light.
  owned_.reset();
  component_.Reset();
  componentSource_ = nullptr;
  if (rootObject) {
    for (engine::Component* component : rootObject->Components()) {
      if (!dynamic_cast<engine::Behaviour*>(component)) continue;
      // Tested before the light, so a component that is both counts as a colour source.
      if (auto* source = dynamic_cast<IColorSource*>(component)) {
        component_ = component;
        componentSource_ = source;
        return;
      }
      if (auto* light = dynamic_cast<engine::Light*>(component)) {
        owned_ = std::make_shared<SceneLightColorSource>(light);
        return;
      }
    }
  }
  owned_ = std::make_shared<NullColorSource>();
}

IColorSource& ColorSource::Source() {
  // The raw pointer cannot tell that its component was destroyed, so the reference is tested
  // before it is used.
  if (componentSource_) return component_ ? *componentSource_ : static_cast<IColorSource&>(null_);
  return owned_ ? *owned_ : static_cast<IColorSource&>(null_);
}

}  // namespace Chara::Lighting
