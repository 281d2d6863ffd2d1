/*
 * Keeps the game's identity, stage and splash picture in one singleton, and puts the promotion
 * nodes on that stage. `setGame` has to come first, since the calls that create nodes go through
 * `started`.
 */
#include "sdk/SDK.h"

#include "sdk/PreRoll.h"
#include "sdk/moregamesbutton/MoreGamesButton.h"

namespace harvelle {

void SDK::setGame(std::string gamename, std::string id, display::Stage& stage, Texture splash) {
    SDK& sdk = getInstance();
    sdk.gamename_ = std::move(gamename);
    sdk.gameid_ = std::move(id);
    sdk.myStage_ = &stage;
    sdk.image_ = std::move(splash);
    GA::initGoogleAnalytics();
}

const std::string& SDK::getGameID() {
    return getInstance().gameid_;
}

SDK& SDK::started() {
    // The id doubles as the mark that `setGame` was called, so an empty id counts as not set.
    if (getGameID().empty())
        throw std::logic_error("call \"SDK.setGame\" before");
    return getInstance();
}

void SDK::initMoreGameButton(VAlign vAlign, HAlign hAlign, int size) {
    SDK& sdk = started();
    sdk.mgb_ = &sdk.myStage_->add<MoreGamesButton>(sdk.myStage_->size(), vAlign, hAlign, sdk.gameid_, size);
}

void SDK::showPreRoll() {
    SDK& sdk = started();
    sdk.myStage_->add<PreRoll>(sdk.myStage_->size(), sdk.image_.value(), sdk.gamename_);
}

void SDK::showMoreGameButton() {
    // Null until `initMoreGameButton` has run, in which case showing and hiding do nothing.
    if (MoreGamesButton* button = getInstance().mgb_)
        button->show();
}

void SDK::hideMoreGameButton() {
    if (MoreGamesButton* button = getInstance().mgb_)
        button->hide();
}

} // namespace harvelle
