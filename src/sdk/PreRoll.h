#pragma once

#include "core/Display.h"

namespace harvelle {

class WebPane;

/// The page at start-up: the game's picture and a Play button beside the maker's other games. It shows once
/// its web page is there (iOS waits behind a black screen), and goes for good on Play or when the page fails.
class PreRoll : public Sprite {
public:
    /// Where the pieces lie, in the device's pixels.
    struct Layout {
        static Layout of(Size screen);

        double textSize = 0;
        double playTextSize = 0;
        Rect picture; ///< its height follows from its width
        Rect box;
        Rect playButton;
        Rect gameName;
        Rect strip;
        Rect webView;
    };

    PreRoll(Size screen, const Texture& image, const std::string& gamename);

private:
    void onFirstStaged() override;
    void addPieces(const Layout& layout, const Texture& image, const std::string& gamename);
    void reveal();
    void close();

    Image& background_;
    Sprite& pieces_;
    WebPane& swv_;
};

} // namespace harvelle
