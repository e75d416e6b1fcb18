/*
 * Opens and shuts a menu by changing its width a little each frame. Toggle only flips the state
 * and starts the slide; Slide must then be called every frame to carry it out. An opening menu is
 * shown at once, while a shutting one stays visible until its slide has ended.
 */
#include "editor/window/SideMenu.h"

#include "editor/tooltip/TooltipBox.h"
#include "platform/base/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"

namespace quelora {
namespace {

constexpr float FIRST_WIDTH = 110;
constexpr float SLIDER_SPEED = 6;

}  // namespace

SideMenu::SideMenu(SceneObject& menu, SceneObject& button, SceneObject& tooltipPlace, std::string tooltip,
                   Widths widths)
    : _menu(menu), _button(button), _tooltipPlace(tooltipPlace), _tooltip(std::move(tooltip)), _widths(widths) {
    SetShown(false);
}

void SideMenu::Toggle() {
    _isSliding = true;
    _isOpen = !_isOpen;
    if (!_isOpen) return;
    SetShown(true);
    TooltipBox::PointerExit();
    _menu->GetRect()->SetWidth(FIRST_WIDTH);
}

// Does nothing on a shut menu, which Toggle alone would open.
void SideMenu::Shut() {
    if (_isOpen) Toggle();
}

void SideMenu::Slide() {
    if (!_isSliding) return;
    RectTransform& rect = *_menu->GetRect();
    const float width = Lerp(rect.Size().x, _isOpen ? _widths.OpenAim : _widths.ShutAim, SLIDER_SPEED * Time::Delta());
    rect.SetWidth(width);
    _isSliding = _isOpen ? width <= _widths.Open : width >= _widths.Shut;
    if (!_isSliding && !_isOpen) SetShown(false);
}

void SideMenu::SetShown(bool shown) {
    // Inactive entries are included, since the menu may be hidden when this runs.
    for (Button* entry : _menu->GetComponentsInChildren<Button>(Include::Inactive)) entry->SetEnabled(shown);
    _menu->SetActive(shown);
    TooltipBox::RemoveToolTip(*_button);
    if (!shown)
        TooltipBox::AddTooltipToButtonOnOtherLocation(*_button, *_tooltipPlace, _tooltip, false, true, "InGame", false);
}

}  // namespace quelora
