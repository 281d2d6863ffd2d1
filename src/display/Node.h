#pragma once

#include "display/Events.h"
#include "display/Tween.h"

#include <optional>
#include <string>
#include <type_traits>

namespace display {

class Painter;
class Sprite;
class Stage;
struct Look;

enum class BlendMode { normal, none, add, erase };
enum class Filter { none, gray };

/// Anything in the display tree. Nodes are always held by `shared_ptr`, as a rule by their parent alone.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    ~Node() override;

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }

    /// The point of the node's own space that lies on its position, and about which it turns and scales.
    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { pivot_ = pivot; }
    void alignPivot(Anchor anchor = Anchor::center);

    /// Moves the node so that this anchor of its bounds lies on `point`. The pivot stays as it is.
    void place(Point point, Anchor anchor);

    /// A negative scale mirrors.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }

    /// Radians, clockwise, kept in [-pi, pi].
    double rotation() const { return rotation_; }
    void setRotation(double rotation);

    /// Kept in [0, 1]. A transparent node still takes touches; an invisible one does not.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Touches pass through a node that is not touchable, and through all its children.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Both hold for the node's children too.
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    void setFilter(Filter filter) { filter_ = filter; }
    Filter filter() const { return filter_; }

    /// The extent in the node's own space. A container's covers its children, hidden ones too; a class that
    /// wants to be laid out as something else overrides this. Drawing and touching do not depend on it.
    virtual Rect localBounds() const = 0;

    /// The extent in the parent's space.
    Rect bounds() const;
    double width() const;
    double height() const;

    /// These change the scale: along one axis, or evenly.
    void setWidth(double width);
    void setHeight(double height);
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    /// From the node's own space to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    Rect globalBounds() const;

    /// The topmost visible, touchable leaf under a point of the node's own space.
    virtual Node* hitTest(Point point);

    Sprite* parent() const { return parent_; }

    /// Null while the node is not under a stage.
    Stage* stage() const;
    void bringToFront();

    /// Takes the node off its parent, for use elsewhere. It is kept alive until the end of the frame.
    void removeFromParent();

    /// Takes the node off its parent and ends at once all that it and its children began. It is kept alive
    /// until the end of the frame, so a handler may dispose of its own node and go on.
    void dispose();

    using Owner::tween;

    /// Moves this node.
    Tween& tween(Seconds duration, Easing easing = Transition::linear);

    /// Ends every tween that moves this node, whoever began it, without their callbacks.
    void stopTweens() { movers_.endAll(); }

    /// Listens for an event that this node or one of its children sends, until `owner` ends. The handler
    /// takes the event's parameters or nothing. Listeners run in the order of registration.
    template <class Params, class Handler>
    Task on(EventType<Params> type, Owner& owner, Handler handler) {
        return listen(type.identity(), owner, [handler = std::move(handler)]([[maybe_unused]] void* params) {
            if constexpr (std::is_invocable_v<Handler, Params&>)
                handler(*static_cast<Params*>(params));
            else
                handler();
        });
    }

    /// Listens for as long as this node lives.
    template <class Params, class Handler>
    Task on(EventType<Params> type, Handler handler) {
        return on(type, *this, std::move(handler));
    }

    /// Sends an event, which is handled before the call returns.
    template <class Params>
    void dispatch(EventType<Params> type, std::type_identity_t<Params> params = {}) {
        if constexpr (std::is_base_of_v<Stoppable, Params>)
            bubble(type.identity(), &params, &params);
        else
            bubble(type.identity(), &params, nullptr);
    }

protected:
    /// Called once, when the node first comes under a stage: a parent before its children. Content is built
    /// in constructors; this is for what must wait until the node shows or its events can rise.
    virtual void onFirstStaged() {}

    /// Called on a touch's target and its ancestors when the touch will never end.
    virtual void onTouchDropped() {}

    /// Draws the node; `look` already holds its own transform, alpha, blend mode and filter.
    virtual void paintOn(Painter& /*painter*/, const Look& /*look*/) {}

private:
    friend class Painter;
    friend class Runtime;
    friend class Sprite;
    friend class Tween;
    struct Listener;

    virtual Stage* asStage() { return nullptr; }
    virtual void enterStage();
    virtual void endWork();
    Matrix globalTransform() const;
    void dropEndedListeners();
    Task listen(const void* type, Owner& owner, std::function<void(void*)> handler);
    void bubble(const void* type, void* params, const Stoppable* stoppable);

    Point position_;
    Point pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool wasStaged_ = false;
    BlendMode blendMode_ = BlendMode::normal;
    Filter filter_ = Filter::none;
    Sprite* parent_ = nullptr;
    std::vector<std::shared_ptr<Listener>> listeners_;
    WorkList movers_; ///< the tweens whose target this is
};

/// Another owning pointer to a node, to keep it or, as a `weak_ptr`, to watch it.
template <class T>
std::shared_ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

} // namespace display
