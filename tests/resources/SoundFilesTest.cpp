#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// In dB below full scale.
constexpr double highestPeak = -1;
constexpr double quietestSound = -30;
constexpr double loudestSound = -14;
constexpr double silence = -60;

/// A figure that sox's "stats" gives for a sound, after `effects`.
double measure(const std::string& sound, const std::string& figure, const std::string& effects = "")
{
    const auto command = "sox '" ASSET_DIR "/sound/" + sound + ".mp3' -n " + effects + " stats 2>&1";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string report(4096, '\0');
    report.resize(output ? std::fread(report.data(), 1, report.size(), output.get()) : 0);

    const auto label = report.find(figure);
    if (label == std::string::npos) {
        throw std::runtime_error(command + ": " + report);
    }
    return std::stod(report.substr(label + figure.size()));
}

class SoundFile : public testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsAudibleAndDoesNotClip)
{
    // The loudest window is not looked for in the first 250 ms.
    const auto loudness = measure(GetParam(), "RMS Pk dB", "pad 0.3");
    EXPECT_GT(loudness, quietestSound);
    EXPECT_LT(loudness, loudestSound);
    EXPECT_LT(measure(GetParam(), "Pk lev dB"), highestPeak);
}

// A sound that is cut off clicks, and a loop does so on every turn.
TEST_P(SoundFile, StartsAndEndsInSilence)
{
    EXPECT_LT(measure(GetParam(), "Pk lev dB", "trim 0 0.002"), silence);
    EXPECT_LT(measure(GetParam(), "Pk lev dB", "reverse trim 0 0.002"), silence);
}

INSTANTIATE_TEST_SUITE_P(All, SoundFile,
                         testing::Values("alert", "background", "be_checked", "beep", "chat", "check", "error",
                                         "finish", "gomoku_background", "join", "left", "lose_chess", "place_chess",
                                         "tap_on_pawn", "win_chess"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
