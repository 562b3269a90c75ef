/*
 * Checks how a battle portrait is sized from its sprite, shifted by the offset table and greyed on
 * death. Each test builds a portrait in code, binds it to an actor with Initialize, then reads
 * back the rect or the image's material. The fixture owns the shared sprite and both materials, so
 * the images point at members that outlive the test body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/hud/ActorIcon.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

// Portraits built in code over a 200 × 100 sprite; the offset table is the committed one.
class ActorPortraitTest : public Battle::testing::ActorFixture {
 protected:
  // The rect begins at 7 × 7, a size no sizing rule gives here, so a test can tell an untouched
  // portrait from a sized one.
  template <class T>
  T* Portrait(AjustType type) {
    auto* rect = engine::RectTransform::Create("Portrait");
    rect->SetSizeDelta(engine::Vector2(7, 7));
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->SetSprite(&sprite);
    image->SetMaterial(&normal);
    T* icon = rect->GetSceneObject()->AddComponent<T>();
    icon->icon = image;
    icon->defaultSize = engine::Vector2(100, 80);
    icon->ajustType = type;
    icon->defaultMaterial = &normal;
    icon->grayScaleMaterial = &grey;
    return icon;
  }
  static engine::RectTransform* Rect(ActorIcon* icon) {
    return dynamic_cast<engine::RectTransform*>(icon->GetTransform());
  }
  static ActorData Enemy(int64_t id, int32_t hp = 1000) {
    ActorData data = Data(ActorType::Zako, "foe", hp);
    data.id = id;
    return data;
  }

  engine::Sprite sprite{"face", 200, 100};
  engine::Material normal;
  engine::Material grey;
};

TEST_F(ActorPortraitTest, PortraitIsSizedByWidthOrHeight) {
  struct Case {
    AjustType type;
    engine::Vector2 size;
  };
  // The scale is one default side over the same sprite side and applies to both sides: by width
  // 100 / 200 = 0.5 gives 100 × 50, by height 80 / 100 = 0.8 gives 160 × 80.
  const Case cases[] = {
      {AjustType::Width, {100, 50}},
      {AjustType::Height, {160, 80}},
      {AjustType::None, {7, 7}},  // left as the scene made it
  };
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  for (const Case& c : cases) {
    ActorIcon* icon = Portrait<ActorIcon>(c.type);
    icon->Initialize(hero, -1);
    EXPECT_EQ(Rect(icon)->SizeDelta(), c.size) << static_cast<int>(c.type);
  }
}

TEST_F(ActorPortraitTest, SizingWithoutASpriteOrTransformDoesNothing) {
  ActorIcon* icon = Portrait<ActorIcon>(AjustType::Width);
  // The sprite is taken away after the portrait was built, so AjustSize has an image with nothing
  // to measure and must keep 7 × 7.
  icon->icon->SetSprite(nullptr);
  icon->AjustSize();
  EXPECT_EQ(Rect(icon)->SizeDelta(), engine::Vector2(7, 7));
  auto* bare = SceneObject::Create("Bare")->AddComponent<ActorIcon>();
  bare->AjustSize();  // no image at all
  engine::Sprite empty("empty", 0, 0);
  icon->icon->SetSprite(&empty);
  icon->AjustSize();  // a zero-sized sprite gives no scale
  EXPECT_EQ(Rect(icon)->SizeDelta(), engine::Vector2(7, 7));
}

TEST_F(ActorPortraitTest, EnemyPortraitsAreShiftedByTheirEntryInTheOffsetTable) {
  IconOffsetDataContainer::Create();
  const IconOffsetDataContainer* table = IconOffsetDataContainer::Instance();
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(table->iconOffsetList().empty());
  // One listed id and one absent id: looking up an unknown id gives a zero offset instead of
  // failing.
  EXPECT_FLOAT_EQ(table->Item(900201).offsetY, -24.0F);
  EXPECT_FLOAT_EQ(table->Item(123).offsetX, 0.0F);

  StatusActorIcon* listed = Portrait<StatusActorIcon>(AjustType::Width);
  listed->Initialize(Make(Enemy(900201)), -1);
  // The entry's offsets become the local x and y, and the same Initialize still sizes the portrait
  // by width.
  EXPECT_EQ(Rect(listed)->LocalPosition(), engine::Vector3(6, -24, 0));
  EXPECT_EQ(Rect(listed)->SizeDelta(), engine::Vector2(100, 50));

  StatusActorIcon* unlisted = Portrait<StatusActorIcon>(AjustType::Width);
  unlisted->offsetX = 30;  // an enemy's offset always comes from the table
  unlisted->Initialize(Make(Enemy(77)), -1);
  EXPECT_EQ(Rect(unlisted)->LocalPosition(), engine::Vector3(0, 0, 0));

  // Characters keep the offset the scene set.
  StatusActorIcon* hero = Portrait<StatusActorIcon>(AjustType::Width);
  hero->offsetX = 30;
  hero->Initialize(Make(Data(ActorType::Player, "hero")), -1);
  EXPECT_EQ(Rect(hero)->LocalPosition(), engine::Vector3(30, 0, 0));
}

TEST_F(ActorPortraitTest, DeadCharactersAreGreyAndDeadEnemiesKeepTheirMaterial) {
  ActorIcon* hero = Portrait<ActorIcon>(AjustType::None);
  // Zero HP at binding is enough to count as dead, with no death event; SetIsDead(false) then puts
  // the default material back.
  hero->Initialize(Make(Data(ActorType::Player, "fallen", 0)), -1);
  EXPECT_TRUE(hero->isDead());
  EXPECT_EQ(hero->icon->GetMaterial(), &grey);
  hero->SetIsDead(false);
  EXPECT_EQ(hero->icon->GetMaterial(), &normal);

  ActorIcon* foe = Portrait<ActorIcon>(AjustType::None);
  // With the material cleared first, a null afterwards shows that binding a dead enemy assigned
  // neither the grey material nor the default one.
  foe->icon->SetMaterial(nullptr);
  foe->Initialize(Make(Enemy(5, 0)), -1);
  EXPECT_TRUE(foe->isDead());
  EXPECT_EQ(foe->icon->GetMaterial(), nullptr);
}

}  // namespace
}  // namespace Battle::Hud
