// A window that is already open, shown again by the dialog that opens it,
// comes to the front as the active window with the focus where the user left
// it, and keeps its state: it is not loaded again, and Form2 stays on the tab
// it was opened on. Each row opens its window through its dialog from the
// welcome page, as the user does, walks once round it by Tab, then brings the
// welcome page forward and goes through the dialog again; each dialog is the
// active window while it is up.
#include "classic/classic_fixture.h"
#include "harness/case_names.h"
#include "harness/keys.h"
#include "harness/program.h"
#include "legacy_connect/tq52_dialog.h"
#include "legacy_connect/tq53_dialog.h"
#include "modsim/preamble_module.h"
#include "modsim/tq52.h"
#include "modsim/tq53.h"
#include "modsim/tq54.h"
#include "preamble_connect/preamble_mode_dialog.h"
#include "shell/welcome_page.h"
#include "tq53/tq53_test_window.h"
#include "tq54/tq54_dialog.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace harness;

class WindowShownAgain;

struct ShownAgainRow {
    const char* name;
    harness::Edition (*edition)();
    const char* window;
    // Plugs the module that the window's dialog needs.
    void (WindowShownAgain::*plug)();
    // Goes through the dialog from the welcome page, the first time and again.
    void (WindowShownAgain::*first)();
    void (WindowShownAgain::*again)();
};
void PrintTo(const ShownAgainRow& r, std::ostream* os) { *os << r.name; }

class WindowShownAgain : public ProgramTest, public ::testing::WithParamInterface<ShownAgainRow> {
public:
    WindowShownAgain() : ProgramTest(GetParam().edition()) {}

    void plug_tq52() { line.plug<modsim::Tq52>(); }
    void plug_older_tq52() { line.plug<modsim::Tq52>().version = modsim::Tq52::older_version; }
    void plug_tq53() { line.plug<modsim::Tq53>(); }
    void plug_tq54() { line.plug<modsim::Tq54>(); }
    void plug_power_saving(quint8 net_mode, quint8 logged_on, quint8 link_mode)
    {
        auto& m = net_mode == 1 ? static_cast<modsim::PreambleModule&>(line.plug<modsim::Tq52e>())
                                : static_cast<modsim::PreambleModule&>(line.plug<modsim::Tq31e>());
        m.net_mode = net_mode;
        m.logged_on = logged_on;
        m.link_mode = link_mode;
    }
    void plug_tq52e_setting() { plug_power_saving(1, 1, 0x00); }
    void plug_tq52e_communicating() { plug_power_saving(1, 1, 0x80); }
    void plug_tq31e_not_initialised() { plug_power_saving(2, 0, 0x80); }
    void plug_tq31e() { plug_power_saving(2, 1, 0x80); }

    // TQ52: the task chosen, 确认, the handshake.
    void through_form5(QRadioButton* legacy_connect::Tq52Dialog::*task)
    {
        dialogs.on_modal(QStringLiteral("Form5"), [task](platform::Form* f) {
            make_active(f);
            auto* d = static_cast<legacy_connect::Tq52Dialog*>(f);
            (d->*task)->setChecked(true);
            click(d->Command1[0]);
        });
        open_from_welcome_page(&shell::WelcomePage::Label1);
    }
    void form5_communication() { through_form5(&legacy_connect::Tq52Dialog::Option2); }
    void form5_other_parameters() { through_form5(&legacy_connect::Tq52Dialog::Option3); }

    // TQ53: the task chosen, 确定.
    void through_form4(QRadioButton* legacy_connect::Tq53Dialog::*task)
    {
        dialogs.on_modal(QStringLiteral("Form4"), [task](platform::Form* f) {
            make_active(f);
            auto* d = static_cast<legacy_connect::Tq53Dialog*>(f);
            click(d->*task);
            click(d->Command1);
        });
        open_from_welcome_page(&shell::WelcomePage::Label2);
    }
    void form4_client_settings() { through_form4(&legacy_connect::Tq53Dialog::Option2); }
    void form4_server_test() { through_form4(&legacy_connect::Tq53Dialog::Option1); }

    // TQ54: 确定.
    void through_form13()
    {
        dialogs.on_modal(QStringLiteral("Form13"), [](platform::Form* f) {
            make_active(f);
            click(static_cast<tq54::Tq54Dialog*>(f)->Command1);
        });
        open_from_welcome_page(&shell::WelcomePage::Label4);
    }

    // TQ52E and TQ31E: 连接, the handshake, the task chosen, 进入.
    void through_form14(int task)
    {
        dialogs.on_modal(QStringLiteral("Form14"), [this, task](platform::Form* f) {
            make_active(f);
            auto* d = static_cast<preamble_connect::PreambleModeDialog*>(f);
            click(d->Command1[preamble_connect::PreambleModeDialog::connect_button]);
            advance(6000);
            d->options()[size_t(task - 1)]->setChecked(true);
            click(d->Command1[preamble_connect::PreambleModeDialog::enter_button]);
        });
        open_from_welcome_page(&shell::WelcomePage::Label6);
    }
    void form14_identity() { through_form14(1); }
    void form14_communication() { through_form14(2); }
    void form14_sms_parameters() { through_form14(4); }
    void form14_sms_terminal() { through_form14(5); }

protected:
    // As a desktop does: the window that shows is the active one, and the
    // main window is again once the dialog has gone.
    static void make_active(QWidget* w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }

    void open_from_welcome_page(shell::ModelLabel* shell::WelcomePage::*label)
    {
        QTest::mouseClick(form<shell::WelcomePage>(QStringLiteral("Form3"))->*label, Qt::LeftButton);
        settle();
        make_active(main());
    }

    // The module plugged, the program started and the row's window opened
    // from its dialog with the main window active.
    platform::Form* open_the_first_time()
    {
        const ShownAgainRow& r = GetParam();
        (this->*r.plug)();
        start_to_welcome();
        make_active(main());
        (this->*r.first)();
        return form(QLatin1String(r.window));
    }

    static QMdiSubWindow* frame_of(const platform::Form* f)
    {
        return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
    }
};

TEST_P(WindowShownAgain, ComesToTheFrontActiveWithTheFocusInIt)
{
    const ShownAgainRow& r = GetParam();
    platform::Form* window = open_the_first_time();
    ASSERT_NE(window, nullptr) << "the first time";
    QMdiSubWindow* frame = frame_of(window);
    ASSERT_NE(frame, nullptr);
    auto* tq53 = qobject_cast<tq53::Tq53TestWindow*>(window);
    const int tab = tq53 ? tq53->SSTab1->currentIndex() : -1;
    QWidget* left = QApplication::focusWidget();
    ASSERT_TRUE(left && frame->isAncestorOf(left)) << "the focus on " << harness::widget_text(left);
    // The user walks once round the window by Tab.
    harness::press_key(Qt::Key_Tab);
    for (int i = 0; i < 200 && QApplication::focusWidget() != left; ++i)
        harness::press_key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), left);

    QMdiSubWindow* welcome = frame_of(form(QStringLiteral("Form3")));
    main()->workspace()->setActiveSubWindow(welcome);
    settle();
    ASSERT_EQ(main()->workspace()->activeSubWindow(), welcome);
    ASSERT_EQ(main()->workspace()->subWindowList(QMdiArea::StackingOrder).last(), welcome);

    (this->*r.again)();
    EXPECT_EQ(form(QLatin1String(r.window)), window) << "loaded again";
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    EXPECT_EQ(main()->workspace()->subWindowList(QMdiArea::StackingOrder).last(), frame);
    EXPECT_EQ(QApplication::focusWidget(), left);
    if (tq53) {
        EXPECT_EQ(tq53->SSTab1->currentIndex(), tab);
    }
}

// A window the user has minimised comes back normal, at its place and size.
TEST_P(WindowShownAgain, AMinimisedWindowShowsNormalAgain)
{
    const ShownAgainRow& r = GetParam();
    QMdiSubWindow* frame = frame_of(open_the_first_time());
    ASSERT_NE(frame, nullptr);
    const QRect place = frame->geometry();
    frame->showMinimized();
    settle();
    ASSERT_TRUE(frame->isMinimized());

    (this->*r.again)();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(frame->geometry(), place);
    EXPECT_EQ(main()->workspace()->activeSubWindow(), frame);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && focus != frame && frame->isAncestorOf(focus))
        << "the focus on " << harness::widget_text(focus);
}

using W = WindowShownAgain;

INSTANTIATE_TEST_SUITE_P(
    Dialogs, WindowShownAgain,
    ::testing::Values(ShownAgainRow{"Form13ShowsForm12", harness::termbench_edition, "Form12", &W::plug_tq54,
                                    &W::through_form13, &W::through_form13},
                      ShownAgainRow{"Form4ServerTestShowsForm2", harness::termbench_edition, "Form2", &W::plug_tq53,
                                    &W::form4_client_settings, &W::form4_server_test},
                      ShownAgainRow{"Form14ShowsForm15", harness::termbench_edition, "Form15", &W::plug_tq52e_setting,
                                    &W::form14_identity, &W::form14_identity},
                      ShownAgainRow{"Form14ShowsForm16", harness::termbench_edition, "Form16",
                                    &W::plug_tq52e_communicating, &W::form14_communication, &W::form14_communication},
                      ShownAgainRow{"Form14ShowsForm17", harness::termbench_edition, "Form17",
                                    &W::plug_tq31e_not_initialised, &W::form14_sms_parameters,
                                    &W::form14_sms_parameters},
                      ShownAgainRow{"Form14ShowsTQ31E", harness::termbench_edition, "TQ31E", &W::plug_tq31e,
                                    &W::form14_sms_terminal, &W::form14_sms_terminal},
                      ShownAgainRow{"HandshakeShowsForm8", harness::termbench_edition, "Form8", &W::plug_tq52,
                                    &W::form5_communication, &W::form5_communication},
                      ShownAgainRow{"HandshakeShowsForm1", harness::termbench_edition, "Form1", &W::plug_tq52,
                                    &W::form5_other_parameters, &W::form5_other_parameters},
                      ShownAgainRow{"ClassicHandshakeShowsForm8", classic_edition, "Form8", &W::plug_older_tq52,
                                    &W::form5_communication, &W::form5_communication},
                      ShownAgainRow{"ClassicHandshakeShowsForm1", classic_edition, "Form1", &W::plug_older_tq52,
                                    &W::form5_other_parameters, &W::form5_other_parameters},
                      ShownAgainRow{"ClassicForm4ServerTestShowsForm2", classic_edition, "Form2", &W::plug_tq53,
                                    &W::form4_client_settings, &W::form4_server_test}),
    harness::row_name);
