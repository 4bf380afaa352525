#pragma once
// A label that does something when the user clicks it (or double-clicks it,
// for labels that act on a double click). Assistive tools see the same act as
// the label's press action (see accessibility.h).
#include <QLabel>

namespace platform {

class ActionLabel : public QLabel {
    Q_OBJECT
public:
    enum class Gesture { Click, DoubleClick };
    explicit ActionLabel(Gesture gesture, QWidget* parent = nullptr);
    ActionLabel(const QString& text, Gesture gesture, QWidget* parent = nullptr);

    // Does what the label's gesture does.
    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Gesture gesture_;
};

} // namespace platform
