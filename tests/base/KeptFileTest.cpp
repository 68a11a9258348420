/*
 * Checks that replacing a kept file is all or nothing, and that reading one ends at once whatever
 * stands at its path. Each test works in a TempFolder of its own, where filesIn shows whether a
 * temporary file stayed behind. Failures come from two sides: a KeptWriteCall handed to
 * replaceKeptFile in place of the real write, and the system's file size limit set in a child
 * process.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/KeptFile.h"
#include "base/TempFolder.h"

namespace {

TEST(KeptFile, WritesWholeIntoAFolderMadeForIt) {
    TempFolder temp;
    const std::string path = temp / "a/b/settings";
    std::string error;
    ASSERT_TRUE(replaceKeptFile(path, "volume = 30\n", error)) << error;
    ASSERT_TRUE(replaceKeptFile(path, "volume = 40\n", error)) << error;
    EXPECT_EQ(readText(path), "volume = 40\n");
    EXPECT_EQ(filesIn(temp / "a/b"), 1) << "a temporary file was left behind";
    struct stat status {};
    ASSERT_EQ(::stat((temp / "a").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// Writes that fail as a full disk does: at once, halfway, or writing nothing.
struct FailedWrite {
    const char* name;
    // Bytes that really reach the temporary file before the calls begin to fail; 0 fails the first
    // call.
    long bytesBeforeFailing;
    int error;  // 0: the call returns 0
};

void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class KeptFileFailedWrite : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(KeptFileFailedWrite, LeavesTheOldFileWhole) {
    TempFolder temp;
    const std::string path = temp / "settings";
    const std::string old = "volume = 30\ndamage = 4\n";
    writeText(path, old);
    long left = GetParam().bytesBeforeFailing;
    // Writes for real until the allowance is used up, then fails. Given 5000 bytes at once with
    // 2500 allowed, the first call returns a short count of 2500 and the next returns -1 with
    // ENOSPC. The count is captured by reference so that it lasts from call to call. With error 0
    // the call returns 0, which a loop that waits for all bytes must take as a failure or it would
    // spin for ever.
    const KeptWriteCall failing = [&left](int fd, const void* data, std::size_t size) -> ssize_t {
        if (left <= 0) {
            errno = GetParam().error;
            return GetParam().error ? -1 : 0;
        }
        const ssize_t wrote = ::write(fd, data, std::min<std::size_t>(size, static_cast<std::size_t>(left)));
        left -= wrote;
        return wrote;
    };
    std::string error;
    EXPECT_FALSE(replaceKeptFile(path, std::string(5000, 'x'), error, failing));
    // Holds for the call that returned 0 as well, where errno is 0 and gives no reason of its own.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readText(path), old);
    EXPECT_EQ(filesIn(temp.path), 1) << "the cut-short temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Table, KeptFileFailedWrite,
                         ::testing::Values(FailedWrite{"DiskFullAtOnce", 0, ENOSPC},
                                           FailedWrite{"DiskFullHalfway", 2500, ENOSPC},
                                           FailedWrite{"NothingWritten", 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same with the system's own limit on a file's size (ulimit -f), in a
// child process, since the limit holds for the whole process.
TEST(KeptFile, AFileSizeLimitLeavesTheOldFileWhole) {
    TempFolder temp;
    const std::string path = temp / "scores";
    writeText(path, "10 1 girl 2026-01-01\n");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        // Soft and hard limit are both 1 KiB, far below the 64 KiB to be written.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child leaves by _exit, so it runs no destructors and none of the test framework's
        // closing work on what the parent still uses. Code 3 means the write was refused, 0 that
        // it was taken as done.
        std::string error;
        ::_exit(replaceKeptFile(path, std::string(64 * 1024, '7'), error) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the write past the limit was taken as done";
    EXPECT_EQ(readText(path), "10 1 girl 2026-01-01\n");
    EXPECT_EQ(filesIn(temp.path), 1);
}

// Whatever stands at the path, reading ends at once and tells what it found.
TEST(KeptFile, ReadsOnlyASmallRegularFile) {
    TempFolder temp;
    writeText(temp / "small", "volume = 30\n");
    writeText(temp / "large", std::string(70 * 1024, 'v'));
    ASSERT_EQ(::mkdir((temp / "folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);  // no writer: opening it plainly would block
    // The large file is 70 KiB against a limit of 64 KiB. The path small/below goes through a
    // regular file as if it were a folder, which is an error of its own and not a missing file.
    const struct {
        const char* name;
        KeptRead result;
    } cases[] = {{"small", KeptRead::Read},          {"missing", KeptRead::Missing},
                 {"large", KeptRead::TooLarge},      {"folder", KeptRead::NotRegular},
                 {"pipe", KeptRead::NotRegular},     {"small/below", KeptRead::Unreadable}};
    for (const auto& c : cases) {
        std::string contents, why;
        EXPECT_EQ(readKeptFile(temp / c.name, 64 * 1024, contents, why), c.result) << c.name;
        // A refused file hands over no part of its contents, not even the large one.
        EXPECT_EQ(contents.empty(), c.result != KeptRead::Read) << c.name;
        // A missing file is an ordinary case and gives no reason, unlike the other failures.
        EXPECT_EQ(why.empty(), c.result == KeptRead::Read || c.result == KeptRead::Missing) << c.name;
    }
}

}  // namespace
