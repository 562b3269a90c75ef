/*
 * Changes option values in memory only.
 */
#include "data/records/OptionRecord.h"

namespace data::record {

void OptionRecord::RecordData::SetOptionItemFlag(OptionItemRecord flags, bool isOn) {
  if (isOn) {
    _optionItemFlag |= flags;
  } else {
    // Clearing Notice (1) from All (3) leaves 2, ScreenEffect.
    _optionItemFlag &= ~flags;
  }
}

void OptionRecord::RecordData::Reset() { *this = RecordData(); }

}  // namespace data::record
