/*
 * Holds the widgets of one shown entry and the growth panels opened from it. The widgets arrive
 * through the described fields or through SetReferences, and need to be in place before
 * SetCurrentContent, which fills just those that are set. Growth panels start out empty and are
 * made when first opened. Each Open method has a matching Close that restores what lay beneath,
 * and OnPressBack picks the right Close, so new growth panels have to be added to both.
 */
#pragma once
// The detail mode of the core-asset screen: one entry with its main visual, information
// panels, profile texts and growth buttons; hosts the growth panels in a fixed stacking order
// that back unwinds, and steps through the icon list by arrows and flicks.
#include <array>
#include <memory>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/SlidePanel.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace BaseSystem::UI {
class FadeInPanel;
class QoWindow;
class SinkButton;
}  // namespace BaseSystem::UI
namespace BaseSystem::CustomEvents {
class FlickEventData;
}

namespace OutGame::CoreAssets {

class MainVisualPanel;
class BasicInfoPanel;
class StatusPanel;
class AbilityPanel;

// Shares the entry with whoever set it, and reaches widgets and growth panels through Refs that
// are tested before use.
class DetailViewPanel : public BaseSystem::UI::SlidePanel {
 public:
  // Played when a step really changes the entry, not on each press.
  static constexpr const char* SE_STEP = "SE_SYS_SM_BANNER";

  void SetCurrentContent(std::shared_ptr<CoreAssetContent> content);
  void UpdateCurrentContent();
  const std::shared_ptr<CoreAssetContent>& currentContent() const { return _currentContent; }

  // The four click handlers differ just in the growth type. The unused parameter gives them the
  // signature SetButton binds, and its default lets code call them directly.
  void OnClickEnhancement(engine::Object* = nullptr) { OpenGrowthApproachSelector(GrowthType::Enhancement); }
  void OnClickModification(engine::Object* = nullptr) { OpenGrowthApproachSelector(GrowthType::Modification); }
  void OnClickAmplification(engine::Object* = nullptr) { OpenGrowthApproachSelector(GrowthType::Amplification); }
  void OnClickAwakening(engine::Object* = nullptr) { OpenGrowthApproachSelector(GrowthType::Awakening); }

  void OpenGrowthApproachSelector(GrowthType growthType);
  void OpenEnhancementConsole(const GrowthApproachData& row);
  void OpenGrowingItemSelector(const GrowthApproachData& row);
  void OpenGrowthConfirmationPanel(const GrowthApproachData& row);
  // Opens the panel without a row and returns its window for the caller to work with; null if it
  // could not be made.
  BaseSystem::UI::QoWindow* OpenGrowthConfirmationPanel();
  BaseSystem::UI::QoWindow* OpenGrowthResultPanel();

  void CloseGrowthApproachSelector();
  void CloseEnhancementConsole();
  void CloseGrowingItemSelector();
  void CloseGrowthConfirmationPanel();
  void CloseGrowthResultPanel();
  // True when no growth panel was open.
  bool OnPressBack();

  // `add` is the offset in the icon list: 1 for the next entry, -1 for the previous one.
  void OnPressNext(int add);
  void OnFlick(const BaseSystem::CustomEvents::FlickEventData& eventData);
  // Steps without looking at the arrows; OnPressNext and OnFlick make that test before calling it.
  void SelectNextItem(int add);

  MainVisualPanel* mainVisualPanel() const { return _MAIN_VISUAL.Get(); }
  BaseSystem::UI::FadeInPanel* buttonsRoot() const { return _BUTTONS_ROOT.Get(); }
  // The index must be 0 to 2, and the result is null when that slot was not wired.
  BaseSystem::UI::SinkButton* button(int index) const { return _BUTTONS[static_cast<size_t>(index)].Get(); }
  engine::SceneObject* arrowButtons() const { return _ARROW_BUTTONS.Get(); }
  bool showArrowFlg() const { return _showArrowFlg; }
  engine::Text* nameText() const { return _NAME_TEXT.Get(); }
  engine::Text* flavorText() const { return _FLAVOR_TEXT.Get(); }
  // The window getters give null until the panel was made, and also if it carries no QoWindow.
  BaseSystem::UI::QoWindow* growthApproachSelector() const;
  BaseSystem::UI::QoWindow* growthConfirmationPanel() const;
  BaseSystem::UI::QoWindow* enhancementConsole() const;
  BaseSystem::UI::QoWindow* growingItemSelector() const;
  BaseSystem::UI::QoWindow* growthResultPanel() const;
  // The growth panels' own components; null until a panel was made.
  IGrowthApproachSelector* approachSelector() const;
  IEnhancementConsole* console() const;
  IGrowingItemSelector* itemSelector() const;
  IGrowthConfirmationPanel* confirmation() const;
  IGrowthResultPanel* resultPanel() const;

  // Plain pointers to widgets owned elsewhere; SetReferences copies them into Refs, so the struct
  // itself need not be kept.
  struct References {
    MainVisualPanel* mainVisual = nullptr;
    BasicInfoPanel* basicInfo = nullptr;
    StatusPanel* status = nullptr;
    AbilityPanel* ability = nullptr;
    BaseSystem::UI::FadeInPanel* buttonsRoot = nullptr;
    std::array<BaseSystem::UI::SinkButton*, 3> buttons{};
    engine::SceneObject* arrowButtons = nullptr;
    std::array<engine::Text*, 5> profileTexts{};  // name, birthday, height, voice, flavour
  };
  void SetReferences(const References& r);

  // Describes just the wired widgets. The entry, the growth panels and the arrow flag are run-time
  // state and are left out.
  static void DescribeFields(auto& f) {
    SlidePanel::DescribeFields(f);
    f.Field("_MAIN_VISUAL", &DetailViewPanel::_MAIN_VISUAL);
    f.Field("_BASIC_INFO_PANEL", &DetailViewPanel::_BASIC_INFO_PANEL);
    f.Field("_STATUS_PANEL", &DetailViewPanel::_STATUS_PANEL);
    f.Field("_ABILITY_PANEL", &DetailViewPanel::_ABILITY_PANEL);
    f.Field("_BUTTONS_ROOT", &DetailViewPanel::_BUTTONS_ROOT);
    f.Field("_BUTTONS", &DetailViewPanel::_BUTTONS);
    f.Field("_ARROW_BUTTONS", &DetailViewPanel::_ARROW_BUTTONS);
    f.Field("_NAME_TEXT", &DetailViewPanel::_NAME_TEXT);
    f.Field("_BIRTHDAY_TEXT", &DetailViewPanel::_BIRTHDAY_TEXT);
    f.Field("_HEIGHT_TEXT", &DetailViewPanel::_HEIGHT_TEXT);
    f.Field("_CV_TEXT", &DetailViewPanel::_CV_TEXT);
    f.Field("_FLAVOR_TEXT", &DetailViewPanel::_FLAVOR_TEXT);
  }

 protected:
  void OnClose() override;

 private:
  // The panel made from the template on first use (under `parent`), then kept.
  engine::SceneObject* PanelFor(engine::Ref<engine::SceneObject>& held, const char* templateName,
                                engine::Transform* parent, bool& created);
  static BaseSystem::UI::QoWindow* WindowOf(engine::SceneObject* panel);
  static bool IsOpen(engine::SceneObject* panel);
  static void OpenWindow(engine::SceneObject* panel);
  static void CloseWindow(engine::SceneObject* panel);
  // Switches the status, ability and button panels together; the main visual and the profile texts
  // are not touched.
  void ShowInformation(bool show);
  // `handler` may be null just when `shown` is false.
  void SetButton(int index, bool shown, bool tappable, const char* label, void (DetailViewPanel::*handler)(engine::Object*));

  engine::Ref<MainVisualPanel> _MAIN_VISUAL;
  engine::Ref<BasicInfoPanel> _BASIC_INFO_PANEL;
  engine::Ref<StatusPanel> _STATUS_PANEL;
  engine::Ref<AbilityPanel> _ABILITY_PANEL;
  engine::Ref<BaseSystem::UI::FadeInPanel> _BUTTONS_ROOT;
  // Starts with three empty slots, so indexes 0 to 2 are valid before anything is wired.
  engine::RefList<BaseSystem::UI::SinkButton> _BUTTONS = engine::RefList<BaseSystem::UI::SinkButton>(3);
  engine::Ref<engine::SceneObject> _ARROW_BUTTONS;
  engine::Ref<engine::Text> _NAME_TEXT, _BIRTHDAY_TEXT, _HEIGHT_TEXT, _CV_TEXT, _FLAVOR_TEXT;
  // UpdateCurrentContent rebuilds this object in place instead of replacing it.
  std::shared_ptr<CoreAssetContent> _currentContent;
  // Closing a growth panel leaves it held here for reuse, so being set does not mean being open;
  // IsOpen tells that.
  engine::Ref<engine::SceneObject> _growthApproachSelector;
  engine::Ref<engine::SceneObject> _growthConfirmationPanel;
  engine::Ref<engine::SceneObject> _enhancementConsole;
  engine::Ref<engine::SceneObject> _growingItemSelector;
  // Replaced with a new panel at each result, unlike the four above.
  engine::Ref<engine::SceneObject> _growthResultPanel;
  // What SelectNextItem compares the next entry with, to ignore a step that leads nowhere.
  std::shared_ptr<CoreAssetContent> _prevContent;
  // Whether the arrows may be shown at all, that is, whether more than one asset of the kind is
  // owned. They can be hidden for the moment while this is true.
  bool _showArrowFlg = false;
};

}  // namespace OutGame::CoreAssets
