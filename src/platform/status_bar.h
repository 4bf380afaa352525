#pragma once
// The main window's three-panel status bar and the string resources whose
// texts open each panel.
#include <QStatusBar>
#include <array>

class QLabel;

namespace platform {

// String resources by number: 101 "串口：", 103 "模块状态：", 104 "发射区字节数：".
QString loadResString(int id);

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    // Panels are numbered 1 to 3.
    void setPanel(int panel, const QString& text);
    QString panel(int panel) const;

private:
    std::array<QLabel*, 3> panels_{};
};

} // namespace platform
