#pragma once

#include "core/ui/RopeBox.h"

/// The two boards that explain pieces and boosters. They stay until they are closed, and play goes on around
/// them.
namespace harvelle {

class LegendBox : public RopeBox {
protected:
    LegendBox();
};

/// What each of the five boosters does.
class TutorialBooster : public LegendBox {
public:
    TutorialBooster();
};

/// Which match makes which special piece.
class TutorialSpecialItems : public LegendBox {
public:
    TutorialSpecialItems();

private:
    BrisklaneSprite& addPiece(std::string_view texture, Point at, double size);
    void addSparklingPiece(Point at, double size);
    void addLine(int length, Point start);

    /// A column of three with an arm of two, which leaves the column `armRow` cells below its middle.
    void addCorner(int armRow, Point middle);
};

} // namespace harvelle
