/*
 * Turns a long press on an icon into the common detail dialog. The icon's entity id chooses the
 * source: with one, the player's owned record, or the master row at its maximum when isLevelMax is
 * set; without one, the master row of the icon's kind. Each lookup that fails ends as empty
 * content, which stops the press before the dialog.
 */
#include "ui/QoIconDetailView.h"

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "data/master/MasterData.h"
#include "ui/MasterLookup.h"
#include "ui/ICommonDetailDialog.h"
#include "net/player/IPlayerAssets.h"
#include "ui/QoIcon.h"

namespace QoUI {
namespace {

using Master::MasterData;
using MasterItemType = GameDefine::MasterItemType;
using Content = ui::CommonDetailContentData;

// Turns a missing row or record into no content, so ContentOf can return its lookups directly.
template <class Row>
std::optional<Content> Of(const std::shared_ptr<Row>& row) {
  if (!row) return std::nullopt;
  return Content(row.get());
}

template <class Row>
std::optional<Content> OfMax(const std::shared_ptr<Row>& row, bool isMax) {
  if (!row) return std::nullopt;
  return Content(row.get(), isMax);
}

}  // namespace

std::optional<ui::CommonDetailContentData> QoIconDetailView::ContentOf(const QoIcon& icon) const {
  const int32_t id = icon.itemID();
  const IPlayerAssets* player = IPlayerAssets::Current();
  // Tests whether an id is present, not whether it has text: an owned character carries an empty
  // one and must still take this branch.
  if (const auto& entity = icon.entityID()) {
    switch (icon.masterItemType()) {
      case MasterItemType::Weapons:
        // Needs only the master row, so the maximum view works without player data.
        if (isLevelMax) return OfMax(ui::FindRow(MasterData::Weapons(), id), true);
        return player ? Of(player->FindWeapon(*entity)) : std::nullopt;
      case MasterItemType::Buddies:
        if (isLevelMax) return OfMax(ui::FindRow(MasterData::Buddies(), id), true);
        return player ? Of(player->FindBuddy(*entity)) : std::nullopt;
      case MasterItemType::Characters:
        if (isLevelMax) return OfMax(ui::FindRow(MasterData::Characters(), id), true);
        // Found by master id, because the entity id of an owned character is empty.
        return player ? Of(player->FindCharacter(id)) : std::nullopt;
      default: return std::nullopt;
    }
  }
  // Kinds without a case, such as Coins and Unknown, have no detail.
  switch (icon.masterItemType()) {
    case MasterItemType::Currencies: return Of(ui::FindRow(MasterData::LocalItems(), id));
    case MasterItemType::Growth: return Of(ui::FindRow(MasterData::GrowItems(), id));
    case MasterItemType::Medals: return Of(ui::FindRow(MasterData::MedalItems(), id));
    case MasterItemType::Tickets: return Of(ui::FindRow(MasterData::TicketItems(), id));
    case MasterItemType::Materials: return Of(ui::FindRow(MasterData::MaterialItems(), id));
    case MasterItemType::Boosters: return Of(ui::FindRow(MasterData::BoostItems(), id));
    case MasterItemType::Weapons: return OfMax(ui::FindRow(MasterData::Weapons(), id), isLevelMax);
    case MasterItemType::Buddies: return OfMax(ui::FindRow(MasterData::Buddies(), id), isLevelMax);
    case MasterItemType::Characters: return OfMax(ui::FindRow(MasterData::Characters(), id), isLevelMax);
    default: return std::nullopt;
  }
}

void QoIconDetailView::OnLongTouched(QoIcon& icon) {
  const std::optional<ui::CommonDetailContentData> content = ContentOf(icon);
  if (!content) return;
  ui::ICommonDetailDialog* dialog = app::ServiceSlot<ui::ICommonDetailDialog>::Get();
  // No sound is played when the dialog service is absent or the dialog does not open.
  if (!dialog || !dialog->CreateAndOpen(*content)) return;
  // The sound is optional; without its service the dialog still stays open.
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(OPEN_SOUND, static_cast<int>(Sound::PlayerID::SE2), false);
}

ENGINE_REGISTER_TYPE(QoIconDetailView);

}  // namespace QoUI
