#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

// The game's own small files kept between runs (settings, best games): read
// so that nothing found in their place can stop the game, written so that
// nothing already there is lost.

// How reading a kept file went.
enum class KeptRead { Read, Missing, NotRegular, TooLarge, Unreadable };

// Reads the file at `path` into `contents` when it is a regular file of at
// most `limit` bytes. Never blocks: a pipe or a device in its place is opened
// without waiting and refused. `why` says what was wrong, for the one line the
// caller reports.
KeptRead readKeptFile(const std::string& path, std::size_t limit, std::string& contents, std::string& why);

// The call every write of the file's bytes goes through: ::write, unless a
// test gives one that fails.
using KeptWriteCall = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// Puts `contents` in place of the file at `path` (or of a link's target, the
// link kept): written whole to a new file in the same folder, flushed to the disk, then renamed over the old one. A
// crash, a kill or a full disk at any moment leaves the old file whole. The
// folder is made (0700) when missing. False, with `error` saying why, when it
// could not be done; the temporary file is removed then.
bool replaceKeptFile(const std::string& path, const std::string& contents, std::string& error,
                     const KeptWriteCall& write = {});

// Moves whatever is at `path` to `aside` (a damaged file kept for the player
// to look at), replacing what was there. False, with `error`, when it could
// not be done.
bool moveKeptFileAside(const std::string& path, const std::string& aside, std::string& error);

// How many damaged copies of one file are kept.
constexpr int kDamagedCopiesKept = 5;
// Moves a damaged file aside as PATH.bad, the earlier copies going to
// PATH.bad.1, PATH.bad.2 ... so that none is written over; the oldest beyond
// kDamagedCopiesKept goes. A link is followed: the copies go beside its target.
// `aside` is the name the newest copy took.
bool keepDamagedCopy(const std::string& path, std::string& aside, std::string& error);

// The file a write to `path` lands in: `path` itself, or where the link at
// `path` leads (links followed to the end), so that a file kept as a link
// stays one.
std::string keptTarget(const std::string& path);

// Removes the temporary files (PATH.new-XXXXXX, beside the file and beside
// a link's target) that a game killed while writing left behind, once they
// are older than `olderThanSeconds`: a younger one may be another game's,
// being written now. Returns how many went.
int removeKeptLeftovers(const std::string& path, int olderThanSeconds = 60);

// Makes `folder` and the folders above it that are missing (0700).
bool makeKeptFolder(const std::string& folder, std::string& error);

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string& path);
