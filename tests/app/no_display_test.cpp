// Starts the game itself where there is no screen at all.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs the game with nothing but the given environment and returns its exit status (-1 when a
// signal ended it) and standard error.
std::pair<int, std::string> RunGame(const std::vector<std::string>& environment) {
    char errTemplate[] = "/tmp/vandrel-no-display-XXXXXX";
    const int err = mkstemp(errTemplate);
    if (err < 0) {
        return {-2, "no temporary file"};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(err, STDERR_FILENO);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        std::vector<char*> env;
        for (const std::string& entry : environment) {
            env.push_back(const_cast<char*>(entry.c_str()));
        }
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(VANDREL_GAME_PATH), nullptr};
        execve(VANDREL_GAME_PATH, argv, env.data());
        _exit(127);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    std::string text;
    lseek(err, 0, SEEK_SET);
    std::array<char, 4096> buffer{};
    ssize_t got = 0;
    while ((got = read(err, buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), static_cast<size_t>(got));
    }
    close(err);
    unlink(errTemplate);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

TEST(NoDisplay, TheGameSaysInOneLineWhatIsMissingAndEndsWithStatusOne) {
    char runtime[] = "/tmp/vandrel-runtime-XXXXXX";
    char home[] = "/tmp/vandrel-home-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    ASSERT_NE(mkdtemp(home), nullptr);
    // No DISPLAY, no WAYLAND_DISPLAY, a runtime folder without a Wayland socket.
    const auto [status, err] = RunGame({"PATH=/usr/bin:/bin", std::string("HOME=") + home,
                                        std::string("XDG_RUNTIME_DIR=") + runtime, "LANG=C.UTF-8"});
    EXPECT_EQ(status, 1) << err;
    EXPECT_EQ(err.rfind("vandrel: kein Bildschirm", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    rmdir(runtime);
    // The data folder is made only by a game that has a screen.
    const std::string shareFolder = std::string(home) + "/.local";
    EXPECT_NE(access(shareFolder.c_str(), F_OK), 0) << "nothing was created in the home folder";
    rmdir(home);
}

// A DISPLAY that names no X server that answers (a local display nobody serves, a host that is
// not there) is told like a missing one, naming it, instead of the toolkit's SIGABRT and its
// "Reinstalling the application may fix this problem".
TEST(NoDisplay, ADisplayWithoutAServerIsToldInOneLineAndEndsWithStatusOne) {
    char runtime[] = "/tmp/vandrel-runtime-XXXXXX";
    char home[] = "/tmp/vandrel-home-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    ASSERT_NE(mkdtemp(home), nullptr);
    for (const std::string display : {":9357", "nohost.invalid:0"}) {
        const auto [status, err] = RunGame({"PATH=/usr/bin:/bin", std::string("HOME=") + home,
                                            std::string("XDG_RUNTIME_DIR=") + runtime,
                                            "LANG=C.UTF-8", "DISPLAY=" + display});
        EXPECT_EQ(status, 1) << display << ": " << err;
        EXPECT_EQ(err.rfind("vandrel: kein Bildschirm: DISPLAY \u201E" + display + "\u201C", 0), 0u)
            << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find("Reinstalling"), std::string::npos) << err;
    }
    rmdir(runtime);
    const std::string shareFolder = std::string(home) + "/.local";
    EXPECT_NE(access(shareFolder.c_str(), F_OK), 0) << "nothing was created in the home folder";
    rmdir(home);
}

}  // namespace
