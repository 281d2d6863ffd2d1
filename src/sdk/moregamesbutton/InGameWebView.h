#pragma once

#include "core/Display.h"

namespace harvelle {

class WebPane;

/// The more-games panel: a framed sheet as large as the screen that waits above it. Its page is loaded at
/// once, and shows while the sheet rests down. Its close button sends SDKEvent::CLOSE_BUTTON_HIT.
class InGameWebView : public Sprite {
public:
    explicit InGameWebView(Size screen);

    /// Each starts from where the sheet is, so one turns the other round.
    void slideDown();
    void slideUp();

private:
    void onFirstStaged() override;
    Rect buildSheet(Size screen);
    void slideTo(double y, Callback onArrival);
    void freezePage();
    void goON();
    void goOFF();

    double sheetHeight_;
    Sprite& sheet_;
    WebPane& swv_;
    Sprite* upImg_ = nullptr;
};

} // namespace harvelle
