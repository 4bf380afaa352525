#pragma once
// Assistive technology listening while the object lives: accessibility is
// switched on, as a screen reader switches it on, so the program builds its
// notifications, and every notification of text inserted or removed is
// kept, or only counted (a long run would keep all the text it shows).
// Offscreen, no screen reader can switch it on.
#include <QAccessible>
#include <QString>
#include <ostream>
#include <vector>

namespace harness {

class TextChanges {
public:
    struct Change {
        QAccessible::Event type;
        int position;
        QString text;
        bool operator==(const Change&) const = default;
    };

    enum class Keep { changes, counts };
    explicit TextChanges(Keep keep = Keep::changes);
    ~TextChanges();
    TextChanges(const TextChanges&) = delete;
    TextChanges& operator=(const TextChanges&) = delete;

    std::vector<Change> changes;
    // The characters of every text told, inserted or removed.
    qint64 chars = 0;

private:
    static void note(QAccessibleEvent* event);
    void add(QAccessible::Event type, int position, const QString& text);
    Keep keep_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

void PrintTo(const TextChanges::Change& c, std::ostream* os);

} // namespace harness
