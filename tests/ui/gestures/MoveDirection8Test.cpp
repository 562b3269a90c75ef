/*
 * Checks the eight-way direction values and the flick data that carries them, mostly by running
 * tables of rows through the public calls. Strokes and angles enter through GetMoveDirection and
 * four-way directions through the converting constructor, and the results are compared with the
 * shared MoveDirection8 instances. One table fixes the bits behind each instance, and a later one
 * fixes which main directions a diagonal counts as. The last test fills a Gestures::FlickEventData
 * by hand and reads back its delta, angle, axis and text.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "ui/gestures/FlickEventData.h"
#include "ui/gestures/MoveDirection8.h"

namespace {

using engine::MoveDirection;
using engine::Vector2;
using Gestures::MoveAxis;
using Gestures::MoveDirection8;
using Gestures::MoveDirectionType;

// The diagonals hold the single bits 1, 2, 4 and 8, and a main direction joins the bits of its two
// neighbours with one of its own. Left is 16 + 4 + 1 = 21, which takes in DownLeft and UpLeft, and
// Right is 128 + 8 + 2 = 138. Renumbering one diagonal would therefore change two main values too.
TEST(MoveDirection8Test, InstancesCarryTheirNamesAndBits) {
  struct Row {
    const MoveDirection8& d;
    const char* name;
    int value;
  };
  const Row rows[] = {{MoveDirection8::None, "None", 0},        {MoveDirection8::Left, "Left", 21},
                      {MoveDirection8::Up, "Up", 35},           {MoveDirection8::Down, "Down", 76},
                      {MoveDirection8::Right, "Right", 138},    {MoveDirection8::UpLeft, "UpLeft", 1},
                      {MoveDirection8::UpRight, "UpRight", 2},  {MoveDirection8::DownLeft, "DownLeft", 4},
                      {MoveDirection8::DownRight, "DownRight", 8}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.d.Name(), r.name);
    EXPECT_EQ(r.d.Value(), r.value) << r.name;
    EXPECT_EQ(static_cast<std::uint8_t>(r.d), r.value) << r.name;
    EXPECT_EQ(r.d.ToString(), std::string("MoveDirection.") + r.name);
  }
}

TEST(MoveDirection8Test, ClassifiesStrokes) {
  struct Row {
    Vector2 stroke;
    MoveDirectionType type;
    const MoveDirection8& expected;
  };
  const auto d4 = MoveDirectionType::Direction4;
  const auto d8 = MoveDirectionType::Direction8;
  // Positive y is up and angles run counterclockwise from +x. The stroke (-10, 9) lies at about
  // 138 degrees, just past the 135 where the four-way Left begins, while (-10, -11) lies at about
  // 228 and lands in the eight-way sector centred on 225.
  const Row rows[] = {
      {{10, 10}, d8, MoveDirection8::UpRight},   // 45 degrees: the centre of UpRight
      {{10, 10}, d4, MoveDirection8::Up},        // 45 degrees starts Up's sector
      {{10, 9}, d4, MoveDirection8::Right},      // just below the boundary
      {{0, -30}, d4, MoveDirection8::Down},      {{0, -30}, d8, MoveDirection8::Down},
      {{-30, 0}, d4, MoveDirection8::Left},      {{-30, 0}, d8, MoveDirection8::Left},
      {{30, 0}, d8, MoveDirection8::Right},      {{30, -1}, d8, MoveDirection8::Right},  // just below +x wraps to Right
      {{-10, -11}, d8, MoveDirection8::DownLeft}, {{10, -11}, d8, MoveDirection8::DownRight},
      {{-10, 11}, d8, MoveDirection8::UpLeft},   {{-10, 9}, d4, MoveDirection8::Left},
  };
  for (const Row& r : rows)
    EXPECT_EQ(MoveDirection8::GetMoveDirection(r.stroke, r.type), r.expected)
        << r.stroke.x << "," << r.stroke.y << " gave " << MoveDirection8::GetMoveDirection(r.stroke, r.type).Name();
}

// Angles are in radians and may lie outside one turn in either direction. 2 pi + 0.1 reduces to
// 0.1, -0.1 sits just under a full turn and still reads Right, and 7 pi / 2 is one turn plus 270
// degrees, so Down.
TEST(MoveDirection8Test, AnglesWrapAroundTheCircle) {
  constexpr float kPi = std::numbers::pi_v<float>;
  EXPECT_EQ(MoveDirection8::GetMoveDirection(2 * kPi + 0.1F, MoveDirectionType::Direction8), MoveDirection8::Right);
  EXPECT_EQ(MoveDirection8::GetMoveDirection(-0.1F, MoveDirectionType::Direction4), MoveDirection8::Right);
  EXPECT_EQ(MoveDirection8::GetMoveDirection(-kPi / 2, MoveDirectionType::Direction4), MoveDirection8::Down);
  EXPECT_EQ(MoveDirection8::GetMoveDirection(7 * kPi / 2, MoveDirectionType::Direction8), MoveDirection8::Down);
}

TEST(MoveDirection8Test, MainDirectionsContainTheirNeighbouringDiagonals) {
  struct Row {
    const MoveDirection8& d;
    // The first four flags are loose and the next three strict: UpLeft counts as both left and up,
    // yet is neither horizontal nor vertical.
    bool left, up, right, down, horizontal, vertical, diagonal;
    // A diagonal has to collapse to a single four-way value: UpLeft and DownLeft become Left,
    // UpRight becomes Up and DownRight becomes Right.
    MoveDirection four;
  };
  const Row rows[] = {
      {MoveDirection8::None, false, false, false, false, false, false, false, MoveDirection::None},
      {MoveDirection8::Left, true, false, false, false, true, false, false, MoveDirection::Left},
      {MoveDirection8::Up, false, true, false, false, false, true, false, MoveDirection::Up},
      {MoveDirection8::Right, false, false, true, false, true, false, false, MoveDirection::Right},
      {MoveDirection8::Down, false, false, false, true, false, true, false, MoveDirection::Down},
      {MoveDirection8::UpLeft, true, true, false, false, false, false, true, MoveDirection::Left},
      {MoveDirection8::DownLeft, true, false, false, true, false, false, true, MoveDirection::Left},
      {MoveDirection8::UpRight, false, true, true, false, false, false, true, MoveDirection::Up},
      {MoveDirection8::DownRight, false, false, true, true, false, false, true, MoveDirection::Right},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.d.Name());
    EXPECT_EQ(r.d.IsMoveLeft(), r.left);
    EXPECT_EQ(r.d.IsMoveUp(), r.up);
    EXPECT_EQ(r.d.IsMoveRight(), r.right);
    EXPECT_EQ(r.d.IsMoveDown(), r.down);
    EXPECT_EQ(r.d.IsMoveHorizontal(), r.horizontal);
    EXPECT_EQ(r.d.IsMoveVertical(), r.vertical);
    EXPECT_EQ(r.d.IsMoveDiagonal(), r.diagonal);
    EXPECT_EQ(r.d.MoveDirection(), r.four);
    EXPECT_EQ(static_cast<MoveDirection>(r.d), r.four);
    EXPECT_TRUE(r.d.Equals(r.four));
  }
}

TEST(MoveDirection8Test, ConvertsFromTheFourWayDirection) {
  EXPECT_EQ(MoveDirection8(MoveDirection::Left), MoveDirection8::Left);
  EXPECT_EQ(MoveDirection8(MoveDirection::Up), MoveDirection8::Up);
  EXPECT_EQ(MoveDirection8(MoveDirection::Right), MoveDirection8::Right);
  EXPECT_EQ(MoveDirection8(MoveDirection::Down), MoveDirection8::Down);
  EXPECT_EQ(MoveDirection8(MoveDirection::None), MoveDirection8::None);
  // A number that matches no four-way direction falls back to None.
  EXPECT_EQ(MoveDirection8(static_cast<MoveDirection>(9)), MoveDirection8::None);
  // UpRight collapses to Up, so it does not equal Right even though its IsMoveRight is true.
  EXPECT_FALSE(MoveDirection8::UpRight.Equals(MoveDirection::Right));
}

TEST(FlickEventDataTest, AngleAxisAndText) {
  struct Row {
    Vector2 delta;
    const MoveDirection8& direction;
    float angle;
    MoveAxis axis;
  };
  // Angles are in degrees from 0 up to 360, so a stroke straight down gives 270, not -90. A zero
  // delta has no direction, yet it still needs an answer: angle 0 and the Diaglonal axis.
  const Row rows[] = {{{0, -30}, MoveDirection8::Down, 270, MoveAxis::Vertical},
                      {{-30, 0}, MoveDirection8::Left, 180, MoveAxis::Horizontal},
                      {{0, 30}, MoveDirection8::Up, 90, MoveAxis::Vertical},
                      {{10, 10}, MoveDirection8::UpRight, 45, MoveAxis::Diaglonal},
                      {{10, -10}, MoveDirection8::DownRight, 315, MoveAxis::Diaglonal},
                      {{0, 0}, MoveDirection8::None, 0, MoveAxis::Diaglonal}};
  for (const Row& r : rows) {
    Gestures::FlickEventData data;
    data.PressPosition = Vector2(100, 200);
    data.ReleasePosition = Vector2(100, 200) + r.delta;
    // The direction is assigned here and not worked out from the two positions, so a row has to
    // keep it in step with its delta.
    data.Direction = r.direction;
    EXPECT_EQ(data.Delta(), r.delta);
    EXPECT_NEAR(data.Angle(), r.angle, 1e-3) << r.direction.Name();
    EXPECT_EQ(data.Axis(), r.axis) << r.direction.Name();
  }
  Gestures::FlickEventData data;
  data.PressPosition = Vector2(5, 5);
  data.ReleasePosition = Vector2(5, -25);
  data.Direction = MoveDirection8::Down;
  EXPECT_EQ(data.ToString(), "[FlickEventData Direction=MoveDirection.Down, Delta=(0.0, -30.0), Axis=Vertical]");
}

}  // namespace
