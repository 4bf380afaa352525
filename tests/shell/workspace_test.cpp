// The main window's workspace: it scrolls to a child window that does not
// fit, and gives back the window the user was in when one closes.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/keys.h"
#include "harness/program.h"
#include "shell/address_calculator.h"
#include "shell/windows.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace harness;

class Workspace : public ProgramTest {};

TEST_F(Workspace, ScrollBarsWhileAChildDoesNotFit)
{
    start();
    QMdiArea* area = main()->workspace();
    // The workspace lays itself out in posted events.
    auto bars = [area] {
        QCoreApplication::processEvents();
        return std::make_pair(area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible());
    };
    EXPECT_EQ(bars(), std::make_pair(false, false));
    // The TQ31E parameter window is taller than the workspace.
    platform::Form* f = shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(bars(), std::make_pair(false, true));
    main()->resize(main()->width() / 2, main()->height());
    EXPECT_EQ(bars(), std::make_pair(true, true));
    f->unload();
    settle();
    EXPECT_EQ(bars(), std::make_pair(false, false));
}

// Leaving a window gives back the one the user was in before it, with the
// focus where it was, not the window made next after it (the welcome page).
struct ReturnRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    int height, width;
    // The control of the window that has the focus when the user opens the
    // calculator.
    const char* control;
};
void PrintTo(const ReturnRow& r, std::ostream* os) { *os << r.name; }

// The controls that take the focus as Tab hands it on, while it lives.
class TabFocusSpy : public QObject {
public:
    TabFocusSpy() { qApp->installEventFilter(this); }
    ~TabFocusSpy() override { qApp->removeEventFilter(this); }
    QStringList taken_by;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason)
            taken_by << QStringLiteral("%1 (%2)").arg(watched->objectName(),
                                                      QLatin1String(watched->metaObject()->className()));
        return false;
    }
};

class WindowReturn : public ProgramTest, public ::testing::WithParamInterface<ReturnRow> {
protected:
    WindowReturn() : ProgramTest(GetParam().edition()) {}
};

TEST_P(WindowReturn, LeavingTheCalculatorGivesBackTheWindowTheUserWasIn)
{
    const ReturnRow& r = GetParam();
    start_to_welcome();
    main()->MSComm1.setPortOpen(true);
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    platform::Form* window = shell::show_child(QLatin1String(r.window), 0, 0, r.height, r.width);
    ASSERT_NE(window, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    main()->workspace()->setActiveSubWindow(frame);
    auto* control = window->findChild<QWidget*>(QLatin1String(r.control));
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);

    harness::press_key(Qt::Key_T, Qt::AltModifier);
    harness::press_key(Qt::Key_Return);
    platform::Form* calculator = form(QStringLiteral("Form9"));
    ASSERT_NE(calculator, nullptr);
    ASSERT_EQ(static_cast<QWidget*>(main()->workspace()->activeSubWindow()), calculator->parentWidget());
    ASSERT_TRUE(harness::tab_to(static_cast<shell::AddressCalculator*>(calculator)->Command1[1]));
    TabFocusSpy handed_on;
    harness::press_key(Qt::Key_Space);
    settle();

    ASSERT_EQ(form(QStringLiteral("Form9")), nullptr);
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), control);
    // The closing window handed its focus on to nothing as Tab does (a
    // window system then gives the next window the focus on its first
    // control instead of where the user left it).
    EXPECT_TRUE(handed_on.taken_by.isEmpty()) << handed_on.taken_by.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowReturn,
    ::testing::Values(ReturnRow{"Form16", harness::termbench_edition, "Form16", 8205, 11820, "Text1(2)"},
                      ReturnRow{"Form8", harness::termbench_edition, "Form8", 8280, 11820, "Text1(2)"},
                      ReturnRow{"ClassicForm8", classic_edition, "Form8", 8280, 11820, "Text1(2)"}),
    harness::row_name);
