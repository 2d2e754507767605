#pragma once

// What the windows' stored layouts must hold, checked while compiling: a misspelt control name,
// two controls at one place in the tab order or a control without its accessible texts does
// not compile.

#include <algorithm>
#include <span>
#include <string_view>

#include "ui/vcl/Controls.h"

namespace vcl {

// What assistive technology says of a control: what it is, and what it does. A null name leaves
// a label named by the text it shows.
struct TAccessibleText {
    const char* control;
    const char* name;
    const char* description;
};

// A control's entry in a layout.
consteval const TControlLayout& LayoutOf(std::span<const TControlLayout> layout,
                                         std::string_view name) {
    for (const TControlLayout& entry : layout) {
        if (name == entry.name) return entry;
    }
    throw "no control of that name in the layout";
}

// Every control in the tab order has a place of its own; -1 keeps a control out of it.
consteval bool TabOrderIsSound(std::span<const TControlLayout> layout) {
    for (const auto& a : layout) {
        if (a.tabOrder < -1) return false;
        for (const auto& b : layout) {
            if (&a != &b && a.tabOrder >= 0 && a.tabOrder == b.tabOrder) return false;
        }
    }
    return true;
}

// The last place in the tab order.
consteval int LastInTabOrder(std::span<const TControlLayout> layout) {
    int last = -1;
    for (const auto& entry : layout) last = std::max(last, entry.tabOrder);
    return last;
}

// Every control of the layout has its accessible texts, and only they have.
consteval bool EveryControlIsNamed(std::span<const TControlLayout> layout,
                                   std::span<const TAccessibleText> texts) {
    for (const auto& entry : layout) {
        bool named = false;
        for (const auto& text : texts)
            named = named || std::string_view(text.control) == entry.name;
        if (!named) return false;
    }
    return texts.size() == layout.size();
}

}  // namespace vcl
