#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/library/KpScroll.h"

namespace kp_scroll_testing {

// A list template as a screen would set it up: the root at the screen's top-left corner,
// everything anchored and pivoted at the top-left, the scroll area's change event connected to
// the list, and an item template of its own.
struct ScrollTemplate {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* touchFilter = nullptr;
  engine::ScrollRect* scrollArea = nullptr;
  engine::RectTransform* content = nullptr;
  engine::SceneObject* itemTemplate = nullptr;
  Kp::KpScroll* scroll = nullptr;
  // (data index, page) of every RefreshItem, in order.
  std::vector<std::pair<int, int>> refreshed;

  static engine::RectTransform* TopLeftRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchorMin(engine::Vector2(0, 1));
    rt->SetAnchorMax(engine::Vector2(0, 1));
    rt->SetPivot(engine::Vector2(0, 1));
    rt->SetSizeDelta(size);
    rt->SetLocalPosition(engine::Vector3::zero);
    return rt;
  }

  void Build(engine::Vector2 fieldSize, engine::Vector2 itemSize, engine::Transform* parent = nullptr) {
    engine::RectTransform* rootRect = engine::RectTransform::Create("List", parent);
    rootRect->SetPivot(engine::Vector2(0, 1));
    rootRect->SetSizeDelta(fieldSize);
    rootRect->SetPosition(engine::Vector3(0, 800, 0));
    root = rootRect->GetSceneObject();
    touchFilter = TopLeftRect("TouchFilter", rootRect, fieldSize)->GetSceneObject();
    engine::RectTransform* group = TopLeftRect("ScrollGroup", rootRect, fieldSize);
    content = TopLeftRect("ItemGroup", group, fieldSize);
    scrollArea = group->GetSceneObject()->AddComponent<engine::ScrollRect>();
    scrollArea->SetContent(content);

    itemTemplate = engine::SceneObject::CreateTemplate("Cell");
    auto* itemRect = itemTemplate->AddComponent<engine::RectTransform>();
    itemRect->SetAnchorMin(engine::Vector2(0, 1));
    itemRect->SetAnchorMax(engine::Vector2(0, 1));
    itemRect->SetPivot(engine::Vector2(0, 1));
    itemRect->SetSizeDelta(itemSize);

    scroll = root->AddComponent<Kp::KpScroll>();
    scroll->ScrollItemTemplate = itemTemplate;
    // As a template names it: a persistent call of the registered method.
    scrollArea->onValueChanged().AddPersistentListener(scroll, "ChangeScrollPosition");
    scroll->RefreshItem.AddListener(
        [this](int index, int page, engine::SceneObject*, Kp::KpScroll*) { refreshed.emplace_back(index, page); });
  }

  // Starts the initialization routine; it ends in the next frame.
  void Start() { scroll->StartRoutine(scroll->Initialize()); }

  engine::SceneObject* Find(const std::string& path) const {
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetSceneObject() : nullptr;
  }
  float ContentY() const { return content->LocalPosition().y; }
  float ContentX() const { return content->LocalPosition().x; }

  // (line, group local y) of every lent group, in group order.
  std::vector<std::pair<int, float>> ShownGroups() const {
    std::vector<std::pair<int, float>> shown;
    for (const auto& info : scroll->GetItemGroupManager()->GetItemGroupInfoList())
      if (info.mLockID != -1) shown.emplace_back(info.mLockLineIndex, info.mGroup.GetPositionY());
    return shown;
  }
};

}  // namespace kp_scroll_testing
