#pragma once
// Messages between the programs, addressed by window title. A titled window listens on a
// datagram socket in the private message folder whose name is derived from the title; finding a
// window is connecting to that socket, posting is one datagram sent without waiting.
//
// Only one listener per title exists: the newest takes the title over (the socket file is
// replaced atomically). A handle found earlier stays bound to the listener it found, the way a
// window handle names one window: when that listener ends, posts through the handle fail.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

// The window message numbers the programs exchange.
inline constexpr std::uint32_t kWmActivate = 0x0006;  // bring the window to the front
inline constexpr std::uint32_t kWmClose = 0x0010;
inline constexpr std::uint32_t kWmKeyDown = 0x0100;
inline constexpr std::uint32_t kWmKeyUp = 0x0101;
inline constexpr std::uint32_t kWmLButtonDblClk = 0x0203;

struct WindowMessage {
  std::uint32_t message = 0;
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
  bool operator==(const WindowMessage&) const = default;
};

// Wire form: "QVM1", message (u32), wParam (i64), lParam (i64), little-endian; 24 bytes.
inline constexpr std::size_t kWireMessageSize = 24;
std::string EncodeMessage(const WindowMessage& msg);
// Nothing for anything but an exact, known message; key codes must lie in 0..65535.
std::optional<WindowMessage> DecodeMessage(std::string_view bytes);

// The socket of a title inside the message folder; nothing for an empty title or when the
// folder is refused.
std::optional<std::filesystem::path> SocketPathForTitle(std::string_view title);

// A found window: a socket connected to one listener.
class WindowHandle {
 public:
  WindowHandle() = default;
  ~WindowHandle();
  WindowHandle(WindowHandle&& other) noexcept;
  WindowHandle& operator=(WindowHandle&& other) noexcept;
  WindowHandle(const WindowHandle&) = delete;
  WindowHandle& operator=(const WindowHandle&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  void Reset();
  // Sends without waiting; false when the listener is gone or its queue is full.
  bool Post(const WindowMessage& msg) const;

 private:
  friend WindowHandle FindWindowByTitle(std::string_view title);
  int fd_ = -1;
};

// An empty handle when no window has the title.
WindowHandle FindWindowByTitle(std::string_view title);

// Key down, 5 ms, key up, with wParam = the key. The window is looked up only while the cache is
// empty; once found the handle is kept. True when both messages went out.
bool PostKeyToWindow(int iKey, WindowHandle& hWndCache, std::string_view strTitle);
bool PostCloseToWindow(std::string_view title);
bool PostDblClickToWindow(std::string_view title);
bool PostActivateToWindow(std::string_view title);

// The receiving end of a titled window (the Qt side wraps it in an event-loop object).
class MessageListener {
 public:
  MessageListener() = default;
  ~MessageListener();
  MessageListener(const MessageListener&) = delete;
  MessageListener& operator=(const MessageListener&) = delete;

  // Listens under the title, taking it over from any other listener. False when the folder is
  // refused, the title is empty or the socket cannot be made.
  bool Listen(std::string_view title);
  // Stops; removes the socket file only while it is still this listener's own.
  void Stop();
  bool Listening() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  // Every message waiting, oldest first. Datagrams that are malformed, oversized or not from this
  // user are dropped.
  std::vector<WindowMessage> Drain();

 private:
  int fd_ = -1;
  std::filesystem::path path_;
  std::uint64_t inode_ = 0;
  std::uint64_t device_ = 0;
};

}  // namespace quiverly
