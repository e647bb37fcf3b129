#pragma once
// A goal of a challenge: one song at one difficulty, and filters the play must
// satisfy. It tells whether a running play can still reach it, shows its
// lines during and after the play, and keeps in the challenge store whether
// it was passed, normally or by watching an advertisement.
#include <memory>
#include <string>
#include <vector>

#include "foundation/session_modes.h"
#include "progress/base_achievement.h"
#include "progress/play_filters.h"

class ChallengeAchievement : public BaseAchievement {
public:
    // Names the song and feeds the keywords; it takes no part in Match.
    std::shared_ptr<SongFilter> songFilter = std::make_shared<SongFilter>();
    DifficultMode difficultMode = DifficultMode::normal;

    bool Show() const override { return true; }
    std::vector<IKeywordFilter*> KeyworkFilters() const override;
    // Finished plays only; stores nothing.
    bool Match(const GameActivity& activity) override;

    std::string SongId() const;
    DifficultMode GetDifficultMode() const { return difficultMode; }
    // The filters' descriptions, a line each.
    std::string Description() const;
    std::vector<IChallengeCheckerFilter*> GetCheckerFilters() const;
    bool IsBroke(const GamePlayRecord& matchRecorder) const;
    std::string LiveUpdate(const GamePlayRecord& matchRecorder) const;
    std::string EndUpdate(const PlayRecordCondition& context) const;

    bool IsGotOverFor(const std::string& challengeId) const;
    bool IsGotOverByAds(const std::string& challengeId) const;
    // A normal pass: passed, and no longer by ads.
    void GetOver(const std::string& challengeId) const;
    // A pass bought by a rewarded advertisement.
    void GetOverByAds(const std::string& challengeId) const;
};
