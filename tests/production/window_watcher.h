#pragma once
// Plays the window manager of a desktop for the offscreen platform: every
// window that shows is made the active window, and when it hides the window
// shown before it becomes active again. It also records each message box and
// window as it shows, so that a test can tell what the user saw.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace production {

struct SeenBox {
    QString title;
    QString text;
    // The box's parent when it showed (nullptr for none).
    QPointer<QWidget> parent;
};

class WindowWatcher : public QObject {
    Q_OBJECT
public:
    WindowWatcher();
    ~WindowWatcher() override;

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    // How many boxes with that title showed.
    int boxes_titled(const QString& title) const;
    // How many boxes with that text showed.
    int boxes_saying(const QString& text) const;
    // The object names of the windows that showed, in order.
    const QStringList& windows_shown() const { return windows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate_last();

    std::vector<QPointer<QWidget>> stack_;
    std::vector<SeenBox> boxes_;
    QStringList windows_;
};

// The open message box whose text contains words or whose title they are,
// or nullptr.
QMessageBox* open_box(const QString& words);
// Presses a box's button as the user does.
void press(QMessageBox* box, QMessageBox::StandardButton button);

} // namespace production
