#pragma once

#include "core/Display.h"

namespace harvelle {

class InGameWebView;
class WebPane;

/// A small page of the ad server's in a corner of the screen. A tap on its link drops the more-games panel
/// over the game; the panel's close button or the back key takes it away again.
class MoreGamesButton : public Sprite {
public:
    MoreGamesButton(Size screen, VAlign vAlign, HAlign hAlign, std::string gameid, int size);

    /// Does nothing once the button's page has failed to load.
    void show();

    /// From then on a snapshot stands in for the page.
    void hide();

private:
    void onFirstStaged() override;
    void openPanel();
    void closePanel();
    void fadeBackdropTo(double alpha);
    Node& face();

    std::string gameId_;
    Image& back_;
    InGameWebView& panel_;
    WebPane& swv_;
    Sprite* buttonPic_ = nullptr;
    bool connection_ = true;
    bool panelIsDown_ = false;
};

} // namespace harvelle
