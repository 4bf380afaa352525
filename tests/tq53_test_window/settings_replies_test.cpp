// rx_tq53_settings_reply on the settings tab: each reply of the module into
// its label or box, whole, split at every byte and behind noise.
#include "tq53_window_fixture.h"
#include "harness/case_names.h"

namespace {

// One row per module reply: bytes is the whole frame in hex. A label of 0 or more is the Label1
// index that value() reads. A negative label means the reply must open exactly one box, with shows
// as its text and title as its caption; title is unused otherwise.
struct ReplyCase {
    const char* name;
    const char* bytes;
    int label; // -1: a box
    const char* shows;
    const char* title; // for a box
};
// gtest prints a parameter through this hook, so a failing row is named rather than dumped field
// by field.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Rows ending in Dropped or AnyNonZero expect the same result as their plain row, so extra or
// unusual bytes must change nothing. The port rows expect leading zeros to go and PortZero to show
// a single 0.
const ReplyCase reply_cases[] = {
    {"StatusInitialised", "D7FD01", -1, "模块初始化已经完成，您可以接收和发射数据了", "提示信息"},
    {"StatusNotLoggedOn", "D7FD02", -1, "模块通信有故障，可能是没有登陆网络，请等待", "提示信息"},
    {"StatusFault", "D7FD03", -1, "模块通信故障，本模块现在无法通信，请等待……", "错误提示"},
    {"StatusUnknownValueDropped", "D7FD0701", -1, "模块初始化已经完成，您可以接收和发射数据了", "提示信息"},
    {"Version", "D7EC56312E30302D4142434445", 0, "V1.00-ABCDE", nullptr},
    {"Password", "D7F1030102A0FF", 1, "01:02:A0:FF:", nullptr},
    {"Port2020", "D7F3033032303230", 4, "2020", nullptr},
    {"Port10000", "D7F3033130303030", 4, "10000", nullptr},
    {"PortZero", "D7F3033030303030", 4, "0", nullptr},
    {"Tcp", "D7F40380", 3, "TCP协议", nullptr},
    {"TcpAnyNonZero", "D7F40301", 3, "TCP协议", nullptr},
    {"Udp", "D7F40300", 3, "UDP协议", nullptr},
    {"IpShortOctets", "D7F5030192016800000005", 5, "192.168.0.5", nullptr},
    {"IpLongOctets", "D7F5030205010000100255", 5, "205.100.10.255", nullptr},
    {"Baud9600", "D7F206", -1, "模块波特率  9600bps  设置完成", "系统提示"},
    {"Baud115200HasNoText", "D7F20B", -1, "模块波特率    设置完成", "系统提示"},
    {"UnknownCodeDropped", "D7E5EC56312E30302D4142434445", 0, "V1.00-ABCDE", nullptr},
};

// Whole injects the frame at once. ByteByByte injects one byte at a time with 5 ms between them.
// BehindNoise injects a fixed run of bytes first, as its own chunk.
enum class Feed { Whole, ByteByByte, BehindNoise };

} // namespace

class SettingsReplies : public Tq53WindowTest, public ::testing::WithParamInterface<ReplyCase> {
protected:
    void check(Feed feed)
    {
        const ReplyCase& c = GetParam();
        open(1);
        const QByteArray bytes = QByteArray::fromHex(c.bytes);
        if (feed == Feed::BehindNoise)
            line.inject(QByteArray::fromHex("0001FF7F41D6"));
        if (feed == Feed::ByteByByte) {
            // Each byte alone, with time passing between bytes, exercises every split point inside
            // the frame, including reads that timers make between bytes.
            for (char b : bytes) {
                line.inject(QByteArray(1, b));
                advance(5);
            }
        } else {
            line.inject(bytes);
        }
        // A label row also demands no box, so a reply meant for a label never pops one as well.
        if (c.label >= 0) {
            EXPECT_EQ(value(c.label), QString::fromUtf8(c.shows));
            EXPECT_TRUE(dialogs.boxes().empty());
        } else {
            // ASSERT stops the test before the [0] reads below if no box opened.
            ASSERT_EQ(dialogs.boxes().size(), 1u);
            EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.shows));
            EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(dialogs.boxes()[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
        }
        // Between frames again, and the PC's port keeps its rate.
        EXPECT_EQ(shell::shared.parse_state, 0);
        // A half-read reply leaves RThreshold above 1, as the tab-lock test shows, so 1 here means
        // no reply was left open, even after a box.
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        EXPECT_EQ(main()->MSComm1.InputLen(), 1);
        EXPECT_EQ(line.baud(), 9600);
    }
};

TEST_P(SettingsReplies, Whole) { check(Feed::Whole); }
TEST_P(SettingsReplies, ByteByByte) { check(Feed::ByteByByte); }
TEST_P(SettingsReplies, BehindNoise) { check(Feed::BehindNoise); }

// row_name serves as gtest's name generator, so each Whole, ByteByByte and BehindNoise test
// carries its row's name.
INSTANTIATE_TEST_SUITE_P(Replies, SettingsReplies, ::testing::ValuesIn(reply_cases), harness::row_name);

// The callback runs while the status box is open. It checks that the parser is already between
// frames, then feeds a port reply. After Ok, the port label shows 2020 and there is still one box,
// so an open box does not hold back reading.
TEST_F(Tq53WindowTest, ABoxOpensBetweenFramesAndAReplyUnderItIsShown)
{
    open(1);
    dialogs.answer_next([&](const harness::Box&) {
        EXPECT_EQ(shell::shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        receive("D7F3033032303230");
        return platform::Answer::Ok;
    });
    receive("D7FD01");
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(value(Window::port_label), QStringLiteral("2020"));
}

TEST_F(Tq53WindowTest, GarbageNeverStopsTheParser)
{
    open(1);
    QByteArray noise;
    // A fixed seed makes the 20000 noise bytes the same on every run.
    quint32 x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        // The shift and char cast keep bits 16 to 23 of the state. Replacing any 0xD7 below means
        // no frame head ever starts in the noise.
        const char b = char(x >> 16);
        // No status report, no baud answer: no box in the noise.
        noise.append(b == char(0xD7) ? char(0x55) : b);
    }
    line.inject(noise);
    EXPECT_TRUE(dialogs.boxes().empty());
    // A clean reply after the noise must still reach its label, which shows the parser came
    // through the noise unstuck.
    receive("D7F40300");
    EXPECT_EQ(value(Window::protocol_label), QStringLiteral("UDP协议"));
}

TEST_F(Tq53WindowTest, AReadBackOnAClosedPortSaysSoAndBlanksNothing)
{
    open(1);
    // Setting the protocol label first lets the last check prove that the failed read-back blanked
    // nothing.
    receive("D7F40300");
    line.hang_up();
    harness::settle();
    EXPECT_FALSE(main()->MSComm1.PortOpen());
    // The hang-up may have shown a box of its own, so clearing first makes the single box expected
    // below the read-back's.
    dialogs.clear_boxes();
    click(f->Command1[Window::read_back_button]);
    // A full second gives any timer-driven query time to be written, so an empty written() covers
    // those too.
    advance(1000);
    EXPECT_TRUE(written().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("串口没有打开，无法与模块通信，请重新连接模块"));
    EXPECT_EQ(value(Window::protocol_label), QStringLiteral("UDP协议"));
}
