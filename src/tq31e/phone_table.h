#pragma once
// The table phone_table of the program's database, which mirrors the entries
// of the TQ31E's address-to-phone table that this run read or wrote.
#include <QString>

namespace tq31e {

// Adds one row: slave = the address text, phone_number = the number text.
void store_phone_entry(const QString& slave, const QString& phone_number);
// Whether a row holds this number (a lookup with the number bound).
bool phone_number_stored(const QString& phone_number);
// Deletes every row.
void clear_phone_table();

} // namespace tq31e
