#include "gallery/Gallery.h"

#include "gallery/Flaws.h"
#include "scenes/Client.h"

namespace gallery {

Studio::Studio(const Options& options) : Rig(rig::launch<scenes::Client>, options) {}

void Studio::shoot(const std::string& state)
{
    shots_.push_back({state, screenshot(), findFlaws()});
}

Entries::Entries(std::initializer_list<Entry> entries)
{
    all().insert(all().end(), entries);
}

std::vector<Entry>& Entries::all()
{
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace gallery
