// Boxes and modal windows run nested event loops: the program's handlers run
// under them, may unload the window a box was opened over, and must still get
// the bytes that arrive meanwhile.
#include "production_fixture.h"
#include "texts.h"
#include "shell/shared.h"
#include <QApplication>
#include <QPointer>

using namespace production;

TEST_F(ProductionTest, WindowUnloadedUnderAnOpenBoxGoesOnceTheBoxIsAnswered)
{
    // The status answer comes after the watchdog's second: it arrives while
    // the question is open over the dialog, and opening the settings window
    // unloads that dialog.
    start_module({QStringLiteral("--reply-delay"), QStringLiteral("2000")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option3);
    QPointer<platform::Form> dialog;
    driver.then(
        QStringLiteral("the question over the active dialog"), [] { return open_box(no_answer_question) != nullptr; },
        [&] { dialog = form(QStringLiteral("Form5")); });
    script_answer(works);
    driver.then(
        QStringLiteral("the question, still open"), [] { return open_box(no_answer_question) != nullptr; },
        [&] {
            // Unloaded and hidden at once, deleted only once the loops are back.
            EXPECT_EQ(form(QStringLiteral("Form5")), nullptr);
            ASSERT_FALSE(dialog.isNull());
            EXPECT_FALSE(dialog->isVisible());
            press(open_box(no_answer_question), QMessageBox::No);
        });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && dialog.isNull(); })) << driver.waiting_for().toStdString();

    ASSERT_NE(form(QStringLiteral("Form1")), nullptr);
    EXPECT_TRUE(form(QStringLiteral("Form1"))->isVisible());
    EXPECT_EQ(shell::shared.receive_mode, 1);
    EXPECT_TRUE(main()->MSComm1.PortOpen());
    ASSERT_EQ(watcher.boxes().size(), 3u);
    for (const SeenBox& b : watcher.boxes())
        EXPECT_EQ(b.parent, main()) << b.text.toStdString();
}

TEST_F(ProductionTest, BytesReachAHandlerNestedUnderItsOwnBox)
{
    start_module();
    platform::CommPort port(serial);
    QByteArray received;
    QByteArray under_box;
    bool box_open = false;
    port.OnComm = [&] {
        if (port.CommEvent() != platform::comEvReceive)
            return;
        const QByteArray bytes = port.Input();
        received += bytes;
        if (box_open) {
            under_box += bytes;
            return;
        }
        box_open = true;
        platform::msgBox(QStringLiteral("第一批数据已到"));
        box_open = false;
    };
    port.setRThreshold(1);
    port.setInputLen(0);
    port.setPortOpen(true);
    command(QStringLiteral("send 01"));
    driver.then(
        QStringLiteral("the handler's box"), [] { return open_box(QStringLiteral("第一批数据已到")) != nullptr; },
        [this] { command(QStringLiteral("send 0203")); });
    driver.then(
        QStringLiteral("the bytes sent under the box, read beneath it"),
        [&] { return under_box == QByteArray::fromHex("0203"); },
        [] { press(open_box(QStringLiteral("第一批数据已到")), QMessageBox::Ok); });
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !box_open; })) << driver.waiting_for().toStdString();
    EXPECT_EQ(received, QByteArray::fromHex("010203"));
    port.setPortOpen(false);
}
