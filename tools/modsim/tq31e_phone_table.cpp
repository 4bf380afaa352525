// The TQ31E's address-to-phone table: records written with their CRC are
// stored and confirmed with their address; a read returns the entry of an
// index as a record with its CRC.
#include "preamble_module.h"
#include "protocol/frames.h"
#include "protocol/phone_record.h"
#include "protocol/tq31e_codes.h"

namespace modsim {

using namespace protocol::preamble;

namespace {
constexpr int number_at = 14;
constexpr int number_length = 6;
QByteArray head(quint8 operation)
{
    return protocol::sync_preamble() + QByteArray(1, char(code::phone_table)) + QByteArray(1, char(operation));
}
} // namespace

void Tq31e::add_phone_table_rules()
{
    add_rule({head(phone_request::write), phone_record_length, [this](const QByteArray& f) {
                  // A record whose CRC does not hold is not taken.
                  if (!phone_record_valid(f))
                      return;
                  const quint16 index = quint16(quint8(f.at(10)) << 8 | quint8(f.at(11)));
                  const QByteArray number = f.mid(number_at, number_length);
                  if (number == QByteArray(number_length, char(phone_empty_byte)))
                      phones.entries.erase(index);
                  else
                      phones.entries[index] = number;
                  const quint16 echoed = phones.answer_address >= 0 ? quint16(phones.answer_address) : index;
                  QByteArray answer = head(phone::write_answer);
                  for (int i = 0; i < 2; ++i)
                      answer.append(char(echoed >> 8)).append(char(echoed & 0xFF));
                  reply(answer);
              }});
    add_rule({head(phone_request::read), phone_read_request_length, [this](const QByteArray& f) {
                  const quint8 hi = quint8(f.at(10));
                  const quint8 lo = quint8(f.at(11));
                  const quint16 index = quint16(hi << 8 | lo);
                  const auto it = phones.entries.find(index);
                  const QByteArray number =
                      it != phones.entries.end() ? it->second : QByteArray(number_length, char(phone_empty_byte));
                  QByteArray record = phone_record(phone::record, hi, lo, hi, lo, number);
                  if (phones.bad_crc_index == index)
                      std::swap(record[phone_record_crc_at], record[phone_record_crc_at + 1]);
                  reply(record);
              }});
}

} // namespace modsim
