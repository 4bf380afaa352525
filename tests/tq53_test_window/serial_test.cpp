// The serial data test: the send area goes out one byte or one character per
// write with the progress bar following; received data show as one line
// 200 ms after the line goes quiet, as hex text or as characters.
#include "tq53_window_fixture.h"
#include "shell/shared.h"
#include <QAccessible>
#include <QInputMethodEvent>

namespace {
const QString hex_sample = QStringLiteral("30:31:32:33:34:35:36:37:38:39:41:42:43:44:45:46:");
const std::vector<QString> sample_writes = {"30", "31", "32", "33", "34", "35", "36", "37",
                                            "38", "39", "41", "42", "43", "44", "45", "46"};
} // namespace

TEST_F(Tq53WindowTest, SingleSendWritesEachByteOnItsOwnWithTheBarFollowing)
{
    open(2);
    EXPECT_EQ(send_area()->toPlainText(), hex_sample);
    std::vector<int> bar;
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { bar.push_back(v); });
    click(f->Command2[Window::single_button]);
    EXPECT_EQ(written(), sample_writes);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front(), 3);
    EXPECT_EQ(bar[bar.size() - 2], 48);
    EXPECT_EQ(f->ProgressBar1->value(), 1);
    EXPECT_TRUE(f->Command2[Window::single_button]->isEnabled());

    // The same sixteen bytes from the ASCII sample, one character per write.
    line.clear_writes();
    click(f->Option2[Window::ascii_choice]);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("0123456789ABCDEF"));
    click(f->Command2[Window::single_button]);
    EXPECT_EQ(written(), sample_writes);
}

TEST_F(Tq53WindowTest, ASingleSendStopsAtTheFirstFailedWrite)
{
    open(2);
    std::vector<int> bar;
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { bar.push_back(v); });
    line.fail_writes();
    click(f->Command2[Window::single_button]);
    EXPECT_TRUE(written().empty());
    // The bar never moved on: nothing went out.
    EXPECT_TRUE(bar.empty() || bar == std::vector<int>{1}) << bar.size();
    EXPECT_EQ(f->ProgressBar1->value(), 1);
    EXPECT_TRUE(f->Command2[Window::single_button]->isEnabled());
    advance(0);
    EXPECT_FALSE(main()->MSComm1.PortOpen());
}

TEST_F(Tq53WindowTest, HexSendingReadsGroupsOfThree)
{
    struct Row {
        QString text;
        std::vector<QString> writes;
        int bar_end;
    };
    const Row rows[] = {
        {QStringLiteral("31:4"), {"31"}, 3},
        {QStringLiteral("31"), {"31"}, 2},
        {QStringLiteral("A:BC:"), {"A0", "C0"}, 5},
        {QStringLiteral("zz:ff:"), {"00", "00"}, 6},
        {QString(), {}, 1},
    };
    open(2);
    for (const Row& r : rows) {
        line.clear_writes();
        send_area()->setPlainText(r.text);
        int last = 1;
        auto c = QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
            if (v != 1)
                last = v;
        });
        click(f->Command2[Window::single_button]);
        QObject::disconnect(c);
        EXPECT_EQ(written(), r.writes) << r.text.toStdString();
        EXPECT_EQ(last, r.bar_end) << r.text.toStdString();
    }
}

TEST_F(Tq53WindowTest, AsciiSendingWritesEachCharacterByTheCodePage)
{
    open(2);
    click(f->Option2[Window::ascii_choice]);
    send_area()->setPlainText(QStringLiteral("A中"));
    click(f->Command2[Window::single_button]);
    EXPECT_EQ(written(), (std::vector<QString>{"41", "D6D0"}));
}

TEST_F(Tq53WindowTest, OnlyAChangeOfSendModeReplacesTheSendArea)
{
    open(2);
    send_area()->setPlainText(QStringLiteral("AA:"));
    click(f->Option2[Window::hex_choice]);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("AA:"));
    click(f->Option2[Window::ascii_choice]);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("0123456789ABCDEF"));
    send_area()->setPlainText(QStringLiteral("typed"));
    click(f->Option2[Window::ascii_choice]);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("typed"));
    click(f->Option2[Window::hex_choice]);
    EXPECT_EQ(send_area()->toPlainText(), hex_sample);
}

TEST_F(Tq53WindowTest, HexTypingGoesToTheEndOfTheSendAreaFromEitherArea)
{
    open(2);
    send_area()->clear();
    QTest::keyClicks(send_area(), QStringLiteral("3x1"));
    QTest::keyClick(f->Text4[Window::receive_area], Qt::Key_4);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("31:4"));
    EXPECT_TRUE(received_text().isEmpty());
    // The caret elsewhere: the key still lands at the end.
    send_area()->moveCursor(QTextCursor::Start);
    QTest::keyClick(send_area(), Qt::Key_B);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("31:4B:"));
    send_area()->moveCursor(QTextCursor::Start);
    QTest::keyClick(send_area(), Qt::Key_Backspace);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("31:4B:"));
    send_area()->moveCursor(QTextCursor::End);
    QTest::keyClick(send_area(), Qt::Key_Backspace);
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("31:4B"));
    // Text an input method commits, into either area: its digits only.
    const std::pair<QWidget*, QString> commits[] = {{send_area(), QStringLiteral("中g")},
                                                    {f->Text4[Window::receive_area], QStringLiteral("c中")}};
    for (const auto& [area, text] : commits) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(area, &commit);
    }
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("31:4BC"));
    EXPECT_TRUE(received_text().isEmpty());

    // ASCII sending: keys go where they are typed, as typed.
    click(f->Option2[Window::ascii_choice]);
    QTest::keyClicks(f->Text4[Window::receive_area], QStringLiteral("xy"));
    EXPECT_EQ(received_text(), QStringLiteral("xy"));
    EXPECT_EQ(send_area()->toPlainText(), QStringLiteral("0123456789ABCDEF"));
}

TEST_F(Tq53WindowTest, ABurstShowsAsOneLine200MsAfterTheLastByte)
{
    open(2);
    receive("41");
    advance(10);
    receive("42");
    advance(10);
    receive("43");
    advance(199);
    EXPECT_TRUE(received_text().isEmpty());
    advance(1);
    EXPECT_EQ(received_text(), QStringLiteral("41:42:43:\n"));
    EXPECT_TRUE(shell::shared.rx_text.isEmpty());
    EXPECT_TRUE(dialogs.boxes().empty());

    // The ASCII option: one character per byte, nothing taken as markup.
    click(f->Option1[Window::ascii_choice]);
    line.inject(QByteArray("<b>x</b>&amp;"));
    advance(200);
    EXPECT_EQ(received_text(), QStringLiteral("41:42:43:\n<b>x</b>&amp;\n"));
}

namespace {

// Where the lines of a text box start on screen, from where its characters
// stand.
std::vector<int> line_starts(QWidget* box)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    std::vector<int> starts{0};
    for (int i = 1; i < text->characterCount(); ++i)
        if (text->characterRect(i).top() > text->characterRect(i - 1).top())
            starts.push_back(i);
    return starts;
}

} // namespace

// A run of digit bytes is one number to the line-breaking rules; in the
// receive area its lines still end only after a byte's colon, also in a
// block that a change of display option started with a character.
TEST_F(Tq53WindowTest, HexLinesOfTheReceiveAreaEndAfterAByte)
{
    open(2);
    click(f->Option1[Window::ascii_choice]);
    line.inject(QByteArray("A"));
    advance(10);
    click(f->Option1[Window::hex_choice]);
    line.inject(QByteArray::fromHex(QByteArray("1017192021222324252627282930").repeated(40)));
    advance(200);
    const QString text = received_text();
    ASSERT_TRUE(text.startsWith(QStringLiteral("A10:17:")));
    const std::vector<int> starts = line_starts(f->Text4[Window::receive_area]);
    ASSERT_GT(starts.size(), 3u);
    for (size_t k = 1; k < starts.size(); ++k)
        EXPECT_TRUE(text.at(starts[k] - 1) == u':')
            << "a line starts inside a byte: " << qPrintable(text.mid(starts[k] - 6, 12));
}

TEST_F(Tq53WindowTest, EveryHighByteShowsAsOneCharacter)
{
    open(2);
    click(f->Option1[Window::ascii_choice]);
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high.append(char(b));
    line.inject(high);
    advance(200);
    EXPECT_EQ(received_text().size(), high.size() + 1);
}

TEST_F(Tq53WindowTest, TheReceiveAreaKeepsItsLast2000Characters)
{
    open(2);
    line.inject(QByteArray(700, 'A'));
    advance(200);
    line.inject(QByteArray(10, 'B'));
    advance(200);
    const QString text = received_text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(text.size(), 2002);
    EXPECT_TRUE(text.endsWith(QStringLiteral("42:42:42:\r\n")));
    // A flood without a quiet moment keeps memory to what can show.
    line.inject(QByteArray(100000, 'C'));
    EXPECT_LE(shell::shared.rx_text.size(), 2000);
    advance(200);
    EXPECT_EQ(received_text(), QString(QStringLiteral("43:")).repeated(667).right(2000) + QLatin1Char('\n'));
}

TEST_F(Tq53WindowTest, EitherTitleClearsTheReceiveArea)
{
    open(2);
    receive("41");
    advance(200);
    f->receive_text_area()->setPlainText(QStringLiteral("x"));
    QTest::mouseClick(f->Label2[Window::send_title], Qt::LeftButton);
    EXPECT_TRUE(received_text().isEmpty());
    EXPECT_EQ(send_area()->toPlainText(), hex_sample);
    f->receive_text_area()->setPlainText(QStringLiteral("x"));
    QTest::mouseClick(f->Label2[Window::receive_title], Qt::LeftButton);
    EXPECT_TRUE(received_text().isEmpty());
    EXPECT_EQ(f->Text4[Window::receive_area]->toolTip(), QStringLiteral("单击标题可以清空接收区的内容"));
}
