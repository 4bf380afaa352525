/*
 * Reaches phone_table through the main window's database; each call works on that one table name,
 * adding a row, looking up a number, or deleting all rows.
 */
#include "phone_table.h"
#include "shell/main_window.h"

namespace tq31e {

namespace {
const QString table = QStringLiteral("phone_table");
} // namespace

void store_phone_entry(const QString& slave, const QString& phone_number)
{
    shell::mainWin()->db.addRow(table,
                                {{QStringLiteral("slave"), slave}, {QStringLiteral("phone_number"), phone_number}});
}

bool phone_number_stored(const QString& phone_number)
{
    return !shell::mainWin()->db.lookup(table, QStringLiteral("phone_number"), phone_number).isEmpty();
}

void clear_phone_table() { shell::mainWin()->db.deleteAllRows(table); }

} // namespace tq31e
