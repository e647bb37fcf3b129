/*
 * Shows a song's stored best score on the first text found below this object, and hides that text
 * while the score is zero.
 */
#include "progress/high_score.h"

#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "foundation/string_utils.h"

void HighScore::RefreshInfo(const std::string& songId) {
    id = songId;
    engine::Text* label = object()->GetComponentInChildren<engine::Text>(true);
    if (!label) return;
    const int score = GameStatic::getHighScore(id);
    label->text = kPrefix + StringUtils::getNumberDot(score);
    label->object()->SetActive(score > 0);
}
