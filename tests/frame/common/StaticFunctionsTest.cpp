/*
 * Checks a search for a scene object by name and a filter for the characters of a name.
 */
#include "frame/common/StaticFunctions.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace quelora {
namespace {

TEST(StaticFunctions, TheShallowestObjectOfANameIsFound) {
    SceneObject* root = Scene::Create("Root");
    // The inner calls run first, so the chain with the deeper match is built before the shallow
    // one. A search that goes down the first branch would return the wrong object.
    Scene::Create("Wanted", Scene::Create("Deep", Scene::Create("First", root)));
    const SceneObject* shallow = Scene::Create("Wanted", Scene::Create("Second", root));
    EXPECT_EQ(StaticFunctions::FindDeepChild(*root, "Wanted"), shallow);
    EXPECT_EQ(StaticFunctions::FindDeepChild(*root, "Root"), root);
    EXPECT_EQ(StaticFunctions::FindDeepChild(*root, "wanted"), nullptr);
    Scene::Clear();
}

TEST(StaticFunctions, ANameIsLettersOfAnyScriptPlainDigitsAndWhiteSpace) {
    for (const char* name : {"Old Mill 2", "Château\tfort", "Деревня", "村の祭り"}) {
        EXPECT_FALSE(StaticFunctions::ContainsIllegalCharacters(name)) << name;
    }
    // An empty name is refused too, and so is a byte that is not UTF-8.
    for (const char* name : {"", "Old_Mill", "Old-Mill", "Mill!", "../Mill", "Mill ٣", "Mill\xff"}) {
        EXPECT_TRUE(StaticFunctions::ContainsIllegalCharacters(name)) << name;
    }
}

}  // namespace
}  // namespace quelora
