#pragma once

#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Photos.h"
#include "platform/Sockets.h"
#include "platform/Sound.h"
#include "platform/WebView.h"
#include "platform/sandbox/Sheets.h"

#include <map>

// Services whose state is open to a test.
namespace rig {

/// Hands a function to the engine's loop.
void post(std::function<void()> event);

struct FakeCredentials : platform::Credentials {
    std::map<std::string, std::string, std::less<>> secrets;

    [[nodiscard]] std::optional<std::string> read(std::string_view name) const override;
    void store(std::string_view name, std::string_view value) override;
    void remove(std::string_view name) override;
};

/// Knows sounds by their file names, and reports one that the resources lack as the engine does a picture.
struct FakeSound : platform::Sound {
    std::vector<std::string> effects;
    std::string music;  ///< Empty while none plays.

    [[nodiscard]] int timesPlayed(std::string_view name) const;

    void prepare() override {}
    void playEffect(std::string_view path) override;
    void playMusic(std::string_view path) override;
    void stopMusic() override { music.clear(); }
};

struct FakeDevice : platform::Device {
    /// The client reads them at its start.
    platform::DeviceFacts given{.model = "Test phone",
                                .name = "Test phone",
                                .platformName = "Linux",
                                .platformVersion = "1.0",
                                .architecture = "x86_64",
                                .deviceId = "test-device",
                                .appVersion = "1.2.3",
                                .platformBuild = "test-build"};
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    bool keptAwake = false;
    std::uint64_t lastRandomNumber = 0;

    [[nodiscard]] const platform::DeviceFacts& facts() const override { return given; }
    bool openUrl(std::string_view url) override;
    void vibrate() override { ++vibrations; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    [[nodiscard]] std::uint64_t randomNumber() override { return ++lastRandomNumber; }
};

struct FakePhotos : platform::Photos {
    std::string choice;  ///< The absolute path of what the user will choose; empty to cancel.
    bool hasCamera = false;
    int timesOpened = 0;

    [[nodiscard]] bool has(Source source) const override { return source == Source::Library || hasCamera; }
    void choose(Source source, base::Callback<const std::string&> onChosen) override;
};

/// Tells of the page that was opened last.
struct FakeWebView : platform::WebView {
    std::string url;
    Area area;
    int openPages = 0;
    int timesBack = 0;
    bool visible = false;

    void failToLoad(const std::string& reason) const;

    [[nodiscard]] std::unique_ptr<platform::WebPage> open(const std::string& address, Area where,
                                                          base::Callback<const std::string&> onError) override;

private:
    base::Callback<const std::string&> onError_;
};

struct FakeLoopback : platform::Loopback {
    /// 0 while nobody listens.
    [[nodiscard]] int port() const { return listening_.alive() ? port_ : 0; }

    void sendLine(const std::string& line);

    [[nodiscard]] std::unique_ptr<Service> awaitLine(int port, base::Callback<const std::string&> onLine) override;

private:
    int port_ = 0;
    base::Lifetime::Watch listening_;
    base::Callback<const std::string&> onLine_;
};

/// Plays the person in front of the sandbox's sheets, which it keeps off the screen.
class ScriptedSheets {
public:
    /// Presses the button on the newest open sheet that has it, or else on the next one that does.
    void choose(const std::string& button);

    /// Every sheet so far, answered or not.
    [[nodiscard]] const std::vector<platform::sandbox::Sheet>& shown() const { return shown_; }

    void show(const platform::sandbox::Sheet& sheet, base::Callback<int> onAnswer);

private:
    bool press(const std::string& button);

    std::vector<platform::sandbox::Sheet> shown_;
    std::vector<base::Callback<int>> answers_;  ///< For each of `shown_`; empty once given.
    std::vector<std::string> planned_;
};

}  // namespace rig
