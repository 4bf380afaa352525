// The classic work-mode dialogs: four ports, the rate list, a cancel that
// leaves the port open, and sizable windows of their own.
#include "classic_fixture.h"
#include "harness/case_names.h"
#include "legacy_connect/tq52_dialog.h"
#include "legacy_connect/tq53_dialog.h"
#include "shell/windows.h"
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One row for both dialogs: the texts put into the port and rate boxes, and the port number and
// MSComm1 settings string that confirming should leave behind.
struct PortCase {
    const char* name;
    QString port_text;
    QString rate_text;
    int port;
    QString settings;
};
// Google Test calls PrintTo when it prints a parameter in a failure message; printing only the
// row's name keeps the QString fields out of that output.
void PrintTo(const PortCase& c, std::ostream* os) { *os << c.name; }

// The rows also show that port and rate are applied separately. "Com5KeepsThePort" still gets port
// 1 from COM1, the box's first entry, yet its 2400 rate is applied. "UnlistedRateKeepsTheSettings"
// gets port 2 but keeps 9600,n,8,1.
const PortCase port_cases[] = {
    {"Com1", QStringLiteral("COM1"), QStringLiteral("9600bps"), 1, QStringLiteral("9600,n,8,1")},
    {"Com2At1200", QStringLiteral("COM2"), QStringLiteral("1200bps"), 2, QStringLiteral("1200,n,8,1")},
    {"Com3At19200", QStringLiteral("COM3"), QStringLiteral("19200bps"), 3, QStringLiteral("19200,n,8,1")},
    {"Com4At57600", QStringLiteral("COM4"), QStringLiteral("57600bps"), 4, QStringLiteral("57600,n,8,1")},
    // Texts outside the lists leave port and settings as they were.
    {"Com5KeepsThePort", QStringLiteral("COM5"), QStringLiteral("2400bps"), 1, QStringLiteral("2400,n,8,1")},
    {"Com8KeepsThePort", QStringLiteral("COM8"), QStringLiteral("4800bps"), 1, QStringLiteral("4800,n,8,1")},
    {"UnlistedRateKeepsTheSettings", QStringLiteral("COM2"), QStringLiteral("115200bps"), 2,
     QStringLiteral("9600,n,8,1")},
};

} // namespace

class ClassicDialogs : public ClassicTest {
protected:
    // The older TQ52 is plugged in but stays silent, so each test sees what the dialog itself does
    // to the port, with no module reply acting on it.
    void SetUp() override
    {
        plug_older_tq52().answering = false;
        start_to_welcome();
    }
    // Loads the window by its name and casts it to the class the caller expects; callers pass the
    // name that belongs to that class.
    template <class D> D* open(const QString& name)
    {
        auto* d = qobject_cast<D*>(shell::load_window(name));
        d->show();
        return d;
    }
};

// Form5 and Form4 are checked through their shared PortListsDialog base, one after the other; each
// is unloaded at the end of its pass.
TEST_F(ClassicDialogs, BothListFourPortsInSizableWindowsWithoutControlBox)
{
    for (const QString& name : {QStringLiteral("Form5"), QStringLiteral("Form4")}) {
        auto* d = open<shell::PortListsDialog>(name);
        ASSERT_NE(d, nullptr) << name.toStdString();
        QStringList ports;
        for (int i = 0; i < d->Combo1->count(); ++i)
            ports << d->Combo1->itemText(i);
        EXPECT_EQ(ports, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                      QStringLiteral("COM4")}));
        EXPECT_EQ(d->Combo1->currentText(), QStringLiteral("COM1"));
        // The box must be editable so that port texts outside the list, such as the COM5 and COM8
        // rows, can be typed.
        EXPECT_TRUE(d->Combo1->isEditable());
        EXPECT_EQ(d->Combo2->count(), 8);
        EXPECT_EQ(d->windowType(), Qt::Window);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        // A minimum size that differs from the maximum size is how this test checks that the
        // window can be resized.
        EXPECT_NE(d->minimumSize(), d->maximumSize());
        d->unload();
    }
}

class ClassicPortMapping : public ClassicDialogs, public ::testing::WithParamInterface<PortCase> {};

TEST_P(ClassicPortMapping, Tq52DialogOpensThePortOfItsLists)
{
    const PortCase& c = GetParam();
    auto* d = open<legacy_connect::Tq52Dialog>(QStringLiteral("Form5"));
    d->Combo1->setCurrentText(c.port_text);
    d->Combo2->setCurrentText(c.rate_text);
    // Command1[0] is the confirm button.
    click(d->Command1[0]);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(line.open_port(), c.port);
    EXPECT_EQ(main()->MSComm1.Settings(), c.settings);
}

TEST_P(ClassicPortMapping, Tq53DialogOpensThePortOfItsLists)
{
    const PortCase& c = GetParam();
    auto* d = open<legacy_connect::Tq53Dialog>(QStringLiteral("Form4"));
    // Option3 is chosen before confirming; it is what leaves receive mode 3 behind.
    click(d->Option3);
    d->Combo1->setCurrentText(c.port_text);
    d->Combo2->setCurrentText(c.rate_text);
    click(d->Command1);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(line.open_port(), c.port);
    EXPECT_EQ(main()->MSComm1.Settings(), c.settings);
    EXPECT_EQ(shell::shared.receive_mode, 3);
}

INSTANTIATE_TEST_SUITE_P(Lists, ClassicPortMapping, ::testing::ValuesIn(port_cases), harness::row_name);

// Form5's cancel after a handshake that gave it back: ClassicHandshake.
TEST_F(ClassicDialogs, Tq53CancelLeavesAnOpenPortOpen)
{
    auto* first = open<legacy_connect::Tq53Dialog>(QStringLiteral("Form4"));
    click(first->Option2);
    first->Combo1->setCurrentText(QStringLiteral("COM2"));
    click(first->Command1);
    ASSERT_TRUE(line.is_open());
    // Panel 1 is saved here so the cancel below can be shown to leave it unchanged.
    const QString port_panel = panel(1);

    auto* again = open<legacy_connect::Tq53Dialog>(QStringLiteral("Form4"));
    // Command2 is the cancel button. It unloads the dialog, but COM2, opened by the first dialog,
    // stays open on port 2.
    click(again->Command2);
    EXPECT_EQ(form("Form4"), nullptr);
    EXPECT_TRUE(line.is_open());
    EXPECT_EQ(line.open_port(), 2);
    EXPECT_EQ(panel(1), port_panel);
}
