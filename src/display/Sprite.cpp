/*
 * Keeps child nodes in order from back to front and hands stage entry, the end of work, bounds,
 * hits and painting down to them. The vector owns the children while each child points back with a
 * plain parent_, so insert, release and setChildIndex change both together.
 */
#include "display/Sprite.h"

#include "display/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace display {

// A child held elsewhere outlives the sprite, so its pointer back must be cleared.
Sprite::~Sprite() {
    cancelAll();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::insert(std::shared_ptr<Node> child, int index) {
    // Runs before anything changes, so a throw leaves the tree as it was.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get())
            throw std::logic_error("a node was added to itself");
    }
    // The index counts the children left after this release. In A, B, C, putting A at 1 gives B,
    // A, C.
    if (child->parent_)
        child->parent_->release(*child);
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    if (stage())
        child->enterStage();
}

std::shared_ptr<Node> Sprite::release(Node& child) {
    // The node must be a child: childIndex's -1 would point before the vector.
    const auto place = children_.begin() + childIndex(child);
    auto released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

int Sprite::childIndex(const Node& child) const {
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (children_[index].get() == &child)
            return index;
    }
    return -1;
}

void Sprite::setChildIndex(Node& child, int index) {
    if (child.parent_ != this)
        return;
    // Leaves out enterStage, as the child never changes parent.
    auto moved = release(child);
    child.parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Sprite::disposeChildren() {
    // Ends only because dispose takes the child out of children_.
    while (!children_.empty())
        children_.back()->dispose();
}

void Sprite::enterStage() {
    Node::enterStage();
    // Goes over a copy, since entering may change the children; those that have left the stage by
    // then are skipped.
    for (const auto& child : std::vector(children_)) {
        if (child->stage())
            child->enterStage();
    }
}

void Sprite::endWork() {
    Node::endWork();
    for (const auto& child : std::vector(children_))
        child->endWork();
}

Rect Sprite::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect extent = child->localBounds();
        // An empty child would otherwise stretch the union to its position.
        if (extent.size() == Size{})
            continue;
        const Rect placed = child->transform().apply(extent);
        all = all ? all->united(placed) : placed;
    }
    const Rect extent = all.value_or(Rect{});
    return clipRect_ ? extent.intersected(*clipRect_) : extent;
}

Node* Sprite::hitTest(Point point) {
    if (!visible() || !touchable() || (clipRect_ && !clipRect_->contains(point)))
        return nullptr;
    // Topmost first, the reverse of the painting order.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->transform().inverted().apply(point)))
            return hit;
    }
    return nullptr;
}

void Sprite::paintOn(Painter& painter, const Look& look) {
    const Look inside = clipRect_ ? look.clippedTo(*clipRect_) : look;
    if (inside.clip.empty())
        return;
    for (const auto& child : children_)
        painter.paint(*child, inside);
}

} // namespace display
