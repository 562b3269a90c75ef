/*
 * Holds the player's options as one value object inside a record. Callers either change that
 * object directly through Data(), or edit a clone and hand it back with SetRecordData. Neither way
 * writes a file; saving is a separate step.
 */
#pragma once
#include <cstdint>

#include "data/records/RecordBase.h"
#include "engine/FlagOperators.h"

namespace data::record {

enum class ResolutionRecord : std::int32_t { Low = 0, high = 1 };
enum class ShadowMode : std::int32_t { Simple = 0, Detail = 1 };

// Option switches, a bit set.
enum class OptionItemRecord : std::int32_t { None = 0, Notice = 1, ScreenEffect = 2, All = 3 };

// An enum class has no bit operators of its own, and SetOptionItemFlag combines values with them.
ENGINE_FLAG_OPERATORS(OptionItemRecord)

// The player's options.
class OptionRecord final : public DescribedRecord<OptionRecord> {
 public:
  // The option values; volumes run from 0 to 1.
  class RecordData {
   public:
    float BGMVolume() const { return _bgmVolume; }
    // Stored as given: none of the volume setters clamps to the range 0 to 1.
    void SetBGMVolume(float volume) { _bgmVolume = volume; }
    float SEVolume() const { return _seVolume; }
    void SetSEVolume(float volume) { _seVolume = volume; }
    float VoiceVolume() const { return _voiceVolume; }
    void SetVoiceVolume(float volume) { _voiceVolume = volume; }
    data::record::ResolutionRecord ResolutionFlag() const { return _resolutionFlag; }
    void SetResolutionFlag(data::record::ResolutionRecord flag) { _resolutionFlag = flag; }
    // This method has the same name as its enum and hides it inside the class, which is why the
    // type is written with its namespace here.
    data::record::ShadowMode ShadowMode() const { return _shadowMode; }
    void SetShadowMode(data::record::ShadowMode mode) { _shadowMode = mode; }

    // Every bit of `flags` is on.
    bool GetOptionItemFlag(OptionItemRecord flags) const { return HasFlags(_optionItemFlag, flags); }
    // Turns all bits of flags on or off together and leaves the other switches alone.
    void SetOptionItemFlag(OptionItemRecord flags, bool isOn);
    // Back to the defaults: volumes 0.5, high resolution, detailed shadows, every switch on.
    void Reset();

    // Compares all six values, the volumes exactly, so an edited clone can be checked for changes.
    bool operator==(const RecordData&) const = default;

    // The list is kept by hand: a new member needs its own entry here to be described along with
    // the others.
    static constexpr auto Fields() {
      return std::make_tuple(platform::Field("_bgmVolume", &RecordData::_bgmVolume),
                             platform::Field("_seVolume", &RecordData::_seVolume),
                             platform::Field("_voiceVolume", &RecordData::_voiceVolume),
                             platform::Field("_resolutionFlag", &RecordData::_resolutionFlag),
                             platform::Field("_shadowMode", &RecordData::_shadowMode),
                             platform::Field("_optionItemFlag", &RecordData::_optionItemFlag));
    }

   private:
    // These initialisers are the single place for the defaults, as Reset assigns a newly made
    // object.
    float _bgmVolume = 0.5f;
    float _seVolume = 0.5f;
    float _voiceVolume = 0.5f;
    data::record::ResolutionRecord _resolutionFlag = data::record::ResolutionRecord::high;
    data::record::ShadowMode _shadowMode = data::record::ShadowMode::Detail;
    OptionItemRecord _optionItemFlag = OptionItemRecord::All;
  };

  std::string fileName() const override { return "OptionRecord"; }

  // Changes through this reference take effect in the record at once, unlike those made to a
  // clone.
  RecordData& Data() { return _data; }
  const RecordData& Data() const { return _data; }
  // Copies the six values of another option values object.
  void SetRecordData(const RecordData& other) { _data = other; }
  // A copy of the values, for a dialog to edit.
  RecordData CloneRecordData() const { return _data; }

  // The six values sit one level down, as a group under the single name "Data".
  static constexpr auto Fields() { return std::make_tuple(platform::Field("Data", &OptionRecord::_data)); }

 private:
  RecordData _data;
};

}  // namespace data::record
