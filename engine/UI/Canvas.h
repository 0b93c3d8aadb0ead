#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class CanvasRenderMode {
  // Drawn over everything; world units are screen pixels (x, y) at z = 0.
  ScreenSpaceOverlay,
  // Placed in front of WorldCamera at PlaneDistance, filling its view.
  ScreenSpaceCamera,
  // A flat panel in the world at the canvas's own Transform, drawn with the 3D scene.
  WorldSpace,
};

// The root of a UI tree: sizes itself from the screen like a portrait phone layout and
// places itself in the world where its camera sees it.
//
// Scaling: ScaleFactor (screen pixels per canvas unit) is 2^lerp(log2(w / refW),
// log2(h / refH), MatchWidthOrHeight) over the camera's pixel rectangle (the screen for an
// overlay canvas), and the canvas is (w, h) / ScaleFactor canvas units large. With the
// reference 1080 × 1920 and a 9:16 window, the canvas is exactly 1080 × 1920.
//
// Placement (camera mode): the canvas's Transform is set to the camera's rotation, its
// position PlaneDistance along the camera's forward, and a uniform scale of world units per
// canvas unit (the camera's view height at that distance / canvas height). The usual set-up
// is an orthographic UI camera at z = −PlaneDistance looking along +z, so the canvas plane
// is z = 0: game code that writes UI positions as (x, y, 0) stays on it. A camera-mode
// canvas without a camera behaves as an overlay.
//
// World mode: the canvas is a plane at its Transform (position, rotation, scale), one
// canvas unit being one local unit of that Transform, so a 200 × 30 canvas at scale 0.01 is
// a 2 × 0.3 m panel. Its size is its own RectTransform's; nothing moves or resizes it. It is
// seen by WorldCamera, else the main camera, and pointers pass through it.
//
// The placement and size are refreshed when the canvas is enabled, at the start of every
// frame's input phase, after LateUpdate, and by UpdateLayout. Nested canvases are plain
// parts of their root canvas's tree.
class Canvas : public Component {
 public:
  // A world canvas is made as one (AddComponent<Canvas>(CanvasRenderMode::WorldSpace)), so
  // it never lays itself out as a screen canvas and its placement stays as built.
  explicit Canvas(CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceCamera) : RenderMode(mode) {}

  CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceCamera;
  Ref<Camera> WorldCamera;
  float PlaneDistance = 100.0f;
  // Root canvases draw in increasing order; equal orders in creation order.
  int SortingOrder = 0;
  Vector2 ReferenceResolution{1080, 1920};
  // 0 matches the width, 1 the height, in between blends them logarithmically.
  float MatchWidthOrHeight = 0.0f;

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  // Canvas size in canvas units.
  Vector2 Size() const;
  // The screen area the canvas covers, in pixels.
  Rect PixelRect() const;
  // The camera used to convert between screen and canvas points; null for an overlay. For
  // a world canvas, the camera that sees it (WorldCamera, else the main camera).
  Camera* EventCamera() const;
  bool IsWorldSpace() const { return RenderMode == CanvasRenderMode::WorldSpace; }
  RectTransform* GetRectTransform() const;
  bool IsRootCanvas() const;

  void UpdateLayout();
  // Enabled graphics on active objects of this canvas's tree, in draw order.
  void CollectGraphics(std::vector<Graphic*>& out) const;

  // Enabled root canvases in draw order (back to front).
  static std::vector<Canvas*> RootCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;

 private:
  uint64_t order_ = 0;
};

}  // namespace engine
