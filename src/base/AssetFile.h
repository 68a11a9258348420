#pragma once

#include <string>

// True when `path` names a regular file that can be opened for reading. A
// named pipe, a folder or a device in place of an asset would block or confuse
// the loaders, so such a path is reported on SFML's error stream as an asset
// that cannot be loaded, and the caller goes on without it.
bool isRegularAssetFile(const std::string& path);
