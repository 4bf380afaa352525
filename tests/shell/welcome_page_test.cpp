/*
 * Tests the welcome page that the fixture starts the program to. Its four model labels show a tip
 * under the mouse and open their dialog on a click. They take the focus in Tab order, draw it, and
 * open their dialog with Return, keypad Enter or Space. Loading leaves the serial port closed with
 * DTR enabled, and the page paints bands that darken towards blue down the page.
 */
#include "model_label_check.h"
#include "harness/program.h"
#include "shell/welcome_page.h"
#include "shell/windows.h"
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace harness;

class Welcome : public ProgramTest {
protected:
    void SetUp() override
    {
        start_to_welcome();
        // The page is looked up by the form name Form3; the assertion ends the test before any
        // test body touches a null page.
        page = form<shell::WelcomePage>("Form3");
        ASSERT_NE(page, nullptr);
    }
    shell::WelcomePage* page = nullptr;
};

TEST_F(Welcome, ModelLabelsShowTipAndHandOnMouseOverAndOpenTheirDialog)
{
    struct Row {
        shell::ModelLabel* label;
        const char* text;
        const char* tip;
        const char* dialog;
    };
    const Row rows[] = {
        {page->Label1, "TQ52系列测试程序", "单击进入 TQ52 测试，用户不需要固定IP地址", "Form5"},
        {page->Label2, "TQ53系列测试程序", "单击进入 TQ53 测试，需要固定IP地址", "Form4"},
        {page->Label4, "TQ54系列测试程序", "单击进入 TQ54 测试，需要有固定域名或动态域名", "Form13"},
        {page->Label6, "TQ31E/TQ52E系列测试程序", "单击进入 有省电功能TQ31/TQ52 测试，用户不需要固定IP地址", "Form14"},
    };
    for (const Row& r : rows) {
        // No tip until the mouse is over the label.
        EXPECT_TRUE(r.label->toolTip().isEmpty());
        // The point lies inside the label, so the pointer is over it before the helper checks the
        // label's text and tip and that a click shows the named dialog.
        QTest::mouseMove(r.label, QPoint(5, 5));
        ASSERT_NO_FATAL_FAILURE(expect_model_label_opens_its_dialog(dialogs, r.label, r.text, r.tip, r.dialog));
    }
    // The list is not cleared between rows, so the four rows leave one recorded modal each.
    EXPECT_EQ(dialogs.modals_shown.size(), 4u);
}

// As buttons do: Tab moves the focus from label to label top to bottom and
// shows it; Enter, the keypad's Enter and Space open the label's dialog.
TEST_F(Welcome, ModelLabelsTakeTheFocusInTurnAndOpenWithEnterOrSpace)
{
    main()->activateWindow();
    QApplication::setActiveWindow(main());
    const std::pair<shell::ModelLabel*, const char*> labels[] = {
        {page->Label6, "Form14"}, {page->Label1, "Form5"}, {page->Label2, "Form4"}, {page->Label4, "Form13"}};
    for (auto [label, dialog] : labels) {
        const QString name = QString::fromUtf8(dialog);
        // Each dialog name is registered to build a plain platform::Form of that name, so a key
        // press can show it.
        shell::register_window(name, [name] { return new platform::Form(name); });
    }

    // Taken while Label1 lacks the focus, so the later comparison shows that the focus is drawn.
    const QImage unfocused = page->Label1->grab().toImage();
    page->Label6->setFocus(Qt::TabFocusReason);
    // From Label6, three Tabs reach Label1, Label2 and Label4 in turn; the two Backtabs then step
    // back from Label4 to Label1.
    for (size_t i = 1; i < std::size(labels); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), labels[i].first) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), page->Label1);
    EXPECT_NE(page->Label1->grab().toImage(), unfocused);

    const std::pair<Qt::Key, Qt::KeyboardModifiers> opening[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (auto [label, dialog] : labels) {
        for (auto [key, modifiers] : opening) {
            dialogs.modals_shown.clear();
            // The handler unloads each dialog as soon as it shows, and the list is cleared first,
            // so each key must record exactly one modal.
            dialogs.on_modal(QString::fromUtf8(dialog), [](platform::Form* f) { f->unload(); });
            QTest::keyClick(label, key, modifiers);
            ASSERT_EQ(dialogs.modals_shown.size(), 1u) << dialog << " " << key;
            EXPECT_EQ(dialogs.modals_shown.back(), QString::fromUtf8(dialog));
        }
    }
    // Other keys open nothing.
    dialogs.modals_shown.clear();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Down})
        QTest::keyClick(page->Label1, key);
    // Return with Ctrl held must open nothing, so the modifiers count as well as the key.
    QTest::keyClick(page->Label1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.modals_shown.empty());
}

TEST_F(Welcome, LoadRaisesDtrForTheFirstOpen)
{
    EXPECT_TRUE(main()->MSComm1.DTREnable());
    EXPECT_FALSE(main()->MSComm1.PortOpen());
}

TEST_F(Welcome, PaintedBandsGrowDarkerBlueDownwards)
{
    // Red and green drop by 2 per band, so band 79 gives 250 − 2 × 79 = 92.
    EXPECT_EQ(shell::WelcomePage::band_colour(0), QColor(250, 250, 255));
    EXPECT_EQ(shell::WelcomePage::band_colour(3), QColor(244, 244, 255));
    EXPECT_EQ(shell::WelcomePage::band_colour(79), QColor(92, 92, 184));
    EXPECT_EQ(shell::WelcomePage::band_height(552), 8); // 6.9 + 1 = 7.9
    EXPECT_EQ(shell::WelcomePage::band_height(120), 2); // 1.5 + 1 = 2.5, half to even
    EXPECT_EQ(shell::WelcomePage::band_height(280), 4); // 3.5 + 1 = 4.5, half to even

    const QImage shot = page->grab().toImage();
    // Near the top right the first band's colour shows; near the bottom a red below 200 shows that
    // darker bands were painted further down.
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 1), QColor(250, 250, 255));
    EXPECT_LT(shot.pixelColor(shot.width() - 2, shot.height() - 2).red(), 200);
}
