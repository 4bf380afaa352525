#include "password_box.h"
#include "widgets/hex_keys.h"

namespace tq53 {

namespace {
constexpr int password_length = 12;
} // namespace

PasswordBox::PasswordBox(QWidget* parent) : widgets::FilteredKeyBox(widgets::filter_hex_key, password_length, parent) {}

void PasswordBox::typed()
{
    // The colon stays within the box's length: setText keeps to it.
    if (text().size() % 3 == 2) {
        setText(text() + QLatin1Char(':'));
        end(false);
    }
}

} // namespace tq53
