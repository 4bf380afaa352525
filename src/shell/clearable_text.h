#pragma once
// A window whose text boxes the main window's menus empty: the clear commands
// of 文件 on the communication windows, and a new short-message manner on
// the short-message terminal. The menus find the loaded window as this view
// (shell::find_view) and never look its controls up by name.
namespace shell {

class ClearableText {
public:
    // Empties Text1(item), which fires that box's own change handling.
    virtual void clear_text(int item) = 0;

protected:
    ~ClearableText() = default;
};

} // namespace shell
