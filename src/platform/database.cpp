/*
 * Each Database object keeps its own SQLite connection, opened on the first folder that can hold
 * the file. open tries the folders in order and creates the needed tables. Each folder's failure
 * is gathered into lastError. The row methods accept only tables and fields listed in schema. They
 * quote those names into the statement and bind every value. When the file is not open or a name
 * is unknown, they return false, -1 or no rows.
 */
#include "database.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace platform {

const QString Database::fileName = QStringLiteral("TQ52.mdb");

namespace {
// Table and field names are the program's own; they are checked against this
// list before they reach a statement, values are always bound.
const QHash<QString, QStringList>& schema()
{
    static const QHash<QString, QStringList> s{
        {QStringLiteral("控件资料"), {QStringLiteral("IP地址")}},
        {QStringLiteral("phone_table"), {QStringLiteral("slave"), QStringLiteral("phone_number")}},
    };
    return s;
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }
} // namespace

Database::Database()
{
    // Each object gets a connection name unique in the process (termbench-db-1, termbench-db-2,
    // …), so two Database objects never share a connection.
    static int serial = 0;
    connection_ = QStringLiteral("termbench-db-%1").arg(++serial);
}

Database::~Database()
{
    // The temporary handle is destroyed before removeDatabase runs, so no copy of the connection
    // is still alive when it is removed.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool Database::knownTable(const QString& table) { return schema().contains(table); }

bool Database::open(const QStringList& folders, const QStringList& tables)
{
    QStringList reasons;
    for (const QString& folder : folders) {
        // An empty folder name, or one that mkpath cannot create, is skipped with its reason, and
        // the loop goes on to the next folder.
        if (folder.isEmpty() || !QDir().mkpath(folder)) {
            reasons << QStringLiteral("%1: cannot create the folder").arg(folder);
            continue;
        }
        const QString file = QDir(folder).filePath(fileName);
        const QFileInfo info(file);
        // An existing file must itself be writable; a missing file needs a writable folder to be
        // created in.
        if (info.exists() ? !info.isWritable() : !QFileInfo(folder).isWritable()) {
            reasons << QStringLiteral("%1: not writable").arg(file);
            continue;
        }
        {
            // The same connection is pointed at each folder's file in turn. The inner scope ends
            // this handle before the loop moves on or the connection is closed.
            QSqlDatabase db = QSqlDatabase::contains(connection_)
                                  ? QSqlDatabase::database(connection_, false)
                                  : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            db.setDatabaseName(file);
            if (!db.open()) {
                reasons << QStringLiteral("%1: %2").arg(file, db.lastError().text());
                continue;
            }
        }
        path_ = file;
        open_ = true;
        // If a table cannot be created, the file is closed, its reason is kept, and the next
        // folder is tried.
        if (createTables(tables))
            return true;
        reasons << QStringLiteral("%1: %2").arg(file, error_);
        QSqlDatabase::database(connection_, false).close();
        open_ = false;
    }
    // Every folder's reason is kept, one per line, so the caller sees why each folder was passed
    // over.
    error_ = reasons.join(QLatin1Char('\n'));
    return false;
}

bool Database::createTables(const QStringList& tables)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // The tables live for one run (they are emptied at every start), so a
    // row need not reach the disk before the next: a write-ahead log that is
    // synced at its checkpoints keeps the file sound without waiting for the
    // disk at every row (a UDP peer's row is written while its data arrive).
    q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    for (auto it = schema().cbegin(); it != schema().cend(); ++it) {
        // An empty list creates every table in the schema. Names missing from the schema create
        // nothing.
        if (!tables.isEmpty() && !tables.contains(it.key()))
            continue;
        QStringList cols;
        for (const QString& f : it.value())
            cols << quoted(f) + QStringLiteral(" TEXT");
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                        .arg(quoted(it.key()), cols.join(QStringLiteral(", "))))) {
            error_ = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool Database::deleteAllRows(const QString& table)
{
    if (!open_ || !knownTable(table))
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
}

bool Database::addRow(const QString& table, const QHash<QString, QString>& fields)
{
    if (!open_ || !knownTable(table))
        return false;
    QStringList cols, marks;
    QStringList values;
    // Columns follow the schema's order, and keys missing from the schema are dropped. For
    // example, {phone_number: x, other: y} gives INSERT INTO "phone_table" ("phone_number") VALUES
    // (?) with x bound.
    for (const QString& f : schema().value(table)) {
        if (!fields.contains(f))
            continue;
        cols << quoted(f);
        marks << QStringLiteral("?");
        values << fields.value(f);
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QString& v : values)
        q.addBindValue(v);
    return q.exec();
}

QList<QHash<QString, QString>> Database::lookup(const QString& table, const QString& field, const QString& value)
{
    QList<QHash<QString, QString>> rows;
    if (!open_ || !knownTable(table) || !schema().value(table).contains(field))
        return rows;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(field)));
    q.addBindValue(value);
    if (!q.exec())
        return rows;
    while (q.next()) {
        QHash<QString, QString> row;
        const QSqlRecord rec = q.record();
        // SELECT * returns every column, so each row maps each column's name to its value as text.
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i).toString());
        rows << row;
    }
    return rows;
}

int Database::rowCount(const QString& table)
{
    // A return of -1 means closed, an unknown table or a failed query, which keeps it apart from
    // an empty table's 0.
    if (!open_ || !knownTable(table))
        return -1;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace platform
