#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/animation/AnimationGeneration.h"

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
// Its stamp, unique among all lists, is renewed by every copy, assignment and field read, and by
// the clip's MutableEvents: an animator keeps what it worked out from the times while it stays.
class AnimationEventList : public RecordList<AnimationEvent> {
 public:
  AnimationEventList() = default;
  AnimationEventList(std::initializer_list<AnimationEvent> events) : RecordList(events) {}
  AnimationEventList(std::vector<AnimationEvent> events) : RecordList(events.begin(), events.end()) {}
  AnimationEventList(const AnimationEventList& other) : RecordList(other) {}
  AnimationEventList(AnimationEventList&& other) noexcept : RecordList(std::move(other)) { other.Touch(); }
  AnimationEventList& operator=(const AnimationEventList& other) {
    RecordList::operator=(other);
    Touch();
    return *this;
  }
  AnimationEventList& operator=(AnimationEventList&& other) noexcept {
    RecordList::operator=(std::move(other));
    Touch();
    other.Touch();
    return *this;
  }
  ~AnimationEventList() = default;

  bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve) {
    Touch();
    return RecordList::ReadField(value, resolve);
  }
  void CopyField(const AnimationEventList& src) { *this = src; }
  void RemapField(const ReferenceRemap& remap) {
    Touch();
    RecordList::RemapField(remap);
  }

  uint64_t Stamp() const { return stamp_; }
  void Touch() {
    stamp_ = NextStamp();
    keys_.clear();
  }
  // The events' delivery keys as an animator found them (a name's index; -1 not looked up yet;
  // -2 - n none heard while n handlers were registered), worked out again after every new stamp:
  // empty then.
  std::vector<int>& Keys() const { return keys_; }

 private:
  static uint64_t NextStamp();
  uint64_t stamp_ = NextStamp();
  mutable std::vector<int> keys_;
};

// An animation clip as a data asset: its length and frame rate; its curves are not modelled.
class AnimationClip : public Object {
 public:
  // Seconds. Every write moves the animation generation: an animator's plan holds while the
  // generation stays, without reading the length again.
  float length() const { return length_.value; }
  void SetLength(float length) {
    length_.value = length;
    detail::AnimationEdited();
  }
  float frameRate = 60.0f;
  bool legacy = false;
  bool isLooping = false;

  const AnimationEventList& Events() const { return events_; }
  // For an edit of the list or of an event in it. Take it again for each edit: an animator sees
  // an edit at its first step after the call.
  AnimationEventList& MutableEvents() {
    events_.Touch();
    return events_;
  }

  static void DescribeFields(auto& f) {
    f.Field("length", &AnimationClip::length_);
    f.Field("frameRate", &AnimationClip::frameRate);
    f.Field("legacy", &AnimationClip::legacy);
    f.Field("isLooping", &AnimationClip::isLooping);
    f.Field("events", &AnimationClip::events_);
  }

 private:
  // The length as stored: read and copied as a plain float, moving the generation as SetLength.
  struct StoredLength {
    float value = 0.0f;
    bool ReadField(const nlohmann::json& json, const ReferenceResolver& resolve);
    void CopyField(const StoredLength& src) {
      value = src.value;
      detail::AnimationEdited();
    }
    void RemapField(const ReferenceRemap&) {}
  };
  StoredLength length_;
  AnimationEventList events_;
};

}  // namespace engine
