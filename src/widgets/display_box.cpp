/*
 * Gives a ReadOnlyBox click-only focus and, in the active and inactive states, the base brush of a
 * disabled box.
 */
#include "display_box.h"

namespace widgets {

DisplayBox::DisplayBox(QWidget* parent) : ReadOnlyBox(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setBrush(g, QPalette::Base, p.brush(QPalette::Disabled, QPalette::Base));
    setPalette(p);
}

} // namespace widgets
