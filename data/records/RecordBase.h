#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/IFSerialize.h"
#include "data/records/IJsonSerializable.h"
#include "platform/JsonFields.h"

namespace data::record {

// Base of the local records: the file settings every record shares and its file name, the
// record's name under the record cipher in lower-case hexadecimal. None of this is stored.
class RecordBase : public ZVLib::IFSerialize, public IJsonSerializable {
 public:
  static constexpr std::string_view MAGIC = "RookNine";
  static constexpr std::int32_t VERSION = 413;

  std::string magic() const override { return std::string(MAGIC); }
  std::int32_t version() const override { return VERSION; }
  // "{record folder}/{encryptedFileName}"; empty when the folder or the name is unknown.
  std::string filePath() override;
  bool encrypt() const override { return false; }
  bool backup() const override { return true; }
  bool UpdateVersion(std::int32_t oldVersion) override;

  // The record's name, e.g. "UserRecord".
  virtual std::string fileName() const = 0;
  // Computed on first use and kept; empty (and not kept) while the record cipher is missing.
  const std::string& encryptedFileName();

  // The record folder: the engine's persistent data folder.
  static std::string RecordFolder();
  // Lower-case hexadecimal form of the name under the record cipher; empty without a cipher.
  static std::string EncryptFileName(std::string_view name);

 private:
  std::string _encryptedFileName;
};

// Implements the JSON side of a record from its field description (platform/Fields.h).
template <class Derived>
class DescribedRecord : public RecordBase {
 public:
  std::string ToJsonText() const override {
    return platform::ToJsonText(static_cast<const Derived&>(*this));
  }
  std::shared_ptr<ZVLib::IFSerialize> NewFromJsonText(std::string_view text) const override {
    auto record = std::make_shared<Derived>();
    if (!platform::FillFromJsonText(text, *record)) return nullptr;
    return record;
  }
};

}  // namespace data::record
