/*
 * Listens to Qt's accessibility updates while a TextChanges object lives: the constructor installs
 * a static handler and switches the platform's accessibility on so that Qt sends the events, and
 * the destructor switches it off and restores the previous handler. The handler passes
 * text-inserted and text-removed events to the object now listening, which counts their characters
 * and, when asked, keeps each change. There is one listening pointer, so one object receives the
 * events at a time.
 */
#include "text_changes.h"
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace harness {

namespace {

// The object that gets the events; the static handler has no other way to reach it.
TextChanges* listening = nullptr;

void set_active(bool on)
{
    // Without platform accessibility there is nothing to switch.
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

} // namespace

TextChanges::TextChanges(Keep keep) : keep_(keep)
{
    listening = this;
    // The previous handler is kept only for restoring; note does not pass events on to it.
    previous_ = QAccessible::installUpdateHandler(&TextChanges::note);
    set_active(true);
}

TextChanges::~TextChanges()
{
    set_active(false);
    QAccessible::installUpdateHandler(previous_);
    listening = nullptr;
}

void TextChanges::note(QAccessibleEvent* e)
{
    // Events arriving after the object is gone are ignored.
    if (!listening)
        return;
    if (e->type() == QAccessible::TextInserted) {
        // The event type decides the class of the event, and with it the text to read.
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(e);
        listening->add(e->type(), inserted->changePosition(), inserted->textInserted());
    } else if (e->type() == QAccessible::TextRemoved) {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(e);
        listening->add(e->type(), removed->changePosition(), removed->textRemoved());
    }
}

void TextChanges::add(QAccessible::Event type, int position, const QString& text)
{
    // Counted in both modes: inserting "abc" and then removing "b" gives 4.
    chars += text.size();
    if (keep_ == Keep::changes)
        changes.push_back({type, position, text});
}

// The text is cut at 40 characters with its full length after it: a 50-character insert at 3
// prints the first 40, "..." and "(50)".
void PrintTo(const TextChanges::Change& c, std::ostream* os)
{
    *os << (c.type == QAccessible::TextInserted ? "inserted" : "removed") << " at " << c.position << ": "
        << c.text.left(40).toStdString() << (c.text.size() > 40 ? "..." : "") << " (" << c.text.size() << ")";
}

} // namespace harness
