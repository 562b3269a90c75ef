/*
 * Shows one consumed thing as an icon, with held and needed counts when it is an item. Both
 * SetParams overloads share one lazily made icon.
 */
#include "outgame/coreassets/GrowthConsumptionMaterial.h"

#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/ItemContentData.h"
#include "ui/QoIcon.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

QoUI::QoIcon* GrowthConsumptionMaterial::MakeIcon() {
  // Made once and kept, so filling the row again reuses the icon instead of stacking a second one.
  if (!_icon) _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, GetTransform());
  return _icon.Get();
}

void GrowthConsumptionMaterial::SetParams(const Data& record) {
  GameDefine::MasterItemType type;
  switch (record.itemType) {
    case GameDefine::ItemType::Growth: type = GameDefine::MasterItemType::Growth; break;
    case GameDefine::ItemType::Materials: type = GameDefine::MasterItemType::Materials; break;
    // Other item types leave the row untouched, without an icon.
    default: return;
  }
  if (QoUI::QoIcon* icon = MakeIcon()) icon->SetParames(Outgame::ItemContentData(record.itemID, type, 0));
  // Held comes first: 5 held and 3 needed reads "5 / 3".
  if (_NUMBER) _NUMBER->SetText(platform::text::FormatOrUnchanged("{0} / {1}", record.posessions, record.consumption));
}

void GrowthConsumptionMaterial::SetParams(const CoreAssetContent& content) {
  if (QoUI::QoIcon* icon = MakeIcon()) icon->SetParams(&content);
}

ENGINE_REGISTER_TYPE(GrowthConsumptionMaterial);

}  // namespace OutGame::CoreAssets
