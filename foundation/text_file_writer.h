#pragma once
// Text files in the data folder, written whole or not at all. The name is a
// plain file name (letters, digits, '-', '_', '.'), never a path.
#include "foundation/i_text_file_writer.h"

class TextFileWriter : public ITextFileWriter {
public:
    bool Write(std::string_view fileName, std::string_view text) override;
};
