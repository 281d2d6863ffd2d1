#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class ChineseArticle;

/// One tab of a shop: a window on tiles that form a strip to drag sideways, or stand in two fixed rows.
class ChineseSubShop : public BrisklaneSprite {
public:
    /// Sent when the tiles start to slide, and when the last has slid in.
    static constexpr EventType<> ANIMATE_ON{"animateOn"};
    static constexpr EventType<> ANIMATE_OFF{"animateOff"};

    explicit ChineseSubShop(std::string title, bool singleStyle = false);

    const std::string& getTitle() const { return title_; }

    /// The tile waits out of sight until the tab slides in.
    void addArticle(std::shared_ptr<ChineseArticle> artikle);
    void animateIn();
    void animateOut();

private:
    Point placeOf(int index) const;
    Tween& slide(int index, display::Easing easing);
    void drag(const Touch& touch);

    std::string title_;
    bool singleStyle_;
    Sprite& container_;
    double offSet_ = 0; ///< how far the strip is dragged; never above 0
};

} // namespace harvelle
