// The core-asset scene as its built-in template lays it out: the two mode windows on one
// canvas, the tabs, the item selector with its lists and the sale console, the detail view
// with the main visual and its model camera, and the front layer.
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "outgame/coreassets/AbilityPanel.h"
#include "outgame/coreassets/BasicInfoPanel.h"
#include "outgame/coreassets/CoreAssetCharacterCameraControll.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/GrowthMotion.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/MainVisualPanel.h"
#include "outgame/coreassets/SaleConsole.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/coreassets/StatusPanel.h"
#include "outgame/coreassets/StoredWeaponList.h"
#include "ui/FadeInPanel.h"
#include "ui/QoIcon.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"
#include "ui/library/KpScroll.h"
#include "ui/SinkButton.h"
#include "ui/ToggleSwitch.h"

namespace OutGame::CoreAssets {

namespace {

using BaseSystem::UI::WindowState;

// Creates the object through its RectTransform, so whatever is built with Node can be laid out as
// interface from the start.
engine::SceneObject* Node(const char* name, engine::Transform* parent) {
  return engine::RectTransform::Create(name, parent)->GetSceneObject();
}

// Builds the common base of the screen's windows and panels. The initial state decides what is
// open first: the item selector starts Opened, the detail view and the sale console start Closed.
template <class Window>
Window* AddWindow(const char* name, engine::Transform* parent, WindowState initial) {
  engine::SceneObject* object = Node(name, parent);
  // Callers rely on this group being present: BuildSaleConsole and BuildTemplate fetch it again
  // with GetComponent and pass it on as a reference.
  object->AddComponent<engine::CanvasGroup>();
  auto* window = object->AddComponent<Window>();
  window->SetInitialState(initial);
  return window;
}

engine::Text* AddText(const char* name, engine::Transform* parent) { return Node(name, parent)->AddComponent<engine::Text>(); }

// The handler is bound by its name as a string, so it must also be listed with
// ENGINE_REGISTER_EVENT_METHOD at the end. The argument is stored with the listener, which lets
// two buttons share one handler, as the arrows do with -1 and 1.
engine::Button* AddButton(const char* name, engine::Transform* parent, engine::Object* target, const char* method,
                          nlohmann::json argument = nullptr) {
  engine::SceneObject* object = Node(name, parent);
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<engine::Button>();
  button->onClick().AddPersistentListener(target, method, std::move(argument));
  return button;
}

// Attaches no listener; callers that want one add it to onAnimationDone, which puts the action
// after the press animation instead of at the press.
BaseSystem::UI::SinkButton* AddSinkButton(const char* name, engine::Transform* parent) {
  engine::SceneObject* object = Node(name, parent);
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<BaseSystem::UI::SinkButton>();
  // StoredWeaponRowTemplate finds this child by the name "Label", so the name must not change on
  // its own.
  AddText("Label", object->GetTransform());
  return button;
}

void AddListFade(engine::SceneObject* list) { list->AddComponent<BaseSystem::UI::ScrollItemDelayInAnimation>(); }

// Everything of a list anchored and pivoted at its top-left corner, as the pooled scroll lays
// its lines out from there.
engine::RectTransform* TopLeft(const char* name, engine::Transform* parent, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchorMin(engine::Vector2(0, 1));
  rect->SetAnchorMax(engine::Vector2(0, 1));
  rect->SetPivot(engine::Vector2(0, 1));
  // With both anchors on the same point the size delta is the full size of the rectangle, not a
  // difference from its parent.
  rect->SetSizeDelta(size);
  return rect;
}

// Makes a row as a template object belonging to its list, for the pool to use as its pattern.
// CreateTemplate is given no parent transform, so the RectTransform is added by hand with the same
// top-left layout as TopLeft.
engine::SceneObject* RowTemplate(const char* name, engine::SceneObject* owner, engine::Vector2 size) {
  engine::SceneObject* row = engine::SceneObject::CreateTemplate(name, owner);
  auto* rect = row->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(engine::Vector2(0, 1));
  rect->SetAnchorMax(engine::Vector2(0, 1));
  rect->SetPivot(engine::Vector2(0, 1));
  rect->SetSizeDelta(size);
  row->AddComponent<engine::CanvasGroup>();
  return row;
}

// The pooled scroll under a list view: the touch filter, the scroll area moving the item
// group, and the rows filled through the view's refresh.
void AddScroll(BaseSystem::UI::ScrollView* view, engine::Vector2 field, engine::SceneObject* row, int columns) {
  // The nesting is Scroll, then TouchFilter and ScrollGroup side by side, then ItemGroup inside
  // ScrollGroup. They all start with the size of the visible field.
  engine::RectTransform* root = TopLeft("Scroll", view->GetTransform(), field);
  engine::SceneObject* touchFilter = TopLeft("TouchFilter", root, field)->GetSceneObject();
  touchFilter->AddComponent<engine::Image>();
  touchFilter->SetActive(false);
  engine::RectTransform* group = TopLeft("ScrollGroup", root, field);
  group->GetSceneObject()->AddComponent<engine::Image>();
  engine::RectTransform* content = TopLeft("ItemGroup", group, field);
  // The scroll area sits on the group and moves its child ItemGroup, while the pool sits one level
  // up on Scroll.
  auto* area = group->GetSceneObject()->AddComponent<engine::ScrollRect>();
  area->SetContent(content);
  area->SetHorizontal(false);
  area->SetVertical(true);
  auto* scroll = root->GetSceneObject()->AddComponent<Kp::KpScroll>();
  scroll->ScrollItemTemplate = row;
  // The number of cells in one line: the icon grid passes 5, so its 160-wide cells take 800 of the
  // 880 available, and the storage list passes 1.
  scroll->FixedDirectionItemVal = columns;
  scroll->Padding = engine::Vector2(0, 10);
  // These two links form the refresh path: moving the area tells the pool its new position, and
  // the pool's RefreshItem event calls the view to fill a row.
  area->onValueChanged().AddPersistentListener(scroll, "ChangeScrollPosition");
  scroll->RefreshItem.AddPersistentListener(view, "RefreshItem");
}

// A grid cell: the icon itself, pressed through the row's button.
engine::SceneObject* IconRowTemplate(engine::SceneObject* owner) {
  constexpr engine::Vector2 kSize(160, 160);
  engine::SceneObject* row = RowTemplate("QoIconRow", owner, kSize);
  // Sits on the row, not on the icon, because the row's button calls OnClick on it. The QoIcon is
  // a child of the same 160 by 160 size and only displays.
  auto* item = row->AddComponent<BaseSystem::UI::ScrollViewItem>();
  row->AddComponent<engine::Image>();
  row->AddComponent<engine::Button>()->onClick().AddPersistentListener(item, "OnClick");
  engine::SceneObject* iconObject = TopLeft("QoIcon", row->GetTransform(), kSize)->GetSceneObject();
  auto* icon = iconObject->AddComponent<QoUI::QoIcon>();
  engine::Transform* at = iconObject->GetTransform();
  icon->_BASE = Node("Base", at)->AddComponent<engine::Image>();
  icon->_BODY = Node("Body", at)->AddComponent<engine::Image>();
  icon->_FRAME = Node("Frame", at)->AddComponent<engine::Image>();
  icon->_RARITY = Node("Rarity", at)->AddComponent<engine::Image>();
  icon->_LEVEL = Node("Level", at);
  icon->_LEVEL_VALUE = AddText("Value", icon->_LEVEL->GetTransform());
  icon->_ELEMENT_TYPE = Node("ElementType", at)->AddComponent<engine::Image>();
  icon->_ATTACK_TYPE = Node("AttackType", at)->AddComponent<engine::Image>();
  icon->_LOCK = Node("Lock", at);
  // Lock, annotation and new mark start hidden, so a fresh cell shows none of them until they are
  // switched on.
  icon->_LOCK->SetActive(false);
  icon->_AMOUNT = AddText("Amount", at);
  engine::SceneObject* annotation = Node("Annotation", at);
  icon->_ANNOTAION = annotation->AddComponent<engine::Image>();
  // A child of the annotation object, so switching that object on or off covers the image and its
  // text together.
  icon->_ANNOTAION_TEXT = AddText("Text", annotation->GetTransform());
  annotation->SetActive(false);
  icon->_NEW_MARK = Node("NewMark", at);
  icon->_NEW_MARK->SetActive(false);
  return row;
}

// A storage row: its icon, type mark, name, date and the pick-up button with its disabler.
engine::SceneObject* StoredWeaponRowTemplate(engine::SceneObject* owner) {
  engine::SceneObject* row = RowTemplate("StoredWeaponListContent", owner, engine::Vector2(860, 140));
  auto* content = row->AddComponent<StoredWeaponListContent>();
  engine::Transform* at = row->GetTransform();
  engine::RectTransform* iconRoot = TopLeft("IconRoot", at, engine::Vector2(120, 120));
  auto* weaponType = Node("WeaponType", at)->AddComponent<engine::Image>();
  engine::Text* name = AddText("Name", at);
  engine::Text* date = AddText("Date", at);
  BaseSystem::UI::SinkButton* button = AddSinkButton("Button", at);
  // The pick-up starts when the button's animation is done, not at the moment of the press.
  button->onAnimationDone().AddPersistentListener(content, "OnClickPickup");
  // Relies on the child that AddSinkButton creates; the result of Find is used directly, so the
  // label must exist under this name.
  engine::Text* buttonText = button->GetTransform()->Find("Label")->GetSceneObject()->GetComponent<engine::Text>();
  auto* disabler = Node("Disabler", button->GetTransform())->AddComponent<engine::Image>();
  content->SetReferences(iconRoot, weaponType, name, date, button, buttonText, disabler);
  return row;
}

// Puts the icon grid and the storage list side by side under one selector, with the same 880 by
// 820 field. The grid starts active and the storage list inactive, and the selector receives both
// so that it can change between them.
IconSelector* BuildIconSelector(engine::Transform* parent) {
  auto* selector = AddWindow<IconSelector>("IconSelector", parent, WindowState::Opened);
  engine::Transform* at = selector->GetTransform();
  engine::SceneObject* grid = Node("IconList", at);
  AddScroll(grid->AddComponent<BaseSystem::UI::ScrollView>(), engine::Vector2(880, 820), IconRowTemplate(grid), 5);
  AddListFade(grid);

  engine::SceneObject* storage = Node("StoredWeaponList", at);
  storage->AddComponent<engine::CanvasGroup>();
  // StoredWeaponList serves as the scroll view itself, so AddScroll can bind the pool's refresh
  // straight to it; the grid uses a plain ScrollView for the same role.
  auto* list = storage->AddComponent<StoredWeaponList>();
  AddScroll(list, engine::Vector2(880, 820), StoredWeaponRowTemplate(storage), 1);
  AddListFade(storage);
  storage->SetActive(false);
  engine::Transform* st = storage->GetTransform();
  // Both arrows call OnClickArrow and differ only in the argument, -1 for the previous page and 1
  // for the next.
  auto* prev = AddButton("ArrowPrev", st, list, "OnClickArrow", -1);
  auto* next = AddButton("ArrowNext", st, list, "OnClickArrow", 1);
  // Placed under the selector, not under the storage list as the arrows are, so switching the
  // storage object on or off does not affect it.
  engine::SceneObject* pagesRoot = Node("Pages", at);
  engine::Text* pages = AddText("Text", pagesRoot->GetTransform());
  auto* pickupAll = AddButton("PickupAll", st, list, "OnClickPickupAll");
  list->SetReferences(prev, next, pages, pickupAll->GetSceneObject());
  selector->SetReferences(grid, list);
  return selector;
}

SaleConsole* BuildSaleConsole(engine::Transform* parent) {
  auto* console = AddWindow<SaleConsole>("SaleConsole", parent, WindowState::Closed);
  engine::Transform* at = console->GetTransform();
  engine::Text* counts = AddText("Counts", at);
  engine::Text* sales = AddText("Sales", at);
  auto* decide = AddButton("Decide", at, console, "OnClickDecide");
  auto* reset = AddButton("Reset", at, console, "OnClickReset");
  // The group passed here is the one AddWindow put on the console's own object.
  console->SetReferences(counts, sales, console->GetSceneObject()->GetComponent<engine::CanvasGroup>(), decide, reset);
  return console;
}

MainVisualPanel* BuildMainVisual(engine::Transform* parent) {
  auto* visual = AddWindow<MainVisualPanel>("MainVisual", parent, WindowState::Opened);
  engine::Transform* at = visual->GetTransform();
  MainVisualPanel::References r;
  // Model root and model camera are made with CreateTemplate instead of Node, so they belong to
  // the panel's object without being laid out as interface elements.
  r.modelRoot = engine::SceneObject::CreateTemplate("ModelRoot", visual->GetSceneObject())->GetTransform();
  r.cardIllust = Node("CardIllust", at)->AddComponent<engine::Image>();
  r.renderTexture = Node("RenderTexture", at)->AddComponent<engine::RawImage>();
  engine::SceneObject* lock = Node("LockToggle", at);
  lock->AddComponent<engine::Image>();
  r.lockToggle = lock->AddComponent<BaseSystem::UI::ToggleSwitch>();
  r.lockToggle->onChangeEvent().AddPersistentListener(visual, "OnChangeLockToggle");
  r.passiveSkill = AddSinkButton("PassiveSkill", at);
  r.passiveSkill->onAnimationDone().AddPersistentListener(visual, "OnClickPassiveSkillButton");
  engine::SceneObject* cameraObject = engine::SceneObject::CreateTemplate("ModelCamera", visual->GetSceneObject());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Starts disabled, so the camera renders nothing until it is enabled.
  camera->SetEnabled(false);
  // The camera control and the character creation are components of the panel's own object, so
  // they live exactly as long as the panel does.
  r.cameraControll = visual->GetSceneObject()->AddComponent<CoreAssetCharacterCameraControll>();
  r.cameraControll->modelCamera = camera;
  r.characterCreate = visual->GetSceneObject()->AddComponent<OutGameCharacterCreate>();
  visual->SetReferences(r);
  return visual;
}

// The detail window starts Closed while its inner panels start Opened, so opening the outer window
// is enough to bring them up.
DetailViewPanel* BuildDetailView(engine::Transform* parent) {
  auto* detail = AddWindow<DetailViewPanel>("DetailViewPanel", parent, WindowState::Closed);
  engine::Transform* at = detail->GetTransform();
  DetailViewPanel::References r;
  r.mainVisual = BuildMainVisual(at);
  r.basicInfo = AddWindow<BasicInfoPanel>("BasicInfoPanel", at, WindowState::Opened);
  r.status = AddWindow<StatusPanel>("StatusPanel", at, WindowState::Opened);
  r.ability = AddWindow<AbilityPanel>("AbilityPanel", at, WindowState::Opened);
  r.buttonsRoot = AddWindow<BaseSystem::UI::FadeInPanel>("Buttons", at, WindowState::Opened);
  // The position here is the index in r.buttons: 0 Evolution, 1 Amplification, 2 Enhancement. It
  // differs from the order of the growth motions, so the two must not be used for each other.
  const char* names[3] = {"Evolution", "Amplification", "Enhancement"};
  for (int i = 0; i < 3; ++i) r.buttons[static_cast<size_t>(i)] = AddSinkButton(names[i], r.buttonsRoot->GetTransform());
  r.arrowButtons = Node("Arrows", at);
  // The previous arrow also calls OnPressNext, with -1 as its step.
  AddButton("Prev", r.arrowButtons->GetTransform(), detail, "OnPressNext", -1);
  AddButton("Next", r.arrowButtons->GetTransform(), detail, "OnPressNext", 1);
  // Likewise fixed by position: profileTexts[0] is the name and profileTexts[4] the flavor text,
  // so a new entry in between would shift the later ones.
  const char* profile[5] = {"Name", "Birthday", "Height", "CV", "Flavor"};
  for (int i = 0; i < 5; ++i) r.profileTexts[static_cast<size_t>(i)] = AddText(profile[i], at);
  detail->SetReferences(r);
  return detail;
}

// The four growth motions, by growth type: each plays once, then the result follows.
std::vector<engine::SceneObject*> BuildMotions(engine::SceneObject* owner) {
  // The order of the names must follow the values of the growth types, since SetMotions keeps it
  // and GrowRoutine indexes by type.
  std::vector<engine::SceneObject*> motions;
  for (const char* name : {"EnhancementMotion", "ModificationMotion", "AmplificationMotion", "AwakeningMotion"}) {
    // These are patterns only; ShowMotion instantiates a copy under the lobby canvas for each
    // growth and destroys it afterwards.
    engine::SceneObject* motion = engine::SceneObject::CreateTemplate(name, owner);
    motion->AddComponent<engine::RectTransform>();
    // ShowMotion reads the progress of layer 0 from this component on the copy to know when the
    // motion is over.
    motion->AddComponent<engine::Animator>();
    motion->AddComponent<GrowthMotion>();
    motions.push_back(motion);
  }
  return motions;
}

}  // namespace

// Assembles the scene from the inside out: windows and panels are created first, their pointers
// collected in reference structs, and each struct is handed over once it is filled. The scene
// itself gets its references and motions last.
void SceneCoreAssets::BuildTemplate(engine::SceneObject& root) {
  auto* scene = root.AddComponent<SceneCoreAssets>();
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root.GetTransform());
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  engine::Transform* at = canvas;

  References r;
  r.itemSelectorCanvas = AddWindow<BaseSystem::UI::FadeInPanel>("ItemSelectorCanvas", at, WindowState::Opened);
  // Keeps the selector out of sight until StartAsync activates it, although its window state is
  // already Opened.
  r.itemSelectorCanvas->GetSceneObject()->SetActive(false);
  engine::Transform* items = r.itemSelectorCanvas->GetTransform();

  auto* tabPanel = AddWindow<BaseSystem::UI::SlidePanel>("TypeSelector", items, WindowState::Opened);
  engine::SceneObject* tabs = Node("Tabs", tabPanel->GetTransform());
  r.typeSelector = tabs->AddComponent<CoreAssetTypeSelector>();
  // The index becomes the toggle's id and must match the tab's value: 0 Character, 1 Buddy, 2
  // Soulbrand, 3 Storage. The footer number and the badge choice in the scene depend on the same
  // values.
  const char* tabNames[4] = {"Character", "Buddy", "Soulbrand", "Storage"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* tab = Node(tabNames[i], tabs->GetTransform());
    tab->AddComponent<engine::Image>();
    auto* toggle = tab->AddComponent<BaseSystem::UI::ToggleSwitch>();
    toggle->SetID(i);
    toggle->SetIsGrouping(true);
    toggle->onChangeEvent().AddPersistentListener(r.typeSelector, "OnChangeToggle");
  }

  auto* panel = AddWindow<ItemSelectorPanel>("ItemSelectorPanel", items, WindowState::Opened);
  engine::Transform* pt = panel->GetTransform();
  ItemSelectorPanel::References p;
  // The tab strip is a sibling of this panel, not its child, so the panel needs explicit
  // references to the strip's window and canvas group.
  p.typeSelector = tabPanel;
  p.typeSelectorGroup = tabPanel->GetSceneObject()->GetComponent<engine::CanvasGroup>();
  p.header = AddText("Header", pt);
  p.iconSelector = BuildIconSelector(pt);
  p.saleButton = AddButton("SaleButton", pt, panel, "OnClickSaleButton");
  p.saleButtonText = AddText("Label", p.saleButton->GetTransform());
  p.saleConsole = BuildSaleConsole(pt);
  p.soulbrandCounter = AddText("Text", Node("SoulbrandCounter", pt)->GetTransform());
  // The button stands in the panel but calls the icon selector, which therefore has to be built
  // before this line.
  p.sortButton = AddButton("SortButton", pt, p.iconSelector, "OnTapSort");
  panel->SetReferences(p);
  r.itemSelectorPanel = panel;

  // Starts Closed beside the opened selector canvas, which makes item selection the first mode.
  r.detailViewCanvas = AddWindow<BaseSystem::UI::FadeInPanel>("DetailViewCanvas", at, WindowState::Closed);
  r.detailViewPanel = BuildDetailView(r.detailViewCanvas->GetTransform());
  // Hangs from the root with a Canvas of its own, so opening or closing either mode window leaves
  // the front layer untouched.
  r.frontCanvas = Node("FrontCanvas", root.GetTransform());
  r.frontCanvas->AddComponent<engine::Canvas>();
  scene->SetReferences(r);
  scene->SetMotions(BuildMotions(&root));
}

// The methods the template's buttons and switches name.
ENGINE_REGISTER_EVENT_METHOD(CoreAssetTypeSelector, OnChangeToggle);
// Persistent listeners hold their method as a string, and these entries make the names known.
// Renaming a handler means changing its entry here and the string given to AddPersistentListener
// or AddButton together.
ENGINE_REGISTER_EVENT_METHOD(ItemSelectorPanel, OnClickSaleButton);
ENGINE_REGISTER_EVENT_METHOD(IconSelector, OnTapSort);
ENGINE_REGISTER_EVENT_METHOD(StoredWeaponList, OnClickArrow);
ENGINE_REGISTER_EVENT_METHOD(StoredWeaponList, OnClickPickupAll);
ENGINE_REGISTER_EVENT_METHOD(StoredWeaponListContent, OnClickPickup);
ENGINE_REGISTER_EVENT_METHOD(SaleConsole, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(SaleConsole, OnClickReset);
ENGINE_REGISTER_EVENT_METHOD(SaleDialogue, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(SaleDialogue, OnClickCancel);
ENGINE_REGISTER_EVENT_METHOD(DetailViewPanel, OnPressNext);
ENGINE_REGISTER_EVENT_METHOD(MainVisualPanel, OnChangeLockToggle);
ENGINE_REGISTER_EVENT_METHOD(MainVisualPanel, OnClickPassiveSkillButton);

}  // namespace OutGame::CoreAssets
