#include "main/DataFolder.h"

#include <filesystem>
#include <system_error>

// Set by the build: the data folder's path relative to the program's folder.
#ifndef ZORB_DATA_FROM_PROGRAM
#define ZORB_DATA_FROM_PROGRAM "../share/games/zorbelline"
#endif

bool enterInstalledDataFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The program's own file, whatever path or link it was started by.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return false;
    const fs::path data = program.parent_path() / ZORB_DATA_FROM_PROGRAM;
    if (!fs::is_directory(data, error)) return false;
    fs::current_path(data, error);
    return !error;
}
