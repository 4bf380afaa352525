// The window itself: its load in each work mode, key entry and byte count,
// the label actions, the exit, and the 文件 menu acting on its areas.
#include "comm_window_fixture.h"
#include "harness/case_names.h"
#include "platform/geometry.h"
#include <QAction>
#include <QLabel>
#include <QMenu>

// Expected load for each work mode: the caption, whether the module-address row shows, and whether
// the two address rows show.
struct LoadCase {
    const char* name;
    qint16 mode;
    QString caption;
    bool module_address;
    bool addresses;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class Tq52CommWindowLoad : public Tq52CommWindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Tq52CommWindowLoad, CaptionControlsAndPanelsByWorkMode)
{
    const LoadCase& c = GetParam();
    open_tq52_comm_window(c.mode, false);
    EXPECT_EQ(f8->windowTitle(), c.caption);
    EXPECT_EQ(f8->box(5)->isVisible(), c.module_address);
    EXPECT_EQ(f8->Label2[3]->isVisible(), c.module_address);
    for (int item : {3, 4}) {
        EXPECT_EQ(f8->box(item)->isVisible(), c.addresses);
    }
    EXPECT_EQ(f8->Label2[1]->isVisible(), c.addresses);
    EXPECT_EQ(f8->Label2[4]->isVisible(), c.addresses);
    // The read and memory-check buttons are enabled only in passive mode.
    EXPECT_EQ(f8->Command1[1]->isEnabled(), c.mode == passive);
    EXPECT_EQ(f8->Command1[3]->isEnabled(), c.mode == passive);
    for (int always : {0, 2, 4})
        EXPECT_TRUE(f8->Command1[size_t(always)]->isVisible());
    EXPECT_TRUE(shell::shared.form8_open);
    EXPECT_FALSE(line.dtr());
    EXPECT_EQ(panel(1), QStringLiteral("串口：COM1--9600,n,8,1"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    // The expected size is given in twips and converted by the platform helper.
    EXPECT_EQ(f8->frameWidget()->size(), QSize(platform::twips(11820), platform::twips(8280)));
    EXPECT_FALSE(f8->frameWidget()->windowFlags() & Qt::WindowCloseButtonHint); // no close box
    EXPECT_EQ(f8->Label1[4]->text(), QStringLiteral("********"));
}

INSTANTIATE_TEST_SUITE_P(WorkModes, Tq52CommWindowLoad,
                         ::testing::Values(LoadCase{"Passive", 4, QStringLiteral("TQ52-被动方式通信"), true, true},
                                           LoadCase{"Format", 5, QStringLiteral("TQ52-主动/格式传输"), false, true},
                                           LoadCase{"Transparent", 6, QStringLiteral("TQ52-主动/透明传输"), false,
                                                    false}),
                         harness::row_name);

// The three large areas and their captions are 10.5 pt, the other captions
// and the boxes 9 pt like the rest of the window.
TEST_F(Tq52CommWindowTest, LargeFontForTheThreeAreasAndTheirCaptionsOnly)
{
    open_tq52_comm_window(passive, false);
    // Widget and point-size pairs; the widget's name is printed on a failure.
    const std::pair<QWidget*, double> sizes[] = {
        {f8->Label2[0], 10.5}, {f8->Label2[5], 10.5}, {f8->Label2[2], 10.5}, {f8->Text1[0], 10.5},
        {f8->Text1[1], 10.5},  {f8->Text1[2], 10.5},  {f8->Label2[1], 9},    {f8->Label2[3], 9},
        {f8->Label2[4], 9},    {f8->Text1[3], 9},     {f8->Text1[4], 9},     {f8->Text1[5], 9},
    };
    for (auto [w, points] : sizes)
        EXPECT_EQ(w->font().pointSizeF(), points) << w->objectName().toStdString();
}

TEST_F(Tq52CommWindowTest, HexKeyEntryAndByteCount)
{
    open_tq52_comm_window(passive, true);
    QPlainTextEdit* send = f8->send_area();
    // Two hex keys make a group and the colon is added, so the count reads 2 bytes.
    type(send, QStringLiteral("1234"));
    EXPECT_EQ(send->toPlainText(), QStringLiteral("12:34:"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：2"));
    // Lower case becomes upper case; other keys, Enter included, are dropped.
    type(send, QStringLiteral("ab"));
    QTest::keyClick(send, Qt::Key_Return);
    type(send, QStringLiteral("xZ"));
    EXPECT_EQ(send->toPlainText(), QStringLiteral("12:34:AB:"));
    // The receive area takes hexadecimal keys as well.
    type(f8->area(1), QStringLiteral("f0"));
    EXPECT_EQ(received(), QStringLiteral("F0:"));
    // The source area and the sender address take none.
    type(f8->area(0), QStringLiteral("12"));
    type(f8->box(4), QStringLiteral("12"));
    EXPECT_TRUE(source().isEmpty());
    EXPECT_TRUE(sender().isEmpty());
}

TEST_F(Tq52CommWindowTest, BackspaceAndDroppedKeysAroundTheColon)
{
    open_tq52_comm_window(passive, true);
    QPlainTextEdit* send = f8->send_area();
    type(send, QStringLiteral("12"));
    // Backspace after 12: removes the colon, and the next key then goes on without one, giving
    // 123. After the clear, two keys typed in separate calls still get their colon.
    QTest::keyClick(send, Qt::Key_Backspace);
    type(send, QStringLiteral("3"));
    EXPECT_EQ(send->toPlainText(), QStringLiteral("123"));
    send->clear();
    type(send, QStringLiteral("1"));
    type(send, QStringLiteral("2"));
    EXPECT_EQ(send->toPlainText(), QStringLiteral("12:"));
    // Address boxes refuse the seventh character.
    type(f8->box(5), QStringLiteral("1234567"));
    EXPECT_EQ(f8->box(5)->text(), QStringLiteral("12:34:"));
}

TEST_F(Tq52CommWindowTest, IdentityLabelDoubleClickTogglesItsSecondHalf)
{
    open_tq52_comm_window(format, false);
    QLabel* first = f8->Label1[0];
    // A double-click shows Label1[27] and narrows Label1[0] to 615 twips; a second double-click
    // hides it and widens the label back to 1215.
    QTest::mouseDClick(first, Qt::LeftButton);
    EXPECT_FALSE(f8->Label1[27]->isHidden());
    EXPECT_EQ(first->width(), platform::twips(615));
    QTest::mouseDClick(first, Qt::LeftButton);
    EXPECT_TRUE(f8->Label1[27]->isHidden());
    EXPECT_EQ(first->width(), platform::twips(1215));
}

TEST_F(Tq52CommWindowTest, ClickOnSourceCaptionClearsTheSourceAreaOnly)
{
    open_tq52_comm_window(format, false);
    f8->area(0)->setPlainText(QStringLiteral("log"));
    f8->area(1)->setPlainText(QStringLiteral("41:"));
    // Clicking Label2[0] changes nothing; only Label2[5] clears the source area, and the receive
    // area keeps its text.
    QTest::mouseClick(f8->Label2[0], Qt::LeftButton);
    EXPECT_EQ(source(), QStringLiteral("log"));
    QTest::mouseClick(f8->Label2[5], Qt::LeftButton);
    EXPECT_TRUE(source().isEmpty());
    EXPECT_EQ(received(), QStringLiteral("41:"));
}

TEST_F(Tq52CommWindowTest, ExitClosesPortAndWindow)
{
    open_tq52_comm_window(format, false);
    type(f8->send_area(), QStringLiteral("1234"));
    // Exit closes the port and the window, resets the port and byte-count panels, and returns to
    // Form3.
    press(2);
    EXPECT_FALSE(line.is_open());
    EXPECT_EQ(form("Form8"), nullptr);
    EXPECT_FALSE(shell::shared.form8_open);
    EXPECT_EQ(panel(1), QStringLiteral("串口：未使用"));
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    EXPECT_NE(form("Form3"), nullptr);
}

TEST_F(Tq52CommWindowTest, FileMenuClearsTheThreeAreas)
{
    open_tq52_comm_window(format, false);
    f8->area(0)->setPlainText(QStringLiteral("log"));
    f8->area(1)->setPlainText(QStringLiteral("41:"));
    type(f8->send_area(), QStringLiteral("1234"));
    // Each 文件 menu action clears only its own area; clearing the send area also resets the byte
    // count.
    main()->clear_receive->trigger();
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(source(), QStringLiteral("log"));
    main()->clear_send->trigger();
    EXPECT_TRUE(f8->send_area()->toPlainText().isEmpty());
    EXPECT_EQ(panel(3), QStringLiteral("发射区字节数：0"));
    main()->clear_source->trigger();
    EXPECT_TRUE(source().isEmpty());
    // Closed, the window is no longer the menu's target.
    press(2);
    // Once the window is closed, the action still runs and does not mark the window open.
    main()->clear_source->trigger();
    EXPECT_FALSE(shell::shared.form8_open);
}
