#pragma once
#include <cstdint>
#include <string>

namespace ZVLib {

// What the storage manager needs of every storable record.
class IFSerialize {
 public:
  virtual ~IFSerialize() = default;

  // Text written at the head of the file and expected when loading.
  virtual std::string magic() const = 0;
  // Version of the record type, written in the header and compared when loading.
  virtual std::int32_t version() const = 0;
  // Full path of the record's file; empty when it cannot be formed.
  virtual std::string filePath() = 0;
  // Whether the body is written under the second cipher.
  virtual bool encrypt() const = 0;
  // Whether a ".dup" copy is made after a successful save.
  virtual bool backup() const = 0;
  // Called on a freshly loaded record whose file carries an older version.
  virtual bool UpdateVersion(std::int32_t oldVersion) = 0;
};

}  // namespace ZVLib
