#pragma once
// One entry of the promotional banner feed. Stand-in: the field the story
// week list needs; the feed's other fields come with the feed.
#include <string>

struct BannerData {
    std::string week;  // the week name this banner stands for, empty for other banners
};
