// quiverly-post: posts one message to a Quiverly window found by its title, the way the input
// pad and the USB-IO driver do. For wiring one's own board, and for tests.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/titles.h"
#include "common/window_messages.h"

namespace {

// Exit statuses as the usage text lists them. A window that refuses the post also yields
// kNotFound.
constexpr int kDelivered = 0;
constexpr int kNotFound = 1;
constexpr int kBadArguments = 2;

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Usage: quiverly-post TITLE keydown|keyup|key|close|dblclick [WPARAM]\n"
      "       quiverly-post --help | --version\n"
      "\n"
      "Posts one message to the Quiverly window titled TITLE (exactly, case and blanks included).\n"
      "  keydown, keyup  a key message; WPARAM is the key code (0..65535), required\n"
      "  key             key down, 5 ms, key up, as the companion programs send a key\n"
      "  close           a close request\n"
      "  dblclick        a double click on the window\n"
      "WPARAM is decimal, or hexadecimal with 0x. The message is not waited on.\n"
      "\n"
      "Exit status: 0 delivered, 1 no window has that title (or it takes no more messages),\n"
      "2 bad arguments.\n",
      out);
}

bool ParseNumber(const char* text, long long& value) {
  if (text == nullptr || *text == '\0') return false;
  // errno is cleared first because strtoll only sets it on failure, which catches out-of-range
  // values. Base 0 reads decimal, 0x hexadecimal, and a leading 0 as octal, and accepts leading
  // blanks and a sign. Empty text and trailing characters are rejected.
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(text, &end, 0);
  return errno == 0 && end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quiverly;
  // Help and version are searched for among all arguments before anything else, so they win
  // wherever they stand, even in the title's place.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage(stdout);
      return kDelivered;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quiverly-post %s\n", ProgramVersion().c_str());
      return kDelivered;
    }
  }
  if (argc < 3 || argc > 4) {
    PrintUsage(stderr);
    return kBadArguments;
  }
  std::string_view title = argv[1];
  std::string_view verb = argv[2];
  long long wParam = 0;
  bool hasWParam = argc == 4;
  // All checks run before the window lookup, so bad arguments exit with 2 whether or not such a
  // window exists.
  if (hasWParam && !ParseNumber(argv[3], wParam)) {
    std::fprintf(stderr, "quiverly-post: not a number: %s\n", argv[3]);
    return kBadArguments;
  }
  bool isKey = verb == "keydown" || verb == "keyup" || verb == "key";
  // Key verbs need a code in 0..65535, which also keeps the later cast to int exact. close and
  // dblclick pass an optional WPARAM through unchecked, or 0 if it is absent.
  if (isKey && (!hasWParam || wParam < 0 || wParam > 0xFFFF)) {
    std::fprintf(stderr, "quiverly-post: %s needs a key code from 0 to 65535\n", argv[2]);
    return kBadArguments;
  }
  if (title.empty()) {
    std::fputs("quiverly-post: the title is empty\n", stderr);
    return kBadArguments;
  }

  WindowMessage msg;
  if (verb == "keydown") {
    msg = {kWmKeyDown, wParam, 0};
  } else if (verb == "keyup") {
    msg = {kWmKeyUp, wParam, 0};
  } else if (verb == "close") {
    msg = {kWmClose, wParam, 0};
  } else if (verb == "dblclick") {
    msg = {kWmLButtonDblClk, wParam, 0};
  } else if (verb != "key") {
    std::fprintf(stderr, "quiverly-post: unknown message: %s\n", argv[2]);
    return kBadArguments;
  }

  WindowHandle window = FindWindowByTitle(title);
  if (!window) {
    std::fprintf(stderr, "quiverly-post: no window titled \"%s\"\n", argv[1]);
    return kNotFound;
  }
  bool delivered = verb == "key" ? PostKeyToWindow(static_cast<int>(wParam), window, title) : window.Post(msg);
  if (!delivered) {
    std::fprintf(stderr, "quiverly-post: the window titled \"%s\" took no message\n", argv[1]);
    return kNotFound;
  }
  return kDelivered;
}
