// The module is pulled out under the TQ52's settings window: once the real
// port-error box is answered, the identity-address write says in one box that
// the port is closed and opens no wait window.
#include "production_fixture.h"
#include "texts.h"
#include "tq52/tq52_settings_window.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace production;

namespace {

tq52::Tq52SettingsWindow* settings_window()
{
    return platform::findForm<tq52::Tq52SettingsWindow>(QStringLiteral("Form1"));
}

// Label1's texts in the map's order; taken before the write and again at the end, they show that
// the failed write changed no shown value.
QStringList values(const tq52::Tq52SettingsWindow* f)
{
    QStringList out;
    for (const auto& [index, label] : f->Label1)
        out << label->text();
    return out;
}

} // namespace

TEST_F(ProductionTest, IdentityWriteOnAPortClosedByAHangUpSaysSoWithoutTheWaitWindow)
{
    // The module starts in its setting mode, so the connect ends in the settings window.
    start_module({QStringLiteral("--setting-mode")});
    start_program();
    script_connect(&legacy_connect::Tq52Dialog::Option1);
    script_answer(works);
    // The hang-up waits until the settings window shows with no box or modal window over it, so it
    // strikes an idle, open port.
    driver.then(
        QStringLiteral("the settings window"),
        [] { return settings_window() && settings_window()->isVisible() && !QApplication::activeModalWidget(); },
        [this] { command(QStringLiteral("hangup")); });
    script_answer(port_error_title);
    QStringList before;
    // This step waits for the port-error box to be answered and the port to be closed, so the
    // write meets a closed port.
    driver.then(
        QStringLiteral("the identity write after the box"),
        [this] { return !QApplication::activeModalWidget() && !main()->MSComm1.PortOpen(); },
        [&before] {
            tq52::Tq52SettingsWindow* f = settings_window();
            f->Text2->setText(QStringLiteral("1"));
            f->Text3->setText(QStringLiteral("2F"));
            // The snapshot comes after the two fields are filled, so what it holds includes them.
            before = values(f);
            f->Command1.at(family_common::SettingsControls::identity_button)->click();
        });
    script_answer(port_closed);
    ASSERT_TRUE(wait_until([&] { return driver.finished() && !QApplication::activeModalWidget(); }))
        << driver.waiting_for().toStdString();

    EXPECT_FALSE(main()->MSComm1.PortOpen());
    EXPECT_EQ(watcher.boxes_titled(port_error_title), 1);
    EXPECT_EQ(watcher.boxes_saying(port_closed), 1);
    EXPECT_EQ(watcher.boxes().back().title, QStringLiteral("错误提示"));
    EXPECT_EQ(watcher.boxes().back().text, port_closed);
    // Form10, the wait window, was never shown and does not exist now.
    EXPECT_FALSE(watcher.windows_shown().contains(QStringLiteral("Form10")));
    EXPECT_EQ(form(QStringLiteral("Form10")), nullptr);
    tq52::Tq52SettingsWindow* f = settings_window();
    ASSERT_NE(f, nullptr);
    // Nothing shown changed, and the identity button stays enabled for another try.
    EXPECT_EQ(values(f), before);
    EXPECT_TRUE(f->Command1.at(family_common::SettingsControls::identity_button)->isEnabled());
}
