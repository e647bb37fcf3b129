/*
 * Puts a given sprite on the tab's icon; a null one keeps the current picture and visibility, yet
 * the height is still fitted.
 */
#include "ui/free_play_tab_header.h"

#include "engine/ui/image.h"
#include "foundation/session/image_utils.h"

void FreePlayTabHeader::SetIcon(engine::SpritePtr sprite) {
    engine::Image* image = icon.get();
    if (!image) return;
    if (sprite) {
        image->SetSprite(std::move(sprite));
        image->object()->SetActive(true);
    }
    ImageUtils::FitHeightToSprite(image);
}
