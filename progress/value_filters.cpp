/*
 * Judges one figure of a play record against a threshold and words the outcome for the player,
 * during play and at its end. The integer filters share ValueFilter, which gets the word,
 * threshold and figure from virtual methods and builds both the verdict and the text from them.
 * Accuracy is a float, so its filter repeats the same steps with its own formatting. Green marks a
 * condition that holds at that moment, red one that does not.
 */
#include "progress/value_filters.h"

#include <charconv>

#include "foundation/common_extensions.h"
#include "foundation/filter_text_colors.h"

std::string FilterNumberText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string must be cut at result.ptr. The shortest
    // form of a float fits well within 32 characters.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

namespace {
std::string Colored(const char* color, const std::string& text) {
    return "<color=" + std::string(color) + ">" + text + "</color>";
}

// The threshold can only be passed the wrong way as play goes on.
bool BrokenBy(CompareMode mode, int value, int threshold) {
    // With a threshold of 5, LESS_THAN breaks at 5 and the default case at 6. MORE_THAN is never
    // broken early, because the figure may still rise past the threshold.
    switch (mode) {
        case CompareMode::LESS_THAN: return value >= threshold;
        case CompareMode::MORE_THAN: return false;
        default: return value > threshold;
    }
}
}  // namespace

bool ValueFilter::Holds(const GamePlayRecord& record) const {
    return CommonExtensions::Compare(compareModes, ValueOf(record), Threshold());
}

bool ValueFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    return record && Holds(*record);
}

std::string ValueFilter::Description() {
    return std::string(Word()) + " " + CommonExtensions::ToSymbolText(compareModes, FilterTextColors::Red) + " " +
           std::to_string(Threshold());
}

// Not the opposite of Holds: a score goal not yet reached does not hold, but it is not broken
// either.
bool ValueFilter::IsBroke(const GamePlayRecord& matchRecorder) {
    return BrokenBy(compareModes, ValueOf(matchRecorder), Threshold());
}

std::string ValueFilter::Line(const char* color, const GamePlayRecord& record) const {
    return Colored(color, std::string(Word()) + " " + CommonExtensions::ToSymbolText(compareModes) + " " +
                              std::to_string(Threshold()) + ": " + std::to_string(ValueOf(record)));
}

std::string ValueFilter::LiveUpdate(const GamePlayRecord& matchRecorder) {
    return Line(Holds(matchRecorder) ? FilterTextColors::Green : FilterTextColors::Red, matchRecorder);
}

// Without a record the figure comes from a default-constructed one, so the line can still be
// written; the colour comes from Match on the context itself.
std::string ValueFilter::EndUpdate(const PlayRecordCondition& context) {
    static const GamePlayRecord kEmpty;
    const GamePlayRecord& record = context.PlayRecord() ? *context.PlayRecord() : kEmpty;
    return Line(Match(&context) ? FilterTextColors::Green : FilterTextColors::Red, record);
}

std::string MissFilter::Description() {
    // A limit of 0 would read oddly with a comparison symbol, so it gets its own wording.
    if (totalMiss < 1) return "No miss";
    return ValueFilter::Description();
}

std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
    auto filter = std::make_shared<MissFilter>();
    // LESS_THAN against INT_MAX lets through every count below INT_MAX.
    filter->totalMiss = INT_MAX;
    filter->compareModes = CompareMode::LESS_THAN;
    return filter;
}

bool AccuracyFilter::Match(const IFilterCondition* condition) {
    const GamePlayRecord* record = RecordOf(condition);
    return record && CommonExtensions::Compare(compareModes, record->Accuracy, accuracy);
}

std::string AccuracyFilter::Description() {
    return "Accuracy " + CommonExtensions::ToSymbolText(compareModes, FilterTextColors::Red) + " " +
           FilterNumberText(accuracy) + "%";
}

std::string AccuracyFilter::LiveUpdate(const GamePlayRecord& matchRecorder) {
    // Compared unrounded, exactly as Match does, so the live colour agrees with the verdict for
    // the same record.
    const bool holds = CommonExtensions::Compare(compareModes, matchRecorder.Accuracy, accuracy);
    return Colored(holds ? FilterTextColors::Green : FilterTextColors::Red,
                   "Accuracy " + CommonExtensions::ToSymbolText(compareModes) + " " + FilterNumberText(accuracy) +
                       "%: " + FilterNumberText(matchRecorder.Accuracy) + "%");
}

std::string AccuracyFilter::EndUpdate(const PlayRecordCondition& context) {
    const float value = context.PlayRecord() ? context.PlayRecord()->Accuracy : 0.0f;
    return Colored(Match(&context) ? FilterTextColors::Green : FilterTextColors::Red,
                   "Accuracy " + CommonExtensions::ToSymbolText(compareModes) + " " + FilterNumberText(accuracy) +
                       ": " + FilterNumberText(value));
}
