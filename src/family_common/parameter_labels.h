#pragma once
// The parameter display that both TQ52 windows show: value labels Label1(i)
// in the same places, filled by the reply handlers through the window's view
// (tq52::SettingsView for Form1, tq52::CommView for Form8).
#include <QLabel>
#include <utility>

namespace family_common {

// The value labels by index.
enum ValueLabel : int {
    identity_label = 0,
    target_label = 1,
    baud_label = 2,
    heartbeat_label = 3,
    work_mode_label = 4,
    transmission_label = 5,
    method_label = 6,
    address_start_label = 7,
    address_length_label = 8,
    version_label = 9,
    second_pair_label = 27,
    passive_address_label = 30,
    group_maximum_label = 33,
    address_type_label = 34,
};

// Implements the parameter display of the view on the window's value labels.
template <class View> class ParameterLabels : public View {
public:
    void show_identity_address(const QString& t) override { value_label(identity_label)->setText(t); }
    void show_second_address_pair(const QString& t) override { value_label(second_pair_label)->setText(t); }
    void show_target_address(const QString& t) override { value_label(target_label)->setText(t); }
    void show_passive_address(const QString& t) override { value_label(passive_address_label)->setText(t); }
    void show_baud_rate(const QString& t) override { value_label(baud_label)->setText(t); }
    void show_heartbeat(const QString& t) override { value_label(heartbeat_label)->setText(t); }
    void show_version(const QString& t) override { value_label(version_label)->setText(t); }
    void show_work_mode(const QString& t) override { value_label(work_mode_label)->setText(t); }
    void show_transmission(const QString& t) override { value_label(transmission_label)->setText(t); }
    void show_method(const QString& t) override { value_label(method_label)->setText(t); }
    void show_address_rules(const QString& start, const QString& length, const QString& group_maximum,
                            const QString& type) override
    {
        value_label(address_start_label)->setText(start);
        value_label(address_length_label)->setText(length);
        value_label(group_maximum_label)->setText(group_maximum);
        value_label(address_type_label)->setText(type);
    }

    // Every value label back to its star mask; the second address pair only
    // when asked.
    void show_value_masks(bool with_second_pair)
    {
        const std::pair<int, const char*> masks[] = {
            {identity_label, "**:**:"},
            {second_pair_label, "**:**:"},
            {target_label, "**:**:"},
            {passive_address_label, "**:**:"},
            {baud_label, "******"},
            {heartbeat_label, "***"},
            {version_label, "***********"},
            {work_mode_label, "********"},
            {transmission_label, "********"},
            {method_label, "********"},
            {address_start_label, "********"},
            {address_length_label, "********"},
            {group_maximum_label, "********"},
            {address_type_label, "********"},
        };
        for (const auto& [index, mask] : masks)
            if (index != second_pair_label || with_second_pair)
                value_label(index)->setText(QString::fromLatin1(mask));
    }

protected:
    ~ParameterLabels() = default;
    virtual QLabel* value_label(int index) const = 0;
};

} // namespace family_common
