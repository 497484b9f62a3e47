#include "engine/ScreenCanvases.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t most = 2;

}  // namespace

QImage ScreenCanvases::take(QSize size)
{
    const auto fitting = std::ranges::find(kept_, size, &QImage::size);
    if (fitting == kept_.end())
        return {size, QImage::Format_ARGB32_Premultiplied};
    QImage canvas = std::move(*fitting);
    kept_.erase(fitting);
    canvas.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return canvas;
}

QImage ScreenCanvases::blank(QSize size)
{
    QImage canvas = take(size);
    canvas.fill(Qt::transparent);
    return canvas;
}

void ScreenCanvases::keep(QImage canvas)
{
    if (canvas.isNull() || !canvas.isDetached())
        return;
    // Those of another size were made before the window changed.
    std::erase_if(kept_, [&](const QImage& kept) { return kept.size() != canvas.size(); });
    if (kept_.size() == most)
        kept_.erase(kept_.begin());
    kept_.push_back(std::move(canvas));
}

}  // namespace engine
