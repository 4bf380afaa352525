#pragma once
// The TQ52E settings window opened as the work-mode dialog leaves it: the
// port open, Form15 shown as a child of the main window at its place, and a
// simulated TQ52E at the far end of the line.
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "shell/windows.h"
#include "tq52e/tq52e_settings_window.h"
#include <QComboBox>

class Tq52eSettingsTest : public harness::ProgramTest {
public:
    enum class Task { OtherParams, AddressSetup };

protected:
    using Window = tq52e::Tq52eSettingsWindow;

    void open_window(Task task = Task::OtherParams, const QString& settings = QStringLiteral("9600,n,8,1"))
    {
        module = &line.plug<modsim::Tq52e>();
        module->baud = platform::CommPort::baudOf(settings);
        start();
        shell::shared.want_other_params = task == Task::OtherParams;
        shell::shared.want_address_setup = task == Task::AddressSetup;
        platform::CommPort& port = main()->MSComm1;
        port.setSettings(settings);
        port.setPortOpen(true);
        shell::show_child(QStringLiteral("Form15"), 0, 0, 8130, 11355);
        f = form<Window>(QStringLiteral("Form15"));
        ASSERT_NE(f, nullptr);
        line.clear_writes();
        opened_at = now();
    }

    // The frames the program wrote, as upper-case hex without spaces, and
    // the times they went out, from the time `from` on.
    std::vector<std::pair<qint64, QString>> writes_since(qint64 from) const
    {
        std::vector<std::pair<qint64, QString>> out;
        for (const harness::Frame& w : line.writes())
            out.push_back({w.time - from, QString::fromLatin1(w.bytes.toHex().toUpper())});
        return out;
    }
    std::vector<QString> written() const
    {
        std::vector<QString> out;
        for (const harness::Frame& w : line.writes())
            out.push_back(QString::fromLatin1(w.bytes.toHex().toUpper()));
        return out;
    }
    // sync_preamble and the rest of a frame, as written() shows it.
    static QString frame(const char* tail) { return QStringLiteral("1F2F3F4F5F6F7F8F") + QLatin1String(tail); }

    // Which buttons of the lock can be used: Command1(0), (2), (4), (5), (6),
    // (8), (10), Command2(0), Command4.
    std::vector<bool> buttons_enabled() const
    {
        std::vector<bool> out;
        for (int i : {0, 2, 4, 5, 6, 8, 10})
            out.push_back(f->Command1.at(i)->isEnabled());
        out.push_back(f->Command2.at(0)->isEnabled());
        out.push_back(f->Command4->isEnabled());
        return out;
    }

    // The buttons as the other parameters' layout loads them: all but the
    // identity address.
    inline static const std::vector<bool> other_params_buttons = {false, true, true, true, true,
                                                                  true,  true, true, true};

    QString value(int index) const { return f->Label1.at(index)->text(); }

    // Bytes from the module, now, whatever it was asked.
    void receive(const QByteArray& bytes) { line.inject(bytes); }
    static QByteArray reply(const char* tail_hex)
    {
        return QByteArray::fromHex("1F2F3F4F5F6F7F8F") + QByteArray::fromHex(tail_hex);
    }

    modsim::Tq52e* module = nullptr;
    Window* f = nullptr;
    qint64 opened_at = 0;
};
