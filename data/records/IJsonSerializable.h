#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/records/IFSerialize.h"

namespace data::record {

// A record that the JSON serializer can write and read without knowing its type.
class IJsonSerializable {
 public:
  virtual ~IJsonSerializable() = default;

  // The record as compact JSON text.
  virtual std::string ToJsonText() const = 0;
  // A new object of the record's own type, made with its defaults and filled from the text;
  // null when the text is not JSON of an object or a member does not fit.
  virtual std::shared_ptr<ZVLib::IFSerialize> NewFromJsonText(std::string_view text) const = 0;
};

}  // namespace data::record
