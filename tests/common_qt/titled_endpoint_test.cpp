/*
 * Tests TitledEndpoint, the Qt receiver of title-addressed messages, against the posting tool run
 * as a child process and against direct Post*ToWindow calls. Received turns the endpoint's signals
 * into strings, so a single list comparison checks both content and order. initTestCase exports a
 * private temporary runtime folder before any endpoint exists, so this process and every tool it
 * starts use the same message folder. Other slots cover the scorer's single-instance lock, read
 * from /proc/locks, and ApplyNumLockSetting, run against a LockKeys that records its calls.
 */
#include "common/qt/titled_endpoint.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "common/qt/app_folder.h"
#include "common/qt/lock_keys.h"
#include "common/single_instance.h"
#include "common/titles.h"
#include "common/window_messages.h"
#include "tests/common_qt/qt_tests.h"

namespace quiverly {
namespace {

// What an endpoint received, in order.
struct Received {
  QStringList events;
  void Watch(TitledEndpoint& endpoint) {
    // Each signal appends one line, so the order of lines is the order of delivery.
    QObject::connect(&endpoint, &TitledEndpoint::keyDown, [this](int key) { events << QString("down %1").arg(key); });
    QObject::connect(&endpoint, &TitledEndpoint::keyUp, [this](int key) { events << QString("up %1").arg(key); });
    QObject::connect(&endpoint, &TitledEndpoint::doubleClicked, [this] { events << "dblclick"; });
    QObject::connect(&endpoint, &TitledEndpoint::closeRequested, [this] { events << "close"; });
  }
};

struct ToolRun {
  int exitCode = -1;
  QString out;
};

ToolRun RunPost(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(QUIVERLY_POST_PATH), arguments);
  ToolRun run;
  // exitCode stays -1 when the tool does not finish within ten seconds or crashes, so such runs
  // fail any comparison with an expected exit code.
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  return run;
}

// True when some process holds the scorer's lock (probed without keeping it).
bool LockTaken() {
  InstanceLock probe;
  return !probe.TryAcquire("QUIVERLY");
}

// True when the process holds an flock, read from the kernel's lock list so that looking does
// not compete for the lock.
bool HoldsFlock(qint64 pid) {
  QFile locks("/proc/locks");
  if (!locks.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    // A held lock reads like "1: FLOCK ADVISORY WRITE 4711 ...", which splits into fields where
    // [1] is the type and [4] is the pid. A waiting entry carries an extra "->" field, so its type
    // is not at [1] and it is not counted as holding.
    QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() > 4 && fields[1] == "FLOCK" && fields[4].toLongLong() == pid) return true;
  }
  return false;
}

// Counts SetNumLock calls, so a test can tell whether a setting pressed the key or left it alone.
class RecordingLockKeys : public LockKeys {
 public:
  bool on = false;
  int sets = 0;
  bool NumLockOn() override { return on; }
  void SetNumLock(bool value) override {
    on = value;
    ++sets;
  }
  void SetScrollLock(bool) override {}
};

}  // namespace

class TitledEndpointTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    // The posting tool is started from here and inherits the same private folder.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }

  void keyPairFromAnotherProcessArrivesInOrder() {
    TitledEndpoint endpoint;
    QVERIFY(endpoint.SetTitle(ToQString(GetMainTitle())));
    Received received;
    received.Watch(endpoint);
    QCOMPARE(RunPost({ToQString(GetMainTitle()), "key", "186"}).exitCode, 0);
    // The messages arrive asynchronously through the event loop, so QTRY_COMPARE keeps processing
    // events until the list matches or the wait times out.
    QTRY_COMPARE(received.events, QStringList({"down 186", "up 186"}));
  }

  void closeAndDoubleClickArrive() {
    const QString title = QString::fromUtf8("Select / Input Name");
    TitledEndpoint endpoint;
    QVERIFY(endpoint.SetTitle(title));
    Received received;
    received.Watch(endpoint);
    QCOMPARE(RunPost({title, "dblclick"}).exitCode, 0);
    // "0x41" shows that the tool accepts hexadecimal codes; it arrives as 65.
    QCOMPARE(RunPost({title, "keydown", "0x41"}).exitCode, 0);
    QCOMPARE(RunPost({title, "close"}).exitCode, 0);
    QTRY_COMPARE(received.events, QStringList({"dblclick", "down 65", "close"}));
  }

  void malformedMessageIsDroppedAndTheEndpointGoesOn() {
    TitledEndpoint endpoint;
    QVERIFY(endpoint.SetTitle("STACK"));
    Received received;
    received.Watch(endpoint);
    auto path = SocketPathForTitle("STACK");
    QVERIFY(path);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path->c_str(), sizeof addr.sun_path - 1);
    int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    QVERIFY(fd >= 0);
    const char junk[] = "not a message at all";
    // sizeof includes the terminating NUL, so the datagram is neither empty nor of the wire size.
    QVERIFY(::sendto(fd, junk, sizeof junk, 0, reinterpret_cast<sockaddr*>(&addr), sizeof addr) > 0);
    ::close(fd);
    QCOMPARE(RunPost({"STACK", "keyup", "47"}).exitCode, 0);
    QTRY_COMPARE(received.events, QStringList({"up 47"}));
  }

  // Exit code 1 means no window carries the title; 2 means the arguments were refused before
  // anything was posted.
  void postingTool_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no window") << QStringList({"Quiverly Soleil ver0.100 USBIO", "key", "48"}) << 1;
    QTest::newRow("no window, close") << QStringList({"nobody", "close"}) << 1;
    QTest::newRow("key without a code") << QStringList({"T", "key"}) << 2;
    QTest::newRow("code out of range") << QStringList({"T", "keydown", "70000"}) << 2;
    QTest::newRow("code not a number") << QStringList({"T", "keyup", "4x"}) << 2;
    QTest::newRow("unknown message") << QStringList({"T", "paint"}) << 2;
    QTest::newRow("title alone") << QStringList({"T"}) << 2;
    QTest::newRow("empty title") << QStringList({"", "close"}) << 2;
  }
  void postingTool() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QCOMPARE(RunPost(arguments).exitCode, exitCode);
  }

  void postingToolHelp() {
    ToolRun run = RunPost({"--help"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("keydown|keyup|key|close|dblclick"));
  }

  void titleFollowsTheWindow() {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("\xE3\x80\x80"));  // the caption at load
    TitledEndpoint endpoint;
    endpoint.FollowWindowTitle(&window);
    QVERIFY(FindWindowByTitle("\xE3\x80\x80"));
    window.setWindowTitle(ToQString(GetMainTitle()));
    // Checked at once without waiting, so the old title must stop resolving as soon as
    // setWindowTitle returns.
    QVERIFY(!FindWindowByTitle("\xE3\x80\x80"));
    QVERIFY(FindWindowByTitle(GetMainTitle()));
  }

  void newestEndpointTakesTheTitleAndGivesItBack() {
    const QString title = ToQString(GetSelectTitle());
    TitledEndpoint dialog;
    QVERIFY(dialog.SetTitle(title));
    Received toDialog;
    toDialog.Watch(dialog);
    {
      TitledEndpoint inner;  // a second dialog of the same title over the first
      QVERIFY(inner.SetTitle(title));
      Received toInner;
      toInner.Watch(inner);
      // Creating the inner endpoint takes the title from the outer one, which stops listening.
      QVERIFY(!dialog.IsListening());
      QVERIFY(PostCloseToWindow(GetSelectTitle()));
      QTRY_COMPARE(toInner.events, QStringList({"close"}));
    }
    // Destroying the inner endpoint hands the title back, and the outer one receives again.
    QVERIFY(dialog.IsListening());
    QVERIFY(PostCloseToWindow(GetSelectTitle()));
    QTRY_COMPARE(toDialog.events, QStringList({"close"}));
  }

  void receiverMayDeleteTheEndpointWhileHandling() {
    auto* endpoint = new TitledEndpoint;
    QVERIFY(endpoint->SetTitle("T"));
    int closes = 0;
    QObject::connect(endpoint, &TitledEndpoint::closeRequested, [&] {
      ++closes;
      delete endpoint;
    });
    // Two closes are posted, but the handler deletes the endpoint on the first; the wait
    // afterwards leaves time for a second delivery to a deleted object to show up as a second
    // count.
    QVERIFY(PostCloseToWindow("T"));
    QVERIFY(PostCloseToWindow("T"));
    QTRY_COMPARE(closes, 1);
    QTest::qWait(50);
    QCOMPARE(closes, 1);
    QVERIFY(!FindWindowByTitle("T"));
  }

  void secondStartOfTheScorerEndsAtOnce() {
    QProcess first;
    first.start(QStringLiteral(QUIVERLY_APP_PATH));
    QVERIFY(first.waitForStarted());
    // Wait until the first process holds the lock.
    QTRY_VERIFY_WITH_TIMEOUT(HoldsFlock(first.processId()), 10000);
    QProcess second;
    second.start(QStringLiteral(QUIVERLY_APP_PATH));
    // The second start must end by itself, with exit code 0, while the first keeps running.
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    // The kernel drops an flock when its holder dies, so the lock is free after the kill.
    QVERIFY(!LockTaken());  // a killed holder leaves no stale lock
  }

  void lockKeysDoNothingOffX11() {
    // Off X11, CreateLockKeys is expected to give keys whose setters do nothing, so NumLock still
    // reads off.
    if (QGuiApplication::platformName() == "xcb") QSKIP("runs on X11");
    std::unique_ptr<LockKeys> keys = CreateLockKeys();
    keys->SetNumLock(true);
    keys->SetScrollLock(true);
    QVERIFY(!keys->NumLockOn());
  }

  void numLockSettings_data() {
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("presses");
    // Setting 1 means on and 2 off; anything else leaves the key alone. A press is counted only
    // when the state has to change.
    QTest::newRow("1 switches on") << false << 1 << true << 1;
    QTest::newRow("1 leaves on") << true << 1 << true << 0;
    QTest::newRow("2 switches off") << true << 2 << false << 1;
    QTest::newRow("2 leaves off") << false << 2 << false << 0;
    QTest::newRow("0 leaves it") << true << 0 << true << 0;
    QTest::newRow("other leaves it") << false << 3 << false << 0;
  }
  void numLockSettings() {
    QFETCH(bool, before);
    QFETCH(int, setting);
    RecordingLockKeys keys;
    keys.on = before;
    ApplyNumLockSetting(keys, setting);
    QTEST(keys.on, "after");
    QTEST(keys.sets, "presses");
  }

 private:
  // Removed when the test object is destroyed, after all of its slots have run.
  QTemporaryDir runtime_;
};

}  // namespace quiverly

// Registers at static initialisation, before main collects the registry.
QUIVERLY_ADD_QT_TEST(quiverly::TitledEndpointTest)
#include "titled_endpoint_test.moc"
