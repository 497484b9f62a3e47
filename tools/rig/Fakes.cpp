/*
 * Stands in for platform services and records what is asked of them, so that a test can read it or
 * set the replies. Callbacks do not run inside the call that causes them but are posted to the
 * engine's loop, so their effect shows only once the loop has run them. A button chosen before its
 * sheet appears is kept until a sheet has it.
 */
#include "rig/Fakes.h"

#include "engine/Runtime.h"
#include "platform/desktop/Disk.h"

#include <algorithm>
#include <unistd.h>

namespace rig {
namespace {

// Reports a sound that cannot be read, yet still returns its name. "sounds/a.mp3" gives "a.mp3",
// and a path without a slash comes back whole, as npos + 1 is 0.
std::string checkedSoundName(std::string_view path)
{
    const std::string resource(path);
    if (::access((platform::desktop::resourceFolder() + '/' + resource).c_str(), R_OK) != 0)
        engine::runtime().missingResource.emit(resource);
    return resource.substr(resource.rfind('/') + 1);
}

// Writes to the view even when destroyed, so the view must outlive its pages.
class FakePage : public platform::WebPage {
public:
    explicit FakePage(FakeWebView& view) : view_(view) { ++view_.openPages; }
    ~FakePage() override { --view_.openPages; }

    void goBack() override { ++view_.timesBack; }
    void setVisible(bool visible) override { view_.visible = visible; }

private:
    FakeWebView& view_;
};

// The listener owns this; destroying it ends the lifetime that FakeLoopback watches.
struct Listening : platform::Service {
    base::Lifetime lifetime;
};

}  // namespace

void post(std::function<void()> event)
{
    engine::runtime().post(std::move(event));
}

std::optional<std::string> FakeCredentials::read(std::string_view name) const
{
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void FakeCredentials::store(std::string_view name, std::string_view value)
{
    secrets[std::string(name)] = value;
}

void FakeCredentials::remove(std::string_view name)
{
    secrets.erase(std::string(name));
}

int FakeSound::timesPlayed(std::string_view name) const
{
    return static_cast<int>(std::ranges::count(effects, name));
}

void FakeSound::playEffect(std::string_view path)
{
    effects.push_back(checkedSoundName(path));
}

void FakeSound::playMusic(std::string_view path)
{
    music = checkedSoundName(path);
}

bool FakeDevice::openUrl(std::string_view url)
{
    openedUrls.emplace_back(url);
    return true;
}

void FakePhotos::choose(Source, base::Callback<const std::string&> onChosen)
{
    // The opening is counted even when the choice is empty, in which case no callback comes.
    ++timesOpened;
    if (!choice.empty())
        post([onChosen, path = choice] { onChosen(path); });
}

void FakeWebView::failToLoad(const std::string& reason) const
{
    post([onError = onError_, reason] { onError(reason); });
}

std::unique_ptr<platform::WebPage> FakeWebView::open(const std::string& address, Area where,
                                                     base::Callback<const std::string&> onError)
{
    url = address;
    area = where;
    visible = true;
    onError_ = std::move(onError);
    return std::make_unique<FakePage>(*this);
}

void FakeLoopback::sendLine(const std::string& line)
{
    // One line ends the listening: emptying the watch makes port() 0 at once and lets awaitLine
    // accept again. The watch kept in the event drops the line if the listener goes before the
    // loop runs.
    post([listening = std::exchange(listening_, {}), onLine = onLine_, line] {
        if (listening.alive())
            onLine(line);
    });
}

std::unique_ptr<platform::Service> FakeLoopback::awaitLine(int port, base::Callback<const std::string&> onLine)
{
    if (listening_.alive())
        return nullptr;
    auto listening = std::make_unique<Listening>();
    port_ = port;
    listening_ = listening->lifetime.watch();
    onLine_ = std::move(onLine);
    return listening;
}

void ScriptedSheets::choose(const std::string& button)
{
    if (!press(button))
        planned_.push_back(button);
}

void ScriptedSheets::show(const platform::sandbox::Sheet& sheet, base::Callback<int> onAnswer)
{
    shown_.push_back(sheet);
    answers_.push_back(std::move(onAnswer));
    // The sheet is stored first, since press searches the stored ones. The search stops at the
    // first button that could be pressed, so one new sheet uses up at most one planned button.
    const auto used = std::ranges::find_if(planned_, [this](const std::string& button) { return press(button); });
    if (used != planned_.end())
        planned_.erase(used);
}

bool ScriptedSheets::press(const std::string& button)
{
    for (auto index = shown_.size(); index-- > 0;) {
        const auto& buttons = shown_[index].buttons;
        const auto found = std::ranges::find(buttons, button);
        if (answers_[index] && found != buttons.end()) {
            // Answers count from 1: the second button gives 2.
            const int number = static_cast<int>(found - buttons.begin()) + 1;
            // The stored callback is emptied at once, so that a second press cannot answer the
            // same sheet again.
            post([onAnswer = std::exchange(answers_[index], {}), number] { onAnswer(number); });
            return true;
        }
    }
    return false;
}

}  // namespace rig
