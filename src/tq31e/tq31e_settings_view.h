#pragma once
// What the TQ31E parameter replies fill in the parameter window Form17: the
// values read back, and the grid of the address-to-phone table.
#include "tq31e_read_back_view.h"
#include <optional>
#include <utility>

namespace tq31e {

class Tq31eSettingsView : public Tq31eReadBackView {
public:
    // The grid of the table: rebuilt for one entry (header, the entry, an
    // empty row), or one more row filled at phone_grid_row, which advances.
    virtual void show_single_entry(const QString& address, const QString& number) = 0;
    virtual void append_entry(const QString& address, const QString& number) = 0;
    // The address and number of the last table write that went out, if any.
    virtual std::optional<std::pair<QString, QString>> last_written_entry() const = 0;
};

} // namespace tq31e
