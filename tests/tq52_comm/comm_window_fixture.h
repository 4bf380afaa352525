#pragma once
// The communication window opened as the connect handshake opens it: the
// port open, the work mode's receive mode set, the window shown at its place.
#include "harness/program.h"
#include "modsim/tq52.h"
#include "shell/receive_mode.h"
#include "shell/windows.h"
#include "tq52/tq52_comm_window.h"
#include <QPushButton>
#include <QTest>

class Tq52CommWindowTest : public harness::ProgramTest {
protected:
    enum Mode : qint16 { passive = 4, format = 5, transparent = 6 };

    // Opens the window with a TQ52 at the far end in the given length form.
    tq52::Tq52CommWindow* open_tq52_comm_window(qint16 mode, bool one_byte)
    {
        start_to_welcome();
        module = &line.plug<modsim::Tq52>();
        use_length_form(one_byte);
        main()->MSComm1.setPortOpen(true);
        shell::set_receive_mode(mode);
        shell::show_child(QStringLiteral("Form8"), 0, 0, 8280, 11820);
        f8 = form<tq52::Tq52CommWindow>(QStringLiteral("Form8"));
        return f8;
    }

    // The module's version gives its length form; the connect handshake
    // would have read it.
    void use_length_form(bool one_byte)
    {
        module->version = one_byte ? "TQ52-V1H001" : "TQ52-V1I001";
        shell::shared.short_length_frames = one_byte;
    }
    void type(QWidget* w, const QString& keys) { QTest::keyClicks(w, keys); }
    void set_send(const QString& text) { f8->send_area()->setPlainText(text); }
    void press(int button) { click(f8->Command1[size_t(button)]); }
    QString source() const { return f8->area(0)->toPlainText(); }
    QString received() const { return f8->area(1)->toPlainText(); }
    QString sender() const { return f8->box(4)->text(); }
    QString state_panel() const { return panel(2); }
    QByteArray last_write() const { return line.writes().empty() ? QByteArray() : line.writes().back().bytes; }
    // Hex digits typed as a send area's text: "AABB" becomes "AA:BB:".
    static QString hex_text(const QByteArray& bytes)
    {
        QString t;
        for (char c : bytes)
            t += QString::asprintf("%02X:", quint8(c));
        return t;
    }
    // Bytes arriving at the PC one at a time, each delivered on its own.
    void trickle(const QByteArray& bytes) { line.trickle(bytes); }

    modsim::Tq52* module = nullptr;
    tq52::Tq52CommWindow* f8 = nullptr;
};
