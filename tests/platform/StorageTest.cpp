/*
 * Runs the desktop's file store and credentials store against real temporary folders, checking
 * both their answers and what is left on disk. The file tests compare the store's listing with the
 * raw directory, and nest one store inside another to notice a name that escapes. The credentials
 * test writes with one object and reads with another.
 */
#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/KeyringCredentials.h"
#include "rig/Rig.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(FolderFiles, KeepAnyBytesAndLeaveNoDraftBehind)
{
    const rig::TemporaryFolder folder;
    FolderFiles files(folder.path(), {});

    // Longer than what the rename later puts under this name, so a tail left from it would show in
    // the read.
    ASSERT_TRUE(files.write("b.png", "an older and longer content"));
    ASSERT_TRUE(files.write("c.png", "\0\xff\r\n"s));
    ASSERT_TRUE(files.write("a.dat", ""));
    ASSERT_TRUE(files.rename("c.png", "b.png"));

    EXPECT_EQ(files.read("b.png"), "\0\xff\r\n"s);
    EXPECT_EQ(files.read("a.dat"), "");
    EXPECT_EQ(files.read("c.png"), std::nullopt);
    EXPECT_THAT(files.list(), testing::ElementsAre("a.dat", "b.png"));
    // Counts raw directory entries, so a leftover file that list() omits would still raise the
    // number.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(FolderFiles, NoNameLeadsOutOfTheDocuments)
{
    const rig::TemporaryFolder folder;
    FolderFiles outer(folder.path(), {});
    FolderFiles files(folder.path() + "/documents", {});
    outer.write("secret", "kept");
    files.write("mine", "mine");

    // The last name holds a NUL, where a C path call would stop and reach the existing file
    // "mine".
    for (const std::string& name : {"../secret"s, outer.path("secret"), ".."s, "."s, ""s, "mine\0.png"s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(name));
        EXPECT_FALSE(files.write(name, "lost"));
        EXPECT_FALSE(files.rename("mine", name));
        EXPECT_FALSE(files.remove(name));
    }
    EXPECT_EQ(outer.read("secret"), "kept");
}

TEST(KeyringCredentials, FallBackOnAnOwnerOnlyFileWhereNoKeyringAnswers)
{
    rig::needToolkit();
    for (const char* bus : {"", "unix:path=/nonexistent"}) {
        SCOPED_TRACE(bus);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
        const rig::TemporaryFolder folder;
        {
            KeyringCredentials credentials(folder.path());
            credentials.store("hash", "0123");
            credentials.store("token", "abcd");
            credentials.remove("token");
        }

        const KeyringCredentials credentials(folder.path());
        EXPECT_EQ(credentials.read("hash"), "0123");
        EXPECT_EQ(credentials.read("token"), std::nullopt);
        EXPECT_EQ(fs::status(folder.path() + "/credentials.json").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace
}  // namespace platform::desktop
