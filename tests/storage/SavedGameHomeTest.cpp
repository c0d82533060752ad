// The data folder that a game started from the desktop's menu keeps its saved
// game in.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "SavedGameHome.h"
#include "SavedGameName.h"

namespace fizzlebead {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/fizzlebead"},
        {nullptr, "/home/p", "/home/p/.local/share/fizzlebead"},
        {"", "/home/p", "/home/p/.local/share/fizzlebead"},
        {"relative/data", "/home/p", "/home/p/.local/share/fizzlebead"},
        {"/data", nullptr, "/data/fizzlebead"},
        {nullptr, nullptr, ""},
        {"", "relative-home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolder(c.xdgDataHome, c.home), fs::path(c.folder))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(DataFolder, IsAskedForByItsOptionAnywhereAfterTheProgramName) {
    const char* none[] = {"fizzlebead"};
    const char* alone[] = {"fizzlebead", "--data-folder"};
    const char* later[] = {"fizzlebead", "-platform", "offscreen", "--data-folder"};
    const char* unlike[] = {"--data-folder", "--data-folder=x", "-data-folder"};
    EXPECT_FALSE(AsksForDataFolder(1, none));
    EXPECT_TRUE(AsksForDataFolder(2, alone));
    EXPECT_TRUE(AsksForDataFolder(4, later));
    EXPECT_FALSE(AsksForDataFolder(3, unlike));
}

class PrepareDataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/fizzlebead-home-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
    }
    void TearDown() override { fs::remove_all(home_); }

    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    DataFolderResult Prepare() const { return PrepareDataFolder(nullptr, home_.c_str()); }
    fs::path Folder() const { return home_ / ".local/share/fizzlebead"; }

    fs::path home_;
};

TEST_F(PrepareDataFolderTest, MakesTheMissingFoldersForThePlayerAlone) {
    fs::create_directory(home_ / ".local");
    fs::permissions(home_ / ".local", fs::perms(0755));

    const DataFolderResult result = Prepare();

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.folder, Folder());
    EXPECT_EQ(Mode(home_ / ".local"), 0755u) << "a folder that was there is left as it was";
    EXPECT_EQ(Mode(home_ / ".local/share"), 0700u);
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_FALSE(fs::exists(Folder() / SavedGameFileName)) << "no saved game to bring over";
    EXPECT_EQ(Prepare().error, "") << "a second start finds the folder made";
}

TEST_F(PrepareDataFolderTest, SaysWhyWhenAFileStandsInTheWay) {
    fs::create_directories(home_ / ".local");
    Write(home_ / ".local/share", "not a folder");

    const DataFolderResult result = Prepare();

    EXPECT_NE(result.error.find("cannot make the folder " + Folder().string()), std::string::npos)
        << result.error;
    EXPECT_EQ(Read(home_ / ".local/share"), "not a folder");
}

TEST_F(PrepareDataFolderTest, BringsOverTheGameTheMenuLeftInTheHomeFolder) {
    Write(home_ / SavedGameFileName, "the old game");

    EXPECT_EQ(Prepare().error, "");

    EXPECT_EQ(Read(Folder() / SavedGameFileName), "the old game");
    EXPECT_EQ(Read(home_ / SavedGameFileName), "the old game") << "the old file stays";
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(Folder()), {}),
              std::vector<fs::path>{Folder() / SavedGameFileName})
        << "no partial copy is left behind";
}

TEST_F(PrepareDataFolderTest, NeverReplacesAGameAlreadyInTheFolder) {
    fs::create_directories(Folder());
    Write(Folder() / SavedGameFileName, "the game of the data folder");
    Write(home_ / SavedGameFileName, "the old game");

    EXPECT_EQ(Prepare().error, "");

    EXPECT_EQ(Read(Folder() / SavedGameFileName), "the game of the data folder");
}

} // namespace
} // namespace fizzlebead
