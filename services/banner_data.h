#pragma once
// One entry of the promotional banner feed. Stand-in: the field the story
// week list needs; the feed's other fields come with the feed.
#include <string>

#include "engine/resources/resources.h"

struct BannerData {
    std::string week;  // the week name this banner stands for, empty for other banners

    engine::Json ToJson() const { return engine::Json{{"week", week}}; }
};
