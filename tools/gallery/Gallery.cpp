/*
 * Runs an entry's pose against the client and passes its pictures to the camera, while registrars
 * at namespace scope collect the entries into one shared list.
 */
#include "gallery/Gallery.h"

#include "scenes/Client.h"

namespace gallery {

Studio::Studio(const Options& options, Camera camera)
    : Rig(rig::launch<scenes::Client>, options), camera_(std::move(camera))
{
}

void Studio::shoot(const std::string& state)
{
    hasShot_ = true;
    camera_(*this, state);
}

void Studio::perform(const Entry& entry)
{
    constexpr auto settlingTime = 500ms;
    entry.pose(*this);
    if (!hasShot_) {
        wait(settlingTime);
        shoot();
    }
}

Entries::Entries(std::initializer_list<Entry> entries)
{
    all().insert(all().end(), entries);
}

std::vector<Entry>& Entries::all()
{
    // A function-local static is built on first use, so registrars in other files can fill it
    // whatever order they initialise in.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace gallery
