/*
 * Builds a frame's port and rate rows, each a label with an editable combo box at fixed twips
 * positions. add_port_lists fills the port list with COM1 to COM8, takes the rate list from
 * legacy_rate_entries and puts the rate row 480 twips below the port row.
 */
#include "port_lists.h"
#include "port_open.h"
#include "platform/geometry.h"
#include <QComboBox>
#include <QLabel>

namespace shell {

namespace {
QComboBox* add_list(QWidget* frame, const QString& label, int top, const QStringList& items, const QString& shown)
{
    auto* l = new QLabel(label, frame);
    // The label is 60 twips lower than its list, so its text sits level with the list's text.
    l->setGeometry(platform::twipsRect(240, top + 60, 840, 300));
    auto* list = new QComboBox(frame);
    list->setEditable(true);
    list->addItems(items);
    list->setCurrentText(shown);
    list->setGeometry(platform::twipsRect(1200, top, 1920, 360));
    return list;
}
} // namespace

PortLists add_port_lists(QWidget* frame, int top)
{
    QStringList ports;
    for (int n = 1; n <= 8; ++n)
        ports << QStringLiteral("COM%1").arg(n);
    return {add_list(frame, QStringLiteral("串口号"), top, ports, QStringLiteral("COM1")),
            add_list(frame, QStringLiteral("波特率"), top + 480, legacy_rate_entries(), QStringLiteral("9600bps"))};
}

} // namespace shell
