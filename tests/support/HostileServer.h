#pragma once

#include "support/AdServer.h"

#include <array>

namespace support {

/// An ad server that does its worst, at the addresses of the one it stands in for.
class HostileServer : public AdServer {
public:
    enum class Page {
        slowStyles,     ///< under 1 KB, and a selector that litehtml would match in exponential time
        costlyStyles,   ///< selectors of a length that is allowed, on a tree too deep for them
        deepBoxes,      ///< boxes in boxes that each lay their content out again
        manyRules,      ///< each of its tags meets hundreds of rules: seconds of work
        hugePictures,   ///< forty pictures of 4000 x 4000
        manyProperties, ///< one rule for every element and pseudo-element, of 18,278 made-up properties:
                        ///< gigabytes
        endlessScans, ///< a progressive JPEG of 2800 x 2800 whose last scan repeats until the answer is full
        endless,
        hangs,
        garbage,
    };

    static constexpr std::array ALL_PAGES{
        Page::slowStyles,     Page::costlyStyles, Page::deepBoxes, Page::manyRules, Page::hugePictures,
        Page::manyProperties, Page::endlessScans, Page::endless,   Page::hangs,     Page::garbage};

    HostileServer();

    /// The pre-roll and panel page, the more-games button and the video ads.
    void serve(Page delivery, Page button, Page video);
    void serve(Page everywhere) { serve(everywhere, everywhere, everywhere); }

    static Reply reply(Page page);

    /// An ordinary rich ad page of a few hundred KB: nested tables, over a thousand elements and six pictures
    /// of a megapixel each, which `serveOrdinaryPage` puts at `address`.
    void serveOrdinaryPage(const std::string& address);
};

} // namespace support
