/*
 * Drives a serial device through QSerialPort. open maps a port number to a device and sets it to 8
 * data bits, no parity and one stop bit. Bytes reach the port inside readyRead, and the receive
 * event is raised from a queued call. onError queues fail for a hung-up line.
 */
#include "qt_serial_backend.h"
#include "comm_port.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

QtSerialBackend::QtSerialBackend()
{
    // Bytes are read even when no port is attached, so they don't pile up in QSerialPort's buffer.
    QObject::connect(&serial_, &QSerialPort::readyRead, &serial_, [this] {
        const QByteArray bytes = serial_.readAll();
        if (!port_)
            return;
        port_->receive(bytes);
        raiseLater();
    });
    QObject::connect(&serial_, &QSerialPort::errorOccurred, &serial_,
                     [this](QSerialPort::SerialPortError e) { onError(e); });
}

void QtSerialBackend::raiseLater()
{
    // Several readyRead signals before the event loop runs give a single raise. The flag clears
    // inside the queued call before raising, so bytes that arrive during the raise queue another
    // call.
    if (raiseQueued_)
        return;
    raiseQueued_ = true;
    QMetaObject::invokeMethod(
        &serial_,
        [this] {
            raiseQueued_ = false;
            if (port_)
                port_->raiseIfDue();
        },
        Qt::QueuedConnection);
}

void QtSerialBackend::onError(QSerialPort::SerialPortError e)
{
    // Errors that arrive after the port is closed, or while no port is attached, are ignored.
    if (e == QSerialPort::NoError || !serial_.isOpen() || !port_)
        return;
    const bool io_error =
        e == QSerialPort::ReadError || e == QSerialPort::WriteError || e == QSerialPort::ResourceError;
    // Other errors go to the port as event 1001 and leave it open.
    if (!io_error) {
        port_->raiseOtherEvent(1001);
        return;
    }
    // A failing device repeats its error on every pass of the event loop. While one failure is
    // queued, later ones are dropped.
    if (failureQueued_)
        return;
    const std::optional<PortFault> fault = failure();
    if (!fault)
        return;
    // Closed from the event loop, not inside QSerialPort's own notification.
    failureQueued_ = true;
    QMetaObject::invokeMethod(
        &serial_,
        [this, fault = *fault] {
            failureQueued_ = false;
            if (port_)
                port_->fail(fault);
        },
        Qt::QueuedConnection);
}

std::optional<PortFault> QtSerialBackend::failure() const
{
    const int fd = int(serial_.handle());
    pollfd p{fd, POLLIN | POLLOUT, 0};
    // With a zero timeout, poll only reads the descriptor's state. Without a hang-up, error or
    // invalid flag, the line still works.
    if (::poll(&p, 1, 0) <= 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0)
        return std::nullopt;
    // A read of a hung-up line only ends: how it failed comes from a request
    // that the device must answer.
    termios t{};
    // If tcgetattr fails, its errno names the kind, so EIO gives device_failed. Otherwise
    // QSerialPort's error code decides.
    const FaultKind kind = ::tcgetattr(fd, &t) != 0 ? fault_kind(errno) : kind_of(serial_.error());
    return PortFault{kind, device_};
}

FaultKind QtSerialBackend::kind_of(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return FaultKind::device_failed;
    case QSerialPort::PermissionError:
        return FaultKind::no_permission;
    case QSerialPort::DeviceNotFoundError:
        return FaultKind::not_found;
    default:
        return FaultKind::other;
    }
}

QString QtSerialBackend::deviceFor(int portNumber)
{
    // For port 3 this reads TERMBENCH_COM3; when that is unset or empty, the device is /dev/ttyS2.
    const QByteArray named = qgetenv(QStringLiteral("TERMBENCH_COM%1").arg(portNumber).toLatin1().constData());
    if (!named.isEmpty())
        return QString::fromLocal8Bit(named);
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

OpenError QtSerialBackend::open(int portNumber, int baud, bool dtr)
{
    const QString device = deviceFor(portNumber);
    // A port number below 1 or a missing device path returns 8002, before device_ or any setting
    // changes.
    if (portNumber < 1 || !QFileInfo::exists(device))
        return {8002, {FaultKind::not_found, device}};
    device_ = device;
    serial_.setPortName(device);
    serial_.setBaudRate(baud);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_.open(QIODevice::ReadWrite)) {
        const auto err = serial_.error();
        serial_.clearError();
        if (err == QSerialPort::DeviceNotFoundError)
            return {8002, {FaultKind::not_found, device}};
        // QSerialPort says "permission" for a device that another program
        // holds (opened for itself alone, or locked) too: the device's own
        // access rights tell the two apart.
        if (err == QSerialPort::PermissionError) {
            const QByteArray path = QFile::encodeName(device);
            // If read and write are allowed for the effective IDs, another holder is the cause and
            // the code is 8005. Otherwise faccessat's errno gives the kind.
            if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0)
                return {8005, {FaultKind::other, device}};
            return {-1, {fault_kind(errno), device}};
        }
        return {-1, {kind_of(err), device}};
    }
    serial_.setDataTerminalReady(dtr);
    return {};
}

void QtSerialBackend::close()
{
    if (serial_.isOpen())
        serial_.close();
}

bool QtSerialBackend::setBaud(int baud, PortFault& refusal)
{
    if (serial_.setBaudRate(baud))
        return true;
    // A line that has gone refuses every rate: that is the cause to give.
    refusal = failure().value_or(PortFault{kind_of(serial_.error()), device_});
    serial_.clearError();
    return false;
}

void QtSerialBackend::setDtr(bool on) { serial_.setDataTerminalReady(on); }

bool QtSerialBackend::write(const QByteArray& bytes)
{
    const bool written = serial_.write(bytes) == bytes.size();
    serial_.flush();
    // A write of the full count still fails when the line has hung up in the meantime.
    return written && !failure();
}

} // namespace platform
