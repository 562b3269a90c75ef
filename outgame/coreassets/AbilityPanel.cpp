/*
 * Rebuilds the skill rows of one asset each time it is filled. SetParams adjusts the panel's own
 * rectangle and hands over to SetParamsCore, which shows the root for the asset type, destroys
 * that type's old rows and creates new ones through AbilityListContent. The rows kept in rows_ are
 * then searched for the first active one, whose separator is hidden.
 */
#include "outgame/coreassets/AbilityPanel.h"

#include "app/text/ID2Text.h"
#include "engine/ui/RectTransform.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {
namespace {

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Runs from the last child down because each destroy shortens the list at once; counting up
  // would skip every second child.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->GetSceneObject());
}

}  // namespace

AbilityListContent* AbilityPanel::Row(const CoreAssetContent& content, int32_t index, engine::Transform* parent) {
  return AbilityListContent::CreateTemplate(content, index, TEMPLATE_TYPE::AbilityListContent, parent);
}

void AbilityPanel::SetParams(const CoreAssetContent& content, bool) {
  // Only the vertical position and size depend on the type; x values are kept. Without a
  // RectTransform the layout step is skipped and the rows are still filled.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
    const bool buddy = content.type() == GameDefine::CoreAssetType::Buddy;
    engine::Vector2 position = rect->AnchoredPosition();
    position.y = buddy ? 30.0F : -44.0F;
    rect->SetAnchoredPosition(position);
    engine::Vector2 size = rect->SizeDelta();
    size.y = buddy ? -436.0F : -264.0F;
    rect->SetSizeDelta(size);
  }
  SetParamsCore(content);
}

void AbilityPanel::SetParamsCore(const CoreAssetContent& content) {
  const auto type = content.type();
  for (auto [root, shown] : {std::pair{characterRoot.Get(), type == GameDefine::CoreAssetType::Character},
                             std::pair{buddyRoot.Get(), type == GameDefine::CoreAssetType::Buddy},
                             std::pair{soulbrandRoot.Get(), type == GameDefine::CoreAssetType::Soulbrand}})
    if (root) root->SetActive(shown);
  // Dropped before the scene objects are destroyed, so rows_ doesn't keep references to dead rows.
  rows_.clear();
  auto title = [this](const char* key) {
    if (titleText) titleText->SetText(QoTextExtentions::ID2Text::ToText(key));
  };
  switch (content.type()) {
    case GameDefine::CoreAssetType::Character:
      title(CHARA_SKILL);
      DestroyChildren(characterRowParent.Get());
      // Empty slots are stored too, as inactive rows, so a position in rows_ equals the skill
      // index here.
      for (int32_t i = 0; i < NUM_OF_CHARACTER_ABILITIES; ++i) rows_.emplace_back(Row(content, i, characterRowParent.Get()));
      break;
    case GameDefine::CoreAssetType::Buddy:
      title(BUDDY_SKILL);
      DestroyChildren(buddyRowParent.Get());
      rows_.emplace_back(Row(content, 0, buddyRowParent.Get()));
      break;
    case GameDefine::CoreAssetType::Soulbrand: {
      title(SOULBRAND_SKILL);
      DestroyChildren(soulbrandRowParent.Get());
      // The burst row has its own parent and stays out of rows_, so the loop at the end can't
      // reach its separator and it is hidden here.
      if (AbilityListContent* burst = Row(content, 0, soulbrandRowParent.Get()); burst && burst->Separator())
        burst->Separator()->SetActive(false);
      DestroyChildren(resonanceParent.Get());
      // Starts at 1 because index 0 is the burst skill; rows_[0] therefore holds passive index 1.
      for (int32_t i = 1; i <= NUM_OF_SOULBRAND_PASSIVE_ABILITIES; ++i) rows_.emplace_back(Row(content, i, resonanceParent.Get()));
      break;
    }
    default: break;
  }
  // No line above the first shown row.
  for (const auto& row : rows_) {
    if (!row || !row->GetSceneObject()->ActiveSelf()) continue;
    if (row->Separator()) row->Separator()->SetActive(false);
    break;
  }
}

ENGINE_REGISTER_TYPE(AbilityPanel);

}  // namespace OutGame::CoreAssets
