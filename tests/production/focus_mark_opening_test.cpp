// Windows opened from the keyboard show the focus mark at once on Qt's own
// windows too: the TQ52 dialog, which Enter on its model label opens modal,
// and the notice, a real message box, which Enter on the dialog's 确认 opens
// over it. Opened by the mouse, neither shows a mark.
#include "production_fixture.h"
#include "texts.h"
#include "harness/case_names.h"
#include "harness/focus_mark.h"
#include "harness/keys.h"
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace production;

namespace {

struct Way {
    const char* name;
    bool keys;
};
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

const QString notice = QStringLiteral("请确认您的模块信号指示灯");

legacy_connect::Tq52Dialog* tq52_dialog()
{
    return platform::findForm<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
}

// By keys: Tab to the control, then Enter; by mouse: a click on it.
void use(QWidget* control, bool keys)
{
    if (!keys) {
        QTest::mouseClick(control, Qt::LeftButton);
        return;
    }
    ASSERT_TRUE(harness::tab_to(control));
    harness::press_key(Qt::Key_Return);
}

} // namespace

class FocusMarkOpening : public ProductionTest, public ::testing::WithParamInterface<Way> {};

TEST_P(FocusMarkOpening, DialogAndBoxShowTheMarkAtOnceWhenOpenedByKeys)
{
    start_module();
    start_program();
    const bool keys = GetParam().keys;
    ::testing::AssertionResult dialog_mark = ::testing::AssertionFailure() << "Form5 not seen";
    ::testing::AssertionResult box_mark = ::testing::AssertionFailure() << "the notice not seen";
    driver.then(
        QStringLiteral("the welcome page, active"),
        [this] { return form(QStringLiteral("Form3")) && main()->isActiveWindow(); },
        [keys] { use(form<shell::WelcomePage>(QStringLiteral("Form3"))->Label1, keys); });
    driver.then(
        QStringLiteral("the TQ52 dialog, active"), [] { return tq52_dialog() && tq52_dialog()->isActiveWindow(); },
        [keys, &dialog_mark] {
            dialog_mark = harness::shows_mark(QApplication::focusWidget());
            use(tq52_dialog()->Command1[0], keys);
        });
    driver.then(
        QStringLiteral("the notice, active"), [] { return open_box(notice) && open_box(notice)->isActiveWindow(); },
        [&box_mark] {
            box_mark = harness::shows_mark(QApplication::focusWidget());
            press(open_box(notice), QMessageBox::Ok);
        });
    script_answer(works);
    ASSERT_TRUE(wait_until([&] {
        return driver.finished() && form(QStringLiteral("Form8")) && !QApplication::activeModalWidget();
    })) << driver.waiting_for().toStdString();
    if (keys) {
        EXPECT_TRUE(dialog_mark);
        EXPECT_TRUE(box_mark);
    } else {
        EXPECT_FALSE(dialog_mark);
        EXPECT_FALSE(box_mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusMarkOpening, ::testing::Values(Way{"Keys", true}, Way{"Mouse", false}),
                         harness::row_name);
