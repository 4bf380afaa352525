// Serves a simulated module on a pseudo-terminal and prints the device's path,
// so that the program can be tried without hardware: TERMBENCH_COM1=<path>.
// Commands on standard input steer the module (control.h); with --trace every
// write to the PC is printed as "sent <hex>".
#include "control.h"
#include "preamble_module.h"
#include "tq52.h"
#include "tq53.h"
#include "tq54.h"
#include "protocol/preamble_codes.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

class PtyEnvironment : public modsim::Environment {
public:
    PtyEnvironment(int fd, bool trace) : fd_(fd), trace_(trace) {}
    void send(const QByteArray& bytes) override
    {
        if (fd_ < 0)
            return;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            done += n;
        }
        if (trace_)
            QTextStream(stdout) << "sent " << bytes.toHex().toUpper() << Qt::endl;
    }
    void after(int ms, std::function<void()> fn) override { QTimer::singleShot(ms, std::move(fn)); }
    // The line is dead: nothing more goes out.
    void cut() { fd_ = -1; }

private:
    int fd_;
    bool trace_;
};

const char usage[] = R"(Usage: termbench-modsim [options]
Serves a simulated module on a pseudo-terminal and prints the device's path;
start the program with TERMBENCH_COM1=<path>.

The module (a TQ52 unless one of these is given):
  --tq52e              a TQ52E
  --tq31e              a TQ31E
  --tq53               a TQ53
  --tq54               a TQ54
Options:
  --one-byte-lengths   an older TQ52, whose data frames carry one-byte lengths
  --setting-mode       the module starts in setting mode (TQ52, TQ52E, TQ31E)
  --not-on-network     the module reports that it is not on the network
                       (TQ52, TQ54, TQ52E, TQ31E)
  --reply-delay <ms>   how long every answer takes
  --trace              print every write to the PC as "sent <hex>"
  --help               print this text and exit

Commands on standard input, one a line:
  send <hex>                     bytes to the PC now, in one write
  follow <hex prefix> <hex>      the next answer to a frame that starts with
                                 the prefix carries the bytes behind it
  power-cycle <ms> [setting|communication]
                                 a TQ52 restarts after ms, in that mode
  hangup                         the line goes dead, as when a USB adapter
                                 is pulled out
  silent                         the module hears but answers nothing from
                                 now on
  identity-result <hex byte>     the answer to the identity-address writes
                                 from now on: FA set, FC failed, 08 taken,
                                 0A not on the network (TQ52, TQ52E)
)";

// The value after an option such as --reply-delay, or fallback.
int option_value(const QStringList& args, const QString& option, int fallback)
{
    const qsizetype i = args.indexOf(option);
    bool ok = false;
    const int v = i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt(&ok) : 0;
    return ok ? v : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--help"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("termbench-modsim: pseudo-terminal");
        return 1;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios tio{};
    tcgetattr(master, &tio);
    cfmakeraw(&tio);
    tcsetattr(master, TCSANOW, &tio);

    const QStringList args = app.arguments();
    PtyEnvironment env(master, args.contains(QStringLiteral("--trace")));
    const bool not_on_network = args.contains(QStringLiteral("--not-on-network"));
    const bool setting_mode = args.contains(QStringLiteral("--setting-mode"));
    // --tq52e or --tq31e plays a module of the preamble family, --tq53 a
    // TQ53, --tq54 a TQ54, else a TQ52.
    std::unique_ptr<modsim::Module> served;
    modsim::Tq52* tq52 = nullptr;
    quint8* identity_write_result = nullptr;
    if (args.contains(QStringLiteral("--tq52e")) || args.contains(QStringLiteral("--tq31e"))) {
        std::unique_ptr<modsim::PreambleModule> m;
        if (args.contains(QStringLiteral("--tq52e"))) {
            auto tq52e = std::make_unique<modsim::Tq52e>(env);
            identity_write_result = &tq52e->settings.identity_write_result;
            m = std::move(tq52e);
        } else
            m = std::make_unique<modsim::Tq31e>(env);
        m->logged_on = not_on_network ? 0 : 1;
        m->link_mode = setting_mode ? 0 : protocol::preamble::communication_link;
        served = std::move(m);
    } else if (args.contains(QStringLiteral("--tq53"))) {
        served = std::make_unique<modsim::Tq53>(env);
    } else if (args.contains(QStringLiteral("--tq54"))) {
        auto m = std::make_unique<modsim::Tq54>(env);
        m->status = not_on_network ? 2 : 1;
        served = std::move(m);
    } else {
        auto m = std::make_unique<modsim::Tq52>(env);
        m->status = not_on_network ? 2 : 1;
        m->mode = setting_mode ? 0 : 1;
        // --one-byte-lengths: an older TQ52, whose data frames carry one-byte
        // lengths.
        if (args.contains(QStringLiteral("--one-byte-lengths")))
            m->version = modsim::Tq52::older_version;
        tq52 = m.get();
        identity_write_result = &m->identity_write_result;
        served = std::move(m);
    }
    modsim::Module& module = *served;
    // --reply-delay <ms>: how long every answer takes.
    module.reply_delay_ms = option_value(args, QStringLiteral("--reply-delay"), module.reply_delay_ms);

    // Keeps the slave side open so that the line stays up between clients.
    int keep = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    if (keep >= 0) {
        termios slave{};
        tcgetattr(keep, &slave);
        cfmakeraw(&slave);
        tcsetattr(keep, TCSANOW, &slave);
    }
    QTextStream(stdout) << ptsname(master) << Qt::endl;

    QSocketNotifier reader(master, QSocketNotifier::Read);
    QObject::connect(&reader, &QSocketNotifier::activated, [&] {
        char buf[512];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0)
            module.hear(QByteArray(buf, qsizetype(n)));
    });

    // Closing both ends that the simulator holds hangs the line up for the
    // program, whose reads then fail.
    auto hang_up = [&] {
        reader.setEnabled(false);
        env.cut();
        if (keep >= 0)
            ::close(keep);
        if (master >= 0)
            ::close(master);
        keep = master = -1;
    };
    modsim::ControlTarget target{module, env, tq52, hang_up, identity_write_result};
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buf[512];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            commands.setEnabled(false); // no more commands come
            return;
        }
        pending.append(buf, qsizetype(n));
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            const QString error = modsim::run_command(line, target);
            if (!error.isEmpty())
                QTextStream(stderr) << "termbench-modsim: " << error << Qt::endl;
        }
    });
    const int rc = app.exec();
    hang_up();
    return rc;
}
