#include "platform/option_tab_stop.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace platform {

namespace {

bool usable(const QAbstractButton* b) { return b->isEnabled() && b->isVisibleTo(b->window()); }

// Gives the group's Tab stop to its chosen option, or to its first usable
// one when the chosen one is not usable or none is chosen.
void give_tab_stop(QAbstractButton* member)
{
    const QList<QAbstractButton*> group = optionGroup(member);
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* b : group)
        if (b->isChecked() && usable(b))
            stop = b;
    for (QAbstractButton* b : group)
        if (!stop && usable(b))
            stop = b;
    if (!stop)
        return;
    for (QAbstractButton* b : group) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

class OptionTabStops : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (!option)
            return false;
        switch (event->type()) {
        case QEvent::Polish:
            // The choice moves by the program's hand too: setChecked says
            // so only through the signal.
            connect(option, &QAbstractButton::toggled, option, [option] { give_tab_stop(option); });
            give_tab_stop(option);
            break;
        // Qt hands the stop to whichever option takes the focus; once the
        // focus has gone, it goes back to the chosen one.
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            give_tab_stop(option);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

QList<QAbstractButton*> optionGroup(QAbstractButton* option)
{
    if (QButtonGroup* group = option->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{option};
    if (!option->autoExclusive() || !option->parentWidget())
        return {option};
    QList<QAbstractButton*> group;
    for (QObject* o : option->parentWidget()->children())
        if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isCheckable() && b->autoExclusive() && !b->group())
            group << b;
    return group;
}

void installOptionTabStops()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installEventFilter(new OptionTabStops(qApp));
}

} // namespace platform
