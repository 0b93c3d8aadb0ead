#pragma once
// Everything in the maths module at once.
#include "engine/Math/Color.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
