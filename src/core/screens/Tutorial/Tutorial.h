#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

#include <span>

namespace display {
class RenderTexture;
}

namespace harvelle {

class Tile;

/// The overlay in which the farmer explains one thing. It dims the screen but for some cells, and lets the
/// player touch only the pieces of the lesson. Touches pass through it to the boosters and the menu.
class Tutorial : public BrisklaneSprite {
public:
    /// The numbers are those of the level files.
    enum Code : int {
        NO_TUTORIAL = 0,
        BASIC_MATCH = 1,
        SICKLE = 2,
        TRACTOR = 3,
        TORNADO = 4,
        GIFT_BOX = 5,
        WATERING_CAN = 6,
        SPARKLING = 7,
        HORSE_SHOE = 8,
        COMBINE_TWO_SPECIAL_ITEMS = 9,
        WHEEL = 10,
        ICE_BLOCK = 11,
        CHOKOLATE_GRIT = 12, ///< frozen pieces
        FLOWER = 13,
        DIRTY_TILE = 14,
        ROCK = 15,
        BOSS = 16,
        PLUS_ONE = 17,
        DRY_CROP = 18,
        ANIMALS = 19,
        SUPER_HARVEST_MODE = 20,
        LICORICE = 21,
        EGG = 22,
        BOOSTER = 23,
    };

    /// A cell as a level file counts it, without the hidden rows.
    struct FileCell {
        int row = 0;
        int column = 0;
    };

    struct Lesson {
        std::string text;
        bool closeButton = false;
        std::span<const FileCell> holes = {};
        std::span<const FileCell> usable = {};
    };

    /// The board must have its pieces and its place on the screen, and the grid must outlive the tutorial.
    Tutorial(const Grid<Tile*>& tiles, const Lesson& lesson);

    /// Frees the pieces, flies out and disposes of itself. Once that has begun, a call does nothing.
    void animateOUT();

protected:
    /// Draws on the dimmed sheet, or with BlendMode::erase cuts it.
    void draw(std::shared_ptr<Node> node);

    /// Draws a picture, enlarged, on a round plate below the bubble, and tells where the plate is.
    Rect drawExhibit(std::string_view texture, double scale);

private:
    Tile& tileAt(FileCell cell) const;

    /// Returns the holes, on the stage.
    std::vector<Rect> dimAllBut(std::span<const FileCell> holes);
    void fillTextBox(const Lesson& lesson);
    void setPiecesTouchable(bool touchable);

    const Grid<Tile*>& tiles_;
    display::RenderTexture& render_;
    Image& farmer_;
    BrisklaneSprite& textBox_;
    bool ending_ = false;
};

/// Puts what a level's tutorial code stands for on top of `layer`, which covers the stage and goes with the
/// level. The result is empty when the board is free to play: for NO_TUTORIAL and for the two legend boxes.
std::weak_ptr<Tutorial> showTutorial(int code, Sprite& layer, const Grid<Tile*>& tiles);

} // namespace harvelle
