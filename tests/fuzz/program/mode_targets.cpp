// Each receive mode's window as the road to it leaves it, reached through
// the windows' registered names and the shared values that road sets.
#include "program_fuzz.h"
#include "shell/main_window.h"
#include "shell/receive_mode.h"
#include "shell/shared.h"
#include "shell/windows.h"
#include "platform/form.h"
#include <QString>

namespace program_fuzz {

namespace {

using shell::shared;

// A child window of the main window at its size (height, width in twips).
void show(const char* name, int height, int width)
{
    shell::show_child(QString::fromLatin1(name), 0, 0, height, width);
}

// A dialog loaded and shown without its modal loop, as a user meets it.
void show_dialog(const char* name)
{
    if (platform::Form* f = shell::load_window(QString::fromLatin1(name)))
        f->show();
}

void set_dtr(bool on) { shell::mainWin()->MSComm1.setDTREnable(on); }

} // namespace

ModeTarget mode_target(qint16 mode)
{
    switch (mode) {
    case 1: // the TQ52 settings window, for either task
        return {mode, "Form1", 2, [](quint8 v) {
                    shared.want_other_params = (v & 1) != 0;
                    shared.want_address_setup = (v & 1) == 0;
                    shell::set_receive_mode(1);
                    show("Form1", 8280, 11820);
                }};
    case 2: // the TQ53 test window: its settings tab, or its serial data tab
    case 3:
        return {mode, "Form2", 1, [mode](quint8) {
                    shared.tq53_work_mode = mode == 2 ? 1 : 2;
                    set_dtr(mode == 2);
                    shell::set_receive_mode(mode);
                    show("Form2", 8280, 11500);
                }};
    case 4: // the TQ52 communication window, in either length form
    case 5:
    case 6:
    case 7:
    case 8:
        return {mode, "Form8", 2, [mode](quint8 v) {
                    shared.short_length_frames = (v & 1) != 0;
                    shell::set_receive_mode(mode);
                    show("Form8", 8280, 11820);
                }};
    case 9: // the TQ52 work-mode dialog's handshake and reconnection
    case 10:
        return {mode, "Form5", 1, [mode](quint8) {
                    show_dialog("Form5");
                    shell::set_receive_mode(mode);
                }};
    case 12: // the communication window's refresh, from any of its modes
        return {mode, "Form8", 6, [](quint8 v) {
                    shared.short_length_frames = (v & 1) != 0;
                    shell::set_receive_mode(qint16(4 + v / 2));
                    show("Form8", 8280, 11820);
                    shared.saved_receive_mode = shared.receive_mode;
                    shell::set_receive_mode(12);
                }};
    case 13: // the TQ54 test window, with or without a read-back waiting for answers
        return {mode, "Form12", 2, [](quint8 v) {
                    set_dtr(true);
                    shell::set_receive_mode(13);
                    show("Form12", 8280, 11280);
                    shared.param_read_active = (v & 1) != 0;
                }};
    case 14: // the power-saving modules' work-mode dialog: handshake, restart
    case 19:
        return {mode, "Form14", 1, [mode](quint8) {
                    show_dialog("Form14");
                    shell::set_receive_mode(mode);
                }};
    case 15: // the TQ52E communication window, in any work mode, with or
             // without its refresh of the settings waiting for answers
        return {mode, "Form16", 8, [](quint8 v) {
                    shared.module_work_mode[0] = v & 1;
                    shared.module_transmission[0] = (v >> 1) & 1;
                    show("Form16", 8205, 11820);
                    shared.param_read_active = (v & 4) != 0;
                }};
    case 16: // the TQ52E settings window, for either task
        return {mode, "Form15", 2, [](quint8 v) {
                    shared.want_other_params = (v & 1) != 0;
                    shared.want_address_setup = (v & 1) == 0;
                    show("Form15", 8130, 11355);
                }};
    case 17: // the TQ31E parameter window
        return {mode, "Form17", 1, [](quint8) {
                    set_dtr(true);
                    show("Form17", 9000, 11940);
                }};
    case 18: // the TQ31E short-message terminal, in any work mode, with or
             // without its read-back waiting for answers
        return {mode, "TQ31E", 8, [](quint8 v) {
                    shared.module_work_mode[0] = v & 1;
                    shared.module_transmission[0] = (v >> 1) & 1;
                    show("TQ31E", 8310, 12015);
                    shared.sms_param_read_active = (v & 4) != 0;
                }};
    default:
        return {mode, "Form3", 1, [mode](quint8) { shell::set_receive_mode(mode); }};
    }
}

} // namespace program_fuzz
