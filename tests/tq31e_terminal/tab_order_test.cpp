// Tab walks the terminal a column at a time from the top, the module passive
// and in format transmission so that every control shows: the receive area,
// then the source area beside it; down the left column the module address, the
// receiver's number and the send area; then the buttons and 刷新 of the right
// column. Shift+Tab walks the same stops back.
#include "terminal_fixture.h"
#include "harness/keys.h"
#include <QApplication>

TEST_F(TerminalTest, TabWalksEachColumnFromTheTop)
{
    open_terminal(false, true);
    for (QWidget* shown : {static_cast<QWidget*>(w->Text2), w->Text1[Window::receiver_box]})
        ASSERT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    w->activateWindow();
    QApplication::setActiveWindow(w);

    w->Text1[Window::receive_text]->setFocus(Qt::OtherFocusReason);
    const QStringList stops{QStringLiteral("Text1(2)"),    QStringLiteral("Text1(0)"),    QStringLiteral("Text2"),
                            QStringLiteral("Text1(4)"),    QStringLiteral("Text1(1)"),    QStringLiteral("Command1(0)"),
                            QStringLiteral("Command1(1)"), QStringLiteral("Command1(2)"), QStringLiteral("Command1(3)"),
                            QStringLiteral("Command1(4)"), QStringLiteral("Command2")};
    EXPECT_EQ(harness::walk(w, Qt::Key_Tab), stops);

    w->Command2->setFocus(Qt::OtherFocusReason);
    QStringList back = stops;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(harness::walk(w, Qt::Key_Backtab), back);
}
