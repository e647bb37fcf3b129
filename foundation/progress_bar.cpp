/*
 * Holds a fraction and a size and redraws both widgets from the pair after either one changes, so
 * the setters can be called in any order.
 */
#include "foundation/progress_bar.h"

#include <cstdio>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

std::string ProgressBar::LabelText(float percentComplete, int totalDownloadSizeInMB) {
    char percent[32];
    // The fraction becomes a percentage only here: 0.25 is kept as it is and printed as "25.0".
    std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(percentComplete) * 100.0);
    // A size of 0 counts as not yet known.
    if (totalDownloadSizeInMB != 0) return std::string(percent) + "% - " + std::to_string(totalDownloadSizeInMB) + "MB";
    return std::string(percent) + "%";
}

void ProgressBar::SetPercentComplete(float value) {
    percentComplete_ = value;
    Refresh();
}

void ProgressBar::SetTotalDownloadSizeInMB(int value) {
    totalDownloadSizeInMB_ = value;
    Refresh();
}

void ProgressBar::Start() {
    SetPercentComplete(0);
    SetTotalDownloadSizeInMB(0);
}

void ProgressBar::Refresh() {
    if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(percentComplete_);
    if (engine::Text* label = percentLabel.get()) label->text = LabelText(percentComplete_, totalDownloadSizeInMB_);
}
