#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// Shows the farmer, the logo and a bar while the media load. At the end it sends COMPLETE and is left empty.
class LoadingScreen : public BrisklaneSprite {
public:
    static constexpr EventType<> COMPLETE{"complete"};

    LoadingScreen();

private:
    void slideIn();
    void startLoading();
    void showProgress(double ratio);
    void finish();

    Sprite* bar_ = nullptr;
    Rect fullBar_;
    double loaded_ = 0;
    bool farmerArrived_ = false;
    bool textShown_ = false;
};

} // namespace harvelle
