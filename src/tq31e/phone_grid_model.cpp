/*
 * Stores only the grid's body cells, without the header row and fixed column, so grid cell (row,
 * col) is model index (row - 1, col - 1). The headers and centred flags come from the format
 * string and cover every grid column, the fixed column included. setRows, setText, clear and
 * setFormatString send the matching insert, remove, dataChanged and headerDataChanged signals so
 * an attached view follows.
 */
#include "phone_grid_model.h"

namespace tq31e {

PhoneGridModel::PhoneGridModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), headers_(columns), centred_(size_t(columns), false)
{}

void PhoneGridModel::setRows(int n)
{
    // n counts the header row: setRows(3) keeps two body rows, and 0 or 1 leave none.
    const int body = qMax(n, 1) - 1;
    const int now = int(cells_.size());
    if (body > now) {
        beginInsertRows({}, now, body - 1);
        // New rows get columns_ - 1 empty cells, one per body column.
        cells_.resize(size_t(body), QStringList(columns_ - 1));
        endInsertRows();
    } else if (body < now) {
        beginRemoveRows({}, body, now - 1);
        cells_.resize(size_t(body));
        endRemoveRows();
    }
}

void PhoneGridModel::setText(int row, int col, const QString& text)
{
    // Row 0 and column 0 are the header row and the fixed column, which hold no cells.
    if (row < 1 || row >= rows() || col < 1 || col >= columns_)
        return;
    cells_[size_t(row - 1)][col - 1] = text;
    const QModelIndex i = index(row - 1, col - 1);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

QString PhoneGridModel::text(int row, int col) const
{
    if (row < 1 || row >= rows() || col < 1 || col >= columns_)
        return {};
    return cells_[size_t(row - 1)][col - 1];
}

void PhoneGridModel::clear()
{
    for (QStringList& r : cells_)
        r = QStringList(columns_ - 1);
    // With no body rows there is no index to report, so no signal is sent.
    if (!cells_.empty())
        emit dataChanged(index(0, 0), index(int(cells_.size()) - 1, columns_ - 2), {Qt::DisplayRole});
}

void PhoneGridModel::setFormatString(const QString& format)
{
    const QStringList parts = format.split(QLatin1Char('|'));
    for (int c = 0; c < columns_; ++c) {
        // A format with fewer parts leaves the later headers empty and not centred.
        QString h = c < parts.size() ? parts.at(c) : QString();
        centred_[size_t(c)] = h.startsWith(QLatin1Char('^'));
        if (centred_[size_t(c)])
            h.remove(0, 1);
        headers_[c] = h;
    }
    // Model column c - 1 shows grid column c, so model columns 0 to columns_ - 2 change.
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 2);
    emit formatChanged();
}

QString PhoneGridModel::headerWithBlanks(int col) const
{
    return col >= 0 && col < columns_ ? headers_.at(col) : QString();
}

int PhoneGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cells_.size()); }

int PhoneGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_ - 1; }

QVariant PhoneGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row() + 1, index.column() + 1);
    // An empty cell is named by its column.
    if (role == Qt::AccessibleTextRole) {
        const QString shown = text(index.row() + 1, index.column() + 1);
        // headers_ is indexed by grid column, one more than the model column.
        return shown.isEmpty() ? headers_.value(index.column() + 1).trimmed() : shown;
    }
    if (role == Qt::TextAlignmentRole && centred_[size_t(index.column() + 1)])
        return int(Qt::AlignCenter);
    return {};
}

QVariant PhoneGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The fixed column's cells are named by their row's number.
    if (role == Qt::AccessibleTextRole && orientation == Qt::Vertical)
        return QString::number(section + 1);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return headers_.value(section + 1).trimmed();
    // The fixed column shows nothing.
    return QString();
}

} // namespace tq31e
