/*
 * Runs the base-camp hub: it builds the scene's template in code, leads the player through the
 * opening steps and sends button presses to panels or other scenes. RegisterScene has to run
 * before the scene is loaded. OnInitialize then connects the buttons and the router, and
 * StartAsync reports the scene ready, shows the pop-ups in order and at last opens the hub to
 * touches. Leaving goes through ToNextScene, which fades the canvas before the scene change.
 * Routines and callbacks carry a Ref to the scene and test it after waits, as the scene can be
 * gone by then.
 */
#include "outgame/basecamp/SceneBaseCamp.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/GameDefine.h"
#include "app/IHelpDialogManager.h"
#include "app/IMainCamera.h"
#include "app/ISceneChangeState.h"
#include "app/InputStateHolder.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/sound/SoundUtility.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/detail/SceneObjectImpl.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/lists/APIResponseCache.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/basecamp/BaseCampPopups.h"
#include "outgame/basecamp/CharacterTalkEventController.h"
#include "outgame/basecamp/CharacterTalkPanel.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "outgame/lobby/BadgeIcon.h"
#include "outgame/lobby/BadgeIconManager.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/OutOfWindow.h"
#include "ui/QoWindow.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/UICollider.h"

namespace OutGame {
namespace {

using Lists = Ostrel::Network::Lists::APIResponseCache;
using Ostrel::Network::Lists::ApiKind;

// List types of the common list screen.
constexpr int kFriendList = 0;
constexpr int kPresentBox = 1;
constexpr int kAchievement = 2;
constexpr int kItemList = 3;
// Shop types of the shop panel.
constexpr int kShopCoin = 2;
constexpr int kShopExchangeAll = 3;

using Handler = void (SceneBaseCamp::*)();
// Ties a button's object name to the member function its click runs.
struct ButtonBinding {
  const char* name;
  Handler handler;
};
// Read twice: BuildTemplate creates one object per name, and OnInitialize looks the same names up
// to attach the handlers. A new entry therefore needs no other wiring.
constexpr ButtonBinding kButtons[] = {
    {"Mission", &SceneBaseCamp::OnClickMission},       {"Order", &SceneBaseCamp::OnClickOrder},
    {"ItemList", &SceneBaseCamp::OnClickItemList},     {"Information", &SceneBaseCamp::OnClickInformation},
    {"Present", &SceneBaseCamp::OnClickPresent},       {"Achievement", &SceneBaseCamp::OnClickAchievment},
    {"FriendList", &SceneBaseCamp::OnClickFriendList}, {"Shop", &SceneBaseCamp::OnClickShop},
    {"Exchange", &SceneBaseCamp::OnClickExchange},     {"OtherMenu", &SceneBaseCamp::OnClickOtherMenu},
    {"Favorite", &SceneBaseCamp::OnClickFavoriteMenu},
};

// Bundles the manifest does not list are never asked for: with no manifest (a first start
// before the download) a load would only wait for an error.
bool IsListed(const std::string& bundle) {
  engine::AssetBundleManifest* manifest = AssetBundles::AssetBundleManager::AssetBundleManifestObject();
  if (!manifest) return false;
  // The manifest is searched with the formal name, so the short name has to be converted first;
  // the comparison is exact.
  const std::string formal = AssetBundles::AssetBundleManager::GetFormalAssetBundleName(bundle);
  for (const std::string& name : manifest->GetAllAssetBundles())
    if (name == formal) return true;
  return false;
}

// A background row's bound; nothing for a text that is not a date.
std::optional<platform::DateTime> Bound(const std::string& text) {
  // A parse failure comes back as the default date, recognised here by its zero ticks.
  const platform::DateTime parsed = app::TimeManager::TryParseOrDefault(text);
  if (parsed.Ticks() == 0) return std::nullopt;
  return parsed;
}

// Null when the record store does not exist yet, so callers have to test the result.
data::record::BadgeRecord* Badges() {
  if (!data::record::RecordBanker::IsExist()) return nullptr;
  return data::record::RecordBanker::Instance()->badgeRecord();
}

void RefreshAllBadges() {
  if (BadgeIconManager::IsExist()) BadgeIconManager::Instance()->RefreshAll();
}

// The talking character: its builder and controller, the talk panel and the touch catcher that
// holds the hub's buttons while a talk locks the screen.
void BuildTalk(engine::SceneObject& root, engine::RectTransform* canvas) {
  engine::SceneObject* talkObject = engine::SceneObject::CreateTemplate("CharacterTalk", &root);
  auto* create = talkObject->AddComponent<OutGameCharacterCreate>();
  auto* talk = talkObject->AddComponent<CharacterTalkEventController>();
  // The controller starts switched off; adding it to the template must not set a talk going.
  talk->SetEnabled(false);
  engine::RectTransform* panelRect = engine::RectTransform::Create("TalkPanel", canvas);
  panelRect->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  auto* panel = panelRect->GetSceneObject()->AddComponent<CharacterTalkPanel>();
  engine::RectTransform* textRect = engine::RectTransform::Create("Text", panelRect);
  panel->_Text = textRect->GetSceneObject()->AddComponent<engine::Text>();
  engine::RectTransform* block = engine::RectTransform::Create("BlockPanel", canvas);
  auto* catcher = block->GetSceneObject()->AddComponent<BaseSystem::UI::UICollider>();
  // Inactive at first, or it would catch touches meant for the buttons before any talk has begun.
  block->GetSceneObject()->SetActive(false);
  talk->_TalkCtrl = panel;
  talk->_BlockPanel = catcher;
  talk->_CHARA_CREATE = create;
}

// Creates the object tree that the scene later searches by path: the handlers are found under
// Canvas as "Buttons/" plus the name. The background renderer gets no material here; OnInitialize
// supplies one.
void BuildTemplate(engine::SceneObject& root) {
  auto* scene = root.AddComponent<SceneBaseCamp>();
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root.GetTransform());
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  auto* group = canvas->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* buttons = engine::RectTransform::Create("Buttons", canvas);
  for (const ButtonBinding& b : kButtons) {
    engine::RectTransform* rect = engine::RectTransform::Create(b.name, buttons);
    rect->GetSceneObject()->AddComponent<engine::Button>();
  }
  engine::SceneObject* bg = engine::SceneObject::CreateTemplate("Background", &root);
  auto* renderer = bg->AddComponent<engine::MeshRenderer>();
  scene->SetReferences(canvas, group, renderer);
  AddBaseCampPopups(root, canvas);
  BuildTalk(root, canvas);
}

}  // namespace

void SceneBaseCamp::SetReferences(engine::Transform* canvas, engine::CanvasGroup* group, engine::MeshRenderer* background) {
  _CANVAS = canvas;
  _CANVAS_GROUP = group;
  _BG_IND = background;
}

// Registers the template and a loader for the scene name. Loading the scene makes a copy of the
// template and gives it the template's own name; when the template cannot be found the loader adds
// nothing.
void SceneBaseCamp::RegisterScene() {
  engine::Templates::Register(TEMPLATE_NAME, &BuildTemplate);
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    if (engine::SceneObject* original = engine::Templates::Get(TEMPLATE_NAME)) {
      engine::SceneObject* made = engine::Instantiate(original);
      made->SetName(TEMPLATE_NAME);
    }
  });
}

// Thresholds are tested from the widest down, so the order matters. An aspect exactly on a
// threshold takes that threshold's view, and whatever falls below both gets view4x3.
int32_t SceneBaseCamp::FieldOfViewFor(float aspect) const {
  if (aspect >= asp2x1) return view2x1;
  if (aspect >= asp4x3) return view16x9;
  return view4x3;
}

void SceneBaseCamp::OnInitialize() {
  SceneOutGameBase::OnInitialize();
  // ShowBackground needs a material to put its texture on. One is made just when the renderer has
  // none; the scene owns it and the renderer holds a plain pointer.
  if (_BG_IND && !_BG_IND->SharedMaterial()) {
    _backgroundMaterial = std::make_unique<engine::Material>();
    _BG_IND->SetSharedMaterial(_backgroundMaterial.get());
  }
  if (_CANVAS) {
    engine::Ref<SceneBaseCamp> self(this);
    for (const ButtonBinding& b : kButtons) {
      // A template without one of the buttons is accepted: that entry is skipped and the others
      // still get their handlers.
      engine::Transform* found = _CANVAS->Find(std::string("Buttons/") + b.name);
      auto* button = found ? found->GetSceneObject()->GetComponent<engine::Button>() : nullptr;
      if (!button) continue;
      const Handler handler = b.handler;
      button->onClick().AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
    }
  }
  engine::Ref<SceneBaseCamp> self(this);
  // Lets main-menu presses made elsewhere reach this scene. The handler returns false once the
  // scene is gone, and true when it has passed the press on.
  LobbyRouter::Instance().baseCampMainMenu.Set(
      [self](const std::string& sceneName) {
        if (!self) return false;
        self->OnClickMainMenuButton(sceneName);
        return true;
      },
      this);
}

void SceneBaseCamp::OnFinalize() {
  // Uses the same owner pointer that was given to Set in OnInitialize.
  LobbyRouter::Instance().baseCampMainMenu.Clear(this);
  SceneOutGameBase::OnFinalize();
}

void SceneBaseCamp::SetCamera() {
  const int height = engine::Screen::Height();
  // A window without height would make the division below meaningless, so the camera keeps its
  // current view.
  if (height <= 0) return;
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
  app::IMainCamera* cameras = app::ServiceSlot<app::IMainCamera>::Get();
  engine::SceneObject* main = cameras ? cameras->mainCamera() : nullptr;
  engine::Camera* camera = main ? main->GetComponent<engine::Camera>() : nullptr;
  if (camera) camera->SetFieldOfView(static_cast<float>(FieldOfViewFor(aspect)));
}

// Returns the first row, in the table's iteration order, whose period contains the given time.
// Both ends are inclusive. A row with an unreadable begin or end never matches, and overlapping
// rows are settled by that order.
std::optional<int32_t> SceneBaseCamp::BackgroundIdAt(const platform::DateTime& now) {
  auto rows = Master::MasterData::BaseBackgrounds();
  if (!rows) return std::nullopt;
  for (const auto& [key, row] : *rows) {
    if (!row) continue;
    const auto begin = Bound(row->begin_at);
    const auto end = Bound(row->end_at);
    if (begin && end && *begin <= now && *end >= now) return row->id;
  }
  return std::nullopt;
}

void SceneBaseCamp::ShowBackground() {
  const std::optional<int32_t> id = BackgroundIdAt(app::TimeManager::Now());
  // Without a current row or a listed bundle the background stays as it is.
  if (!id || !IsListed(BACKGROUND_BUNDLE)) return;
  // The callback holds the renderer and not the scene, since the renderer is what it needs to find
  // alive.
  engine::Ref<engine::MeshRenderer> target = _BG_IND;
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Texture>(
      BACKGROUND_BUNDLE, "bg_tex_" + std::to_string(*id), [target](engine::Texture* texture) {
        if (texture && target)
          if (engine::Material* material = target->GetMaterial()) material->SetMainTexture(texture);
        // Given back whether or not a texture arrived or the renderer still exists, so the load
        // leaves no reference behind.
        AssetBundles::AssetBundleManager::UnloadAssetBundle(BACKGROUND_BUNDLE, true);
      });
}

// Either fetches the shop and badge lists anew or just redraws the badges from what is there. A
// fetch is due when no earlier time is known or when more than _API_CAST_SPAN seconds have passed;
// at exactly that span it is not yet due.
void SceneBaseCamp::RefreshListsOrBadges() {
  const platform::DateTime now = app::TimeManager::Now();
  data::record::BadgeRecord* record = Badges();
  const auto& last = record ? record->lastCastApiTime() : std::optional<platform::DateTime>();
  const bool due = !last || now > last->AddSeconds(_API_CAST_SPAN);
  if (!due || !Lists::IsExist()) {
    RefreshAllBadges();
    return;
  }
  // Stamped before the requests go out, so returning to the hub soon afterwards does not ask the
  // server again, even if this fetch fails.
  if (record) record->UpdateLastCastApiTime(now);
  Lists* lists = Lists::Instance();
  lists->Request(ApiKind::CoinShopList);
  lists->Request(ApiKind::ExchangeShopList);
  lists->Request(ApiKind::BadgeList);
  engine::Ref<SceneBaseCamp> self(this);
  // The three kinds are requested first and sent with one Refresh. The badges are redrawn later,
  // in RefreshBadges.
  lists->Refresh([self] {
    if (self) self->StartRoutine(self->RefreshBadges());
  });
}

// The header and the hub's own canvas are switched together, so neither takes touches while the
// other is closed.
void SceneBaseCamp::SetTouchable(bool touchable) {
  if (CommonHeader::IsExist())
    if (engine::CanvasGroup* header = CommonHeader::instance()->SelfCanvasGroup()) header->SetBlocksRaycasts(touchable);
  if (_CANVAS_GROUP) _CANVAS_GROUP->SetBlocksRaycasts(touchable);
}

engine::Routine SceneBaseCamp::StartAsync() {
  engine::Ref<SceneBaseCamp> self(this);
  SetCamera();
  // The component stays disabled through the whole opening and is enabled again in the last steps
  // below.
  SetEnabled(false);
  while (self && !isInitialized()) co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  if (IsListed(CHARACTER_COMMON_BUNDLE)) {
    auto load = AssetBundles::AssetBundleManager::LoadAllAssetsAsync(std::vector<std::string>{CHARACTER_COMMON_BUNDLE});
    while (load && !load->IsDone()) co_await engine::WaitForNextFrame{};
    // Comes before the test of self, so the bundle is given back even when the scene went during
    // the load.
    AssetBundles::AssetBundleManager::UnloadAssetBundle(CHARACTER_COMMON_BUNDLE, true);
    if (!self) co_return;
  }
  // Started but not waited for: the texture appears whenever its load ends.
  self->ShowBackground();
  Sound::SoundUtility::LoadBgmAsyncAndPlay(BGM_HUB);
  co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  // Empty means no answer yet, which differs from an answer of false. It is shared because the
  // callback can come after CastInformationList has returned, or after this routine has stopped.
  auto banners = std::make_shared<std::optional<bool>>();
  co_await self->CastInformationList([banners](bool ok) { *banners = ok; });
  while (self && !banners->has_value()) co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // Without banners the hub still opens: the scene changer waits for its ready report.
  if (!**banners) engine::Debug::LogWarning("base camp: the home banners could not be fetched");

  self->RefreshListsOrBadges();
  if (auto* talk = app::ServiceSlot<IBaseCampTalk>::Get()) talk->Initialize();
  // Touches are closed before Ready, since the hub becomes visible while its pop-ups are still to
  // come.
  self->SetTouchable(false);
  Ready();
  if (CommonHeader::IsExist()) {
    CommonHeader::instance()->SetBaseCampMode(true);
    CommonHeader::instance()->SetPlayerFace();
  }
  CommonStatusBar::FadeIn();
  // The fade opens the header to touches; the hub's pop-ups come first.
  self->SetTouchable(false);

  // A window opened meanwhile (a notice from a server reply) is closed first, so the hub's own
  // pop-ups and touches are not lost.
  while (self && BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist())
    co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  // The four pop-ups follow one another: first help, login bonus, information, second help. Each
  // is awaited before the next, and a service that is not registered is passed over.
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    co_await help->Show(static_cast<int>(GameDefine::DisplayID::BaseBefore), 0);
  if (!self) co_return;
  if (auto* bonus = app::ServiceSlot<ILoginBonusDisplay>::Get()) co_await bonus->Show(OutGameManager::dialogParent());
  if (!self) co_return;
  if (auto* info = app::ServiceSlot<IInformationDisplay>::Get()) co_await info->Show(OutGameManager::dialogParent());
  if (!self) co_return;
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    co_await help->Show(static_cast<int>(GameDefine::DisplayID::BaseAfter), 0);
  if (!self) co_return;

  if (CommonFooter::IsExist()) CommonFooter::instance()->SetFooterText(GameDefine::DisplayID::BaseAfter);
  // Opened again after the last pop-up but before the first talk, so the buttons do not wait for
  // that talk to finish.
  self->SetTouchable(true);
  if (auto* talk = app::ServiceSlot<IBaseCampTalk>::Get()) co_await talk->FirstTriggerChange(true);
  if (!self) co_return;

  // From here on a press that was taken is followed by a new one being allowed after timeSnap.
  self->StartRoutine(WatchInputReception(self));
  self->SetEnabled(true);
  self->_started = true;
}

// Re-arms the press flag. It idles while inputReception is true, and once TakeDebouncedPress has
// cleared it, waits timeSnap seconds and sets it again. The loop ends with the scene.
engine::Routine SceneBaseCamp::WatchInputReception(engine::Ref<SceneBaseCamp> self) {
  while (self) {
    while (self && self->inputReception) co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    co_await engine::WaitForSeconds{self->timeSnap};
    if (self) self->inputReception = true;
  }
}

engine::Routine SceneBaseCamp::CastInformationList(std::function<void(bool)> callback) {
  if (auto* banners = app::ServiceSlot<IBaseCampBanners>::Get()) {
    co_await banners->CastInformationList(std::move(callback));
    co_return;
  }
  // Without a banner service the answer is an immediate success; StartAsync waits for some answer
  // and would otherwise never go on.
  if (callback) callback(true);
}

// Waits until none of the three kinds is queued any more, then redraws the badges, so they do not
// show counts from the old lists. It also goes on when the list cache disappears.
engine::Routine SceneBaseCamp::RefreshBadges() {
  engine::Ref<SceneBaseCamp> self(this);
  const std::vector<ApiKind> kinds{ApiKind::ExchangeShopList, ApiKind::CoinShopList, ApiKind::BadgeList};
  while (self && Lists::IsExist() && Lists::Instance()->isRequestQueued(kinds)) co_await engine::WaitForNextFrame{};
  if (self) RefreshAllBadges();
}

void SceneBaseCamp::OnPressBack() {
  // Back is ignored until StartAsync has called Ready, so the opening cannot be left halfway.
  if (!isReady()) return;
  LobbyServices().ReturnToTitle();
}

void SceneBaseCamp::ToNextScene(const std::string& sceneName) {
  // The talk is ended before the fade begins, so it does not run on while the hub disappears.
  if (auto* talk = app::ServiceSlot<IBaseCampTalk>::Get()) talk->EndCharacterTalk();
  StartRoutine(ToNextSceneRoutine(engine::Ref<SceneBaseCamp>(this), sceneName));
}

// Fades the hub out and asks for the next scene in the same pass in which the fade reaches its
// end. If the hub goes earlier, the loop stops and no scene change is requested.
engine::Routine SceneBaseCamp::ToNextSceneRoutine(engine::Ref<SceneBaseCamp> self, std::string sceneName) {
  // Held by the routine, so the block goes with it even when the scene goes first.
  app::InputStateHolder block(app::InputStateHolder::State::Disable);
  float elapsed = 0;
  while (self) {
    elapsed += engine::Time::DeltaTime();
    // Falls in a straight line from 1 to 0: after half of LEAVE_FADE_TIME the alpha is 0.5. The
    // clamp keeps a long last frame from taking it below 0.
    if (self->_CANVAS_GROUP) self->_CANVAS_GROUP->SetAlpha(1.0F - std::clamp(elapsed / LEAVE_FADE_TIME, 0.0F, 1.0F));
    if (elapsed >= LEAVE_FADE_TIME) {
      if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) changer->ChangeScene(sceneName, 1.0F, false);
      break;
    }
    co_await engine::WaitForNextFrame{};
  }
  block.Dispose();
}

// Grants one press and refuses others until WatchInputReception sets the flag again. The flag is
// shared, so a press on the shop also holds back the exchange, the other menu and the favourites
// for that time.
bool SceneBaseCamp::TakeDebouncedPress() {
  if (!inputReception) return false;
  inputReception = false;
  return true;
}

// Differs from OnClickOrder in the router's order flag. The router keeps the choice across the
// scene change, so it is set before ToNextScene.
void SceneBaseCamp::OnClickMission() {
  LobbyRouter& router = LobbyRouter::Instance();
  router.JumpToMissionSelect(0);
  router.SetMissionIsOrder(false);
  ToNextScene("SceneMission");
  Sound::SoundUtility::LoadBgmAsyncAndPlay(BGM_MISSION);
}

void SceneBaseCamp::OnClickOrder() {
  LobbyRouter& router = LobbyRouter::Instance();
  router.JumpToMissionSelect(0);
  router.SetMissionIsOrder(true);
  // The order list is requested while the hub is still fading, ahead of the scene that shows it.
  router.RefreshOrderList();
  ToNextScene("SceneMission");
  Sound::SoundUtility::LoadBgmAsyncAndPlay(BGM_MISSION);
}

// Shared by the item, present, achievement and friend buttons, which differ just in the list type.
// Nothing opens when the router returns no window.
void SceneBaseCamp::OpenCommonList(int listType) {
  if (BaseSystem::UI::QoWindow* window = LobbyRouter::Instance().CreateCommonListPanel(OutGameManager::dialogParent(), listType))
    window->Open();
}

void SceneBaseCamp::OnClickItemList() { OpenCommonList(kItemList); }
void SceneBaseCamp::OnClickPresent() { OpenCommonList(kPresentBox); }
void SceneBaseCamp::OnClickAchievment() { OpenCommonList(kAchievement); }
void SceneBaseCamp::OnClickFriendList() { OpenCommonList(kFriendList); }
void SceneBaseCamp::OnClickInformation() { LobbyRouter::Instance().openMainInfoDialog(OutGameManager::dialogParent()); }

// Opens the shop panel and notes the visit. shopType chooses the panel's contents, while coinShop
// chooses which time and which badge are updated, so callers must pass a matching pair.
void SceneBaseCamp::OpenShop(int shopType, bool coinShop) {
  auto* panel = OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(TEMPLATE_TYPE::ShopMainPanel,
                                                                              OutGameManager::dialogParent());
  if (panel) LobbyRouter::Instance().InitShopMenu(panel, shopType, 0);
  if (data::record::BadgeRecord* record = Badges()) {
    const platform::DateTime now = app::TimeManager::Now();
    if (coinShop)
      record->UpdateCoinShopTime(now);
    else
      record->UpdateExchangeShopTime(now);
    // Instance can be used without a test here: Badges returns a record just when the store
    // exists.
    data::record::RecordBanker::Instance()->Save(record);
  }
  // Refreshed after the new visit time is in the record, and limited to the badge of the shop just
  // opened.
  if (BadgeIconManager::IsExist())
    BadgeIconManager::Instance()->Refresh(coinShop ? BadgeIcon::BadgeKind::CoinShop : BadgeIcon::BadgeKind::ExchangeShop);
}

void SceneBaseCamp::OnClickShop() {
  if (TakeDebouncedPress()) OpenShop(kShopCoin, true);
}

void SceneBaseCamp::OnClickExchange() {
  if (TakeDebouncedPress()) OpenShop(kShopExchangeAll, false);
}

void SceneBaseCamp::OnClickOtherMenu() {
  if (!TakeDebouncedPress()) return;
  engine::Ref<SceneBaseCamp> self(this);
  // The dialog reports its choice through this callback. An empty name leaves the hub where it is;
  // any other starts the usual fade and scene change.
  OtherMenuDialog* dialog = OtherMenuDialog::Create(OutGameManager::dialogParent(), [self](const std::string& sceneName) {
    if (self && !sceneName.empty()) self->ToNextScene(sceneName);
  });
  if (dialog) dialog->Open();
}

void SceneBaseCamp::OnClickFavoriteMenu() {
  // Tested before the panel is created, so quick repeated taps do not stack several selectors on
  // top of each other.
  if (!TakeDebouncedPress()) return;
  OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(TEMPLATE_TYPE::FavoriteSelectorKpScroll,
                                                                OutGameManager::dialogParent());
}

ENGINE_REGISTER_TYPE(SceneBaseCamp);

}  // namespace OutGame
