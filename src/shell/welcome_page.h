#pragma once
// The welcome page: four model labels, each opening its work-mode dialog.
#include "platform/action_label.h"
#include "platform/form.h"

namespace shell {

// A model label: the tooltip and the pointing hand appear when the mouse
// moves over it; a click opens the model's dialog.
class ModelLabel : public platform::ActionLabel {
    Q_OBJECT
public:
    ModelLabel(const QString& text, const QString& tip, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString tip_;
};

class WelcomePage : public platform::Form {
    Q_OBJECT
public:
    WelcomePage();

    ModelLabel* Label1;
    ModelLabel* Label2;
    ModelLabel* Label4;
    ModelLabel* Label6;

    // The colour of band i of the painted background.
    static QColor band_colour(int i);
    // The height in pixels of each of the 80 bands for an inner height.
    static int band_height(int inner_height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace shell
