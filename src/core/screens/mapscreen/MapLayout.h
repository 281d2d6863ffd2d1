#pragma once

#include "Constants.h"
#include "core/Display.h"

#include <algorithm>
#include <array>

/// Where things stand on the map. A design point counts from the map's bottom left corner, to the right and
/// upward, in a space DESIGN_WIDTH across.
namespace harvelle::MapLayout {

inline constexpr double DESIGN_WIDTH = 500;

// clang-format off
/// By level number, from level 1.
inline constexpr std::array<Point, Constants::MAX_LEVEL_ID> LEVEL_POINTS{{
    { 77,  133}, { 62,  205}, { 85,  276}, {150,  298}, {227,  276},
    {261,  203}, {290,  130}, {339,   85}, {415,   81}, {466,  141},
    {432,  205}, {404,  266}, {390,  322}, {418,  375}, {447,  428},
    {429,  490}, {376,  522}, {318,  551}, {245,  572}, {170,  558},
    { 99,  551}, { 69,  611}, {118,  645}, {180,  654}, {258,  656},
    {334,  656}, {330,  705}, {345,  825}, {388,  841}, {393,  901},
    {327,  919}, {252,  936}, {176,  951}, {108,  965}, { 99, 1012},
    {167, 1038}, {239, 1058}, {306, 1088}, {324, 1139}, {287, 1174},
    {225, 1197}, {165, 1215}, {110, 1234}, { 55, 1271}, { 66, 1320},
    {112, 1351}, {176, 1367}, {248, 1351}, {305, 1323}, {367, 1306},
    {418, 1331}, {411, 1393}, {360, 1427}, {348, 1480}, {399, 1514},
    {447, 1550}, {466, 1618}, {447, 1673}, {424, 1733}, {390, 1793},
    {312, 1806}, {269, 1754}, {252, 1683}, {214, 1618}, {137, 1593},
    { 66, 1619}, { 49, 1703}, { 74, 1772}, { 99, 1844}, { 91, 1928},
    { 91, 2018}, {184, 2039}, {260, 1997}, {330, 1976}, {406, 1972},
    {465, 2013}, {447, 2086}, {367, 2113}, {274, 2139}, {185, 2152},
    {138, 2174}, {120, 2223}, {134, 2274}, {174, 2315}, {228, 2312},
    {295, 2307}, {361, 2306}, {416, 2325}, {403, 2378}, {350, 2404},
    {248, 2414}, {162, 2434}, { 90, 2474}, {128, 2523}, {209, 2534},
    {306, 2524}, {381, 2500}, {456, 2491}, {425, 2558}, {348, 2602},
    {272, 2606}, {209, 2610}, {155, 2610}, { 84, 2656}, {144, 2686},
    {121, 2736}, {206, 2776}, {280, 2756}, {315, 2805}, {389, 2832},
    {415, 2896}, {369, 2932}, {305, 2878}, {235, 2954}, {176, 2930},
    {196, 2983}, {133, 2989}, {110, 3025}, {166, 3053}, {276, 3057},
}};
// clang-format on

struct BonusLevel {
    int chainedLevel;                    ///< it opens once this level is completed
    int price;                           ///< apples for every play but the first
    std::array<BoosterType, 3> boosters; ///< the reward for one, two and three stars
    Point point;
};

/// By the number of the level file. Number 0 is a stand-by that lies off the map.
inline constexpr std::array<BonusLevel, 7> BONUS_LEVELS{{
    {-1, 0, {BOOSTER_SICKLE, BOOSTER_TRACTOR, BOOSTER_TORNADO}, {-62, -255}},
    {17, 850, {BOOSTER_WATERING_CAN, BOOSTER_SICKLE, BOOSTER_GIFT}, {290, 460}},
    {35, 950, {BOOSTER_SICKLE, BOOSTER_GIFT, BOOSTER_TRACTOR}, {36, 1021}},
    {50, 1250, {BOOSTER_GIFT, BOOSTER_TRACTOR, BOOSTER_TORNADO}, {361, 1349}},
    {64, 1000, {BOOSTER_WATERING_CAN, BOOSTER_TRACTOR, BOOSTER_TORNADO}, {176, 1656}},
    {83, 1100, {BOOSTER_WATERING_CAN, BOOSTER_GIFT, BOOSTER_TORNADO}, {109, 2332}},
    {109, 1300, {BOOSTER_SICKLE, BOOSTER_TRACTOR, BOOSTER_TORNADO}, {383, 2751}},
}};

/// A design point in the map's own space, which is as wide as the stage and grows towards negative y.
inline Point toMap(Point design) {
    return {design.x / DESIGN_WIDTH * Constants::STAGE_WIDTH,
            -design.y / DESIGN_WIDTH * Constants::STAGE_WIDTH};
}

} // namespace harvelle::MapLayout
