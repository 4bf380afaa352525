#pragma once
// Steps shared by the legacy link timers and the two connect reply handlers.
#include <QByteArray>
#include <initializer_list>

namespace shell {

// Reads the next field into io_bytes when all of its bytes (the port's read
// length) wait; false, reading nothing, when fewer wait or the port is closed.
bool read_connect_field();
// The port's receive threshold and read length: the next field is n bytes long.
void set_read_length(int n);

// A frame is complete: the parser waits for the next frame's first byte.
void end_connect_frame();

// The parser states of a reply's head, shared by both handlers.
enum ReplyHeadState : qint16 { awaiting_head = 0, awaiting_code = 1 };
// A reply code the handler reads: the state and the payload length it leads to.
struct ReplyCode {
    quint8 code;
    qint16 state;
    int length;
};
// Parses a field of a reply's head: D7 in state 0, one of the codes in state
// 1 (any other byte is dropped and the next byte is taken as the code).
// Returns false when the parser is past the head and the field is payload.
bool parse_reply_head(const QByteArray& field, std::initializer_list<ReplyCode> codes);

// A complete status answer has come: stops the watchdog main.Timer4 and the
// baud search main.Timer7 and puts the search back to its first rate.
void end_status_wait();
// How many complete status answers have come in this run, so that code that
// waited in a box can tell whether the handshake has moved on meanwhile.
quint32 status_answer_count();

// Asks the module's work mode, transmission and version (main.Timer6),
// forgetting what an earlier connect found.
void start_mode_queries();
// Unloads the dialog, raises DTR and opens the TQ52 settings window.
void open_settings_window();
// Unloads the dialog, lowers DTR and opens the TQ52 communication window in
// receive mode 4 (passive), 5 (format) or 6 (transparent).
void open_comm_window(qint16 mode);

} // namespace shell
