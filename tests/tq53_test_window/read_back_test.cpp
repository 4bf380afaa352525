// The read-back of the settings tab: five queries 100 ms apart, every value
// label filled from the module's answers; what is written is read back.
#include "tq53_window_fixture.h"
#include "protocol/tq53_codes.h"

namespace {
// The text every value label holds before its answer arrives, and keeps when its query goes
// unanswered.
const QString mask = QStringLiteral("**********");
// The five queries in the order the read-back writes them, one per 100 ms step, each in a write of
// its own.
const std::vector<QString> queries = {"D7EC", "D7F103", "D7F403", "D7F303", "D7F503"};
} // namespace

TEST_F(Tq53WindowTest, ReadBackSendsFiveQueriesAtExactTimesAndFillsEveryLabel)
{
    open(1);
    // Before any click, each of these five labels shows the mask.
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(value(i), mask) << i;
    const qint64 t0 = now();
    click(f->Command1[Window::read_back_button]);
    // 2000 ms covers the last query at 500 ms and leaves the module time to answer it.
    advance(2000);
    EXPECT_EQ(written(), queries);
    // The first query goes out 100 ms after the click, then one every 100 ms: t0+100 up to t0+500.
    EXPECT_EQ(write_times(), (std::vector<qint64>{t0 + 100, t0 + 200, t0 + 300, t0 + 400, t0 + 500}));
    EXPECT_EQ(value(Window::version_label), QStringLiteral("TQ53-V1.00A"));
    EXPECT_EQ(value(Window::password_label), QStringLiteral("12:34:56:78:"));
    EXPECT_EQ(value(Window::protocol_label), QStringLiteral("TCP协议"));
    EXPECT_EQ(value(Window::port_label), QStringLiteral("2020"));
    EXPECT_EQ(value(Window::ip_label), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(value(Window::rate_label), QStringLiteral("9600bps"));
    EXPECT_EQ(value(Window::port_name_label), QStringLiteral("COM1"));
    EXPECT_TRUE(dialogs.boxes().empty());
    // Once the last query is out, the read-back timer is off again.
    EXPECT_FALSE(f->Timer1->Enabled());
}

TEST_F(Tq53WindowTest, WhatIsWrittenIsReadBack)
{
    open(1);
    f->Text1->setText(QStringLiteral("A1:B2:C3:D4:"));
    click(f->Command1[Window::password_button]);
    f->Combo2->setCurrentIndex(1);
    click(f->Command1[Window::protocol_button]);
    f->Text2->setText(QStringLiteral("80"));
    click(f->Command1[Window::port_button]);
    const QString octets[] = {QStringLiteral("205"), QStringLiteral("100"), QStringLiteral("10"),
                              QStringLiteral("255")};
    for (int i = 0; i < 4; ++i)
        f->Text3[size_t(i)]->setText(octets[i]);
    click(f->Command1[Window::ip_button]);
    // The four setting frames go out at once; the 500 ms lets the module take them before they are
    // queried.
    advance(500);
    click(f->Command1[Window::read_back_button]);
    // The click puts the mask back at once, before the first query leaves at 100 ms.
    EXPECT_EQ(value(Window::ip_label), mask);
    advance(1000);
    EXPECT_EQ(value(Window::password_label), QStringLiteral("A1:B2:C3:D4:"));
    EXPECT_EQ(value(Window::protocol_label), QStringLiteral("UDP协议"));
    EXPECT_EQ(value(Window::port_label), QStringLiteral("80"));
    EXPECT_EQ(value(Window::ip_label), QStringLiteral("205.100.10.255"));
}

TEST_F(Tq53WindowTest, AnUnansweredQueryLeavesItsStarsAndTheSequenceGoesOn)
{
    open(1);
    // Only the protocol query is left unanswered; the other four still get replies.
    module->silent_code = protocol::d7::tq53_codes::net_protocol;
    click(f->Command1[Window::read_back_button]);
    advance(1000);
    EXPECT_EQ(written(), queries);
    EXPECT_EQ(value(Window::protocol_label), mask);
    EXPECT_EQ(value(Window::port_label), QStringLiteral("2020"));
    EXPECT_EQ(value(Window::ip_label), QStringLiteral("192.168.1.20"));
}

TEST_F(Tq53WindowTest, ASecondClickRestartsTheReadBack)
{
    open(1);
    module->answering = false;
    const qint64 t0 = now();
    click(f->Command1[Window::read_back_button]);
    // At 250 ms, two queries (at 100 and 200 ms) have gone out.
    advance(250);
    click(f->Command1[Window::read_back_button]);
    advance(1000);
    EXPECT_EQ(written(), (std::vector<QString>{"D7EC", "D7F103", "D7EC", "D7F103", "D7F403", "D7F303", "D7F503"}));
    // The second click restarts at t0+250, so all five go out again at 350, 450, 550, 650 and 750;
    // the first run writes nothing more.
    EXPECT_EQ(write_times(),
              (std::vector<qint64>{t0 + 100, t0 + 200, t0 + 350, t0 + 450, t0 + 550, t0 + 650, t0 + 750}));
}

TEST_F(Tq53WindowTest, TheReadBackStartsFromACleanParser)
{
    open(1);
    // Half a reply: the IP answer's head and two bytes of its payload.
    receive("D7F50301");
    click(f->Command1[Window::read_back_button]);
    advance(1000);
    EXPECT_EQ(value(Window::version_label), QStringLiteral("TQ53-V1.00A"));
    EXPECT_EQ(value(Window::ip_label), QStringLiteral("192.168.1.20"));
}

TEST_F(Tq53WindowTest, TheRateLabelShowsThePortsRate)
{
    // The rate passed to open shows on the label without any read-back.
    open(1, QStringLiteral("57600bps"));
    EXPECT_EQ(value(Window::rate_label), QStringLiteral("57600bps"));
}
