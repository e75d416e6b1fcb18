/*
 * Puts one story on a button and opens its map selection on a click. `OnCreate` loads the story by
 * the name in the `Story` field, fills the button's face and only then subscribes to the click.
 */
#include "finding/selection/StoryButton.h"

#include "finding/selection/MapSelectionUIWindow.h"
#include "finding/selection/StoryDisplay.h"
#include "finding/selection/StorySelectionUIWindow.h"
#include "frame/GameManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {

REGISTER_COMPONENT(StoryButton);

void StoryButton::Describe(Fields& fields) {
    fields("Story", Story);
}

void StoryButton::OnCreate() {
    const auto story = LevelData::Load(Story);
    // `Show` takes its cover from the first map, so a story that is missing or has no maps hides
    // its button instead.
    if (!story || story->LevelCollection.empty()) return Object().SetActive(false);
    Show(story);
    // The handler holds a shared pointer, which keeps the story loaded for as long as the button
    // can be clicked.
    GetComponent<Button>()->OnClick.Subscribe(this, [story] {
        StorySelectionUIWindow::CloseIfOpen();
        MapSelectionUIWindow::OpenWindow(story, false);
        GameManager::PlayButtonClickSound();
    });
}

void StoryButton::Show(const std::shared_ptr<const LevelData>& story) {
    const StoryDisplay::Finds finds{GameManager::GetAmountOfCompletedObjectives(story),
                                    StoryDisplay::ObjectivesIn(*story)};
    Object().Find<Image>("Face/Sky/Cover")->Sprite = StoryDisplay::Diorama(story->LevelCollection.front());
    Object().Find<Localize>("Face/Title")->SetTerm(StoryDisplay::TitleTerm(*story));
    // The bar fills with the share of finds: 5 of 20 fills a quarter.
    Object().Find<Image>("Face/Progress/Fill")->FillAmount = finds.Share();
    Object().Find<Label>("Face/Finds")->Text = finds.Text();
    Object().Find("Face/Star")->SetActive(finds.IsComplete());
}

}  // namespace quelora
