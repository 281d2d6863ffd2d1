#pragma once

#include "display/Node.h"

#include <vector>

namespace display {

/// A node that owns other nodes and draws them in order, the first lowest.
class Sprite : public Node {
public:
    ~Sprite() override;

    /// Makes a node on top of the other children.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Puts a node on top of the other children, taking it from its former parent.
    template <class T>
    T& addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    T& addChildAt(std::shared_ptr<T> child, int index) {
        T& node = *child;
        insert(std::move(child), index);
        return node;
    }

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }

    /// -1 for a node that is not a child.
    int childIndex(const Node& child) const;
    void setChildIndex(Node& child, int index);
    void disposeChildren();

    /// The sprite's picture, touches and bounds end at this rectangle of its own space.
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }
    const std::optional<Rect>& clipRect() const { return clipRect_; }

    Rect localBounds() const override;
    Node* hitTest(Point point) override;

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    friend class Node;

    void insert(std::shared_ptr<Node> child, int index);
    std::shared_ptr<Node> release(Node& child);
    void enterStage() override;
    void endWork() override;

    std::vector<std::shared_ptr<Node>> children_;
    std::optional<Rect> clipRect_;
};

/// The root of a display tree, laid over the whole screen.
class Stage : public Sprite {
public:
    /// In the stage's own units.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

private:
    Stage* asStage() override { return this; }

    Size size_;
};

} // namespace display
