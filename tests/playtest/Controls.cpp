/*
 * Finds what can be tapped by walking both stages and then testing each candidate with real hit
 * tests. A node first has to be recognised as a control, then reach looks for a point where a
 * touch gets through whatever lies above it. The native stage works in screen coordinates and lies
 * over the other, so points and areas are converted between the two.
 */
#include "playtest/Controls.h"

#include "core/objects/TractorTrigger.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/pregame/BoosterPreGame.h"
#include "core/ui/shop/ChineseShop.h"
#include "core/util/Util.h"
#include "display/Runtime.h"
#include "playtest/Sight.h"

#include <algorithm>

namespace playtest {

using namespace harvelle;
using display::Runtime;

namespace {

// A hidden node cuts off its whole subtree. Parents come before their children and siblings in
// list order, so later visits lie higher on screen.
void walk(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.visible())
        return;
    visit(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const auto& child : sprite->children())
            walk(*child, visit);
    }
}

std::string labelOf(const Button& button) {
    for (const auto& child : button.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child.get()))
            return field->text();
    }
    return {};
}

std::optional<Control> asControl(Node& node) {
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        // A disabled button ends the search here, so it cannot pass for another kind of control
        // further down.
        if (!button->enabled())
            return std::nullopt;
        return Control{&node, button->upTexture().name(), labelOf(*button)};
    }
    if (const auto* image = dynamic_cast<const Image*>(&node);
        image && image->texture().name() == "box_lives")
        return Control{&node, image->texture().name()};
    if (const auto* tab = dynamic_cast<const TextField*>(&node); tab && isIn<ChineseShop>(tab))
        return Control{.node = &node, .label = tab->text()};
    if (dynamic_cast<BoosterInGame*>(&node) || dynamic_cast<BoosterPreGame*>(&node) ||
        dynamic_cast<TractorTrigger*>(&node))
        return Control{&node};
    return std::nullopt;
}

} // namespace

void forEachShown(const std::function<void(Node&)>& visit) {
    walk(Runtime::getInstance().stage(), visit);
    walk(Runtime::getInstance().nativeStage(), visit);
}

Node* nodeUnder(Point point) {
    Runtime& runtime = Runtime::getInstance();
    // The native stage is asked first because it covers the other; only a miss there lets the
    // touch through.
    Node* native = runtime.nativeStage().hitTest(stageToScreen().apply(point));
    return native ? native : runtime.stage().hitTest(point);
}

std::optional<Point> reach(const Node& node) {
    Rect area = node.globalBounds();
    if (node.stage() != &Util::stage())
        area = stageToScreen().inverted().apply(area);
    // Clipping comes before probing, so that a node partly off screen is probed within the part
    // that shows.
    area = area.intersected(Util::stageRect());
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;

    // Fractions of the clipped area. The centre is tried first, and the four points towards the
    // corners find a node whose middle is covered.
    constexpr Anchor PROBES[] = {{0.5, 0.5}, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}};
    for (const Anchor probe : PROBES) {
        // A touch usually lands on the deepest child, so the climb through the parents counts a
        // hit on any part as a hit on the node.
        for (const Node* hit = nodeUnder(area.at(probe)); hit; hit = hit->parent()) {
            if (hit == &node)
                return area.at(probe);
        }
    }
    return std::nullopt;
}

std::vector<Control> controlsOnScreen() {
    std::vector<Control> controls;
    forEachShown([&](Node& node) {
        std::optional<Control> control = asControl(node);
        // Hit tests run only for nodes already recognised as controls.
        if (const auto place = control ? reach(node) : std::nullopt) {
            control->place = *place;
            controls.push_back(std::move(*control));
        }
    });
    std::ranges::reverse(controls);
    return controls;
}

} // namespace playtest
