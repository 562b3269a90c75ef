/*
 * Creates tutorial markers from one shared template and lays out their parts from a table with one
 * row per mode. LoadTutorialUIMarker must succeed before Create can return a marker, and after
 * Crear it has to be called again.
 */
#include "ui/TutorialUIMarker.h"

#include <array>

#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace app {
namespace {

engine::Ref<engine::SceneObject>& Template() {
  static engine::Ref<engine::SceneObject> loaded;
  // The hook is registered once, on the first call, and empties the static reference whenever it
  // runs.
  static engine::ResetHookRegistration reset([] { loaded.Reset(); });
  return loaded;
}

// A scale of -1 mirrors a part on that axis: RightDown flips the arrow on both, the base only on
// x. The text gets a position but no scale.
struct Placement {
  engine::Vector2 arrow;
  engine::Vector3 arrowScale;
  engine::Vector2 text;
  engine::Vector2 textBase;
  engine::Vector3 textBaseScale;
};

// Indexed by the mode.
constexpr std::array<Placement, 4> kPlacements = {{
    {{-23, 38}, {1, 1, 1}, {-81, 85}, {-85, 70}, {1, 1, 1}},
    {{-23, -38}, {1, -1, 1}, {-81, -40}, {-85, -54}, {1, 1, 1}},
    {{23, 38}, {-1, 1, 1}, {81, 85}, {85, 70}, {-1, 1, 1}},
    {{23, -38}, {-1, -1, 1}, {81, -40}, {85, -54}, {-1, 1, 1}},
}};

}  // namespace

void TutorialUIMarker::LoadTutorialUIMarker() {
  if (Template()) return;
  Template() = engine::Resources::Load<engine::SceneObject>(std::string(TEMPLATE_PATH) + TEMPLATE_NAME);
}

engine::SceneObject* TutorialUIMarker::TutorialUIMarkerTemplate() { return Template().Get(); }

void TutorialUIMarker::Crear() { Template().Reset(); }

TutorialUIMarker* TutorialUIMarker::Create(engine::Transform* parent, Mode mode) {
  engine::SceneObject* original = Template().Get();
  if (!original) return nullptr;
  engine::SceneObject* clone = engine::Instantiate(original, nullptr, false);
  clone->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  clone->GetTransform()->SetParent(parent, false);
  auto* marker = clone->GetComponent<TutorialUIMarker>();
  if (marker) marker->Construct(mode);
  return marker;
}

void TutorialUIMarker::Construct(Mode mode) {
  MarkerMode = mode;
  const auto index = static_cast<size_t>(mode);
  // The mode is stored even when it has no row, but the layout then stays unchanged. A negative
  // mode becomes a huge unsigned index, so this one check rejects it too.
  if (index >= kPlacements.size()) return;
  const Placement& p = kPlacements[index];
  if (engine::RectTransform* a = arrow.Get()) {
    a->SetAnchoredPosition(p.arrow);
    a->SetLocalScale(p.arrowScale);
  }
  if (engine::RectTransform* t = text.Get()) t->SetAnchoredPosition(p.text);
  if (engine::RectTransform* b = textBase.Get()) {
    b->SetAnchoredPosition(p.textBase);
    b->SetLocalScale(p.textBaseScale);
  }
}

ENGINE_REGISTER_TYPE(TutorialUIMarker);

}  // namespace app
