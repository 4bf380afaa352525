// A window opened from the keyboard shows the focus mark on its focused
// control from the start, so that the user sees what a Space would choose:
// the work-mode dialogs, which the welcome page's model labels open with Enter
// or Space after Tab, and the address calculator, a child window of the
// workspace, which the tool menu opens with Alt+T and Enter. One opened by the
// mouse shows none until the next key, also when a key came before the click.
#include "edition_test.h"
#include "harness/focus_mark.h"
#include "harness/keys.h"
#include "shell/welcome_page.h"
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <functional>

namespace {

using Opener = std::function<void(shell::MainWindow*)>;

struct OpeningRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    // Whether it opens modal (a work-mode dialog) or in the workspace.
    bool modal;
    Opener by_keys;
    Opener by_mouse;
};
void PrintTo(const OpeningRow& r, std::ostream* os) { *os << r.name; }

shell::ModelLabel* model_label(shell::ModelLabel* shell::WelcomePage::*label)
{
    return platform::findForm<shell::WelcomePage>(QStringLiteral("Form3"))->*label;
}

// Tab to the welcome page's model label, then the key.
Opener label_by_key(shell::ModelLabel* shell::WelcomePage::*label, Qt::Key key)
{
    return [label, key](shell::MainWindow*) {
        ASSERT_TRUE(harness::tab_to(model_label(label)));
        harness::press_key(key);
    };
}

Opener label_by_click(shell::ModelLabel* shell::WelcomePage::*label)
{
    return [label](shell::MainWindow*) { QTest::mouseClick(model_label(label), Qt::LeftButton); };
}

void calculator_by_keys(shell::MainWindow*)
{
    harness::press_key(Qt::Key_T, Qt::AltModifier);
    harness::press_key(Qt::Key_Return);
}

void calculator_by_mouse(shell::MainWindow* main)
{
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(main->tool->menuAction()).center());
    QTest::mouseClick(main->tool, Qt::LeftButton, {}, main->tool->actionGeometry(main->calc_address).center());
}

} // namespace

class FocusMarkOpening : public harness::ProgramTest, public ::testing::WithParamInterface<OpeningRow> {
protected:
    FocusMarkOpening() : harness::ProgramTest(GetParam().edition()) {}

    void SetUp() override
    {
        start_to_welcome();
        QApplication::setActiveWindow(main());
    }

    // Opens the row's window the given way; once it is open and active, as a
    // desktop makes it, runs check on the control that has the focus, then
    // closes the window.
    void open_and_look(const Opener& open, const std::function<void(QWidget* focused)>& check)
    {
        const QString name = QString::fromUtf8(GetParam().window);
        bool looked = false;
        const auto look = [&](platform::Form* f) {
            QApplication::setActiveWindow(f->window());
            QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused && f->isAncestorOf(focused)) << harness::widget_text(focused);
            if (focused && f->isAncestorOf(focused))
                check(focused);
            looked = true;
            f->unload();
        };
        if (GetParam().modal)
            dialogs.on_modal(name, look);
        open(main());
        if (!GetParam().modal) {
            platform::Form* f = form(name);
            ASSERT_NE(f, nullptr) << name.toStdString() << " not opened";
            look(f);
        }
        EXPECT_TRUE(looked) << name.toStdString() << " not opened";
    }
};

TEST_P(FocusMarkOpening, OpenedByKeysShowsTheMarkOnItsFocusAtOnce)
{
    open_and_look(GetParam().by_keys, [](QWidget* focused) { EXPECT_TRUE(harness::shows_mark(focused)); });
}

TEST_P(FocusMarkOpening, OpenedByMouseShowsNoMarkUntilTheFirstKey)
{
    open_and_look(GetParam().by_mouse, [](QWidget* focused) {
        EXPECT_FALSE(harness::shows_mark(focused));
        harness::press_key(Qt::Key_Tab);
        EXPECT_TRUE(harness::shows_mark(QApplication::focusWidget()));
    });
}

TEST_P(FocusMarkOpening, OpenedByMouseAfterAKeyShowsNoMarkAtOnce)
{
    // First a key that the welcome page leaves unused, so that the focus
    // stays where it is: a Tab would move it, and Qt then marks the main
    // window, and with it the workspace's child windows, however they open.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    harness::press_key(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    open_and_look(GetParam().by_mouse, [](QWidget* focused) { EXPECT_FALSE(harness::shows_mark(focused)); });
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusMarkOpening,
                         ::testing::Values(OpeningRow{"Form4", harness::termbench_edition, "Form4", true,
                                                      label_by_key(&shell::WelcomePage::Label2, Qt::Key_Return),
                                                      label_by_click(&shell::WelcomePage::Label2)},
                                           OpeningRow{"Form13", harness::termbench_edition, "Form13", true,
                                                      label_by_key(&shell::WelcomePage::Label4, Qt::Key_Space),
                                                      label_by_click(&shell::WelcomePage::Label4)},
                                           OpeningRow{"Form14", harness::termbench_edition, "Form14", true,
                                                      label_by_key(&shell::WelcomePage::Label6, Qt::Key_Return),
                                                      label_by_click(&shell::WelcomePage::Label6)},
                                           OpeningRow{"Form5", harness::termbench_edition, "Form5", true,
                                                      label_by_key(&shell::WelcomePage::Label1, Qt::Key_Space),
                                                      label_by_click(&shell::WelcomePage::Label1)},
                                           OpeningRow{"ClassicForm5", classic_edition, "Form5", true,
                                                      label_by_key(&shell::WelcomePage::Label1, Qt::Key_Return),
                                                      label_by_click(&shell::WelcomePage::Label1)},
                                           OpeningRow{"Form9", harness::termbench_edition, "Form9", false,
                                                      calculator_by_keys, calculator_by_mouse}),
                         harness::row_name);
