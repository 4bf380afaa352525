#pragma once
// Command frame layouts of the two command families. A frame is built whole
// and written in one Output.
#include <QByteArray>

namespace shell {

constexpr quint8 d7_head = 0xD7;

// D7, code, sub-code, data.
QByteArray d7_command_frame(quint8 code, quint8 sub_code, const QByteArray& data = {});
// D7 and a code alone: the status query D7 FE and the version query D7 EC.
QByteArray d7_short_frame(quint8 code);

// 1F 2F 3F 4F 5F 6F 7F 8F, which opens every frame of the preamble family.
const QByteArray& sync_preamble();
// sync_preamble, code, sub-code, data.
QByteArray preamble_command_frame(quint8 code, quint8 sub_code, const QByteArray& data = {});

} // namespace shell
