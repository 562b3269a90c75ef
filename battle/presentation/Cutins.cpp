/*
 * Plays the battle's cut-ins: it takes a scene object from the launcher's templates, points its
 * canvas at the interface camera and fills in pictures and text. Portraits are placed by
 * correction tables looked up by sprite name. Some cut-ins end on a battle-time delay and others
 * when their animator has played through. Completion callbacks run from OnDestroy, so destroying
 * the object is what lets a waiting caller continue. The all-burst cut-in also drives its own
 * playable graph, which follows the battle speed.
 */
#include "battle/presentation/Cutins.h"

#include <algorithm>
#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/SkillEffectData.h"
#include "battle/presentation/BattleOpeningAnnouncer.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/SkillKinds.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/turn/LinkSupportAction.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/animation/ClipEvents.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

namespace {

using Template = BattleLauncher::TemplateType;

// Hosts the timed destruction of a cut-in when the battle manager is not there.
class CutinTimer : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.CutinTimer";
  static void DescribeFields(auto&) {}
};

// Gives null when the root, the node or the component on it is missing, so callers need a single
// check.
template <class T>
T* Named(engine::SceneObject* root, const char* name) {
  engine::Transform* node = root ? Utility::GUtility::SearchTransform(root->GetTransform(), name, true) : nullptr;
  return node ? node->GetSceneObject()->GetComponent<T>() : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->GetComponent<engine::Image>() : nullptr;
}

// Null for an actor without assets; callers pass it on as an empty picture.
engine::Sprite* FullBody(Actor& actor) { return actor.Assets() ? actor.Assets()->fullBodySprite.Get() : nullptr; }

// Through the battle's sound service when one is installed.
void PlayStagingSE(SEIndex se) {
  if (IBattleSoundService* sound = IBattleSoundService::Get()) return sound->PlaySE(se, true);
  Presentation::SoundService::PlaySE(se, true);
}

engine::Ref<EatAllAtOnceCutInController>& LastAllBurst() {
  static engine::Ref<EatAllAtOnceCutInController> last;
  // Being static, the reference would otherwise carry over a reset. The hook is registered once,
  // on the first call.
  static engine::ResetHookRegistration reset([] { last.Reset(); });
  return last;
}

}  // namespace

ENGINE_REGISTER_TYPE(CutinTimer);

// --- the shared steps ---------------------------------------------------------------------------

void CutinUtility::UseInterfaceCamera(engine::SceneObject* cutin) {
  if (!cutin) return;
  auto* canvas = cutin->GetComponentInChildren<engine::Canvas>(true);
  BattleManager* manager = BattleManager::Get();
  if (canvas && manager) canvas->SetWorldCamera(manager->main2DCamera.Get());
}

// The delay routine needs a behaviour to run on. The battle manager hosts it when present;
// otherwise a timer component is added to the object itself.
void CutinUtility::DestroyAfterBattleTime(engine::SceneObject* object, float seconds) {
  if (!object) return;
  if (BattleManager* manager = BattleManager::Get())
    manager->StartRoutine(BattleManager::DelayDestroy(object, seconds));
  else
    object->AddComponent<CutinTimer>()->StartRoutine(BattleManager::DelayDestroy(object, seconds));
}

// Null without an announcer, in which case the callers set the picture but leave its layout alone.
const ImagePositionCorrection* CutinUtility::Corrections() {
  BattleOpeningAnnouncer* announcer = BattleOpeningAnnouncer::Instance();
  return announcer ? announcer->corrections.Get() : nullptr;
}

// --- boss, activation, burst ability -------------------------------------------------------------

engine::SceneObject* CutinUtility::PlayBoss() {
  engine::SceneObject* cutin = BattleLauncher::Template(Template::BossCutin);
  if (!cutin) return nullptr;
  UseInterfaceCamera(cutin);
  // Stays in place when there is no actor manager or no boss among the enemies. With several
  // bosses, the first one listed gives the name.
  std::string name = kNoBossText;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies())
      if (enemy->Type() == ActorType::Boss) {
        name = enemy->Name();
        break;
      }
  if (auto* text = Named<engine::Text>(cutin, kBossNameNode)) text->SetText(name);
  return cutin;
}

engine::SceneObject* CutinUtility::PlayActivation() {
  engine::SceneObject* cutin = BattleLauncher::Template(Template::ActivationCutin);
  // A missing template needs no check here, since the helper ignores null and null is then
  // returned.
  UseInterfaceCamera(cutin);
  return cutin;
}

engine::SceneObject* CutinUtility::PlayBurstAbility(Actor& actor) {
  engine::SceneObject* cutin = BattleLauncher::Template(Template::BurstAbilityCutin);
  if (!cutin) return nullptr;
  UseInterfaceCamera(cutin);
  // Scheduled before the picture is looked up, so the cut-in still ends when its template has no
  // picture node.
  DestroyAfterBattleTime(cutin, kBurstAbilityTime);
  if (auto* image = Named<engine::Image>(cutin, kBurstPictureNode)) {
    engine::Sprite* picture = FullBody(actor);
    image->SetSprite(picture);
    // The native size comes from the sprite, so the sprite is set first. A correction, if found,
    // is applied afterwards so that its layout has the last word.
    image->SetNativeSize();
    const ImagePositionCorrection* corrections = Corrections();
    const ImageCorrection* c =
        corrections && picture ? ImagePositionCorrection::Find(corrections->burst, picture->Name()) : nullptr;
    if (engine::RectTransform* rt = image->GetRectTransform(); rt && c)
      MakeImageCorrectionData::setToRectTransform(rt, c->name, c->x, c->y, c->w, c->h, c->scale, c->scaleX, c->scaleY,
                                                  c->rotation, c->px, c->py);
  }
  return cutin;
}

void FinishCutIn::Start() { CutinUtility::DestroyAfterBattleTime(GetSceneObject(), _FINISH_TIME); }

void FinishCutIn::OnDestroy() {
  // The callback is moved into a local before it is called, so it stays alive even if the call
  // changes this member.
  if (auto finished = std::move(onFinished)) finished();
}

// --- divider -----------------------------------------------------------------------------------

void DividerCutInController::setRarityAndBackground(int32_t r, DividerBackgrounds background) {
  // Both values are stored first because reset() repaints from the fields.
  rarity = r;
  background_id = background;
  reset();
}

void DividerCutInController::reset() {
  // The frame and the background change only when both objects are assigned; the rarity markers
  // below do not depend on them.
  if (holder && bg) {
    // Rarities run 1 to 6; anything else shows no frame change rather than reading past the list.
    if (rarity >= 1 && static_cast<size_t>(rarity) <= rarities.size())
      if (engine::Image* image = ImageOf(holder)) image->SetSprite(rarities[static_cast<size_t>(rarity - 1)].Get());
    // A negative id turns into a huge index here, so the single upper bound check rejects it too.
    const auto b = static_cast<size_t>(background_id);
    if (b < backgrounds.size())
      if (engine::Image* image = ImageOf(bg)) image->SetSprite(backgrounds[b].Get());
  }
  // Rarity 3 enables the objects at 0, 1 and 2 and disables the rest. The signed 64-bit comparison
  // lets a negative rarity disable them all; an unsigned one would enable them.
  for (size_t i = 0; i < turnOnObjects.size(); ++i)
    if (engine::Image* image = ImageOf(turnOnObjects[i])) image->SetEnabled(static_cast<int64_t>(i) < rarity);
}

void DividerCutInController::setChar(engine::Sprite* picture) {
  const ImagePositionCorrection* corrections = CutinUtility::Corrections();
  // Shared by the small and the large portrait: both show the same sprite, but each has its own
  // correction list. The sprite is set even when null, and the layout changes only if an entry
  // matches its name.
  auto fit = [&](const engine::Ref<engine::SceneObject>& o, const std::vector<ImageCorrection>* list) {
    engine::Image* image = ImageOf(o);
    if (!image) return;
    image->SetSprite(picture);
    const ImageCorrection* c = list && picture ? ImagePositionCorrection::Find(*list, picture->Name()) : nullptr;
    if (engine::RectTransform* rt = image->GetRectTransform(); rt && c)
      MakeImageCorrectionData::setToRectTransformWithPivot(rt, c->name, c->x, c->y, c->w, c->h, c->scale, c->scaleX,
                                                           c->scaleY, c->rotation, c->px, c->py);
  };
  fit(charilust, corrections ? &corrections->div1 : nullptr);
  fit(charilust_big, corrections ? &corrections->div2 : nullptr);
}

void DividerCutInController::setTitle(const std::string& title) {
  if (auto* t = text ? text->GetComponent<engine::Text>() : nullptr) t->SetText(title);
}

void DividerCutInController::Update() {
  // A normalized time of 1 means the state on layer 0 has played through once.
  if (anim && anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) engine::Destroy(GetSceneObject());
}

DividerBackgrounds DividerCutinUtility::BackgroundOf(int32_t effectType, int32_t element) {
  using Skill::SkillEffectType;
  switch (static_cast<SkillEffectType>(effectType)) {
    case SkillEffectType::Buff: return DividerBackgrounds::BUFF;
    case SkillEffectType::Debuff: return DividerBackgrounds::DEBUFF;
    case SkillEffectType::Damage:
      // For damage, the element number is itself the background id, from 0 up to GOD. Anything
      // outside that range gets no background.
      return element >= 0 && element <= static_cast<int32_t>(DividerBackgrounds::GOD)
                 ? static_cast<DividerBackgrounds>(element)
                 : DividerBackgrounds::NONE;
    default: return DividerBackgrounds::NONE;
  }
}

// Fills the cut-in from the buddy behind the running link support action, found by following the
// turn manager to its current action and then the battle info.
DividerCutInController* DividerCutinUtility::Play(Actor&) {
  engine::SceneObject* cutin = BattleLauncher::Template(Template::DividerSkillCutIn);
  auto* controller = cutin ? cutin->GetComponentInChildren<DividerCutInController>(true) : nullptr;
  if (!controller) return nullptr;
  TurnManager* turns = TurnManager::Instance();
  TurnAction* current = turns && turns->current() ? turns->current()->current() : nullptr;
  // The cast gives null both when no action is running and when the action is of another kind, so
  // one test on the link covers both.
  auto* link = dynamic_cast<LinkSupportAction*>(current);
  BattleManager* manager = BattleManager::Get();
  BattleInfo* info = manager ? manager->BattleInfo() : nullptr;
  const BuddyInfo* buddy = nullptr;
  if (link && info && link->BuddyIndex() >= 0 && static_cast<size_t>(link->BuddyIndex()) < info->buddies.size())
    buddy = &info->buddies[static_cast<size_t>(link->BuddyIndex())];
  // Without a buddy the controller is returned with its template contents and no sound is played.
  if (!buddy) return controller;

  controller->setChar(buddy->assets ? buddy->assets->fullBodySprite.Get() : nullptr);
  // The action cannot be null here: a buddy is found only through the link, which was cast from
  // it.
  controller->setTitle(current->name());
  DividerBackgrounds background = DividerBackgrounds::NONE;
  const Skill::SkillRecipe* recipe = buddy->assets ? buddy->assets->recipe.get() : nullptr;
  // The first effect of the first group alone decides the background. Each level is checked
  // because a recipe may have empty lists or null entries, and then NONE remains.
  if (recipe && !recipe->groups.empty() && recipe->groups.front() && !recipe->groups.front()->effects.empty() &&
      recipe->groups.front()->effects.front()) {
    const auto& effect = *recipe->groups.front()->effects.front()->effect;
    background = BackgroundOf(static_cast<int32_t>(effect.type), static_cast<int32_t>(effect.elementType));
  }
  // Called even for a background of NONE, since it also sets the rarity frame and markers.
  controller->setRarityAndBackground(buddy->data.rarity, background);
  PlayStagingSE(SEIndex::SE_BTL_DIVIDER_START);
  return controller;
}

// --- all-burst ---------------------------------------------------------------------------------

EatAllAtOnceCutInController::~EatAllAtOnceCutInController() = default;

bool EatAllAtOnceCutInController::Is43() {
  engine::Camera* camera = engine::Camera::Main();
  // Without a main camera the screen counts as wide.
  return camera && camera->Aspect() < kWideAspect;
}

// Stores the aspect test at Awake and at each enable; correctSprite runs the test afresh instead.
void EatAllAtOnceCutInController::UpdateData() { uses43_ = Is43(); }

engine::AnimationClip* EatAllAtOnceCutInController::ClipForParty() const {
  const auto& clips = inUseClipList();
  // The party size value doubles as the clip index, 0 for one character up to 2 for three or more.
  // A shorter list gives null.
  const auto index = static_cast<size_t>(playerNum);
  return index < clips.size() ? clips[index].Get() : nullptr;
}

// Builds the graph once: the clip feeds the mixer, and the mixer feeds the animator on the
// character container. Play later swaps the clip without rebuilding the rest.
void EatAllAtOnceCutInController::Awake() {
  UpdateData();
  graph_ = std::make_unique<engine::PlayableGraph>("EatAllAtOnceCutIn");
  engine::Animator* container = characterContainer ? characterContainer->GetComponent<engine::Animator>() : nullptr;
  auto output = engine::AnimationPlayableOutput::Create(*graph_, "Animation", container);
  // Play puts its clip on input 0 and holds input 1 at zero weight.
  mixer_ = engine::AnimationMixerPlayable::Create(*graph_, 2, true);
  output.SetSourcePlayable(mixer_);
  // With no clips the graph and mixer exist, but the graph is not started.
  if (inUseClipList().empty()) return;
  currentPlayable_ = engine::AnimationClipPlayable::Create(*graph_, ClipForParty());
  mixer_.ConnectInput(0, currentPlayable_, 0, 1.0f);
  graph_->Play();
}

void EatAllAtOnceCutInController::OnEnable() {
  UpdateData();
  // Enabling again starts the party's clip anew; the graph exists only after Awake.
  if (graph_) Play(ClipForParty());
}

void EatAllAtOnceCutInController::StopListening() {
  // Dropping the token after the removal makes a second call do nothing, which matters because
  // both Play and OnDestroy call this.
  if (speedToken_) BattleTime::onChangedBattleSpeed().Remove(*speedToken_);
  speedToken_.reset();
}

void EatAllAtOnceCutInController::DisconnectMixerInputs() {
  mixer_.DisconnectInput(0);
  mixer_.DisconnectInput(1);
}

// Replaces the running clip. The old listener and playable go first, then the mixer inputs are
// freed, and only then is the new clip connected.
void EatAllAtOnceCutInController::Play(engine::AnimationClip* clip) {
  if (!graph_) return;
  if (currentPlayable_.IsValid()) {
    StopListening();
    currentPlayable_.Destroy();
  }
  DisconnectMixerInputs();
  currentPlayable_ = engine::AnimationClipPlayable::Create(*graph_, clip);
  mixer_.ConnectInput(0, currentPlayable_, 0);
  // Sets the speed for the start of the clip; the listener added below handles later changes.
  currentPlayable_.SetSpeed(BattleTime::battleSpeed());
  engine::Ref<EatAllAtOnceCutInController> self(this);
  // The listener tests its reference first, so a notification that comes once the controller is
  // gone does nothing.
  speedToken_ = BattleTime::onChangedBattleSpeed().Add([self](float value) {
    if (self) self->SetSpeedAnimator(value);
  });
  mixer_.SetInputWeight(1, 0.0f);
  // The connection above was made without a weight, so the clip gets its full share here.
  mixer_.SetInputWeight(0, 1.0f);
}

// The passed value is ignored and the current battle speed is read, the same source Play uses for
// the first setting.
void EatAllAtOnceCutInController::SetSpeedAnimator(float) {
  if (currentPlayable_.IsValid()) currentPlayable_.SetSpeed(BattleTime::battleSpeed());
}

void EatAllAtOnceCutInController::SetCharactersSprites(const std::vector<engine::Sprite*>& pictures) {
  const int32_t count = static_cast<int32_t>(pictures.size());
  // One picture gives 0, two give 1, three or more give 2, and an empty list also gives 0.
  // ClipForParty reads this value, so it must be set before the clip is chosen.
  playerNum = static_cast<PlayerNum>(std::clamp(count - 1, 0, 2));
  const auto& slots = inUseCharImages();
  const ImagePositionCorrection* corrections = CutinUtility::Corrections();
  // Stops at the shorter list: extra pictures are not shown, and extra slots keep what they had.
  for (size_t i = 0; i < pictures.size() && i < slots.size(); ++i) correctSprite(slots[i].Get(), pictures[i], corrections);
}

void EatAllAtOnceCutInController::correctSprite(engine::Image* slot, engine::Sprite* picture,
                                                const ImagePositionCorrection* corrections) {
  if (!slot) return;
  slot->SetSprite(picture);
  if (!corrections || !picture) return;
  // The narrow test picks both the correction table and the scale proportion, so the two have to
  // change together.
  const bool narrow = Is43();
  const ImageCorrection* c =
      ImagePositionCorrection::Find(narrow ? corrections->eatAll43 : corrections->eatAll, picture->Name());
  engine::RectTransform* rt = slot->GetRectTransform();
  if (!c || !rt) return;
  MakeImageCorrectionData::setToRectTransformEALL(rt, c->name, c->x, c->y, c->w, c->h, c->scale, c->scaleX, c->scaleY,
                                                  c->rotation, c->px, c->py, narrow ? kProportion43 : 1.0f);
}

void EatAllAtOnceCutInController::PlayCutIn(std::function<void()> finished) {
  // Stored before the clip starts; OnDestroy is what calls it.
  onFinished = std::move(finished);
  Play(ClipForParty());
}

void EatAllAtOnceCutInController::Update() {
  if (anim && anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) engine::Destroy(GetSceneObject());
}

void EatAllAtOnceCutInController::OnDestroy() {
  StopListening();
  if (finished_) return;
  // Set before the callback runs, so a repeated OnDestroy cannot report the end twice.
  finished_ = true;
  if (auto finished = std::move(onFinished)) finished();
}

std::vector<engine::Sprite*> EatAllAtOnceCutinUtility::ChargeablePictures() {
  std::vector<engine::Sprite*> pictures;
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return pictures;
  for (Actor* a : actors->Characters()) {
    ActorStatus* status = a->status();
    // Leaves out characters who have no status, are down (below 1 hp) or have an ailment that
    // keeps them from acting.
    if (!status || status->hp() < 1 || status->GetActionImpossibilityStatus() != StatusAilments::None) continue;
    // The picture may be null for a character without assets; it still counts towards the party
    // size and takes a slot.
    pictures.push_back(FullBody(*a));
  }
  return pictures;
}

EatAllAtOnceCutInController* EatAllAtOnceCutinUtility::Play(std::function<void()> onFinished) {
  const std::vector<engine::Sprite*> pictures = ChargeablePictures();
  // With nobody able to take part, the template is not requested at all.
  engine::SceneObject* cutin = pictures.empty() ? nullptr : BattleLauncher::Template(Template::EatAllAtOnceCutIn);
  auto* controller = cutin ? cutin->GetComponentInChildren<EatAllAtOnceCutInController>(true) : nullptr;
  if (!controller) {
    // Nothing to show: whoever waits on the cut-in goes on at once.
    if (cutin) engine::Destroy(cutin);
    if (onFinished) onFinished();
    return nullptr;
  }
  CutinUtility::UseInterfaceCamera(cutin);
  // Remembered so that IsPlay can tell whether this cut-in is still there.
  LastAllBurst() = controller;
  // Must come before PlayCutIn, which picks its clip by the party size set here.
  controller->SetCharactersSprites(pictures);
  controller->PlayCutIn(std::move(onFinished));
  return controller;
}

// Relies on the reference testing false once the controller is destroyed; no code here clears it
// at the end of a cut-in.
bool EatAllAtOnceCutinUtility::IsPlay() { return static_cast<bool>(LastAllBurst()); }

void PlaySound::PlayEatAllAtOnceSFX() { PlayStagingSE(SEIndex::SE_BTL_ALL_PREY_CUTIN); }
void PlaySound::PlayWinCutInSFX() { PlayStagingSE(SEIndex::SE_BTL_MISSION_OK_CUTIN); }

namespace {
const engine::ClipEventRegistration playSoundEvents([] {
  // The string is the name under which a clip event finds the function, so it has to match the
  // event in the animation clip even if the method is renamed.
  engine::ClipEvents::Register("PlayEatAllAtOnceSFX", &PlaySound::PlayEatAllAtOnceSFX);
  engine::ClipEvents::Register("PlayWinCutInSFX", &PlaySound::PlayWinCutInSFX);
});
}  // namespace

ENGINE_REGISTER_TYPE(PlaySound);
ENGINE_REGISTER_TYPE(FinishCutIn);
ENGINE_REGISTER_TYPE(DividerCutInController);
ENGINE_REGISTER_TYPE(EatAllAtOnceCutInController);

}  // namespace Battle
