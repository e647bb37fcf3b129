#include "services/image_downloader.h"

#include "engine/resources/resources.h"

bool ImageDownloader::isFileExist(std::string_view name) { return engine::Resources::DataExists(name); }
