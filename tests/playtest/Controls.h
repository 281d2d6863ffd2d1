#pragma once

#include "core/Display.h"

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// Calls `visit` for every visible node of both stages, the lowest first. It may be covered or off screen.
void forEachShown(const std::function<void(display::Node&)>& visit);

template <class T>
std::vector<T*> shown() {
    std::vector<T*> nodes;
    forEachShown([&](display::Node& node) {
        if (auto* wanted = dynamic_cast<T*>(&node))
            nodes.push_back(wanted);
    });
    return nodes;
}

template <class T>
bool isShown() {
    return !shown<T>().empty();
}

/// Whether the node is a T or part of one.
template <class T>
bool isIn(const display::Node* node) {
    while (node && !dynamic_cast<const T*>(node))
        node = node->parent();
    return node != nullptr;
}

/// What a touch at this place of the stage would land on, if anything.
display::Node* nodeUnder(display::Point point);

/// A place on screen where a touch lands on the node or on a part of it.
std::optional<display::Point> reach(const display::Node& node);

/// Something that answers a tap, and that a finger can get at now. The board's pieces do not count.
struct Control {
    display::Node* node = nullptr; ///< good until the next step
    std::string picture;           ///< of a button
    std::string label;
    display::Point place;
};

/// The topmost first.
std::vector<Control> controlsOnScreen();

} // namespace playtest
