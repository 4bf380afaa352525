#pragma once
// The short-message terminal opened as the work-mode dialog opens it: a TQ31E
// on the line, the port open, the module's work mode and transmission as the
// connect handshake found them, the window shown at its place.
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "modsim/sms_terminal.h"
#include "shell/windows.h"
#include "tq31e/sms_terminal_window.h"
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

// Hex digits, spaces between them ignored.
inline QByteArray h(const char* hex) { return QByteArray::fromHex(hex); }

class TerminalTest : public harness::ProgramTest {
protected:
    using Window = tq31e::SmsTerminalWindow;
    enum Button : int { read = 0, status = 1, send = 2, reset = 3, quit = 4 };

    Window* open_terminal(bool active, bool format)
    {
        start_to_welcome();
        module = &line.plug<modsim::Tq31e>();
        module->work_mode = active ? 1 : 0;
        module->transmission = format ? 1 : 0;
        shell::shared.module_work_mode[0] = module->work_mode;
        shell::shared.module_transmission[0] = module->transmission;
        main()->MSComm1.setPortOpen(true);
        shell::show_child(QStringLiteral("TQ31E"), 0, 0, 8310, 12015);
        w = form<Window>(QStringLiteral("TQ31E"));
        return w;
    }

    void press(int button) { click(w->Command1[size_t(button)]); }
    void choose(QAction* manner) { manner->trigger(); }
    // 0 汉字, 1 英文, 2 十六进制.
    void choose_manner(int m) { choose(std::array{main()->chinese, main()->english, main()->sendhex}[size_t(m)]); }
    void set_send(const QString& text) { w->send_area()->setPlainText(text); }
    QString log() const { return w->area(Window::log_text)->toPlainText(); }
    QString received() const { return w->area(Window::receive_text)->toPlainText(); }
    QString sender() const { return w->box(Window::sender_box)->text(); }
    QByteArray last_write() const { return line.writes().empty() ? QByteArray() : line.writes().back().bytes; }
    static std::string hex(const QByteArray& b) { return b.toHex(' ').toUpper().toStdString(); }
    // Bytes as hex_colon_text.
    static QString colon_text(const QByteArray& b)
    {
        QString t;
        for (char c : b)
            t += QString::asprintf("%02X:", quint8(c));
        return t;
    }

    modsim::Tq31e* module = nullptr;
    Window* w = nullptr;
};
