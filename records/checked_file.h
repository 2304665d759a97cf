// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file replaced only by a complete new version: the new content goes to an
// unnamed file in the target's folder, every write is checked, and only a
// commit after the last byte has reached the disk moves it into place, in one
// rename. Until then (a full disk, an interrupt, a crash) the target keeps
// what it had. An existing target keeps its permissions; a new one gets those
// the umask allows, as any file the user makes.

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "records/print_failure.h"

namespace hissan {

class CheckedFile {
 public:
  // Why path cannot be written (its folder, its kind, its name), or nothing
  // when a new version can be made there. The text names no file.
  static std::optional<std::string> problem(const std::string& path);

  // Starts the new version; throws OutputError (FileUnusable).
  explicit CheckedFile(std::string path);
  // Discards the version unless it was committed.
  ~CheckedFile();
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  // Throws OutputError (FileWriteFailed); the target is untouched then.
  void write(const char* data, std::size_t size);
  // Flushes and syncs the version and moves it onto the target. Throws
  // OutputError (FileWriteFailed) and then leaves the target as it was.
  void commit();
  // The same without ever replacing a file: the version takes the target's
  // name if no file has it, else the first free of numberedName(target, 2),
  // (…, 3) and so on; a name taken meanwhile, even between looking and
  // moving, is skipped. Returns the path written. Throws OutputError
  // (FileWriteFailed) and then leaves every file as it was.
  std::string commitBeside();
  void discard();
  // The file a commit replaces (a link's target, not the link).
  const std::string& path() const { return path_; }

 private:
  void flush();
  [[noreturn]] void fail(int error, const char* step);
  // Syncs the version and sets its permissions, ready to be moved.
  void prepareCommit();
  // Gives the version the name `name` unless a file has it; false then.
  bool linkAs(const std::string& name);
  void syncFolder() const;
  // Gives the unnamed version a short name beside the target (the target's
  // own name may already be as long as a name can be).
  std::string nameVersion();

  std::string path_;
  std::string folder_;
  int fd_ = -1;
  std::string named_;  // the version's name when it has one
  std::vector<char> buffer_;
};

// "sheets.pdf" numbered n: "sheets-n.pdf", beside it ("notes" -> "notes-n").
std::string numberedName(const std::string& path, int n);

// An output stream buffer onto a CheckedFile. Use with
// stream.exceptions(std::ios::badbit), so that a failed write arrives as the
// file's OutputError.
class CheckedFileBuf : public std::streambuf {
 public:
  explicit CheckedFileBuf(CheckedFile& file) : file_(file) {}

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;

 private:
  CheckedFile& file_;
};

}  // namespace hissan
