#pragma once
// The TQ54 test window opened as its work-mode dialog opens it: a TQ54 at the
// far end, the port open with DTR high, receive mode 13, the window shown.
#include "harness/program.h"
#include "modsim/tq54.h"
#include "tq54/tq54_dialog.h"
#include "tq54/tq54_test_window.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tq54WindowTest : public harness::ProgramTest {
protected:
    tq54::Tq54TestWindow* open_form12()
    {
        start_to_welcome();
        module = &line.plug<modsim::Tq54>();
        auto* dialog = new tq54::Tq54Dialog;
        dialog->show();
        click(dialog->Command1); // opens the port and the window, unloads the dialog
        f12 = form<tq54::Tq54TestWindow>(QStringLiteral("Form12"));
        line.clear_writes();
        return f12;
    }

    // The frames written, as upper-case hex.
    QStringList writes() const
    {
        QStringList w;
        for (const harness::Frame& f : line.writes())
            w << QString::fromLatin1(f.bytes.toHex().toUpper());
        return w;
    }
    // The write times, relative to t0.
    std::vector<qint64> write_times(qint64 t0) const
    {
        std::vector<qint64> t;
        for (const harness::Frame& f : line.writes())
            t.push_back(f.time - t0);
        return t;
    }
    QString received() const { return f12->Text3->toPlainText(); }
    QString domain() const { return f12->Text5->toPlainText(); }
    void inject_hex(const char* hex) { line.inject(QByteArray::fromHex(hex)); }

    modsim::Tq54* module = nullptr;
    tq54::Tq54TestWindow* f12 = nullptr;
};
