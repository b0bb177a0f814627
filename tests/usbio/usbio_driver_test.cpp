// The USB-IO driver's rules over a scripted board and a recording outlet: settings, the port value
// table, what a tick posts and where, the stuck signal, the lamps and the recovery.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "common/ini_file.h"
#include "common/titles.h"
#include "usbio_driver/usbio_driver.h"

namespace quiverly {
namespace {

// Tests UsbIoDriver with no hardware. ScriptedUio plays the board: it returns port 0 values from a
// queue, echoes port 1 writes and fails while unplugged. RecordingOutlet plays the desktop and
// records posted keys, cursor moves and sleeps. Rig reads the settings from ini text, fills two
// code table entries, builds the driver and calls FindBoards and Load. A tick maps a port 0 value
// through the table to a key, posts it to the first open scorer window and checks the release.
// Port 1 values are active-low: bit 8 is the hit lamp and bits 1, 2 and 4 are LEDs 0 to 2, so 15
// is every lamp dark.
TEST(UsbIoSettings, ReadWithTheirBounds) {
  struct Case {
    const char* ini;
    UsbIoSettings want;
  };
  UsbIoSettings defaults;
  // Stored LED values are 0 for lit and 1 for dark, so the defaults leave every LED dark.
  defaults.iLedPattern.fill({1, 1, 1});
  auto with = [&](auto change) {
    UsbIoSettings s = defaults;
    change(s);
    return s;
  };
  // CLEARWAIT 1 and 500 are taken but 600 is not, INTERVAL 200 is taken but 0 and 201 are not, and
  // DEVICE -3 is refused. A refused value keeps its default. DEBUG_MODE=2 and JUDGE_DNEVT=-1 both
  // count as on.
  const std::vector<Case> cases = {
      {"", defaults},
      {"[USBIO]\nCLEARWAIT=600\nINTERVAL=0\nDEVICE=-3\n", defaults},
      {"[USBIO]\nCLEARWAIT=500\nINTERVAL=200\nDEVICE=2\nDEBUG_MODE=2\n",
       with([](UsbIoSettings& s) { s.clearWait = 500, s.intervalMs = 200, s.device = 2, s.debugMode = true; })},
      {"[USBIO]\nCLEARWAIT=1\nINTERVAL=201\n[WINDOW]\nSCRDISABLE=1\n[BUTTON]\nJUDGE_DNEVT=-1\n",
       with([](UsbIoSettings& s) { s.clearWait = 1, s.screenSaverOff = true, s.judgeOnKeyDown = true; })},
      // "1" reads as "100", a long text is cut, anything but "1" is dark.
      {"[USBIO]\nLED_CHG=1\nLED_DBL=101\nLED_SBL=01111\nLED_TRIPLE=x1\nLED_DOUBLE=111\n",
       with([](UsbIoSettings& s) {
         // Texts are padded with 0 to three digits and then inverted: "x1" becomes "x10", so {1,
         // 0, 1}, and "01111" is cut to "011", so {1, 0, 0}.
         s.iLedPattern[kLedChg] = {0, 1, 1};
         s.iLedPattern[kLedDbl] = {0, 1, 0};
         s.iLedPattern[kLedSbl] = {1, 0, 0};
         s.iLedPattern[kLedTriple] = {1, 0, 1};
         s.iLedPattern[kLedDouble] = {0, 0, 0};
       })},
  };
  for (const Case& c : cases) {
    const UsbIoSettings s = ReadUsbIoSettings(IniFile::Parse(c.ini));
    EXPECT_EQ(s.clearWait, c.want.clearWait) << c.ini;
    EXPECT_EQ(s.intervalMs, c.want.intervalMs) << c.ini;
    EXPECT_EQ(s.device, c.want.device) << c.ini;
    EXPECT_EQ(s.debugMode, c.want.debugMode) << c.ini;
    EXPECT_EQ(s.screenSaverOff, c.want.screenSaverOff) << c.ini;
    EXPECT_EQ(s.judgeOnKeyDown, c.want.judgeOnKeyDown) << c.ini;
    EXPECT_EQ(s.iLedPattern, c.want.iLedPattern) << c.ini;
  }
}

TEST(UsbIoSettings, PortValueTable) {
  // Keys are hex port values, and lowercase "ff" is read too. 70000 is dropped, and entries that
  // are not set stay 0.
  const UsbCodeTable t = ReadUsbCodes(IniFile::Parse("[USBCODE]\n37=48\n30=99\n03=98\nff=190\n11=70000\n1A=65\n"));
  EXPECT_EQ(t[0x37], 48);
  EXPECT_EQ(t[0x30], 0);  // a zero digit has no entry
  EXPECT_EQ(t[0x03], 0);
  EXPECT_EQ(t[0xFF], 190);
  EXPECT_EQ(t[0x11], 0);  // no key code
  EXPECT_EQ(t[0x1A], 65);
  EXPECT_EQ(t[0x22], 0);
}

// A board that answers from a script; every call is recorded.
class ScriptedUio : public Uio {
 public:
  std::deque<int> port0;  // values of the next port 0 reads; 0 once used up
  // Holds the last value written to port 1, which is what a port 1 read returns.
  int port1 = 0;
  // While set, Find returns 2, GetDevs returns 0, and Out and Inp fail with 1 after recording the
  // call.
  bool unplugged = false;
  // Makes Free reconnect the board, as if it were plugged in while the driver searches.
  bool plugBackOnFree = false;
  std::vector<std::string> calls;

  int Find() override {
    calls.push_back("find");
    return unplugged ? 2 : 0;
  }
  int GetDevs() override { return unplugged ? 0 : 1; }
  int SelDev(int index) override {
    calls.push_back("seldev " + std::to_string(index));
    return 0;
  }
  int Out(int port, int value) override {
    calls.push_back("out " + std::to_string(port) + " " + std::to_string(value));
    if (unplugged) return 1;
    if (port == 1) port1 = value;
    return 0;
  }
  int Inp(int& value, int port) override {
    calls.push_back("inp " + std::to_string(port));
    if (unplugged) return 1;
    if (port == 1) {
      value = port1;
    } else if (port0.empty()) {
      value = 0;
    } else {
      value = port0.front();
      port0.pop_front();
    }
    return 0;
  }
  int Free() override {
    calls.push_back("free");
    if (plugBackOnFree) unplugged = false;
    return 0;
  }
  // Collects the values of port 1 writes only, in call order, taken from after the "out 1 "
  // prefix.
  std::vector<int> Writes() const {
    std::vector<int> values;
    for (const std::string& c : calls)
      if (c.rfind("out 1 ", 0) == 0) values.push_back(std::stoi(c.substr(6)));
    return values;
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class RecordingOutlet : public DriverOutlet {
 public:
  std::set<std::string> open;  // titles of the scorer's windows that exist
  bool scorerRuns = true;
  // LookUpScorer copies scorerRuns into this; a test may set it directly instead.
  bool scorerKnown = false;
  std::vector<std::string> posts;  // "title down|up key"
  std::vector<int> cursor;
  int sleptMs = 0;

  bool Exists(const std::string& title) override { return open.count(title) > 0; }
  void Post(const std::string& title, const WindowMessage& msg) override { Record(title, msg); }
  void LookUpScorer() override { scorerKnown = scorerRuns; }
  bool ScorerKnown() override { return scorerKnown; }
  void PostToScorer(const WindowMessage& msg) override { Record("scorer", msg); }
  // Adds up the requested milliseconds instead of sleeping, so the waits can be checked and the
  // tests run at once.
  void Sleep(int ms) override { sleptMs += ms; }
  void ProcessEvents() override {}
  void MoveCursor(int dx, int dy) override {
    cursor.push_back(dx);
    cursor.push_back(dy);
  }

 private:
  void Record(const std::string& to, const WindowMessage& msg) {
    // Any message that is not key-down is recorded as up.
    posts.push_back(to + (msg.message == kWmKeyDown ? " down " : " up ") + std::to_string(msg.wParam));
  }
};

// Finds a board that takes no write.
class RefusingUio : public ScriptedUio {
 public:
  int Out(int port, int value) override {
    // The base call is kept for its record, so Count and Writes see refused writes too.
    ScriptedUio::Out(port, value);
    return 1;
  }
};

// The key code the driver posts as the stuck signal; it is passed to the driver's constructor.
constexpr int kStk = 47;

struct Rig {
  explicit Rig(const std::string& ini = "") : settings(ReadUsbIoSettings(IniFile::Parse(ini))) {
    // Port value 0x37 maps to key 48 and 0x21 to key 32; every other entry is 0.
    codes[0x37] = 48;
    codes[0x21] = 32;
    driver = std::make_unique<UsbIoDriver>(settings, codes, kStk, uio, outlet);
    driver->FindBoards();
    driver->Load();
  }
  UsbIoSettings settings;
  UsbCodeTable codes{};
  // uio and outlet are declared before driver, so they are built before it and destroyed after it.
  ScriptedUio uio;
  RecordingOutlet outlet;
  std::unique_ptr<UsbIoDriver> driver;
};

TEST(UsbIoDriver, AHitGoesToTheFirstOpenWindowOfTheScorer) {
  using Posts = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string ini;
    std::vector<int> port0;  // the hit, then the release check's reads
    std::set<std::string> open;
    bool scorerRuns;
    Posts posts;
    std::vector<int> cursor;
  };
  const std::string select = GetSelectTitle(), option = GetOptionTitle(), stack = GetStackTitle();
  // Each case queues the hit and then the release check's reads. With SCRDISABLE the cursor moves
  // 10,10 after one key and -10,-10 after the next. Windows win in the order question box,
  // options, stuck box, and only then the scorer.
  const std::vector<Case> cases = {
      {"a dart", "", {0x37, 0x37, 0}, {}, true, {"scorer down 48", "scorer up 48"}, {}},
      {"the mouse nudged after each key", "[WINDOW]\nSCRDISABLE=1\n", {0x37, 0, 0x21, 0}, {}, true,
       {"scorer down 48", "scorer up 48", "scorer down 32", "scorer up 32"}, {10, 10, -10, -10}},
      {"no table entry: key 0 and no nudge", "[WINDOW]\nSCRDISABLE=1\n", {0x30, 0}, {}, true,
       {"scorer down 0", "scorer up 0"}, {}},
      {"no scorer: nothing posted", "", {0x37, 0}, {}, false, {}, {}},
      {"the question box first", "", {0x37}, {select, option, stack}, true,
       {select + " down 48", select + " up 48"}, {}},
      {"the options window before the stuck box", "", {0x37}, {option, stack}, true,
       {option + " down 48", option + " up 48"}, {}},
  };
  for (const Case& c : cases) {
    Rig rig(c.ini);
    rig.outlet.open = c.open;
    rig.outlet.scorerRuns = c.scorerRuns;
    rig.uio.port0.assign(c.port0.begin(), c.port0.end());
    // Four ticks use up the queue, so the later ticks read 0 and post nothing.
    for (int tick = 0; tick < 4; ++tick) rig.driver->Tick();
    EXPECT_EQ(rig.outlet.posts, c.posts) << c.what;
    EXPECT_EQ(rig.outlet.cursor, c.cursor) << c.what;
    // The hit lamp lights for the hit and is dark again when the tick ends.
    const std::vector<int> writes = rig.uio.Writes();
    ASSERT_GE(writes.size(), 2u) << c.what;
    // 7 is the hit lamp lit with all three LEDs dark, and 15 is everything dark. These writes
    // happen even when nothing is posted.
    EXPECT_EQ(writes[0], 7) << c.what;
    EXPECT_EQ(writes[1], 15) << c.what;
    EXPECT_EQ(rig.driver->OutputValue(), 15) << c.what;
  }
}

TEST(UsbIoDriver, DialogKeyWaitsAndChecksNoRelease) {
  Rig rig("[USBIO]\nCLEARWAIT=5\n");
  rig.outlet.open = {GetOptionTitle()};
  rig.uio.port0 = {0x37, 0x37, 0x37, 0x37, 0x37, 0x37, 0x37, 0x37};
  rig.driver->Tick();
  // A key sent to a dialog skips the release check: only the hit is read, and the sleeps add up to
  // the clear wait plus 600.
  EXPECT_EQ(rig.uio.Count("inp 0"), 1);
  EXPECT_EQ(rig.outlet.sleptMs, 5 + 600);
}

TEST(UsbIoDriver, SwitchHeldPastClearWaitSendsTheStuckSignal) {
  struct Case {
    int clearWait;
    int closedReads;  // release-check reads that still find the switch closed
    bool stuck;
  };
  // After the hit, the release check reads at most clearWait + 1 times, and the stuck key follows
  // only when every one of those reads finds the switch closed. With clearWait 3, three closed
  // reads and then an open one make 5 reads with no stuck key; four closed reads also make 5
  // reads, and the stuck key is sent.
  for (const Case& c : std::vector<Case>{{3, 3, false}, {3, 4, true}, {50, 50, false}, {50, 51, true}, {1, 2, true}}) {
    Rig rig("[USBIO]\nCLEARWAIT=" + std::to_string(c.clearWait) + "\n");
    rig.outlet.scorerKnown = true;
    // One read for the hit plus closedReads closed ones; after that the empty queue reads 0, an
    // open switch.
    rig.uio.port0.assign(static_cast<std::size_t>(1 + c.closedReads), 0x37);
    rig.driver->Tick();
    std::vector<std::string> want = {"scorer down 48", "scorer up 48"};
    if (c.stuck) want.insert(want.end(), {"scorer down 47", "scorer up 47"});
    EXPECT_EQ(rig.outlet.posts, want) << c.clearWait << " " << c.closedReads;
    EXPECT_EQ(rig.uio.Count("inp 0"), 1 + std::min(c.closedReads + 1, c.clearWait + 1));
    EXPECT_EQ(rig.driver->OutputValue(), 15);
  }
}

TEST(UsbIoDriver, LampCommandsAreWrittenEveryTenthTick) {
  Rig rig("[USBIO]\nLED_SBL=101\nLED_CHG=011\n");
  rig.driver->ApplyLedCommand('3');
  EXPECT_EQ(rig.driver->OutputValue(), 8 + 2);  // LEDs 0 and 2 lit, 1 dark, hit lamp dark
  // Lamp changes wait for every tenth tick: ticks 1 to 9 write nothing, and tick 10 writes 10.
  for (int tick = 1; tick <= 9; ++tick) rig.driver->Tick();
  EXPECT_TRUE(rig.uio.Writes().empty());
  rig.driver->Tick();
  EXPECT_EQ(rig.uio.Writes(), std::vector<int>{10});
  rig.driver->ApplyLedCommand('1');
  rig.driver->ApplyLedCommand('9');  // no command
  rig.uio.port0 = {0x37, 0};
  rig.driver->Tick();  // a hit writes around it
  // '1' brings the LED_CHG pattern 011, stored as {1, 0, 0}: it writes 1 while the hit lamp is lit
  // and 9 after. '9' left the pattern as it was.
  EXPECT_EQ(rig.uio.Writes(), (std::vector<int>{10, 1, 9}));
  rig.driver->ApplyLedCommand('0');
  EXPECT_EQ(rig.driver->OutputValue(), 15);
  // The debug buttons switch one LED each.
  rig.driver->ClickLedButton(1);
  EXPECT_EQ(rig.driver->LedButtonCaption(1), "0");
  // Toggling LED 1 lights it: 15 minus its bit, 2, gives 13, and the caption shows the stored 0.
  EXPECT_EQ(rig.uio.Writes().back(), 13);
  rig.driver->ClickLedButton(1);
  EXPECT_EQ(rig.driver->LedButtonCaption(1), "1");
  EXPECT_EQ(rig.uio.Writes().back(), 15);
  rig.driver->Unload();
  EXPECT_EQ(rig.uio.calls.back(), "free");
  // Unload writes 255 before freeing the board.
  EXPECT_EQ(rig.uio.Writes().back(), 255);
}

TEST(UsbIoDriver, SelfTestShowsEveryPatternThreeTimes) {
  Rig rig("[USBIO]\nDEVICE=1\nLED_CHG=100\nLED_DBL=010\nLED_SBL=001\nLED_TRIPLE=110\nLED_DOUBLE=011\nLED_SINGLE=111\n");
  rig.driver->Activate();
  std::vector<int> want = {7};
  // Each round shows six patterns in the order CHG, DBL, SBL, SINGLE, DOUBLE, TRIPLE. For example,
  // LED_CHG=100 is stored as {0, 1, 1}, which gives 8 + 2 + 4 = 14. The sequence opens with the
  // hit lamp lit (7) and ends all dark (15).
  for (int round = 0; round < 3; ++round) want.insert(want.end(), {14, 13, 11, 8, 9, 12});
  want.push_back(15);
  EXPECT_EQ(rig.uio.Writes(), want);
  EXPECT_EQ(rig.uio.calls[1], "seldev 1");
  // 100 ms once, plus 200 ms for each of the 18 patterns shown.
  EXPECT_EQ(rig.outlet.sleptMs, 100 + 18 * 200);
}

TEST(UsbIoDriver, LostBoardIsFreedFoundAgainAndGreeted) {
  Rig rig;
  rig.uio.calls.clear();
  // The board is unplugged while the driver still counts it as found.
  rig.uio.unplugged = true;
  for (int tick = 1; tick <= 10; ++tick) rig.driver->Tick();
  // The first read's failure counts as no switch; the tenth tick's write starts the recovery.
  EXPECT_EQ(rig.uio.Count("free"), 1);
  EXPECT_EQ(rig.uio.Count("find"), 1);
  EXPECT_TRUE(rig.outlet.posts.empty());

  // Plugged in again while the driver looks: found, selected and greeted with the lamp test.
  rig.uio.calls.clear();
  rig.uio.plugBackOnFree = true;
  for (int tick = 11; tick <= 20; ++tick) rig.driver->Tick();
  EXPECT_EQ(rig.uio.Count("free"), 1);
  EXPECT_EQ(rig.uio.Count("seldev 0"), 1);
  // The lamp test's 20 writes are 7, three rounds of six patterns, and 15.
  EXPECT_EQ(rig.uio.Writes().size(), 1u + 20u);  // the failed write, then the lamp test
  EXPECT_EQ(rig.driver->iDeviceCount(), 1);

  // A board that is found but takes no write: one recovery per failure, not one inside another.
  RefusingUio refusing;
  RecordingOutlet outlet;
  // Built without the FindBoards and Load calls that Rig makes.
  UsbIoDriver driver(rig.settings, rig.codes, kStk, refusing, outlet);
  for (int tick = 1; tick <= 10; ++tick) driver.Tick();
  EXPECT_EQ(refusing.Count("free"), 1);
  // The lamp test's 20 refused writes follow the first failed write with no second free.
  EXPECT_EQ(refusing.Writes().size(), 1u + 20u);
}

TEST(UsbIoDriver, DebugModeShowsThePorts) {
  Rig rig("[USBIO]\nDEBUG_MODE=1\n");
  rig.uio.port1 = 0x0F;
  rig.uio.port0 = {0x37, 0};
  rig.driver->Tick();
  // The labels show the tick's port 0 read, the last nonzero value shown, that value's key from
  // the table, and port 1. All are two-digit hex except the key, which is decimal.
  EXPECT_EQ(rig.driver->lblGetData(), (std::array<std::string, 4>{"37", "37", "48", "0F"}));
  rig.uio.port0 = {0x30, 0};
  rig.driver->Tick();
  // 0x30 has no table entry, so the key label shows "--".
  EXPECT_EQ(rig.driver->lblGetData(), (std::array<std::string, 4>{"30", "30", "--", "0F"}));
  rig.driver->Tick();
  EXPECT_EQ(rig.driver->lblGetData()[0], "00");
  EXPECT_EQ(rig.driver->lblGetData()[1], "30");  // kept from the last value shown
}

}  // namespace
}  // namespace quiverly
