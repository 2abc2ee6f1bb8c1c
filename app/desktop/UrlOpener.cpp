/*
 * Starts the opener as a child process without waiting for it, and keeps its pid with the address
 * so that a later call can collect the exit status and name the address that failed.
 */
#include "app/desktop/UrlOpener.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace app {

bool UrlOpener::open(const std::string& url) {
    // Ended children remain as zombies until waited for, so those already finished are cleared
    // here without blocking.
    reap(false);
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself rather than setting errno.
    if (const int error = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine::log::warn("could not open {}: {} cannot be started ({})", url, program_, std::strerror(error));
        return false;
    }
    children_.push_back({pid, url});
    return true;
}

void UrlOpener::reap(bool wait) {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        const pid_t done = waitpid(it->pid, &status, wait ? 0 : WNOHANG);
        if (done == 0) { // still running
            ++it;
            continue;
        }
        // When waitpid fails it returns -1 and status means nothing, so the entry is dropped
        // without a log line.
        if (done == it->pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            engine::log::warn("could not open {}: {} {}", it->url, program_,
                              WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status)) : "was stopped");
        it = children_.erase(it);
    }
}

} // namespace app
