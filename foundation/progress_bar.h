#pragma once
// A download's progress on a slider with its percentage ("25.0%") and, once
// the size is known, the size too ("25.0% - 12MB").
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> percentLabel;

    float PercentComplete() const { return percentComplete_; }
    void SetPercentComplete(float value);
    int TotalDownloadSizeInMB() const { return totalDownloadSizeInMB_; }
    void SetTotalDownloadSizeInMB(int value);

    // The label's words for these values.
    static std::string LabelText(float percentComplete, int totalDownloadSizeInMB);

    void Start() override;

private:
    void Refresh();
    float percentComplete_ = 0;
    int totalDownloadSizeInMB_ = 0;
};
