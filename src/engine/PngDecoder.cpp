#include "engine/PngDecoder.h"

#include <QImage>
#include <QtEndian>

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::uint8_t rgb = 2;
constexpr std::uint8_t rgba = 6;
constexpr std::uint64_t mostPixels = std::uint64_t{1} << 26;  // Past 8192 by 8192, not a picture of ours.

// What each step is expected to cost on a worker, so that it starts only when the frame has room for it.
constexpr double inflatingNanosecondsAByte = 1;
constexpr double unpackingNanosecondsAPixel = 2;
constexpr int bandRows = 64;

enum Filter : std::uint8_t { none, sub, up, average, paeth };

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t colour = 0;
};

/// The header and the compressed pixels, which the file may split over several chunks; nothing for a file of another
/// kind, or one whose chunks do not add up.
std::optional<std::pair<Header, std::string>> split(std::string_view bytes)
{
    if (!bytes.starts_with(signature))
        return std::nullopt;
    std::optional<Header> header;
    std::string compressed;
    for (std::size_t at = signature.size(); at + 12 <= bytes.size();) {
        const auto length = qFromBigEndian<std::uint32_t>(bytes.data() + at);
        const std::string_view kind = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::string_view body = bytes.substr(at + 8, length);
        at += 12 + std::size_t{length};

        if (kind == "IHDR") {
            if (header || body.size() != 13)
                return std::nullopt;
            const auto depth = static_cast<std::uint8_t>(body[8]);
            const auto colour = static_cast<std::uint8_t>(body[9]);
            const bool isPlain = body[10] == 0 && body[11] == 0 && body[12] == 0;  // Deflate, five filters, in order.
            if (depth != 8 || (colour != rgb && colour != rgba) || !isPlain)
                return std::nullopt;
            header = Header{qFromBigEndian<std::uint32_t>(body.data()), qFromBigEndian<std::uint32_t>(body.data() + 4),
                            colour};
        } else if (!header) {
            return std::nullopt;
        } else if (kind == "IDAT") {
            compressed += body;
        } else if (kind == "IEND") {
            const std::uint64_t pixels = std::uint64_t{header->width} * header->height;
            if (pixels == 0 || pixels > mostPixels || compressed.empty())
                return std::nullopt;
            return std::pair{*header, std::move(compressed)};
        } else if (std::isupper(static_cast<unsigned char>(kind[0])) && kind != "PLTE") {
            return std::nullopt;  // A part that changes what the pixels mean.
        } else if (kind == "tRNS" || kind == "gAMA" || kind == "cHRM" || kind == "sRGB" || kind == "iCCP") {
            return std::nullopt;  // Colours that the toolkit weighs.
        }
    }
    return std::nullopt;
}

#if defined(__SSE2__)

/// A pixel's channels, one in each 16-bit lane, for the filters that take each pixel from the one to its left: the
/// channels of a pixel are undone side by side, as the pixels of a row cannot be.
template <std::size_t step>
struct Lanes {
    static __m128i load(const std::uint8_t* pixel)
    {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, pixel, step);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), _mm_setzero_si128());
    }

    static void store(std::uint8_t* pixel, __m128i lanes)
    {
        const auto bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
        std::memcpy(pixel, &bytes, step);
    }
};

__m128i wrapped(__m128i lanes)
{
    return _mm_and_si128(lanes, _mm_set1_epi16(0xFF));
}

__m128i magnitude(__m128i lanes)
{
    return _mm_max_epi16(lanes, _mm_sub_epi16(_mm_setzero_si128(), lanes));
}

__m128i chosen(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

/// Sub, average and Paeth, from the pixel to the left, `above` and the one above that.
template <std::size_t step, class Predict>
void unfilterByPixel(std::uint8_t* row, const std::uint8_t* above, std::size_t length, Predict predict)
{
    __m128i left = _mm_setzero_si128();
    __m128i corner = _mm_setzero_si128();
    for (std::size_t x = 0; x < length; x += step) {
        const __m128i top = Lanes<step>::load(above + x);
        left = wrapped(_mm_add_epi16(Lanes<step>::load(row + x), predict(left, top, corner)));
        Lanes<step>::store(row + x, left);
        corner = top;
    }
}

template <class Predict>
void unfilterByPixel(std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step,
                     Predict predict)
{
    if (step == 3)
        unfilterByPixel<3>(row, above, length, predict);
    else
        unfilterByPixel<4>(row, above, length, predict);
}

/// Undoes a row's prediction in place, from the row above, unpredicted already.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step)
{
    switch (filter) {
    case none: return true;
    case sub:
        unfilterByPixel(row, above, length, step, [](__m128i left, __m128i, __m128i) { return left; });
        return true;
    case up: {
        std::size_t x = 0;
        for (; x + 16 <= length; x += 16) {
            const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), sum);
        }
        for (; x < length; ++x)
            row[x] += above[x];
        return true;
    }
    case average:
        unfilterByPixel(row, above, length, step,
                        [](__m128i left, __m128i top, __m128i) { return _mm_srli_epi16(_mm_add_epi16(left, top), 1); });
        return true;
    case paeth:
        unfilterByPixel(row, above, length, step, [](__m128i left, __m128i top, __m128i corner) {
            const __m128i fromLeft = _mm_sub_epi16(top, corner);  // The guess less the left one's value.
            const __m128i fromTop = _mm_sub_epi16(left, corner);
            const __m128i toLeft = magnitude(fromLeft);
            const __m128i toTop = magnitude(fromTop);
            const __m128i toCorner = magnitude(_mm_add_epi16(fromLeft, fromTop));
            const __m128i nearest = _mm_min_epi16(_mm_min_epi16(toLeft, toTop), toCorner);
            return chosen(_mm_cmpeq_epi16(nearest, toLeft), left, chosen(_mm_cmpeq_epi16(nearest, toTop), top, corner));
        });
        return true;
    default: return false;
    }
}

#else

/// Undoes a row's prediction in place, from the row above, unpredicted already.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length, std::size_t step)
{
    switch (filter) {
    case none: return true;
    case sub:
        for (std::size_t x = step; x < length; ++x)
            row[x] += row[x - step];
        return true;
    case up:
        for (std::size_t x = 0; x < length; ++x)
            row[x] += above[x];
        return true;
    case average:
        for (std::size_t x = 0; x < step; ++x)
            row[x] += above[x] >> 1;
        for (std::size_t x = step; x < length; ++x)
            row[x] += (row[x - step] + above[x]) >> 1;
        return true;
    case paeth:
        for (std::size_t x = 0; x < step; ++x)
            row[x] += above[x];
        for (std::size_t x = step; x < length; ++x) {
            const int left = row[x - step];
            const int top = above[x];
            const int corner = above[x - step];
            const int toLeft = std::abs(top - corner);
            const int toTop = std::abs(left - corner);
            const int toCorner = std::abs(left + top - 2 * corner);
            row[x] += toLeft <= toTop && toLeft <= toCorner ? left : toTop <= toCorner ? top : corner;
        }
        return true;
    default: return false;
    }
}

#endif

void unpackRow(const std::uint8_t* row, std::uint8_t colour, QRgb* pixels, std::uint32_t width)
{
    if (colour == rgb) {
        for (std::uint32_t x = 0; x < width; ++x, row += 3)
            pixels[x] = qRgb(row[0], row[1], row[2]);
        return;
    }
    for (std::uint32_t x = 0; x < width; ++x, row += 4) {
        const QRgb pixel = qRgba(row[0], row[1], row[2], row[3]);
        pixels[x] = row[3] == 255 ? pixel : qPremultiply(pixel);
    }
}

ProcessorTime cost(double nanoseconds)
{
    return std::chrono::nanoseconds(static_cast<std::int64_t>(nanoseconds));
}

}  // namespace

std::optional<QImage> decodePng(std::string_view bytes, Pace pace)
{
    const auto parts = split(bytes);
    if (!parts)
        return std::nullopt;
    const auto& [header, compressed] = *parts;
    const std::size_t step = header.colour == rgb ? 3 : 4;
    const std::size_t length = header.width * step;
    // The unpacked rows stay with the thread for its next picture, as large as the largest so far: fresh memory of a
    // backdrop's size costs as much in page faults as unpacking it.
    thread_local std::vector<std::uint8_t> unpacked;
    unpacked.resize(header.height * (length + 1));
    const std::span<std::uint8_t> raw(unpacked);

    pace.awaitShare(cost(inflatingNanosecondsAByte * static_cast<double>(raw.size())));
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw.data(),
                                                raw.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    QImage image(static_cast<int>(header.width), static_cast<int>(header.height),
                 header.colour == rgb ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    const std::vector<std::uint8_t> nothingAbove(length);
    const std::uint8_t* above = nothingAbove.data();
    for (std::uint32_t y = 0; y < header.height; ++y) {
        if (y % bandRows == 0)
            pace.awaitShare(
                cost(unpackingNanosecondsAPixel * header.width * std::min<double>(bandRows, header.height - y)));
        std::uint8_t* row = raw.data() + y * (length + 1);
        if (!unfilter(row[0], row + 1, above, length, step))
            return std::nullopt;
        unpackRow(row + 1, header.colour, reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y))), header.width);
        above = row + 1;
    }
    return image;
}

}  // namespace engine
