#pragma once
// A fresh program folder for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace quiverly::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / std::string(name); }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// A TempFolder that is also the program folder while it lives.
class TempProgramFolder : public TempFolder {
 public:
  TempProgramFolder();
};

}  // namespace quiverly::test
