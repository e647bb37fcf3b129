#pragma once
// Filters that compare one figure of a play record with a threshold: score,
// perfect, good and cool hits, misses and accuracy.
#include <climits>
#include <memory>
#include <string>

#include "foundation/compare_mode.h"
#include "progress/achievement_filter.h"

class ValueFilter : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    CompareMode compareModes = CompareMode::LESS_THAN;

    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
    bool IsBroke(const GamePlayRecord& matchRecorder) override;
    std::string LiveUpdate(const GamePlayRecord& matchRecorder) override;
    std::string EndUpdate(const PlayRecordCondition& context) override;

protected:
    // The word the texts start with ("Score", "Miss" ...).
    virtual const char* Word() const = 0;
    virtual int Threshold() const = 0;
    virtual int ValueOf(const GamePlayRecord& record) const = 0;
    bool Holds(const GamePlayRecord& record) const;
    std::string Line(const char* color, const GamePlayRecord& record) const;
};

class ScoreFilter : public ValueFilter {
public:
    int score = 0;

protected:
    const char* Word() const override { return "Score"; }
    int Threshold() const override { return score; }
    int ValueOf(const GamePlayRecord& record) const override { return record.Score; }
};

class PerfectFilter : public ValueFilter {
public:
    int perfect = 0;

protected:
    const char* Word() const override { return "Perfect"; }
    int Threshold() const override { return perfect; }
    int ValueOf(const GamePlayRecord& record) const override { return record.PerfectCount; }
};

class GoodFilter : public ValueFilter {
public:
    int good = 0;

protected:
    const char* Word() const override { return "Good"; }
    int Threshold() const override { return good; }
    int ValueOf(const GamePlayRecord& record) const override { return record.GoodCount; }
};

class CoolFilter : public ValueFilter {
public:
    int cool = 0;

protected:
    const char* Word() const override { return "Cool"; }
    int Threshold() const override { return cool; }
    int ValueOf(const GamePlayRecord& record) const override { return record.CoolCount; }
};

class MissFilter : public ValueFilter {
public:
    int totalMiss = 0;

    // "No miss" below one, whatever the mode.
    std::string Description() override;
    // Any number of misses passes.
    static std::shared_ptr<MissFilter> UnlimitMissFilter();

protected:
    const char* Word() const override { return "Miss"; }
    int Threshold() const override { return totalMiss; }
    int ValueOf(const GamePlayRecord& record) const override { return record.MissCount; }
};

class AccuracyFilter : public BaseAchievementFilter, public IChallengeCheckerFilter {
public:
    float accuracy = 0;  // percent
    CompareMode compareModes = CompareMode::LESS_THAN;

    bool Match(const IFilterCondition* condition) override;
    std::string Description() override;
    // Accuracy can rise again until the end: never broken.
    bool IsBroke(const GamePlayRecord&) override { return false; }
    std::string LiveUpdate(const GamePlayRecord& matchRecorder) override;
    std::string EndUpdate(const PlayRecordCondition& context) override;
};

// A float as the texts show it: the shortest form that reads back the same ("95.5", "90").
std::string FilterNumberText(float value);
