#include "Situations.h"

namespace soak {
namespace {

TEST(Situations, ShowEveryRegisteredScreen)
{
    const Survey survey = surveyGallery();
    for (const std::string& scene : survey.registeredScenes)
        EXPECT_TRUE(survey.situationsOf.contains(scene)) << scene << " needs an entry in tools/gallery/entries";
}

}  // namespace
}  // namespace soak
