/*
 * Feeds JSON documents, sectioned container texts and older plain texts to the morph, visibility
 * and camera animation readers and checks what they load, refuse or report. One group dumps whole
 * fixture files into a text compared with a golden file; the others use short inline texts aimed
 * at one rule each. Two outcomes of a failed load are kept apart throughout: a text that is simply
 * not of the expected kind gives no animation and leaves the error empty, while a damaged one also
 * sets a kind or a message.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chara/animation/CharaCameraAnimation.h"
#include "chara/animation/LegacyAnimationLoading.h"
#include "chara/animation/MorphAnimationLoader.h"
#include "chara/animation/OnOffPartsAnimation.h"
#include "chara/animation/SerializedAnimationData.h"
#include "tests/support/GoldenFile.h"

namespace Corvel {
namespace {

std::string DataPath(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/tests/chara/animation/data/" + name; }

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps carriage returns and line feeds as stored, which matters to readers that
  // split on single characters and count lengths. A file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream in(DataPath(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string F(float v) {
  char buffer[32];
  // Six significant digits hide the last bits of a float, so 1/3 is written as 0.333333 and tiny
  // rounding differences do not change the golden text.
  std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(v));
  return buffer;
}
std::string F(const engine::Vector3& v) { return "(" + F(v.x) + " " + F(v.y) + " " + F(v.z) + ")"; }
std::string F(const engine::Quaternion& q) {
  return "(" + F(q.x) + " " + F(q.y) + " " + F(q.z) + " " + F(q.w) + ")";
}
// The overloads must stay above DumpChannel: for int and float the template finds only those
// declared before it, and for the engine's types it would otherwise look just in their own
// namespace.
std::string F(int v) { return std::to_string(v); }

template <class Channel>
void DumpChannel(std::ostringstream& out, const std::string& label, const Channel& channel) {
  out << "  " << label << ":";
  // Frames and values are parallel lists; the loop runs over the frames, so there must be at least
  // as many values.
  for (std::size_t i = 0; i < channel.keyFrames.size(); ++i) out << " " << channel.keyFrames[i] << "=" << F(channel.keyValues[i]);
  out << "\n";
}

void DumpBase(std::ostringstream& out, const AnimationBase& a) {
  out << "  name=\"" << a.Name() << "\" frames=" << a.frameCount << " rate=" << F(a.frameRate) << " length=" << F(a.length)
      << "\n";
}

std::string Dump(const MorphAnimation* morph, const OnOffPartsAnimation* visible, const CharaCameraAnimation* camera) {
  std::ostringstream out;
  // A missing animation is written as "none", so the golden text also records which sections a
  // fixture does not have.
  out << "morph:" << (morph ? "\n" : " none\n");
  if (morph) {
    DumpBase(out, *morph);
    for (const auto& object : morph->morphObjectAnimations) {
      out << "  mesh \"" << object.baseObjectName << "\"\n";
      for (const auto& target : object.morphTargetAnimations) {
        out << "    target \"" << target.targetName << "\":";
        // Morph keys are written with their time in seconds, unlike the channels below, which are
        // keyed by frame number.
        for (const auto& pair : target.frameValues) out << " " << F(pair.frameTime) << "s=" << F(pair.frameValue);
        out << "\n";
      }
    }
  }
  out << "visibility:" << (visible ? "\n" : " none\n");
  if (visible) {
    DumpBase(out, *visible);
    for (std::size_t i = 0; i < visible->animationChannels.size(); ++i)
      DumpChannel(out, "channel \"" + visible->channelNames[i] + "\"", visible->animationChannels[i]);
  }
  out << "camera:" << (camera ? "\n" : " none\n");
  if (camera) {
    DumpBase(out, *camera);
    DumpChannel(out, "position", camera->positionChannel);
    DumpChannel(out, "rotation", camera->rotationChannel);
    DumpChannel(out, "roll", camera->rollChannel);
    DumpChannel(out, "fieldOfView", camera->fieldOfViewChannel);
  }
  return out.str();
}

std::string LoadAndDump(const std::string& fixture) {
  const std::string text = ReadFixture(fixture);
  AnimDataError error;
  // Each fixture goes to all three readers, whatever it holds. A reader that finds no section of
  // its own must return null quietly, or the shared error would fail the check below.
  auto morph = MorphAnimationLoader::LoadFromTextDefinition("fixture", text, &error);
  auto visible = OnOffPartsAnimation::CreateFromString(text, &error);
  auto camera = CharaCameraAnimation::CreateFromString(text, &error);
  EXPECT_TRUE(error.message.empty()) << fixture << ": " << error.message;
  return "== " + fixture + "\n" + Dump(morph.get(), visible.get(), camera.get());
}

TEST(AnimDataReadersTest, FixturesOfEveryKindAndVersionLoadAsRecorded) {
  std::string all;
  // The order of this list is part of the expected text, so a new fixture also changes the golden
  // file.
  for (const char* fixture : {"anim_v2.json", "anim_v3_camera.json", "anim_container.txt", "legacy_morph.txt",
                              "legacy_visible.txt", "legacy_camera.txt"})
    all += LoadAndDump(fixture);
  engine::testing::ExpectGoldenFile(all, DataPath("anim_readers.golden.txt"));
}

// --- JSON document ------------------------------------------------------------------------------

TEST(AnimDataJsonTest, OnlyTextsStartingWithABraceAreRead) {
  // Even a space or line feed before the brace disqualifies the text. It is refused without an
  // error, as it may still be in one of the other formats.
  for (const char* text : {" {\"id\": \"ZV_AnimData\", \"version\": 3}", "\n{}", "[1]", "", "QRV_AnimData 1"}) {
    AnimDataError error;
    EXPECT_FALSE(SerializedAnimationData::FromJson(text, &error)) << text;
    EXPECT_TRUE(error.message.empty()) << text;
  }
  // The identifier and the version are enough for a document; sections are optional, and so is the
  // error argument.
  EXPECT_TRUE(SerializedAnimationData::FromJson(R"({"id": "ZV_AnimData", "version": 3})"));
}

TEST(AnimDataJsonTest, IdentifierAndVersionMismatchesAreQuietlyNoDocument) {
  // Version 4 is too new and 1 too old, the identifier is compared with its case, and a version
  // given as a string does not count as a number.
  for (const char* text : {R"({"id": "ZV_AnimData", "version": 4})", R"({"id": "ZV_AnimData", "version": 1})",
                           R"({"id": "zv_animdata", "version": 3})", R"({"id": "ZV_AnimData", "version": "3"})",
                           R"({"version": 3})"}) {
    AnimDataError error;
    EXPECT_FALSE(SerializedAnimationData::FromJson(text, &error)) << text;
    EXPECT_TRUE(error.message.empty()) << text;
  }
}

TEST(AnimDataJsonTest, MalformedJsonAfterABraceIsAnErrorWithNoLegacyFallBack) {
  // The text breaks off after a comma. Its opening brace has already settled that it is JSON, so
  // each reader must pass the error on rather than try the older text formats.
  const std::string text = "{\"id\": \"ZV_AnimData\", \"version\": 3,";
  AnimDataError error;
  EXPECT_FALSE(SerializedAnimationData::FromJson(text, &error));
  EXPECT_EQ(error.kind, AnimDataError::Kind::MalformedJson);
  EXPECT_FALSE(error.message.empty());

  AnimDataError morphError;
  EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("x", text, &morphError), nullptr);
  EXPECT_EQ(morphError.kind, AnimDataError::Kind::MalformedJson);
  OnOffPartsAnimation visible;
  AnimDataError visibleError;
  EXPECT_FALSE(visible.LoadFromString(text, &visibleError));
  EXPECT_EQ(visibleError.kind, AnimDataError::Kind::MalformedJson);
  CharaCameraAnimation camera;
  AnimDataError cameraError;
  EXPECT_FALSE(camera.LoadFromString(text, &cameraError));
  EXPECT_FALSE(cameraError.message.empty());
}

TEST(AnimDataJsonTest, OldDocumentsTakeLengthAndRateFromTheirFirstSection) {
  const std::string camera = R"("cameraAnimation": {"id": "ZV_CameraAnim", "version": 2, "length": 40, "frameRate": 20})";
  // In version 2 the section's 40 and 20 replace the document's own 9 and 9; the same text as
  // version 3 keeps the 9s.
  auto v2 = SerializedAnimationData::FromJson(R"({"id": "ZV_AnimData", "version": 2, "length": 9, "frameRate": 9, )" + camera + "}");
  ASSERT_TRUE(v2);
  EXPECT_EQ(v2->length, 40);
  EXPECT_EQ(v2->frameRate, 20.0F);
  auto v3 = SerializedAnimationData::FromJson(R"({"id": "ZV_AnimData", "version": 3, "length": 9, "frameRate": 9, )" + camera + "}");
  ASSERT_TRUE(v3);
  EXPECT_EQ(v3->length, 9);
  EXPECT_EQ(v3->frameRate, 9.0F);
  // With no section to take them from, a version 2 document falls back to its own values.
  auto none = SerializedAnimationData::FromJson(R"({"id": "ZV_AnimData", "version": 2, "length": 9, "frameRate": 9})");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->length, 9);
  // The morph section comes first, whatever the member order.
  auto both = SerializedAnimationData::FromJson(R"({"id": "ZV_AnimData", "version": 2, )" + camera +
                                                R"(, "visibleAnimation": {"length": 7, "frameRate": 7}})");
  // The camera section is written first with length 40, yet the visibility section's 7 is taken.
  // That section carries no identifier or version here, so neither is needed for this step.
  ASSERT_TRUE(both);
  EXPECT_EQ(both->length, 7);
}

TEST(AnimDataJsonTest, MorphSectionsOfAnotherVersionGiveNoAnimation) {
  for (int version : {1, 3}) {
    // The document itself is a valid version 3; the section's own version is checked separately
    // and without raising an error.
    const std::string text = R"({"id": "ZV_AnimData", "version": 3, "blendShapeAnimation": {"id": "ZV_BlendShapeAnim", "version": )" +
                             std::to_string(version) + R"(, "length": 30, "frameRate": 30, "shapes": [{"name": "face"}]}})";
    AnimDataError error;
    EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("x", text, &error), nullptr) << version;
    EXPECT_TRUE(error.message.empty());
  }
}

TEST(AnimDataJsonTest, TargetPairsBecomeWeightCurvesOverSeconds) {
  auto data = SerializedAnimationData::FromJson(ReadFixture("anim_v2.json"));
  ASSERT_TRUE(data);
  auto morph = MorphAnimationLoader::LoadFromSerializedAnimation("caller", *data);
  ASSERT_NE(morph, nullptr);
  // The name passed in by the caller is the one the animation gets.
  EXPECT_EQ(morph->Name(), "caller");
  const auto& targets = morph->morphObjectAnimations.at(0).morphTargetAnimations;
  EXPECT_FLOAT_EQ(targets.at(0).GetValueAt(0), 0);
  EXPECT_FLOAT_EQ(targets.at(0).GetValueAt(0.5F), 0.5F);
  EXPECT_FLOAT_EQ(targets.at(0).GetValueAt(1), 1);
  // This target keeps the same weight at each sampled time, unlike the first, which rises evenly
  // from 0 to 1 in one second.
  for (float t : {0.0F, 0.4F, 3.0F}) EXPECT_FLOAT_EQ(targets.at(1).GetValueAt(t), 0.5F);
}

TEST(AnimDataJsonTest, CameraArraysOfTheWrongLengthLeaveTheirChannelEmpty) {
  const std::string text =
      R"({"id": "ZV_AnimData", "version": 3, "cameraAnimation": {"id": "ZV_CameraAnim", "version": 1, "length": 4, "frameRate": 30,
        "values": [{"values": {"positionFrames": [0, 1], "position": [0, 0, 0, 1, 1],
                               "rotationFrames": [0, 1, 2, 3], "rotation": [)" +
      [] {
        std::string floats;
        // Writes 0, 0, 1 ten times over. The 30 floats cannot be shared evenly among the four
        // rotation frames.
        for (int i = 0; i < 30; ++i) floats += (i ? ", " : "") + std::string(i % 3 == 2 ? "1" : "0");
        return floats;
      }() + R"(], "rollFrames": [0], "roll": [1, 2], "fieldOfViewFrames": [0], "fieldOfView": [30]}}]}})";
  CharaCameraAnimation camera;
  // A faulty channel does not fail the load. Two positions need six floats and get five, and one
  // roll frame has two values, so both stay empty, while the field of view with one frame and one
  // value is kept.
  ASSERT_TRUE(camera.LoadFromString(text));
  EXPECT_EQ(camera.positionChannel.KeyFrameCount(), 0);
  EXPECT_EQ(camera.rotationChannel.KeyFrameCount(), 0);
  EXPECT_EQ(camera.rollChannel.KeyFrameCount(), 0);
  EXPECT_EQ(camera.fieldOfViewChannel.KeyFrameCount(), 1);
}

TEST(AnimDataJsonTest, SectionsOfAnotherIdentifierLeaveTheAnimationUnchanged) {
  auto data = SerializedAnimationData::FromJson(
      R"({"id": "ZV_AnimData", "version": 3, "visibleAnimation": {"id": "ZV_VisibleAnim", "version": 1, "length": 5},
          "cameraAnimation": {"id": "ZV_CameraAnim", "version": 3, "length": 5}})");
  ASSERT_TRUE(data);
  OnOffPartsAnimation visible;
  // A marker value: had the section been accepted, its length of 5 would have replaced the 77.
  visible.frameCount = 77;
  EXPECT_FALSE(visible.LoadFromSerializedAnimation(*data));
  EXPECT_EQ(visible.frameCount, 77);
  CharaCameraAnimation camera;
  camera.frameCount = 77;
  EXPECT_FALSE(camera.LoadFromSerializedAnimation(*data));
  EXPECT_EQ(camera.frameCount, 77);
}

// --- container ------------------------------------------------------------------------------------

std::string Container(const std::string& header, const std::string& lengths, const std::string& body) {
  return header + "\n" + lengths + "@" + body;
}

TEST(AnimDataContainerTest, LengthsCountUtf16UnitsWhateverTheTextsHold) {
  std::string morph = "name \"x\"\r\nduration 1 frameRate 30\n\xC3\xA9\xF0\x9F\x98\x80";  // é and one pair
  // The text then has 120 UTF-16 units but 123 bytes, as é takes two bytes and the pair four. A
  // reader counting bytes would cut it three bytes short and start the camera text too early.
  morph += std::string(120 - 37, 'm');  // 34 ASCII units, one for é, two for the pair
  std::string camera = std::string(56, 'c') + "\n";
  AnimData data;
  // The spaces around 57 are tolerated, a length of 0 gives an empty section, and text after the
  // last section is ignored.
  ASSERT_TRUE(data.SplitAnimData(Container("QRV_AnimData 1", "120\n0\n 57 \n", morph + camera + "tail")));
  EXPECT_EQ(data.MorphString(), morph);
  EXPECT_EQ(data.VisibleString(), "");
  EXPECT_EQ(data.CameraString(), camera);
}

TEST(AnimDataContainerTest, OnlyTheExactFirstLineMakesAContainer) {
  for (const char* header : {"QRV_AnimData 2", "QRV_AnimData 1 ", "QRV_AnimData  1", "qrv_animdata 1"}) {
    AnimData data;
    EXPECT_FALSE(data.SplitAnimData(Container(header, "1\n1\n1\n", "abc"))) << header;
  }
  AnimData data;
  EXPECT_FALSE(data.SplitAnimData("QRV_AnimData 1\n1\n1\n"));          // three lines
  EXPECT_FALSE(data.SplitAnimData("QRV_AnimData 1\n1\nx\n1\n@abc"));   // a length that is no number
  EXPECT_FALSE(data.SplitAnimData("QRV_AnimData 1\n1\n1\n1\nabc"));    // no "@"
  EXPECT_TRUE(data.SplitAnimData("QRV_AnimData 1\r\n\r\n1\r\n1\r\n1\r\n@abc"));  // empty lines skipped
  EXPECT_EQ(data.CameraString(), "c");
}

TEST(AnimDataContainerTest, BadLengthsAreErrorsThatKeepTheEarlierTexts) {
  AnimData data("QRV_AnimData 1\n1\n1\n1\n@abc");
  // The body is a single character of two UTF-16 units. The first length is negative, the second
  // set needs four units, the third goes far past the end, and the fourth would split the pair.
  for (const char* lengths : {"-1\n0\n0\n", "2\n2\n0\n", "0\n0\n2147483647\n", "1\n0\n0\n"}) {
    // The last one ends inside the surrogate pair the body starts with.
    AnimDataError error;
    EXPECT_FALSE(data.SplitAnimData(Container("QRV_AnimData 1", lengths, "\xF0\x9F\x98\x80"), &error)) << lengths;
    EXPECT_EQ(error.kind, AnimDataError::Kind::BadSectionLength) << lengths;
    EXPECT_FALSE(error.message.empty()) << lengths;
  }
  // The sections read by the constructor are still there, so a failed split must not store
  // anything before all lengths have been checked.
  EXPECT_EQ(data.MorphString() + data.VisibleString() + data.CameraString(), "abc");

  AnimDataError error;
  // The section needs five units and finds two; the error has to come through the loader as well,
  // not only from the split itself.
  EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("x", "QRV_AnimData 1\n5\n0\n0\n@ab", &error), nullptr);
  EXPECT_EQ(error.kind, AnimDataError::Kind::BadSectionLength);
}

TEST(AnimDataContainerTest, ANonContainerIsReadAsTheSectionItselfWhichFailsForAContainerText) {
  const std::string visible = "QRV_VisibleAnim 1 60 30\nbody 1 0 1";
  // The byte count can serve as the length because this text is plain ASCII, with one UTF-16 unit
  // per byte.
  const std::string good = Container("QRV_AnimData 1", "0\n" + std::to_string(visible.size()) + "\n0\n", visible);
  EXPECT_NE(OnOffPartsAnimation::CreateFromString(good), nullptr);
  // With an unknown header the whole text is handed to the visibility reader, which then meets
  // QRV_AnimData where it expects its own identifier.
  const std::string bad = Container("QRV_AnimData 2", "0\n" + std::to_string(visible.size()) + "\n0\n", visible);
  EXPECT_EQ(OnOffPartsAnimation::CreateFromString(bad), nullptr);
}

// --- legacy morph text ----------------------------------------------------------------------------

TEST(AnimDataLegacyMorphTest, HeaderAndBlockFaultsGiveNoAnimation) {
  // Five braces are opened and four closed: the one after "objs 1" stays open, and the first case
  // still loads, so the reader does not ask for it. Cutting two more characters removes the brace
  // that closes the mesh, and that is refused.
  const std::string tail = " objs 1 { face { morphTargets 1 { smile { weightAnimation 1 { 0 1 } } } }";
  struct Case {
    std::string text;
    bool loads;
  } cases[] = {
      {"name x duration 30 frameRate 30" + tail, true},
      {"name x duration 30 frameRate 30" + tail.substr(0, tail.size() - 2), false},  // mesh brace missing
      {"name x duration 30 frameRate 0.0005" + tail, false},
      {"name x duration 30 framerate 30" + tail, false},
      {"name x duration 30 frameRate 30 objs 1 face { morphTargets 0 { } }", false},
      {"name x duration 30 frameRate 30 objs 2 { face { morphTargets 0 { } }", false},  // second mesh missing
      {"name x duration 30 frameRate 30 objs 1 { face { morphTargets 1 { smile { weightAnimation 2000000000 { 0 1 } } } }",
       false},
  };
  for (const Case& c : cases) {
    AnimDataError error;
    EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition("x", c.text, &error) != nullptr, c.loads) << c.text;
    // All these faults are quiet: the text counts as no morph animation, and no error is set even
    // for the huge key count.
    EXPECT_TRUE(error.message.empty()) << c.text;
  }
}

TEST(AnimDataLegacyMorphTest, AMalformedNumberInThePairsIsAnError) {
  AnimDataError error;
  EXPECT_EQ(MorphAnimationLoader::LoadFromTextDefinition(
                "x", "name x duration 30 frameRate 30 objs 1 { face { morphTargets 1 { smile { weightAnimation 1 { 0 1.2.3 } } } }",
                &error),
            nullptr);
  // Unlike a structural fault, a key value that looks like a number but cannot be parsed, here
  // 1.2.3, is reported.
  EXPECT_EQ(error.kind, AnimDataError::Kind::MalformedNumber);
  EXPECT_FALSE(error.message.empty());
}

// --- legacy visibility and camera texts -----------------------------------------------------------

TEST(AnimDataLegacyTokenTest, TheSixtyFrameVisibilityExample) {
  auto visible = OnOffPartsAnimation::CreateFromString("QRV_VisibleAnim 1 60 30\nbody 2 0 1 30 0");
  ASSERT_NE(visible, nullptr);
  EXPECT_EQ(visible->channelNames, std::vector<std::string>{"body"});
  // 60 frames at 30 per second make 2 seconds.
  EXPECT_FLOAT_EQ(visible->length, 2);
  EXPECT_EQ(visible->GetValueAtFrame("body", 0), 1);
  // A state holds until the next key and is not blended, so frame 29 still has the 1 set at frame
  // 0.
  EXPECT_EQ(visible->GetValueAtFrame("body", 29), 1);
  EXPECT_EQ(visible->GetValueAtFrame("body", 30), 0);
}

TEST(AnimDataLegacyTokenTest, VisibilityFaults) {
  // Tokens are split at single separators, so a doubled space yields an empty token, while the one
  // after a final line feed is tolerated. A header without channels loads, but a channel must have
  // all the keys it announces, and neither a negative nor a huge count may get past that check.
  struct Case {
    const char* text;
    bool loads;
  } cases[] = {
      {"QRV_VisibleAnim 1 60 30\nbody 1 0 1\n", true},  // the empty token after the last line feed
      {"QRV_VisibleAnim 1 60 30", true},
      {"QRV_VisibleAnim 1 60 30\nbody 1 0  1", false},  // two spaces: an empty state
      {"QRV_VisibleAnim 2 60 30\nbody 1 0 1", false},
      {"QRV_VisibleAnim 1 60 0\nbody 1 0 1", false},
      {"QRV_VisibleAnim 1 60\n", false},
      {"QRV_VisibleAnim 1 60 30\nbody 2 0 1", false},
      {"QRV_VisibleAnim 1 60 30\nbody x 0 1", false},
      {"QRV_VisibleAnim 1 60 30\nbody 2147483647 0 1", false},
      {"QRV_VisibleAnim 1 60 30\nbody -1 0 1", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OnOffPartsAnimation::CreateFromString(c.text) != nullptr, c.loads) << c.text;

  OnOffPartsAnimation kept;
  EXPECT_FALSE(kept.LoadFromString("QRV_VisibleAnim 1 90 45\nbody 2 0 1"));
  // The header is stored before the channels are read, so a failed load leaves its values behind:
  // 90 frames at 45 per second give the length 2. Callers must go by the returned result, not by
  // the fields.
  EXPECT_EQ(kept.frameCount, 90);
  EXPECT_FLOAT_EQ(kept.length, 2);
}

TEST(AnimDataLegacyTokenTest, CameraFaults) {
  // All three lists must be present, even if each is just a count of 0, and as in the visibility
  // text a doubled space counts as an empty token.
  struct Case {
    const char* text;
    bool loads;
  } cases[] = {
      {"QRV_CameraAnim 1 60 30 1 0 0 0 0 1 0 0 1 0 1 0 1 0 27", true},
      {"QRV_CameraAnim 1 60 30 2 0 0 1.5 -3", false},  // two positions announced, one there
      {"QRV_CameraAnim 1 60 30 0 0 0", true},                              // no keys at all
      {"QRV_CameraAnim 1 60 30 0 0", false},                               // no field-of-view list
      {"QRV_CameraAnim 2 60 30 0 0 0", false},
      {"QRV_CameraAnim 1 60 30 0  0 0", false},
      {"QRV_CameraAnim 1 60 30 1 0 x 0 0 0 0", false},  // a key that does not parse is consumed, not kept
  };
  for (const Case& c : cases) EXPECT_EQ(CharaCameraAnimation::CreateFromString(c.text) != nullptr, c.loads) << c.text;

  auto empty = CharaCameraAnimation::CreateFromString("QRV_CameraAnim 1 60 30 0 0 0");
  ASSERT_NE(empty, nullptr);
  // Loading and being usable are separate: a text without keys gives an object, but not a valid
  // animation.
  EXPECT_FALSE(empty->IsValid());
}

TEST(AnimDataLegacyTokenTest, KeyListsStayWithinTheTokens) {
  const std::vector<std::string_view> tokens = {"3", "0", "1", "5", "2", "9"};
  int index = 0;
  // Three keys are announced, but after the pairs 0 1 and 5 2 only the lone 9 is left, so the
  // whole list is refused.
  EXPECT_FALSE(LegacyAnimationLoading::ReadFloatKeyFrames(tokens, index));
  // Starts just past the last token, where not even a count can be read; the index must then stay
  // where it was.
  index = 6;
  EXPECT_FALSE(LegacyAnimationLoading::ReadFloatKeyFrames(tokens, index));
  EXPECT_EQ(index, 6);
  const std::vector<std::string_view> two = {"2", "0", "1", "5", "2", "tail"};
  index = 0;
  auto keys = LegacyAnimationLoading::ReadIntKeyFrames(two, index);
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->size(), 2U);
  // One count and two pairs take five tokens, which leaves the index on "tail", where the next
  // list would begin.
  EXPECT_EQ(index, 5);
  EXPECT_EQ((*keys)[1].frame, 5);
  EXPECT_EQ((*keys)[1].value, 2);
}

TEST(AnimDataLegacyTokenTest, RotationPairsLookAlongTheirDirection) {
  auto camera = CharaCameraAnimation::CreateFromString("QRV_CameraAnim 1 60 30 0 1 0 2 0 0 0 3 0 0 0");
  ASSERT_NE(camera, nullptr);
  // The text gives lengths of 2 and 3 where unit vectors would have 1. The rotation must still
  // turn +z exactly onto +x and keep +y upright.
  const engine::Quaternion q = camera->rotationChannel.keyValues.at(0);
  const engine::Vector3 forward = q * engine::Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1, 1e-5);
  EXPECT_NEAR(forward.z, 0, 1e-5);
  const engine::Vector3 up = q * engine::Vector3(0, 1, 0);
  EXPECT_NEAR(up.y, 1, 1e-5);
}

}  // namespace
}  // namespace Corvel
