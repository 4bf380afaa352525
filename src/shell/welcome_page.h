#pragma once
// The welcome page: the model labels of the edition, each opening its
// work-mode dialog.
#include "platform/action_label.h"
#include "platform/controls.h"
#include "platform/form.h"
#include <QLine>
#include <vector>

namespace shell {

class ModelLabel;
class WelcomePage;

// A model label: the page's label that it is (which gives its object name),
// its text, tooltip, place (twips) and the dialog its click opens.
struct ModelEntry {
    ModelLabel* WelcomePage::*label;
    QString text;
    QString tip;
    platform::Place place;
    QString dialog;
};

// What the welcome page shows of an edition.
struct WelcomeLayout {
    QString font_family;
    // The labels' font is underlined; otherwise lines are drawn under them.
    bool underlined = true;
    std::vector<ModelEntry> models;
    // Horizontal lines drawn on the background, in twips.
    std::vector<QLine> lines;
    // The picture at the top left, in twips.
    platform::Place picture;
};

// The main program's welcome page: the four models.
WelcomeLayout termbench_welcome();

// A model label: the tooltip and the pointing hand appear when the mouse
// moves over it; a click opens the model's dialog. As a button does, it
// takes the focus in its turn with Tab, shows it, and opens the dialog with
// Enter or Space.
class ModelLabel : public platform::ActionLabel {
    Q_OBJECT
public:
    ModelLabel(const QString& text, const QString& tip, const QFont& font, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString tip_;
};

class WelcomePage : public platform::Form {
    Q_OBJECT
public:
    explicit WelcomePage(WelcomeLayout layout);

    // The model labels; nullptr for a model the edition lacks.
    ModelLabel* Label1 = nullptr;
    ModelLabel* Label2 = nullptr;
    ModelLabel* Label4 = nullptr;
    ModelLabel* Label6 = nullptr;

    // The colour of band i of the painted background.
    static QColor band_colour(int i);
    // The height in pixels of each of the 80 bands for an inner height.
    static int band_height(int inner_height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QLine> lines_;
};

} // namespace shell
