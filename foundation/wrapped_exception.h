#pragma once
// The game's own error raised for another one, which it carries.
#include <exception>
#include <string>
#include <utility>

#include "foundation/app_exception.h"

class WrappedException : public AppException {
public:
    WrappedException(const std::string& message, std::exception_ptr inner)
        : AppException(message), inner_(std::move(inner)) {}
    // The error it was raised for (null when none was given).
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};
