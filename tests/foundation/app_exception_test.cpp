/*
 * Checks the message and the inner cause carried by the two exception types, including a
 * WrappedException that is thrown by value and caught as a const AppException reference.
 */
#include "foundation/app_exception.h"
#include "foundation/wrapped_exception.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppExceptionTest, TheGamesErrorsCarryTheirMessageAndTheErrorBehind) {
    EXPECT_STREQ(AppException().what(), "AppException");
    EXPECT_STREQ(AppException("the week is locked").what(), "the week is locked");

    std::exception_ptr cause;
    try {
        // Throwing for real gives current_exception something to capture; the rethrow further down
        // proves the original type survives the wrapping.
        throw std::out_of_range("no week 12");
    } catch (...) {
        cause = std::current_exception();
    }
    try {
        throw WrappedException("could not open the week", cause);
    } catch (const AppException& e) {  // caught as the game's own error
        EXPECT_STREQ(e.what(), "could not open the week");
        const auto* wrapped = dynamic_cast<const WrappedException*>(&e);
        ASSERT_NE(wrapped, nullptr);
        ASSERT_TRUE(wrapped->inner());
        EXPECT_THROW(std::rethrow_exception(wrapped->inner()), std::out_of_range);
    }
    EXPECT_FALSE(WrappedException("alone", nullptr).inner());
}
