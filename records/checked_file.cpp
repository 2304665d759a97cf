// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/checked_file.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

namespace hissan {

namespace {

// Writes gather here until the next one would push the total past 1 MiB. A single write of 1 MiB
// or more then goes to the disk on its own.
constexpr std::size_t kBufferBytes = 1 << 20;

// A bare name such as "sheets.pdf" has an empty parent path, so it becomes "." and the later stat
// and open calls work in the current folder.
std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

// A link's target is what the user means by the file: its new version goes
// there, and the link stays.
std::string resolved(const std::string& path) {
  // lstat looks at the name itself and not at what it points to, so only a symbolic link is
  // canonicalised. If canonical fails, for example on a link whose target is gone, the path comes
  // back unchanged.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::error_code error;
  const auto target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

std::string randomLetters(std::size_t count) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string bytes(count, '\0');
  // A short read from getrandom falls back to std::random_device, one call per byte.
  if (::getrandom(bytes.data(), count, 0) != static_cast<ssize_t>(count)) {
    std::random_device device;
    for (char& b : bytes) b = static_cast<char>(device());
  }
  // The array has 36 letters, since sizeof counts its terminating null. Each byte picks a letter
  // by remainder: a byte of 200 gives 200 % 36 = 20, which is 'u'.
  for (char& b : bytes) b = kLetters[static_cast<unsigned char>(b) % (sizeof kLetters - 1)];
  return bytes;
}

// Short, so that it fits wherever the target's own name fits.
std::string versionName(const std::string& folder) { return folder + "/.hissan-" + randomLetters(10) + ".part"; }

}  // namespace

// The checks run in a fixed order, and the first failure is the answer. A path ending in '/' has
// an empty file name. pathconf returns -1 when it sets no limit, and NAME_MAX stands in then. The
// folder needs write and search rights to create and rename entries. A target that does not exist
// yet is fine.
std::optional<std::string> CheckedFile::problem(const std::string& given) {
  if (given.empty()) return "no file name given";
  const std::string path = resolved(given);
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.empty() || name == "." || name == "..") return "it names a folder, not a file";
  const std::string folder = folderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return "its folder cannot be found (" + std::string(std::strerror(errno)) + ")";
  if (!S_ISDIR(st.st_mode)) return "its folder is not a folder";
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (name.size() > static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX)) {
    return "the name is longer than the folder allows (" + std::to_string(longest > 0 ? longest : NAME_MAX) +
           " bytes)";
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "its folder cannot be written (" + std::string(std::strerror(errno)) + ")";
  }
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not a plain file";
    if (::access(path.c_str(), W_OK) != 0) return "the file is write-protected";
  }
  return std::nullopt;
}

// path_ is resolved first, so folder_ is the folder of the link's target.
CheckedFile::CheckedFile(std::string path) : path_(resolved(path)), folder_(folderOf(path_)) {
  if (auto why = problem(path_)) {
    throw OutputError(PrintFailure{.kind = PrintFailure::Kind::FileUnusable, .subject = path, .detail = *why});
  }
  // Unnamed until commit: nothing shows in the folder, and nothing is left
  // there whatever happens to the process.
  fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  // A file system that refuses O_TMPFILE gets a named version instead. Only a name already taken
  // (EEXIST) draws a new one, up to 100 tries, and named_ is set only while a file by that name is
  // open.
  for (int attempt = 0; fd_ < 0 && attempt < 100 &&
                       (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == EEXIST);
       ++attempt) {
    named_ = versionName(folder_);  // a file system without unnamed files
    fd_ = ::open(named_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) named_.clear();
  }
  if (fd_ < 0) {
    throw OutputError(PrintFailure{
        .kind = PrintFailure::Kind::FileUnusable, .subject = path_, .detail = std::strerror(errno)});
  }
  buffer_.reserve(kBufferBytes);
}

CheckedFile::~CheckedFile() { discard(); }

// Can be called more than once. It removes only the version's own name and never the target.
// Afterwards fd_ is -1, so any later write or commit fails with EBADF.
void CheckedFile::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!named_.empty()) ::unlink(named_.c_str());
  named_.clear();
  buffer_.clear();
}

// The version is thrown away before the throw, so the target and its folder are left as they were.
void CheckedFile::fail(int error, const char* step) {
  discard();
  throw OutputError(PrintFailure{.kind = PrintFailure::Kind::FileWriteFailed,
                                 .subject = path_,
                                 .detail = std::string(step) + ": " + std::strerror(error)});
}

void CheckedFile::write(const char* data, std::size_t size) {
  if (fd_ < 0) fail(EBADF, "write");
  // With 900 KiB in the buffer, a write of 200 KiB would make 1100 KiB, so the buffer is flushed
  // first. When size is 1 MiB or more, the buffer is always empty by the time the next check runs.
  if (buffer_.size() + size > kBufferBytes) flush();
  if (size >= kBufferBytes) {
    buffer_.assign(data, data + size);
    flush();
    return;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

void CheckedFile::flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    // A short write loops on for the rest, and an interrupted one is retried. A write that returns
    // 0 is reported as ENOSPC.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : ENOSPC, "write");
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

// A link to /proc/self/fd gives the open unnamed file a name. A random name that is already taken
// is drawn again, up to 100 times.
std::string CheckedFile::nameVersion() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = versionName(folder_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
    if (errno != EEXIST) fail(errno, "link");
  }
  fail(EEXIST, "link");
}

// The data is flushed and fsynced before any rename, so the name never points at a file that is
// only partly on disk. An existing target's permission bits are copied. A new target keeps the
// mode the open gave, 0666 less the umask.
void CheckedFile::prepareCommit() {
  if (fd_ < 0) fail(EBADF, "commit");
  flush();
  if (::fsync(fd_) != 0) fail(errno, "sync");
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0 && ::fchmod(fd_, st.st_mode & 07777) != 0) fail(errno, "permissions");
}

// Any error here is ignored, because the data is already in place under its new name.
void CheckedFile::syncFolder() const {
  // The new name itself reaches the disk with the folder.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void CheckedFile::commit() {
  prepareCommit();
  // rename works on names, so an unnamed version gets one here first.
  if (named_.empty()) named_ = nameVersion();
  const int fd = std::exchange(fd_, -1);
  // The file is closed before the rename, so an error reported at close stops the commit while the
  // target is still untouched.
  if (::close(fd) != 0) fail(errno, "close");
  if (::rename(named_.c_str(), path_.c_str()) != 0) fail(errno, "rename");
  // Cleared so that a later discard unlinks nothing under the old name.
  named_.clear();
  syncFolder();
}

bool CheckedFile::linkAs(const std::string& name) {
  // Neither a link nor a no-replace rename ever replaces a file: a name that
  // appeared since it was looked at fails with EEXIST.
  if (named_.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // The first case links the unnamed file straight to the name. The second renames the named
    // version without replacing anything. Only EEXIST, taken from whichever call failed last,
    // returns false. Every other error throws.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  } else {
    if (::renameat2(AT_FDCWD, named_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      named_.clear();
      return true;
    }
    // A file system without the no-replace rename: a link, then the
    // version's own name goes.
    if (errno == EINVAL && ::link(named_.c_str(), name.c_str()) == 0) {
      ::unlink(named_.c_str());
      named_.clear();
      return true;
    }
  }
  if (errno != EEXIST) fail(errno, "link");
  return false;
}

// The target's own name is tried first, then "-2", "-3" and on up to 10000, all beside it. A name
// that fails with EEXIST simply moves on to the next number.
std::string CheckedFile::commitBeside() {
  prepareCommit();
  constexpr int kNames = 10000;  // a folder holding all of them is a mistake, not a series
  for (int n = 1; n <= kNames; ++n) {
    std::string name = n == 1 ? path_ : numberedName(path_, n);
    if (!linkAs(name)) continue;
    const int fd = std::exchange(fd_, -1);
    ::close(fd);  // the data is synced and named: nothing can be lost here
    syncFolder();
    return name;
  }
  fail(EEXIST, "link");
}

// The stem and extension come from std::filesystem, so "archive.tar.gz" becomes
// "archive.tar-2.gz". For a bare name, the empty parent path leaves just the new name.
std::string numberedName(const std::string& path, int n) {
  const std::filesystem::path p(path);
  const std::string numbered = p.stem().string() + "-" + std::to_string(n) + p.extension().string();
  return (p.parent_path() / numbered).string();
}

CheckedFileBuf::int_type CheckedFileBuf::overflow(int_type ch) {
  // No put area is set, so every single character arrives here. EOF writes nothing and returns
  // success.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char c = traits_type::to_char_type(ch);
  file_.write(&c, 1);
  return ch;
}

std::streamsize CheckedFileBuf::xsputn(const char* data, std::streamsize size) {
  // The whole size is always reported as written, because a failed write throws instead of
  // returning less.
  file_.write(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace hissan
