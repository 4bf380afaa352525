#pragma once
// The program's database file: an SQLite file named TQ52.mdb with the tables
// 控件资料 (field IP地址) and phone_table (fields slave, phone_number).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform {

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file in the first of the folders that can hold it, with the
    // tables the program uses (every table when none are named); the file may
    // lack the others. Returns false, with a reason, when no folder can.
    bool open(const QStringList& folders, const QStringList& tables = {});
    bool isOpen() const { return open_; }
    QString path() const { return path_; }
    QString lastError() const { return error_; }

    bool deleteAllRows(const QString& table);
    bool addRow(const QString& table, const QHash<QString, QString>& fields);
    // Rows whose field equals value; the value is bound, never spliced.
    QList<QHash<QString, QString>> lookup(const QString& table, const QString& field, const QString& value);
    int rowCount(const QString& table);

    static const QString fileName;

private:
    bool createTables(const QStringList& tables);
    static bool knownTable(const QString& table);

    QString connection_;
    QString path_;
    QString error_;
    bool open_ = false;
};

} // namespace platform
