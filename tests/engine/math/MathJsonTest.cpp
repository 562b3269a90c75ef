/*
 * Checks that vectors and colours are stored in JSON as plain arrays of numbers, and that other
 * shapes throw when read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/math/MathJson.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

TEST(MathJsonTest, ValuesAreArraysOfTheirComponents) {
  EXPECT_EQ(json(Vector3{1, 2, 3}), json::parse("[1.0, 2.0, 3.0]"));
  EXPECT_EQ(json::parse("[1, 2.5]").get<Vector2>(), (Vector2{1, 2.5f}));
  EXPECT_EQ(json::parse("[0.5, 0, 1, 0.25]").get<Color>(), Color(0.5f, 0, 1, 0.25f));
  EXPECT_EQ(json::parse("[0.5, 0, 1]").get<Color>(), Color(0.5f, 0, 1, 1)) << "alpha defaults to opaque";
  EXPECT_EQ(json(Color(1, 0, 0, 0.5f)).get<Color>(), Color(1, 0, 0, 0.5f));
}

TEST(MathJsonTest, OtherShapesFailToRead) {
  // Wrong lengths, an object, a string element and a bare number each throw, so malformed data
  // cannot half-fill a vector. Color accepts three or four numbers, hence five below.
  for (const char* text : {"[1, 2]", "[1, 2, 3, 4]", "{\"x\": 1}", "[1, \"2\", 3]", "3"})
    EXPECT_THROW(json::parse(text).get<Vector3>(), json::exception) << text;
  EXPECT_THROW(json::parse("[1, 2, 3, 4, 5]").get<Color>(), json::exception);
}

}  // namespace
