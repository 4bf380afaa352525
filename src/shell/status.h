#pragma once
// The texts of the main window's three status panels.
#include <QString>

namespace shell {

// Panel 1: "串口：COM1--9600,n,8,1" for the open port, "串口：未使用" when none.
void show_port_in_use();
void show_port_unused();
// Panel 1 with a text of the caller's after resource 101.
void show_port_text(const QString& rest);
// Panel 2: "模块状态：" and a state word.
void show_module_state(const QString& word);
// Panel 3: "发射区字节数：" and the count.
void show_send_count(int count);

} // namespace shell
