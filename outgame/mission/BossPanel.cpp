/*
 * Turns a monster category and a danger value into a BossView, then shows that view on the panel's
 * widgets. MakeView touches no widget, so its result can be had without a panel. UpdateContents
 * keeps the view and maps its weakness list onto the icon slots by position; the slots must
 * already be there, set beforehand or found by Awake.
 */
#include "outgame/mission/BossPanel.h"

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Transform.h"
#include "ui/QoUICommonResources.h"

namespace OutGame::Mission {

BossView MissionBossPanel::MakeView(int32_t monsterCategoryId, int32_t danger) {
  BossView view;
  view.name = Utility::NameUtility::GetMonsterName(monsterCategoryId);
  view.danger = QoTextExtentions::ID2Text::ToFormattedString("m_deck_editor_danger_point", danger);
  const auto table = Master::MasterData::MissionMonsterCategories();
  const auto category = table ? table->Get(monsterCategoryId) : nullptr;
  // An unknown category falls back to the name and sprite of monster 0 with no weaknesses, but
  // keeps the danger text already made.
  if (!category) {
    view.name = Utility::NameUtility::GetMonsterName(0);
    view.spriteId = 0;
    return view;
  }
  view.spriteId = monsterCategoryId;
  // -1 marks an unused element. Skipping it leaves no gap: types -1 and 3 give a single icon, in
  // slot 0.
  for (const int32_t weak : {category->weak_element_type1, category->weak_element_type2}) {
    if (weak != -1) view.weakIcons.push_back({WeakIcon::Kind::Element, weak});
  }
  const auto physical = GameDefine::GAMEDEFINE::GetWeakPhysicsElementType(
      static_cast<GameDefine::PhysicsElementType>(category->physics_element_type));
  if (physical != GameDefine::PhysicsElementType::None)
    view.weakIcons.push_back({WeakIcon::Kind::AttackType, static_cast<int32_t>(physical)});
  return view;
}

void MissionBossPanel::Awake() {
  // A list that is already filled wins over the search by name.
  if (!weakicon.empty()) return;
  for (int i = 0;; ++i) {
    engine::Transform* child = GetSceneObject()->GetTransform()->Find("Weak" + std::to_string(i));
    engine::Image* icon = child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
    // The search ends at the first missing child or child without an Image, so Weak0, Weak1 and
    // Weak3 give two slots.
    if (!icon) break;
    weakicon.emplace_back(icon);
  }
}

void MissionBossPanel::UpdateContents(int32_t monsterCategoryId, int32_t dangerValue) {
  _view = MakeView(monsterCategoryId, dangerValue);
  if (mosterName) mosterName->SetText(_view.name);
  if (danger) danger->SetText(_view.danger);
  for (std::size_t i = 0; i < weakicon.size(); ++i) {
    engine::Image* icon = weakicon[i].Get();
    if (!icon) continue;
    // Slots past the end of the list are hidden, and weaknesses beyond the last slot are not
    // shown. With three slots and two weaknesses, the third icon is switched off.
    const bool shown = i < _view.weakIcons.size();
    icon->GetSceneObject()->SetActive(shown);
    if (!shown) continue;
    const WeakIcon& weak = _view.weakIcons[i];
    const QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
    // Without the shared resources the icon stays visible with the sprite it had.
    if (!resources) continue;
    const auto& sheet = weak.kind == WeakIcon::Kind::Element ? resources->elementIcons : resources->attackTypeIcons;
    icon->SetSprite(QoUI::QoUICommonResources::SpriteAt(sheet, weak.index));
  }
  // The callback holds a Ref to the image instead of the panel and tests it before use, so it
  // never reaches through the panel. A sprite that failed to load leaves the old picture in place.
  engine::Ref<engine::Image> target = image;
  QoUI::QoUICommonResources::LoadMonsterSprite(_view.spriteId, [target](engine::Sprite* sprite) {
    if (!target || !sprite) return;
    target->SetSprite(sprite);
    target->SetNativeSize();
  });
}

ENGINE_REGISTER_TYPE(MissionBossPanel);

}  // namespace OutGame::Mission
