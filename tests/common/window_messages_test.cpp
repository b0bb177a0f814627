/*
 * Tests the layer that lets processes address each other by title over Unix datagram sockets kept
 * in a per-user private folder. The wire tests round-trip each message kind through EncodeMessage
 * and DecodeMessage and check that anything off in size, magic, type or key range decodes to
 * nothing. The MessagesTest fixture points XDG_RUNTIME_DIR at a fresh temporary folder, so each of
 * its tests gets its own message folder before pairing a MessageListener with the Post*ToWindow
 * and FindWindowByTitle calls. The placement test instead hands explicit places to MessageFolderIn
 * and does not touch the environment.
 */
#include "common/window_messages.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/message_folder.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

namespace fs = std::filesystem;

// Points the message folder into a fresh temporary folder for each test.
class MessagesTest : public ::testing::Test {
 protected:
  // Records both whether the variable was set and its old value before overriding it, so TearDown
  // can put the environment back exactly as it was.
  void SetUp() override {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old != nullptr) oldRuntime_ = old;
    hadRuntime_ = old != nullptr;
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
  }
  // A variable that was unset before the test is unset again rather than left empty, since later
  // tests in the same process read it to find the message folder.
  void TearDown() override {
    if (hadRuntime_) {
      ::setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
  }
  // MessageFolder is expected to create this folder under the exported runtime folder; the tests
  // compare against it and clear it.
  fs::path Folder() const { return runtime_.path() / "quiverly"; }

  // A datagram of arbitrary bytes, as a faulty or hostile sender would send it.
  static void SendRaw(const fs::path& socketPath, const std::string& bytes) {
    // Builds the address by hand so that bytes no well-behaved sender would produce reach the
    // listener unchanged.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // addr was zero-initialised and at most size - 1 bytes are copied, so sun_path always stays
    // terminated, even for a path that gets cut.
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    // A datagram is sent whole or not at all, so comparing against the full size checks that it
    // went out in one piece. An ASSERT here returns only from this helper; the calling test goes
    // on.
    ASSERT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr),
              static_cast<ssize_t>(bytes.size()));
    ::close(fd);
  }

  // Constructed before SetUp runs, so its path already exists when it is exported, and it lives
  // until after TearDown.
  test::TempFolder runtime_;
  std::string oldRuntime_;
  bool hadRuntime_ = false;
};

// Blanks, a slash and multi-byte text in one title check that a title is not taken as a file path
// and still reaches its listener.
const char kOddTitle[] = "Quiverly Soleil ver0.100 / \xE5\x85\xA5\xE5\x8A\x9B SELECT";  // blanks, slash, Japanese

TEST(WireFormatTest, KnownMessagesSurviveTheTrip) {
  // Edge values on purpose: 0xFFFF is the highest key that may pass, and -7 checks that a negative
  // third field survives the round trip.
  for (WindowMessage msg : {WindowMessage{kWmKeyDown, 186, 0}, WindowMessage{kWmKeyUp, 0xFFFF, 0},
                            WindowMessage{kWmClose, 0, 0}, WindowMessage{kWmLButtonDblClk, 0, -7}, WindowMessage{kWmActivate, 0, 0}}) {
    std::string bytes = EncodeMessage(msg);
    // Every encoding has the same fixed size, which is what lets a decoder refuse any datagram of
    // another length.
    ASSERT_EQ(bytes.size(), kWireMessageSize);
    EXPECT_EQ(DecodeMessage(bytes), msg);
  }
}

TEST(WireFormatTest, MalformedMessagesAreRefused) {
  std::string good = EncodeMessage({kWmKeyDown, 65, 0});
  std::string badMagic = good;
  // Only the first byte changes and the size stays right, so nothing but the magic check can
  // refuse this case.
  badMagic[0] = 'X';
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short", good.substr(0, kWireMessageSize - 1)},
      {"long", good + "x"},
      {"magic", badMagic},
      {"unknown message (WM_CHAR)", EncodeMessage({0x0102, 65, 0})},
      {"negative key", EncodeMessage({kWmKeyDown, -1, 0})},
      {"key beyond 16 bits", EncodeMessage({kWmKeyUp, 0x10000, 0})},
  };
  // An empty result means refused. The last two cases show that keys outside 0 to 0xFFFF are
  // refused on decoding.
  for (const Case& c : cases) EXPECT_FALSE(DecodeMessage(c.bytes)) << c.what;
}

TEST_F(MessagesTest, FolderIsCreatedPrivate) {
  auto folder = MessageFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, Folder());
  struct stat st {};
  // lstat rather than stat, so a link would be examined itself and not its target; the mask keeps
  // only the permission bits.
  ASSERT_EQ(::lstat(folder->c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(MessageFolder());  // an existing private folder is taken as it is
}

TEST_F(MessagesTest, UnsafeFolderIsRefusedAndNothingListensInIt) {
  // A real private folder serves as the link target, so in the symbolic link case the link is the
  // only fault.
  fs::path elsewhere = runtime_.path() / "elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
  struct Case {
    const char* what;
    void (*make)(const fs::path& folder, const fs::path& elsewhere);
  } cases[] = {
      {"group readable", [](const fs::path& f, const fs::path&) { ::mkdir(f.c_str(), 0750); ::chmod(f.c_str(), 0750); }},
      {"world writable", [](const fs::path& f, const fs::path&) { ::mkdir(f.c_str(), 0700); ::chmod(f.c_str(), 0703); }},
      {"symbolic link", [](const fs::path& f, const fs::path& e) { fs::create_directory_symlink(e, f); }},
      {"plain file", [](const fs::path& f, const fs::path&) { std::ofstream(f) << "x"; }},
  };
  // remove_all clears whatever the previous case left, including a link, which it removes without
  // following. mkdir is followed by chmod because the umask may strip bits from the mode mkdir
  // asks for. In each case, looking up the folder, listening and finding a title must all fail, so
  // no part of the code goes on to use an unsafe folder.
  for (const Case& c : cases) {
    fs::remove_all(Folder());
    c.make(Folder(), elsewhere);
    EXPECT_FALSE(MessageFolder()) << c.what;
    MessageListener listener;
    EXPECT_FALSE(listener.Listen("T")) << c.what;
    EXPECT_FALSE(FindWindowByTitle("T")) << c.what;
  }
}

TEST_F(MessagesTest, PostedMessagesArriveInOrder) {
  MessageListener listener;
  ASSERT_TRUE(listener.Listen(kOddTitle));
  WindowHandle cache;
  // One key post delivers a down and an up, which is why four posts produce five messages below.
  // The first post that finds the window fills the empty cache.
  EXPECT_TRUE(PostKeyToWindow(83, cache, kOddTitle));
  EXPECT_TRUE(cache);  // kept for the next post
  EXPECT_TRUE(PostDblClickToWindow(kOddTitle));
  EXPECT_TRUE(PostCloseToWindow(kOddTitle));
  EXPECT_TRUE(PostActivateToWindow(kOddTitle));
  std::vector<WindowMessage> expected = {
      {kWmKeyDown, 83, 0}, {kWmKeyUp, 83, 0}, {kWmLButtonDblClk, 0, 0}, {kWmClose, 0, 0}, {kWmActivate, 0, 0}};
  EXPECT_EQ(listener.Drain(), expected);
  // Drain empties the queue, so a second call finds nothing.
  EXPECT_TRUE(listener.Drain().empty());
}

TEST_F(MessagesTest, NoWindowWithTheTitle) {
  MessageListener listener;
  ASSERT_TRUE(listener.Listen("Quiverly Soleil ver0.100"));
  WindowHandle cache;
  EXPECT_FALSE(FindWindowByTitle("Quiverly Soleil ver0.100 USBIO"));
  EXPECT_FALSE(FindWindowByTitle("quiverly soleil ver0.100"));  // titles match exactly
  EXPECT_FALSE(FindWindowByTitle(""));
  EXPECT_FALSE(PostKeyToWindow(48, cache, "Quiverly Soleil ver0.100 USBIO"));
  // A post that finds no window leaves the cache empty.
  EXPECT_FALSE(cache);
  EXPECT_FALSE(PostCloseToWindow("STACK"));
  listener.Stop();
  // After Stop the title no longer resolves and the folder holds nothing, so Stop removes its
  // socket.
  EXPECT_FALSE(FindWindowByTitle("Quiverly Soleil ver0.100"));
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(MessagesTest, MalformedDatagramsAreDroppedAndTheListenerGoesOn) {
  MessageListener listener;
  ASSERT_TRUE(listener.Listen("STACK"));
  auto path = SocketPathForTitle("STACK");
  ASSERT_TRUE(path);
  std::string good = EncodeMessage({kWmKeyDown, 47, 0});
  SendRaw(*path, "hello");
  // Only one message arrives at the end, so the listener checks the full length of a datagram and
  // does not just decode its first kWireMessageSize bytes.
  SendRaw(*path, good + std::string(4000, 'x'));  // oversized: its head alone would decode
  SendRaw(*path, EncodeMessage({0x0102, 47, 0}));
  SendRaw(*path, good);
  std::vector<WindowMessage> expected = {{kWmKeyDown, 47, 0}};
  // The three bad datagrams are dropped one by one without stopping the listener, and the good one
  // sent after them still arrives.
  EXPECT_EQ(listener.Drain(), expected);
}

TEST_F(MessagesTest, NewestListenerTakesTheTitleOver) {
  const char* title = "Quiverly Soleil ver0.100 USBIO";
  MessageListener first;
  ASSERT_TRUE(first.Listen(title));
  WindowHandle cache;
  ASSERT_TRUE(PostKeyToWindow(48, cache, title));

  MessageListener second;
  ASSERT_TRUE(second.Listen(title));
  EXPECT_TRUE(PostCloseToWindow(title));
  // A handle names the listener it found, as a window handle names one window.
  EXPECT_TRUE(PostKeyToWindow(49, cache, title));
  // The second listener gets only the close; the key post went to the first listener through the
  // old handle.
  EXPECT_EQ(second.Drain(), (std::vector<WindowMessage>{{kWmClose, 0, 0}}));
  // Four: down and up for key 48 from before the takeover, plus down and up for key 49 sent
  // through the cached handle.
  EXPECT_EQ(first.Drain().size(), 4u);

  first.Stop();  // must not remove the socket that is no longer its own
  EXPECT_TRUE(FindWindowByTitle(title));
  // A restarted driver is not reached through the handle kept from before.
  second.Stop();
  MessageListener restarted;
  ASSERT_TRUE(restarted.Listen(title));
  // The cache still names the stopped listener, so the post fails and nothing reaches the new one.
  EXPECT_FALSE(PostKeyToWindow(50, cache, title));
  EXPECT_TRUE(restarted.Drain().empty());
}

TEST(MessageFolderPlacesTest, ASharedFolderNotPrivatelyOursGivesWayToTheCacheFolder) {
  struct Case {
    const char* what;
    bool needsRoot;
    void (*make)(const fs::path& shared);
  } cases[] = {
      {"another user's", true, [](const fs::path& f) { ::mkdir(f.c_str(), 0700); (void)!::chown(f.c_str(), 4321, 4321); }},
      {"a link", false, [](const fs::path& f) { fs::create_directory_symlink("/", f); }},
      {"open to others", false, [](const fs::path& f) { ::mkdir(f.c_str(), 0700); ::chmod(f.c_str(), 0777); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a folder away
    test::TempFolder temp, home;
    // With the first place left empty, the shared temporary folder is tried, under the per-user
    // name quiverly-<euid>, with the cache folder as the fallback.
    const MessageFolderPlaces places{{}, temp.path(), home.path() / ".cache"};
    // Makes the per-user name in the shared folder unusable in one of three ways: owned by another
    // user, a link, or open to everyone.
    c.make(temp.path() / ("quiverly-" + std::to_string(::geteuid())));
    auto folder = MessageFolderIn(places);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, home.path() / ".cache" / "quiverly-run");
    struct stat st {};
    ASSERT_EQ(::lstat(folder->c_str(), &st), 0);
    // The mask 07777 also takes in the setuid, setgid and sticky bits, so these must be clear as
    // well as the group and other bits.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(MessageFolderIn(places), folder);  // every program finds the same one

    // A cache folder that others may change is no safe place either.
    fs::remove(*folder);
    ::chmod(places.cache.c_str(), 0777);
    // With the fallback open to everyone there is no folder left to use, so the lookup gives
    // nothing.
    EXPECT_FALSE(MessageFolderIn(places));
  }
  // Our own private shared folder is used as it is.
  test::TempFolder temp;
  // No cache place at all: the shared folder alone has to serve, and a private folder of our own
  // there is accepted.
  const MessageFolderPlaces places{{}, temp.path(), {}};
  EXPECT_EQ(MessageFolderIn(places), temp.path() / ("quiverly-" + std::to_string(::geteuid())));
}

TEST_F(MessagesTest, ASocketLeftByAKilledListenerIsTakenOver) {
  const char* title = "Quiverly Soleil ver0.100 USBIO";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // The child listens, reports through the pipe and waits in pause until it is killed. SIGKILL
  // runs no cleanup, so the child's socket file stays behind.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    MessageListener listener;
    char ok = listener.Listen(title) ? 'y' : 'n';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  // Blocks until the child has tried to listen, so the kill cannot come before the socket exists.
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  auto path = SocketPathForTitle(title);
  ASSERT_TRUE(path);
  EXPECT_TRUE(fs::exists(fs::symlink_status(*path)));  // the dead listener's socket is still there

  MessageListener next;
  // The new listener replaces the stale socket; the close reaching it shows the old one is not
  // still taking messages.
  ASSERT_TRUE(next.Listen(title));
  EXPECT_TRUE(PostCloseToWindow(title));
  EXPECT_EQ(next.Drain(), (std::vector<WindowMessage>{{kWmClose, 0, 0}}));
}

}  // namespace
}  // namespace quiverly
