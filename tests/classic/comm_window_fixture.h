#pragma once
// The classic edition's communication window, opened as its handshake opens
// it: the port open, the work mode's receive mode set, an older TQ52 at the
// far end.
#include "classic_fixture.h"
#include "tq52/tq52_comm_window.h"
#include <QPushButton>

class ClassicCommWindowTest : public ClassicTest {
protected:
    enum Mode : qint16 { passive = 4, format = 5, transparent = 6 };

    tq52::Tq52CommWindow* open_comm_window(qint16 mode)
    {
        plug_older_tq52();
        f8 = open_as_handshake_does<tq52::Tq52CommWindow>(QStringLiteral("Form8"), mode);
        return f8;
    }
    void press(int button) { click(f8->Command1[size_t(button)]); }
    QString source() const { return f8->area(tq52::Tq52CommWindow::source_text)->toPlainText(); }
    QString received() const { return f8->area(tq52::Tq52CommWindow::receive_text)->toPlainText(); }
    QString sender() const { return f8->box(tq52::Tq52CommWindow::sender_box)->text(); }
    // The bytes arriving whole, or one at a time.
    void arrive(const QByteArray& bytes, bool byte_by_byte)
    {
        if (!byte_by_byte) {
            line.inject(bytes);
            return;
        }
        for (char c : bytes)
            line.inject(QByteArray(1, c));
    }
    // Hex text of bytes: "AABB" gives "AA:BB:".
    static QString hex_text(const QByteArray& bytes)
    {
        QString t;
        for (char c : bytes)
            t += QString::asprintf("%02X:", quint8(c));
        return t;
    }

    static inline const QString rx_data = QStringLiteral("接收数据：  ");
    static inline const QString rx_cmd = QStringLiteral("接收命令：  ");
    tq52::Tq52CommWindow* f8 = nullptr;
};
