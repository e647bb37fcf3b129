#pragma once
// Files the game fetched into its data folder (pictures, song data).
// Stand-in: the question the preferences layer asks; downloading comes with
// the banner feed.
#include <string_view>

class ImageDownloader {
public:
    // A file exists at the data folder + "/" + name (a relative name; others are refused).
    static bool isFileExist(std::string_view name);
};
