/*
 * Offers the ways to grow an asset as a list of rows, each with an icon, a text, a held count and
 * the callback that opens the next panel. SetParams picks title and button text by growth type,
 * has MakeRows build the row data, and creates one GrowthApproachContent for each entry. A click
 * travels from the row up to the selector's OnDecided, which records the type and kind before it
 * runs the callback, so that the opened panel can ask for them.
 */
#include "outgame/coreassets/GrowthApproachSelector.h"

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "net/player/User.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

using GameDefine::MotifIcon;
using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Decided = std::function<void(const GrowthApproachData&)>;

// The one child that Clear spares, matched by object name.
constexpr const char* kHeader = "Header";

DetailViewPanel* Detail() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  return scene ? scene->detailViewPanel() : nullptr;
}

// One of the detail view's openers as a row callback; nothing once the view is gone.
Decided Opener(DetailViewPanel* detail, void (DetailViewPanel::*open)(const GrowthApproachData&)) {
  engine::Ref<DetailViewPanel> view(detail);
  return [view, open](const GrowthApproachData& row) {
    if (view) (view.Get()->*open)(row);
  };
}

// 0 also when the item table is absent, which locks the row's button.
int32_t HeldGrowthItems(int32_t id) {
  const auto& items = User::growthItems();
  return items ? items->Get(id) : 0;
}

int32_t WeaponsOwned() {
  const auto& weapons = User::weapons();
  return weapons ? static_cast<int32_t>(weapons->size()) : 0;
}

// Counts the owned weapons that the target accepts as modifier; 0 for a target without weapon
// data.
int32_t ModifiersOwned(const CoreAssetContent& target) {
  const auto& weapons = User::weapons();
  if (!weapons || !target.soulbrand()) return 0;
  int32_t count = 0;
  for (const auto& [id, weapon] : *weapons)
    if (weapon && target.soulbrand()->IsEligibleForModifier(*weapon, false)) ++count;
  return count;
}

// Two values steer the display: itemID 0 hides the held count, and posessions 0 disables the
// button. A posessions of -1 therefore means a usable row without a count.
GrowthApproachData Row(MotifIcon motif, std::string text, int32_t itemID, int32_t posessions, Decided onDecided) {
  GrowthApproachData row;
  row.iconMotif = motif;
  row.text = std::move(text);
  row.itemID = itemID;
  row.posessions = posessions;
  row.onDecided = std::move(onDecided);
  return row;
}

}  // namespace

// --- a row ---------------------------------------------------------------------------------------

void GrowthApproachContent::SetParams(const Data& data, const std::string& buttonText, GrowthType growthType,
                                      GrowthKind growthKind) {
  _growthType = growthType;
  _growthKind = growthKind;
  _data = data;
  // Stamped onto the copy because Row leaves both unset; the callback receives this copy.
  _data.growthType = growthType;
  _data.growthKind = growthKind;
  // Without loaded resources the icon keeps its current sprite.
  if (_ICON)
    if (const auto* resources = QoUI::QoUICommonResources::IfExists())
      _ICON->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->motifIcons, static_cast<int>(data.iconMotif)));
  if (_TITLE) _TITLE->SetText(ID2Text::ToText(data.text));
  // Tests for non-zero, not positive: rows with the placeholder id -1 show their count too.
  if (_POSESSIONS_GO) _POSESSIONS_GO->SetActive(data.itemID != 0);
  if (_POSESSIONS) _POSESSIONS->SetText(std::to_string(data.posessions));
  if (!_BUTTON) return;
  if (auto* label = _BUTTON->GetSceneObject()->GetComponentInChildren<engine::Text>(true))
    label->SetText(ID2Text::ToText(buttonText));
  // Only 0 locks the button; -1 leaves it usable.
  _BUTTON->SetInteractable(data.posessions != 0);
}

void GrowthApproachContent::OnClickDecideButton() {
  // The selector is looked up at click time, so the row keeps no pointer to it; a row outside a
  // selector does nothing.
  if (auto* selector = GetSceneObject()->GetComponentInParent<GrowthApproachSelector>(true))
    selector->OnDecided(_growthType, _growthKind, _data);
}

// --- the selector --------------------------------------------------------------------------------

void GrowthApproachSelector::Clear() {
  engine::Transform* at = GetTransform();
  // Runs backwards so that removing a child does not shift the indices still to be visited.
  for (int i = at->ChildCount() - 1; i >= 0; --i) {
    engine::SceneObject* child = at->GetChild(i)->GetSceneObject();
    if (child->Name() != kHeader) engine::Destroy(child);
  }
  _rows.clear();
}

// Adds up to three rows, one for each item tier, leaving out the tiers too low for the target's
// rarity.
void GrowthApproachSelector::CreateContentsListForEvolution(const CoreAssetContent& target, MotifIcon icon,
                                                            const char* text, const std::array<int32_t, 3>& itemIDs,
                                                            int index, std::vector<GrowthApproachData>& dataList,
                                                            Decided onDecided) {
  // Positions follow the rows already listed, from index on.
  (void)index;
  const int rarity = static_cast<int>(target.rarity());
  for (int tier = 0; tier < 3; ++tier) {
    // Tier 0 serves rarity up to 3, tier 1 up to 4 and tier 2 up to 5. A target of rarity 4 gets
    // tiers 1 and 2; above 5 no row is added.
    if (rarity > tier + 3) continue;
    const int32_t item = itemIDs[static_cast<size_t>(tier)];
    // Adds the tier to the icon value, so the three tier icons must stay consecutive in MotifIcon,
    // beginning with the one passed in.
    dataList.push_back(Row(static_cast<MotifIcon>(static_cast<int>(icon) + tier),
                           ID2Text::ToFormattedString(text, Utility::NameUtility::GetGrowItemName(item)), item,
                           HeldGrowthItems(item), onDecided));
  }
}

// The order of the rows matters: SetParams turns each position into the GrowthKind.
std::vector<GrowthApproachData> GrowthApproachSelector::MakeRows(const CoreAssetContent& content, GrowthType growthType,
                                                                 DetailViewPanel* detail) {
  std::vector<GrowthApproachData> rows;
  const Decided console = Opener(detail, &DetailViewPanel::OpenEnhancementConsole);
  const Decided materials = Opener(detail, &DetailViewPanel::OpenGrowingItemSelector);
  // The cast selects the overload that takes a row; there is also one without arguments.
  const Decided confirmation = Opener(detail, static_cast<void (DetailViewPanel::*)(const GrowthApproachData&)>(
                                                  &DetailViewPanel::OpenGrowthConfirmationPanel));
  // A target that cannot be enhanced by fc gets 0, which keeps the row visible but locks its
  // button.
  const int32_t fcRow = content.CanEnhanceByFc() ? User::fc() : 0;
  switch (growthType) {
    case GrowthType::Enhancement:
      if (content.isBuddy()) {
        rows.push_back(Row(MotifIcon::EnhancementByFc, "m_caa_enhancement_fc", 0, fcRow, console));
        // The -1 is no real item id: it makes the count visible and switches the enhancement
        // console to item mode.
        rows.push_back(Row(MotifIcon::EnhancementByItem, "m_caa_enhancement_item", -1, User::buddyEnhancers(), console));
      } else if (content.isSoulbrand()) {
        rows.push_back(Row(MotifIcon::EnhancementByFc, "m_caa_enhancement_fc", 0, fcRow, console));
        // One is taken off for the target itself; max keeps the result at 0 when no weapons are
        // loaded. The item id 0 hides this count.
        rows.push_back(Row(MotifIcon::EnhancementByWeapon, "m_caa_enhancement_sb", 0, std::max(0, WeaponsOwned() - 1), materials));
      }
      break;
    case GrowthType::Modification:
      if (content.isSoulbrand()) {
        // Carries no count of its own, so -1 keeps the button enabled and id 0 hides the number.
        rows.push_back(Row(MotifIcon::Modifier, "m_caa_modification_material", 0, -1, confirmation));
        rows.push_back(Row(MotifIcon::ModificationBySB, "m_caa_modification_sb", -1, ModifiersOwned(content), materials));
      }
      break;
    case GrowthType::Amplification:
      if (content.isBuddy())
        CreateContentsListForEvolution(content, MotifIcon::Amplifier3, "m_caa_amplification_item", AMPLIFICATION_ITEMS, 0,
                                       rows, confirmation);
      break;
    case GrowthType::Awakening:
      if (content.isCharacter()) {
        // Comes before the item rows, so it holds position 0 and they follow from 1.
        rows.push_back(Row(MotifIcon::Awakening, "m_caa_awakening_material", 0, -1, confirmation));
        CreateContentsListForEvolution(content, MotifIcon::Awakener3, "m_caa_awakening_item", AWAKENING_ITEMS, 1, rows,
                                       confirmation);
      }
      break;
    default: break;
  }
  return rows;
}

// Adds rows without removing earlier ones; run Clear first when the list is already filled, as
// UpdatePanelList does.
void GrowthApproachSelector::SetParams(std::shared_ptr<CoreAssetContent> content, GrowthType growthType) {
  const char* title = nullptr;
  const char* button = nullptr;
  switch (growthType) {
    case GrowthType::Enhancement: title = "m_caa_enhancement", button = "c__enhancement"; break;
    case GrowthType::Modification: title = "m_caa_modification", button = "c__modification"; break;
    // Amplification shares its title and button text with enhancement.
    case GrowthType::Amplification: title = "m_caa_enhancement", button = "c__enhancement"; break;
    case GrowthType::Awakening: title = "m_caa_awakening", button = "c__awakening"; break;
    default: return;
  }
  if (!content) return;
  const std::vector<GrowthApproachData> list = MakeRows(*content, growthType, Detail());
  // An asset that has no rows for this growth type leaves even the title unchanged.
  if (list.empty()) return;
  if (_TITLE) _TITLE->SetText(ID2Text::ToText(title));
  for (size_t i = 0; i < list.size(); ++i) {
    auto* row = OutGameManager::InstantiateTemplate<GrowthApproachContent>(TEMPLATE_TYPE::GrowthApproachContent, GetTransform());
    if (!row) continue;
    // The kind is the position in the list, so inserting, moving or omitting a row changes the
    // kinds of those after it. A row that could not be created still uses up its position.
    row->SetParams(list[i], button, growthType, static_cast<GrowthKind>(static_cast<int32_t>(i)));
    _rows.emplace_back(row);
  }
}

// Rebuilds for the growth type of the last decided row, with counts read anew from the user data.
// Clear comes first so that rows do not double.
void GrowthApproachSelector::UpdatePanelList() {
  Clear();
  DetailViewPanel* detail = Detail();
  SetParams(detail ? detail->currentContent() : nullptr, _selectedGrowthType);
}

void GrowthApproachSelector::OnDecided(GrowthType growthType, GrowthKind growthKind, const GrowthApproachData& data) {
  // Both are set before the callback runs, because the panel it opens may read the selected type
  // at once, as GrowingItemSelector does.
  _selectedGrowthType = growthType;
  _selectedGrowthKind = growthKind;
  if (data.onDecided) data.onDecided(data);
}

void GrowthApproachSelector::OnClickCloseButton() {
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->OnPressBack();
}

// Leaves out empty references, so an index here can differ from the row's GrowthKind.
std::vector<GrowthApproachContent*> GrowthApproachSelector::rows() const {
  std::vector<GrowthApproachContent*> result;
  for (const auto& row : _rows)
    if (row) result.push_back(row.Get());
  return result;
}

ENGINE_REGISTER_TYPE(GrowthApproachContent);
ENGINE_REGISTER_TYPE(GrowthApproachSelector);
ENGINE_REGISTER_EVENT_METHOD(GrowthApproachContent, OnClickDecideButton);
ENGINE_REGISTER_EVENT_METHOD(GrowthApproachSelector, OnClickCloseButton);

}  // namespace OutGame::CoreAssets
