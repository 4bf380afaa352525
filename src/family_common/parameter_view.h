#pragma once
// A window that shows the TQ52's parameters as the replies to its reads come
// in: the settings window Form1 and the communication window Form8 implement
// it, and their reply handlers find the loaded window through the window
// registry (shell::find_view) and write it through these methods.
#include <QString>

namespace family_common {

// The values of the display, which the TQ52E settings window shows too.
class ParameterDisplay {
public:
    // The identity address (project, site) as hex_colon_text, and its second
    // address pair.
    virtual void show_identity_address(const QString& text) = 0;
    virtual void show_second_address_pair(const QString& text) = 0;
    virtual void show_target_address(const QString& text) = 0;
    virtual void show_passive_address(const QString& text) = 0;
    virtual void show_baud_rate(const QString& text) = 0;
    virtual void show_heartbeat(const QString& text) = 0;
    virtual void show_version(const QString& text) = 0;
    virtual void show_work_mode(const QString& text) = 0;
    virtual void show_transmission(const QString& text) = 0;
    virtual void show_method(const QString& text) = 0;
    // Address start position, length, group maximum and type.
    virtual void show_address_rules(const QString& start, const QString& length, const QString& group_maximum,
                                    const QString& type) = 0;

protected:
    ~ParameterDisplay() = default;
};

class ParameterView : public ParameterDisplay {
public:
    // The window's parameter refresh has had its last answer.
    virtual void end_refresh() = 0;

protected:
    ~ParameterView() = default;
};

} // namespace family_common
