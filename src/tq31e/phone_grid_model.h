#pragma once
// The grid of the address-to-phone table as a model for a Qt item view. It
// counts rows and columns as the grid does: row 0 is the header row and
// column 0 the fixed column, so the view shows rows 1 to rows() - 1 and
// columns 1 to columns() - 1, with the header texts of the format string.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace tq31e {

class PhoneGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PhoneGridModel(int columns, QObject* parent = nullptr);

    // Rows, header row included; at least 1.
    int rows() const { return int(cells_.size()) + 1; }
    void setRows(int n);
    int columns() const { return columns_; }
    // The text of a cell below the header and right of the fixed column; a
    // cell outside the grid is neither written nor read.
    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Empties every cell.
    void clear();
    // "|^地址      |^电话号码          ": "|" separates the column headers, the
    // text before the first "|" heads the fixed column, "^" centres a column,
    // and a header's trailing blanks widen its column.
    void setFormatString(const QString& format);
    // A column's header text with its trailing blanks, which sets its width.
    QString headerWithBlanks(int col) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void formatChanged();

private:
    int columns_;
    std::vector<QStringList> cells_;
    QStringList headers_;
    std::vector<bool> centred_;
};

} // namespace tq31e
