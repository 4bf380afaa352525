// The read-back: its queries at 200, 400, 600 and 800 ms, the button back at
// 1000 ms, the values the answers give, and what comes outside it shown as
// data.
#include "tq54_window_fixture.h"
#include "harness/case_names.h"
#include "shell/shared.h"

using shell::shared;

// The helpers return the click time for write_times(), so timings are measured from the click.
class ReadBack : public Tq54WindowTest {
protected:
    // Clicks "读  取  参  数" and returns the time of the click.
    qint64 start_read_back()
    {
        click(f12->Command5);
        return now();
    }
    // This is the state every ended read-back must leave: button back, Timer2 off, flag and step
    // zero, parser between frames, and the port reading one byte at a time.
    void expect_ended()
    {
        EXPECT_TRUE(f12->Command5->isEnabled());
        EXPECT_FALSE(f12->Timer2->Enabled());
        EXPECT_FALSE(shared.param_read_active);
        EXPECT_EQ(shared.param_step, 0);
        EXPECT_EQ(shared.parse_state, 0);
        EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
        EXPECT_EQ(main()->MSComm1.InputLen(), 1);
    }
};

TEST_F(ReadBack, FourQueriesAtTheirTicksAndTheButtonBackAfterASecond)
{
    open_form12();
    // Filling the labels with "old" makes each later check prove the label was rewritten, not left
    // as it was.
    for (QLabel* l : {f12->Label2, f12->Label3, f12->Label4, f12->Label5})
        l->setText(QStringLiteral("old"));
    f12->Text5->setPlainText(QStringLiteral("old"));
    const qint64 t0 = start_read_back();
    EXPECT_FALSE(f12->Command5->isEnabled());
    EXPECT_EQ(domain(), QString());
    EXPECT_EQ(f12->Label3->text(), QString());
    // At 999 ms all four queries are written but the read-back is still active. The next 1 ms
    // crosses its end at 1000 ms.
    advance(999);
    EXPECT_EQ(writes(), (QStringList{"D7B102", "D7F402", "D7F302", "D7EC"}));
    EXPECT_EQ(write_times(t0), (std::vector<qint64>{200, 400, 600, 800}));
    EXPECT_FALSE(f12->Command5->isEnabled());
    EXPECT_TRUE(shared.param_read_active);
    advance(1);
    expect_ended();
    EXPECT_EQ(domain(), QStringLiteral("tq54.example.net"));
    EXPECT_EQ(f12->Label3->text(), QStringLiteral("TCP协议"));
    EXPECT_EQ(f12->Label4->text(), QStringLiteral("2020"));
    EXPECT_EQ(f12->Label5->text(), QStringLiteral("TQ54-V1.0  "));
    EXPECT_EQ(f12->Label2->text(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(received(), QString());
    // Another second with still four writes shows the read-back does not repeat.
    advance(1000);
    EXPECT_EQ(writes().size(), 4);
}

TEST_F(ReadBack, AnswersSplitAtEveryByteAndNoiseBeforeThem)
{
    open_form12();
    // With answering off, the test feeds the answers itself. Bytes that start no frame sit before
    // and between them, and the version text is appended raw after its head.
    module->answering = false;
    start_read_back();
    advance(200);
    const QByteArray replies = QByteArray::fromHex("0033D7B100036162"
                                                   "63D733F40000D7F3003038303030"
                                                   "D7EC") +
                               QByteArray("V2.1-TQ54  ");
    for (char b : replies)
        line.inject(QByteArray(1, b));
    EXPECT_EQ(domain(), QStringLiteral("abc"));
    EXPECT_EQ(f12->Label3->text(), QStringLiteral("UDP协议"));
    EXPECT_EQ(f12->Label4->text(), QStringLiteral("8000"));
    EXPECT_EQ(f12->Label5->text(), QStringLiteral("V2.1-TQ54  "));
    EXPECT_EQ(shared.parse_state, 0);
    EXPECT_EQ(received(), QString());
}

namespace {
// digits is the module's five-character port setting; shown is the label text expected. AllZeros
// keeps one 0, as the last digit always stays.
struct PortCase {
    const char* name;
    QByteArray digits;
    const char* shown;
};
void PrintTo(const PortCase& c, std::ostream* os) { *os << c.name; }
const PortCase port_cases[] = {
    {"Leading0", "02020", "2020"},
    {"AllZeros", "00000", "0"},
    {"FiveDigits", "12345", "12345"},
    {"ZerosInside", "08000", "8000"},
};
} // namespace

class ReadBackPort : public ReadBack, public ::testing::WithParamInterface<PortCase> {};

TEST_P(ReadBackPort, LeadingZerosGoTheLastDigitStays)
{
    open_form12();
    module->settings.port = GetParam().digits;
    start_read_back();
    advance(1000);
    EXPECT_EQ(f12->Label4->text(), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBackPort, ::testing::ValuesIn(port_cases), harness::row_name);

// By 300 ms the domain answer to the 200 ms query has come. The box is empty, and RThreshold 1
// shows the parser is not left waiting for a payload, so the protocol answer after it still lands.
TEST_F(ReadBack, EmptyDomainEmptiesTheBoxAndTheNextReplyIsRead)
{
    open_form12();
    module->settings.domain.clear();
    module->settings.protocol = 0;
    f12->Text5->setPlainText(QStringLiteral("old"));
    start_read_back();
    advance(300);
    EXPECT_EQ(domain(), QString());
    EXPECT_EQ(main()->MSComm1.RThreshold(), 1);
    advance(700);
    EXPECT_EQ(f12->Label3->text(), QStringLiteral("UDP协议"));
    expect_ended();
}

TEST_F(ReadBack, DomainBytesAbove7FAreReadOneAtATime)
{
    open_form12();
    // 80 is a character of its own; B0 A1 would be one character together.
    module->settings.domain = QByteArray::fromHex("6180B0A1");
    start_read_back();
    advance(1000);
    // Per the expectation, 80 gives € and B0 and A1 each give a replacement character, one per
    // byte.
    EXPECT_EQ(domain(), QStringLiteral("a€") + QChar(QChar::ReplacementCharacter) + QChar(QChar::ReplacementCharacter));
}

namespace {
// report is the status frame in hex; text and title are what its box must show. The third row puts
// an unknown value before the failure code and expects the failure box.
struct StatusCase {
    const char* name;
    const char* report;
    const char* text;
    const char* title;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
const StatusCase status_cases[] = {
    {"Initialised", "D7FD01", "模块初始化已经完成，您可以接收和发射数据了", "提示信息"},
    {"NotLoggedOn", "D7FD02", "模块通信有故障，可能是没有登陆网络，请等待", "提示信息"},
    {"FailureAfterAnUnknownValue", "D7FD0703", "模块通信故障，本模块现在无法通信，请等待……", "错误提示"},
};
} // namespace

class ReadBackStatus : public ReadBack, public ::testing::WithParamInterface<StatusCase> {};

// A status report in the middle of the read-back shows its box; the
// read-back goes on beneath the box and fills the values.
TEST_P(ReadBackStatus, BoxMidReadBackWhileTheQueriesGoOn)
{
    open_form12();
    const qint64 t0 = start_read_back();
    advance(300);
    // Advancing 800 ms inside the callback runs timers while the box is open. Box at 300 ms plus
    // 800 gives the 1100 checked below, past the 1000 ms end, with all four queries written.
    dialogs.answer_next([this](const harness::Box&) {
        advance(800);
        return platform::Answer::Ok;
    });
    line.inject(QByteArray::fromHex(GetParam().report));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(dialogs.boxes()[0].icon, platform::Icon::None);
    EXPECT_EQ(now() - t0, 1100);
    expect_ended();
    EXPECT_EQ(f12->Label5->text(), QStringLiteral("TQ54-V1.0  "));
    EXPECT_EQ(writes().size(), 4);
    EXPECT_EQ(form("Form12"), f12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadBackStatus, ::testing::ValuesIn(status_cases), harness::row_name);

// Each answer comes 250 ms after its query, so the 800 ms version query is answered after the
// read-back ends. It shows as data, and Label5 stays blank.
TEST_F(ReadBack, AnswerAfterTheReadBackShowsAsData)
{
    open_form12();
    module->reply_delay_ms = 250; // the version answer comes at 1050 ms
    start_read_back();
    advance(1100);
    expect_ended();
    EXPECT_EQ(f12->Label5->text(), QString());
    EXPECT_TRUE(received().startsWith(QStringLiteral("D7:EC:54:51:35:34:"))) << received().toStdString();
}

TEST_F(ReadBack, DataAfterAReadBackThatEndedInsideAReplyShowAtOnce)
{
    open_form12();
    module->answering = false;
    start_read_back();
    advance(700);
    // The port answer is cut off at 700 ms. Its payload stays unread until the read-back ends at
    // 1000 ms.
    inject_hex("D7F30030"); // a port answer, cut off
    advance(300);
    expect_ended();
    // The bytes of the reply's cut-off payload that waited unread show as
    // soon as the read-back has ended, without waiting for another byte.
    EXPECT_EQ(received(), QStringLiteral("00:30:"));
    EXPECT_EQ(f12->Label4->text(), QString());
    // With no new byte, 200 ms more ends the line with a newline. The next byte then shows at
    // once.
    advance(200);
    EXPECT_EQ(received(), QStringLiteral("00:30:\n"));
    inject_hex("41");
    EXPECT_EQ(received(), QStringLiteral("00:30:\n41:"));
}

TEST_F(ReadBack, StepOutsideTheTableEndsTheReadBack)
{
    open_form12();
    start_read_back();
    advance(200);
    // The step is forced between ticks. The 400 ms tick then ends the read-back without writing,
    // so only the first query goes out, and a later frame is data.
    shared.param_step = 7;
    advance(200);
    expect_ended();
    EXPECT_EQ(writes(), QStringList{"D7B102"});
    inject_hex("D7F40000");
    EXPECT_EQ(received(), QStringLiteral("D7:F4:00:00:"));
}
