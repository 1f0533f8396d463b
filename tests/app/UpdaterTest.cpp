#include "app/Updater.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory/MemoryWorld.h"

namespace ovin {
namespace {

class UpdaterTest : public testing::Test {
protected:
    MemoryWorld world;
    Updater updater{world.platform()};

    /// The feed that the framework is told to read when the variable has this value.
    std::optional<std::string> feedFor(const std::string& value) {
        world.process.setEnvironment("OVIN_TEST_FEED", value);
        updater.start();
        return world.updates.delegate->feedURLString();
    }
    void expectUsed(const std::string& feed) { EXPECT_EQ(feedFor(feed), feed); }
    void expectIgnored(const std::string& feed) { EXPECT_EQ(feedFor(feed), std::nullopt) << feed; }
};

TEST_F(UpdaterTest, NothingIsCheckedBeforeItIsStarted) { EXPECT_EQ(world.updates.startCount, 0); }

TEST_F(UpdaterTest, TheFrameworkIsStartedOnce) {
    updater.start();
    updater.start();
    updater.checkForUpdates();
    EXPECT_EQ(world.updates.startCount, 1);
}

TEST_F(UpdaterTest, ChecksEndWithTheUpdater) {
    {
        Updater shortLived(world.platform());
        shortLived.start();
        EXPECT_TRUE(world.updates.delegate.has_value());
    }
    EXPECT_FALSE(world.updates.delegate.has_value());
}

TEST_F(UpdaterTest, ACheckBringsTheApplicationForwardFirst) {
    int activations = 0;
    world.updates.checking = [&] { activations = world.application.activationCount; };
    updater.checkForUpdates();
    EXPECT_EQ(world.updates.checkCount, 1);
    EXPECT_EQ(activations, 1);
}

TEST_F(UpdaterTest, TheApplicationComesForwardBeforeAnUpdateIsShown) {
    updater.start();
    world.updates.delegate->willHandleShowingUpdate();
    EXPECT_EQ(world.application.activationCount, 1);
}

TEST_F(UpdaterTest, WithoutTheVariableTheConfiguredFeedIsUsed) {
    updater.start();
    EXPECT_EQ(world.updates.delegate->feedURLString(), std::nullopt);
}

TEST_F(UpdaterTest, AFeedOnThisMachineIsUsedUnchanged) {
    expectUsed("http://127.0.0.1/appcast.xml");
    expectUsed("http://localhost/appcast.xml");
    expectUsed("https://localhost:8080/a/b?c=d#e");
    expectUsed("http://127.0.0.1:9");
    expectUsed("http://127.0.0.1:");
    expectUsed("http://user:secret@localhost/feed");
    expectUsed("FTP://localhost");
    expectUsed("http://localhost?x=@remote.example");
    expectUsed("http://localhost#@remote.example");
}

TEST_F(UpdaterTest, AFeedOnAnyOtherHostIsIgnored) {
    expectIgnored("https://ovin.example/appcast.xml");
    expectIgnored("http://192.168.0.1/");
    expectIgnored("http://127.0.0.2/");
    expectIgnored("http://[::1]/");
}

TEST_F(UpdaterTest, AFeedOnAHostThatOnlyLooksLikeThisMachineIsIgnored) {
    expectIgnored("http://localhost.example/");
    expectIgnored("http://localhost./");
    expectIgnored("http://LOCALHOST/");
    expectIgnored("http://Localhost/");
    expectIgnored("http://127.0.0.1.example/");
    expectIgnored("http://127.0.0.1./");
    expectIgnored("http://127.1/");
    expectIgnored("http://2130706433/");
    expectIgnored("http://0x7f000001/");
    expectIgnored("http://%6cocalhost/");
    expectIgnored("http://xlocalhost/");
    expectIgnored("http://ｌocalhost/");
}

TEST_F(UpdaterTest, AForeignHostBehindAUserNameIsSeen) {
    expectIgnored("http://localhost@remote.example/");
    expectIgnored("http://localhost:80@remote.example/");
    expectIgnored("http://localhost@127.0.0.1@remote.example/");
    expectIgnored("http://remote.example/@localhost");
    expectIgnored("http://remote.example?@localhost");
    expectIgnored("http://remote.example#@localhost");
    expectIgnored("http://remote.example\\@localhost/");
    expectIgnored("http://localhost\\@remote.example/");
}

TEST_F(UpdaterTest, AValueThatIsNoURLIsIgnored) {
    for (const std::string value : {"",
                                    "localhost",
                                    "/localhost",
                                    "//localhost",
                                    "://localhost",
                                    "http:",
                                    "http:localhost",
                                    "http:/localhost",
                                    "http://",
                                    "http:///localhost",
                                    "http://:80/",
                                    "http://@/",
                                    "http://localhost:port/",
                                    "http://localhost:8 0/",
                                    " http://localhost/",
                                    "http://localhost/\n",
                                    "http://local host/",
                                    "1http://localhost",
                                    "h\xC3\xA4ttp://localhost",
                                    "http://localhost/\xC3\xA4",
                                    "mailto:localhost",
                                    "javascript:alert(1)//localhost"}) {
        expectIgnored(value);
    }
}

TEST_F(UpdaterTest, TheVariableIsReadAnewForEveryCheck) {
    expectUsed("http://localhost/1");
    expectIgnored("http://remote.example/");
    expectUsed("http://localhost/2");
}

}  // namespace
}  // namespace ovin
