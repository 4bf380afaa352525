#include "qt_serial_backend.h"
#include "comm_port.h"
#include <QFileInfo>

namespace platform {

QtSerialBackend::QtSerialBackend()
{
    QObject::connect(&serial_, &QSerialPort::readyRead, &serial_, [this] {
        const QByteArray bytes = serial_.readAll();
        if (port_)
            port_->deliver(bytes);
    });
    QObject::connect(&serial_, &QSerialPort::errorOccurred, &serial_, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError && serial_.isOpen() && port_)
            port_->raiseOtherEvent(1001);
    });
}

QString QtSerialBackend::deviceFor(int portNumber)
{
    const QByteArray named = qgetenv(QStringLiteral("TERMBENCH_COM%1").arg(portNumber).toLatin1().constData());
    if (!named.isEmpty())
        return QString::fromLocal8Bit(named);
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

OpenError QtSerialBackend::open(int portNumber, int baud, bool dtr)
{
    const QString device = deviceFor(portNumber);
    if (portNumber < 1 || !QFileInfo::exists(device))
        return {8002, QStringLiteral("%1: no such device").arg(device)};
    serial_.setPortName(device);
    serial_.setBaudRate(baud);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_.open(QIODevice::ReadWrite)) {
        const auto err = serial_.error();
        const QString reason = QStringLiteral("%1: %2").arg(device, serial_.errorString());
        serial_.clearError();
        if (err == QSerialPort::DeviceNotFoundError)
            return {8002, reason};
        if (reason.contains(QLatin1String("lock"), Qt::CaseInsensitive))
            return {8005, reason};
        return {-1, reason};
    }
    serial_.setDataTerminalReady(dtr);
    return {};
}

void QtSerialBackend::close()
{
    if (serial_.isOpen())
        serial_.close();
}

void QtSerialBackend::setBaud(int baud) { serial_.setBaudRate(baud); }

void QtSerialBackend::setDtr(bool on) { serial_.setDataTerminalReady(on); }

void QtSerialBackend::write(const QByteArray& bytes)
{
    serial_.write(bytes);
    serial_.flush();
}

} // namespace platform
