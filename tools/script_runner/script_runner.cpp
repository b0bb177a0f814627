/*
 * Runs a line-based script against the scorer engine with no screen, on a virtual clock and a
 * seeded random generator. RunScript builds a Runner, which owns the clock, random generator,
 * ScriptHost and Scorer; it starts the engine and then hands each line to Execute. Commands press
 * keys, click controls and wait, while "answer" lines only queue Answers in the host, which pops
 * them when the engine later opens a modal window, so an answer must be queued before the command
 * that opens its window. A failed expect returns 1 at once; a failed check inside an options frame
 * is stored in the host and picked up by FrameFailed after the line. A ScriptError ends the run
 * with status 2 and the line number.
 */
#include "tools/script_runner/script_runner.h"

#include <deque>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "common/key_codes.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/options/zero_one_rules.h"
#include "scorer/engine/scorer.h"

namespace quiverly::script {

namespace {

// One queued reply to a modal window. The kind decides which fields count: number for plain
// answers and the level and type dialogs, names for a button caption, up to four player names or
// the steps of a frame, and nothing for a swap. A type answer with a non-empty names means
// "random". line is the script line that queued it, quoted in error messages.
struct Answer {
  enum class Kind { kNumber, kButton, kNames, kSwap, kOptions, kRules, kHandicap, kRoboLevel, kRoboType } kind = Kind::kNumber;
  int number = 0;
  std::vector<std::string> names;  // names, or the steps taken in an options frame
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text must be consumed: "12" gives 12, while "12ms" or "" become a ScriptError naming
// what was expected. An out-of-range value thrown by stoll is turned into the same error.
long long ParseNumber(const std::string& text, const char* what) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used != text.size()) throw std::invalid_argument(text);
    return v;
  } catch (const std::exception&) {
    throw ScriptError(std::string("expected ") + what + ", got '" + text + "'");
  }
}

// What a control shows for an expectation: its text when a text was asked for ("TEXT" or a
// bare text), else the state word of the same kind as asked.
std::string StateOf(const Control& c, const std::string& want) {
  const bool shown = c.Shown();
  if (want == "visible" || want == "hidden") return shown ? "visible" : "hidden";
  if (want == "enabled" || want == "disabled") return c.enabled ? "enabled" : "disabled";
  if (want == "checked" || want == "unchecked") return c.checked ? "checked" : "unchecked";
  if (want == "focused" || want == "unfocused") return c.focused ? "focused" : "unfocused";
  // A list with a valid selection and empty text is judged by its selected entry, so
  // "cboNumLockED?ENTRY" compares against that entry's string; a check such as
  // "txtHandyScore(1)?1" compares the text "1".
  if (c.listIndex >= 0 && c.listIndex < static_cast<int>(c.items.size()) && c.text.empty())
    return c.items[static_cast<std::size_t>(c.listIndex)];
  return c.text;
}

// The outside world of a script: answers come from the queue, time from the virtual clock.
class ScriptHost final : public QuietHost {
 public:
  ScriptHost(VirtualClock& clock, std::ostream& out) : QuietHost(&clock), out_(out) {}
  std::deque<Answer> answers;
  // The script line now running, used only in notes; Execute sets it before each line.
  int line = 0;

  // A button answer is matched against the captions and yields its 0-based position; otherwise a
  // number answer is used as is, and with an empty queue the default result stands. An answer of
  // any other kind at the front makes Take throw.
  int Question(const QuestionRequest& r) override {
    const std::string window = "question box \"" + r.title + "\"";
    if (!answers.empty() && answers.front().kind == Answer::Kind::kButton) {
      const Answer a = answers.front();
      answers.pop_front();
      for (std::size_t i = 0; i < r.buttons.size(); ++i)
        if (r.buttons[i] == a.names.front()) return static_cast<int>(i);
      throw ScriptError("the " + window + " (\"" + r.message + "\") has no button \"" + a.names.front() +
                        "\" (answer queued at line " + std::to_string(a.line) + ")");
    }
    if (auto a = Take(Answer::Kind::kNumber, window)) return a->number;
    return r.defaultResult;
  }
  int NumberPicker(const NumberRequest& r) override {
    if (auto a = Take(Answer::Kind::kNumber, "number picker \"" + r.text + "\"")) return a->number;
    return r.start;
  }
  // The result starts as a copy of the current names, so nothing changes unless an answer says so.
  // A swap answer returns those names unchanged with only swapNames set. A names answer fills rows
  // 1..4 from its first four fields and skips empty ones.
  NameEntryResult NameEntry(const NameEntryRequest& r) override {
    NameEntryResult result;
    result.names = r.names;
    if (!r.message.empty()) out_ << "note: line " << line << ": name entry for player " << r.focusRow << ": " << r.message << "\n";
    if (!answers.empty() && answers.front().kind == Answer::Kind::kSwap) {
      answers.pop_front();
      result.swapNames = true;
      return result;
    }
    if (auto a = Take(Answer::Kind::kNames, "name entry")) {
      for (std::size_t i = 0; i < a->names.size() && i < 4; ++i)
        if (!a->names[i].empty()) result.names[i + 1] = a->names[i];
    }
    return result;
  }
  // The base settings and segment frames have no close box: one left open writes and changes nothing.
  void ShowBaseSettingsWindow(BaseSettingsWindow& w) override {
    RunFrame(w, Answer::Kind::kOptions, "options window", [] {});
  }
  void ShowSegmentWindow(SegmentEnableWindow& w) override {
    RunFrame(w, Answer::Kind::kOptions, "options window", [] {});
  }
  // With no answer, or when OK is refused, the rules window is confirmed as it stands and the
  // handicap window is cancelled.
  void ShowRulesWindow(ZeroOneRulesWindow& w) override {
    RunFrame(w, Answer::Kind::kRules, "per-player rules window", [&] { w.ClickOk(); });
  }
  void ShowHandicapWindow(HandicapWindow& w) override {
    RunFrame(w, Answer::Kind::kHandicap, "handicap window", [&] { w.ClickCancel(); });
  }
  // The level and type dialogs: the queued button is clicked; "random" on a type answer unchecks
  // the faithful-personality box first.
  void ShowRoboDialog(DialogBoxModel& box) override {
    const bool type = box.Mode() == DialogMode::kRoboType;
    if (auto a = Take(type ? Answer::Kind::kRoboType : Answer::Kind::kRoboLevel, type ? "type dialog" : "level dialog")) {
      // Checked means faithful to its personality, so it is unchecked only when "random" was
      // queued. Without an answer the dialog is left as it is, after the note from Take.
      if (type) box.SetChecked(a->names.empty());
      if (!box.Click(a->number))
        throw ScriptError("the " + std::string(type ? "type" : "level") + " dialog has no button " +
                          std::to_string(a->number) + " (answer queued at line " + std::to_string(a->line) + ")");
    }
  }
  // Set by Runner::Start. While it is null, board-key steps in a frame do nothing.
  const KeyCodeMap* keys = nullptr;
  std::string failure;  // an expectation inside an options frame that did not hold
  void MessageBox(const std::string& title, const std::string& text) override {
    out_ << "note: line " << line << ": message box \"" << title << "\": " << text << "\n";
  }

 private:
  // With an empty queue it prints a note and returns nothing, and the caller falls back to the
  // close-box behaviour. An answer of the wrong kind throws and stays queued.
  std::optional<Answer> Take(Answer::Kind kind, const std::string& window) {
    if (answers.empty()) {
      out_ << "note: line " << line << ": " << window << " closed with its close box (no answer queued)\n";
      return std::nullopt;
    }
    Answer a = answers.front();
    if (a.kind != kind)
      throw ScriptError("the answer queued at line " + std::to_string(a.line) + " does not fit the " + window);
    answers.pop_front();
    return a;
  }
  // Plays the queued steps on a frame, then presses OK; a frame that stays open (refused values)
  // or has no answer queued is closed the way its window closes by itself.
  void RunFrame(OptionsFrame& frame, Answer::Kind kind, const std::string& window, const std::function<void()>& close) {
    const std::optional<Answer> a = Take(kind, window);
    if (a) {
      // Each step takes one of four forms, tried in this order: "NAME?STATE" is a check, and '?'
      // wins over '=', "NAME=VALUE" sets a list by index (names starting "cbo") or a text box, a
      // segment name or START or FIX presses that board key, and anything else is a click. Steps
      // stop as soon as the frame closes.
      for (const std::string& step : a->names) {
        if (frame.Closed()) break;
        const std::size_t eq = step.find('='), q = step.find('?');
        if (q != std::string::npos) {
          const Control* c = frame.Find(step.substr(0, q));
          if (!c) throw ScriptError("the " + window + " has no control '" + step.substr(0, q) + "'");
          const std::string want = step.substr(q + 1);
          const std::string actual = StateOf(*c, want);
          // A failed check does not stop the steps. Only the first failure is kept, and the run
          // ends after this line.
          if (actual != want && failure.empty())
            failure = window + ": " + step + "\n  expected: " + want + "\n  actual:   " + actual;
        } else if (eq != std::string::npos) {
          const std::string name = step.substr(0, eq), value = step.substr(eq + 1);
          if (name.rfind("cbo", 0) == 0) {
            if (!frame.SelectItem(name, static_cast<int>(ParseNumber(value, "a list index"))))
              throw ScriptError("the " + window + " has no list '" + name + "' with an entry " + value);
          } else if (!frame.SetText(name, value)) {
            throw ScriptError("the " + window + " has no text box '" + name + "'");
          }
        } else if (const int index = IndexOfSegment(step); index >= 0 || step == "START" || step == "FIX") {
          // START and FIX are not segments; they press the keys at kIdxCHG and kIdxRST.
          const int i = step == "START" ? kIdxCHG : step == "FIX" ? kIdxRST : index;
          if (keys) frame.KeyDown(keys->iKeyCode[static_cast<std::size_t>(i)], *keys);
        } else if (!frame.Click(step)) {
          throw ScriptError("the " + window + " has no control '" + step + "'");
        }
      }
      // OK is pressed only if no step closed the frame. If it is still open afterwards, the values
      // were refused, and a note is printed before the close action runs.
      if (!frame.Closed()) frame.Click("btnOK");
      if (frame.Closed()) return;
      out_ << "note: line " << line << ": the " << window << " refused OK and was "
           << (kind == Answer::Kind::kOptions ? "left without writing or changing anything" : "closed") << "\n";
    }
    close();
  }

  std::ostream& out_;
};

// Strips spaces, tabs and CR at both ends; a blank string gives "".
std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Makes a text fit on one report line: a newline becomes \n, a quote becomes \" and a backslash
// becomes \\, the same escapes that ParseQuoted reads.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out;
}

// A double-quoted text with \n, \" and \\ escapes; the whole rest of the line.
std::string ParseQuoted(const std::string& rest) {
  const std::string t = Trim(rest);
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') throw ScriptError("expected a text in double quotes");
  std::string out;
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    // A backslash just before the closing quote is kept as a literal backslash. An unknown escape
    // such as \x yields the bare x.
    if (t[i] == '\\' && i + 2 < t.size()) {
      const char n = t[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
    } else {
      out += t[i];
    }
  }
  return out;
}

// 24 × 60 × 60 × 1000 = 86,400,000 ms.
constexpr long long kLongestWaitMs = 24LL * 60 * 60 * 1000;

// One line per control, for example: chkSound "Sound" visible enabled checked. The check state is
// added only for names starting "chk" or "opt", and the selected item only when the list index is
// in range.
std::string Describe(const Control& c) {
  std::string s = c.name + " \"" + Escape(c.text) + "\"";
  s += c.Shown() ? " visible" : " hidden";
  s += c.enabled ? " enabled" : " disabled";
  if (c.name.rfind("chk", 0) == 0 || c.name.rfind("opt", 0) == 0) s += c.checked ? " checked" : " unchecked";
  if (c.listIndex >= 0 && c.listIndex < static_cast<int>(c.items.size()))
    s += " item \"" + c.items[static_cast<std::size_t>(c.listIndex)] + "\"";
  return s;
}

class Runner {
 public:
  // The members are built in declaration order, clock_, random_, host_, scorer_, and each one
  // takes references to the ones before it. Reordering the fields would hand unbuilt objects to
  // the host or the scorer.
  Runner(const RunOptions& options, std::ostream& out)
      : clock_(options.now), random_(options.seed), host_(clock_, out), scorer_(host_, clock_, random_), out_(out) {}

  // Called after every line. The run stops at the first failure, so a stored failure is reported
  // once.
  bool FrameFailed(const std::string& rawLine, int lineNo) {
    if (host_.failure.empty()) return false;
    out_ << "FAILED line " << lineNo << ": " << Trim(rawLine) << "\n  " << host_.failure << "\n";
    return true;
  }

  bool Start() {
    // The keys are set before Main, so a frame opened during start-up can already press board
    // keys. A false from Main makes RunScript return 2.
    host_.keys = &scorer_.keyCodes();
    if (!scorer_.Main()) return false;
    scorer_.Activate();
    return true;
  }

  void Wait(long long ms) { AdvanceTime(scorer_, clock_, ms); }

  // Returns 1 when an expectation failed.
  int Execute(const std::string& rawLine, int lineNo) {
    host_.line = lineNo;
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') return 0;
    // The first word is the command; the rest of the line, trimmed, is its argument, and any inner
    // spaces are kept.
    std::istringstream in(t);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    const ScorerSettings& s = scorer_.settings();
    if (cmd == "wait") {
      const long long ms = ParseNumber(rest, "milliseconds");
      // Every timer tick of the wait is run: a day is more than any match needs.
      if (ms < 0 || ms > kLongestWaitMs) throw ScriptError("wait must be 0.." + std::to_string(kLongestWaitMs) + " ms");
      Wait(ms);
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
      const int vk = static_cast<int>(ParseNumber(rest, "a key code"));
      // "key" sends both halves, "keydown" only the down and "keyup" only the up.
      if (cmd != "keyup") scorer_.KeyDown(vk, 0);
      if (cmd != "keydown") scorer_.KeyUp(vk, 0);
    } else if (cmd == "dart") {
      int index = IndexOfSegment(rest);
      // OUT is mapped separately from the segment names, and STK is refused even though it is a
      // segment name. The wait that follows reads the current scan time, so a changed setting
      // takes effect at once.
      if (rest == "OUT") index = kIdxOUT;
      if (index < 0 || rest == "STK") throw ScriptError("unknown segment '" + rest + "'");
      const int vk = scorer_.keyCodes().iKeyCode[static_cast<std::size_t>(index)];
      scorer_.KeyDown(vk, 0);
      scorer_.KeyUp(vk, 0);
      Wait(s.Int(Setting::kScanTime) + 200);
    } else if (cmd == "start") {
      scorer_.KeyDown(kSpaceKey, 0);
      scorer_.KeyUp(kSpaceKey, 0);
      Wait(s.Int(Setting::kBusyTime) + 200);
    } else if (cmd == "click" || cmd == "dblclick") {
      if (const Control* c = scorer_.display().Find(rest)) {
        const bool takes = cmd == "click" ? c->Live() : c->Shown();
        // The note is only a warning; the click is still passed on. Its return tells only whether
        // a handler exists, which separates an unknown control from one without a handler.
        if (!takes) out_ << "note: line " << lineNo << ": " << rest << " is hidden or disabled; the " << cmd << " does nothing\n";
      }
      const bool known = cmd == "click" ? scorer_.Click(rest) : scorer_.DblClick(rest);
      if (!known) {
        if (!scorer_.display().Find(rest)) throw ScriptError("unknown control '" + rest + "'");
        throw ScriptError("control '" + rest + "' has no " + (cmd == "click" ? "Click" : "DblClick") + " handler");
      }
    } else if (cmd == "game") {
      int kind = 0;
      for (int k = 1; k <= kGameKindCount; ++k)
        if (rest == FindGame(k)->keyName || rest == std::to_string(k)) kind = k;
      if (kind == 0) throw ScriptError("unknown game kind '" + rest + "'");
      // The selector is stepped at most kGameKindCount times, so a kind it never reaches is an
      // error and the loop cannot run forever.
      for (int step = 0; step < kGameKindCount && scorer_.match().iGameKind != kind; ++step) scorer_.Click("btnGameChg(1)");
      if (scorer_.match().iGameKind != kind) throw ScriptError("the game selector does not reach kind " + rest);
    } else if (cmd == "players") {
      const long long n = ParseNumber(rest, "a player count");
      if (n < 1 || n > 4) throw ScriptError("player count must be 1..4");
      scorer_.Click("optPlayers(" + std::to_string(n) + ")");
    } else if (cmd == "answer") {
      Answer a;
      a.line = lineNo;
      if (rest.rfind("names", 0) == 0) {
        a.kind = Answer::Kind::kNames;
        // Fields are split at '|' and trimmed: "A||C" gives A, "" and C, and the empty field keeps
        // the current name.
        std::string list = Trim(rest.substr(5));
        std::size_t start = 0;
        for (;;) {
          const std::size_t bar = list.find('|', start);
          a.names.push_back(Trim(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
          if (bar == std::string::npos) break;
          start = bar + 1;
        }
      } else if (rest.rfind("button ", 0) == 0) {
        a.kind = Answer::Kind::kButton;
        a.names.push_back(Trim(rest.substr(7)));
      } else if (rest == "swap") {
        a.kind = Answer::Kind::kSwap;
      } else if (rest.rfind("level ", 0) == 0 || rest.rfind("type ", 0) == 0) {
        const bool type = rest.rfind("type ", 0) == 0;
        a.kind = type ? Answer::Kind::kRoboType : Answer::Kind::kRoboLevel;
        std::istringstream words(rest.substr(type ? 5 : 6));
        std::string number, mode;
        words >> number >> mode;
        a.number = static_cast<int>(ParseNumber(number, "a dialog button"));
        // Only a type answer may carry "random"; any other trailing word, or any word after a
        // level, is an error.
        if (type && mode == "random") a.names.push_back(mode);
        else if (!mode.empty()) throw ScriptError("after the type's button only \"random\" may follow");
      } else if (rest.rfind("rules", 0) == 0 || rest.rfind("handicap", 0) == 0 || rest.rfind("options", 0) == 0) {
        const bool rules = rest.rfind("rules", 0) == 0;
        const bool options = rest.rfind("options", 0) == 0;
        a.kind = rules ? Answer::Kind::kRules : options ? Answer::Kind::kOptions : Answer::Kind::kHandicap;
        std::istringstream steps(rest.substr(rules ? 5 : options ? 7 : 8));
        // Each step is one whitespace-free word, so a typed value cannot contain spaces.
        for (std::string step; steps >> step;) a.names.push_back(step);
      } else {
        // Anything else must be a plain number: "answer 1" queues 1, and "answer OK" stops the
        // script.
        a.number = static_cast<int>(ParseNumber(rest, "an answer"));
      }
      // Answers are taken first in, first out, in the order the engine opens its windows.
      host_.answers.push_back(a);
    } else if (cmd == "expect") {
      return Expect(rest, rawLine, lineNo);
    } else if (cmd == "print") {
      if (rest.empty()) {
        // Without a name, every shown control is written, in the display's own order.
        scorer_.display().ForEach([&](const Control& c) {
          if (c.Shown()) out_ << Describe(c) << "\n";
        });
      } else {
        const Control* c = scorer_.display().Find(rest);
        if (!c) throw ScriptError("unknown control '" + rest + "'");
        out_ << Describe(*c) << "\n";
      }
    } else {
      throw ScriptError("unknown command '" + cmd + "'");
    }
    return 0;
  }

 private:
  int Expect(const std::string& rest, const std::string& rawLine, int lineNo) {
    // The control name is the first word and the expectation is the rest. A leading quote means a
    // text; otherwise it must be one of six state words ("focused" is accepted only in frame
    // checks).
    const std::size_t space = rest.find_first_of(" \t");
    const std::string name = rest.substr(0, space);
    const std::string what = space == std::string::npos ? "" : Trim(rest.substr(space));
    const Control* c = scorer_.display().Find(name);
    if (!c) throw ScriptError("unknown control '" + name + "'");
    std::string expected, actual;
    if (!what.empty() && what[0] == '"') {
      expected = ParseQuoted(what);
      // Compared with the raw text only; unlike frame checks, a list's selected item does not
      // stand in for an empty text.
      actual = c->text;
      if (expected == actual) return 0;
      expected = "\"" + Escape(expected) + "\"";
      actual = "\"" + Escape(actual) + "\"";
    } else {
      bool holds = false;
      const bool shown = c->Shown();
      // The comma operator sets both the verdict and the word that is printed if it does not hold.
      if (what == "visible") holds = shown, actual = shown ? "visible" : "hidden";
      else if (what == "hidden") holds = !shown, actual = shown ? "visible" : "hidden";
      else if (what == "enabled") holds = c->enabled, actual = c->enabled ? "enabled" : "disabled";
      else if (what == "disabled") holds = !c->enabled, actual = c->enabled ? "enabled" : "disabled";
      else if (what == "checked") holds = c->checked, actual = c->checked ? "checked" : "unchecked";
      else if (what == "unchecked") holds = !c->checked, actual = c->checked ? "checked" : "unchecked";
      else throw ScriptError("expect needs a text in double quotes or a state, got '" + what + "'");
      if (holds) return 0;
      expected = what;
    }
    out_ << "FAILED line " << lineNo << ": " << Trim(rawLine) << "\n  expected: " << expected
         << "\n  actual:   " << actual << "\n";
    return 1;
  }

  VirtualClock clock_;
  SeededRandom random_;
  ScriptHost host_;
  Scorer scorer_;
  std::ostream& out_;
};

}  // namespace

// Returns 0 at the end of the input, 1 at the first failed expectation, inline or in a frame, and
// 2 on a start-up failure or at the first ScriptError. lineNo also counts blank and comment lines,
// so it matches the script's own line numbers.
int RunScript(std::istream& script, const RunOptions& options, std::ostream& out, std::ostream& err) {
  Runner runner(options, out);
  if (!runner.Start()) {
    err << options.name << ": the scorer ended at start-up\n";
    return 2;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    try {
      if (runner.Execute(line, lineNo) != 0) return 1;
      if (runner.FrameFailed(line, lineNo)) return 1;
    } catch (const ScriptError& e) {
      err << options.name << ":" << lineNo << ": " << e.what() << "\n";
      return 2;
    }
  }
  return 0;
}

// The usage text printed by --help; the command list describes what Execute and the host accept.
std::string HelpText() {
  return R"(Usage: quiverly-script [--help] [--version] [--home DIR] [--set SECTION.KEY=VALUE]... [--seed N] [--now "YYYY-MM-DD hh:mm:ss"] SCRIPT

Runs the scorer engine headless on a virtual clock. The program starts (start-up and first
activation) before the first line, with DIR as its program folder (settings are read from it and
records written to it). --set SECTION.KEY=VALUE writes one QUIVERLY.ini value into that folder
before the start (repeatable). --seed seeds the random generator (default 1); --now sets the local time
at start (default "2026-01-01 12:00:00"). SCRIPT "-" reads standard input.
Without --home the program folder is the scorer's: QUIVERLY_HOME, else the executable's folder for a
portable copy, else $XDG_DATA_HOME/quiverly (~/.local/share/quiverly) for an installed program.

Script lines, one command a line; '#' starts a comment line:
  wait MS                 advance the clock MS ms (at most a day), running every timer that falls due
  key VK                  key down and key up of Windows virtual-key code VK
  keydown VK / keyup VK   one half of a key stroke
  dart SEG                the KEYCODE.ini key of SEG (T20, D05, S01, SBL, DBL, OUT), then wait SCANTIME+200
  start                   the Space key, then wait BUSYTIME+200
  click NAME              Click handler of a control: btnStart, btnMenu, btnUtil, btnExit, btnSetting,
                          btnGameChg(i), chkOption(i), optPlayers(i), btnEffect(i), chkSound, chkAwards, ...
                          A check box changes its state first; a hidden or disabled control takes no click.
  dblclick NAME           DblClick handler: lblPlayerLabel(i), lblGameType, lblMessage, frmMainWindow,
                          fraDirectInput, lblDirectInput(i)
  game KIND               at the menu, step the game selector to KIND (1..15 or COUNTUP, EAGLE, ...)
  players N               check optPlayers(N)
  answer N                queue the answer of the next question box or number picker (iDialogResult):
                          the index of the button pressed (0 = the first button) or the number picked
  answer button CAPTION   queue the answer of the next question box by the caption of its button (OK,
                          Cancel, O K ...); a box without that button stops the script
  answer names A|B|C|D    queue the next name entry: the names of rows 1..4 (an empty field keeps the name)
  answer swap             queue the next name entry: its swap button "1P <-> 2P" pressed
  answer level N          queue the computer opponent's level dialog: button N (1..8 "LEVEL N", 0 "???")
  answer type N [random]  queue its type dialog (Cricket, ROBOTYPE on): button N (1..5, 0 "???"); random
                          unchecks "faithful to its personality" (TYPE_RANDOM=1)
  answer options STEP...  queue the next options window (btnSetting or a double click on lblGameType: the
                          base settings; btnSpecial or S09: the segment enable frame), then OK
  answer rules STEP...    queue the next per-player rules window (zero-one, several players), then OK
  answer handicap STEP... queue the next handicap window (Fix at the very start of a match), then OK
                          STEP is a click (chkDblOut(2), btnPlus100, btnSwap, btnCancelHandy, chkKeyUP,
                          chkSplash, chkBull(0), chkTriple(19), btnAllDisable(0), btnAllEnable(1) ...), a
                          board key (S06, D04, T20, SBL, START, FIX), a typed box (txtHandyScore(2)=301,
                          txtScanHoldTime=800), a list entry by index from 0 (cboNumLockST=1,
                          cboDirectInput=3) or a check (chkDblIn(1)?disabled, txtHandyScore(1)?1,
                          txtBusyTime?focused, cboNumLockED?制御しない).
                          A window that refuses OK is closed as by CANCEL, with a note; the base settings
                          and segment frames, which have no CANCEL, are left without writing or
                          changing anything. The segment frame's question box ("確認" when some
                          segments are off, "まじ？" when none is on) takes the next queued answer N.
  expect NAME "TEXT"      the control's text must equal TEXT (\n is a line break, \" a quote)
  expect NAME STATE       STATE is visible, hidden, enabled, disabled, checked or unchecked
  print [NAME]            write every visible control, or one control

A modal window without a queued answer takes the answer of its close box (question box: its
default button; number picker: its start value; name entry: names unchanged; rules window: OK as it stands;
handicap window: CANCEL; options window: left open, nothing written or changed) and a note is printed.
Exit status: 0 success, 1 an expect failed (the line, expected and actual value are printed),
2 a script error (unknown command or control, bad argument; the line number is printed).
)";
}

}  // namespace quiverly::script
