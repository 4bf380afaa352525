/*
 * The base of the work-mode dialogs. The constructor makes a fixed dialog or a sizable window, as
 * the DialogStyle says. add_port_lists fills Combo1 and Combo2 inside a frame. add_buttons
 * connects confirm to the subclass's confirm() and connects cancel to an optional port close
 * followed by unload. open_port passes the lists' texts to open_port_from_lists and turns a
 * CommError into a box.
 */
#include "port_lists_dialog.h"
#include "port_open.h"
#include "platform/controls.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace shell {

namespace {
QComboBox* add_list(QWidget* frame, const QString& caption, int top, const ListPlaces& at, const QStringList& items,
                    const QString& shown)
{
    // The caption takes the size of its text, level with the list's text.
    auto* label = platform::place(new QLabel(caption, frame), {at.caption_left, top + 60});
    auto* list = platform::place(new QComboBox(frame), {at.list_left, top, at.list_width, at.list_height});
    list->setEditable(true);
    list->addItems(items);
    list->setCurrentText(shown);
    platform::nameAfterCaption(list, label);
    return list;
}
} // namespace

PortListsDialog::PortListsDialog(const QString& name, const QString& caption, int width, int height, DialogStyle style)
    : platform::Form(name), style_(style)
{
    setWindowTitle(caption);
    if (style_.fixed)
        makeFixedDialog(width, height);
    else
        makeSizableWindow(width, height);
}

void PortListsDialog::add_port_lists(QWidget* frame, int top, const ListPlaces& at)
{
    QStringList ports;
    // The list runs from COM1 to COM<style_.ports>. With ports at 0 or below the list is empty,
    // but COM1 is still put in as the edit text.
    for (int n = 1; n <= style_.ports; ++n)
        ports << QStringLiteral("COM%1").arg(n);
    // add_port_lists must run before open_port, which reads Combo1 and Combo2 without checking
    // them for null.
    Combo1 = add_list(frame, QStringLiteral("串口号"), top, at, ports, QStringLiteral("COM1"));
    Combo2 =
        add_list(frame, QStringLiteral("波特率"), top + at.pitch, at, legacy_rate_entries(), QStringLiteral("9600bps"));
}

std::array<QPushButton*, 2> PortListsDialog::add_buttons(int top, const QString& confirm_caption,
                                                         const QString& confirm_name, const QString& cancel_name,
                                                         const ButtonPlaces& at)
{
    auto* ok =
        platform::place(new QPushButton(confirm_caption, this), {at.left, top, at.width, at.height}, confirm_name);
    auto* cancel = platform::place(new QPushButton(QStringLiteral("取消"), this),
                                   {at.left + at.pitch, top, at.width, at.height}, cancel_name);
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (style_.cancel_closes_port)
            close_port_if_open();
        unload();
    });
    return {ok, cancel};
}

bool PortListsDialog::open_port(platform::Icon icon)
{
    try {
        // style_.ports limits which typed port text is taken. With ports 4, "COM5" leaves the port
        // number as it was.
        open_port_from_lists(Combo1->currentText(), Combo2->currentText(), legacy_rate_entries(), style_.ports);
    } catch (const platform::CommError& e) {
        // Only CommError is caught. The box has been shown by the time false returns, so a caller
        // need only stop.
        report_port_error(e, icon);
        return false;
    }
    return true;
}

} // namespace shell
