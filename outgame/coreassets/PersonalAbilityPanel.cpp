/*
 * Fills the pop-up with one row per passive skill of the character on screen, taking the entry
 * from whichever detail view is present at the moment the panel wakes.
 */
#include "outgame/coreassets/PersonalAbilityPanel.h"

#include "app/ServiceSlot.h"
#include "app/text/NameUtility.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserCharacter.h"
#include "outgame/coreassets/ICoreAssetViews.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

void PersonalAbilityPanel::Awake() {
  ZoomInPanel::Awake();
  Fill();
}

void PersonalAbilityPanel::Fill() {
  std::shared_ptr<const CoreAssetContent> content;
  if (const ICoreAssetsScene* scene = app::ServiceSlot<ICoreAssetsScene>::Get())
    content = scene->currentContent();
  else if (const IDataBaseScene* dataBase = app::ServiceSlot<IDataBaseScene>::Get())
    content = dataBase->currentContent();
  // An entry that is not a character, or a panel without a list parent, leaves the list empty.
  if (!content || !content->character() || !descriptionParent) return;
  for (const auto& passive : content->character()->passiveSkills()) {
    if (!passive) continue;
    engine::SceneObject* row =
        OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::PersonalAbilityContent, descriptionParent.Get());
    if (!row) continue;
    if (auto* name = row->GetComponent<engine::Text>())
      name->SetText(Utility::NameUtility::GetCharacterPassiveAbilityName(passive->id));
    // The row template carries the name on its own text and the description on its first child, so
    // a row without children shows the name alone.
    if (row->GetTransform()->ChildCount() > 0)
      if (auto* text = row->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>())
        text->SetText(Utility::NameUtility::GetCharacterPassiveAbilityDescription(passive->id));
  }
}

ENGINE_REGISTER_TYPE(PersonalAbilityPanel);

}  // namespace OutGame::CoreAssets
