/*
 * Reads the JSON animation document into plain structs. FromJson checks the first character,
 * parses, checks identifier and version, and only then reads the sections that are present,
 * finally settling the common length and rate. The small readers beneath it share one lookup that
 * tolerates missing members, so a malformed part leaves defaults behind instead of failing the
 * document. Section identifiers and versions are copied but not judged here; that is left to
 * whoever loads the section.
 */
#include "chara/animation/SerializedAnimationData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace Corvel {
namespace {

using Json = nlohmann::json;

// Gives null both for a missing member and for a parent that is not an object, so readers can be
// run on any array element without checking its type first. The pointer leads into the parsed
// document and is valid only while that lives.
const Json* Member(const Json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

std::int32_t ToInt(const Json& value) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // The parser stores non-negative integers as unsigned, so they are clamped in that type before
  // the cast: 3000000000 becomes 2147483647. Reading them as signed first could turn a huge value
  // negative.
  if (value.is_number_unsigned()) return static_cast<std::int32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), hi));
  if (value.is_number_integer()) return static_cast<std::int32_t>(std::clamp<std::int64_t>(value.get<std::int64_t>(), lo, hi));
  return 0;
}

// Doubles beyond the float range become the largest float rather than an undefined cast.
float ToFloat(const Json& value) {
  if (!value.is_number()) return 0.0F;
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value.get<double>(), -kMax, kMax));
}

void Read(const Json& object, const char* name, std::string& out) {
  if (const Json* v = Member(object, name); v && v->is_string()) out = v->get<std::string>();
}
// Accepts whole-number tokens only: 2 is read, while 2.0 counts as a float and leaves the default
// in place.
void Read(const Json& object, const char* name, std::int32_t& out) {
  if (const Json* v = Member(object, name); v && v->is_number_integer()) out = ToInt(*v);
}
void Read(const Json& object, const char* name, float& out) {
  if (const Json* v = Member(object, name); v && v->is_number()) out = ToFloat(*v);
}
// Unlike a single member, an element of the wrong type is not skipped but stored as 0. This keeps
// the frame and state pairs aligned: 0, "x", 10, 1 becomes 0, 0, 10, 1.
void Read(const Json& object, const char* name, std::vector<std::int32_t>& out) {
  const Json* v = Member(object, name);
  if (!v || !v->is_array()) return;
  out.reserve(v->size());
  for (const Json& e : *v) out.push_back(ToInt(e));
}
void Read(const Json& object, const char* name, std::vector<float>& out) {
  const Json* v = Member(object, name);
  if (!v || !v->is_array()) return;
  out.reserve(v->size());
  for (const Json& e : *v) out.push_back(ToFloat(e));
}
// Appends a default element for each array entry and lets readOne fill it in place, so an entry
// that is not an object still takes up a slot, with an empty name and no values.
template <class T, class F>
void ReadArray(const Json& object, const char* name, std::vector<T>& out, F readOne) {
  const Json* v = Member(object, name);
  if (!v || !v->is_array()) return;
  out.reserve(v->size());
  for (const Json& e : *v) readOne(e, out.emplace_back());
}

void ReadMorph(const Json& j, SerializedAnimationData::SerializedBlendShapeAnimation& s) {
  Read(j, "id", s.id);
  Read(j, "version", s.version);
  Read(j, "length", s.length);
  Read(j, "frameRate", s.frameRate);
  ReadArray(j, "shapes", s.shapes, [](const Json& e, SerializedAnimationData::ShapeData& shape) {
    Read(e, "name", shape.name);
    ReadArray(e, "targetValues", shape.targetValues, [](const Json& t, SerializedAnimationData::TargetValues& target) {
      Read(t, "name", target.name);
      Read(t, "values", target.values);
    });
  });
}

void ReadVisible(const Json& j, SerializedAnimationData::SerializedVisibleAnimation& s) {
  Read(j, "id", s.id);
  Read(j, "version", s.version);
  Read(j, "length", s.length);
  Read(j, "frameRate", s.frameRate);
  ReadArray(j, "values", s.values, [](const Json& e, SerializedAnimationData::VisibleNamedValues& channel) {
    Read(e, "name", channel.name);
    Read(e, "values", channel.values);
  });
}

void ReadCamera(const Json& j, SerializedAnimationData::SerializedCameraAnimation& s) {
  Read(j, "name", s.name);
  Read(j, "id", s.id);
  Read(j, "version", s.version);
  Read(j, "length", s.length);
  Read(j, "frameRate", s.frameRate);
  ReadArray(j, "values", s.values, [](const Json& e, SerializedAnimationData::CameraNamedValues& entry) {
    Read(e, "name", entry.name);
    const Json* frames = Member(e, "values");
    // Without a nested "values" object the entry keeps its name and has empty tracks.
    if (!frames) return;
    SerializedAnimationData::CameraFrameData& d = entry.values;
    Read(*frames, "positionFrames", d.positionFrames);
    Read(*frames, "position", d.position);
    Read(*frames, "rotationFrames", d.rotationFrames);
    Read(*frames, "rotation", d.rotation);
    Read(*frames, "rollFrames", d.rollFrames);
    Read(*frames, "roll", d.roll);
    Read(*frames, "fieldOfViewFrames", d.fieldOfViewFrames);
    Read(*frames, "fieldOfView", d.fieldOfView);
  });
}

}  // namespace

std::optional<SerializedAnimationData> SerializedAnimationData::FromJson(std::string_view text, AnimDataError* error) {
  // Absent without an error tells LoadJsonOrLegacy to try the legacy reader. The test is on the
  // very first character, so text with leading white space before the brace goes that way too.
  if (text.empty() || text.front() != '{') return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which is tested next.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    ReportAnimDataError(error, AnimDataError::Kind::MalformedJson, "animation text starting with '{' is not JSON");
    return std::nullopt;
  }
  SerializedAnimationData data;
  Read(doc, "id", data.id);
  Read(doc, "version", data.version);
  // Comes before the sections are read, so a foreign document costs no further work and is
  // reported as absent, not as an error.
  if (data.id != Identifier || data.version < MinSupportedVersion || data.version > MaxSupportedVersion)
    return std::nullopt;
  Read(doc, "length", data.length);
  Read(doc, "frameRate", data.frameRate);
  if (const Json* s = Member(doc, "blendShapeAnimation"); s && s->is_object()) {
    // Records only that the member is an object; its identifier may still be one that the
    // section's loader refuses.
    data.hasBlendShapeAnimation = true;
    ReadMorph(*s, data.blendShapeAnimation);
  }
  if (const Json* s = Member(doc, "visibleAnimation"); s && s->is_object()) {
    data.hasVisibleAnimation = true;
    ReadVisible(*s, data.visibleAnimation);
  }
  if (const Json* s = Member(doc, "cameraAnimation"); s && s->is_object()) {
    data.hasCameraAnimation = true;
    ReadCamera(*s, data.cameraAnimation);
  }
  // Has to run last, since it picks from the sections and flags filled above.
  AssignLengthAndFrameRate(data);
  return data;
}

void SerializedAnimationData::AssignLengthAndFrameRate(SerializedAnimationData& data) {
  // Version 3 keeps the document's own length and rate. A version 2 document with a morph section
  // of 60 frames and a visibility section of 90 gets 60, because the order is morph, visibility,
  // camera.
  if (data.version > 2) return;
  if (data.hasBlendShapeAnimation) {
    data.length = data.blendShapeAnimation.length;
    data.frameRate = data.blendShapeAnimation.frameRate;
  } else if (data.hasVisibleAnimation) {
    data.length = data.visibleAnimation.length;
    data.frameRate = data.visibleAnimation.frameRate;
  } else if (data.hasCameraAnimation) {
    data.length = data.cameraAnimation.length;
    data.frameRate = data.cameraAnimation.frameRate;
  }
}

}  // namespace Corvel
