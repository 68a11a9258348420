/*
 * Asks stat(), which does not open the path, so a named pipe is judged without blocking; a
 * symbolic link is judged by its target.
 */
#include "base/AssetFile.h"

#include <SFML/System/Err.hpp>

#include <sys/stat.h>

bool isRegularAssetFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        sf::err() << "Failed to load \"" << path << "\": no such file" << std::endl;
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        sf::err() << "Failed to load \"" << path << "\": not a regular file" << std::endl;
        return false;
    }
    return true;
}
