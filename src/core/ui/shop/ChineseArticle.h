#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A tile of the shop: a price button that buys the article at once, and a badge while it is on sale.
/// Every kind of tile takes up the same room.
class ChineseArticle : public BrisklaneSprite {
public:
    Rect localBounds() const override { return back_; }

protected:
    explicit ChineseArticle(std::string_view id);

    /// Puts the card behind the button, with the article's title on it.
    void addBack();

    /// Puts a picture on its round frame behind the button, and tells where the frame lies.
    Rect addFramed(std::string_view picture, Point center);

    /// While the article is on sale, a badge with its discount stands in the card's top left corner; a tile
    /// without a card puts it elsewhere.
    void moveSaleBadge(Point topLeft);

    /// Where a tile without a card begins to show; the card's top edge is the default.
    void setTop(double top) { top_ = top; }

private:
    void buy();
    /// The stage's y of the topmost tile beside this one, and of this one, where none of them shows anything.
    double tilesTop() const;

    std::string id_;
    Rect back_;
    BrisklaneSprite* saleBadge_ = nullptr;
    double top_ = 0;
};

/// Lives: one picture on a card.
class ChinesePackageArticle : public ChineseArticle {
public:
    ChinesePackageArticle(std::string_view id, std::string_view picture);
};

/// Several boosters with their counts on a card.
class ChineseBundleArticle : public ChineseArticle {
public:
    explicit ChineseBundleArticle(std::string_view id);
};

/// One booster, without a card or a title.
class ChineseSingleArtikle : public ChineseArticle {
public:
    explicit ChineseSingleArtikle(std::string_view id);
};

} // namespace harvelle
