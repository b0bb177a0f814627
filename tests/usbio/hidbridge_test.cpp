// The USB-IO library: its report rules, and its six calls against the simulated board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <utility>

#include "hidbridge/hidbridge.h"
#include "hidbridge/usbio_reports.h"
#include "tests/usbio/usbio_sim.h"

namespace quiverly::usbio {
namespace {

using test::SimBoard;

// Tests the USB-IO bridge in two layers. The report helpers are plain functions: WriteReport and
// ReadRequest build byte arrays from a port, a value, a command flag and a sequence number, and
// ReplyValue gives a reply's value only when its sequence number matches. The length helpers work
// out report sizes from a HID report descriptor, or fall back on the two ids passed with it. The
// uio_ calls keep library-wide state and run against SimBoard, a simulated board driven by text
// commands whose log shows what reached it; the fixture frees that state around each test.
TEST(UsbIoReports, CommandBytesValueAndSequence) {
  struct Case {
    int port;
    bool flag;
    int write, read;
  };
  // Without the flag, the write code is 1 for even ports and 2 for odd ones, and the read code is
  // two more. With the flag, the write code is 0x10 plus the port modulo 4 (port 5 gives 0x11),
  // and the read code is four more.
  for (const Case& c : std::vector<Case>{{0, false, 1, 3}, {1, false, 2, 4}, {2, false, 1, 3}, {3, false, 2, 4},
                                         {0, true, 0x10, 0x14}, {3, true, 0x13, 0x17}, {5, true, 0x11, 0x15}}) {
    const Report w = WriteReport(c.port, 0x1A5, c.flag);
    const Report r = ReadRequest(c.port, c.flag, 0xC3);
    EXPECT_EQ(w[1], c.write) << c.port << c.flag;
    EXPECT_EQ(r[1], c.read) << c.port << c.flag;
    EXPECT_EQ(w[2], 0xA5);  // the low byte of the value
    EXPECT_EQ(w[7], 0);
    EXPECT_EQ(r[2], 0);
    // Byte 7 of a read request carries the sequence number, here 0xC3, and byte 0 is zero in both
    // reports.
    EXPECT_EQ(r[7], 0xC3);
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(r[0], 0);
  }
  Report reply{};
  reply[2] = 0x37;
  reply[7] = 9;
  // The reply holds the value 0x37 at byte 2 and the sequence 9 at byte 7. Asking for 9 gives the
  // value, asking for 10 gives nothing, and a 7-byte span ends before byte 7.
  EXPECT_EQ(ReplyValue(std::span(reply.data(), 9), 9), 0x37);
  EXPECT_EQ(ReplyValue(std::span(reply.data(), 9), 10), std::nullopt);
  EXPECT_EQ(ReplyValue(std::span(reply.data(), 7), 9), std::nullopt);  // too short to carry the number
}

TEST(UsbIoReports, LengthsFromTheDescriptorOrTheProduct) {
  using Bytes = std::vector<std::uint8_t>;
  // 8-bit fields: input count, output count.
  auto descriptor = [](std::uint8_t in, std::uint8_t out) {
    return Bytes{0x06, 0xA0, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, in, 0x81, 0x02, 0x95, out, 0x91, 0x02, 0xC0};
  };
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<ReportLengths> want;
  };
  // Each expected length is one more than the data bytes, so 8 and 64 give 9 and 65. With numbered
  // reports, the largest in each direction wins and the flag is set. A descriptor that ends
  // mid-item, pops more than it pushed, has no output report or is empty gives no lengths.
  const std::vector<Case> cases = {
      {"8-byte reports", descriptor(8, 8), ReportLengths{9, 9, false}},
      {"64-byte input, 8-byte output", descriptor(64, 8), ReportLengths{65, 9, false}},
      {"numbered reports: the longest", {0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x91, 0x02, 0x85, 0x02,
                                         0x95, 0x10, 0x81, 0x02}, ReportLengths{17, 5, true}},
      {"push and pop restore the size", {0x75, 0x08, 0x95, 0x08, 0xA4, 0x75, 0x01, 0xB4, 0x81, 0x02, 0x91, 0x02},
       ReportLengths{9, 9, false}},
      {"a long item is skipped", {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x08, 0x81, 0x02, 0x91, 0x02},
       ReportLengths{9, 9, false}},
      {"bits round up to bytes", {0x75, 0x01, 0x95, 0x09, 0x81, 0x02, 0x91, 0x02}, ReportLengths{3, 3, false}},
      {"no output report", {0x75, 0x08, 0x95, 0x08, 0x81, 0x02}, std::nullopt},
      {"item cut short", {0x75, 0x08, 0x96, 0x08}, std::nullopt},
      {"pop without push", {0xB4}, std::nullopt},
      {"empty", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportLengthsFromDescriptor(c.bytes), c.want) << c.what;

  // A report too short for the sequence number, or longer than is prepared, is not believed.
  EXPECT_EQ(ChooseReportLengths(ReportLengths{5, 5, false}, 0x0BFE, 0x1002), (ReportLengths{9, 9, false}));
  // A 5-byte report cannot reach byte 7, so the first case falls back on 9 bytes each way. A
  // 200-byte input is more than is prepared, and for these ids the fallback is 65 both ways, as it
  // is with no descriptor at all.
  EXPECT_EQ(ChooseReportLengths(ReportLengths{200, 9, false}, 0x1352, 0x0100), (ReportLengths{65, 65, false}));
  EXPECT_EQ(ChooseReportLengths(std::nullopt, 0x12ED, 0x1003), (ReportLengths{65, 65, false}));
  // 33 and 9 both reach byte 7 and stay within bounds, so the descriptor's lengths are kept.
  EXPECT_EQ(ChooseReportLengths(ReportLengths{33, 9, false}, 0x0BFE, 0x1003), (ReportLengths{33, 9, false}));
}

// The udev rule must let the user open exactly the boards the library looks for.
TEST(UsbIoReports, UdevRuleCoversTheDeviceTable) {
  std::ifstream in(QUIVERLY_UDEV_RULES);
  ASSERT_TRUE(in);
  // Takes lowercase 4-digit hex vendor and product ids only from lines that also grant uaccess;
  // lines without that tag are not counted.
  const std::regex rule(R"re(ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})".*TAG\+="uaccess")re");
  std::set<std::pair<unsigned, unsigned>> ruled, table;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, rule)) ruled.insert({std::stoul(m[1], nullptr, 16), std::stoul(m[2], nullptr, 16)});
  }
  for (const DeviceId& d : kUsbIoDevices) table.insert({d.vendorId, d.productId});
  // Set equality: a device with no rule fails, and so does a rule for a device not in the table.
  EXPECT_EQ(ruled, table);
}

class HidBridge : public ::testing::Test {
 protected:
  // Freeing before and after each test keeps a board opened by one test from still being open in
  // the next.
  void SetUp() override { uio_free(); }
  void TearDown() override { uio_free(); }
  // Returns the value uio_inp wrote and keeps its result code in last_. When a failing call leaves
  // the value unwritten, the starting -1 comes back.
  int Read(int port = 0) {
    std::int32_t v = -1;
    last_ = uio_inp(&v, port, 0);
    return v;
  }
  SimBoard sim_;
  int last_ = -1;
};

TEST_F(HidBridge, TwoBoardsAreFoundAndSelected) {
  sim_.Command("boards 2");
  ASSERT_EQ(uio_find(), 0);
  EXPECT_EQ(uio_getdevs(), 2);
  // Only log lines after this mark are compared, so whatever uio_find logged is left out.
  const std::size_t mark = sim_.Mark();
  EXPECT_EQ(uio_out(1, 0x1A5, 0), 0);
  EXPECT_EQ(uio_seldev(1), 0);
  EXPECT_EQ(uio_out(1, 7, 0), 0);
  EXPECT_EQ(uio_seldev(5), 0);  // out of range: the second board stays
  EXPECT_EQ(uio_seldev(-1), 0);
  EXPECT_EQ(uio_out(0, 8, 1), 0);  // the alternative command code
  const std::vector<std::string> log = sim_.Log();
  // Log lines read board, port, value, and 0x1A5 arrives as 165, its low byte. The write after
  // uio_seldev(1) goes to board 1, and so does the last one, since selecting 5 and -1 changed
  // nothing.
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(mark), log.end()),
            (std::vector<std::string>{"out 0 1 165", "out 1 1 7", "out 1 0 8"}));
}

TEST_F(HidBridge, ReadsFindTheirReplyAmongOthers) {
  struct Case {
    const char* what;
    std::string setup;
    int result, value;
  };
  // The sim queues that many older replies before the real one. Up to 99 are skipped and the reply
  // is found; with 100 the read gives up with result 3, and a muted board gives result 2. Both
  // failures leave the value at -1.
  const std::vector<Case> cases = {
      {"reply right away", "noise 0 0", 0, 0x37},
      {"an older reply first", "noise 0 1", 0, 0x37},
      {"99 older replies", "noise 0 99", 0, 0x37},
      {"the reply would be the 101st", "noise 0 100", 3, -1},
      {"no reply at all", "mute 0 on", 2, -1},
  };
  for (const Case& c : cases) {
    // A fresh board and a uio_free for each case, so nothing queued or opened in one case reaches
    // the next.
    SimBoard sim;  // a fresh board for each case
    uio_free();
    sim.Command(c.setup);
    sim.Command("press 0 0x37 1");
    EXPECT_EQ(Read(), c.value) << c.what;
    EXPECT_EQ(last_, c.result) << c.what;
  }
  // The second board's 64-byte reports, with its descriptor and without.
  for (const char* descriptor : {"on", "off"}) {
    SimBoard sim;
    uio_free();
    sim.Command("boards 2");
    sim.Command(std::string("descriptor 1 ") + descriptor);
    sim.Command("press 1 0xA5 1");
    ASSERT_EQ(uio_find(), 0);
    uio_seldev(1);
    EXPECT_EQ(Read(), 0xA5) << descriptor;
    EXPECT_EQ(Read(), 0) << "a press is read once";
    EXPECT_EQ(uio_out(1, 3, 0), 0);
    EXPECT_EQ(Read(1), 3) << "port 1 reads back";
  }
}

TEST_F(HidBridge, SequenceNumberWrapsAfter255) {
  sim_.Command("trace on");
  // 300 reads is more than 256, so the sequence passes 255 whatever number it starts from.
  for (int i = 0; i < 300; ++i) {
    Read();
    ASSERT_EQ(last_, 0) << i;
  }
  const std::vector<std::string> log = sim_.Log();
  // With trace on, each request is logged as board, port, sequence, and the request after sequence
  // 255 must carry 0.
  const auto at = std::find(log.begin(), log.end(), "req 0 0 255");
  ASSERT_NE(at, log.end());
  ASSERT_NE(at + 1, log.end());
  EXPECT_EQ(*(at + 1), "req 0 0 0");
}

TEST_F(HidBridge, UnpluggedBoardFailsUntilFoundAgain) {
  ASSERT_EQ(uio_find(), 0);
  // The board vanishes while open. Writes and reads then fail with 1, uio_free still succeeds, and
  // a search with no board returns 2.
  sim_.Command("boards 0");
  EXPECT_EQ(uio_out(1, 1, 0), 1);
  Read();
  EXPECT_EQ(last_, 1);
  EXPECT_EQ(uio_free(), 0);
  EXPECT_EQ(uio_getdevs(), 0);
  EXPECT_EQ(uio_find(), 2);
  Read();
  EXPECT_EQ(last_, 1) << "no board: the read finds none";
  sim_.Command("boards 1");
  sim_.Command("press 0 0x11 1");
  // A read with no board open looks for one first.
  EXPECT_EQ(Read(), 0x11);
  EXPECT_EQ(last_, 0);
  EXPECT_EQ(uio_getdevs(), 1);
}

TEST_F(HidBridge, MissingHidLibraryIsResultOneWithItsMessage) {
  struct Case {
    const char* library;
    const char* message;
  };
  for (const Case& c : {Case{"/nonexistent/libhidapi-hidraw.so.0", "Error at Load '/nonexistent/libhidapi-hidraw.so.0'"},
                        Case{"libm.so.6", "Error at hid_enumerate"}}) {
    // HIDBRIDGE_HIDAPI names the hidapi library to load. A missing file fails at load, while libm
    // loads but lacks hid_enumerate; either way every call gives 1 and there are no devices.
    setenv("HIDBRIDGE_HIDAPI", c.library, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(uio_find(), 1) << c.library;
    Read();
    EXPECT_EQ(last_, 1) << c.library;
    EXPECT_EQ(uio_out(1, 0, 0), 1) << c.library;
    EXPECT_EQ(uio_getdevs(), 0);
    EXPECT_EQ(uio_free(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    // Told once, not at every look.
    EXPECT_EQ(said.find(c.message), said.rfind(c.message)) << said;
  }
  // The simulated hidapi is put back so that later tests find a board again.
  setenv("HIDBRIDGE_HIDAPI", QUIVERLY_SIM_HIDAPI, 1);
  EXPECT_EQ(uio_find(), 0);
}

}  // namespace
}  // namespace quiverly::usbio
