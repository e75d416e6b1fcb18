/*
 * Moves the mouse and checks that the game's cursor object follows it with its image switched off,
 * while the system pointer stays visible. Flip brings both positions to the same vertical
 * direction.
 */
#include "finding/cursor/PlayerManager.h"

#include "journeys/Journey.h"
#include "platform/device/Screen.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {

using PlayerManagerTest = Journey;

TEST_F(PlayerManagerTest, TheCursorFollowsAMouseUnseenAndLeavesItItsOwnPointer) {
    Start();
    Hover({900, 200});
    const SceneObject& cursor = *PlayerManager::Instance->Cursor;
    EXPECT_LT(Distance(Driver::Flip(cursor.Position()), {900, 200}), 0.01f);
    EXPECT_FALSE(cursor.GetComponent<Image>()->IsEnabled());
    EXPECT_TRUE(Screen::IsCursorVisible());
}

}  // namespace
}  // namespace quelora
