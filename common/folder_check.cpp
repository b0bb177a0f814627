/*
 * The folder is checked in order: whether it exists, whether it is a folder, and whether it can be
 * read. The check stops at the first of these that fails. Only then is each required file looked
 * up ignoring case, and the folder tested for writing. The results go into FolderFindings, which
 * the message functions turn into Japanese text followed by English. Access goes through
 * FolderAccess, so a test can substitute its own answers.
 */
#include "common/folder_check.h"

#include <unistd.h>

#include "common/file_io.h"

namespace quiverly {

FolderAccess RealFolderAccess() {
  return {[](const std::filesystem::path& p) {
            std::error_code ec;
            // Listing and entering a folder needs execute as well as read; a file needs only read.
            const int mode = std::filesystem::is_directory(p, ec) ? (R_OK | X_OK) : R_OK;
            return ::access(p.c_str(), mode) == 0;
          },
          [](const std::filesystem::path& p) { return ::access(p.c_str(), W_OK | X_OK) == 0; }};
}

FolderFindings CheckProgramFolder(const std::filesystem::path& folder, const std::vector<std::string>& required,
                                  const FolderAccess& access) {
  namespace fs = std::filesystem;
  FolderFindings f;
  std::error_code ec;
  // If status fails, for example on a parent that cannot be searched, the type is none. exists()
  // reports that as false, so such a folder counts as missing.
  const fs::file_status status = fs::status(folder, ec);
  if (!fs::exists(status)) {
    f.folderMissing = true;
    return f;
  }
  if (!fs::is_directory(status)) {
    f.notAFolder = true;
    return f;
  }
  if (!access.readable(folder)) {
    f.folderUnreadable = true;
    return f;
  }
  for (const std::string& name : required) {
    const fs::path file = FindFileNoCase(folder, name);
    // A name with no match comes back as folder/name and fails this test, as does a required name
    // that is a folder.
    if (!fs::is_regular_file(file, ec)) f.missing.push_back(name);
    else if (!access.readable(file)) f.unreadable.push_back(name);
  }
  // This is set even when files are missing, independently of the checks above.
  f.readOnly = !access.writable(folder);
  return f;
}

namespace {

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  // For {"a.ini", "b.dat"} the result is "a.ini, b.dat".
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

std::string BrokenFolderMessage(const std::filesystem::path& folder, const FolderFindings& f) {
  const std::string where = folder.string();
  std::string ja;
  std::string en;
  if (f.folderMissing) {
    ja = "プログラムフォルダがありません: " + where;
    en = "The program folder " + where + " does not exist.";
  } else if (f.notAFolder) {
    ja = "プログラムフォルダがフォルダではありません: " + where;
    en = "The program folder " + where + " is not a folder.";
  } else if (f.folderUnreadable) {
    ja = "プログラムフォルダを読めません: " + where;
    en = "The program folder " + where + " cannot be read (no permission).";
  } else {
    ja = "プログラムフォルダ " + where + " の設定またはリソースが使えません。";
    en = "The program folder " + where + " lacks what the scorer needs.";
    if (!f.missing.empty()) {
      ja += "\nありません: " + JoinNames(f.missing);
      en += "\nMissing: " + JoinNames(f.missing) + ".";
    }
    if (!f.unreadable.empty()) {
      ja += "\n読めません: " + JoinNames(f.unreadable);
      en += "\nCannot be read: " + JoinNames(f.unreadable) + ".";
    }
  }
  // The hint goes into the English text only, in every case.
  en += "\nSet QUIVERLY_HOME to a folder holding the settings and resources (a copy of the default program "
        "folder), or unset it.";
  return ja + "\n\n" + en;
}

std::string ReadOnlyFolderMessage(const std::filesystem::path& folder) {
  const std::string where = folder.string();
  return "プログラムフォルダ " + where + " に書き込めません。成績・ランキング・設定は保存されません。\n\n" +
         "The program folder " + where +
         " is read-only: results, rankings and settings will not be kept. Make it writable, or set "
         "QUIVERLY_HOME to a writable copy.";
}

}  // namespace quiverly
