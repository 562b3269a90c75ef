/*
 * Assembles the scenario stage in code and registers the scene that carries it. Build creates the
 * rectangles first, then the components on them, and last the links between the components, so
 * that each link has both its ends. The scene's factory prepares a canvas root, calls Build under
 * it and then adds the host component to the same root.
 */
#include "outgame/scenario/ScenarioStage.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/SceneScenario.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioBoard.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScript.h"
#include "outgame/scenario/ScenarioSpecialObjectManager.h"
#include "ui/SinkButton.h"

namespace OutGame {
namespace {

// Anchors at the parent's corners with a zero size delta make the rectangle equal to its parent at
// whatever size that has.
engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchorMin(engine::Vector2(0, 0));
  rect->SetAnchorMax(engine::Vector2(1, 1));
  rect->SetSizeDelta(engine::Vector2(0, 0));
  return rect;
}

BaseSystem::UI::SinkButton* Button(const char* name, engine::Transform* parent) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  return rect->GetSceneObject()->AddComponent<BaseSystem::UI::SinkButton>();
}

}  // namespace

ScenarioScriptManager* ScenarioStage::Build(engine::Transform* root) {
  engine::RectTransform* stage = Stretched("ScenarioStage", root);
  // The siblings are created from back to front: the fade board comes after the special objects it
  // covers and before the buttons.
  engine::RectTransform* back = Stretched("BlackBack", stage->GetTransform());
  engine::RectTransform* objects = Stretched("SpecialObjects", stage->GetTransform());
  engine::RectTransform* board = Stretched("FadeBoard", stage->GetTransform());
  engine::RectTransform* ui = Stretched("UIRoot", stage->GetTransform());

  auto* image = board->GetSceneObject()->AddComponent<engine::Image>();
  // Black with alpha 0, so the board hides nothing until its colour is changed.
  image->SetColor(engine::Color(0, 0, 0, 0));
  // A picture over the stage: it must not take the touches meant for what lies below it.
  image->SetRaycastTarget(false);
  auto* fade = board->GetSceneObject()->AddComponent<ScenarioBoard>();
  fade->SetImage(image);

  auto* specials = objects->GetSceneObject()->AddComponent<ScenarioSpecialObjectManager>();
  // The same transform the manager would fall back to, since the component sits on this object.
  specials->SetObjectRoot(objects->GetTransform());

  engine::SceneObject* host = stage->GetSceneObject();
  auto* audio = host->AddComponent<ScenarioAudio>();
  audio->SetBgmAssetPath(BGM_ASSET_PATH);
  audio->SetSoundAssetPath(SOUND_ASSET_PATH);
  audio->SetVoiceAssetPath(VOICE_ASSET_PATH);
  auto* script = host->AddComponent<ScenarioScript>();
  auto* manager = host->AddComponent<ScenarioScriptManager>();
  manager->SetTextAssetPath(ScenarioDefine::_SCENARIO_TEXT_PATH);
  manager->SetScenarioScript(script);
  // Taken from the root and not from the stage, so the root needs its rectangle before Build is
  // called.
  manager->SetCanvasTransform(root->GetSceneObject()->GetComponent<engine::RectTransform>());
  script->SetBoard(fade);
  // The script and its manager refer to each other, so both are created before either is linked.
  script->SetScriptManager(manager);
  script->SetAudio(audio);
  script->SetSpecialObjectManager(specials);
  script->SetBlackBack(back->GetTransform());
  script->SetUiRoot(ui->GetTransform());

  auto* skip = Button("SkipButton", ui->GetTransform());
  auto* log = Button("LogButton", ui->GetTransform());
  manager->SetSkipButton(skip);
  manager->SetLogButton(log);
  // The listener holds a checked reference, since the button may still fire after the manager is
  // gone.
  engine::Ref<ScenarioScriptManager> self(manager);
  skip->onAnimationDone().AddListener([self](engine::Object*) {
    if (self) self->OnClickSkipButton();
  });
  // Both buttons start hidden; the tutorial window, for one, shows them when it finishes.
  skip->GetSceneObject()->SetActive(false);
  log->GetSceneObject()->SetActive(false);
  return manager;
}

void ScenarioStage::RegisterScene() {
  // A repeated call returns here, so callers need not track whether the scene is registered.
  if (engine::SceneManager::IsRegistered(SceneScenario::SCENE_NAME)) return;
  engine::SceneManager::RegisterScene(SceneScenario::SCENE_NAME, [](engine::Scene&) {
    engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
    // Must come before Build, which reads this component from the root.
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    // The stage's buttons and the special objects' dialogs take touches.
    root->AddComponent<engine::GraphicRaycaster>();
    Build(root->GetTransform());
    auto* sceneHost = root->AddComponent<SceneScenario>();
    sceneHost->SetRootCanvas(canvas);
    sceneHost->SetCanvasScaler(scaler);
  });
}

}  // namespace OutGame
