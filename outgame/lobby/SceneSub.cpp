/*
 * Turns the process-wide sub-scene type into one panel and manages that panel until it is closed.
 * The type has to be set before the scene's start routine reads it; that routine waits for the
 * shared lobby start-up, builds the panel, reports ready and then opens it. List panels come from
 * the router and the others from templates, with the terms text filled in later by an asset load.
 * Back and disabling the scene both go through ClosePanel.
 */
#include "outgame/lobby/SceneSub.h"

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/World.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/ScrollTextPanel.h"
#include "ui/MappedText.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {
namespace {

// Static, so a type chosen in one scene is still there when this one starts. The default, restored
// on an engine reset, is a type that builds no panel.
SceneSub::SceneSubType& SceneTypeSlot() {
  static SceneSub::SceneSubType type = SceneSub::SceneSubType::FrinedList;
  static engine::ResetHookRegistration reset([] { type = SceneSub::SceneSubType::FrinedList; });
  return type;
}

// Without a text mapper the key itself becomes the visible text.
std::string TextOfKey(const std::string& key) {
  const BaseSystem::UI::ITextMapper* mapper = BaseSystem::UI::MappedText::engine();
  return mapper ? mapper->GetStringByKey(key) : key;
}

// The enum value is the index into the name table, so the two must keep the same order: Option is
// 1 and gives "OptionPanel", while Help (5) and Credit (6) both give "CommonWebViewPanel".
const char* TemplateOf(SceneSub::SceneSubType type) { return SceneSub::SceneTemplateName[static_cast<size_t>(type)]; }

}  // namespace

// Only the two web view types have entries. BuildPanel reads this map with at(), which throws for
// a missing key, so a new web view type needs an entry here and in the URL map.
const std::map<SceneSub::SceneSubType, std::string>& SceneSub::WEB_VIEW_TITLE() {
  static const std::map<SceneSubType, std::string> titles = {{SceneSubType::Help, "m_help_title"},
                                                             {SceneSubType::Credit, "m_credit_title"}};
  return titles;
}

const std::map<SceneSub::SceneSubType, std::string>& SceneSub::WEB_VIEW_URL() {
  static const std::map<SceneSubType, std::string> urls = {{SceneSubType::Help, ""}, {SceneSubType::Credit, ""}};
  return urls;
}

SceneSub::SceneSubType SceneSub::sceneType() { return SceneTypeSlot(); }
void SceneSub::SetSceneType(SceneSubType type) { SceneTypeSlot() = type; }

engine::Routine SceneSub::StartAsync() {
  engine::Ref<SceneSub> self(this);
  co_await SceneOutGameBase::StartAsync();
  // The scene may have been destroyed while the shared start-up was waiting.
  if (!self) co_return;
  _panel = BuildPanel(sceneType());
  // Reported even when no panel was built, so the scene changer is not left waiting for a type
  // without one.
  Ready();
  if (_panel) _panel->Open();
}

BaseSystem::UI::QoWindow* SceneSub::BuildPanel(SceneSubType type) {
  // Without a front canvas of its own, the scene puts the panel on the lobby manager's overlay
  // canvas.
  engine::Transform* parent = _frontCanvas ? _frontCanvas->GetSceneObject()->GetTransform() : OutGameManager::overlayCanvas();
  LobbyRouter& router = LobbyRouter::Instance();
  switch (type) {
    case SceneSubType::PresentBox: return router.createCommonListPanel(parent, LIST_PRESENT_BOX);
    case SceneSubType::Achievement: return router.createCommonListPanel(parent, LIST_ACHIEVEMENT);
    case SceneSubType::ItemList: return router.createCommonListPanel(parent, LIST_ITEM);
    case SceneSubType::Option:
    case SceneSubType::PurchaseHistory:
      return OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(TemplateOf(type), parent);
    case SceneSubType::TermsOfService: return BuildTermsOfService(parent);
    case SceneSubType::Help:
    case SceneSubType::Credit: {
      auto* panel = OutGameManager::InstantiateTemplate<CommonWebViewPanel>(TemplateOf(type), parent);
      if (panel) panel->Construct(TextOfKey(WEB_VIEW_TITLE().at(type)), WEB_VIEW_URL().at(type), false, false);
      return panel;
    }
    case SceneSubType::FrinedList: return nullptr;
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return nullptr;
}

// Returns the panel with its title set but possibly without its text, which the load callback
// fills in when the asset arrives.
BaseSystem::UI::QoWindow* SceneSub::BuildTermsOfService(engine::Transform* parent) {
  auto* panel = OutGameManager::InstantiateTemplate<ScrollTextPanel>(ScrollTextPanel::TEMPLATE_NAME, parent);
  if (!panel) return nullptr;
  if (engine::Text* title = panel->title()) title->SetText(TextOfKey(TERMS_TITLE_KEY));
  // The load can finish after the panel is gone, so the callback holds a checked reference instead
  // of the raw pointer.
  engine::Ref<ScrollTextPanel> shown(panel);
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::TextAsset>(
      TERMS_BUNDLE, TERMS_ASSET, [shown](engine::TextAsset* asset) {
        // The text is copied, so the reference the load took goes back at once, found or not.
        const bool found = asset != nullptr;
        const std::string content = found ? asset->Text() : std::string();
        AssetBundles::AssetBundleManager::UnloadAssetBundle(TERMS_BUNDLE, true);
        if (!shown || !found) return;
        if (engine::Text* text = shown->text()) text->SetText(content);
        // The text may come after the opening animation has scrolled to the start.
        if (engine::Scrollbar* bar = shown->scrollBar()) bar->SetValue(1.0F);
        shown->Open();
      });
  return panel;
}

void SceneSub::OnPressBack() {
  // A press that closed a panel is used up; only a press that found none open goes on to the base
  // behaviour.
  if (ClosePanel()) return;
  SceneOutGameBase::OnPressBack();
}

void SceneSub::OnDisable() { ClosePanel(); }

bool SceneSub::ClosePanel() {
  BaseSystem::UI::QoWindow* panel = _panel.Get();
  if (!panel || !panel->isOpen()) return false;
  panel->Close();
  // Forgotten as soon as Close is called, so another press during a closing animation already
  // counts as having no panel.
  _panel.Reset();
  return true;
}

ENGINE_REGISTER_TYPE(SceneSub);

}  // namespace OutGame
