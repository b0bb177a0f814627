#include "common/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace quiverly {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Opening a converter costs far more than a short conversion, so each thread keeps its own
// pair open for the life of the thread.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != kNoConverter) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

iconv_t ToCp932() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.get();
}

iconv_t FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter.get();
}

// One conversion through glibc's iconv, appended to out; an unconvertible character is replaced
// and skipped.
void Convert(iconv_t cd, std::string_view in, std::string_view replacement, std::size_t (*skip)(std::string_view),
             std::string& out) {
  if (cd == kNoConverter) {
    out.append(in);
    return;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for every text
  char buffer[1024];
  std::size_t pos = 0;
  while (pos < in.size()) {
    char* src = const_cast<char*>(in.data() + pos);
    std::size_t srcLeft = in.size() - pos;
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    pos = in.size() - srcLeft;
    if (rc == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: replace the offending character and go on after it.
      out.append(replacement);
      pos += skip(in.substr(pos));
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
}

std::size_t SkipCp932(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  return (isLead && bytes.size() >= 2) ? 2 : 1;
}

std::size_t SkipUtf8(std::string_view bytes) { return Utf8CharLength(bytes); }

bool IsHigh(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The first byte from `at` on that is not ASCII (or end), looked at eight bytes at a time.
const char* FindHigh(const char* at, const char* end) {
  while (end - at >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if ((word & 0x8080808080808080ULL) != 0) break;
    at += 8;
  }
  while (at != end && !IsHigh(*at)) ++at;
  return at;
}

bool IsAscii(std::string_view bytes) {
  const char* const end = bytes.data() + bytes.size();
  return FindHigh(bytes.data(), end) == end;
}

}  // namespace

std::size_t Utf8CharLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto c = static_cast<unsigned char>(text[0]);
  std::size_t n = 1;
  if (c >= 0xF0 && c <= 0xF4) n = 4;
  else if (c >= 0xE0) n = 3;
  else if (c >= 0xC2 && c < 0xE0) n = 2;
  if (n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) { ++i; continue; }
    std::size_t n = Utf8CharLength(bytes.substr(i));
    if (n == 1) return false;
    // Overlong three- and four-byte forms and surrogates are not UTF-8.
    const auto c1 = static_cast<unsigned char>(bytes[i + 1]);
    if (c == 0xE0 && c1 < 0xA0) return false;
    if (c == 0xED && c1 >= 0xA0) return false;
    if (c == 0xF0 && c1 < 0x90) return false;
    if (c == 0xF4 && c1 >= 0x90) return false;
    i += n;
  }
  return true;
}

std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendFileText(out, utf8, TextEncoding::kCp932);
  return out;
}

void AppendFileText(std::string& out, std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) {
    out += utf8;
    return;
  }
  // ASCII is the same in both, and no byte of a UTF-8 sequence is below 0x80, so only the runs of
  // other bytes go through the converter (a sequence cut short by an ASCII byte is as broken at
  // the end of its run as before that byte). Files are nearly all ASCII.
  const char* const end = utf8.data() + utf8.size();
  const char* at = utf8.data();
  while (at != end) {
    const char* high = FindHigh(at, end);
    out.append(at, high);
    if (high == end) break;
    at = high;
    while (at != end && IsHigh(*at)) ++at;
    Convert(ToCp932(), std::string_view(high, static_cast<std::size_t>(at - high)), "?", SkipUtf8, out);
  }
}

std::string Cp932ToUtf8(std::string_view bytes) {
  // A CP932 trail byte may be ASCII, so the text goes through the converter whole.
  if (IsAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  Convert(FromCp932(), bytes, "\xEF\xBF\xBD", SkipCp932, out);
  return out;
}

std::string DecodeFileText(std::string_view bytes, TextEncoding* detected) {
  const bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
  if (bom) bytes.remove_prefix(3);
  const bool ascii = IsAscii(bytes);
  // Plain ASCII counts as CP932, so that text added later is written in the code page.
  if ((bom || !ascii) && IsValidUtf8(bytes)) {
    if (detected) *detected = TextEncoding::kUtf8;
    return std::string(bytes);
  }
  if (detected) *detected = TextEncoding::kCp932;
  return Cp932ToUtf8(bytes);
}

std::string EncodeFileText(std::string_view utf8, TextEncoding encoding) {
  std::string out;
  out.reserve(utf8.size());
  AppendFileText(out, utf8, encoding);
  return out;
}

int Cp932CharWidth(std::string_view utf8Char) {
  const auto c = static_cast<unsigned char>(utf8Char.empty() ? 0 : utf8Char[0]);
  if (c < 0x80) return 1;
  return static_cast<int>(Utf8ToCp932(utf8Char.substr(0, Utf8CharLength(utf8Char))).size());
}

}  // namespace quiverly
