/*
 * Places nodes in their parents' space, sends events up the tree and ends a node's work when it
 * goes. Transforms are computed from position, pivot, scale and rotation at each call, so nothing
 * cached can go stale. Removal hands the node to the runtime, which keeps it alive for a while,
 * and disposal also ends its work and tweens. Listeners that end are only marked as such, and
 * their entries are dropped later.
 */
#include "display/Node.h"

#include "display/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace display {

struct Node::Listener : Work {
    const void* type = nullptr;
    std::function<void(void*)> handler;
};

Node::~Node() {
    cancelAll();
    stopTweens();
    // A bubble under way may still hold these listeners; once ended, they are skipped there.
    for (const auto& listener : listeners_)
        listener->end();
}

void Node::alignPivot(Anchor anchor) {
    pivot_ = localBounds().at(anchor);
}

void Node::place(Point point, Anchor anchor) {
    // With the position at zero, the bounds give the anchor's offset from the position, which is
    // then subtracted from the point.
    position_ = {};
    position_ = point - bounds().at(anchor);
}

void Node::setRotation(double rotation) {
    // Takes the nearest equal angle, so 3/2 pi becomes -1/2 pi.
    rotation_ = std::remainder(rotation, 2 * std::numbers::pi);
}

void Node::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

Rect Node::bounds() const {
    return transform().apply(localBounds());
}

double Node::width() const {
    return bounds().width;
}

double Node::height() const {
    return bounds().height;
}

void Node::setWidth(double width) {
    // A node without width keeps its scale, as there is nothing to divide by. The sign survives,
    // so a mirrored node stays mirrored: natural width 50, scale -1 and width 100 give -2.
    if (const double natural = localBounds().width; natural > 0)
        scaleX_ = std::copysign(width / natural, scaleX_);
}

void Node::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        scaleY_ = std::copysign(height / natural, scaleY_);
}

void Node::scaleToWidth(double width) {
    setWidth(width);
    scaleY_ = std::copysign(scaleX_, scaleY_);
}

void Node::scaleToHeight(double height) {
    setHeight(height);
    scaleX_ = std::copysign(scaleY_, scaleX_);
}

Matrix Node::transform() const {
    Matrix matrix{scaleX_, 0, 0, scaleY_};
    if (rotation_ != 0) {
        const double cos = std::cos(rotation_);
        const double sin = std::sin(rotation_);
        matrix = {scaleX_ * cos, scaleX_ * sin, -scaleY_ * sin, scaleY_ * cos};
    }
    // The matrix has no translation yet, so this is the turned and scaled pivot; subtracting it
    // puts the pivot exactly on the position.
    const Point origin = position_ - matrix.apply(pivot_);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix Node::globalTransform() const {
    Matrix matrix = transform();
    // The order matters: the node's own map comes first, then each ancestor's, going outwards.
    for (const Node* node = parent_; node; node = node->parent_)
        matrix = matrix.then(node->transform());
    return matrix;
}

Point Node::localToGlobal(Point point) const {
    return globalTransform().apply(point);
}

Point Node::globalToLocal(Point point) const {
    return globalTransform().inverted().apply(point);
}

Rect Node::globalBounds() const {
    return globalTransform().apply(localBounds());
}

Node* Node::hitTest(Point point) {
    return visible_ && touchable_ && localBounds().contains(point) ? this : nullptr;
}

Stage* Node::stage() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    return const_cast<Node*>(root)->asStage();
}

void Node::bringToFront() {
    if (parent_)
        parent_->setChildIndex(*this, parent_->numChildren() - 1);
}

void Node::removeFromParent() {
    // A node without a parent is found through its own weak pointer, which is null if no shared
    // pointer holds it.
    auto self = parent_ ? parent_->release(*this) : weak_from_this().lock();
    if (self && Runtime::exists())
        Runtime::getInstance().removed_.push_back(std::move(self));
}

void Node::dispose() {
    // Keeps the node alive until endWork() returns, even when there is no runtime to hold it after
    // removal.
    const auto self = weak_from_this().lock();
    removeFromParent();
    endWork();
}

void Node::endWork() {
    cancelAll();
    stopTweens();
    dropEndedListeners();
}

void Node::enterStage() {
    // The flag is set before the hook runs and is not cleared here, so coming back to a stage does
    // not call it again.
    if (!std::exchange(wasStaged_, true))
        onFirstStaged();
}

Tween& Node::tween(Seconds duration, Easing easing) {
    return tween(*this, duration, easing);
}

Task Node::listen(const void* type, Owner& owner, std::function<void(void*)> handler) {
    dropEndedListeners();
    const auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->handler = std::move(handler);
    listeners_.push_back(listener);
    return owner.own(listener);
}

void Node::dropEndedListeners() {
    // What a handler holds goes only once the list is in order again.
    std::vector<std::shared_ptr<Listener>> ended;
    for (auto& listener : listeners_) {
        if (!listener->active())
            ended.push_back(std::move(listener));
    }
    std::erase(listeners_, nullptr);
}

void Node::bubble(const void* type, void* params, const Stoppable* stoppable) {
    // The audience is fixed first, so that handlers are free to change the tree and its listeners.
    std::vector<std::shared_ptr<Listener>> audience;
    // The node's own listeners come before its parent's, and so on up to the root.
    for (const Node* node = this; node; node = node->parent_) {
        for (const auto& listener : node->listeners_) {
            if (listener->type == type)
                audience.push_back(listener);
        }
    }
    for (const auto& listener : audience) {
        // Checked before each listener, so a stop also holds for later ones on the same node.
        if (stoppable && stoppable->stopped)
            return;
        // An earlier handler may have ended this one after the audience was fixed.
        if (listener->active())
            listener->handler(params);
    }
}

} // namespace display
