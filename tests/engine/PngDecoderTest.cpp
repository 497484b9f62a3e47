/*
 * Holds decodePng against Qt's own PNG reader. The first test decodes the art under RESOURCE_DIR
 * both ways and wants the same format and the same pixels. The second builds small pictures in
 * memory and wants decodePng to return nothing for the kinds and the damage it does not take.
 */
#include "engine/PngDecoder.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, which then fails the test at the check of
// the decoded result.
std::string bytesOf(const QString& file)
{
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll().toStdString() : std::string();
}

QImage readByToolkit(const std::string& bytes)
{
    QImage image = QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), "png");
    // The formats are compared as well as the pixels, so a picture with alpha is first brought to
    // the premultiplied form expected of decodePng.
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

std::string savedPng(const QImage& image)
{
    QBuffer bytes;
    image.save(&bytes, "PNG");
    return bytes.data().toStdString();
}

}  // namespace

// The art holds both kinds, opaque backdrops without row filters and pictures with alpha that use all five.
TEST(PngDecoder, UnpacksThePicturesOfTheArtAsTheToolkitDoes)
{
    int opaque = 0;
    int clear = 0;
    for (QDirIterator files(RESOURCE_DIR "/assets/images", {"*@2x.png", "*@3x.png"}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        const std::string bytes = bytesOf(file);
        const auto decoded = decodePng(bytes);
        ASSERT_TRUE(decoded) << file.toStdString();
        const QImage expected = readByToolkit(bytes);
        ASSERT_EQ(decoded->format(), expected.format()) << file.toStdString();
        ASSERT_TRUE(*decoded == expected) << file.toStdString();
        ++(decoded->hasAlphaChannel() ? clear : opaque);
    }
    // Without these two counts the test would pass on an empty or misplaced folder, having
    // compared nothing.
    EXPECT_GT(opaque, 10);
    EXPECT_GT(clear, 100);
}

TEST(PngDecoder, LeavesOtherKindsAndDamagedFilesToTheToolkit)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    // The largest values are 234 for red, 232 for green and 167 for alpha, so no channel runs over
    // 255.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, 128 + x));
    const std::string whole = savedPng(picture);
    ASSERT_TRUE(decodePng(whole));

    std::string garbled = whole;
    garbled[garbled.size() / 2] ^= 0x5A;
    const std::pair<const char*, std::string> others[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"garbled pixels", garbled},
        {"grey", savedPng(picture.convertToFormat(QImage::Format_Grayscale8))},
        {"sixteen bits", savedPng(picture.convertToFormat(QImage::Format_RGBA64))},
        {"indexed", savedPng(picture.convertToFormat(QImage::Format_Indexed8))},
        {"not a PNG", "GIF89a"},
        {"nothing", ""},
    };
    for (const auto& [name, bytes] : others)
        EXPECT_FALSE(decodePng(bytes)) << name;
}

}  // namespace engine
