#pragma once
// Every way a user can put text into a box or take it out: typed keys, the
// clipboard's keys, the deleting keys, each entry of the box's context menu, a
// drop, undo and an input method's commit. Each way starts with the focus in
// the box and its whole text selected, so that a way that works changes it;
// tests/value_boxes checks that each changes a box the user types into.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace harness {

struct EntryWay {
    const char* name;
    // Tries to put `text` into the box (or to take its text out).
    std::function<void(QWidget* box, const QString& text)> enter;
};
const std::vector<EntryWay>& entry_ways();

// Tries them all, one after the other.
void try_every_entry(QWidget* box, const QString& text);

// The text of a one-line or a multi-line box.
QString box_text(QWidget* box);

} // namespace harness
