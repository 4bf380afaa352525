// Keyboard use: Tab and Shift+Tab move between the controls of a window, out
// of the multi-line areas the user types into as out of any box; the lists
// that take no typed key open by keyboard.
#include "every_window.h"
#include "harness/keys.h"
#include "harness/program.h"
#include "shell/shared.h"
#include "widgets/text_area.h"
#include "shell/windows.h"
#include "tq31e/sms_terminal_window.h"
#include "tq52/tq52_comm_window.h"
#include "widgets/hex_box.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using harness::ProgramTest;

namespace {

QString text_of(QWidget* area)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(area))
        return box->toPlainText();
    return static_cast<widgets::TextArea*>(area)->toPlainText();
}

bool editable(QWidget* area)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(area))
        return !box->isReadOnly();
    auto* long_text = qobject_cast<widgets::TextArea*>(area);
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
    int areas = 0;
    accessibility::for_every_window([&](const QString& name, platform::Form* f) {
        const auto widgets = f->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            const bool multi_line = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<widgets::TextArea*>(w);
            if (!multi_line || !editable(w) || !w->isVisibleTo(f) || !w->isEnabled())
                continue;
            ++areas;
            if (const QString why = tab_fault(w); !why.isEmpty())
                faults << name + QLatin1Char('/') + w->objectName() + QStringLiteral(": ") + why;
        }
    });
    EXPECT_GT(areas, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Why the list, which has the focus, fails the keyboard: typed keys and the
// arrows must change nothing while it is closed; Alt+Down and F4 must open
// it, Escape close it without a choice, and the arrows and Enter take the
// neighbouring item, once; opened on its placeholder, the first item.
QString list_fault(QComboBox* list)
{
    using harness::press_key;
    const int first = list->currentIndex();
    QSignalSpy picked(list, &QComboBox::activated);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_A, Qt::Key_Space, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Return})
        press_key(key);
    if (list->currentIndex() != first || !picked.isEmpty())
        return QStringLiteral("changed by a key while closed");
    if (QApplication::activePopupWidget())
        return QStringLiteral("opened by a typed key");
    const std::pair<Qt::Key, Qt::KeyboardModifiers> openers[] = {{Qt::Key_Down, Qt::AltModifier},
                                                                 {Qt::Key_F4, Qt::NoModifier}};
    for (const auto& [key, modifiers] : openers) {
        press_key(key, modifiers);
        if (!QApplication::activePopupWidget())
            return QStringLiteral("not opened by key %1").arg(key);
        press_key(Qt::Key_Escape);
        if (QApplication::activePopupWidget() || list->currentIndex() != first || !picked.isEmpty())
            return QStringLiteral("Escape did not close it as it was");
    }
    // Opened on its placeholder, the list highlights nothing: Enter closes
    // it without a choice, and the first Down highlights the first item.
    if (first < 0) {
        press_key(Qt::Key_F4);
        press_key(Qt::Key_Return);
        if (QApplication::activePopupWidget() || list->currentIndex() != first || !picked.isEmpty())
            return QStringLiteral("Enter with nothing highlighted took item %1 or left it open")
                .arg(list->currentIndex());
    }
    // Down from the item shown (from nothing: to the first), Up from the last.
    press_key(Qt::Key_F4);
    const bool last = first == list->count() - 1;
    const int want = first < 0 ? 0 : last ? first - 1 : first + 1;
    press_key(last ? Qt::Key_Up : Qt::Key_Down);
    press_key(Qt::Key_Return);
    if (QApplication::activePopupWidget())
        return QStringLiteral("Enter left it open");
    if (list->currentIndex() != want || picked.size() != 1 || picked.at(0).at(0).toInt() != want)
        return QStringLiteral("the arrows and Enter took item %1, not %2").arg(list->currentIndex()).arg(want);
    return {};
}

} // namespace

// Every list that changes only by picking an item, in every window, reached
// by Tab: the work-mode and rate lists of Form1 and Form15, the lists of Form2
// and Form12.
TEST_F(Keyboard, ListsThatTakeNoTypedKeyOpenByKeyboard)
{
    start_to_welcome();
    QStringList faults;
    QStringList checked;
    accessibility::for_every_window([&](const QString& name, platform::Form* f) {
        const auto lists = f->findChildren<widgets::KeylessCombo*>();
        for (widgets::KeylessCombo* list : lists) {
            if (!list->isVisibleTo(f) || !list->isEnabled() || list->count() < 2)
                continue;
            const QString where = name + QLatin1Char('.') + list->objectName();
            if (!harness::tab_to(list)) {
                faults << where + QStringLiteral(": Tab never reaches it");
                continue;
            }
            checked << where;
            if (const QString why = list_fault(list); !why.isEmpty())
                faults << where + QStringLiteral(": ") + why;
        }
    });
    for (const char* must : {"Form1.Combo1", "Form15.Combo1", "Form2.Combo1", "Form12.Combo1"})
        EXPECT_TRUE(checked.contains(QLatin1String(must)))
            << must << " not checked: " << checked.join(' ').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Takes the item as the user does by keyboard in the list that has the
// focus: F4 opens it, one arrow per place from the item shown (from the
// placeholder, the first Down highlights the first item), Enter.
void choose_by_keyboard(QComboBox* list, const QString& item)
{
    using harness::press_key;
    const int want = list->findText(item);
    ASSERT_GE(want, 0) << item.toStdString();
    ASSERT_EQ(QApplication::focusWidget(), list) << item.toStdString();
    press_key(Qt::Key_F4);
    const int from = list->currentIndex();
    for (int i = from; i < want; ++i)
        press_key(Qt::Key_Down);
    for (int i = from; i > want; --i)
        press_key(Qt::Key_Up);
    press_key(Qt::Key_Return);
    ASSERT_EQ(list->currentText(), item);
}

} // namespace

// The lists that the work-mode cascade of the settings windows makes usable,
// each reached with Tab once the choice before it, also made by keyboard, has
// opened it: the first from where the focus stands as the window opens, the
// others from the list before.
TEST_F(Keyboard, CascadeListsOpenByKeyboardOnceUsable)
{
    start_to_welcome();
    accessibility::for_each_window(
        {QStringLiteral("Form1"), QStringLiteral("Form15")}, [](const QString& name, platform::Form* f) {
            // Each list, and the item that makes the next one usable.
            const std::pair<const char*, const char*> cascade[] = {
                {"Combo1", "主动方式"}, {"Combo2", "透明传输"}, {"Combo3", "方式2"}, {"Combo4", nullptr}};
            for (const auto& [objectName, opens_next] : cascade) {
                auto* list = f->findChild<widgets::KeylessCombo*>(QLatin1String(objectName));
                const std::string where = name.toStdString() + '.' + objectName;
                ASSERT_NE(list, nullptr) << where;
                ASSERT_TRUE(list->isEnabled()) << where;
                ASSERT_TRUE(harness::tab_to(list)) << where << " not reached by Tab";
                EXPECT_EQ(list_fault(list), QString()) << where;
                if (opens_next)
                    choose_by_keyboard(list, QString::fromUtf8(opens_next));
            }
        });
}
