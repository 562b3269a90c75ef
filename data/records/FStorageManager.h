#pragma once
#include <array>
#include <cstdint>
#include <functional>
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
// newer version (or one that cannot be read) gets a second name (".bad", ".bad2", ...)
// before it is replaced; when that fails, the save fails and the file stays.
//
// A file that is there but cannot be opened or read is tried once more and then reported as
// LOAD_IO_FAILED (after the ".dup" copy failed too): its content is unknown, not damaged.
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
  // Renames the file to the first free name of ".bad", ".bad2", ".bad3", ... (an existing
  // one is never replaced), so that it survives for a later look; true when nothing is left
  // under the old name.
  bool MoveAside(const std::string& filePath);
  // True when the file exists and is longer than 0 bytes.
  bool Exists(const std::string& filePath) const;
  bool IsAccessing() const;

  // CRC-32/JAMCRC over the first `size` bytes from `offset`; 0 when the buffer is shorter.
  static std::uint32_t CalcCRC(platform::crypto::ByteView buffer, std::size_t offset, std::size_t size);

  // The file system calls whose failure decides what survives. Each behaves like the system
  // call of its name (-1 with errno on failure); tests put in failing ones. An empty member
  // means the system's own; a world reset restores them all.
  struct FileCalls {
    std::function<int(const char* path)> openForReading;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* from, const char* to)> rename;
  };
  static void SetFileCalls(FileCalls calls);

 private:
  void RunSave(DataInfo& info);
  void RunLoad(DataInfo& info);
  IO_RESULT ReadFile(DataInfo& info);
  // Leaves a second name on a file at `path` that must not be lost by the save about to
  // replace it; true when there is nothing to keep or it was kept.
  bool KeepNewer(const std::string& path, const IFSerialize& record);
  void Finish(IO_RESULT ret, DataInfo& info);
  void SetAccessing(bool accessing);

  // The second, password-derived cipher.
  bool EncryptFile(platform::crypto::Bytes& out, platform::crypto::ByteView bs, std::size_t size);
  bool DecryptFile(platform::crypto::ByteView in, platform::crypto::Bytes& bs, std::size_t size);
  std::string CalcSolt(std::int32_t seed);
  // False when the key could not be derived.
  static bool GenerateKeyFromPassword(const std::string& password, const std::string& solt, int keySize,
                                      platform::crypto::Bytes& key, int blockSize, platform::crypto::Bytes& iv);

  std::shared_ptr<data::record::IRecordSerializer> serializer_;
  std::array<std::uint8_t, 20> soltArray_{};
  mutable std::mutex sync_;
  bool isAccessing_ = false;
};

}  // namespace ZVLib
