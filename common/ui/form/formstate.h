// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

class QLineEdit;
class QWidget;

namespace common {

// One state of a form: the controls it shows, those it hides, and the
// answer boxes it locks or opens. Controls it names in none of them keep
// what they had. Written with designated initialisers, naming only what
// the state changes: {.Shown = mark, .Hidden = {check}}.
struct TFormState {
    std::vector<QWidget*> Shown{};
    std::vector<QWidget*> Hidden{};
    std::vector<QLineEdit*> ReadOnly{};
    std::vector<QLineEdit*> Editable{};
};

// Brings the form into the state: shows first, then hides, then locks and
// opens the boxes. A control that goes while it has the focus hands it to
// the first shown control that takes it, so the focus never wanders through
// the controls between (a screen reader would read each out).
void SetState(const TFormState& state);

// The steps of an exercise window, each named for what brought it: the keys
// of its table of states.
enum TFormStep {
    stVariant,   // the task button: a fresh variant on show, the boxes empty
    stChecking,  // the check button, before the check runs: what an error leaves
    stMarked,    // a check that ran to the end, its mark on show
    stAnswering, // the continue button: the same variant, answering again
    kFormStepCount
};

// What a window shows in each step, written once as rows of a step and its
// state: {{stVariant, {.Shown = ...}}, {stMarked, {.Shown = mark}}}. A step
// the table leaves out changes nothing.
class TStateTable {
public:
    struct TRow {
        TFormStep Step;
        TFormState State;
    };

    TStateTable() = default;
    TStateTable(std::initializer_list<TRow> rows);

    const TFormState& operator[](TFormStep step) const { return states_[step]; }

private:
    std::array<TFormState, kFormStepCount> states_{};
};

// The controls given, each alone or in a list, as one list in that order:
// for a state that shows many.
template <typename... TItems> std::vector<QWidget*> Widgets(const TItems&... items)
{
    std::vector<QWidget*> all;
    const auto add = [&all](const auto& item) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(item)>>)
            all.push_back(item);
        else
            all.insert(all.end(), std::begin(item), std::end(item));
    };
    (add(items), ...);
    return all;
}

} // namespace common
