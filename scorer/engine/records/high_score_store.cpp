#include "scorer/engine/records/high_score_store.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/program_folder.h"

namespace quiverly {
namespace {

std::string LowerName(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void HighScoreStore::Forget() {
  ++revision_;
  loaded_ = false;
  sections_.clear();
  changed_.clear();
  awaitingSave_ = false;
}

bool HighScoreStore::Refresh() {
  // The file under its exact name is looked at once: its stamp also tells that it is there. Only
  // when it is not is the name looked for in another case.
  const std::filesystem::path exact = ProgramFolder() / std::string(kHighScoreFile);
  std::optional<FileStamp> stamp = StampOf(exact);
  const std::filesystem::path path = stamp ? exact : IniPath(kHighScoreFile);
  if (!stamp && path != exact) stamp = StampOf(path);
  // Entries handed out but not known to be saved are not trusted: the file says what holds.
  // The paths are made the same way each time: their texts are compared, not their parts.
  if (loaded_ && !awaitingSave_ && path.native() == path_.native() && stamp == stamp_) return readable_;
  Forget();
  path_ = path;
  std::optional<std::string> bytes = stamp ? ReadWholeFile(path) : std::nullopt;
  // A file that is there but cannot be read is left alone rather than replaced.
  readable_ = !stamp || bytes.has_value();
  ini_ = IniSections::Parse(bytes.value_or(""));
  // A change between the stat and the read moves the file's stamp away from this one, so the
  // next Refresh reads it again.
  stamp_ = stamp;
  loaded_ = true;
  return readable_;
}

const std::vector<HighScoreEntry>& HighScoreStore::Section(std::string_view section) { return Entries(section); }

std::vector<HighScoreEntry>& HighScoreStore::Entries(std::string_view section) {
  if (!loaded_) Refresh();
  auto [it, fresh] = sections_.try_emplace(LowerName(section));
  if (fresh) {
    it->second = ReadHighScoreSection(ini_.Section(section), section);
    // The entries are kept here: the parsed section goes now rather than when the match end
    // replaces it.
    ini_.ForgetParsed();
  }
  return it->second;
}

int HighScoreStore::RankOf(std::string_view gameCode, int value) {
  const std::string section = RankingCode(gameCode);
  if (section.empty() || value < 1 || value > kMaxRankingValue) return 0;
  // The entries are ranked, best first. The value's rank is that of an old equal entry when there
  // is one (the entries before it stay as they are); else it goes in before the first lower
  // one, unless that is past the last position.
  const std::vector<HighScoreEntry>& entries = Section(section);
  std::size_t at = 0;
  while (at < entries.size() && entries[at].value > value) ++at;
  if (at < entries.size() && entries[at].value == value) return entries[at].rank;
  return at < static_cast<std::size_t>(kRankingPositions) ? static_cast<int>(at) + 1 : 0;
}

bool HighScoreStore::Add(std::string_view gameCode, int value, std::string_view name, const CalendarTime& now) {
  const std::string section = RankingCode(gameCode);
  if (section.empty() || value < 1 || value > kMaxRankingValue || !readable_) return false;
  std::vector<HighScoreEntry>& entries = Entries(section);
  InsertHighScore(entries, HighScoreEntry{0, value, CleanHighScoreText(name), RankingDateText(now),
                                          RankingEtcText(gameCode)});
  ++revision_;
  const bool listed =
      std::any_of(changed_.begin(), changed_.end(), [&](const std::string& s) { return SameName(s, section); });
  if (!listed) changed_.push_back(section);
  return true;
}

std::optional<std::string> HighScoreStore::TakeChanges() {
  if (changed_.empty()) return std::nullopt;
  // Each changed section is written once, with all the entries of the match; only its own part of
  // the document is parsed and rewritten.
  bool changed = false;
  for (const std::string& section : changed_) {
    const std::vector<HighScoreEntry>& entries = sections_[LowerName(section)];
    changed = ini_.ReplaceSectionLines(section, HighScoreSectionText(entries, ini_.encoding()),
                                       [&] { return HighScoreSectionLines(entries); }) ||
              changed;
  }
  changed_.clear();
  if (!changed) return std::nullopt;
  awaitingSave_ = true;
  return ini_.Serialize();
}

void HighScoreStore::Saved(bool kept) {
  if (!awaitingSave_) return;
  awaitingSave_ = false;
  if (!kept) {
    Forget();
    return;
  }
  // The file now holds this document; its new stamp saves reading it back.
  stamp_ = StampOf(path_);
}

}  // namespace quiverly
