/*
 * Lists the texts and pictures on screen in the order they are drawn and tells whether one lies
 * over another. lookAtScreen walks the game's stage and then the native one, bringing both into
 * stage units. The overlap tests rely on the order of that list, so a caller must not sort it.
 * Sights point at live nodes, which have to exist still when letters are measured.
 */
#include "playtest/Sight.h"

#include "display/Button.h"
#include "display/Image.h"
#include "display/Runtime.h"
#include "display/TextField.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace display;

// An empty result means the node is not listed itself; its children are visited all the same.
std::string wordsOf(const Node& node) {
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        return field->text();
    if (const auto* image = dynamic_cast<const Image*>(&node))
        return image->texture().name();
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->upTexture().name();
    return {};
}

// A hidden or fully transparent node takes its whole subtree with it. The node is added before its
// children, which keeps the list in drawing order. `clip` is a copy, so a sprite's clip rectangle
// narrows the view for its descendants but not for its siblings.
void collect(Node& node, const Matrix& toStage, Rect clip, std::vector<Sight>& sights) {
    if (!node.visible() || node.alpha() == 0)
        return;
    if (std::string words = wordsOf(node); !words.empty()) {
        const Rect bounds = toStage.apply(node.localBounds()).intersected(clip);
        if (bounds.width > 0 && bounds.height > 0)
            sights.push_back({std::move(words), dynamic_cast<TextField*>(&node) != nullptr, bounds, &node});
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (const std::optional<Rect>& own = sprite->clipRect())
            clip = clip.intersected(toStage.apply(*own));
        for (const auto& child : sprite->children())
            collect(*child, child->transform().then(toStage), clip, sights);
    }
}

Rect wholeOf(const Stage& stage) {
    return {0, 0, stage.size().width, stage.size().height};
}

} // namespace

std::vector<Sight> lookAtScreen() {
    Runtime& runtime = Runtime::getInstance();
    const Matrix screenToStage = stageToScreen().inverted();
    std::vector<Sight> sights;
    collect(runtime.stage(), {}, wholeOf(runtime.stage()), sights);
    // The native stage is measured in screen pixels, hence the inverse matrix. Its clip may reach
    // beyond the game's stage, into the margins beside it.
    collect(runtime.nativeStage(), screenToStage, screenToStage.apply(wholeOf(runtime.nativeStage())),
            sights);
    return sights;
}

namespace {

// Pictures keep their clipped bounds, while a text is measured anew and unclipped. Two opposite
// corners describe the result, which presumes text that is not rotated.
Rect onStage(const Sight& sight, Rect (TextField::*measure)() const) {
    const auto* field = dynamic_cast<const TextField*>(sight.node);
    if (!field)
        return sight.bounds;
    const Rect letters = (field->*measure)();
    const Point from = field->localToGlobal(letters.at(Anchor::topLeft));
    const Point to = field->localToGlobal(letters.at(Anchor::bottomRight));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Compares each chosen text with the sights before it in the list, as only those are drawn
// beneath. `measureOver` applies to the upper text alone; the lower sight is measured by lettersOf
// in either case.
bool anyOver(const std::vector<Sight>& sights, const NodeTest& isOver, const SightTest& isBeneath,
             Rect (*measureOver)(const Sight&)) {
    for (std::size_t over = 0; over < sights.size(); ++over) {
        if (!sights[over].isText || !isOver(sights[over].node))
            continue;
        for (std::size_t under = 0; under < over; ++under) {
            if (isBeneath(sights[under]) && measureOver(sights[over]).overlaps(lettersOf(sights[under])))
                return true;
        }
    }
    return false;
}

} // namespace

Rect lettersOf(const Sight& sight) {
    return onStage(sight, &TextField::textBounds);
}

Rect inkOf(const Sight& sight) {
    return onStage(sight, &TextField::inkBounds);
}

bool anyTextCovers(const std::vector<Sight>& sights, const NodeTest& isOver, const NodeTest& isBeneath) {
    return anyOver(
        sights, isOver, [&](const Sight& sight) { return sight.isText && isBeneath(sight.node); }, lettersOf);
}

bool anyTextLiesOver(const std::vector<Sight>& sights, const NodeTest& isOver, const SightTest& isBeneath) {
    return anyOver(sights, isOver, isBeneath, inkOf);
}

Matrix stageToScreen() {
    Runtime& runtime = Runtime::getInstance();
    const platform::DeviceInfo& info = runtime.device().info;
    const Size stage = runtime.stage().size();
    // The smaller ratio fits the whole stage on the screen, and the rest is split into equal
    // margins. A 400 by 600 stage on a 1000 by 1200 screen gets min(2.5, 2) = 2, so tx is (1000 -
    // 800) / 2 = 100 and ty is 0.
    const double scale = std::min(info.screenWidth / stage.width, info.screenHeight / stage.height);
    return {.a = scale,
            .d = scale,
            .tx = (info.screenWidth - stage.width * scale) / 2,
            .ty = (info.screenHeight - stage.height * scale) / 2};
}

} // namespace playtest
