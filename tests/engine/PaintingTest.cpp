/*
 * Compares pixels, sizes and damage after drawing objects off the screen, and follows how pictures
 * are decoded and scaled on worker threads. capture() turns an object into an image by way of PNG,
 * so a test sees its colours and transparency. The tests of picture timing call
 * spendProcessorTime() to use up a frame's share and madeWithoutFrames() to see whether the
 * workers finish without another frame. The Blit tests draw the same thing twice, once through the
 * engine's function and once through the painter alone, and want equal images.
 */
#include "engine/Painting.h"

#include "EngineTest.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

namespace engine {
namespace {

using Painting = EngineTest;

QImage capture(const DisplayObject& object, const CaptureOptions& options = {})
{
    return QImage::fromData(QByteArray::fromStdString(capturePng(object, options)));
}

QByteArray stripesAs(const char* format)
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // qRgb keeps the low 8 bits of each value: x 100 and y 3 give 300, 103 and 700, stored as
        // 44, 103 and 188.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * y, x ^ y, 7 * x));
    }
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

TEST_F(Painting, AFileThatIsCutShortIsNoWholePicture)
{
    const QByteArray png = stripesAs("PNG");
    const QByteArray jpeg = stripesAs("JPEG").insert(2, QByteArray::fromHex("ffe1 0006 ffd8 ffd9"));  // A thumbnail.
    // A cut file still tells its size, since that stands near the start; only the check for
    // completeness fails. Bytes after the end of a JPEG do not make it incomplete.
    const std::pair<QByteArray, bool> cases[] = {{png, true},
                                                 {png.first(png.size() / 2), false},
                                                 {jpeg, true},
                                                 {jpeg + "a camera's appendix", true},
                                                 {jpeg.first(jpeg.size() / 2), false}};
    for (const auto& [bytes, isWhole] : cases) {
        QTemporaryFile file;
        // Flushed, because the functions below open the file by its path and would miss buffered
        // bytes.
        ASSERT_TRUE(file.open() && file.write(bytes) > 0 && file.flush());
        const std::string path = file.fileName().toStdString();
        EXPECT_EQ(pictureSize(path), Size(256, 256));
        EXPECT_EQ(isWholePicture(path), isWhole) << bytes.size();
    }
}

// Red, green and blue share a scale: as one is above 1, the 1 here means 1 of 255, as in 0x01.
static_assert(Color{255, 158, 1} == Color::hex(0xFF9E01));
// With 1, 1, 1 they are full. The alpha has its own scale, so 255 beside ones and 0.5 beside 255s
// both work.
static_assert(Color{1, 1, 1, 255} == palette::white && Color{255, 255, 255, 0.5} == palette::white.withAlpha(0.5));

TEST(Letterbox, WidensTheScreenAroundTheContent)
{
    // The tighter side sets the scale. Here 640 / 320 = 2 makes the height 568, 88 more than 480,
    // with 44 above and below; next, 1024 / 480 makes the width 360, with 20 on each side.
    EXPECT_EQ(Stage({640, 1136}, 2).screen(), Rect({0, -44}, {320, 568}));
    EXPECT_EQ(Stage({768, 1024}, 2).screen(), Rect({-20, 0}, {360, 480}));
}

TEST_F(Painting, AGroupOffTheScreenIsCapturedWithItsMaskAndAlpha)
{
    auto& group = root().addGroup({-500, 0});
    // A radius of 20 on a square of 40 makes a circle, so pixel (2, 2) at density 2, the point (1,
    // 1), is outside it.
    group.setRoundedClip({{}, {40, 40}}, 20);
    group.addRect({100, 100}, {}, Color{255, 0, 0});
    group.addRect({20, 100}, {30, 0}, Color{0, 0, 1}).setAlpha(0.5);

    const QImage picture = capture(group, {.density = 2});
    ASSERT_EQ(picture.size(), QSize(80, 80));
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    EXPECT_EQ(picture.pixel(20, 40), qRgb(255, 0, 0));
    // Point (30, 20) lies in the blue strip, which at half alpha over red gives about 128.
    EXPECT_NEAR(qBlue(picture.pixel(60, 40)), 128, 2);
}

TEST_F(Painting, APictureFillsItsBoxAtEveryDensity)
{
    auto& board = root().addImage("assets/images/chinese_chess/003/board.png", {320, 350});
    for (const double density : {1.0, 1.5, 2.0, 3.0, 4.0}) {
        const QImage picture = capture(board, {.density = density});
        // A size rounded down short of the box would leave the last corner transparent.
        EXPECT_EQ(qAlpha(picture.pixel(picture.rect().bottomRight())), 255) << density;
    }
}

TEST_F(Painting, ALargePictureThatIsMadeReadyAheadIsWholeAtItsFirstPainting)
{
    runtime.stage().setDensity(2);
    auto& board = root().addImage("assets/images/chinese_chess/003/board.png", {320, 350});
    const QImage picture = capture(board);
    EXPECT_EQ(qAlpha(picture.pixel(picture.rect().bottomRight())), 255);
}

TEST_F(Painting, PicturesAddedInAnEventAreDecodedOnWorkersAndWholeAtTheirFirstPainting)
{
    runtime.stage().setDensity(3);
    Group* icons = nullptr;
    // The event has run when handle() returns, so icons is set for the capture.
    runtime.handle([&] {
        icons = &root().addGroup();
        for (int at = 0; at < 8; ++at)
            icons->addImage("assets/images/icon.png", {20, 20}, {10.0 + 20 * at, 10});
    });
    const QImage picture = capture(*icons);
    // At density 3 the icon centres, 20 apart from 10 on, are at pixels 30, 90, 150 and so on.
    for (int at = 0; at < 8; ++at)
        EXPECT_EQ(qAlpha(picture.pixel(30 + 60 * at, 30)), 255) << at;
}

/// Keeps the calling thread busy, as a long event would.
void spendProcessorTime(std::chrono::milliseconds span)
{
    // The thread's own processor time, which stands still while it sleeps or others run, so the
    // span is work and not waiting.
    const auto threadTime = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    for (const auto start = threadTime(); threadTime() - start < span;) {
    }
}

/// Waits, without frames, for the workers to make what was expected.
bool madeWithoutFrames(PictureCache& pictures)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (pictures.isMakingExpected() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    return !pictures.isMakingExpected();
}

/// The start is one long event, and its pictures are made while it lasts, however much of a frame's share it took.
TEST_F(Painting, PicturesOfTheFirstScreenAreMadeBeforeAnyFrameBegins)
{
    runtime.stage().setDensity(3);
    runtime.handle([&] {
        spendProcessorTime(40ms);
        root().addImage("assets/images/caro/table.png", {320, 349});
    });
    EXPECT_TRUE(madeWithoutFrames(runtime.pictures()));
}

/// Nor is the start counted against the first frame, which begins while they are still being made.
TEST_F(Painting, TheFirstFrameHasItsWholeShareForThePicturesOfTheStart)
{
    runtime.stage().setDensity(1);
    runtime.handle([&] {
        spendProcessorTime(40ms);
        root().addImage("assets/images/caro/table.png", {320, 349});
    });
    runtime.advanceFrame();
    EXPECT_TRUE(madeWithoutFrames(runtime.pictures()));
}

/// Decoding is paced by the reading of the file; the scaling after it waits for a frame with room for all of it.
TEST_F(Painting, AScalingThatIsLargerThanWhatIsLeftOfTheFrameWaitsForTheNext)
{
    runtime.stage().setDensity(4);
    runtime.advanceFrame();
    // At density 4 this asks for 1920 x 2880 pixels, too much for what is left of the frame.
    runtime.handle([&] { root().addImage("assets/images/icon.png", {480, 720}); });
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(runtime.pictures().isMakingExpected());
    runtime.advanceFrame();
    EXPECT_TRUE(madeWithoutFrames(runtime.pictures()));
}

/// A zoomed picture made anew, or one asked for ahead, has less of a frame than the pictures a screen waits for.
TEST_F(Painting, APictureThatNothingWaitsForHasTheSmallerShareTillAnImageExpectsIt)
{
    auto& pictures = runtime.pictures();
    const std::string icon = "assets/images/icon.png";
    const Rendition rendition{.size = {20, 20}, .scale = 1};
    const auto ready = std::make_shared<const std::function<void()>>([] {});
    runtime.stage().setDensity(1);
    runtime.advanceFrame();
    // Uses up the smaller share, so the request stays open even after 200 ms.
    spendProcessorTime(12ms);
    EXPECT_FALSE(pictures.renderSoon(icon, rendition, ready));
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(pictures.renderSoon(icon, rendition, ready));

    // The image wants the same size at the same scale, so the rendition made for it is then ready
    // for renderSoon() too.
    runtime.handle([&] { root().addImage(icon, {20, 20}); });
    EXPECT_TRUE(madeWithoutFrames(pictures));
    EXPECT_TRUE(pictures.renderSoon(icon, rendition, ready));
}

TEST_F(Painting, APictureZoomedPastItsLargestFileIsEnlargedAsItIsDrawn)
{
    const std::string board = "assets/images/chinese_chess/003/board.png";
    // Both results point to the same largest width: 320 x 4 and 640 x 2 are 1280 pixels. Without a
    // file the answer is 0.
    EXPECT_EQ(runtime.pictures().finestScale(board, {320, 350}), 4);
    EXPECT_EQ(runtime.pictures().finestScale(board, {640, 700}), 2);
    EXPECT_EQ(runtime.pictures().finestScale("assets/images/nothing.png", {10, 10}), 0);

    runtime.stage().setDensity(3);
    auto& zoomed = root().addGroup();
    zoomed.addImage(board, {320, 350}, {160, 175});
    // 3 x 2.5 asks for a scale of 7.5, above the finest of 4.
    zoomed.setScale(2.5);
    const QImage picture = capture(zoomed);
    EXPECT_EQ(qAlpha(picture.pixel(picture.rect().bottomRight() - QPoint(4, 4))), 255);
}

TEST(Blit, AnOpaquePictureEnlargedFromItsNearestPixelsIsDrawnAsTheToolkitDrawsIt)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    }
    const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
        QImage canvas(100, 80, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.scale(2.5, 2.5);
        draw(painter);
        return canvas;
    };
    // The edges fall between pixels: 0.3 x 2.5 = 0.75.
    const Rect target({0.3, 0.2}, {37, 29});
    EXPECT_EQ(drawn([&](QPainter& painter) { blit(painter, picture, target, false); }),
              drawn([&](QPainter& painter) { painter.drawImage(toQt(target), picture); }));
}

/// Against the toolkit's own fill, on edges that fall between pixels and on the middles of pixels, with a colour that
/// shows a row filled twice and with a gradient that shows a band drawn out of place.
TEST(Blit, ARectangleFilledInBandsHasTheToolkitsPixels)
{
    const auto filled = [](const QRectF& area, double scale, double shift, const QBrush& brush, bool inBands) {
        QImage canvas(120, 700, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        // Moved before scaling, so the shift is in canvas pixels and is not multiplied by the
        // scale.
        painter.translate(0, shift);
        painter.scale(scale, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (inBands)
            fillInBands(painter, area);
        else
            painter.drawRect(area);
        return canvas;
    };
    QLinearGradient gradient(0, 0, 0, 200);
    gradient.setStops({{0, Qt::red}, {1, Qt::blue}});
    // Filled twice, the alpha of 140 would grow to about 203 and show.
    const QBrush brushes[] = {QColor(0, 0, 0, 140), gradient};
    for (const QBrush& brush : brushes) {
        // In the third case both edges fall on pixel middles, 1.5 x 2 - 0.5 = 2.5 and 152 x 2 -
        // 0.5 = 303.5. The last one reaches 709, below the canvas of 700 rows.
        for (const auto& [area, scale, shift] : {std::tuple{QRectF(1, 1, 30, 200), 3.0, 0.0},
                                                 {QRectF(0.3, 0.17, 30.1, 199.7), 3.0, 0.4},
                                                 {QRectF(2, 1.5, 20, 150.5), 2.0, -0.5},
                                                 {QRectF(0, 0, 40, 31.5), 3.0, 0.0},
                                                 {QRectF(5, 10, 20, 260), 2.625, 0.25}}) {
            EXPECT_EQ(filled(area, scale, shift, brush, true), filled(area, scale, shift, brush, false))
                << area.y() << " " << area.height() << " at " << scale;
        }
    }
}

TEST_F(Painting, AZoomedPictureIsStretchedTillItIsMadeAnewAndIsThenPaintedAgain)
{
    const std::string board = "assets/images/chinese_chess/003/board.png";
    runtime.stage().setDensity(3);
    auto& zoomed = root().addGroup();
    zoomed.addImage(board, {320, 350}, {160, 175});
    // Makes the picture at the plain scale first, so that there is one to stretch.
    std::ignore = capture(zoomed);
    zoomed.setScale(2.5);
    const QImage stretched = capture(zoomed);
    // Clears the damage so far, so that what is found later comes from the new picture.
    std::ignore = runtime.stage().takeDamage();

    // Waits for the workers, as a frame that shows it would.
    std::ignore = runtime.pictures().render(board, {.size = {320, 350}, .scale = 4});
    runtime.advanceFrame();
    EXPECT_FALSE(runtime.stage().takeDamage().empty());
    EXPECT_NE(capture(zoomed), stretched);
}

TEST_F(Painting, OnlyWhatChangedInSightIsPaintedAgain)
{
    auto& square = root().addRect({10, 10}, {50, 50}, palette::white);
    auto& hidden = root().addGroup();
    auto& unseen = hidden.addRect({10, 10}, {}, palette::white);
    hidden.setVisible(false);
    EXPECT_FALSE(runtime.stage().takeDamage().empty());

    // The same place as before, and a move inside a hidden group: neither marks anything.
    square.setX(50);
    unseen.setX(200);
    runtime.advance(1s);
    EXPECT_TRUE(runtime.stage().takeDamage().empty());

    square.setX(150);
    // Old and new place are both repainted; 50 less half the width of 10 gives 45.
    EXPECT_EQ(runtime.stage().takeDamage(), (std::vector{Rect({45, 45}, {10, 10}), Rect({145, 45}, {10, 10})}));
    square.removeSelf();
    EXPECT_EQ(runtime.stage().takeDamage(), std::vector{Rect({145, 45}, {10, 10})});
}

TEST_F(Painting, TextWrapsInVietnameseAndChinese)
{
    for (const auto* words : {"Chiếu bí! Bạn đã thắng ván cờ úp này rồi", "将军你赢了这一局揭棋再来一局好不好"}) {
        const Text line({.text = words});
        // At 70 percent of its width the text needs two lines; the Chinese has no spaces, so it
        // must break between characters.
        const Text wrapped({.text = words, .box = {line.width() * 0.7, 0}});
        EXPECT_NEAR(line.width(), textWidth(words, {}), 1);
        EXPECT_DOUBLE_EQ(wrapped.height(), 2 * line.height());
        EXPECT_LE(wrapped.naturalSize().width, wrapped.width());
    }
}

TEST_F(Painting, AControlCharacterThatAPeerSendsIsDrawnAsNothing)
{
    const auto drawn = [this](const std::string& text) {
        auto& shown = root().add<Text>({.text = text, .at = {160, 100}});
        const QImage picture = capture(shown);
        shown.removeSelf();
        return picture;
    };
    const QImage plain = drawn("binh");
    // The last one is two bytes long in UTF-8, and both have to vanish together.
    for (const char* control : {"\x01", "\x1b", "\x7f", "\u0085"})
        EXPECT_EQ(drawn(std::string("bi") + control + "nh"), plain) << int(control[0]);
    EXPECT_EQ(Text({.text = "a\nb"}).height(), 2 * Text({.text = "a"}).height()) << "a line break still breaks";
}

TEST_F(Painting, AMissingPictureIsReportedAndATintMultiplies)
{
    runtime.missingResource.listen(lifetime, [this](const std::string& path) { log.push_back(path); });
    root().addImage("assets/images/nothing.png", {10, 10});
    auto& icon = root().addImage("assets/images/icon.png", {20, 20});
    EXPECT_EQ(log, Log{"assets/images/nothing.png"});

    const QRgb plain = capture(icon).pixel(10, 10);
    // Multiplying by 1, 0, 0 keeps the red and removes green and blue.
    icon.setTint({1, 0, 0});
    EXPECT_EQ(capture(icon).pixel(10, 10), qRgb(qRed(plain), 0, 0));
}

}  // namespace
}  // namespace engine
