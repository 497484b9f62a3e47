#include "engine/Image.h"

#include "engine/Picture.h"

namespace engine {

Image::Image(std::string path, Size size, Point at, Anchor anchor)
    : Box(size, at, anchor), path_(std::move(path)), picture_(std::make_unique<Picture>(path_))
{
}

Image::~Image() = default;

void Image::setPath(std::string path)
{
    if (path == path_)
        return;
    invalidate();
    path_ = std::move(path);
    picture_ = std::make_unique<Picture>(path_);
}

void Image::paint(QPainter& painter) const
{
    picture_->draw(painter, bounds(), tint_, fixedBorder_);
}

}  // namespace engine
