#pragma once
// The TQ31E parameter window opened as the work-mode dialog leaves it: the
// port open, Form17 shown as a child of the main window (its load takes
// receive mode 17), and a simulated TQ31E at the far end of the line.
#include "harness/program.h"
#include "modsim/preamble_module.h"
#include "shell/windows.h"
#include "tq31e/phone_table.h"
#include "protocol/phone_record.h"
#include "tq31e/tq31e_param_window.h"
#include <QComboBox>
#include <string>
#include <vector>

class Tq31eWindowTest : public harness::ProgramTest {
protected:
    void open_window(const QString& settings = QStringLiteral("9600,n,8,1"))
    {
        module = &line.plug<modsim::Tq31e>();
        module->baud = platform::CommPort::baudOf(settings);
        start();
        platform::CommPort& port = main()->MSComm1;
        port.setSettings(settings);
        port.setRThreshold(1);
        port.setInputLen(1);
        port.setDTREnable(true);
        port.setPortOpen(true);
        shell::show_child(QStringLiteral("Form17"), 0, 0, 9000, 11940);
        f = form<tq31e::Tq31eParamWindow>(QStringLiteral("Form17"));
        ASSERT_NE(f, nullptr);
        line.clear_writes();
    }

    // The frames written, sync_preamble shown as "SYNC": "SYNC A1 01 00".
    static std::string hex(const QByteArray& bytes)
    {
        const QByteArray sync = QByteArray::fromHex("1F2F3F4F5F6F7F8F");
        std::string out = bytes.startsWith(sync) ? "SYNC" : "";
        const QByteArray rest = bytes.startsWith(sync) ? bytes.mid(sync.size()) : bytes;
        for (char b : rest) {
            if (!out.empty())
                out += ' ';
            out += QByteArray(1, b).toHex().toUpper().toStdString();
        }
        return out;
    }
    std::vector<std::string> written() const
    {
        std::vector<std::string> out;
        for (const harness::Frame& w : line.writes())
            out.push_back(hex(w.bytes));
        return out;
    }
    // The frames written with their times relative to t0.
    std::vector<std::pair<qint64, std::string>> written_since(qint64 t0) const
    {
        std::vector<std::pair<qint64, std::string>> out;
        for (const harness::Frame& w : line.writes())
            out.push_back({w.time - t0, hex(w.bytes)});
        return out;
    }
    // Enabled states of Command1 to Command14.
    std::vector<bool> buttons_enabled() const
    {
        std::vector<bool> out;
        for (QPushButton* b :
             {f->Command1, f->Command2, f->Command3, f->Command4, f->Command5, f->Command6, f->Command7, f->Command8,
              f->Command9, f->Command10, f->Command11, f->Command12, f->Command13, f->Command14})
            out.push_back(b->isEnabled());
        return out;
    }
    static std::vector<bool> all(bool on) { return std::vector<bool>(14, on); }

    // Clicks the button of a write sequence in a window's first run and
    // checks its frames: the first 100 ms after the click, then one a second,
    // the buttons locked until one second after the last.
    void expect_sequence(QPushButton* start, const std::vector<const char*>& frames)
    {
        const qint64 t0 = now();
        click(start);
        EXPECT_EQ(buttons_enabled(), all(false));
        advance(100 + 1000 * qint64(frames.size()) - 1);
        EXPECT_EQ(buttons_enabled(), all(false));
        advance(1);
        std::vector<std::pair<qint64, std::string>> want;
        for (size_t i = 0; i < frames.size(); ++i)
            want.push_back({100 + 1000 * qint64(i), frames[i]});
        EXPECT_EQ(written_since(t0), want);
        EXPECT_EQ(buttons_enabled(), all(true));
    }

    // Bytes from the module now, whatever it was asked.
    void receive(const QByteArray& bytes) { line.inject(bytes); }

    modsim::Tq31e* module = nullptr;
    tq31e::Tq31eParamWindow* f = nullptr;
};
