/*
 * Ties one goal's filters to the play and to the challenge store. Match judges a finished play by
 * the goal's filters, while IsBroke and the live and end lines use only those filters that are
 * also checkers, looked up afresh on each call. The store keeps two marks for a pair of challenge
 * id and goal id: got over, and got over by ads. Both passing methods set the first and differ in
 * the second.
 */
#include "progress/challenge_achievement.h"

#include "foundation/session/storage_registry.h"
#include "music/song.h"
#include "play/game_play_record_message.h"

namespace {
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    // The break goes before each line but the first, so two lines have one break between them and
    // an empty list gives an empty string.
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}
}  // namespace

std::vector<IKeywordFilter*> ChallengeAchievement::KeyworkFilters() const {
    std::vector<IKeywordFilter*> found = BaseAchievement::KeyworkFilters();
    if (songFilter) found.push_back(songFilter.get());
    return found;
}

bool ChallengeAchievement::Match(const GameActivity& activity) {
    if (!dynamic_cast<const GamePlayRecordMessage*>(&activity)) return false;
    return MatchAllFilters(activity);
}

std::string ChallengeAchievement::SongId() const {
    const std::shared_ptr<Song> song = songFilter ? songFilter->TargetSong() : nullptr;
    return song ? song->id : std::string();
}

std::string ChallengeAchievement::Description() const {
    std::vector<std::string> lines;
    for (const FilterPtr& filter : filters) lines.push_back(filter->Description());
    return JoinLines(lines);
}

std::vector<IChallengeCheckerFilter*> ChallengeAchievement::GetCheckerFilters() const {
    std::vector<IChallengeCheckerFilter*> found;
    // A filter that is no checker is skipped: it cannot break the goal and has no live or end
    // line.
    for (const FilterPtr& filter : filters)
        if (auto* checker = dynamic_cast<IChallengeCheckerFilter*>(filter.get())) found.push_back(checker);
    return found;
}

bool ChallengeAchievement::IsBroke(const GamePlayRecord& matchRecorder) const {
    for (IChallengeCheckerFilter* checker : GetCheckerFilters())
        if (checker->IsBroke(matchRecorder)) return true;
    return false;
}

std::string ChallengeAchievement::LiveUpdate(const GamePlayRecord& matchRecorder) const {
    std::vector<std::string> lines;
    for (IChallengeCheckerFilter* checker : GetCheckerFilters()) lines.push_back(checker->LiveUpdate(matchRecorder));
    return JoinLines(lines);
}

std::string ChallengeAchievement::EndUpdate(const PlayRecordCondition& context) const {
    std::vector<std::string> lines;
    for (IChallengeCheckerFilter* checker : GetCheckerFilters()) lines.push_back("- " + checker->EndUpdate(context));
    return JoinLines(lines);
}

bool ChallengeAchievement::IsGotOverFor(const std::string& challengeId) const {
    return StorageRegistry::Instance().ChallengeStorage().IsGetOver(challengeId, id);
}

bool ChallengeAchievement::IsGotOverByAds(const std::string& challengeId) const {
    return StorageRegistry::Instance().ChallengeStorage().IsGetOverByAds(challengeId, id);
}

void ChallengeAchievement::GetOver(const std::string& challengeId) const {
    IChallengeStorage& store = StorageRegistry::Instance().ChallengeStorage();
    store.SetGetOver(challengeId, id);
    // A pass by play wipes the ads mark, so a goal first passed by ads becomes a normal pass.
    store.ClearGetOverByAds(challengeId, id);
}

void ChallengeAchievement::GetOverByAds(const std::string& challengeId) const {
    IChallengeStorage& store = StorageRegistry::Instance().ChallengeStorage();
    // Got over is set here too, so IsGotOverFor is true for either way of passing.
    store.SetGetOver(challengeId, id);
    store.SetGetOverByAds(challengeId, id);
}
