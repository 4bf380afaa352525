// The real serial back end over a pseudo-terminal, against the simulated
// module served by termbench-modsim.
#include "platform/comm_port.h"
#include "platform/qt_serial_backend.h"
#include "platform/real_clock.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

class PtyLine : public ::testing::Test {
protected:
    // Real clock, then the simulator; its first output line names the pseudo-terminal, which must
    // lie under /dev/pts/ and is exported as TERMBENCH_COM1 so that port 1 opens it.
    void SetUp() override
    {
        platform::setClock(&clock);
        modsim.start(QStringLiteral(MODSIM_PATH), {});
        ASSERT_TRUE(modsim.waitForStarted(5000));
        ASSERT_TRUE(modsim.waitForReadyRead(5000));
        device = QString::fromLocal8Bit(modsim.readLine()).trimmed();
        ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
        qputenv("TERMBENCH_COM1", device.toLocal8Bit());
    }
    // Undoes SetUp so that the environment and the clock do not leak into later tests.
    void TearDown() override
    {
        modsim.kill();
        modsim.waitForFinished(5000);
        qunsetenv("TERMBENCH_COM1");
        platform::setClock(nullptr);
    }
    // Runs the event loop until the port holds n bytes, or 5 s of I/O pass.
    static bool wait_for_bytes(platform::CommPort& port, int n)
    {
        QElapsedTimer t;
        t.start();
        while (port.InBufferCount() < n && t.elapsed() < 5000) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return port.InBufferCount() >= n;
    }

    platform::RealClock clock;
    QProcess modsim;
    QString device;
};

// A threshold and input length of 4 match the 4-byte reply, so OnComm fires and a single Input
// returns the whole reply.
TEST_F(PtyLine, StatusQueryIsAnsweredThroughTheRealPort)
{
    platform::QtSerialBackend backend;
    platform::CommPort port(backend);
    int events = 0;
    port.OnComm = [&] { ++events; };
    port.setCommPort(1);
    port.setSettings(QStringLiteral("9600,n,8,1"));
    port.setRThreshold(4);
    port.setInputLen(4);
    port.setDTREnable(true);
    port.setPortOpen(true);
    port.Output(QByteArray::fromHex("D7FE"));
    ASSERT_TRUE(wait_for_bytes(port, 4));
    EXPECT_GE(events, 1);
    EXPECT_EQ(port.Input(), QByteArray::fromHex("D7FD0101"));
    port.setPortOpen(false);
}

// With threshold 10, the 4-byte reply raises no event. Lowering it to 1 must raise one for the
// bytes already waiting, though not inside setRThreshold itself; with an input length of 1, each
// event reads one byte until the buffer is empty.
TEST_F(PtyLine, ALoweredThresholdRaisesForTheBytesAlreadyWaiting)
{
    platform::QtSerialBackend backend;
    platform::CommPort port(backend);
    QByteArray read;
    port.OnComm = [&] { read += port.Input(); };
    port.setCommPort(1);
    port.setRThreshold(10);
    port.setInputLen(1);
    port.setDTREnable(true);
    port.setPortOpen(true);
    port.Output(QByteArray::fromHex("D7FE"));
    ASSERT_TRUE(wait_for_bytes(port, 4));
    EXPECT_TRUE(read.isEmpty());
    // No byte comes after these: the event comes from the lowered threshold.
    port.setRThreshold(1);
    EXPECT_TRUE(read.isEmpty());
    QElapsedTimer t;
    t.start();
    while (port.InBufferCount() > 0 && t.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_EQ(read, QByteArray::fromHex("D7FD0101"));
    port.setPortOpen(false);
}

// The port opens with the default settings, so a refused rate must leave "9600,n,8,1" and record
// the device and a device_failed kind.
TEST_F(PtyLine, ARateTheDeviceRefusesLeavesTheSettingsAndSaysTheDeviceFailed)
{
    platform::QtSerialBackend backend;
    platform::CommPort port(backend);
    port.setCommPort(1);
    port.setPortOpen(true);
    // The far end goes away: the line takes no new rate.
    modsim.kill();
    modsim.waitForFinished(5000);
    EXPECT_FALSE(port.setSettings(QStringLiteral("19200,n,8,1")));
    EXPECT_EQ(port.Settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(port.settingsRefusal().device, device);
    EXPECT_EQ(port.settingsRefusal().kind, platform::FaultKind::device_failed);
}

// A missing path fails with 8002 and /dev/null fails with a fault of kind other that names it;
// after both, the port is still closed.
TEST_F(PtyLine, MissingAndUnusableDevicesGiveTheirErrors)
{
    platform::QtSerialBackend backend;
    platform::CommPort port(backend);
    qputenv("TERMBENCH_COM2", "/dev/termbench-no-such-device");
    port.setCommPort(2);
    try {
        port.setPortOpen(true);
        FAIL() << "opened a missing device";
    } catch (const platform::CommError& e) {
        EXPECT_EQ(e.code(), 8002);
    }
    // Not a serial device: an error other than 8002 and 8005, naming it.
    qputenv("TERMBENCH_COM2", "/dev/null");
    try {
        port.setPortOpen(true);
        FAIL() << "opened /dev/null as a serial port";
    } catch (const platform::CommError& e) {
        EXPECT_NE(e.code(), 8002);
        EXPECT_NE(e.code(), 8005);
        EXPECT_EQ(e.fault().kind, platform::FaultKind::other);
        EXPECT_EQ(e.fault().device, QStringLiteral("/dev/null"));
    }
    qunsetenv("TERMBENCH_COM2");
    EXPECT_FALSE(port.PortOpen());
}

// Without the variable, port 3 maps to /dev/ttyS2; with it set, the variable's path is used.
TEST(SerialDevices, ComPortNamesFollowTheEnvironment)
{
    qunsetenv("TERMBENCH_COM3");
    EXPECT_EQ(platform::QtSerialBackend::deviceFor(3), QStringLiteral("/dev/ttyS2"));
    qputenv("TERMBENCH_COM3", "/dev/ttyUSB0");
    EXPECT_EQ(platform::QtSerialBackend::deviceFor(3), QStringLiteral("/dev/ttyUSB0"));
    qunsetenv("TERMBENCH_COM3");
}
