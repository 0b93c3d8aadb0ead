#pragma once

namespace engine {
class Camera;
}  // namespace engine

namespace game {
class AdScreen;
}  // namespace game

namespace content {

// Builds the ad layer on a canvas of its own, drawn over every screen and pop-up: the
// banner strip at the bottom and the full-screen card of a shown ad, which its screen
// (game::AdScreen) shows and hides as the local ad network's state changes.
game::AdScreen* BuildAdScreen(engine::Camera* uiCamera);

}  // namespace content
