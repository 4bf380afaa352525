#pragma once
// Command frame layouts of the two command families. A frame is built whole
// and written in one Output.
#include <QByteArray>

namespace protocol {

// D7, code, sub-code, data.
QByteArray d7_command_frame(quint8 code, quint8 sub_code, const QByteArray& data = {});
// D7 and a code alone: the status query D7 FE and the version query D7 EC.
QByteArray d7_short_frame(quint8 code);

// A module whose version answer's character 7 comes before "I" writes the
// length fields of its data frames in one byte.
bool one_byte_lengths(const QByteArray& version);
// A length field of the data frames: one byte, or two bytes high first.
QByteArray length_field(quint16 length, bool one_byte);
// The value of a length field as it came, high byte first: 0 to 65535.
int length_value(const QByteArray& field);
// D7 01, the two address bytes, the data length in its form, the data.
QByteArray format_data_frame(quint8 addr_hi, quint8 addr_lo, const QByteArray& data, bool one_byte_length);
// Passive requests to the module at address hi lo: "$" hi lo "W", the length
// of the body, the body and 0D (a write with an empty body asks whether the
// module's memory is empty), or "$" hi lo "R" 0D to read.
QByteArray passive_write_frame(quint8 addr_hi, quint8 addr_lo, const QByteArray& body, bool one_byte_length);
QByteArray passive_read_frame(quint8 addr_hi, quint8 addr_lo);

// 1F 2F 3F 4F 5F 6F 7F 8F, which opens every frame of the preamble family.
const QByteArray& sync_preamble();
// sync_preamble, code, sub-code, data.
QByteArray preamble_command_frame(quint8 code, quint8 sub_code, const QByteArray& data = {});

} // namespace protocol
