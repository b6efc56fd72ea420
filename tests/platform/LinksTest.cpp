/*
 * Checks which links Links::IsAllowed accepts, that Open throws on the others without launching
 * them, and how DesktopLinks runs xdg-open. The desktop tests change PATH, so that a script of
 * their own, or nothing at all, is found under that name.
 */
#include "platform/services/Links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Keeps the real check in Open but notes the link where it would be launched.
class RecordedLinks : public Links {
public:
    std::vector<std::string> opened;

protected:
    void Launch(std::string_view url) override { opened.emplace_back(url); }
};

TEST(Links, AcceptsOnlyWebMailAndSocialPageLinks) {
    for (const char* good : {"https://example.org/a?b=c&d=e#f", "HTTP://example.org", "mailto:inn@example.org",
                             "fb://page/1234567", "fblite://page/mendwick.inn"}) {
        EXPECT_TRUE(Links::IsAllowed(good)) << good;
    }
    for (const char* bad : {"",
                            "example.org",
                            "file:///etc/passwd",
                            "javascript:alert(1)",
                            "ftp://example.org",
                            "-https://example.org",
                            "--help",
                            "https://",
                            "http:/example.org",
                            "https:example.org",
                            "mailto:",
                            "https://a b",
                            "https://a\nb",
                            "https://a\tb",
                            "https://a\x7f",
                            "fb://page/",
                            "fb://profile/1",
                            "fb://page/1?x=$(id)",
                            "fblite://page/1 2",
                            "fbx://page/1"}) {
        EXPECT_FALSE(Links::IsAllowed(bad)) << bad;
    }
    RecordedLinks links;
    EXPECT_THROW(links.Open("file:///etc/passwd"), std::invalid_argument);
    links.Open("https://example.org");
    // Only the second link was launched, so the refused one never got as far as Launch.
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.org"});
}

TEST(Links, DesktopPassesTheLinkAsOneArgumentWithoutAShell) {
    Testing::TempFolder temp;
    fs::path script = temp / "xdg-open";
    fs::path out = temp / "arguments";
    // The script writes its argument count and then each argument on a line. It writes under
    // another name and renames at the end, so the file waited for below is complete once it
    // exists.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".part'\nmv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // The temporary folder comes first so that its xdg-open wins; the others are there for mv.
    Testing::ScopedEnv path("PATH", (temp.Path().string() + ":/usr/bin:/bin").c_str());

    // Full of characters that a shell would expand, split or pipe.
    const std::string url = "https://example.org/?q=$(touch%20x)&r=`id`;s='t'|u";
    DesktopLinks().Open(url);
    // Waits up to 500 * 10 ms, five seconds, for the script to finish.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(out), "1\n" + url + "\n");
}

TEST(Links, MissingOpenerIsAnError) {
    Testing::TempFolder temp;
    // The folder is empty, so there is no xdg-open to be found.
    Testing::ScopedEnv path("PATH", temp.Path().c_str());
    EXPECT_THROW(DesktopLinks().Open("https://example.org"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
