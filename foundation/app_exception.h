#pragma once
// The game's own error, with or without a message.
#include <stdexcept>
#include <string>

class AppException : public std::runtime_error {
public:
    AppException() : std::runtime_error("AppException") {}
    explicit AppException(const std::string& message) : std::runtime_error(message) {}
};
