/*
 * Composes a frame on the processor, then hands it to the graphics card. Prepare fills the one
 * shared batch and brings its pictures onto the card; Draw, DrawCalls and SavePng then work on
 * that same batch, so they follow Prepare.
 */
#include "platform/render/Graphics.h"

#include <stb_image_write.h>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawingOrder.h"
#include "platform/render/GraphicsCard.h"
#include "platform/render/LookAhead.h"

namespace quelora {
namespace {

SpriteBatch& frame = RunState<SpriteBatch>();
// Tied to the context, not to a run of the game.
std::unique_ptr<GraphicsCard> card;

void Compose(const Graphics::DrawInterface& drawInterface) {
    const Camera* camera = Camera::Main();
    frame.Begin(Screen::Size(), camera ? camera->BackgroundColor : Color::Black());
    if (camera) {
        frame.SetView(camera->WorldToPixels());
        VisitLookingAhead(DrawingOrder(camera->View()), [](const Renderer& renderer) { renderer.Draw(frame); });
        // Back to plain pixels, or the interface would be placed and scaled by the camera.
        frame.SetView({});
    }
    if (drawInterface) drawInterface(frame);
}

}  // namespace

void Graphics::Prepare(const DrawInterface& drawInterface) {
    Compose(drawInterface);
    // Made on first use, because its constructor needs a current context. After ReleaseContext the
    // next Prepare makes another.
    if (!card) card = std::make_unique<GraphicsCard>();
    card->Prepare(frame);
}

void Graphics::Draw() {
    if (card) card->Draw(frame);
}

int Graphics::DrawCalls() {
    return static_cast<int>(frame.Calls().size());
}

Result<> Graphics::SavePng(const std::string& path) {
    constexpr int RGB = 3;
    const int width = static_cast<int>(frame.ScreenSize().x), height = static_cast<int>(frame.ScreenSize().y);
    if (!card || width <= 0 || height <= 0) return Failure("nothing has been drawn yet");
    const auto pixels = GraphicsCard::ReadPixels(width, height);
    // The last argument is the bytes from one row to the next; the rows are packed without
    // padding.
    if (!stbi_write_png(path.c_str(), width, height, RGB, pixels.data(), width * RGB)) {
        return Failure("cannot write " + path);
    }
    return {};
}

void Graphics::ReleaseContext() {
    card.reset();
}

}  // namespace quelora
