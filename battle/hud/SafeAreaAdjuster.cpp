/*
 * Moves and shrinks battle HUD regions, chosen by object name, using margins worked out from the
 * screen size and the safe rectangle. SafeAreaSetUp leaves early on screens narrower than 2:1 or
 * without a canvas scaler, then converts the pixel margins to canvas units and gives each named
 * region its own treatment.
 */
#include "battle/hud/SafeAreaAdjuster.h"

#include <algorithm>

#include "app/GameDefine.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/transform/GUtility.h"

namespace Battle::Hud {

namespace {

using engine::RectTransform;
using engine::Vector2;

RectTransform* AsRect(engine::Transform* t) { return dynamic_cast<RectTransform*>(t); }

// The band loses the margin on both sides; each child's frame image keeps its left edge.
void Band(RectTransform& band, float margin, const char* frameName) {
  band.SetOffsetMin(Vector2(margin, band.OffsetMin().y));
  band.SetOffsetMax(Vector2(-margin, band.OffsetMax().y));
  for (int i = 0; i < band.ChildCount(); ++i) {
    RectTransform* frame = AsRect(Utility::GUtility::SearchTransform(band.GetChild(i), frameName, true));
    // Takes back the shift that the band's left edge has just received.
    if (frame) frame->SetOffsetMin(Vector2(frame->OffsetMin().x - margin, frame->OffsetMin().y));
  }
}

void Move(RectTransform& rect, Vector2 by) { rect.SetAnchoredPosition(rect.AnchoredPosition() + by); }

}  // namespace

void SafeAreaAdjuster::SafeAreaSetUp() {
  const float width = GameDefine::GAMEDEFINE::OriginalScreenWidth;
  const float height = GameDefine::GAMEDEFINE::OriginalScreenHeight;
  // 2400 by 1080 gives 2.22 and goes on; 1920 by 1080 gives 1.78 and stops.
  if (height <= 0 || width / height < 2.0f) return;
  engine::SceneObject* canvas = engine::SceneObject::Find("MainCanvas");
  auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
  if (!scaler) {
    engine::Debug::LogError("SafeAreaAdjuster: no canvas scaler on MainCanvas");
    return;
  }
  // The lost width is split over two sides, the lost height counts in full. With the default
  // rectangle, a 2436 by 1125 screen and a reference height of 750, m is 132, d is 63 and r is
  // 0.667, so margin is 88 and rise 42.
  const float r = scaler->ReferenceResolution().y / height;
  const float m = (width - safeArea.width) * 0.5f;
  const float d = height - safeArea.height;
  const float margin = m * r;
  const float rise = d * r;
  for (const auto& entry : scales) {
    RectTransform* region = entry.Get();
    if (!region) continue;
    const std::string& name = region->GetSceneObject()->Name();
    if (name.empty()) continue;
    if (name == "Top") {
      Band(*region, margin, "EnemyStatusFrameImg");
    } else if (name == "Bottom") {
      Band(*region, margin, "CharacterStatusFrameImg");
      Move(*region, Vector2(0, rise));
    } else if (name == "Right") {
      region->SetLocalScale(region->LocalScale() * 0.9f);
      for (int i = 0; i < region->ChildCount(); ++i)
        if (RectTransform* child = AsRect(region->GetChild(i))) Move(*child, Vector2(-margin, rise * 1.5f));
    } else if (name == "BottomRight") {
      for (int i = 0; i < region->ChildCount(); ++i) {
        RectTransform* child = AsRect(region->GetChild(i));
        if (!child) continue;
        float wMax = 0, hMax = 0;
        for (int j = 0; j < child->ChildCount(); ++j)
          if (RectTransform* grand = AsRect(child->GetChild(j))) {
            wMax = std::max(wMax, grand->SizeDelta().x);
            hMax = std::max(hMax, grand->SizeDelta().y);
          }
        // The position is replaced, not shifted. With margin 88, rise 42 and largest grandchild
        // sizes of 200 and 100, the child lands at (-168, 82); without grandchildren, at (-88,
        // 42).
        child->SetAnchoredPosition(Vector2(-margin - wMax * 0.4f, hMax * 0.4f + rise));
        child->SetLocalScale(child->LocalScale() * 0.8f);
      }
    } else if (name == "TotalDamageText") {
      Move(*region, Vector2(-margin, 0));
    } else if (name == "Left") {
      Move(*region, Vector2(margin, 0));
    }
  }
}

ENGINE_REGISTER_TYPE(SafeAreaAdjuster);

}  // namespace Battle::Hud
