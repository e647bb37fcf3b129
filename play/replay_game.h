#pragma once
// A revival offer panel. Stand-in: the three ways its buttons take (a free
// revival, one after a rewarded ad, giving up); the buttons' choice and the
// automatic countdown come with the panel itself.
#include "engine/core/component.h"

class ReplayGame : public engine::Component {
public:
    // Half health early in the song, full health later.
    virtual void FreeRevival();
    virtual void ShowAdsRewardToRevival();
    virtual void Skip();
};
