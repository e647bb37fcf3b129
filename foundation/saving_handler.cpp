/*
 * Reads the best score on waking and writes it on request.
 */
#include "foundation/saving_handler.h"

#include "engine/prefs/prefs.h"

void SavingHandler::Awake() { bestScore = engine::Prefs::GetInt(kBestScoreKey, 0); }

void SavingHandler::SaveData() { engine::Prefs::SetInt(kBestScoreKey, bestScore); }
