#pragma once
// The TQ52E communication window opened as the work-mode dialog opens it: the
// port open, the module's work mode as the connect handshake found it, the
// window shown at its place, with a simulated TQ52E on the line.
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "protocol/hex_text.h"
#include "shell/windows.h"
#include "tq52e/tq52e_comm_window.h"
#include <QPushButton>
#include <QTest>

class Tq52eCommTest : public harness::ProgramTest {
public:
    // Work mode and transmission as the connect handshake stores them.
    struct Mode {
        quint8 work_mode;
        quint8 transmission;
    };
    static constexpr Mode active_format{1, 1};
    static constexpr Mode active_transparent{1, 0};
    static constexpr Mode passive_format{0, 1};
    static constexpr Mode passive_transparent{0, 0};

protected:
    tq52e::Tq52eCommWindow* open_window(Mode mode)
    {
        start_to_welcome();
        module = &line.plug<modsim::Tq52e>();
        module->work_mode = mode.work_mode;
        module->transmission = mode.transmission;
        shell::shared.module_work_mode[0] = mode.work_mode;
        shell::shared.module_transmission[0] = mode.transmission;
        main()->MSComm1.setPortOpen(true);
        shell::show_child(QStringLiteral("Form16"), 0, 0, 8205, 11820);
        f16 = form<tq52e::Tq52eCommWindow>(QStringLiteral("Form16"));
        return f16;
    }

    void set_send(const QString& text) { f16->send_area()->setPlainText(text); }
    void press(int button) { click(f16->Command1[size_t(button)]); }
    QString source() const { return f16->area(0)->toPlainText(); }
    QString received() const { return f16->area(1)->toPlainText(); }
    QString sender() const { return f16->box(4)->text(); }
    QByteArray last_write() const { return line.writes().empty() ? QByteArray() : line.writes().back().bytes; }
    // Bytes as hex_colon_text: "AABB" becomes "AA:BB:".
    static QString hex_text(const QByteArray& bytes) { return protocol::to_hex_colon_text(bytes); }
    // A log line as the area holds it: split once after 42 characters.
    static QString log_line(const QString& prefix, const QString& text)
    {
        if (text.size() <= 42)
            return prefix + text + QStringLiteral("\n");
        return prefix + text.left(42) + QStringLiteral("\n") + text.mid(42) + QStringLiteral("\n");
    }
    modsim::Tq52e* module = nullptr;
    tq52e::Tq52eCommWindow* f16 = nullptr;
};
