/*
 * Carries window messages between the programs as fixed 24-byte datagrams over Unix sockets whose
 * file names are hashes of window titles. A sender turns a title into a path, connects a datagram
 * socket to it and sends the encoded message without blocking. The listener binds that path, has
 * the kernel attach sender credentials, and decodes each datagram it drains. EncodeMessage and
 * DecodeMessage give the wire form both ends share, and decoding admits only the five known
 * message numbers. A listener remembers the inode and device of the file it bound, so stopping
 * removes only that file.
 */
#include "common/window_messages.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "common/byte_codec.h"
#include "common/message_folder.h"

namespace quiverly {
namespace {

constexpr char kMagic[4] = {'Q', 'V', 'M', '1'};
constexpr std::int64_t kMaxKeyCode = 0xFFFF;
// A burst larger than this waits for the next turn of the event loop.
constexpr int kMaxDrainPerCall = 256;

bool FillAddress(const std::filesystem::path& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  const std::string& text = path.native();
  // The path plus its terminating NUL must fit sun_path. A longer path is refused rather than cut,
  // because a cut name would be a different file.
  if (text.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, text.c_str(), text.size() + 1);
  return true;
}

void CloseReceivedFds(msghdr& msg) {
  for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    // Each SCM_RIGHTS block holds as many descriptors as fit after its header. Every one is
    // closed, so descriptors passed along with a datagram do not stay open in this process.
    std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
    for (std::size_t i = 0; i < count; ++i) {
      int fd;
      std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
      ::close(fd);
    }
  }
}

bool FromThisUser(msghdr& msg) {
  for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS && c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
      ucred cred;
      std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
      // The first credentials block decides. With none, as when SO_PASSCRED is not set, the
      // datagram counts as foreign.
      return cred.uid == ::geteuid();
    }
  }
  return false;
}

bool PostTo(std::string_view title, const WindowMessage& msg) {
  WindowHandle window = FindWindowByTitle(title);
  return window && window.Post(msg);
}

}  // namespace

std::string EncodeMessage(const WindowMessage& msg) {
  std::string out(kMagic, sizeof kMagic);
  // Negative parameters go out as their two's-complement bit pattern and DecodeMessage casts them
  // back, so -1 survives the round trip.
  PutLe(out, msg.message, 4);
  PutLe(out, static_cast<std::uint64_t>(msg.wParam), 8);
  PutLe(out, static_cast<std::uint64_t>(msg.lParam), 8);
  return out;
}

std::optional<WindowMessage> DecodeMessage(std::string_view bytes) {
  if (bytes.size() != kWireMessageSize || bytes.substr(0, 4) != std::string_view(kMagic, 4)) return std::nullopt;
  WindowMessage msg;
  msg.message = static_cast<std::uint32_t>(GetLe(bytes, 4, 4));
  msg.wParam = static_cast<std::int64_t>(GetLe(bytes, 8, 8));
  msg.lParam = static_cast<std::int64_t>(GetLe(bytes, 16, 8));
  switch (msg.message) {
    case kWmKeyDown:
    case kWmKeyUp:
      // A wire wParam with its top bit set reads back negative and is refused here, as is anything
      // above 0xFFFF.
      if (msg.wParam < 0 || msg.wParam > kMaxKeyCode) return std::nullopt;
      return msg;
    case kWmActivate:
    case kWmClose:
    case kWmLButtonDblClk:
      return msg;
    default:
      return std::nullopt;
  }
}

std::optional<std::filesystem::path> SocketPathForTitle(std::string_view title) {
  if (title.empty()) return std::nullopt;
  auto folder = MessageFolder();
  if (!folder) return std::nullopt;
  // Titles hold blanks, slashes and Japanese; a hash keeps the name short and safe.
  char name[32];
  // The 64-bit hash printed as 16 hex digits after "w-" gives an 18-character name, well within
  // the buffer.
  std::snprintf(name, sizeof name, "w-%016llx", static_cast<unsigned long long>(Fnv1a64(title)));
  return *folder / name;
}

WindowHandle::~WindowHandle() { Reset(); }

// Moving hands the descriptor over and leaves the source at -1, so only one handle ever closes it.
WindowHandle::WindowHandle(WindowHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

WindowHandle& WindowHandle::operator=(WindowHandle&& other) noexcept {
  if (this != &other) {
    // The descriptor this handle held is closed first, or it would leak when overwritten.
    Reset();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void WindowHandle::Reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool WindowHandle::Post(const WindowMessage& msg) const {
  if (fd_ < 0) return false;
  std::string bytes = EncodeMessage(msg);
  ssize_t n;
  do {
    // MSG_DONTWAIT makes a full receive queue fail at once instead of blocking, and MSG_NOSIGNAL
    // keeps a vanished peer from raising SIGPIPE. Only an interrupted call is retried.
    n = ::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(bytes.size());
}

WindowHandle FindWindowByTitle(std::string_view title) {
  WindowHandle handle;
  auto path = SocketPathForTitle(title);
  sockaddr_un addr;
  if (!path || !FillAddress(*path, addr)) return handle;
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return handle;
  // Connecting a datagram socket fixes its peer. It fails when no file exists at the path or
  // nothing is bound there, and the handle is then returned empty.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return handle;
  }
  handle.fd_ = fd;
  return handle;
}

bool PostKeyToWindow(int iKey, WindowHandle& hWndCache, std::string_view strTitle) {
  // A failed post leaves the cached handle in place, so a handle to a listener that has ended
  // keeps failing until it is reset.
  if (!hWndCache) hWndCache = FindWindowByTitle(strTitle);
  if (!hWndCache) return false;
  bool down = hWndCache.Post({kWmKeyDown, iKey, 0});
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The up is sent even when the down failed; true needs both.
  bool up = hWndCache.Post({kWmKeyUp, iKey, 0});
  return down && up;
}

bool PostCloseToWindow(std::string_view title) { return PostTo(title, {kWmClose, 0, 0}); }

bool PostDblClickToWindow(std::string_view title) { return PostTo(title, {kWmLButtonDblClk, 0, 0}); }

bool PostActivateToWindow(std::string_view title) { return PostTo(title, {kWmActivate, 0, 0}); }

MessageListener::~MessageListener() { Stop(); }

bool MessageListener::Listen(std::string_view title) {
  Stop();
  auto path = SocketPathForTitle(title);
  sockaddr_un finalAddr;
  if (!path || !FillAddress(*path, finalAddr)) return false;

  // The process id and a counter shared by all listeners make the private name unique across
  // processes and within one process.
  static std::atomic<unsigned> counter{0};
  char tmpName[64];
  std::snprintf(tmpName, sizeof tmpName, ".new-%ld-%u", static_cast<long>(::getpid()), counter++);
  std::filesystem::path tmp = path->parent_path() / tmpName;
  sockaddr_un tmpAddr;
  if (!FillAddress(tmp, tmpAddr)) return false;

  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int on = 1;
  ::unlink(tmp.c_str());
  struct stat st {};
  // Bound under a private name first, then renamed over the title: a sender never finds the
  // title missing while one listener takes over from another.
  bool ok = ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0 &&
            ::bind(fd, reinterpret_cast<const sockaddr*>(&tmpAddr), sizeof tmpAddr) == 0 &&
            ::lstat(tmp.c_str(), &st) == 0 && ::rename(tmp.c_str(), path->c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    ::close(fd);
    return false;
  }
  fd_ = fd;
  path_ = *path;
  // The inode and device are taken from the private name before the rename, which keeps them, so
  // Stop can tell whether the title's file is still this one.
  inode_ = st.st_ino;
  device_ = st.st_dev;
  return true;
}

void MessageListener::Stop() {
  if (fd_ < 0) return;
  struct stat st {};
  // When a newer listener has taken the title over, the file at path_ is a different inode and is
  // left in place for it.
  if (::lstat(path_.c_str(), &st) == 0 && st.st_ino == inode_ && st.st_dev == device_) ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
  path_.clear();
}

std::vector<WindowMessage> MessageListener::Drain() {
  std::vector<WindowMessage> out;
  if (fd_ < 0) return out;
  for (int i = 0; i < kMaxDrainPerCall; ++i) {
    // This buffer is one byte larger than a message. A 25-byte datagram fits and DecodeMessage
    // refuses it by size, and anything longer comes back with MSG_TRUNC set.
    std::array<char, kWireMessageSize + 1> buffer{};
    // The control buffer has room for the sender's credentials and up to four passed descriptors.
    // MSG_CMSG_CLOEXEC marks received descriptors close-on-exec until CloseReceivedFds closes
    // them.
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(4 * sizeof(int))> control{};
    iovec iov{buffer.data(), buffer.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control.data();
    msg.msg_controllen = control.size();
    ssize_t n = ::recvmsg(fd_, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0) {
      // An interrupted read tries again but still counts toward the per-call limit. EAGAIN, an
      // empty queue, or any other error ends the drain.
      if (errno == EINTR) continue;
      break;
    }
    // Descriptors are closed before any check, so rejected datagrams leave none open either.
    CloseReceivedFds(msg);
    if ((msg.msg_flags & MSG_TRUNC) != 0 || !FromThisUser(msg)) continue;
    if (auto decoded = DecodeMessage(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
      out.push_back(*decoded);
    }
  }
  return out;
}

}  // namespace quiverly
