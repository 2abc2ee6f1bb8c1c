#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace app {

// Hands web addresses to the desktop's opener program (xdg-open): the program is started directly
// with the address as its one argument, never through a shell, so nothing in an address can run
// as a command. A failure to start it, or an opener that exits unsuccessfully, is a log line.
class UrlOpener {
public:
    explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~UrlOpener() { reap(false); }
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the opener; false (and logged) when it cannot be started.
    bool open(const std::string& url);
    // Collects openers that have ended, logging those that failed; `wait` waits for all of them.
    void reap(bool wait);

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    std::string program_;
    std::vector<Child> children_;
};

} // namespace app
