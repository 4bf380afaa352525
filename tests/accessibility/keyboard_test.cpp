// Keyboard use: Tab and Shift+Tab move between the controls of a window, out
// of the multi-line areas the user types into as out of any box.
#include "harness/program.h"
#include "shell/shared.h"
#include "widgets/text_area.h"
#include "shell/windows.h"
#include "tq31e/sms_terminal_window.h"
#include "tq52/tq52_comm_window.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using harness::ProgramTest;

namespace {

QString text_of(QWidget* area)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(area))
        return box->toPlainText();
    return static_cast<shell::TextArea*>(area)->toPlainText();
}

bool editable(QWidget* area)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(area))
        return !box->isReadOnly();
    auto* long_text = qobject_cast<shell::TextArea*>(area);
    return long_text && !long_text->isReadOnly();
}

// Why Tab and Shift+Tab do not take the focus out of the area and back, or
// an empty text. The area's window is active and the area has the focus.
QString tab_fault(QWidget* area)
{
    const QString before = text_of(area);
    area->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != area)
        return QStringLiteral("takes no focus");
    QTest::keyClick(area, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    if (next == area)
        return QStringLiteral("keeps the focus on Tab");
    if (text_of(area) != before)
        return QStringLiteral("took the Tab as text");
    QTest::keyClick(next, Qt::Key_Backtab);
    if (QApplication::focusWidget() != area)
        return QStringLiteral("not reached again with Shift+Tab");
    return {};
}

} // namespace

class Keyboard : public ProgramTest {
protected:
    void activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
};

// The message area of the TQ31E terminal (in each manner of sending, with
// and without hexadecimal entry) and the send area of Form8 (hexadecimal
// entry) take text from the keyboard but not the Tab key.
TEST_F(Keyboard, TabLeavesTheSendAreas)
{
    start_to_welcome();
    auto* terminal =
        static_cast<tq31e::SmsTerminalWindow*>(shell::show_child(QStringLiteral("TQ31E"), 0, 0, 8310, 12015));
    shell::shared.receive_mode = 5;
    auto* comm = static_cast<tq52::Tq52CommWindow*>(shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820));
    activate(main());
    struct Row {
        const char* name;
        QAction* manner;
        QPlainTextEdit* area;
        const char* typed;
    };
    const Row rows[] = {
        {"TQ31E 汉字", main()->chinese, terminal->send_area(), "ab"},
        {"TQ31E 英文", main()->english, terminal->send_area(), "ab"},
        {"TQ31E 十六进制", main()->sendhex, terminal->send_area(), "AB:"},
        {"Form8", nullptr, comm->send_area(), "AB:"},
    };
    for (const Row& r : rows) {
        if (r.manner)
            r.manner->trigger();
        r.area->clear();
        r.area->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(r.area, QStringLiteral("ab"));
        EXPECT_EQ(r.area->toPlainText(), QString::fromUtf8(r.typed)) << r.name;
        EXPECT_EQ(tab_fault(r.area), QString()) << r.name;
        EXPECT_EQ(r.area->toPlainText(), QString::fromUtf8(r.typed)) << r.name;
    }
}

// Every multi-line area that the user types into, in every window.
TEST_F(Keyboard, TabLeavesEveryMultiLineAreaOfEveryWindow)
{
    start_to_welcome();
    QStringList faults;
    QStringList windows = shell::registered_windows();
    windows.sort();
    int areas = 0;
    for (const QString& name : windows) {
        // The work modes in which the communication windows show all their
        // controls.
        shell::shared.receive_mode = 4;
        platform::Form* f = shell::load_window(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        f->show();
        activate(f);
        const auto widgets = f->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            const bool multi_line = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<shell::TextArea*>(w);
            if (!multi_line || !editable(w) || !w->isVisibleTo(f) || !w->isEnabled())
                continue;
            ++areas;
            if (const QString why = tab_fault(w); !why.isEmpty())
                faults << name + QLatin1Char('/') + w->objectName() + QStringLiteral(": ") + why;
        }
        f->unload();
        harness::settle();
    }
    EXPECT_GT(areas, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
