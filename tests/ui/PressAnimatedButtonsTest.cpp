/*
 * Drives the press-animated buttons with hand-made pointer events and fixed frames of 1/64 s. The
 * fixture installs a sound log and a template registry in the service slots, then builds each
 * button while it is inactive so that its fields are set before it wakes. A press starts the
 * animation, and an accepted release plays the sound, raises the click and starts the way back.
 * Because the time step is fixed, the frame counts in the tests translate directly into seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ILobbyServices.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/MirrorImage.h"
#include "ui/ScaleDownButton.h"
#include "ui/SinkButton.h"
#include "ui/SinkButtonRepeat.h"
#include "ui/input/ExtendedInputModule.h"

namespace {

using BaseSystem::UI::ScaleDownButton;
using BaseSystem::UI::SinkButton;
using BaseSystem::UI::SinkButtonRepeat;
using engine::Vector2;

// The short overload is logged as player 2 and the long one with the player it was given. The
// entries with player 3 in the tests therefore show that the buttons use the long overload.
struct SoundLog : app::ISystemSoundPlayer {
  std::vector<std::pair<std::string, int>> played;
  void PlaySystemSE(const std::string& name) override { played.emplace_back(name, 2); }
  bool PlaySystemSE(const std::string& name, int player, bool) override {
    played.emplace_back(name, player);
    return true;
  }
};

// The lobby's template registry, as far as the buttons use it.
struct LobbyTemplates : app::ILobbyServices {
  std::vector<std::string> made;
  bool IsLoadingShown() const override { return false; }
  // Adds just the components the buttons look for on these two templates; another name gives a
  // bare rect. The "(Clone)" suffix matters because the flash test finds its object by that name.
  engine::SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override {
    made.push_back(name);
    engine::RectTransform* rt = engine::RectTransform::Create(name + "(Clone)", parent);
    engine::SceneObject* o = rt->GetSceneObject();
    if (name == "MirrorImage") o->AddComponent<BaseSystem::UI::MirrorImage>();
    if (name == "OutBlinkMaskPrefab") {
      o->AddComponent<engine::Image>();
      o->AddComponent<engine::Animator>();
    }
    return o;
  }
  engine::Transform* OverlayCanvas() override { return nullptr; }
  engine::Behaviour* RoutineHost() override { return nullptr; }
};

// Frames of 1/64 s; the default press curves last 0.16 s. A frame draws the pose at the clock
// and then advances it, so the end pose comes in the frame after the clock passes 0.16 s: 12.
class PressAnimatedButtonsTest : public engine::testing::UiTest {
 protected:
  static constexpr float kDt = 1.0F / 64;
  // Ten frames are 0.156 s and eleven are 0.172 s, so the clock passes 0.16 s in frame 11 and
  // frame 12 draws the end pose.
  static constexpr int kCurveFrames = 12;

  void SetUp() override {
    UiTest::SetUp();
    sound = std::make_shared<SoundLog>();
    // The services go into their slots before a button is made, because a button may ask for a
    // template while it wakes.
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
    lobby = std::make_shared<LobbyTemplates>();
    app::ServiceSlot<app::ILobbyServices>::Set(lobby);
    canvas = MakeCanvas("Canvas");
    engine::SceneObject* host = engine::SceneObject::Create("EventSystem");
    events = host->AddComponent<engine::EventSystem>();
    host->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
    Frames(1);
  }

  static void Frames(int n) { Step(n, kDt); }

  // A button at (100, 50) with an image and a drop shadow of (2, -2); the fields a template
  // sets are written before it wakes.
  template <class B, class Configure>
  B* MakeButton(Configure configure) {
    engine::Image* image = MakeImage("Button", canvas->GetSceneObject()->GetTransform(), Vector2(200, 80), Vector2(100, 50));
    engine::SceneObject* o = image->GetSceneObject();
    // Adding the button to an inactive object delays its waking until SetActive(true), after
    // configure has run. Without this, flags such as _INIT_BLINK_FLAG would be set too late to be
    // seen at start.
    o->SetActive(false);
    auto* shadow = o->AddComponent<engine::Shadow>();
    shadow->SetEffectDistance(Vector2(2, -2));
    B* button = o->AddComponent<B>();
    button->SetTargetGraphic(image);
    configure(*button);
    o->SetActive(true);
    Frames(3);  // the sinking buttons settle after two frames
    EXPECT_TRUE(button->IsInitialized());
    return button;
  }
  template <class B>
  B* MakeButton() {
    return MakeButton<B>([](B&) {});
  }

  // The click count decides whether a release counts as a click. Pass 0 to get a release that is
  // not one.
  engine::PointerEventData Event(engine::SceneObject* on, int clicks = 1) const {
    engine::PointerEventData e(events);
    e.SetPointerPress(on);
    e.SetClickCount(clicks);
    return e;
  }
  // The cast is unchecked, so the component must sit on an object whose transform is a
  // RectTransform, as the images made here do.
  static Vector2 Anchored(engine::Component* c) {
    return static_cast<engine::RectTransform*>(c->GetSceneObject()->GetTransform())->AnchoredPosition();
  }

  std::shared_ptr<SoundLog> sound;
  std::shared_ptr<LobbyTemplates> lobby;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
};

TEST_F(PressAnimatedButtonsTest, ASinkButtonSinksOntoItsShadowAndRises) {
  auto* button = MakeButton<SinkButton>();
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  EXPECT_FLOAT_EQ(button->totalTime(), 0.16F);
  EXPECT_EQ(button->shadowDistance(), Vector2(2, -2));
  // The sunk position is the resting position plus the shadow distance: (100, 50) + (2, -2) =
  // (102, 48).
  EXPECT_EQ(button->position(), Vector2(102, 48));

  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(5);
  // Part of the way down, the button must lie strictly between both ends and have moved as far
  // down as right, because the shadow distance has equal parts.
  const Vector2 halfway = Anchored(button);
  EXPECT_GT(halfway.x, 100.1F);
  EXPECT_LT(halfway.x, 101.9F);
  EXPECT_NEAR(halfway.y - 50, -(halfway.x - 100), 1e-4);
  Frames(kCurveFrames - 5);
  EXPECT_EQ(Anchored(button), Vector2(102, 48));
  // The shadow distance shrinks to zero as the button moves by the same amount, so the shadow
  // seems to stay in place while the button sinks onto it.
  EXPECT_EQ(button->shadow()->EffectDistance(), Vector2(0, 0));
  EXPECT_FALSE(button->IsAnimating());
  // Fully held the image shows the pressed tint.
  EXPECT_EQ(button->GetImage()->GetColor(), button->Colors().pressedColor);
  EXPECT_TRUE(sound->played.empty());

  button->OnPointerUp(e);
  // The click and the sound come with the release itself and do not wait for the button to rise.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>{{"SE_SYS_RUNE_SELECT", 3}}));
  Frames(kCurveFrames);
  EXPECT_EQ(Anchored(button), Vector2(100, 50));
  EXPECT_EQ(button->shadow()->EffectDistance(), Vector2(2, -2));
  EXPECT_EQ(button->GetImage()->GetColor(), button->Colors().normalColor);
}

TEST_F(PressAnimatedButtonsTest, RepeatedTapsAreRefused) {
  auto* button = MakeButton<SinkButton>([](SinkButton& b) { b.SetSeClipName("SE_SYS_CANCEL2"); });
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(kCurveFrames);
  button->OnPointerUp(e);
  // Two frames after the release the button is still rising, as the way back needs twelve.
  Frames(2);

  // A tap while it still rises is dropped whole.
  button->OnPointerDown(e);
  EXPECT_FALSE(button->isPress());
  button->OnPointerUp(e);
  EXPECT_EQ(clicks, 1);
  Frames(kCurveFrames);

  // Risen, but within half a second of the last accepted release: the release is refused
  // and the button stays down.
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  EXPECT_TRUE(button->isPress());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sound->played.size(), 1u);
  // The accepted release was 2 + 12 + 20 = 34 frames ago, which is 0.53 s and just past the half
  // second. At the refused release it was 14 frames, or 0.22 s.
  Frames(20);  // past the lock
  button->OnPointerUp(e);
  EXPECT_FALSE(button->isPress());
  EXPECT_EQ(clicks, 2);
  // Two equal entries: the dropped tap and the refused release made no sound.
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>(2, {"SE_SYS_CANCEL2", 3})));
}

TEST_F(PressAnimatedButtonsTest, AReleaseWithoutAClickCountSoundsButDoesNotClick) {
  auto* button = MakeButton<SinkButton>();
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  // The press and the release are otherwise ordinary. Only the click count of 0 holds back the
  // click, while the sound still plays.
  auto e = Event(button->GetSceneObject(), 0);
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(PressAnimatedButtonsTest, AKeptDownButtonIgnoresReleasesUntilLetGo) {
  auto* button = MakeButton<SinkButton>();
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  button->SetKeepSinked(true);
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(kCurveFrames);
  // With the keep flag set, the release neither raises the button nor clicks nor sounds.
  button->OnPointerUp(e);
  Frames(kCurveFrames);
  EXPECT_EQ(Anchored(button), Vector2(102, 48));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sound->played.empty());

  // Letting go from code clears the flag and lets the button rise, but it is not a click, so the
  // counter stays at 0.
  button->ReleaseSinked();
  EXPECT_FALSE(button->keepSinked());
  Frames(kCurveFrames);
  EXPECT_EQ(Anchored(button), Vector2(100, 50));
  EXPECT_EQ(clicks, 0);

  // Reset puts the shadow back at once and stops the animation.
  button->OnPointerDown(e);
  // Three frames leave the button partly sunk, so the reset happens in the middle of the
  // animation.
  Frames(3);
  button->SetKeepSinked(true);
  button->ResetSinked();
  EXPECT_FALSE(button->IsAnimating());
  EXPECT_FALSE(button->isPress());
  EXPECT_FALSE(button->keepSinked());
  EXPECT_EQ(button->shadow()->EffectDistance(), Vector2(2, -2));
  // The reset does not promise a return to (100, 50). It takes the place where the button stopped
  // as the new rest, and the sunk position is worked out again from there.
  const Vector2 at = Anchored(button);
  EXPECT_EQ(button->position(), at + Vector2(2, -2));
}

TEST_F(PressAnimatedButtonsTest, ANonInteractableButtonDoesNothing) {
  auto* button = MakeButton<SinkButton>();
  // Switched off after it has been set up, the button must refuse the press as well as the
  // release: it neither moves nor sounds.
  button->SetInteractable(false);
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(kCurveFrames);
  button->OnPointerUp(e);
  EXPECT_EQ(Anchored(button), Vector2(100, 50));
  EXPECT_TRUE(sound->played.empty());
}

TEST_F(PressAnimatedButtonsTest, ThePressFlashGrowsAndGoes) {
  auto* button = MakeButton<SinkButton>([](SinkButton& b) { b._POINTER_DOWN_EFFECT = true; });
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  // The flash is requested from the registry during the press itself, before a frame has passed.
  ASSERT_EQ(lobby->made, std::vector<std::string>{"MirrorImage"});
  engine::Transform* flash = button->GetSceneObject()->GetTransform()->Find("MirrorImage(Clone)");
  ASSERT_NE(flash, nullptr);
  // The mirror must point at the button's own image, because that is what gives the flash its
  // look.
  EXPECT_EQ(flash->GetSceneObject()->GetComponent<BaseSystem::UI::MirrorImage>()->sourceImage(), button->GetImage());
  Frames(16);  // 0.25 s
  EXPECT_NEAR(flash->LocalScale().x, 1.125F, 1e-4);
  // Halfway to black at twice the speed.
  EXPECT_EQ(flash->GetSceneObject()->GetComponent<engine::Image>()->GetColor(), engine::Color(0.35F, 0.35F, 0.25F, 1));
  // Together with the 16 frames above this makes 33 frames, or 0.52 s, after which the flash
  // object is no longer a child of the button.
  Frames(17);
  EXPECT_EQ(button->GetSceneObject()->GetTransform()->Find("MirrorImage(Clone)"), nullptr);
}

TEST_F(PressAnimatedButtonsTest, TheBlinkingHighlightIsMadeOnceAndSwitched) {
  engine::Sprite star("star", 16, 16);
  engine::Sprite* sprite = &star;
  auto* button = MakeButton<SinkButton>([&](SinkButton& b) {
    // Both the flag and the sprite are set before the button wakes, since the highlight is made
    // during setup and copies the sprite of the button's image.
    b._INIT_BLINK_FLAG = true;
    b.GetImage()->SetSprite(sprite);
  });
  ASSERT_EQ(lobby->made, std::vector<std::string>{"OutBlinkMaskPrefab"});
  engine::Animator* blink = button->blinkAnim();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(), sprite);
  // Stopping hides the object and sets the speed to 0 but keeps the animator, so playing can
  // switch the same one back on.
  button->StopBlinkAnim();
  EXPECT_FALSE(blink->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(blink->Speed(), 0);
  button->PlayBlinkAnim();
  EXPECT_TRUE(blink->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(blink->Speed(), 1);
  // Enabling again makes no second one.
  button->GetSceneObject()->SetActive(false);
  button->GetSceneObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(lobby->made.size(), 1u);
}

TEST_F(PressAnimatedButtonsTest, ARepeatButtonClicksOnEveryRepeatWithAFlash) {
  auto* button = MakeButton<SinkButtonRepeat>();
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  // The template colours are read before the first repeat, while the image has not been tinted
  // yet.
  const engine::ColorBlock colors = button->Colors();
  auto e = Event(button->GetSceneObject());

  // Without a selection the repeat is not for us.
  button->OnPointerRepeat(e);
  EXPECT_EQ(clicks, 0);

  // The repeat is accepted only while the event system has this button selected. The same event
  // was ignored a few lines above.
  events->SetSelectedGameObject(button->GetSceneObject());
  for (int repeat = 1; repeat <= 2; ++repeat) {
    button->OnPointerRepeat(e);
    EXPECT_EQ(clicks, repeat);
    EXPECT_EQ(button->GetImage()->GetColor(), colors.pressedColor);
    // The flash fades in two frames: pressed colour at the repeat, the average of pressed and
    // normal after one frame, and normal after two. The loop runs twice to show that a finished
    // flash can start again.
    Frames(1);
    EXPECT_EQ(button->GetImage()->GetColor(), (colors.pressedColor + colors.normalColor) * 0.5F);
    Frames(1);
    EXPECT_EQ(button->GetImage()->GetColor(), colors.normalColor);
  }
  // The button is still selected here, so it is the interactable flag alone that stops the third
  // repeat.
  button->SetInteractable(false);
  button->OnPointerRepeat(e);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PressAnimatedButtonsTest, AShrinkingButtonScalesDownWhileHeld) {
  auto* button = MakeButton<ScaleDownButton>();
  int clicks = 0;
  button->onAnimationDone().AddListener([&](engine::Object*) { ++clicks; });
  engine::Transform* t = button->GetSceneObject()->GetTransform();
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(kCurveFrames);
  // Held, the button rests at 0.85 of its size in x and y. The z scale has to stay 1.
  EXPECT_NEAR(t->LocalScale().x, 0.85F, 1e-5);
  EXPECT_NEAR(t->LocalScale().y, 0.85F, 1e-5);
  EXPECT_FLOAT_EQ(t->LocalScale().z, 1);
  button->OnPointerUp(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>{{"SE_SYS_ENTER3", 3}}));
  Frames(kCurveFrames);
  EXPECT_NEAR(t->LocalScale().x, 1, 1e-5);

  // A press while it still grows back is ignored.
  Frames(40);
  // By now 12 + 40 = 52 frames, or 0.81 s, have passed since the first release, so this press and
  // its release count as a new click.
  button->OnPointerDown(e);
  Frames(kCurveFrames);
  button->OnPointerUp(e);
  EXPECT_EQ(clicks, 2);
  Frames(3);
  // Three frames after the release the button is still growing back, so the press is refused and
  // the scale is below 1.
  button->OnPointerDown(e);
  EXPECT_FALSE(button->isPress());
  EXPECT_LT(t->LocalScale().x, 1);
}

TEST_F(PressAnimatedButtonsTest, AButtonsOwnCurveIsKept) {
  // The curve's last key supplies both numbers: its time of 0.5 becomes the total time and its
  // value of 0.5 the held scale. The 40 frames below are 0.625 s, enough to reach that end.
  auto* button = MakeButton<ScaleDownButton>(
      [](ScaleDownButton& b) { b.animationCurve = engine::AnimationCurve::Linear(0, 1, 0.5F, 0.5F); });
  EXPECT_FLOAT_EQ(button->totalTime(), 0.5F);
  auto e = Event(button->GetSceneObject());
  button->OnPointerDown(e);
  Frames(40);
  EXPECT_NEAR(button->GetSceneObject()->GetTransform()->LocalScale().x, 0.5F, 1e-5);
}

}  // namespace
