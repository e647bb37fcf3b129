#pragma once
// What our house ads promote: the game itself. Each story week in the build
// with its stage and its singers' faces, free play, and the weeks that come
// as a download, made from the catalogue and the week pictures; new songs of
// the catalogue too. Handed to the ad networks once the catalogue is read.
#include <vector>

#include "engine/services/ad_promotion.h"

struct SongData;

namespace HousePromotions {

std::vector<engine::AdPromotion> FromCatalogue(const SongData& catalogue);
// Gives them to the ad networks in use (a network of others' ads ignores them).
void Install(const SongData& catalogue);

}  // namespace HousePromotions
