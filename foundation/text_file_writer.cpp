#include "foundation/text_file_writer.h"

#include <string>

#include "engine/resources/resources.h"

bool TextFileWriter::Write(std::string_view fileName, std::string_view text) {
    // Join and the write each log their own reason.
    const auto name = engine::Resources::Join("", fileName);
    return name && engine::Resources::WriteDataAtomic(*name, text);
}
