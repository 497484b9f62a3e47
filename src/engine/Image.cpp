/*
 * Draws a Picture stretched over its box, and registers with the picture cache from construction
 * to destruction, anew whenever the path changes.
 */
#include "engine/Image.h"

#include "engine/Picture.h"
#include "engine/Runtime.h"

namespace engine {

// path_ is declared before picture_, so it is already filled when the Picture is built from it.
Image::Image(std::string path, Size size, Point at, Anchor anchor)
    : Box(size, at, anchor), path_(std::move(path)),
      picture_(std::make_unique<Picture>(path_, [this] { invalidate(); })), pictures_(runtime().pictures())
{
    pictures_.expect(*this);
}

Image::~Image()
{
    pictures_.forget(*this);
}

void Image::setPath(std::string path)
{
    if (path == path_)
        return;
    invalidate();
    path_ = std::move(path);
    picture_ = std::make_unique<Picture>(path_, [this] { invalidate(); });
    pictures_.forget(*this);
    pictures_.expect(*this);
}

void Image::paint(QPainter& painter) const
{
    picture_->draw(painter, bounds(), tint_, fixedBorder_);
}

}  // namespace engine
