// Data asset files (".asset" JSON: a type and its fields), loaded through the resources as a
// type with a field of every kind the field descriptions read, or as the type the file names.
// A morph animation's weight curves keep two pairs at least and answer at any time; an action
// script's queries give finite shares and its preload lists follow its events.
#include <cmath>

#include "battle/presentation/CameraSettings.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/resources/ActionHeader.h"
#include "chara/animation/MorphAnimation.h"
#include "engine/RefList.h"
#include "engine/Templates.h"
#include "engine/TextAsset.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/MathJson.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/UIEvent.h"
#include "fuzz/Assets.h"

namespace fuzzassets {

// The 16-bit base gives the field reader an enum narrower than int. Since the base is fixed,
// numbers other than 0 and 1 can be held too.
enum class Mode : std::int16_t { Off = 0, On = 1 };

// Stands in for a game asset: its members cover scalars of several widths, text, lists, math
// types, a curve, references and an event. A member is described only through its line in
// DescribeFields, so a new kind needs both the member and that line.
class AllFields : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Fuzz.AllFields";
  std::int32_t count = 0;
  std::int64_t big = 0;
  std::uint8_t small = 0;
  float rate = 0;
  double exact = 0;
  bool flag = false;
  Mode mode = Mode::Off;
  std::string text;
  std::vector<std::int32_t> numbers;
  std::vector<std::string> words;
  engine::Vector2 size;
  engine::Vector3 position;
  engine::Color tint;
  engine::Quaternion turn;
  engine::AnimationCurve curve;
  engine::ColorBlock colors;
  engine::Ref<engine::TextAsset> note;
  engine::Ref<engine::SceneObject> widget;
  // A reference to the class's own type, so the description of AllFields leads back to itself.
  engine::Ref<AllFields> next;
  engine::RefList<engine::Object> others;
  engine::UIEvent<> onUse;

  // The parameter is auto, so whatever offers Field(name, member pointer) can walk the list. The
  // pointer carries the member's type, which lets the visitor choose its handling for each kind.
  static void DescribeFields(auto& f) {
    f.Field("count", &AllFields::count);
    f.Field("big", &AllFields::big);
    f.Field("small", &AllFields::small);
    f.Field("rate", &AllFields::rate);
    f.Field("exact", &AllFields::exact);
    f.Field("flag", &AllFields::flag);
    f.Field("mode", &AllFields::mode);
    f.Field("text", &AllFields::text);
    f.Field("numbers", &AllFields::numbers);
    f.Field("words", &AllFields::words);
    f.Field("size", &AllFields::size);
    f.Field("position", &AllFields::position);
    f.Field("tint", &AllFields::tint);
    f.Field("turn", &AllFields::turn);
    f.Field("curve", &AllFields::curve);
    f.Field("colors", &AllFields::colors);
    f.Field("note", &AllFields::note);
    f.Field("widget", &AllFields::widget);
    f.Field("next", &AllFields::next);
    f.Field("others", &AllFields::others);
    f.Field("onUse", &AllFields::onUse);
  }
};
ENGINE_REGISTER_TYPE(AllFields);

}  // namespace fuzzassets

// Writes the input as a file, loads it through the resources and uses the result according to its
// real type. The file can name a type other than AllFields, hence the chain of casts; a null load
// matches none of them and goes straight to the last frame step.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzassets::AllFields;
  fuzz::AssetWorld world;
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Data.asset", fuzz::AsText(data, size));
  // The same bytes also go in as a prefab of the same name, while the load below asks for the data
  // kind.
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Data.prefab", fuzz::AsText(data, size));
  engine::Object* loaded = engine::Resources::LoadAs("Fuzz/Data", engine::Resources::Kind::Data,
                                                     &engine::TypeRegistry::Of<AllFields>());
  if (auto* asset = dynamic_cast<AllFields*>(loaded)) {
    // What was read is used as the game would use it.
    for (float t : {-1.0F, 0.0F, 0.5F, 1e30F}) (void)asset->curve.Evaluate(t);
    asset->onUse.Invoke();
    // Both the reference and the copy may be null. A copy that was made lives through one frame
    // and is then destroyed, before the asset is loaded again.
    if (asset->widget) {
      if (engine::SceneObject* copy = engine::Instantiate(asset->widget.Get())) {
        fuzz::StepFrames(1);
        engine::Destroy(copy);
      }
    }
    // A second load must return the very same object, even after the event has run and the widget
    // was copied, so references to one path share one instance.
    FUZZ_REQUIRE(engine::Resources::LoadAs("Fuzz/Data", engine::Resources::Kind::Data,
                                           &engine::TypeRegistry::Of<AllFields>()) == loaded);
  } else if (auto* morph = dynamic_cast<Corvel::MorphAnimation*>(loaded)) {
    for (const auto& object : morph->morphObjectAnimations)
      for (const auto& target : object.morphTargetAnimations) {
        // Two pairs are the least that bound an interval for GetValueAt to work in.
        FUZZ_REQUIRE(target.frameValues.size() >= 2);
        // The inverse of a zero-length interval would be infinite and would spoil the values
        // computed from it.
        for (const auto& pair : target.frameValues) FUZZ_REQUIRE(!std::isinf(pair.inverseFrameInterval));
        // The times lie before the start, at it, shortly after it and far beyond any likely end;
        // the call only has to return.
        for (float t : {-1.0F, 0.0F, 0.5F, 1e30F}) (void)target.GetValueAt(t);
      }
  } else if (auto* header = dynamic_cast<Battle::ActionHeader*>(loaded)) {
    for (const Battle::IActionEvent* e : header->events()) (void)e->args().ToString();
    for (const Battle::SkillEvent& e : header->skills) {
      // A share divided by a zero total would be NaN or infinite, so this catches weights that add
      // up to nothing.
      FUZZ_REQUIRE(std::isfinite(header->CalcSkillEventWeight(e.args())));
      (void)header->IsLastSkillEvent(&e.args());
    }
    for (const Battle::BulletData& b : header->bulletData)
      for (const Battle::TriggerBulletExecute& t : b.bulletExecutes)
        FUZZ_REQUIRE(std::isfinite(header->CalcSkillEventWeight(t)));
    (void)header->GetLastBulletEvent();
    // Equal sizes let one index serve both lists; the next check asks the same of effects and
    // their templates.
    FUZZ_REQUIRE(header->motionArgs.size() == header->motions.size());
    FUZZ_REQUIRE(header->effectTemplates.size() == header->effects.size());
  } else if (auto* voices = dynamic_cast<Battle::Presentation::PersonVoiceSettings*>(loaded)) {
    // Runs from -1 to 35, starting below zero on purpose. Finding nothing is allowed, but an entry
    // that is found must carry the situation asked for.
    for (int32_t s = -1; s < 36; ++s)
      if (const auto* info = voices->Find(static_cast<Battle::Presentation::Situation>(s)))
        FUZZ_REQUIRE(info->situation == static_cast<Battle::Presentation::Situation>(s));
  } else if (auto* camera = dynamic_cast<Battle::Presentation::CameraSettings*>(loaded)) {
    for (float t : {-1.0F, 0.0F, 0.5F, 1e30F})
      for (const auto* curve : {&camera->_moveSpeed, &camera->_rotationSpeed, &camera->_zoomSpeed}) (void)curve->Evaluate(t);
  }
  // Reached on each path, including a failed load, so a frame also runs after the asset was used
  // or the copy destroyed.
  fuzz::StepFrames(1);
  return 0;
}
