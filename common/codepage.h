#pragma once
// Text inside the programs is UTF-8. Files on disk are in the Japanese ANSI code page (CP932)
// so that files from and for other installations stay compatible; readers also take UTF-8.

#include <string>
#include <string_view>

namespace quiverly {

enum class TextEncoding { kCp932, kUtf8 };

bool IsValidUtf8(std::string_view bytes);

// Characters that CP932 cannot hold become "?".
std::string Utf8ToCp932(std::string_view utf8);

// Bytes that are not CP932 become U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// Decodes file content: valid UTF-8 (a BOM is dropped) is taken as it is, anything else is CP932.
std::string DecodeFileText(std::string_view bytes, TextEncoding* detected = nullptr);

std::string EncodeFileText(std::string_view utf8, TextEncoding encoding);
// The same, appended to out.
void AppendFileText(std::string& out, std::string_view utf8, TextEncoding encoding);

// Width in bytes of one UTF-8 character once written in CP932 (1 or 2).
int Cp932CharWidth(std::string_view utf8Char);

// Length in bytes of the UTF-8 character that starts text (1 for a broken sequence).
std::size_t Utf8CharLength(std::string_view text);

}  // namespace quiverly
