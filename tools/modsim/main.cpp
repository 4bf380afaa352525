// Serves a simulated module on a pseudo-terminal and prints the device's path,
// so that the program can be tried without hardware: TERMBENCH_COM1=<path>.
#include "preamble_module.h"
#include "tq52.h"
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
    explicit PtyEnvironment(int fd) : fd_(fd) {}
    void send(const QByteArray& bytes) override
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            done += n;
        }
    }
    void after(int ms, std::function<void()> fn) override { QTimer::singleShot(ms, std::move(fn)); }

private:
    int fd_;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("termbench-modsim: pseudo-terminal");
        return 1;
    }
    // Raw bytes both ways: no echo, no line editing, no CR/LF translation.
    termios tio{};
    tcgetattr(master, &tio);
    cfmakeraw(&tio);
    tcsetattr(master, TCSANOW, &tio);

    PtyEnvironment env(master);
    const QStringList args = app.arguments();
    const bool not_on_network = args.contains(QStringLiteral("--not-on-network"));
    const bool setting_mode = args.contains(QStringLiteral("--setting-mode"));
    // --tq52e or --tq31e plays a module of the preamble family, else a TQ52.
    std::unique_ptr<modsim::Module> served;
    if (args.contains(QStringLiteral("--tq52e")) || args.contains(QStringLiteral("--tq31e"))) {
        auto m = args.contains(QStringLiteral("--tq52e")) ? std::make_unique<modsim::PreambleModule>(env, 1)
                                                          : std::make_unique<modsim::PreambleModule>(env, 2);
        m->logged_on = not_on_network ? 0 : 1;
        m->link_mode = setting_mode ? 0 : protocol::preamble::communication_link;
        served = std::move(m);
    } else {
        auto m = std::make_unique<modsim::Tq52>(env);
        m->status = not_on_network ? 2 : 1;
        m->mode = setting_mode ? 0 : 1;
        served = std::move(m);
    }
    modsim::Module& module = *served;

    // Keeps the slave side open so that the line stays up between clients.
    const int keep = ::open(ptsname(master), O_RDWR | O_NOCTTY);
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
    const int rc = app.exec();
    ::close(keep);
    ::close(master);
    return rc;
}
