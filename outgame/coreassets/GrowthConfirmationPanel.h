#pragma once
// The last step of every growth: what will be spent (fc, items, materials or fed weapons), a
// warning when valuable weapons would be fed, the predicted changes, and the decide button
// that starts the growth.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/GrowthChangesInfo.h"
#include "outgame/coreassets/GrowthConsumptionMaterial.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/FadeInPanel.h"

namespace OutGame::CoreAssets {

class GrowthConfirmationPanel : public BaseSystem::UI::FadeInPanel, public IGrowthConfirmationPanel {
 public:
  using Materials = std::array<GrowthConsumptionMaterial::Data, 4>;
  using Contents = std::vector<std::shared_ptr<CoreAssetContent>>;

  // --- IGrowthConfirmationPanel -------------------------------------------------------------------
  void Clear() override;
  // The approach-row form: rows that lead straight here.
  void SetParams(const GrowthApproachData& data) override;
  int32_t growthItemID() const override { return _growthItemID; }
  GrowthChangesInfo* changesInfo() const override { return _CHANGES.Get(); }

  // The fc form, from the console in fc mode.
  void SetParams(int32_t cost, int32_t produceExp);
  // The buddy-item form, from the console in item mode.
  void SetParams(int32_t num, int32_t produceExp, const std::string& text);
  // The feeding form, from the material selector.
  void SetParams(const Contents& contents, bool isModification);
  // The materials form and the item form.
  void SetParams(const std::optional<Materials>& items, const std::string& text, bool isEnough);
  void SetParams(const GrowthApproachData& data, int32_t num, const std::string& text);

  void OnClickDecide();
  void OnClickCancel();

  std::optional<Materials> GetConsumptionMaterialData(bool& isEnough) const;
  void SetChangesEvolutionLevel();
  void SetChangesForEnhancement(int32_t addExp, int32_t rate);
  void SetChangesSkillLevel();

  // Whether feeding `fed` to the target is worth a warning.
  static bool IsValuable(const CoreAssetContent& fed, const CoreAssetContent& target, bool isModification);
  // The summed passive-skill rate of the fed weapons, in ten-thousandths, at most 10,000.
  static int32_t PassiveRate(const CoreAssetContent& target, const Contents& contents);
  static int32_t SumExp(const Contents& contents);

  engine::Selectable* okButton() const { return _OK_BUTTON.Get(); }
  engine::Text* text() const { return _TEXT.Get(); }
  engine::Text* alertText() const { return _ALERT_TEXT.Get(); }
  engine::Text* soulbrandAlertText() const { return _SOULBRAND_ALERT_TEXT.Get(); }
  engine::Text* decisionText() const { return _DECISION_TEXT.Get(); }
  engine::Transform* materialsRoot() const { return _MATERIALS_ROOT.Get(); }
  engine::Text* cost() const { return _COST.Get(); }
  engine::Text* costTitle() const { return _COST_TITLE.Get(); }
  engine::Text* balance() const { return _BALANCE.Get(); }
  engine::Text* balanceTitle() const { return _BALANCE_TITLE.Get(); }
  engine::SceneObject* materialsPanel() const { return _MATERIALS_PANEL.Get(); }
  engine::SceneObject* fcPanel() const { return _FC_PANEL.Get(); }
  // The consumed-material rows made since the last Clear.
  std::vector<GrowthConsumptionMaterial*> materialRows() const;

  static void DescribeFields(auto& f) {
    using P = GrowthConfirmationPanel;
    FadeInPanel::DescribeFields(f);
    f.Field("_OK_BUTTON", &P::_OK_BUTTON);
    f.Field("_TEXT", &P::_TEXT);
    f.Field("_ALERT_TEXT", &P::_ALERT_TEXT);
    f.Field("_SOULBRAND_ALERT_TEXT", &P::_SOULBRAND_ALERT_TEXT);
    f.Field("_DECISION_TEXT", &P::_DECISION_TEXT);
    f.Field("_MATERIALS_ROOT", &P::_MATERIALS_ROOT);
    f.Field("_COST", &P::_COST);
    f.Field("_COST_TITLE", &P::_COST_TITLE);
    f.Field("_BALANCE", &P::_BALANCE);
    f.Field("_BALANCE_TITLE", &P::_BALANCE_TITLE);
    f.Field("_MATERIALS_PANEL", &P::_MATERIALS_PANEL);
    f.Field("_FC_PANEL", &P::_FC_PANEL);
    f.Field("_CHANGES", &P::_CHANGES);
    f.Field("_DECIDE_BUTTON", &P::_DECIDE_BUTTON);
    f.Field("_CANCEL_BUTTON", &P::_CANCEL_BUTTON);
  }

 private:
  void Areas(bool materials, bool alert, bool soulbrandAlert, bool fcBox);
  void Decision(const char* label);
  GrowthConsumptionMaterial* AddMaterialRow();
  std::shared_ptr<CoreAssetContent> CurrentTarget() const;

  engine::Ref<engine::Selectable> _OK_BUTTON, _DECIDE_BUTTON, _CANCEL_BUTTON;
  engine::Ref<engine::Text> _TEXT, _ALERT_TEXT, _SOULBRAND_ALERT_TEXT, _DECISION_TEXT;
  engine::Ref<engine::Transform> _MATERIALS_ROOT;
  engine::Ref<engine::Text> _COST, _COST_TITLE, _BALANCE, _BALANCE_TITLE;
  engine::Ref<engine::SceneObject> _MATERIALS_PANEL, _FC_PANEL;
  engine::Ref<GrowthChangesInfo> _CHANGES;
  std::shared_ptr<CoreAssetContent> _target;
  std::optional<Contents> _consumptionContents;
  int32_t _growthItemID = 0;
  int32_t _fc = 0;
  int32_t _numItems = 0;
  int32_t _produceExp = 0;
  std::vector<engine::Ref<GrowthConsumptionMaterial>> _materialRows;
};

}  // namespace OutGame::CoreAssets
