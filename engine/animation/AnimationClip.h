#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RecordList.h"

namespace engine {

// A named method an animator calls when its state's clip passes the time.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
  Ref<Object> objectReferenceParameter;

  static void VisitFields(auto& self, auto&& field) {
    field("time", self.time);
    field("functionName", self.functionName);
    field("stringParameter", self.stringParameter);
    field("intParameter", self.intParameter);
    field("floatParameter", self.floatParameter);
    field("objectReferenceParameter", self.objectReferenceParameter);
  }
};

// A clip's events as its asset lists them, in that order.
class AnimationEventList : public RecordList<AnimationEvent> {
 public:
  AnimationEventList() = default;
  AnimationEventList(std::initializer_list<AnimationEvent> events) : RecordList(events) {}
  AnimationEventList(std::vector<AnimationEvent> events) : RecordList(events.begin(), events.end()) {}
};

// An animation clip as a data asset: its length and frame rate; its curves are not modelled.
class AnimationClip : public Object {
 public:
  float length = 0.0f;  // seconds
  float frameRate = 60.0f;
  bool legacy = false;
  bool isLooping = false;
  AnimationEventList events;

  static void DescribeFields(auto& f) {
    f.Field("length", &AnimationClip::length);
    f.Field("frameRate", &AnimationClip::frameRate);
    f.Field("legacy", &AnimationClip::legacy);
    f.Field("isLooping", &AnimationClip::isLooping);
    f.Field("events", &AnimationClip::events);
  }
};

}  // namespace engine
