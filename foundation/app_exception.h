#pragma once
// The game's own errors: one with or without a message, and one that carries
// the error it was raised for.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

class AppException : public std::runtime_error {
public:
    AppException() : std::runtime_error("AppException") {}
    explicit AppException(const std::string& message) : std::runtime_error(message) {}
};

class WrappedException : public AppException {
public:
    WrappedException(const std::string& message, std::exception_ptr inner)
        : AppException(message), inner_(std::move(inner)) {}
    // The error it was raised for (null when none was given).
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};
