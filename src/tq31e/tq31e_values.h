#pragma once
// How the TQ31E's replies read where its two reply handlers show the same
// value.
#include <QString>

namespace tq31e {

// The TQ31E's word for an address type (the TQ52E settings window has its own).
QString tq31e_address_type_word(quint8 type);

} // namespace tq31e
