#include <gtest/gtest.h>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i < kEaseCount; ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Out of range is clamped, never extrapolated.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
        // No jump at the ends: just inside them the curve is already close.
        EXPECT_NEAR(EaseValue(e, 0.001f), 0.0f, 0.05f);
        EXPECT_NEAR(EaseValue(e, 0.999f), 1.0f, 0.05f);
    }
}

TEST(EaseTest, CurvesHaveTheirFamilyShape) {
    // In starts slow, Out starts fast, InOut passes the middle at the middle.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (auto& f : families) {
        SCOPED_TRACE(std::string(EaseName(f[0])));
        EXPECT_LT(EaseValue(f[0], 0.3f), 0.3f);
        EXPECT_GT(EaseValue(f[1], 0.3f), 0.3f);
        EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 1e-4f);
        // Out is In mirrored.
        EXPECT_NEAR(EaseValue(f[1], 0.3f), 1.0f - EaseValue(f[0], 0.7f), 2e-3f);
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    // Back overshoots: below 0 early on the way in, above 1 late on the way out.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease e : AllEases()) EXPECT_EQ(ParseEase(EaseName(e)), e) << EaseName(e);
    EXPECT_EQ(ParseEase("outquad"), Ease::OutQuad);
    EXPECT_EQ(ParseEase("INOUTBOUNCE"), Ease::InOutBounce);
    EXPECT_FALSE(ParseEase("OutQuadd").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}
