// A control greyed while it has the focus: its window holds the focus, so
// that a key reaches no control, and gives it back once the control is usable
// again; unless the user put the focus elsewhere meanwhile, by Tab or a click,
// or is in another window.
#include "harness/case_names.h"
#include "harness/keys.h"
#include "platform/form.h"
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class GreyedControlFocus : public ::testing::Test {
protected:
    GreyedControlFocus()
    {
        // Tab goes 发送, then the box, then 退出; the frame's 确定 last.
        window.setGeometry(0, 0, 400, 200);
        send->setGeometry(10, 10, 80, 30);
        box->setGeometry(100, 10, 120, 30);
        quit->setGeometry(230, 10, 80, 30);
        frame->setGeometry(10, 60, 200, 100);
        confirm->setGeometry(10, 30, 80, 30);
        window.show();
        harness::focus_by_tab(send);
    }

    platform::Form window{QStringLiteral("FormG")};
    QPushButton* send = new QPushButton(QStringLiteral("发送"), &window);
    QLineEdit* box = new QLineEdit(QStringLiteral("00:01:"), &window);
    QPushButton* quit = new QPushButton(QStringLiteral("退出"), &window);
    QGroupBox* frame = new QGroupBox(QStringLiteral("被动方式"), &window);
    QPushButton* confirm = new QPushButton(QStringLiteral("确定"), frame);
};

TEST_F(GreyedControlFocus, WindowHoldsTheFocusUntilTheControlIsUsable)
{
    send->setEnabled(false);
    EXPECT_EQ(QApplication::focusWidget(), &window);
    harness::press_key(Qt::Key_5);
    harness::press_key(Qt::Key_Space);
    EXPECT_EQ(box->text(), QStringLiteral("00:01:"));
    EXPECT_TRUE(window.isVisible());
    // Whatever its caption is by then.
    send->setText(QStringLiteral("暂停"));
    send->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), send);
}

TEST_F(GreyedControlFocus, AControlUsableOnlyOnceItsFrameIsGivenBackTakesTheFocusThen)
{
    confirm->setFocus(Qt::TabFocusReason);
    confirm->setEnabled(false);
    frame->setEnabled(false);
    confirm->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), &window);
    frame->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), confirm);
}

namespace {

struct MoveRow {
    const char* name;
    // What the user does while 发送 is grey; returns where the focus is to stay.
    QWidget* (*move)(GreyedControlFocus&, QWidget* other_window);
};
void PrintTo(const MoveRow& r, std::ostream* os) { *os << r.name; }

} // namespace

class FocusMovedWhileGrey : public GreyedControlFocus, public ::testing::WithParamInterface<MoveRow> {
public:
    static QWidget* tab(GreyedControlFocus&, QWidget*)
    {
        harness::press_key(Qt::Key_Tab);
        return QApplication::focusWidget();
    }
    static QWidget* click_box(GreyedControlFocus& t, QWidget*)
    {
        auto& test = static_cast<FocusMovedWhileGrey&>(t);
        QTest::mouseClick(test.box, Qt::LeftButton);
        return test.box;
    }
    static QWidget* other_window(GreyedControlFocus&, QWidget* other)
    {
        harness::focus_by_tab(other);
        return other;
    }
};

TEST_P(FocusMovedWhileGrey, StaysWhereTheUserPutIt)
{
    platform::Form other(QStringLiteral("FormH"));
    auto* other_box = new QLineEdit(&other);
    other.setGeometry(500, 0, 200, 100);
    other.show();

    send->setEnabled(false);
    ASSERT_EQ(QApplication::focusWidget(), &window);
    QWidget* put = GetParam().move(*this, other_box);
    ASSERT_NE(put, &window);
    ASSERT_EQ(QApplication::focusWidget(), put);
    send->setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), put);
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusMovedWhileGrey,
                         ::testing::Values(MoveRow{"Tab", &FocusMovedWhileGrey::tab},
                                           MoveRow{"ClickOnABox", &FocusMovedWhileGrey::click_box},
                                           MoveRow{"AnotherWindow", &FocusMovedWhileGrey::other_window}),
                         harness::row_name);
