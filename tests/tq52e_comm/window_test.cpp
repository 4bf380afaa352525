// The window as it loads in each work mode, the keys of its boxes, the byte
// count, the identity address's second pair, and closing it.
#include "tq52e_comm_fixture.h"
#include "harness/case_names.h"
#include "platform/action_label.h"
#include "platform/geometry.h"
#include <QLabel>
#include <QMenu>

namespace {

// One work mode, with whether the passive controls (module address, buttons 1 and 3) and the
// format controls (receiver and sender boxes) should be visible.
struct LayoutCase {
    const char* name;
    Tq52eCommTest::Mode mode;
    bool passive_controls;
    bool format_controls;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class WindowLayout : public Tq52eCommTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WindowLayout, ShowsTheControlsOfTheWorkMode)
{
    const LayoutCase& c = GetParam();
    // parse_state starts at 7 so the test shows that opening the window resets it to 0.
    shell::shared.parse_state = 7;
    open_window(c.mode);
    EXPECT_EQ(f16->windowTitle(), QStringLiteral("TQ52-通信"));
    EXPECT_EQ(f16->Label2[6]->text(), QStringLiteral("TQ52E系统测试程序"));
    // show_child is given 8205 and then 11820, and the frame ends up 11820 twips wide and 8205
    // high.
    EXPECT_EQ(f16->frameWidget()->geometry(), QRect(0, 0, platform::twips(11820), platform::twips(8205)));
    for (QWidget* w : {static_cast<QWidget*>(f16->Label2[3]), static_cast<QWidget*>(f16->box(5)),
                       static_cast<QWidget*>(f16->Command1[1]), static_cast<QWidget*>(f16->Command1[3])})
        EXPECT_EQ(w->isVisible(), c.passive_controls) << w->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(f16->Label2[1]), static_cast<QWidget*>(f16->Label2[4]),
                       static_cast<QWidget*>(f16->box(3)), static_cast<QWidget*>(f16->box(4))})
        EXPECT_EQ(w->isVisible(), c.format_controls) << w->objectName().toStdString();
    // Opening also sets receive_mode to 15, marks form16_open, shows the port settings in panel 1,
    // leaves the address boxes empty, sets the value labels to asterisks, and hides Label1[2] and
    // Label1[27].
    EXPECT_EQ(shell::shared.receive_mode, 15);
    EXPECT_EQ(shell::shared.parse_state, 0);
    EXPECT_TRUE(shell::shared.form16_open);
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    for (int item : {3, 4, 5})
        EXPECT_TRUE(f16->box(item)->text().isEmpty());
    EXPECT_EQ(f16->Label1[0]->text(), QStringLiteral("**:**:"));
    EXPECT_EQ(f16->Label1[9]->text(), QStringLiteral("***********"));
    EXPECT_EQ(f16->Label4->text(), QStringLiteral("**"));
    EXPECT_EQ(f16->Label6->text(), QStringLiteral("********"));
    EXPECT_TRUE(f16->Label1[2]->isHidden());
    EXPECT_TRUE(f16->Label1[27]->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    WorkModes, WindowLayout,
    ::testing::Values(LayoutCase{"ActiveFormat", Tq52eCommTest::active_format, false, true},
                      LayoutCase{"ActiveTransparent", Tq52eCommTest::active_transparent, false, false},
                      LayoutCase{"PassiveFormat", Tq52eCommTest::passive_format, true, true},
                      LayoutCase{"PassiveTransparent", Tq52eCommTest::passive_transparent, true, false}),
    harness::row_name);

TEST_F(Tq52eCommTest, HexBoxesTakeDigitsAndPutColonsAfterPairs)
{
    open_window(passive_format);
    for (QWidget* w : {static_cast<QWidget*>(f16->send_area()), static_cast<QWidget*>(f16->box(3)),
                       static_cast<QWidget*>(f16->box(5))}) {
        // Each box keeps only hex digits, upper-cases them and adds a colon after each pair, so
        // "12Ab" followed by "xZ-" leaves "12:AB:".
        QTest::keyClicks(w, QStringLiteral("12Ab"));
        QTest::keyClicks(w, QStringLiteral("xZ-"));
    }
    EXPECT_EQ(f16->send_area()->toPlainText(), QStringLiteral("12:AB:"));
    EXPECT_EQ(f16->box(3)->text(), QStringLiteral("12:AB:"));
    EXPECT_EQ(f16->box(5)->text(), QStringLiteral("12:AB:"));
    // At most six characters in an address box.
    QTest::keyClicks(f16->box(3), QStringLiteral("34"));
    EXPECT_EQ(f16->box(3)->text(), QStringLiteral("12:AB:"));
    // The other areas take no typing.
    for (QWidget* w :
         {static_cast<QWidget*>(f16->area(0)), static_cast<QWidget*>(f16->area(1)), static_cast<QWidget*>(f16->box(4))})
        QTest::keyClicks(w, QStringLiteral("12"));
    EXPECT_TRUE(source().isEmpty());
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(sender().isEmpty());
}

TEST_F(Tq52eCommTest, SendAreaCountsWholeGroupsInPanel3)
{
    open_window(active_transparent);
    // Only whole groups count: "12:34:5" is 2 bytes, and the lone 5 is left out.
    set_send(QStringLiteral("12:34:5"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：2"));
    EXPECT_EQ(shell::shared.send_byte_count, 2);
    // Past the 16-bit range up to the longest data a send carries.
    for (int n : {32768, 65535}) {
        // 32768 is one past the signed 16-bit maximum of 32767, and 65535 is the longest data any
        // send takes.
        set_send(QStringLiteral("A5:").repeated(n));
        EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：%1").arg(n));
    }
    set_send(QString());
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
}

TEST_F(Tq52eCommTest, DoubleClickShowsAndHidesTheSecondPair)
{
    open_window(active_format);
    auto* first = static_cast<platform::ActionLabel*>(f16->Label1[0]);
    EXPECT_EQ(first->width(), platform::twips(1335));
    // A double-click on Label1[0] shows Label1[27] and narrows Label1[0] from 1335 to 615 twips. A
    // second double-click hides Label1[27] again but leaves Label1[0] 1215 wide, not 1335.
    QTest::mouseDClick(first, Qt::LeftButton);
    EXPECT_FALSE(f16->Label1[27]->isHidden());
    EXPECT_EQ(first->width(), platform::twips(615));
    QTest::mouseDClick(first, Qt::LeftButton);
    EXPECT_TRUE(f16->Label1[27]->isHidden());
    EXPECT_EQ(first->width(), platform::twips(1215));
}

TEST_F(Tq52eCommTest, ExitClosesThePortAndTheWindow)
{
    open_window(active_format);
    // Command1[2] closes the port and the window, and settle lets the close run before the checks.
    press(2);
    harness::settle();
    EXPECT_EQ(form(QStringLiteral("Form16")), nullptr);
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_FALSE(shell::shared.form16_open);
}

TEST_F(Tq52eCommTest, FileMenuClearsItsAreas)
{
    open_window(active_transparent);
    set_send(QStringLiteral("41:"));
    // The injected byte is received and logged in the source area, so every area has text before
    // the three menu actions clear them.
    line.inject(QByteArray::fromHex("41"));
    advance(200);
    ASSERT_FALSE(source().isEmpty());
    main()->clear_receive->trigger();
    main()->clear_send->trigger();
    main()->clear_source->trigger();
    EXPECT_TRUE(source().isEmpty());
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(f16->send_area()->toPlainText().isEmpty());
}
