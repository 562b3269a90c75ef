#pragma once
#include <string>

#include "engine/math/MathJson.h"
#include "engine/rendering/Material.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Tweens the main colour of a material asset. The material is shared by everything that uses
// it, so the tween changes (and, with restoreMaterialOnExit, restores) the shared asset.
class FTweenColorMaterial : public FTween {
 public:
  engine::Ref<engine::Material> material;
  // The colour property the alpha-only mode writes.
  std::string materialColorName = "Main Color";
  engine::Color from = engine::Color::white;
  engine::Color to = engine::Color::white;
  bool initOnEnable = false;
  // Tween only the alpha, over the material's main red, green and blue.
  bool onlyAlpha = false;
  // Put back the main colour the material had when the component was created.
  bool restoreMaterialOnExit = false;
  engine::Color nowColor = engine::Color::white;
  float nowAlpha = 0;
  engine::Color firstColor = engine::Color::white;

  const engine::Color& color() const { return nowColor; }
  // Also the material's main colour; nothing more without a material.
  void SetColor(const engine::Color& value);

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("material", &FTweenColorMaterial::material);
    f.Field("materialColorName", &FTweenColorMaterial::materialColorName);
    f.Field("from", &FTweenColorMaterial::from);
    f.Field("to", &FTweenColorMaterial::to);
    f.Field("initOnEnable", &FTweenColorMaterial::initOnEnable);
    f.Field("onlyAlpha", &FTweenColorMaterial::onlyAlpha);
    f.Field("restoreMaterialOnExit", &FTweenColorMaterial::restoreMaterialOnExit);
    f.Field("nowColor", &FTweenColorMaterial::nowColor);
    f.Field("nowAlpha", &FTweenColorMaterial::nowAlpha);
    f.Field("firstColor", &FTweenColorMaterial::firstColor);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnPlay() override;
  void OnUpdate() override;

 private:
  void WriteAlpha();
};

}  // namespace sequencer
