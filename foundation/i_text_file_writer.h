#pragma once
// Writes whole text files into the game's data folder.
#include <string_view>

class ITextFileWriter {
public:
    virtual ~ITextFileWriter() = default;
    // False (after a log line) when the name is not a plain file name or the write failed.
    virtual bool Write(std::string_view fileName, std::string_view text) = 0;
};
