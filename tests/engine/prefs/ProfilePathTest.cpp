/*
 * Checks how the profile path is chosen, first from two plain strings and then from the process
 * environment. In the table a null pointer stands for an unset variable, so those cases need no
 * change to the real one. The second test does change it, and puts it back before it ends.
 */
#include "engine/prefs/ProfilePath.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::profilePathFor;

TEST(ProfilePathTest, FollowsXdgThenHomeThenWorkingDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative or empty XDG value is passed over, not joined to the working directory:
    // "relative/data" with HOME "/home/p" ends under /home/p/.local/share. "/data/" and "/data"
    // must give the same path, with no doubled slash.
    const Case cases[] = {
        {"/data", "/home/p", "/data/longshot/profile.db"},
        {"/data/", "/home/p", "/data/longshot/profile.db"},
        {"/data", nullptr, "/data/longshot/profile.db"},
        {"relative/data", "/home/p", "/home/p/.local/share/longshot/profile.db"},
        {"", "/home/p", "/home/p/.local/share/longshot/profile.db"},
        {nullptr, "/home/p", "/home/p/.local/share/longshot/profile.db"},
        {nullptr, "", "./longshot-profile.db"},
        {"relative", nullptr, "./longshot-profile.db"},
        {nullptr, nullptr, "./longshot-profile.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
                                        << " HOME=" << (c.home ? c.home : "(unset)"));
        EXPECT_EQ(profilePathFor(c.xdg, c.home), c.expected);
    }
}

TEST(ProfilePathTest, DefaultReadsTheEnvironment) {
    // Copies the text, since a later setenv may invalidate the pointer getenv returned; nullopt
    // keeps unset apart from empty.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(engine::defaultProfilePath(), "/xdg/longshot/profile.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::defaultProfilePath(), "/home/p/.local/share/longshot/profile.db");

    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

} // namespace
