/*
 * Plays the client towards a goal, one call of Frame at a time, by reading the live scene objects
 * and pressing what a player would press. Frame first reports what changed (scene, sign-in, story
 * line), then ends, waits, or lets one answering step act. After a step has acted, settle_ holds
 * back the next one for kSettleFrames frames. Once the tutorial leaves its first story, or a
 * mission run has seen the hub, PlayMission takes over and road_ remembers which screen comes
 * next. Pointers to dialogs already noted keep reports from repeating.
 */
#include "apps/client/PlayerScript.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <vector>

#include "app/IAssetDownloadSteps.h"
#include "app/sound/AudioManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/input/Input.h"

#include "app/ServiceSlot.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "flow/SceneChanger.h"
#include "flow/TutorialManager.h"
#include "net/player/User.h"
#include "outgame/basecamp/BaseCampBanners.h"
#include "outgame/basecamp/CharacterTalkEventController.h"
#include "outgame/basecamp/CharacterTalkPanel.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/download/AssetDownloader.h"
#include "outgame/mission/AreaListSelect.h"
#include "outgame/mission/DeckSelect.h"
#include "outgame/mission/HelperSelect.h"
#include "outgame/mission/MissionListSelect.h"
#include "outgame/mission/ResultParts.h"
#include "outgame/mission/ResultScenarioMission.h"
#include "outgame/mission/SceneMission.h"
#include "battle/hud/BattleStartButton.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/TurnBattleUI.h"
#include "battle/presentation/BattleScene.h"
#include "battle/tutorial/TutorialEvents.h"
#include "outgame/lobby/InterruptDescriptionDialog.h"
#include "ui/QoWindow.h"
#include "outgame/lobby/BannerContent.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "outgame/scenario/ScenarioTutorialWindow.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/SceneTitle.h"
#include "platform/devices/WebView.h"
#include "ui/CommonDialogue.h"
#include "ui/OutOfWindow.h"

namespace client {
namespace {

// Frames left for a press to take effect (a window to open or close) before the next one.
constexpr int kSettleFrames = 20;

// Gives null when the component, the child at the path or its button is missing. Callers hand the
// result straight to PressAt or Click, which begin with the Pressable test.
engine::Button* ButtonNamed(engine::Component* on, const char* path) {
  engine::Transform* found = on ? on->GetSceneObject()->GetTransform()->Find(path) : nullptr;
  return found ? found->GetSceneObject()->GetComponent<engine::Button>() : nullptr;
}

// The existence test comes first, so Instance is not asked for when there is none.
bool AnyWindowOpen() {
  return BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist();
}

OutGame::SceneTitle* Title() { return OutGame::SceneTitle::IsExist() ? OutGame::SceneTitle::Instance() : nullptr; }

// The page's own auth link, as a tap on it would send it.
std::string AuthLink(const std::string& html) {
  const std::string marker = "href=\"webview://auth?";
  const size_t at = html.find(marker);
  if (at == std::string::npos) return {};
  const size_t from = at + 6;
  const size_t to = html.find('"', from);
  if (to == std::string::npos) return {};
  std::string link = html.substr(from, to - from);
  // The page's HTML writes each ampersand as &amp;. The search goes on behind the replaced one, so
  // "&amp;amp;" becomes "&amp;" and is not decoded twice.
  for (size_t amp = link.find("&amp;"); amp != std::string::npos; amp = link.find("&amp;", amp + 1))
    link.replace(amp, 5, "&");
  return link;
}

// The auth link with the transfer code a player enters in place of the page's own.
std::string WithTransferCode(std::string link, const std::string& code) {
  const std::string key = "transfer_code=";
  const size_t at = link.find(key);
  // A link without the parameter gives an empty result, which AnswerTransferPage treats as having
  // no link to follow.
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  const size_t to = link.find('&', from);
  std::string encoded;
  // The unsigned type matters: a negative char may not be passed to isalnum, and its shift by four
  // would not give an index from 0 to 15.
  for (unsigned char c : code) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      encoded += '%';
      // The high half of the byte comes first, then the low half: '+' is 0x2B, so it becomes
      // "%2B".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  // With no further parameter the old value runs to the link's end. For the code "a b",
  // "transfer_code=OLD&x=1" becomes "transfer_code=a%20b&x=1".
  link.replace(from, (to == std::string::npos ? link.size() : to) - from, encoded);
  return link;
}

const char* TutorialStepName(app::TutorialManager::TutorialState state) {
  using State = app::TutorialManager::TutorialState;
  // Without a default label a compiler can warn when a state is added and not named here; the
  // question mark after the switch is for values outside the list.
  switch (state) {
    case State::None: return "None";
    case State::Scenario1: return "Scenario1";
    case State::InGame1: return "InGame1";
    case State::Scenario2: return "Scenario2";
    case State::OutGame: return "OutGame";
    case State::InGame2: return "InGame2";
    case State::Scenario3: return "Scenario3";
    case State::End: return "End";
  }
  return "?";
}

// The dialog of the tutorial window that takes touches now.
template <class T>
T* OpenDialog(OutGame::ScenarioTutorialWindow* window) {
  // Dialogs of one type are searched among the window's children. One that is active but not yet
  // initialized is passed over and found on a later frame.
  for (T* dialog : window->GetSceneObject()->GetComponentsInChildren<T>())
    if (dialog->GetSceneObject()->ActiveInHierarchy() && dialog->initialized()) return dialog;
  return nullptr;
}

}  // namespace

PlayerScript::PlayerScript(Goal goal, std::FILE* out, std::optional<std::string> transferCode)
    : goal_(goal), out_(out), transferCode_(std::move(transferCode)) {
  // The handler captures a copy of the battleEnded_ pointer and not the script itself. It leaves
  // the battle's summary line there, and the battle stage of PlayMission picks it up on a later
  // frame.
  battleEndedToken_ = Battle::Presentation::BattleScene::onFinished().Add(
      [ended = battleEnded_](const Battle::Presentation::BattleSummary& summary) { *ended = summary.Line(); });
}

// Takes the handler out again, so battles after this run no longer report to it.
PlayerScript::~PlayerScript() { Battle::Presentation::BattleScene::onFinished().Remove(battleEndedToken_); }

// Each printed line counts as one step in steps_. The format goes to vfprintf as it is, so text
// taken from the game must be passed as an argument. Nothing is flushed here; callers do that when
// a line should be seen at once.
void PlayerScript::Print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(out_, format, args);
  va_end(args);
  ++steps_;
}

// Gives true while more frames are wanted and false once the goal is reached. The touch in
// progress is advanced first and the notes are taken before any decision, so a change of scene or
// story is reported even on a frame that presses nothing.
bool PlayerScript::Frame() {
  touch_.Frame();
  NoteScene();
  NoteSignIn();
  NoteStory();
  if (reached_) return false;
  // Called for its effect on tutorialStep_ and road_, which the next test and PlayMission read.
  if (TutorialMovedOn()) return false;
  // Once the tutorial has finished, the road on is a signed-in player's.
  if (tutorialStep_ != app::TutorialManager::TutorialState::None && tutorialStep_ != app::TutorialManager::TutorialState::End)
    return PlayMission();

  // This goal ends at the title without pressing start. Until the title is ready the frame falls
  // through to the answers below, so a box that comes up earlier is still closed.
  if (goal_ == Goal::Title)
    if (OutGame::SceneTitle* title = Title(); title && title->isTitleReady()) {
      Print("title shown, start %s\n", title->startButton() && title->startButton()->Interactable() ? "live" : "not live");
      reached_ = true;
      return false;
    }
  if (OutGame::SceneBaseCamp* hub = OutGame::SceneBaseCamp::instance(); hub && hub->isStarted()) {
    if (!hubStarted_) Print("hub takes touches\n");
    hubStarted_ = true;
    // The hub's opening talk follows within a few frames.
    auto* talk = dynamic_cast<OutGame::CharacterTalkEventController*>(app::ServiceSlot<OutGame::IBaseCampTalk>::Get());
    const auto* character = talk ? talk->character().get() : nullptr;
    const std::string said = talk && talk->_TalkCtrl ? talk->_TalkCtrl->text() : std::string();
    // talkWait_ counts the frames on which the character has no text. At 3 times 20, so 60, the
    // run stops waiting and reports that the character says nothing.
    if (said.empty() && ++talkWait_ < kSettleFrames * 3) return true;
    if (!hubNoted_) {
      if (character)
        Print("hub character %d (%s) says: %s\n", talk->charaID(), character->name().c_str(),
                     said.empty() ? "nothing" : said.c_str());
      else
        Print("hub shows no character\n");
      std::fflush(out_);
      hubNoted_ = true;
    }
    // A new player's run ends at the hub the tutorial's finish leads to.
    if (goal_ != Goal::MissionList || tutorialStep_ == app::TutorialManager::TutorialState::End) {
      reached_ = true;
      return false;
    }
  }
  // hubNoted_ stays set after the hub scene is gone, so PlayMission keeps control on the mission,
  // battle and result screens.
  if (hubNoted_ && goal_ == Goal::MissionList) return PlayMission();

  // A touch still under way and the settling time after it both hold back the next answer;
  // otherwise a button could be pressed again before its window has reacted.
  if (touch_.Busy()) return true;
  if (settle_ > 0) {
    --settle_;
    return true;
  }
  // The chain stops at the first step that acts, so one frame makes at most one press. Popups and
  // dialogs are tried before the start buttons of the scenes they stand in front of.
  if (AnswerHubPopups() || AnswerTransferPage() || AnswerDialog() || AnswerFirstStart() || AnswerGraphicChoice() ||
      AnswerTutorialWindow() || PressDownloadStart() || PressStart())
    settle_ = kSettleFrames;
  return true;
}

void PlayerScript::NoteScene() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string name = active ? active->Name() : std::string();
  if (name == scene_) return;
  // The blank stop is remembered too, though not printed. Going from a scene through the blank one
  // back to the same scene is therefore reported again.
  scene_ = name;
  // The scene changer's empty stop between two scenes is no scene of the game.
  if (!name.empty() && name != app::SceneChanger::BLANK_SCENE_NAME) Print("scene %s\n", name.c_str());
  std::fflush(out_);
}

void PlayerScript::NoteSignIn() {
  const bool in = Ostrel::Network::User::isLoggedIn();
  if (in && !signedIn_) Print("signed in as %s\n", Ostrel::Network::User::publicId().c_str());
  // Copied on every frame, so a sign-out followed by a new sign-in prints a second line.
  signedIn_ = in;
}

// Prints only a press that touch_ has accepted, with the point that Press reports. False means
// that nothing was pressed, so the caller may try another target or come back on a later frame.
bool PlayerScript::PressAt(const engine::Selectable* target, const std::string& what) {
  if (!ScriptedTouch::Pressable(target)) return false;
  engine::Vector2 at;
  if (!touch_.Press(target, &at)) return false;
  Print("press %s at %.0f,%.0f\n", what.c_str(), static_cast<double>(at.x), static_cast<double>(at.y));
  std::fflush(out_);
  return true;
}

// Answers the first open box that has buttons and returns what that press gave; further boxes wait
// for later frames. A box without buttons cannot be answered and is passed over.
bool PlayerScript::AnswerDialog() {
  for (Utility::CommonDialogue* dialog : engine::FindObjectsOfType<Utility::CommonDialogue>()) {
    if (!dialog->isOpened()) continue;
    // The first button: OK, or the first answer of a choice.
    engine::RectTransform* root = dialog->buttonRoot();
    auto buttons = root ? root->GetSceneObject()->GetComponentsInChildren<engine::Button>() : std::vector<engine::Button*>{};
    if (buttons.empty()) continue;
    std::string message = dialog->textMessage() ? dialog->textMessage()->GetText() : std::string();
    // A box with an empty message is named by its title, so it can still be told apart in the
    // output.
    if (message.empty() && dialog->textTitle()) message = dialog->textTitle()->GetText();
    Wait("the box \"" + message + "\" to close");
    return PressAt(buttons.front(), "OK on the box \"" + message + "\"");
  }
  return false;
}

bool PlayerScript::AnswerFirstStart() {
  // The terms are looked for before the start dialog, so they are answered first when both are
  // open.
  if (auto* terms = engine::FindObjectOfType<OutGame::ToSDialogue>(); terms && terms->isOpened()) {
    Wait("the terms to close");
    return PressAt(ButtonNamed(terms, "AgreeButton"), "agree on the terms");
  }
  // Without an account the way on is a new game, or taking one over from another device.
  if (auto* start = engine::FindObjectOfType<OutGame::StartDialogue>(); start && start->isOpened()) {
    // The transfer code given to the constructor chooses the road: with one, the continue button
    // leads to AnswerTransferPage; without one, the new game leads to AnswerGraphicChoice.
    if (transferCode_) {
      Wait("the transfer page");
      return PressAt(ButtonNamed(start, "ContinueButton"), "continue an account on the start dialog");
    }
    Wait("the graphics choice");
    return PressAt(ButtonNamed(start, "NewGameButton"), "new game on the start dialog");
  }
  return false;
}

bool PlayerScript::AnswerGraphicChoice() {
  auto* graphic = engine::FindObjectOfType<OutGame::StartGraphicDialog>();
  // A dialog that exists but has not opened yet is left for a later frame.
  if (!graphic || !graphic->isOpened()) return false;
  Wait("the download scene");
  return PressAt(ButtonNamed(graphic, "HighButton"), "high quality on the graphics choice");
}

// Reports the story command that is current on this frame, once each, by comparing its index with
// storyLine_. It only watches: the story is not moved on from here.
void PlayerScript::NoteStory() {
  if (!OutGame::ScenarioScriptManager::IsExist()) return;
  OutGame::ScenarioScriptManager* manager = OutGame::ScenarioScriptManager::Instance();
  // A new manager starts its count afresh. Without setting storyLine_ back to -1, a second story
  // standing at the index where the first one ended would have that line left out.
  if (storyNoted_.Get() != manager) {
    storyNoted_ = manager;
    storyLine_ = -1;
  }
  using State = OutGame::ScenarioScriptManager::ScenarioState;
  const auto& lines = manager->commandList();
  if (manager->state() == State::Init || !lines) return;
  const int index = manager->commandIndex();
  // The test for a negative index has to come before the cast, which would turn -1 into a huge
  // number.
  if (index == storyLine_ || index < 0 || static_cast<size_t>(index) >= lines->size()) return;
  storyLine_ = index;
  // What the player reads: the speaker and the message of a text line.
  const std::string& line = (*lines)[static_cast<size_t>(index)];
  const auto fields = OutGame::ScenarioScriptText::Split(line);
  // A text command has four fields, of which the third is the speaker and the fourth the message;
  // with another number of fields it is not printed.
  if (fields.size() == 4 && fields[0] == "text") {
    // The message as read, its tags taken out; the voices it plays, and whether they are loaded.
    std::string said;
    std::string voices;
    const std::string_view message = fields[3];
    // Copies plain characters and takes tags apart. "Hi<voice=a1>!" is read as "Hi!", and the clip
    // a1 is added to voices with its load state.
    for (size_t i = 0; i < message.size();) {
      if (message[i] != '<') {
        said += message[i++];
        continue;
      }
      const size_t close = message.find('>', i);
      // The tag is what stands between the brackets. If the closing one is missing, the rest of
      // the message counts as the tag and the loop ends after it.
      const std::string_view tag = message.substr(i + 1, (close == std::string_view::npos ? message.size() : close) - i - 1);
      if (tag.substr(0, 6) == "voice=") {
        const std::string clip(tag.substr(6));
        // Without an audio manager or its clip manager the voice is reported as not loaded.
        auto* clips = BaseSystem::Audio::AudioManager::IsExist() ? BaseSystem::Audio::AudioManager::Instance()->audioClipManager() : nullptr;
        voices += " (voice " + clip + (clips && clips->GetLoadedClip(clip) ? ", loaded)" : ", not loaded)");
      }
      i = close == std::string_view::npos ? message.size() : close + 1;
    }
    std::string speaker(fields[2]);
    Print("story says: %s%s%s%s\n", speaker.c_str(), speaker.empty() ? "" : ": ", said.c_str(), voices.c_str());
  } else if (fields.size() >= 2 && fields[0] == "open_object") {
    // The length is passed along, so the print does not rely on a terminating null behind the
    // field.
    Print("story opens %.*s\n", static_cast<int>(fields[1].size()), fields[1].data());
  }
  std::fflush(out_);
}

// Goes through the dialogs of a new player in turn: gender, name, confirmation. Each call answers
// the one that is open, and the settling time in Frame gives the next one room to appear.
bool PlayerScript::AnswerTutorialWindow() {
  auto* window = engine::FindObjectOfType<OutGame::ScenarioTutorialWindow>();
  // The scene change into the story ends before its touches count.
  if (!window || window->finishing() || !app::SceneChanger::isReady()) return false;
  if (auto* gender = OpenDialog<OutGame::ChoiceGender>(window)) {
    Wait("the name entry");
    // Only read for the report; the choice already selected is the one that is confirmed.
    const bool female = gender->selecting() == OutGame::ChoiceGender::Gender::Female;
    return PressAt(ButtonNamed(gender, "OkButton"), std::string("decide on the gender choice (") + (female ? "female" : "male") + ")");
  }
  if (auto* name = OpenDialog<OutGame::InputName>(window)) {
    engine::InputField* field = name->input();
    if (!field) return false;
    // The name takes three visits: the first presses the field, the next types once the field has
    // focus, and the last presses OK. nameTyped_ holds the dialog and not a flag, so another name
    // dialog is filled in again.
    if (nameTyped_.Get() != name) {
      if (!field->IsFocused()) {
        Wait("the name field to take the keyboard");
        return PressAt(field, "the name field, which shows \"" + field->GetText() + "\"");
      }
      // The device's keyboard replaces the default name, then is closed.
      field->SetText(NEW_PLAYER_NAME);
      field->DeactivateInputField();
      nameTyped_ = name;
      Print("type the name %s\n", NEW_PLAYER_NAME);
      return true;
    }
    Wait("the confirmation");
    return PressAt(ButtonNamed(name, "OkButton"), "decide on the name entry");
  }
  if (auto* confirmation = OpenDialog<OutGame::Confirmation>(window)) {
    Wait("the account to be created");
    // The name on show is read from the dialog itself, so the output tells what the game took over
    // and not what was typed.
    engine::Transform* shown = confirmation->GetSceneObject()->GetTransform()->Find("NameText");
    auto* text = shown ? shown->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
    return PressAt(ButtonNamed(confirmation, "OkButton"),
                   "yes on the confirmation of \"" + (text ? text->GetText() : std::string()) + "\"");
  }
  return false;
}

bool PlayerScript::TutorialMovedOn() {
  if (goal_ == Goal::Title || !app::TutorialManager::IsExist()) return false;
  using State = app::TutorialManager::TutorialState;
  const State state = app::TutorialManager::Instance()->State();
  // Up to the first story the ordinary answers in Frame are in charge. tutorialStep_ stays at None
  // until then, which keeps PlayMission out.
  if (state == State::None || state == State::Scenario1) return false;
  // The road is set only when the state changes; setting it on every frame would throw PlayMission
  // back to the same stage. States without a line below keep the road as it stands: InGame2 is
  // reached by way of the deck and helper stages, which lead to the battle by themselves.
  if (state != tutorialStep_) {
    tutorialStep_ = state;
    Print("tutorial moves on to %s\n", TutorialStepName(state));
    std::fflush(out_);
    // The tutorial's battles are played as a mission's are; their results lead on to the next
    // story and the tutorial's lobby part.
    if (state == State::InGame1) road_ = Road::Battle;
    // The lobby part opens straight on the deck step of the tutorial's mission.
    if (state == State::OutGame) road_ = Road::Deck;
    // The finish leads to the download scene or the hub, and from there on as any player.
    if (state == State::End) road_ = Road::Hub;
  }
  return false;
}

bool PlayerScript::AnswerTransferPage() {
  // Each pointer is null when the one before it is, so the test of view below also covers the
  // panel.
  OutGame::SceneTitle* title = Title();
  OutGame::CommonWebViewPanel* panel = title ? title->migrationWebView() : nullptr;
  OutGame::CommonWebView* holder = panel ? panel->WebView() : nullptr;
  platform::devices::WebView* view = holder ? holder->detailView() : nullptr;
  if (!view || panel->isClose()) return false;
  if (view->IsLoading()) {
    // The device's web view has laid the page out.
    view->FinishLoad(true);
    pageLoaded_ = true;
    Print("page transfer page shown inline, %zu bytes\n", view->Html().size());
    Wait("the transfer page to open");
    return true;
  }
  // authSent_ lets the link go out once per run; the panel may stay open for some frames after it.
  if (authSent_ || !panel->isOpened()) return false;
  // Empty when the run has no transfer code, the page has no auth link, or the link has no
  // transfer_code parameter.
  const std::string link = transferCode_ ? WithTransferCode(AuthLink(view->Html()), *transferCode_) : std::string();
  if (link.empty()) {
    Wait("an auth link on the transfer page");
    return false;
  }
  // The page's link goes to the command scheme, which the web view reports as a message.
  view->Navigate(link);
  authSent_ = true;
  Print("page sends auth with its transfer code\n");
  Wait("the transferred account");
  return true;
}

bool PlayerScript::PressStart() {
  OutGame::SceneTitle* title = Title();
  // Start is pressed only on a ready title with no scene change running and no window open, so the
  // press cannot land while a first-start dialog is being answered.
  if (!title || !title->isTitleReady() || !app::SceneChanger::isReady() || AnyWindowOpen()) return false;
  // The account changes only what is waited for; the button is the same in both cases.
  const bool account = Ostrel::Network::User::hasAccount();
  Wait(account ? "the title to leave" : "the first-start dialogs");
  return PressAt(title->startButton(), "start on the title");
}

bool PlayerScript::AnswerHubPopups() {
  for (auto* bonus : engine::FindObjectsOfType<OutGame::NormalLoginBonusDialog>()) {
    OutGame::LoginBonusTapWait* prompt = bonus->tapWait();
    // Until its prompt accepts taps the bonus is passed over, and the search goes on to the
    // information dialog below.
    if (!prompt || !prompt->tapWait()) {
      Wait("the login bonus's tap prompt");
      continue;
    }
    // Reported once per dialog, though the press may need several frames to be accepted.
    if (bonusNoted_.Get() != bonus) {
      bonusNoted_ = bonus;
      if (auto* banners = engine::FindObjectOfType<OutGame::BaseCampBanners>(); banners && banners->bannerManager()) {
        // The picture on show, as the image cache downloaded it.
        std::string picture = "no picture";
        // Each link from the carousel to the texture may be missing; then the report keeps "no
        // picture".
        if (OutGame::Carousel* carousel = banners->bannerManager()->carousel(); carousel && carousel->targetRectTransform)
          if (auto* item = carousel->targetRectTransform->GetSceneObject()->GetComponent<OutGame::BannerContent>())
            if (engine::Texture* texture = item->image() ? item->image()->GetTexture() : nullptr)
              picture = "picture " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height());
        Print("hub shows %zu banners, %s\n", banners->bannerManager()->bannerContentDataList().size(),
                     picture.c_str());
      }
      const auto& data = bonus->LoginBonusData();
      Print("hub shows login bonus %d, day %d of %zu\n", data ? data->login_bonus_id : 0, data ? data->count : 0,
                   bonus->items().size());
    }
    Wait("the login bonus to close");
    return PressAt(prompt->button(), "tap on the login bonus");
  }
  for (auto* info : engine::FindObjectsOfType<OutGame::MainInfoDialog>()) {
    // The dialog must be open and its reply present, because the counts printed below are read
    // from that reply.
    if (!info->isOpened() || !info->reply()) {
      Wait("the information dialog to open");
      continue;
    }
    if (infoNoted_.Get() != info) {
      infoNoted_ = info;
      // A list that is absent from the reply counts as zero entries.
      const auto& reply = info->reply();
      Print("hub shows information, %zu news, %zu banners\n", reply->announces ? reply->announces->size() : 0,
                   reply->announce_banners ? reply->announce_banners->size() : 0);
    }
    Wait("the information dialog to close");
    return PressAt(info->closeButton(), "close on the information dialog");
  }
  return false;
}

bool PlayerScript::PressDownloadStart() {
  auto* downloader = engine::FindObjectOfType<OutGame::AssetDownloader>();
  if (!downloader) return false;
  if (downloader->isVideoPlaying() && AnyWindowOpen()) {
    // The notice before the intro movie goes with the device's back key.
    Wait("the movie notice to close");
    engine::Input::TapKey(engine::KeyCode::Escape);
    Print("press back on the movie notice\n");
    std::fflush(out_);
    return true;
  }
  // Gives false, so no settling time starts while the downloads run.
  if (!downloader->isFinished()) {
    Wait("the downloads");
    return false;
  }
  if (downloadNoted_.Get() != downloader) {
    downloadNoted_ = downloader;
    if (!Ostrel::Network::User::isTutorialDone())
      if (auto* steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get()) {
        // Of the set, what the asset server lists: the battle's part is not served yet.
        std::vector<std::string> set = steps->TutorialDownloadSet();
        const std::vector<std::string> listed = AssetBundles::AssetBundleManager::GetAllAssetBundleNames();
        // Names that the server does not list are taken out before counting, so the total covers
        // only bundles that can be fetched. From a set of five with three listed and two of those
        // cached, the line reads "2 of 3 bundles".
        std::erase_if(set, [&](const std::string& name) { return std::find(listed.begin(), listed.end(), name) == listed.end(); });
        const auto cached = std::count_if(set.begin(), set.end(), [](const std::string& name) {
          return AssetBundles::AssetBundleManager::IsCachedAssetBundle(name);
        });
        Print("download scene has the tutorial set, %zu of %zu bundles\n", static_cast<size_t>(cached), set.size());
      }
  }
  Wait(Ostrel::Network::User::isTutorialDone() ? "the hub" : "the first story");
  return PressAt(downloader->startButton(), "start on the download scene");
}

// In these two states the script plays the turns itself; any other battle is only waited for,
// apart from answering boxes.
bool PlayerScript::InTutorialBattle() const {
  using State = app::TutorialManager::TutorialState;
  return tutorialStep_ == State::InGame1 || tutorialStep_ == State::InGame2;
}

bool PlayerScript::CloseHelpDialog() {
  for (auto* dialog : engine::FindObjectsOfType<OutGame::InterruptDescriptionDialog>()) {
    if (!dialog->isOpened()) continue;
    Wait("the help dialog " + std::to_string(dialog->id()) + " to close");
    // The button sits on the dialog's own object and not on a named child, so the dialog itself is
    // the target.
    return PressAt(dialog->GetSceneObject()->GetComponent<engine::Button>(),
                   "close on the help dialog " + std::to_string(dialog->id()));
  }
  return false;
}

// Makes at most one move, in a fixed order: close a help dialog, tap the marked element, or start
// the turn. True means that something was pressed.
bool PlayerScript::PlayTutorialTurn() {
  if (CloseHelpDialog()) return true;
  // The element the tutorial points at stands copied above its mask: the tap goes to the copy.
  for (auto* setter : engine::FindObjectsOfType<Battle::Tutorial::UISetter>()) {
    engine::SceneObject* copy = setter->instanceObject.Get();
    if (!copy || !copy->ActiveInHierarchy()) continue;
    std::string name = copy->Name();
    // Instantiated copies carry a suffix on their name; "Attack(Clone)" is reported as "Attack".
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    Wait("the tutorial's " + name + " to be tapped");
    // The copy may hold several controls, and the first one that accepts the press is taken. If
    // none does, the start button is not tried either, as the tutorial still points at this
    // element.
    for (engine::Selectable* target : copy->GetComponentsInChildren<engine::Selectable>())
      if (PressAt(target, "the tutorial's marked " + name)) return true;
    return false;
  }
  // Between the tutorial's steps the player starts each turn with the start button.
  Battle::Hud::BattleUIManager* ui = Battle::Hud::BattleUIManager::Instance();
  Battle::Hud::TurnBattleUI* turn = ui ? ui->turnUI.Get() : nullptr;
  Battle::Hud::BattleStartButton* start = turn ? turn->turnStartButton.Get() : nullptr;
  // The count of idle calls begins again whenever the turn display or its button is not ready.
  if (!turn || !turn->isShow() || !start || !start->interactable()) {
    turnIdle_ = 0;
    return false;
  }
  // A patient player: the tutorial's next step may still come with the turn's announcement.
  if (++turnIdle_ < kSettleFrames * 6) return false;
  turnIdle_ = 0;
  Wait("the turn to start");
  return PressAt(start->turnStart.Get(), "start on the turn");
}

// The hub's mission button and the mission scene's panels have no places of their own on the
// screen yet (a touch at their centre lands on what lies under the screen's middle): they are
// clicked as the buttons themselves.
bool PlayerScript::Click(engine::Button* target, const std::string& what) {
  // Runs the button's handlers directly, without a touch, so they have finished when this returns.
  // The line is printed first and so stands ahead of anything the handlers print.
  if (!ScriptedTouch::Pressable(target)) return false;
  Print("press %s\n", what.c_str());
  std::fflush(out_);
  target->onClick().Invoke();
  return true;
}

// Works as a state machine over road_: a call handles the current stage only and moves on when its
// press or tap has gone through. A stage whose screen is not ready leaves road_ alone and is tried
// again on the next frame.
bool PlayerScript::PlayMission() {
  using OutGame::Mission::SceneMission;
  if (touch_.Busy()) return true;
  if (settle_ > 0) {
    --settle_;
    return true;
  }
  // A panel takes touches once it stands open and the scene change is over.
  auto idle = [](const BaseSystem::UI::QoWindow* window) {
    return window && window->GetSceneObject()->ActiveInHierarchy() && window->isOpened() && app::SceneChanger::isReady();
  };
  SceneMission* mission = SceneMission::instance();
  // The stages below test started before they touch mission, which is null outside the mission
  // scene.
  const bool started = mission && mission->isStarted();
  auto pressed = [this](bool done) {
    // Settling starts only after something was done. The result is true in either case, because
    // the run goes on.
    if (done) settle_ = kSettleFrames;
    return true;
  };
  switch (road_) {
    case Road::Hub: {
      Wait("the hub's mission button");
      engine::SceneObject* button = engine::SceneObject::Find("Mission");
      // A box over the hub is answered before the mission button is clicked.
      if (AnswerDialog()) return pressed(true);
      if (Click(button ? button->GetComponent<engine::Button>() : nullptr, "mission on the hub")) road_ = Road::Area;
      return pressed(road_ == Road::Area);
    }
    case Road::Area:
      Wait("the area list");
      // The test for empty rows has to come before the tap on row 0, and it keeps the line below
      // from being printed while the list is still filling.
      if (!started || !idle(mission->areaSelect()) || mission->areaSelect()->rows().empty()) return true;
      Print("area list shows %zu areas; tap area 1\n", mission->areaSelect()->rows().size());
      // Row 0 is the area printed as number 1. If the tap is refused, the road stays here and the
      // same row is tried again after the settling time.
      if (mission->areaSelect()->OnTapRow(0)) road_ = Road::Mission;
      return pressed(true);
    case Road::Mission:
      Wait("the mission list");
      if (!started || !idle(mission->missionSelect()) || mission->missionSelect()->rows().empty()) return true;
      Print("mission list shows %zu missions; tap mission 1\n", mission->missionSelect()->rows().size());
      // As with the areas, only an accepted tap leads on to the deck step.
      if (mission->missionSelect()->OnTapRow(0)) road_ = Road::Deck;
      return pressed(true);
    case Road::Deck:
      Wait("the deck step");
      if (CloseHelpDialog()) return pressed(true);
      // The button is tested here as well as in Click, so the deck line is not printed again on
      // each frame of waiting.
      if (!started || !idle(mission->deckSelect()) || !ScriptedTouch::Pressable(mission->partnerSelectButton())) return true;
      Print("deck step shows deck %d for mission %d\n", mission->deckSelect()->currentViewDeckNumber(),
                   mission->selectedMissionID());
      if (Click(mission->partnerSelectButton(), "helper choice on the deck step")) road_ = Road::Helper;
      return pressed(true);
    case Road::Helper:
      Wait("the helper step");
      // Help dialogs may cover the step and are closed one at a time before anything else is
      // pressed.
      if (CloseHelpDialog()) return pressed(true);
      if (!started || !idle(mission->helperSelector()) ||
          !ScriptedTouch::Pressable(mission->helperSelector()->missionStartButton()))
        return true;
      Print("helper step shows %zu helpers\n", mission->helperSelector()->helpers().size());
      if (Click(mission->helperSelector()->missionStartButton(), "start on the helper step")) road_ = Road::Battle;
      return pressed(true);
    case Road::Battle:
      Wait("the battle's end");
      if (AnswerDialog()) return pressed(true);
      // As long as a tutorial turn gives something to press, the end of the battle is not looked
      // at; its summary stays stored until then.
      if (InTutorialBattle() && PlayTutorialTurn()) return pressed(true);
      if (battleEnded_->empty()) return true;
      Print("%s\n", battleEnded_->c_str());
      // Emptied so that the next battle, such as the tutorial's second, is not taken as ended by
      // the line of this one.
      battleEnded_->clear();
      road_ = Road::Result;
      return true;
    case Road::Result: {
      Wait("the result screen's buttons");
      if (AnswerDialog()) return pressed(true);
      auto* result = engine::FindObjectOfType<OutGame::Mission::ResultScenarioMission>();
      if (!result) return true;
      if (resultNoted_.Get() != result) {
        resultNoted_ = result;
        Print("result screen opens\n");
      }
      // The offer to follow the helper waits for an answer: the player declines it.
      if (auto* offer = engine::FindObjectOfType<OutGame::Mission::PartnerFollowPanel>(); offer && offer->isOpened())
        if (Click(ButtonNamed(offer, "Cancel"), "cancel on the follow offer")) return pressed(true);
      // Next is looked up only once the buttons are open; until then the stage just waits.
      if (!result->isButtonsOpened()) return true;
      using Buttons = OutGame::Mission::ResultScenarioMission::ResultButtons;
      engine::SceneObject* next = result->Item(Buttons::Next);
      // The button is a child of the item, so it is searched below it; a missing item gives null.
      engine::Button* button = next ? next->GetComponentInChildren<engine::Button>() : nullptr;
      if (Click(button, "next on the result screen")) road_ = Road::Back;
      return pressed(true);
    }
    case Road::Back:
      Wait("the mission list after the result");
      if (AnswerDialog()) return pressed(true);
      if (!started || !idle(mission->missionSelect())) return true;
      Print("mission list shows %zu missions\n", mission->missionSelect()->rows().size());
      std::fflush(out_);
      // The only place where PlayMission ends the run: the mission list is back after a result.
      // Frame returns false from here on because reached_ stays set.
      reached_ = true;
      return false;
  }
  return true;
}

}  // namespace client
