// Weapons and their forms: the meshes each form shows, the form-switch event and the long flag,
// the default weapon clips, the empty-handed enemy weapon and the display weapon's clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "battle/resources/SimpleWeapon.h"
#include "battle/resources/WeaponAnimation.h"
#include "battle/resources/WeaponSettings.h"
#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/Resources.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using Arms = DefaultWeaponMotionSettings::ARMS_VISIBLE;

// The fixture builds an actor with a body animator and a recorder on the switch event, but no
// weapon. A test makes its own weapon with the default form it needs, then adds a form changer or
// binds the event itself if it wants switches to be heard.
class WeaponFormsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    body_.AddState({"Idle", 1.0f, true, 1.0f, ""});
    body_.AddState({"IdleLong", 1.0f, true, 1.0f, ""});
    body_.AddParameter({"B_Long", engine::AnimatorControllerParameterType::Bool, 0, 0, false});
    // The weapon controller: the viewer state and two placeholders the default clip fills.
    for (const char* name : {"Dummy_Slot00", "Dummy_Slot49"}) {
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName(name);
      // AddClip gets a raw pointer, so ownership moves to placeholders_ on the next line and the
      // clip lives on with the fixture.
      weaponBase_.AddClip(placeholder.get());
      placeholders_.push_back(std::move(placeholder));
    }
    weaponBase_.AddState({"Slot00", 1.0f, false, 1.0f, ""});
    // The state's motion is named after the placeholder clip. The override controller is later
    // asked for clips by that same name, so the clip name and the motion name must match.
    weaponBase_.SetStateMotion(0, "Slot00", "Dummy_Slot00");
    weaponBase_.AddState({"Slot49", 1.0f, false, 1.0f, ""});
    weaponBase_.SetStateMotion(0, "Slot49", "Dummy_Slot49");
    weaponOverride_ = std::make_unique<engine::AnimatorOverrideController>(weaponBase_);

    motions_._short = Clip("short");
    motions_._long = Clip("long");
    motions_._shield = Clip("shield");
    motions_._shortFormVisible = Arms::SHORT | Arms::SHIELD;
    motions_._longFormVisible = Arms::LONG;
    motions_._shieldFormVisible = Arms::SHIELD;
    // Only shortSettings_ gets clips, masks and a controller, while longSettings_ stays as
    // constructed. The long form's clip and mask expected in the tests therefore come through the
    // short settings as well.
    shortSettings_._defaultWeaponMotions = &motions_;
    shortSettings_._weaponAniCon = weaponOverride_.get();

    auto* object = engine::SceneObject::Create("Actor");
    events = object->AddComponent<ActorEvents>();
    object->AddComponent<ActorStatus>();
    anime = object->AddComponent<ActorAnimation>();
    object->AddComponent<Actor>();
    auto* figure = engine::SceneObject::Create("figure");
    figure->GetTransform()->SetParent(object->GetTransform(), false);
    body = figure->AddComponent<engine::Animator>();
    body->SetRuntimeAnimatorController(&body_);
    anime->Initialize(figure->GetTransform());
    // Records the forms in the order they are raised, so tests can check repeats and silence as
    // well as the last form. The lambda captures the fixture, whose `switches` must still exist
    // whenever the event fires.
    events->onSwitchWeapon().Add([this](WeaponForm form) { switches.push_back(form); });
  }

  // Makes a named clip owned by the fixture. The returned pointer stays valid as clips_ grows,
  // since the vector moves the unique_ptrs and not the clips themselves.
  engine::AnimationClip* Clip(const std::string& name) {
    clips_.push_back(std::make_unique<engine::AnimationClip>());
    clips_.back()->SetName(name);
    return clips_.back().get();
  }

  // A weapon model with its three meshes and a blade node under the root, as the builder makes it.
  std::shared_ptr<WeaponModel> Model(const std::string& name = "weapon model") {
    auto model = std::make_shared<WeaponModel>();
    model->_model = engine::SceneObject::Create(name);
    // The animator has no controller yet. Initialising an ActorWeapon provides one from the
    // settings, while the tests of WeaponAnimation and SimpleWeapon set it by hand first.
    model->_model->AddComponent<engine::Animator>();
    auto* joint = engine::SceneObject::Create("joint_Root");
    joint->GetTransform()->SetParent(model->_model->GetTransform(), false);
    engine::SceneObject::Create("joint_Blade_Base_01")->GetTransform()->SetParent(joint->GetTransform(), false);
    // Each mesh gets a scene object of its own, because visibility is read from the object's
    // active flag. With a shared object the three parts could not be shown separately.
    for (auto part : {SoulbrandPart::ShortRange, SoulbrandPart::LongRange, SoulbrandPart::Shield}) {
      auto* mesh = engine::SceneObject::Create("mesh")->AddComponent<engine::SkinnedMeshRenderer>();
      mesh->GetTransform()->SetParent(model->_model->GetTransform(), false);
      model->SetPartMesh(part, mesh);
    }
    return model;
  }

  // Hangs a model under the actor and puts the ActorWeapon on the model's own object, so
  // destroying the weapon's object takes the model with it. The weapon is initialised but not
  // bound to the switch event: its form changes stay unheard until a form changer or the test
  // binds it.
  ActorWeapon* CharacterWeapon(WeaponForm defaultForm) {
    auto* holder = engine::SceneObject::Create("Weapon");
    holder->GetTransform()->SetParent(anime->GetTransform(), false);
    auto model = Model();
    model->_model->GetTransform()->SetParent(holder->GetTransform(), false);
    auto* weapon = model->_model->AddComponent<ActorWeapon>();
    weapon->Initialize(anime, model, &shortSettings_, &longSettings_, &shortAttack_, &longAttack_, &continueFirst_,
                       defaultForm);
    return weapon;
  }

  // Gives the meshes' active flags in the order short, long, shield; {true, false, true} means
  // short and shield are shown. ActiveSelf reads the mesh object's own flag, so a hidden parent
  // would not change the result.
  static std::vector<bool> Shown(const Weapon& weapon) {
    const WeaponModel& m = *weapon.model();
    return {m.meshShort()->GetSceneObject()->ActiveSelf(), m.meshLong()->GetSceneObject()->ActiveSelf(),
            m.meshShield()->GetSceneObject()->ActiveSelf()};
  }

  ActorEvents* events = nullptr;
  ActorAnimation* anime = nullptr;
  engine::Animator* body = nullptr;
  std::vector<WeaponForm> switches;

  engine::RuntimeAnimatorController body_{"Character"};
  engine::RuntimeAnimatorController weaponBase_{"Weapon"};
  std::unique_ptr<engine::AnimatorOverrideController> weaponOverride_;
  std::vector<std::unique_ptr<engine::AnimationClip>> placeholders_;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  DefaultWeaponMotionSettings motions_;
  WeaponSettings shortSettings_, longSettings_;
  // Tests compare these headers by address only, so their contents can stay empty.
  ActionHeader shortAttack_, longAttack_, continueFirst_;
};

TEST_F(WeaponFormsTest, EachFormShowsTheMeshesOfItsMaskAndFormsPastEatShowNone) {
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Short);
  struct Case {
    WeaponForm form;
    std::vector<bool> shown;
  };
  // The order of the rows matters, since one weapon goes through them all. Long comes first
  // because the weapon starts as Short, which makes the first row a real change. Eat uses the
  // short form's mask: coming from Guard's {false, false, true} it must bring the short mesh back.
  // Free then has to switch off the meshes that Eat left on.
  for (const Case& c : {Case{WeaponForm::Long, {false, true, false}}, Case{WeaponForm::Short, {true, false, true}},
                        Case{WeaponForm::Guard, {false, false, true}}, Case{WeaponForm::Eat, {true, false, true}},
                        Case{WeaponForm::Free, {false, false, false}}, Case{WeaponForm::Divider, {false, false, false}},
                        Case{WeaponForm::_Unknown, {false, false, false}}}) {
    weapon->SetForm(c.form);
    EXPECT_EQ(weapon->form(), c.form);
    EXPECT_EQ(Shown(*weapon), c.shown) << static_cast<int>(c.form);
  }
  // Unbound, the weapon raises nothing.
  EXPECT_TRUE(switches.empty());
}

TEST_F(WeaponFormsTest, TheFormChangerBindsTheSwitchEventAndOnlyTheArmFormsMoveTheLongFlag) {
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Long);
  auto* changer = anime->GetSceneObject()->AddComponent<ActorFormChanger>();
  // The changer binds the weapon when it starts, so the step has to come before any expectation on
  // `switches`. Initialize had already set Long, but nobody was listening then.
  Step(1);
  // The start sets the default form again, now heard.
  EXPECT_EQ(switches, std::vector<WeaponForm>{WeaponForm::Long});
  EXPECT_TRUE(body->GetBool("B_Long"));

  // The changer drops Free and also drops the form the weapon already has. Had Free been taken, it
  // would have been recorded, and the return to Long would have been a second real change.
  changer->FormChange(WeaponForm::Free);
  changer->FormChange(WeaponForm::Long);
  EXPECT_EQ(switches.size(), 1u);

  // Unlike Free, Divider passes through the changer: it is raised and hides the meshes. It leaves
  // B_Long as it was, here true from Long.
  changer->FormChange(WeaponForm::Divider);
  EXPECT_EQ(Shown(*weapon), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(body->GetBool("B_Long"));
  changer->FormChange(WeaponForm::Short);
  EXPECT_FALSE(body->GetBool("B_Long"));
  // Both forms are raised, yet neither sets the flag that Short has just cleared.
  changer->FormChange(WeaponForm::Guard);
  changer->FormChange(WeaponForm::Eat);
  EXPECT_FALSE(body->GetBool("B_Long"));
  EXPECT_EQ(switches, (std::vector<WeaponForm>{WeaponForm::Long, WeaponForm::Divider, WeaponForm::Short,
                                               WeaponForm::Guard, WeaponForm::Eat}));
  EXPECT_EQ(Shown(*weapon), (std::vector<bool>{true, false, true}));

  // A destroyed changer hears nothing more.
  engine::DestroyImmediate(changer);
  // The form is set on the weapon directly. B_Long stays false although the form is now Long,
  // which shows that the flag is moved by the changer listening to the event and not by the
  // weapon.
  weapon->SetForm(WeaponForm::Long);
  EXPECT_FALSE(body->GetBool("B_Long"));
}

TEST_F(WeaponFormsTest, WeaponMotionsFollowTheFormAndOtherFormsTakeTheDefaultFormsClip) {
  struct Case {
    WeaponForm defaultForm;
    WeaponForm asked;
    const char* clip;
  };
  // Short, Long and Guard have clips of their own, so the default form plays no part when one of
  // them is asked for. Other forms use the default form's clip: with default Long, asking for
  // Divider gives "long"; with default Guard, asking for Free gives "shield".
  for (const Case& c : {Case{WeaponForm::Short, WeaponForm::Long, "long"}, Case{WeaponForm::Short, WeaponForm::Guard, "shield"},
                        Case{WeaponForm::Short, WeaponForm::Eat, "short"}, Case{WeaponForm::Long, WeaponForm::Divider, "long"},
                        Case{WeaponForm::Guard, WeaponForm::Free, "shield"}, Case{WeaponForm::Eat, WeaponForm::Free, ""}}) {
    ActorWeapon* weapon = CharacterWeapon(c.defaultForm);
    engine::AnimationClip* clip = weapon->WeaponMotion(c.asked);
    // WeaponMotion may return null, so a missing clip is turned into an empty string before the
    // comparison instead of having its name read.
    EXPECT_EQ(clip ? clip->Name() : std::string(), c.clip) << static_cast<int>(c.asked);
    // Removes this row's weapon together with its model, so the next row starts without an older
    // weapon on the same actor.
    engine::DestroyImmediate(weapon->GetSceneObject());
  }
}

TEST_F(WeaponFormsTest, InitialisingGivesTheWeaponAControllerCopyWithTheDefaultClipInItsPlaceholders) {
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Long);
  engine::Animator* animator = weapon->weaponAnimator();
  ASSERT_NE(animator, nullptr);
  auto* copy = dynamic_cast<engine::AnimatorOverrideController*>(animator->GetRuntimeAnimatorController());
  ASSERT_NE(copy, nullptr);
  // The weapon must work on its own copy of the controller. Clips are written into it at run time,
  // and writing them into the controller held by the settings would change it for whoever else
  // uses those settings.
  EXPECT_NE(copy, weaponOverride_.get());
  // The default form is Long, so both placeholders start with the long clip.
  EXPECT_EQ(copy->GetClip("Dummy_Slot00"), motions_._long.Get());
  EXPECT_EQ(copy->GetClip("Dummy_Slot49"), motions_._long.Get());
  EXPECT_EQ(weaponOverride_->GetClip("Dummy_Slot00"), nullptr);
  EXPECT_EQ(anime->weaponAnimator(), animator);
  // The body's animator and the weapon's make two: initialising the weapon registers its animator
  // with the actor's animation.
  EXPECT_EQ(anime->animator().count(), 2);
  EXPECT_EQ(weapon->shortNormalAttack(), &shortAttack_);
  EXPECT_FALSE(weapon->isEmptyHands());

  // The trail node is searched on first use and then kept.
  EXPECT_EQ(weapon->tip(), nullptr);
  // This call does the search and fills tip(), which is why tip() had to be checked for null
  // beforehand. The node lies two levels below the model, under joint_Root, so looking at direct
  // children would miss it.
  engine::Transform* trail = weapon->parentTrail();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->GetSceneObject()->Name(), "joint_Blade_Base_01");
  EXPECT_EQ(weapon->tip(), trail);
}

// A revived actor's weapon goes back to its default form through the presentation.
TEST_F(WeaponFormsTest, TheDefaultFormReturnsOnRevivalWithTheLongFlag) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Short);
  auto* changer = anime->GetSceneObject()->AddComponent<ActorFormChanger>();
  // Starting the changer raises the default form, which is the first Short in the list checked at
  // the end.
  Step(1);
  changer->FormChange(WeaponForm::Long);
  ASSERT_TRUE(body->GetBool("B_Long"));
  Actor* actor = anime->GetComponent<Actor>();
  presentation->SetDefaultWeaponForm(*actor);
  EXPECT_EQ(weapon->form(), WeaponForm::Short);
  EXPECT_FALSE(body->GetBool("B_Long"));
  // The weapon is already back in Short, so the second call raises nothing and the list ends with
  // a single Short after Long.
  presentation->SetDefaultWeaponForm(*actor);
  EXPECT_EQ(switches, (std::vector<WeaponForm>{WeaponForm::Short, WeaponForm::Long, WeaponForm::Short}));
}

// Clips assigned without a weapon clip of their own take the weapon's default clip of the form.
TEST_F(WeaponFormsTest, AssignedMotionsWithoutAWeaponClipTakeTheWeaponsClipOfTheirForm) {
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Long);
  auto* copy = dynamic_cast<engine::AnimatorOverrideController*>(weapon->weaponAnimator()->GetRuntimeAnimatorController());
  ASSERT_NE(copy, nullptr);
  engine::AnimationClip* own = Clip("own");
  // The null weapon clip makes the weapon supply the one for the given form. Guard differs from
  // the default form, so finding the shield clip proves that the form passed in decides: the
  // default would have left the long clip there.
  anime->AssignMotion(Clip("block"), nullptr, WeaponForm::Guard);
  EXPECT_EQ(copy->GetClip("Dummy_Slot00"), motions_._shield.Get());
  // The free slot is the other placeholder, Dummy_Slot49. It held the long clip since
  // initialisation and now takes the short one.
  anime->AssignMotionAtFreeSlot(Clip("view"), nullptr, WeaponForm::Short);
  EXPECT_EQ(copy->GetClip("Dummy_Slot49"), motions_._short.Get());
  // A weapon clip passed by the caller wins over the form's default clip.
  anime->AssignMotionAtFreeSlot(Clip("view2"), own, WeaponForm::Short);
  EXPECT_EQ(copy->GetClip("Dummy_Slot49"), own);
}

// The weapon reaches the switch event through the actor's events: once they are gone it raises
// nothing rather than touching a destroyed event.
TEST_F(WeaponFormsTest, AWeaponOutlivingTheActorsEventsRaisesNothing) {
  ActorWeapon* weapon = CharacterWeapon(WeaponForm::Short);
  // Binds the event without a form changer, so what is raised here comes from the weapon alone.
  weapon->SetSwitchWeaponEvent(events);
  weapon->SetForm(WeaponForm::Long);
  EXPECT_EQ(switches, std::vector<WeaponForm>{WeaponForm::Long});
  engine::DestroyImmediate(events);
  EXPECT_EQ(weapon->switchWeaponEvent(), nullptr);
  // The form is still recorded although there is no event left to raise.
  weapon->SetForm(WeaponForm::Guard);
  EXPECT_EQ(weapon->form(), WeaponForm::Guard);
}

TEST_F(WeaponFormsTest, AnEnemysWeaponHasNoModelButRecordsItsForm) {
  auto* weapon = anime->GetSceneObject()->AddComponent<ActorWeapon>();
  // With a null model the weapon keeps neither the settings nor the attack headers it is given, so
  // the getters below return null even though valid pointers were passed. Callers have to check
  // for null when the hands are empty.
  weapon->Initialize(anime, nullptr, &shortSettings_, &longSettings_, &shortAttack_, &longAttack_, &continueFirst_,
                     WeaponForm::Short);
  EXPECT_TRUE(weapon->isEmptyHands());
  EXPECT_EQ(weapon->shortSettings(), nullptr);
  EXPECT_EQ(weapon->shortNormalAttack(), nullptr);
  EXPECT_EQ(weapon->WeaponMotion(WeaponForm::Short), nullptr);
  EXPECT_EQ(weapon->parentTrail(), nullptr);
  // Only the body's animator is registered, as there is no weapon animator to add.
  EXPECT_EQ(anime->animator().count(), 1);
  weapon->SetForm(WeaponForm::Guard);
  EXPECT_EQ(weapon->form(), WeaponForm::Guard);
}

TEST_F(WeaponFormsTest, TheStandAloneWeaponAnimationSetsTheFormParameterUnlessLocked) {
  engine::RuntimeAnimatorController controller{"weapon"};
  controller.AddState({"Idle", 1.0f, true, 1.0f, ""});
  controller.AddParameter({"I_Form", engine::AnimatorControllerParameterType::Int, 0, 0, false});
  auto model = Model();
  auto* animator = model->_model->GetComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(&controller);
  WeaponAnimation animation(*model);
  // The second argument forces the form past playLock. The parameter goes to 2, stays at 2 when 1
  // is asked for under the lock, and becomes 1 once the same request is forced.
  animation.SetForm(2, false);
  EXPECT_EQ(animator->GetInteger("I_Form"), 2);
  animation.playLock = true;
  animation.SetForm(1, false);
  EXPECT_EQ(animator->GetInteger("I_Form"), 2);
  animation.SetForm(1, true);
  EXPECT_EQ(animator->GetInteger("I_Form"), 1);
  // playLock is still set here, so the lock holds back the form but not the speed.
  animation.SetSpeed(0.5f);
  EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
}

TEST_F(WeaponFormsTest, TheFemaleControllerFallsBackToTheCommonOne) {
  engine::RuntimeAnimatorController common{"common"}, female{"female"};
  WeaponSettings settings;
  settings._charaAniCon = &common;
  EXPECT_EQ(settings.femaleCharaAniCon(), &common);
  // Setting the female controller must leave the common one as it was, which the last check
  // confirms.
  settings._femaleCharaAniCon = &female;
  EXPECT_EQ(settings.femaleCharaAniCon(), &female);
  EXPECT_EQ(settings.charaAniCon(), &common);
}

// The display weapon plays its clip through the viewer placeholder of a private controller copy.
TEST_F(WeaponFormsTest, TheDisplayWeaponPlaysTheFormsClipInTheViewerSlotAndOtherFormsKeepTheLast) {
  auto model = Model("display");
  // Initialize takes no weapon settings, so the controller it copies has to be on the model's
  // animator beforehand.
  model->_model->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(weaponOverride_.get());
  auto* weapon = model->_model->AddComponent<SimpleWeapon>();
  weapon->Initialize(model, &motions_, WeaponForm::Guard);
  engine::AnimatorOverrideController* copy = weapon->controller();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, weaponOverride_.get());
  EXPECT_EQ(copy->GetClip(SimpleWeapon::CLIP_NAME), motions_._shield.Get());
  EXPECT_EQ(Shown(*weapon), (std::vector<bool>{false, false, true}));
  // The animator needs a step before its current state can be read.
  Step(1);
  EXPECT_EQ(weapon->animator()->GetCurrentAnimatorStateInfo(0).fullPathHash,
            engine::Animator::StringToHash(SimpleWeapon::STATE_NAME));

  weapon->ChangeForm(WeaponForm::Long);
  EXPECT_EQ(copy->GetClip(SimpleWeapon::CLIP_NAME), motions_._long.Get());
  // Eat is recorded as the form, but the viewer slot keeps the long clip from the previous change.
  // An ActorWeapon would instead fall back to the clip of its default form.
  weapon->ChangeForm(WeaponForm::Eat);
  EXPECT_EQ(weapon->form(), WeaponForm::Eat);
  EXPECT_EQ(copy->GetClip(SimpleWeapon::CLIP_NAME), motions_._long.Get());
  EXPECT_FLOAT_EQ(weapon->animator()->Speed(), 1.0f);

  engine::AnimationClip* spin = Clip("spin");
  // Puts any clip into the same viewer placeholder, with a playback speed of its own.
  weapon->ChangeAnimation(spin, 0.5f);
  EXPECT_EQ(copy->GetClip(SimpleWeapon::CLIP_NAME), spin);
  EXPECT_FLOAT_EQ(weapon->animator()->Speed(), 0.5f);

  // Without a model only the form is kept.
  auto* bare = engine::SceneObject::Create("bare")->AddComponent<SimpleWeapon>();
  bare->Initialize(nullptr, &motions_, WeaponForm::Long);
  EXPECT_EQ(bare->shortMotionSettings(), nullptr);
  EXPECT_EQ(bare->defaultForm(), WeaponForm::Long);
  // There is no animator or controller to change here; the call just has to return without
  // touching them.
  bare->ChangeAnimation(spin, 2.0f);
}

// The committed settings of a weapon kind: its scripts, default clips and masks, and a missing
// mask reading as every mesh shown.
class WeaponAssetsTest : public testing::PresentationTest {};

TEST_F(WeaponAssetsTest, CommittedSettingsGiveTheClipsScriptsAndMasksOfTheForms) {
  engine::Ref<WeaponSettings> settings = engine::Resources::Load<WeaponSettings>("Weapons/buster_settings");
  ASSERT_TRUE(settings);
  ASSERT_NE(settings->normalAttackActionHeader(), nullptr);
  EXPECT_NE(settings->burstStartHeader(), nullptr);
  // The getter falls back to the common controller, so null means that neither controller is set
  // in these settings.
  EXPECT_EQ(settings->femaleCharaAniCon(), nullptr);
  DefaultWeaponMotionSettings* motions = settings->defaultWeaponMotions();
  ASSERT_NE(motions, nullptr);
  // Asserted and not just expected, since the clips are read through these references below.
  ASSERT_TRUE(motions->_short && motions->_long && motions->_shield);
  EXPECT_FLOAT_EQ(motions->_long->length(), 1.5f);
  EXPECT_EQ(motions->_shortFormVisible, 5);

  auto model = std::make_shared<WeaponModel>();
  model->_model = engine::SceneObject::Create("weapon model");
  for (auto part : {SoulbrandPart::ShortRange, SoulbrandPart::LongRange, SoulbrandPart::Shield}) {
    auto* mesh = engine::SceneObject::Create("mesh")->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->GetTransform()->SetParent(model->_model->GetTransform(), false);
    model->SetPartMesh(part, mesh);
  }
  auto* weapon = model->_model->AddComponent<ActorWeapon>();
  // A null actor animation is accepted: the weapon can be initialised from its model and settings
  // alone.
  weapon->Initialize(nullptr, model, settings.Get(), settings.Get(), settings->normalAttackActionHeader(), nullptr,
                     nullptr, WeaponForm::Guard);
  // Divider has no clip of its own, so the default form Guard decides and the shield clip comes
  // back.
  EXPECT_EQ(weapon->WeaponMotion(WeaponForm::Divider), motions->_shield.Get());
  EXPECT_TRUE(weapon->MeshVisible(Arms::SHIELD));
  EXPECT_FALSE(weapon->MeshVisible(Arms::SHORT));
  // MeshVisible answers for the current form, so the result for SHORT turns from false to true as
  // Eat brings in the short form's mask.
  weapon->SetForm(WeaponForm::Eat);
  EXPECT_TRUE(weapon->MeshVisible(Arms::SHORT));
  EXPECT_FALSE(weapon->MeshVisible(Arms::LONG));

  engine::Ref<DefaultWeaponMotionSettings> sniper =
      engine::Resources::Load<DefaultWeaponMotionSettings>("Weapons/sniper_default_motions");
  ASSERT_TRUE(sniper);
  EXPECT_EQ(sniper->_short, nullptr);
  EXPECT_EQ(sniper->_shieldFormVisible, DefaultWeaponMotionSettings::kAllVisible);
}

}  // namespace
}  // namespace Battle
