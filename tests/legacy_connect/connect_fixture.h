#pragma once
// The program at its welcome page with a simulated TQ52 on the line, and the
// TQ52 work-mode dialog opened beside it.
#include "harness/program.h"
#include "legacy_connect/tq52_dialog.h"
#include "shell/windows.h"
#include "modsim/tq52.h"
#include "platform/geometry.h"
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

class ConnectTest : public harness::ProgramTest {
protected:
    explicit ConnectTest(harness::Edition edition = harness::termbench_edition())
        : harness::ProgramTest(std::move(edition))
    {}

    void SetUp() override
    {
        module = &line.plug<modsim::Tq52>();
        start_to_welcome();
    }

    // The edition's dialog, opened without its modal show so that the test
    // can drive the handshake step by step.
    legacy_connect::Tq52Dialog* open_tq52_dialog()
    {
        dialog = qobject_cast<legacy_connect::Tq52Dialog*>(shell::load_window(QStringLiteral("Form5")));
        dialog->show();
        return dialog;
    }
    // Chooses the task and presses 确认; the notice is answered OK. Returns
    // the time of the click.
    qint64 confirm(QRadioButton* legacy_connect::Tq52Dialog::*task = &legacy_connect::Tq52Dialog::Option2)
    {
        if (!dialog)
            open_tq52_dialog();
        (dialog->*task)->setChecked(true);
        const qint64 t = now();
        click(dialog->Command1[0]);
        return t;
    }
    bool tq52_dialog_usable() const
    {
        return dialog && dialog->Command1[0]->isEnabled() && dialog->Command1[1]->isEnabled() &&
               dialog->Frame1->isEnabled();
    }
    qint64 time_of(const QByteArray& hex, qint64 from = 0) const
    {
        for (const harness::Frame& f : line.writes())
            if (f.time >= from && f.bytes.toHex(' ').toUpper() == hex)
                return f.time;
        return -1;
    }
    bool modal_shown(const QString& name) const
    {
        for (const QString& n : dialogs.modals_shown)
            if (n == name)
                return true;
        return false;
    }

    // Form8 as the handshake leaves it: its caption, 11820 by 8280 twips at
    // the workspace's top left, its receive mode set; the dialog gone, DTR low
    // and the port open.
    void expect_comm_window_opened(const QString& caption, qint16 receive_mode)
    {
        auto* w = form("Form8");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->frameWidget()->size(), QSize(platform::twips(11820), platform::twips(8280)));
        EXPECT_EQ(w->frameWidget()->pos(), QPoint(0, 0));
        EXPECT_EQ(shell::shared.receive_mode, receive_mode);
        EXPECT_EQ(dialog, nullptr);
        EXPECT_FALSE(line.dtr());
        EXPECT_TRUE(line.is_open());
    }

    static inline const QString works = QStringLiteral("您的模块可以正常工作了");
    static inline const QString question =
        QStringLiteral("模块和计算机通信失败，请检查串口号、波特率。您需要系统自动检测波特率吗？");

    modsim::Tq52* module = nullptr;
    QPointer<legacy_connect::Tq52Dialog> dialog;
};
