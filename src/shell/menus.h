#pragma once
namespace shell {
class MainWindow;
// The handlers of the main window's menus.
void connect_menus(MainWindow* w);
} // namespace shell
