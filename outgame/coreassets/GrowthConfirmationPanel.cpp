/*
 * Fills the confirmation screen for a growth in one of several forms, then starts the growth when
 * the player decides. A form reads the asset selected in the detail panel into _target, switches
 * the screen areas, writes the texts and passes the predicted values to _CHANGES, whose rows the
 * result panel later reads. The approach-row form picks between the materials form and the item
 * form, and the buddy-item form also ends in the item form. Material rows are appended, so Clear
 * must run before the panel is filled again or the old rows stay.
 */
#include "outgame/coreassets/GrowthConfirmationPanel.h"

#include <algorithm>

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "engine/ui/EventMethods.h"
#include "net/player/User.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Utility::NameUtility;

// Looked up afresh on each call and null when there is no scene, so callers must test the result.
DetailViewPanel* Detail() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  return scene ? scene->detailViewPanel() : nullptr;
}

IGrowthApproachSelector* Approach() {
  DetailViewPanel* detail = Detail();
  return detail ? detail->approachSelector() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(engine::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Switches the whole object that carries the text, not just its string.
void SetActive(engine::Text* text, bool on) {
  if (text) text->GetSceneObject()->SetActive(on);
}

}  // namespace

std::shared_ptr<CoreAssetContent> GrowthConfirmationPanel::CurrentTarget() const {
  DetailViewPanel* detail = Detail();
  return detail ? detail->currentContent() : nullptr;
}

// Sets all four areas in one call, so an area left on by an earlier form can't remain visible.
void GrowthConfirmationPanel::Areas(bool materials, bool alert, bool soulbrandAlert, bool fcBox) {
  SetActive(_MATERIALS_PANEL.Get(), materials);
  SetActive(_ALERT_TEXT.Get(), alert);
  SetActive(_SOULBRAND_ALERT_TEXT.Get(), soulbrandAlert);
  SetActive(_FC_PANEL.Get(), fcBox);
}

void GrowthConfirmationPanel::Decision(const char* label) { SetText(_DECISION_TEXT.Get(), ID2Text::ToText(label)); }

// Rows go under _MATERIALS_ROOT, or under the panel itself when that reference is unset. Returns
// null if no row could be made, and then nothing is recorded.
GrowthConsumptionMaterial* GrowthConfirmationPanel::AddMaterialRow() {
  engine::Transform* root = _MATERIALS_ROOT ? _MATERIALS_ROOT.Get() : GetTransform();
  auto* row = OutGameManager::InstantiateTemplate<GrowthConsumptionMaterial>(TEMPLATE_TYPE::GrowthConsumptionMaterial, root);
  if (row) _materialRows.emplace_back(row);
  return row;
}

std::vector<GrowthConsumptionMaterial*> GrowthConfirmationPanel::materialRows() const {
  std::vector<GrowthConsumptionMaterial*> rows;
  // A row object may have been destroyed since it was recorded; its reference then tests false and
  // is left out.
  for (const auto& row : _materialRows)
    if (row) rows.push_back(row.Get());
  return rows;
}

// Empties the change rows and the material list. _target and _growthItemID keep their values, so
// growthItemID() still answers after a Clear.
void GrowthConfirmationPanel::Clear() {
  if (_CHANGES) _CHANGES->Clear();
  // Destroys every child under the root, counting down so that a removal can't shift the index of
  // a child still to be visited.
  if (_MATERIALS_ROOT)
    for (int i = _MATERIALS_ROOT->ChildCount() - 1; i >= 0; --i) engine::Destroy(_MATERIALS_ROOT->GetChild(i)->GetSceneObject());
  _materialRows.clear();
}

// --- forms -------------------------------------------------------------------------------------

void GrowthConfirmationPanel::SetParams(const GrowthApproachData& data) {
  // Must be set before the switch, because GetConsumptionMaterialData prefers _target to the
  // current selection and would otherwise judge the previous asset.
  _target = CurrentTarget();
  IGrowthApproachSelector* approach = Approach();
  // The selector's present choice wins over the kind and type carried in the row; the row's values
  // serve only when there is no selector.
  const GrowthKind kind = approach ? approach->selectedGrowthKind() : data.growthKind;
  const GrowthType type = approach ? approach->selectedGrowthType() : data.growthType;
  Areas(true, true, false, false);
  const char* decision = "c__enhancement";
  switch (type) {
    case GrowthType::Modification: {
      bool enough = false;
      const auto items = GetConsumptionMaterialData(enough);
      SetParams(items, ID2Text::ToText(enough ? "m_cad_modification_material" : "m_cad_modification_material_can_not"), enough);
      // The materials form leaves the button alone, so it is enabled or disabled here from the
      // same result that chose the message.
      if (_OK_BUTTON) _OK_BUTTON->SetInteractable(enough);
      decision = "c__modification";
      break;
    }
    case GrowthType::Amplification: SetParams(data, 1, ID2Text::ToText("m_cad_amplification")); break;
    case GrowthType::Awakening:
      decision = "c__awakening";
      // A nonzero kind spends one growth item; kind zero spends the asset's evolution materials.
      if (static_cast<int32_t>(kind) != 0) {
        const std::string message = ID2Text::ToFormattedString(
            "m_cad_awakening_item", NameUtility::GetGrowItemName(data.itemID),
            NameUtility::GetCharacterName(_target ? _target->masterID() : 0));
        _growthItemID = data.itemID;
        SetParams(data, 1, message);
      } else {
        // Forgets the item of an earlier item form, so that growthItemID() doesn't report it for
        // an awakening by materials.
        _growthItemID = 0;
        bool enough = false;
        const auto items = GetConsumptionMaterialData(enough);
        const std::string message =
            enough ? ID2Text::ToFormattedString("m_cad_awakening_material", NameUtility::GetCharacterName(_target ? _target->masterID() : 0))
                   : ID2Text::ToText("m_cad_awakening_material_can_not");
        SetParams(items, message, enough);
        if (_OK_BUTTON) _OK_BUTTON->SetInteractable(enough);
      }
      break;
    default: break;
  }
  Decision(decision);
}

// The materials form. It shows the rows even when there are too few materials, but hides the alert
// text in that case. It doesn't set the button or the decide label; the approach-row form does
// both.
void GrowthConfirmationPanel::SetParams(const std::optional<Materials>& items, const std::string& text, bool isEnough) {
  _target = CurrentTarget();
  Areas(true, isEnough, false, false);
  _consumptionContents.reset();
  SetText(_TEXT.Get(), text);
  // Materials has four fixed slots, and a slot with no item or no consumption gets no row. With
  // consumptions 3, 5, 0 and 0 and nonzero ids in the first two, two rows appear. Absent items
  // give none.
  if (items)
    for (const GrowthConsumptionMaterial::Data& record : *items)
      if (record.itemID != 0 && record.consumption != 0)
        if (GrowthConsumptionMaterial* row = AddMaterialRow()) row->SetParams(record);
  SetChangesEvolutionLevel();
}

// The item form, also used for buddy items. A num of zero returns before anything is changed. The
// decide label is left to the caller.
void GrowthConfirmationPanel::SetParams(const GrowthApproachData& data, int32_t num, const std::string& text) {
  if (num == 0) return;
  _target = CurrentTarget();
  Areas(false, true, false, true);
  SetText(_COST.Get(), std::to_string(num));
  SetText(_COST_TITLE.Get(), ID2Text::ToText("c_consume"));
  // Shows what will remain after spending: 12 held and 5 spent gives 7. The subtraction is done in
  // 64 bits so that it can't overflow.
  SetText(_BALANCE.Get(), std::to_string(static_cast<int64_t>(data.posessions) - num));
  SetText(_BALANCE_TITLE.Get(), ID2Text::ToText("c_posessions"));
  _consumptionContents.reset();
  SetText(_TEXT.Get(), text);
  _growthItemID = data.itemID;
  if (_OK_BUTTON) _OK_BUTTON->SetInteractable(true);
  if (!_target) return;
  // Characters get a rank prediction. Buddies get a skill-level prediction, or an experience
  // prediction for enhancement. Other assets get no change rows from this form.
  if (_target->isCharacter()) {
    SetChangesEvolutionLevel();
  } else if (_target->isBuddy()) {
    IGrowthApproachSelector* approach = Approach();
    const bool enhancement = approach ? approach->selectedGrowthType() == GrowthType::Enhancement
                                      : data.growthType == GrowthType::Enhancement;
    if (!enhancement) SetChangesSkillLevel();
    else SetChangesForEnhancement(_produceExp, 0);
  }
}

// The fc form shows the player's fc balance after the cost, for example 1000 less 30 as 970, and
// predicts the experience gain with a passive rate of zero.
void GrowthConfirmationPanel::SetParams(int32_t cost, int32_t produceExp) {
  _target = CurrentTarget();
  _fc = cost;
  _produceExp = produceExp;
  Areas(false, false, false, true);
  SetText(_TEXT.Get(), ID2Text::ToText("m_cae_confirmation"));
  Decision("c_yes");
  SetText(_COST.Get(), std::to_string(cost));
  SetText(_COST_TITLE.Get(), ID2Text::ToText("m_cae_consumption_fc"));
  SetText(_BALANCE.Get(), std::to_string(static_cast<int64_t>(User::fc()) - cost));
  SetText(_BALANCE_TITLE.Get(), ID2Text::ToText("m_cae_balance"));
  if (_OK_BUTTON) _OK_BUTTON->SetInteractable(true);
  SetChangesForEnhancement(produceExp, 0);
}

void GrowthConfirmationPanel::SetParams(int32_t num, int32_t produceExp, const std::string& text) {
  // Has to be stored before the call below, which reads it for the experience prediction.
  _produceExp = produceExp;
  GrowthApproachData row;
  row.growthType = GrowthType::Enhancement;
  row.iconMotif = GameDefine::MotifIcon::EnhancementByItem;
  row.itemID = 1;
  row.posessions = User::buddyEnhancers();
  SetParams(row, num, text);
  // Set after the item form, which writes no label of its own.
  Decision("c__enhancement");
}

// Any experience, a grow level above 0 or a passive skill level above 1 counts in both modes.
// Enhancement also warns for rarity 3 and up and for a weapon with the target's own master id;
// modification ignores those two but warns for a weapon at its level limit. So a fresh low-rarity
// copy of the target warns in enhancement but not in modification, unless its limit is already
// reached.
bool GrowthConfirmationPanel::IsValuable(const CoreAssetContent& fed, const CoreAssetContent& target, bool isModification) {
  const auto& record = fed.soulbrand();
  if (!isModification && static_cast<int>(fed.rarity()) >= 3) return true;
  if (fed.exp() > 0) return true;
  if (isModification && fed.level() >= fed.levelLimit()) return true;
  if (record && record->grow_level > 0) return true;
  if (record && record->passive_skill_level > 1) return true;
  return !isModification && fed.masterID() == target.masterID();
}

int32_t GrowthConfirmationPanel::SumExp(const Contents& contents) {
  // Summed in 64 bits and then clamped: two weapons worth 1,500,000,000 each give 2,147,483,647
  // instead of wrapping to a negative number.
  int64_t sum = 0;
  for (const auto& fed : contents)
    if (fed && fed->soulbrand()) sum += fed->soulbrand()->level_up_material_exp;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

// Adds up the rate the target computes for each fed weapon. Rates of 4000, 3500 and 3000 make
// 10500, which is cut to 10000. A target without weapon data gives 0.
int32_t GrowthConfirmationPanel::PassiveRate(const CoreAssetContent& target, const Contents& contents) {
  if (!target.soulbrand()) return 0;
  int64_t rate = 0;
  for (const auto& fed : contents)
    if (fed && fed->soulbrand()) rate += target.soulbrand()->CalcPassiveSkillLevelUpRate(*fed->soulbrand());
  return static_cast<int32_t>(std::clamp<int64_t>(rate, 0, 10000));
}

void GrowthConfirmationPanel::SetParams(const Contents& contents, bool isModification) {
  _target = CurrentTarget();
  // Only weapons can be fed to, so for other targets the areas and texts stay as they were.
  if (!_target || !_target->isSoulbrand()) return;
  SetActive(_MATERIALS_PANEL.Get(), true);
  SetActive(_ALERT_TEXT.Get(), true);
  SetActive(_FC_PANEL.Get(), false);
  if (_OK_BUTTON) _OK_BUTTON->SetInteractable(true);
  _consumptionContents = contents;
  SetText(_TEXT.Get(), ID2Text::ToText(isModification ? "m_cam_confirmation" : "m_cai_confirmation"));
  bool valuable = false;
  for (const auto& fed : contents) {
    if (!fed) continue;
    if (GrowthConsumptionMaterial* row = AddMaterialRow()) row->SetParams(*fed);
    // One valuable weapon is enough for the warning; the loop still goes on, since each remaining
    // weapon needs its row.
    valuable = valuable || IsValuable(*fed, *_target, isModification);
  }
  SetActive(_SOULBRAND_ALERT_TEXT.Get(), valuable);
  if (isModification) {
    SetChangesEvolutionLevel();
    Decision("c__modification");
  } else {
    SetChangesForEnhancement(SumExp(contents), PassiveRate(*_target, contents));
    Decision("c_yes");
  }
}

// --- change rows ---------------------------------------------------------------------------------

std::optional<GrowthConfirmationPanel::Materials> GrowthConfirmationPanel::GetConsumptionMaterialData(bool& isEnough) const {
  std::optional<Materials> materials;
  const auto target = _target ? _target : CurrentTarget();
  isEnough = target && target->GetEvolutionMaterialsInfo(materials);
  return materials;
}

// Predicts one step up: a grow rank or grow level of 2 is shown going to 3. An asset that is
// neither a character nor a weapon passes 0.
void GrowthConfirmationPanel::SetChangesEvolutionLevel() {
  if (!_CHANGES || !_target) return;
  int32_t next = 0;
  if (_target->isCharacter() && _target->character()) next = _target->character()->grow_rank + 1;
  else if (_target->isSoulbrand() && _target->soulbrand()) next = _target->soulbrand()->grow_level + 1;
  _CHANGES->SetTarget(_target);
  _CHANGES->UpdateChangesEvolutionLevel(next);
}

void GrowthConfirmationPanel::SetChangesForEnhancement(int32_t addExp, int32_t rate) {
  if (!_CHANGES || !_target) return;
  _CHANGES->SetTarget(_target);
  _CHANGES->UpdateChangesLevelExp(addExp, false);
  int32_t level = 0, exp = 0;
  // A trial run to learn the level reached; HP, AP and DP are predicted only if it differs from
  // the present level.
  _target->SimulateAddExp(addExp, level, exp);
  if (level != _target->level()) _CHANGES->UpdateChangesHpApDp(addExp);
  const auto& weapon = _target->soulbrand();
  // The passive row needs a weapon whose master data names a first passive skill and whose grow
  // level is still below its limit.
  if (_target->isSoulbrand() && weapon && _target->masterSoulbrand() &&
      _target->masterSoulbrand()->mst_weapon_passive_skill_id1 != 0 && weapon->grow_level < weapon->grow_level_limit)
    _CHANGES->UpdateChangesPassiveSkillLevel(rate);
}

void GrowthConfirmationPanel::SetChangesSkillLevel() {
  if (!_CHANGES || !_target) return;
  // A buddy's skill level plus one, or 0 when there is no buddy data.
  const int32_t next = _target->isBuddy() && _target->buddy() ? _target->buddy()->skill_level + 1 : 0;
  _CHANGES->SetTarget(_target);
  _CHANGES->UpdateChangesSkillLevel(next);
}

// --- buttons -------------------------------------------------------------------------------------

void GrowthConfirmationPanel::OnClickDecide() {
  // The call's request is built inside Grow, before the selector's close clears its picks.
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->Grow();
  Close();
  if (DetailViewPanel* detail = Detail())
    if (BaseSystem::UI::QoWindow* selector = detail->growingItemSelector()) selector->Close();
}

// Cancelling takes the scene's ordinary back step, and no growth is started.
void GrowthConfirmationPanel::OnClickCancel() {
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->OnPressBack();
}

ENGINE_REGISTER_TYPE(GrowthConfirmationPanel);
ENGINE_REGISTER_EVENT_METHOD(GrowthConfirmationPanel, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(GrowthConfirmationPanel, OnClickCancel);

}  // namespace OutGame::CoreAssets
