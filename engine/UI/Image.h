#pragma once
#include <memory>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or plain colour) filling its rectangle, whole or in part (bars, radial timers).
class Image : public Graphic {
 public:
  // Null draws the plain colour.
  std::shared_ptr<engine::Sprite> Sprite;
  ImageType Type = ImageType::Simple;
  ImageFillMethod FillMethod = ImageFillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: where the wedge starts, 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin = 0;
  // Radial360: the wedge grows clockwise on screen (else anticlockwise).
  bool FillClockwise = true;
  // Draw the sprite at its own aspect ratio, as large as fits, placed by the pivot.
  bool PreserveAspect = false;

  // Part drawn by a Filled image, 0 to 1 (kept in range).
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Sizes the rectangle to the sprite's pixels (one pixel per canvas unit).
  void SetNativeSize();

  // A point of the drawn area: Local in the rectangle's normalised space (0..1 across it,
  // (0, 0) at its bottom-left), UV in the texture.
  struct Vertex {
    Vector2 Local;
    Vector2 UV;
  };
  // Triangles (three vertices each) covering what the image draws.
  void BuildTriangles(std::vector<Vertex>& out) const;

  void Populate(UIDrawItem& item) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
