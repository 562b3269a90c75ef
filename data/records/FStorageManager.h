#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "data/records/DataInfo.h"
#include "data/records/IRecordSerializer.h"

namespace ZVLib {

// Writes and reads record files:
//
//   offset size  content (integers little-endian)
//   0      1     length of the magic text in 7-bit groups (8 for the magics here)
//   1      8     magic: the record's ("RookNine"), or "NO MAGIC" for a raw byte block
//   9      4     int32 version of the record type (-1 for a raw block)
//   13     4     int32 body size
//   17     4     uint32 CRC-32/JAMCRC of the body
//   21     1     second-cipher flag (0: plain body follows)
//   22     size  body (with the flag set: seed, password source, then the ciphertext)
//
// Bytes after the body are not read. A ".dup" copy follows every successful save of a
// record that asks for a backup, and a main file that fails to load is read once more from
// that copy.
//
// Every save replaces the main file whole: the new bytes go to a temporary file in the same
// folder, are flushed, and only then take the main file's name, so a crash leaves either
// the old or the new file, never a damaged one. A file of the same record type written by a
// newer version is moved aside (".bad") before it would be replaced.
class FStorageManager {
 public:
  static constexpr std::string_view backupKey = ".dup";
  static constexpr std::string_view badKey = ".bad";
  static constexpr std::string_view NO_MAGIC = "NO MAGIC";
  static constexpr std::int32_t NO_VERSION = -1;
  static constexpr std::size_t HEADER_SIZE = 22;

  explicit FStorageManager(std::shared_ptr<data::record::IRecordSerializer> serializer);

  data::record::IRecordSerializer& serializer() const { return *serializer_; }

  // Writes a record to its filePath with its encrypt and backup settings.
  void Save(std::shared_ptr<IFSerialize> record, FinishHandler finishHandler, bool async = false);
  // Writes a raw byte block under "NO MAGIC" and version -1, without a backup copy; reports
  // NONE for no bytes or no path.
  void Save(platform::crypto::Bytes binary, std::string filePath, bool encrypt, FinishHandler finishHandler,
            bool async = false);
  // Reads the record type's file; a successful load hands a new record object of the same
  // type to the callback in serializeInterface. NONE when there is no main file.
  void Load(std::shared_ptr<IFSerialize> record, FinishHandler finishHandler, bool async = false);
  // Reads a raw byte block into binary, without magic check. NONE without a callback, a path
  // or a file.
  void Load(std::string filePath, FinishHandler finishHandler, bool async = false);

  // Removes the file (a missing file is no error); false when it exists and stays.
  bool Delete(const std::string& filePath);
  // Renames the file to a free name with the ".bad" suffix, so that it survives for a later
  // look; true when nothing is left under the old name.
  bool MoveAside(const std::string& filePath);
  // True when the file exists and is longer than 0 bytes.
  bool Exists(const std::string& filePath) const;
  bool IsAccessing() const;

  // CRC-32/JAMCRC over the first `size` bytes from `offset`; 0 when the buffer is shorter.
  static std::uint32_t CalcCRC(platform::crypto::ByteView buffer, std::size_t offset, std::size_t size);

 private:
  void RunSave(DataInfo& info);
  void RunLoad(DataInfo& info);
  IO_RESULT ReadFile(DataInfo& info);
  void Finish(IO_RESULT ret, DataInfo& info);
  void SetAccessing(bool accessing);

  // The second, password-derived cipher.
  bool EncryptFile(platform::crypto::Bytes& out, platform::crypto::ByteView bs, std::size_t size);
  bool DecryptFile(platform::crypto::ByteView in, platform::crypto::Bytes& bs, std::size_t size);
  std::string CalcSolt(std::int32_t seed);
  static void GenerateKeyFromPassword(const std::string& password, const std::string& solt, int keySize,
                                      platform::crypto::Bytes& key, int blockSize, platform::crypto::Bytes& iv);

  std::shared_ptr<data::record::IRecordSerializer> serializer_;
  std::array<std::uint8_t, 20> soltArray_{};
  mutable std::mutex sync_;
  bool isAccessing_ = false;
};

}  // namespace ZVLib
