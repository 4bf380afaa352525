#pragma once
// What the TQ52, TQ53 and TQ54 work-mode dialogs share: a fixed dialog with
// the port and rate lists, a confirm button that opens the port from them and
// a cancel button that closes the port and the dialog.
//
// The lists are editable: "COM1" to "COM8" (or fewer, by the edition's
// style) showing "COM1" at first, and "1200bps" to "57600bps" showing
// "9600bps", captioned "串口号" and "波特率". Whatever text the user types is
// taken as it stands (see open_port_from_lists).
#include "platform/dialogs.h"
#include "platform/form.h"
#include <array>

class QComboBox;
class QPushButton;

namespace shell {

// How an edition's work-mode dialogs look and what their cancel does.
struct DialogStyle {
    // The port list: "COM1" to "COM<ports>".
    int ports = 8;
    // Cancel closes the port before the dialog unloads; otherwise an open
    // port stays open.
    bool cancel_closes_port = true;
    // A fixed dialog kept out of the task bar; otherwise a sizable window of
    // its own, shown in the task bar.
    bool fixed = true;
    // The width of the TQ53 dialog and where its options, its frame and its
    // confirm button begin (twips).
    int tq53_width = 3120;
    int tq53_left = 120;
};

// Where add_port_lists puts the captions and lists in their frame (twips):
// the captions at caption_left, a little lower than their lists, the lists
// at list_left, one row every pitch.
struct ListPlaces {
    int caption_left = 240;
    int list_left = 1200;
    int list_width = 1920;
    int list_height = 360;
    int pitch = 480;
};

// Where add_buttons puts the confirm and the cancel button (twips).
struct ButtonPlaces {
    int left = 360;
    int pitch = 1800;
    int width = 1215;
    int height = 435;
};

class PortListsDialog : public platform::Form {
    Q_OBJECT
public:
    QComboBox* Combo1 = nullptr; // port list
    QComboBox* Combo2 = nullptr; // rate list

protected:
    // A dialog of that size in twips with that caption, in the style.
    PortListsDialog(const QString& name, const QString& caption, int width, int height, DialogStyle style = {});

    // Puts the two lists with their captions into a frame, one below the
    // other, the first at top (twips).
    void add_port_lists(QWidget* frame, int top, const ListPlaces& at = {});
    // The confirm button (left) and the cancel button (right) at top (twips),
    // with their captions and object names.
    std::array<QPushButton*, 2> add_buttons(int top, const QString& confirm_caption, const QString& confirm_name,
                                            const QString& cancel_name, const ButtonPlaces& at = {});

    // The confirm button's click.
    virtual void confirm() = 0;
    // Opens the port from the two lists; a port that will not open is
    // reported with the icon, and false returned.
    bool open_port(platform::Icon icon);

    const DialogStyle& style() const { return style_; }

private:
    DialogStyle style_;
};

} // namespace shell
