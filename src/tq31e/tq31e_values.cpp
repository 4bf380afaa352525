/*
 * Maps an address-type byte to the TQ31E's word: 0, 1 and 2 each have their own, and any other
 * value reads P83模式.
 */
#include "tq31e_values.h"

namespace tq31e {

QString tq31e_address_type_word(quint8 type)
{
    switch (type) {
    case 0:
        return QStringLiteral("ASCII");
    case 1:
        return QStringLiteral("十六进制");
    case 2:
        return QStringLiteral("BCD码");
    default:
        return QStringLiteral("P83模式");
    }
}

} // namespace tq31e
