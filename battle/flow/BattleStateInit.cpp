/*
 * Turns the shared BattleInfo into a running battle. OnStateEnter checks the description and
 * starts one coroutine, which loads the assets, builds the map, places the party, adds buddies and
 * interface, subscribes to the turn events and then switches to Start. The order matters: the
 * later steps use what the load and the manager's initialisation provide. Problems with the
 * description or the load go through Fail, which ends in Quit. The camera and back key functions
 * are static, so they go on serving the battle after this state has been left.
 */
#include "battle/flow/BattleStateInit.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorFactory.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/DeviderFactory.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "data/battle/ActorType.h"
#include "battle/flow/BattleCounter.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SystemParameter.h"
#include "battle/flow/SystemParameterFactory.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/SkillEffectArgs.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/TurnManager.h"
#include "engine/TypeRegistry.h"
#include "net/models/BattleResultType.h"

namespace Battle {

using Ostrel::Network::Models::BattleResultType;

// Initialize calls front() on the rounds and the maps without testing them again, so these checks
// must stay ahead of it.
std::string BattleStateInit::CheckBattleInfo(const BattleInfo& info) {
  // Without a first round there is nothing to fight, and nothing that may be reported as won.
  if (info.rounds.empty()) return kNoRounds;
  if (info.maps.empty() || info.characters.empty()) return kNoBattleInfo;
  return {};
}

void BattleStateInit::OnStateEnter() {
  std::shared_ptr<BattleInfo> info = SharedObject::Get<BattleInfo>();
  if (!info) return Fail(kNoBattleInfo);
  if (std::string problem = CheckBattleInfo(*info); !problem.empty()) return Fail(problem);
  BattleTime::Initialize();
  // The coroutine takes its own share of the description, which keeps it alive through all the
  // waits whatever happens to the shared slot.
  StartRoutine(Initialize(engine::Ref<BattleStateInit>(this), std::move(info)));
}

void BattleStateInit::Fail(const std::string& text) {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  // With no services there is no dialog to dismiss, so the battle quits at once.
  if (!services) {
    SetState(BattleState::Quit);
    return;
  }
  // The callback holds the machine and not this state, so dismissing the dialog still quits if the
  // state is gone by then.
  engine::Ref<StateMachine<BattleState>> machine(stateMachine());
  services->ShowDialog(text, [machine] {
    if (machine) machine->SetState(BattleState::Quit);
  });
}

engine::Routine BattleStateInit::Initialize(engine::Ref<BattleStateInit> self, std::shared_ptr<BattleInfo> info) {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  BattleManager* manager = BattleManager::Instance();
  if (!services || !manager) co_return;
  while (!services->IsAppReady()) co_await engine::WaitForNextFrame{};
  services->OpenLoading();
  {
    // The braces end the factory's life here; otherwise it would stay in the coroutine frame
    // through every wait below.
    SystemParameterFactory factory;
    if (engine::Ref<SystemParameterDefineData> define = factory.MakeSystemParameterDefine())
      SystemParameter::Initialize(*define);
  }
  co_await services->FadeIn(1.0f);
  co_await services->ShowLoadTips();
  co_await engine::WaitForNextFrame{};

  // The end and quit states give this back through ReleaseDuringBattleBundles. A failed load gets
  // there too, since Fail leads to Quit.
  manager->TakeDuringBattleBundles();
  // Shared with the error callbacks, so the string stays valid for as long as either side needs
  // it.
  auto loadError = std::make_shared<std::string>();
  if (IBattleResourceLoader* loader = IBattleResourceLoader::Get()) {
    co_await loader->LoadBattle(info.get(), [loadError] { *loadError = BattleUtility::kLoadFailed; });
  } else {
    co_await services->LoadResources(*info, [loadError](const std::string& text) {
      // The first error is kept. An empty message is replaced, because a non-empty string is what
      // marks the load as failed below.
      if (loadError->empty()) *loadError = text.empty() ? BattleUtility::kLoadFailed : text;
    });
  }
  // The state may have gone during the load, so it is tested before anything is built.
  if (!self) co_return;
  if (!loadError->empty()) {
    // Everything after this needs the loaded assets: give back what start-up holds and leave.
    co_await ReleaseBattleStart(*services);
    services->CloseLoading();
    if (self) self->Fail(BattleUtility::kLoadFailed);
    co_return;
  }

  co_await manager->Initialize(info);
  BattleCounter::Initialize(*info);
  co_await engine::WaitForNextFrame{};

  services->CreateMap(*info);
  // The party stands at its end positions when a boss waits in the first round, else at its
  // start positions.
  const MapRecipe* recipe =
      info->maps.front().assets && info->maps.front().assets->recipe ? info->maps.front().assets->recipe.Get() : nullptr;
  // The map's recipe moves, turns and scales the common parent. The characters are then placed in
  // its local space, so their positions are relative to it.
  if (engine::Transform* parent = manager->ActorParent(); parent && recipe) {
    parent->SetLocalPosition(recipe->actorCurrentPosition);
    parent->SetLocalEulerAngles(recipe->actorCurrentAngle);
    parent->SetLocalScale(recipe->actorCurrentScale);
  }
  std::vector<engine::Vector3> partyPositions;
  if (IBattlePositionFactory* positions = manager->battlePositionFactory()) {
    bool boss = false;
    // One boss anywhere among the first round's enemies is enough to set the flag.
    for (const ActorInfo& enemy : info->rounds.front().enemies) boss = boss || enemy.data.type == ActorType::Boss;
    partyPositions = positions->MakeCharacter(info->rounds.front().enemies)
                         .GetPositionList(static_cast<int32_t>(info->characters.size()), boss, false);
  }
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitForNextFrame{};

  // The last character of type Player wins: members 3 and 7, in that order, leave 7 as the leader.
  // With none the id stays 0.
  manager->SetDividerLeaderId(0);
  for (const ActorInfo& character : info->characters)
    if (character.data.type == ActorType::Player) manager->SetDividerLeaderId(character.data.memberId);

  // One character is created per frame, which spreads the cost while the loading screen is up. A
  // character the factory cannot make is skipped, but its index still counts, so the others keep
  // their own places.
  for (size_t i = 0; i < info->characters.size(); ++i) {
    ActorFactory* factory = ActorFactory::Instance();
    Actor* actor = factory ? factory->Create(info->characters[i], manager->ActorParent()) : nullptr;
    if (actor) {
      if (engine::Transform* t = actor->GetTransform()) {
        // Characters beyond the end of the list keep the position they were created with.
        if (i < partyPositions.size()) t->SetLocalPosition(partyPositions[i]);
        if (recipe) t->SetLocalEulerAngles(recipe->playersAngle);
        t->SetLocalScale({1, 1, 1});
      }
      services->SetUpCharacter(*actor, info->characters[i], static_cast<int32_t>(i));
    }
    co_await engine::WaitForNextFrame{};
  }
  if (!self) co_return;

  SetUpLinkSupports(*info, manager->ActorParent());
  services->CreateBuddiesAndInterface(*info);
  if (TurnManager* turns = TurnManager::Instance()) {
    // Only an instant first turn goes without the camera here: (1, true) is skipped, while (1,
    // false) and (2, true) both play it. The listeners capture nothing, so they do not depend on
    // this state's lifetime.
    turns->onNextTurn().Add([](int32_t turnCount, bool instant) {
      if (turnCount > 1 || !instant) SetBattleCamera();
    });
    turns->onStartTurn().Add([](int32_t turnCount, bool instant) {
      SetBattleCamera();
      // An instant start moves the camera but makes no announcement.
      if (!instant)
        if (IBattleFlowServices* s = IBattleFlowServices::Get()) s->PlayTurnAnnouncement(turnCount);
    });
  }
  // The start-up resources are given back only after the actors, buddies and interface have been
  // built.
  co_await ReleaseBattleStart(*services);

  services->CloseLoading();
  services->SetBackKeyCallback(&BattleStateInit::SetBackButtonEvent);
  services->SceneReady();
  if (self) self->SetState(BattleState::Start);
}

void BattleStateInit::SetUpLinkSupports(const BattleInfo& info, engine::Transform* parent) {
  std::vector<Actor*> buddies;
  buddies.reserve(info.entityBuddies.size());
  DeviderFactory* factory = DeviderFactory::Instance();
  // A missing entity or factory still adds a null entry. Without it the later buddies would move
  // up and be paired with the wrong skill.
  for (const auto& entity : info.entityBuddies)
    buddies.push_back(factory && entity ? factory->Create(*entity, parent) : nullptr);
  LinkSupportManager* links = LinkSupportManager::Instance();
  if (!links) return;
  std::vector<LinkSupportManager::LinkSupportAction> entries;
  entries.reserve(info.buddies.size());  // one block for the whole list, not one per doubling
  for (size_t k = 0; k < info.buddies.size(); ++k) {
    const BuddyInfo& buddy = info.buddies[k];
    LinkSupportManager::LinkSupportAction entry;
    // With three buddies but two entities, the third entry gets a null actor and keeps its skill
    // data.
    entry.actor = k < buddies.size() ? buddies[k] : nullptr;
    entry.skillData = buddy.data.linkSupport;
    entry.recipe = buddy.assets;
    entry.header = buddy.assets ? buddy.assets->actionHeader.Get() : nullptr;
    entries.push_back(std::move(entry));
  }
  links->Initialize(entries);
  for (int32_t j = 0; j < links->skillCount(); ++j) {
    const SkillAssets* assets = links->GetSkillRecipe(j);
    const Skill::SkillRecipe* recipe = assets ? assets->recipe.get() : nullptr;
    // Only the first effect of the first group decides; a passive effect further back does not
    // start the skill here. Each link down to that effect may be missing, and then the skill is
    // passed over.
    if (!recipe || recipe->groups.empty() || !recipe->groups.front() || recipe->groups.front()->effects.empty()) continue;
    const auto& first = recipe->groups.front()->effects.front();
    if (first && first->effect && first->effect->type == Skill::SkillEffectType::Passive) links->Invoke(j, -1, 1.0f);
  }
}

// Not a coroutine itself: it chooses one of two routines and hands it to the caller to await.
engine::Routine BattleStateInit::ReleaseBattleStart(IBattleFlowServices& services) {
  if (IBattleResourceLoader* loader = IBattleResourceLoader::Get()) return loader->ReleaseBattleStart();
  return services.ReleaseBattleStartBundles();
}

void BattleStateInit::SetBattleCamera() {
  ActorManager* actors = ActorManager::Instance();
  IActorDeathPresentation* camera = IActorDeathPresentation::Get();
  if (!actors || !camera) return;
  // The first of the tallest living enemies chooses the cut scene's height class.
  Actor* tallest = nullptr;
  float height = 0;
  // Twice a turn: the registry is read with the side's filter, in the enemies' view's order,
  // without stepping the view.
  const ActorFilter isEnemy{ActorFilter::Kind::Enemies, actors->PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors->registered()) {
    Actor* enemy = ref.Get();
    if (!isEnemy(enemy) || !enemy->IsAlive()) continue;
    const float h = camera->BodyHeight(*enemy);
    // The strict comparison keeps the earlier enemy on a tie: heights 2, 3, 3 choose the second.
    // Testing for null first lets the first living enemy in whatever its height.
    if (!tallest || h > height) {
      tallest = enemy;
      height = h;
    }
  }
  // With no living enemy nothing is played.
  if (tallest) camera->PlayActionPhaseCutScene(*tallest);
}

// Retiring is possible only while the outcome is open and the round is in its Main state.
bool BattleStateInit::CanRetire() {
  BattleManager* manager = BattleManager::Instance();
  if (!manager || manager->Lose()) return false;
  if (BattleManager::Result()->result == BattleResultType::Win) return false;
  return manager->CurrentRoundState() == RoundState::Main;
}

// One press does at most one thing: if it closes a window, it does not also open the retire
// prompt. Until the tutorial is done the key does nothing.
void BattleStateInit::SetBackButtonEvent() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services || !services->IsTutorialDone()) return;
  if (services->CloseBackdropWindow()) return;
  if (!CanRetire()) return;
  services->OpenRetirePrompt(
      false,
      [] {
        // Asked again because the battle may have been decided, or the round may have moved on,
        // while the prompt was open.
        if (!CanRetire()) return;
        if (BattleManager* manager = BattleManager::Instance()) manager->RetireMission();
      },
      nullptr);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateInit> initType;
}  // namespace
