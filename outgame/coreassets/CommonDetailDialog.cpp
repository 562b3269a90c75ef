/*
 * Builds the detail pop-up from a template and hands one view model to its three content parts.
 * Create makes the object under the overlay canvas, SetParams fills the parts and then opens the
 * panel, and the animation callback either resets the skill scroll or destroys the object. Install
 * publishes a service object, so code that knows just the ui interface can reach Create.
 */
#include "outgame/coreassets/CommonDetailDialog.h"

#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using GameDefine::MasterItemType;

class CommonDetailDialogService : public ui::ICommonDetailDialog {
 public:
  bool CreateAndOpen(const ui::CommonDetailContentData& content) override {
    return CommonDetailDialog::Create(content) != nullptr;
  }
};

// Null for types without a message of their own; SetParams turns that into an empty text.
const char* MaxMessageKey(MasterItemType type) {
  switch (type) {
    case MasterItemType::Weapons: return CommonDetailDialog::MAX_WEAPON;
    case MasterItemType::Buddies: return CommonDetailDialog::MAX_DIVIDER;
    case MasterItemType::Characters: return CommonDetailDialog::MAX_CHARACTER;
    default: return nullptr;
  }
}

}  // namespace

CommonDetailDialog* CommonDetailDialog::Create(const ui::CommonDetailContentData& data) {
  auto* dialog =
      OutGameManager::InstantiateTemplate<CommonDetailDialog>(TEMPLATE_TYPE::CommonDetailDialog, OutGameManager::overlayCanvas());
  if (dialog) dialog->SetParams(&data);
  return dialog;
}

void CommonDetailDialog::SetParams(const ui::CommonDetailContentData* data) {
  if (!data) return;
  // An item gets no message even when isMax is set.
  if (data->isMax && !data->isItem && maxMessage) {
    const char* key = MaxMessageKey(data->type);
    const std::string text = key ? QoTextExtentions::ID2Text::ToText(key) : std::string();
    maxMessage->SetText(text);
    // The object is switched on here and nowhere switched off, so without a text it keeps the
    // state its template gave it.
    if (!text.empty()) maxMessage->GetSceneObject()->SetActive(true);
  }
  if (mainContent) mainContent->SetParams(*data);
  if (statusContent) statusContent->SetParams(*data);
  if (skillsContent) skillsContent->SetParams(*data);
  Open();
  // The callback runs later, so it captures a Ref and tests it before use. It keeps nothing of
  // data, which needs to live just for this call.
  engine::Ref<CommonDetailDialog> self(this);
  SetOnAnimationDone([self](bool closing) {
    if (!self) return;
    if (!closing) {
      if (self->skillsContent) self->skillsContent->SetScrollValue(1.0f);
      return;
    }
    // Closed dialogs would otherwise stay under the overlay canvas for the scene's life.
    engine::Destroy(self->GetSceneObject());
  });
}

void CommonDetailDialog::Install() {
  app::ServiceSlot<ui::ICommonDetailDialog>::Set(std::make_shared<CommonDetailDialogService>());
}

ENGINE_REGISTER_TYPE(CommonDetailDialog);

}  // namespace OutGame
