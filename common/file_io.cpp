#include "common/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "common/file_layer.h"

namespace quiverly {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = Files().Write(fd, bytes.substr(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // A regular file is read in one go into a string of its size; anything else, or a file whose
  // size changed meanwhile, is read through the stream.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    std::string out(static_cast<std::size_t>(st.st_size), '\0');
    if (in.read(out.data(), static_cast<std::streamsize>(out.size())) &&
        in.peek() == std::char_traits<char>::eof() && !in.bad())
      return out;
    in.clear();
    in.seekg(0);
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

std::optional<std::filesystem::path> WriteTempFile(const std::filesystem::path& path, std::string_view bytes) {
  FileLayer& files = Files();
  std::string temp = path.string() + std::string(kTempFileMark) + "XXXXXX";
  int fd = files.MakeTemp(temp);
  if (fd < 0) return std::nullopt;
  // Keep the permissions of the file being replaced; a new file gets the usual 0644 less umask.
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool ok = files.Fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && files.Fsync(fd) == 0;
  ok = (files.Close(fd) == 0) && ok;
  if (ok) return std::filesystem::path(std::move(temp));
  RemoveKeepingErrno(temp);
  return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, bool syncFolder) {
  FileLayer& files = Files();
  const std::optional<std::filesystem::path> temp = WriteTempFile(path, bytes);
  if (!temp) return false;
  if (files.Rename(*temp, path) == 0) {
    // The new name is on disk only once the folder is; a failure here leaves the file whole.
    if (syncFolder) files.SyncFolder(path.parent_path());
    return true;
  }
  RemoveKeepingErrno(*temp);
  return false;
}

bool WriteFileInPlace(const std::filesystem::path& path, std::string_view bytes) {
  FileLayer& files = Files();
  const int fd = files.Create(path);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && files.Fsync(fd) == 0;
  int error = ok ? 0 : errno;
  // A file that did not reach the disk whole is emptied before it goes, so that it cannot be
  // taken for a whole one should its removal fail too.
  if (!ok) files.Ftruncate(fd, 0);
  if (files.Close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    files.Unlink(path);
    errno = error;
    return false;
  }
  // The name is on disk only once the folder is; a failure here leaves a whole file that a later
  // flush of the folder makes durable.
  files.SyncFolder(path.parent_path());
  return true;
}

void RemoveKeepingErrno(const std::filesystem::path& path) {
  const int saved = errno;
  Files().Unlink(path);
  errno = saved;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                   static_cast<std::uint64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                   static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

std::string ReadRange(const std::filesystem::path& path, std::uint64_t offset, std::size_t want) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in) return {};
  std::string out(want, '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return out;
}

namespace {

// The append of AppendWhole on an open descriptor; with baseSize, what the file holds past it
// of the bytes is not appended again.
bool AppendOpened(FileLayer& files, int fd, const std::filesystem::path& path, std::string_view bytes,
                  std::optional<std::uint64_t> baseSize) {
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    files.Close(fd);
    return false;
  }
  const std::uint64_t size = static_cast<std::uint64_t>(before.st_size);
  if (baseSize && size > *baseSize && !bytes.empty()) {
    const std::size_t there = static_cast<std::size_t>(std::min<std::uint64_t>(size - *baseSize, bytes.size()));
    if (ReadRange(path, *baseSize, there) == bytes.substr(0, there)) bytes.remove_prefix(there);
    if (bytes.empty()) {
      files.Close(fd);
      return true;
    }
  }
  errno = 0;
  bool ok = WriteAll(fd, bytes) && files.Fsync(fd) == 0;
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  if (!ok) {
    // Take back whatever part of the record reached the file.
    if (files.Ftruncate(fd, before.st_size) == 0) files.Fsync(fd);
  }
  // Once flushed the bytes are in the file, whatever close then says.
  files.Close(fd);
  errno = error;
  return ok;
}

}  // namespace

bool AppendWhole(const std::filesystem::path& path, std::string_view bytes) {
  FileLayer& files = Files();
  const int fd = files.OpenAppend(path);
  return fd >= 0 && AppendOpened(files, fd, path, bytes, std::nullopt);
}

bool AppendWholeOnce(const std::filesystem::path& path, std::uint64_t baseSize, std::string_view bytes) {
  FileLayer& files = Files();
  const int fd = files.OpenAppend(path);
  return fd >= 0 && AppendOpened(files, fd, path, bytes, baseSize);
}

std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path exact = folder / std::string(name);
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  // The entries' names are compared as they come, without a path made for each: a record file
  // that is not there yet is looked for at every match end.
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return exact;
  std::filesystem::path found = exact;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (EqualNoCase(entryName, name)) {
      found = folder / std::string(entryName);
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace quiverly
