#pragma once
// Keeps one best score in the preferences store.
#include "foundation/singleton.h"

class SavingHandler : public Singleton<SavingHandler> {
public:
    static constexpr const char* kBestScoreKey = "bestScore";

    int bestScore = 0;

    // Creation step of its own: reads the stored score. Registered by the
    // search in Instance rather than here.
    void Awake() override;
    // Writes bestScore (saved with the store, not at once).
    void SaveData();
};
